#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

class Baglanti;
class Sorgu;

// The reads of the stock movement windows: the years to choose from, a product's previous
// code, the customer codes of one firm and the two movement lists. Database errors reach
// the caller.
namespace StokHareketOkumalari {

// A year of TB_STOKTABLO: deger (SIRKET) is what the movement procedures take as YIL.
struct Yil
{
    QString deger;
    int yil = 0;
};
// Newest first; empty when the table has none.
QList<Yil> yillar(Baglanti &db);

// The code the product was kept under before; empty for most products.
QString oncekiKod(Baglanti &db, const QString &stokKodu);

// The customer codes sharing the firm group ayniCari; empty for an empty group.
QStringList cariGrubu(Baglanti &db, const QString &ayniCari);

// The movements of one product, unopened with their values bound (for IzgaraModeli::ac) (qp_GetCariStokHareket and
// qp_GetStokHareket). yil is a Yil::deger; plasiyerKodu empty is sent as NULL.
std::unique_ptr<Sorgu> cariStokHareketleri(Baglanti &db, const QString &stokKodu, const QString &cariKod,
                                           const QString &yil, const QString &plasiyerKodu);
std::unique_ptr<Sorgu> stokHareketleri(Baglanti &db, const QString &stokKodu, const QString &yil,
                                       const QString &plasiyerKodu);

} // namespace StokHareketOkumalari
