/*
 * Lists the active products of one equivalence group for a customer, with their prices, stock and
 * STOKICON markers, the products with stock first. qp_MuadilStok builds one statement from the
 * price and stock subqueries of UrunRakamlari, and muadilSiparisProsedurleriniKaydet registers it
 * under qp_MuadilStok.
 */
#include "appdb/prosedurler/MuadilSiparisProsedurleri.h"

#include "appdb/prosedurler/StokProsedurleri.h"
#include "data/Baglanti.h"
#include "data/MotorLehcesi.h"
#include "data/Prosedur.h"

#include <QDate>
#include <QDateTime>

namespace {

void qp_MuadilStok(ProsedurBaglami &b)
{
    bool sayi = false;
    // Text that is not a number leaves sayi false, so the condition below becomes "1 = 0" and no
    // row comes back; " 12 " is trimmed and read as group 12.
    const qlonglong grup = b.girdi(QStringLiteral("MUADILID")).toString().trimmed().toLongLong(&sayi);
    // 0 is "no group": every product outside a group would otherwise be one big group.
    const QString urun = sayi && grup > 0 ? QStringLiteral("s.MUADILID = :MUADIL_GRUBU AND s.AKTIF = TRUE")
                                          : QStringLiteral("1 = 0");
    const MotorLehcesi &l = MotorLehcesi::icin(b.baglanti().motor());
    // The %1 slot takes a date window, so one template serves both the this-year and the last-year
    // test.
    const QString alim = QStringLiteral("SELECT 1 FROM TBLSTHAR h WHERE h.STOK_KODU = s.STOK_KODU"
                                        " AND h.STHAR_CARIKOD = :CARIKOD AND h.STHAR_GCKOD = 'C' AND %1");
    const QString sepet = QStringLiteral("SELECT 1 FROM tb_sepet k WHERE k.stok_kodu = s.STOK_KODU AND %1");
    // The four CASEs concatenate in fixed order, so the digits always rise: a product bought this
    // year and sitting in another customer's basket gives "14", one with none of the four gives
    // ''.
    const QString stokIcon =
        QStringLiteral("CASE WHEN %1 THEN '1' ELSE '' END || CASE WHEN %2 THEN '2' ELSE '' END"
                       " || CASE WHEN %3 THEN '3' ELSE '' END || CASE WHEN %4 THEN '4' ELSE '' END")
            .arg(l.varMi(alim.arg(QStringLiteral("h.STHAR_TARIH >= :MUADIL_BUYIL"))),
                 l.varMi(alim.arg(QStringLiteral("h.STHAR_TARIH >= :MUADIL_GECENYIL AND h.STHAR_TARIH < :MUADIL_BUYIL"))),
                 l.varMi(sepet.arg(QStringLiteral("k.cari_kodu = :CARIKOD"))),
                 l.varMi(sepet.arg(QStringLiteral("k.cari_kodu <> :CARIKOD"))));
    // Both bounds are midnight of 1 January, of this year and of the year before, so "last year"
    // is the half-open range between them.
    const int yil = QDate::currentDate().year();
    // The same urun condition goes to both figure subqueries and to the outer WHERE, so all three
    // read the same products.
    b.sonuc(QStringLiteral("SELECT s.RESIM_VAR AS IMG, s.STOK_KODU, s.STOK_ADI, COALESCE(s.MARKA, '') AS MARKA,"
                           " COALESCE(s.URETICI_KODU, '') AS URETICI_KODU, s.BR1_PAYDA AS br1_payda,"
                           " s.BR2_PAYDA AS br2_payda, %3 AS STOKICON, d.STOK_DURUM, d.STOK_DURUM1, d.STOK_DURUM2,"
                           " COALESCE(d.STOK_BAKIYE, 0) AS STOK_BAKIYE, d.STOK_BAKIYE1, d.STOK_BAKIYE2,"
                           " f.NETMALIYET, f.KDVNETMALIYET\n"
                           "FROM TB_STOKSABIT s JOIN (%1) f ON f.STOK_KODU = s.STOK_KODU\n"
                           " JOIN (%2) d ON d.STOK_KODU = s.STOK_KODU\n"
                           "WHERE %4\n"
                           "ORDER BY CASE WHEN COALESCE(d.STOK_BAKIYE, 0) > 0 THEN 0 ELSE 1 END, s.STOK_KODU")
                .arg(UrunRakamlari::fiyatlar(urun), UrunRakamlari::stoklar(urun), stokIcon, urun),
            {{QStringLiteral("MUADIL_GRUBU"), grup},
             {QStringLiteral("MUADIL_BUYIL"), QDateTime(QDate(yil, 1, 1), QTime(0, 0))},
             {QStringLiteral("MUADIL_GECENYIL"), QDateTime(QDate(yil - 1, 1, 1), QTime(0, 0))}});
}

} // namespace

void muadilSiparisProsedurleriniKaydet()
{
    using P = ProsedurParametresi;
    ProsedurKaydi::ekle({"qp_MuadilStok",
                         {P{"CARIKOD", QMetaType::QString}, P{"MUADILID", QMetaType::QString},
                          P{"ISPLASIYER", QMetaType::Bool}},
                         false, qp_MuadilStok});
}
