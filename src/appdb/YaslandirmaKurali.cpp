#include "appdb/YaslandirmaKurali.h"

namespace YaslandirmaKurali {

QString acikBorclar(const QString &bakiyeler, const QString &hareketKosulu)
{
    // KALAN: what the balance leaves for this debt once every newer debt is taken as unpaid.
    // The running sum includes the row itself, hence "+ h.BORC". The balances are grouped so
    // that each is computed once: a balance from a view's correlated sum, joined row by row,
    // was summed again for every debt (a customer of 3,000 debts took a second).
    return QStringLiteral(
               "(SELECT d.CARI_KOD, d.SIRA, d.TARIH, d.VADE, d.FISNO, d.ACIKLAMA, d.BORC, d.GUN,\n"
               "  CAST(ROUND(CAST(CASE WHEN d.KALAN < d.BORC THEN d.KALAN ELSE d.BORC END AS NUMERIC(18,2)), 2)"
               " AS FLOAT) AS ACIK\n"
               " FROM (SELECT h.CARI_KOD, h.INC_KEY_NUMBER AS SIRA, h.TARIH, ISNULL(h.VADE_TARIHI, h.TARIH) AS VADE,\n"
               "   h.BELGE_NO AS FISNO, h.ACIKLAMA, h.BORC, DATEDIFF(dd, ISNULL(h.VADE_TARIHI, h.TARIH), GETDATE()) AS GUN,\n"
               "   ISNULL(b.BAKIYE, 0) + h.BORC - SUM(h.BORC) OVER (PARTITION BY h.CARI_KOD\n"
               "     ORDER BY ISNULL(h.VADE_TARIHI, h.TARIH) DESC, h.TARIH DESC, h.INC_KEY_NUMBER DESC\n"
               "     ROWS UNBOUNDED PRECEDING) AS KALAN\n"
               "  FROM TBLCAHAR h JOIN (SELECT bb.CARI_KOD, MAX(bb.BAKIYE) AS BAKIYE FROM (%1) bb GROUP BY bb.CARI_KOD) b"
               " ON b.CARI_KOD = h.CARI_KOD\n"
               "  WHERE h.BORC > 0%2) d\n"
               " WHERE d.KALAN >= 0.005)")
        .arg(bakiyeler, hareketKosulu.isEmpty() ? QString() : QStringLiteral(" AND ") + hareketKosulu);
}

QString vadesiGecmisToplami()
{
    return QStringLiteral("SELECT ISNULL(SUM(a.ACIK), 0) AS TUTAR FROM %1 a\n"
                          "WHERE a.GUN >= ISNULL(:VADE, 0)\n"
                          " AND (ISNULL(:UST, 0) <= 0 OR DATEDIFF(dd, a.TARIH, GETDATE()) <= :UST)")
        .arg(acikBorclar(QStringLiteral("SELECT CAST(:CARIKOD AS VARCHAR(35)) AS CARI_KOD,"
                                        " CAST(:BAKIYE AS FLOAT) AS BAKIYE"),
                         QStringLiteral("h.CARI_KOD = :CARIKOD")));
}

} // namespace YaslandirmaKurali
