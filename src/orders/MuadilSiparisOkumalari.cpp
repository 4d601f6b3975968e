/*
 * Reads one equivalence group's products for a customer through the stored procedure
 * qp_MuadilStok, turning each returned row into an Urun in the procedure's order. The statement is
 * a catalogued Ifade that holds sample values, and urunler binds the real customer, group and
 * representative flag over them before opening. Database errors pass up to the caller unchanged.
 */
#include "orders/MuadilSiparisOkumalari.h"

#include "data/IfadeKatalogu.h"
#include "data/Sorgu.h"

namespace MuadilSiparisOkumalari {

namespace {

// Sample values of the catalogued statement; urunler binds all three names again on every call.
const Ifade qryMuadil{"qryMuadil",
                      "EXEC qp_MuadilStok :CARIKOD,:MUADILID,:ISPLASIYER",
                      {{"CARIKOD", QStringLiteral("C0001")}, {"MUADILID", QStringLiteral("1")}, {"ISPLASIYER", false}}};

} // namespace

QList<Urun> urunler(Baglanti &db, const QString &cariKod, const QString &muadilId, bool plasiyer)
{
    Sorgu q(db, qryMuadil);
    q.bagla(QStringLiteral("CARIKOD"), cariKod);
    q.bagla(QStringLiteral("MUADILID"), muadilId);
    q.bagla(QStringLiteral("ISPLASIYER"), plasiyer);
    QList<Urun> liste;
    // The query is opened once and read row by row until sonda, so a result with no rows leaves
    // the list empty.
    for (q.ac(); !q.sonda(); q.sonraki()) {
        Urun u;
        // Only an IMG of exactly 1 marks an image; a null column converts to 0 and so gives false.
        u.resimVar = q.deger(QStringLiteral("IMG")).toInt() == 1;
        u.stokKodu = q.deger(QStringLiteral("STOK_KODU")).toString();
        u.stokAdi = q.deger(QStringLiteral("STOK_ADI")).toString();
        u.marka = q.deger(QStringLiteral("MARKA")).toString();
        u.ureticiKodu = q.deger(QStringLiteral("URETICI_KODU")).toString();
        // Both pack sizes are read as integers, so a null column becomes 0.
        u.minSiparis = q.deger(QStringLiteral("br1_payda")).toInt();
        u.koliAdet = q.deger(QStringLiteral("br2_payda")).toInt();
        u.stokIcon = q.deger(QStringLiteral("STOKICON")).toString();
        u.stokDurum = q.deger(QStringLiteral("STOK_DURUM")).toString();
        u.stokDurum1 = q.deger(QStringLiteral("STOK_DURUM1")).toString();
        u.stokDurum2 = q.deger(QStringLiteral("STOK_DURUM2")).toString();
        u.bakiye = q.deger(QStringLiteral("STOK_BAKIYE")).toDouble();
        u.bakiye1 = q.deger(QStringLiteral("STOK_BAKIYE1")).toDouble();
        u.bakiye2 = q.deger(QStringLiteral("STOK_BAKIYE2")).toDouble();
        u.netMaliyet = q.deger(QStringLiteral("NETMALIYET")).toDouble();
        u.kdvNetMaliyet = q.deger(QStringLiteral("KDVNETMALIYET")).toDouble();
        liste << u;
    }
    return liste;
}

} // namespace MuadilSiparisOkumalari
