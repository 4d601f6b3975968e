#pragma once
#include <QString>
#include <QStringList>
#include <memory>

class Baglanti;
class Sorgu;

// The reads and writes of the equivalence-group maintenance (TfrmStokMuadil): the product
// list and the two changes of the groups. Each change is one transaction: all of the
// selected products change, or none.
namespace MuadilYazimlari {

// "EXEC qp_HizliStok :METIN,:MARKA,:MUADILID", bound and not opened (the grid opens it).
std::unique_ptr<Sorgu> hizliStokSorgusu(Baglanti &db, const QString &metin, const QString &marka,
                                        const QString &muadilId);

// What a change did. bulunamayanlar: the codes the database no longer holds; when there
// is any, nothing was changed.
struct MuadilSonucu
{
    int muadilId = 0; // the group the products were put into (muadilYap)
    QStringList bulunamayanlar;

    bool yapildi() const { return bulunamayanlar.isEmpty(); }
};

// Puts the products into a new equivalence group, numbered one above the largest there is.
// The number is taken inside the transaction, which holds every other maker of a group
// waiting until it ends: two users at once never share a number.
MuadilSonucu muadilYap(Baglanti &db, const QStringList &stokKodlari);

// Takes the products out of their equivalence groups (MUADILID 0).
MuadilSonucu muadildenCikar(Baglanti &db, const QStringList &stokKodlari);

} // namespace MuadilYazimlari
