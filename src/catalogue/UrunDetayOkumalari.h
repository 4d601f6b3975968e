#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class Baglanti;
class Sorgu;

// The reads of the product detail windows: a product's pictures, its OEM numbers and the
// suppliers' web catalogues. Database errors reach the caller.
namespace UrunDetayOkumalari {

// One stored picture of a product: the upper-cased last three letters of its file name
// ("JPG", "PNG", ...) and the file's bytes.
struct ResimKaydi
{
    QString uzanti;
    QByteArray bilgi;
};
// The pictures of a product (the ERP's document store, KOD = stock code) in stored order.
QList<ResimKaydi> resimler(Baglanti &db, const QString &stokKodu);

// The OEM numbers of a product, one text column BILGI per row (qp_GetStokOEM), unopened for
// a grid; the stock code is converted to the ERP's letter forms first.
std::unique_ptr<Sorgu> oemNumaralari(Baglanti &db, const QString &stokKodu);

// The suppliers' web catalogues (qp_KatalogListesi: katalogisim the name shown,
// katalogadres its address), unopened for a grid.
std::unique_ptr<Sorgu> kataloglar(Baglanti &db);

} // namespace UrunDetayOkumalari
