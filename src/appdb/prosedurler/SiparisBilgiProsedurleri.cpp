/*
 * Answers the two questions an order placement asks before saving: which shipping types to offer,
 * with the customer's last choice marked, and how much the customer owes past due.
 * qp_CariSepetSevkTipiGetir first reads the last order in C++ and formats its date with gunMetni.
 * It then binds those values into one UNION query that returns the rows. qp_VadeKontrolSistemi
 * hands one query to the overdue function, and siparisBilgiProsedurleriniKaydet registers both
 * under their EXEC names with typed parameters.
 */
#include "appdb/prosedurler/SiparisBilgiProsedurleri.h"

#include "data/Prosedur.h"

#include <QDate>
#include <QSqlQuery>

namespace {

// SQLite hands dates over as text, PostgreSQL as QDateTime; both start with yyyy-MM-dd.
QString gunMetni(const QVariant &deger)
{
    // A text value such as "yyyy-MM-dd hh:mm:ss" keeps only its first ten characters before
    // parsing. A null or unparsable value gives an invalid date and so an empty string, never a
    // wrong date.
    const QDate gun = deger.metaType().id() == QMetaType::QDateTime
                          ? deger.toDateTime().date()
                          : QDate::fromString(deger.toString().left(10), Qt::ISODate);
    return gun.isValid() ? gun.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

void qp_CariSepetSevkTipiGetir(ProsedurBaglami &b)
{
    // The customer's last order that named a shipping type; deleted orders do not count.
    QSqlQuery son = b.calistir(QStringLiteral("SELECT SEVKFIRMA, tarih FROM tb_siparis"
                                              " WHERE cari_kodu = :CARIKOD AND COALESCE(SEVKFIRMA, '') <> ''"
                                              " AND COALESCE(onaylanmis, '') <> 'S'"
                                              " ORDER BY tarih DESC, siparis_no DESC"));
    QString sonTip, sonTarih;
    // Only the first row is read: the newest by tarih, with the higher siparis_no winning a tie on
    // the same date.
    if (son.next()) {
        sonTip = son.value(0).toString().trimmed();
        sonTarih = gunMetni(son.value(1));
    }
    // The chosen column name is pasted into the SQL through %1. Only these two fixed names can
    // reach the query text.
    const QString gorur = b.girdi(QStringLiteral("TIP")).toBool() ? QStringLiteral("PLASIYER_GORUR")
                                                                   : QStringLiteral("MUSTERI_GORUR");
    const QString sonSiparis = sonTip.isEmpty() ? QString() : sonTip + QStringLiteral(" - ") + sonTarih;
    // The first branch groups by the visibility column over rows where it is TRUE, so it yields
    // exactly one row when any type is visible and none otherwise. GRUP 0 puts it ahead of the
    // types, which follow by SIRA and then by type name. A type's SEVK_DETAY joins description and
    // detail with a dash only when both are non-empty.
    b.sonuc(QStringLiteral(
                "SELECT x.SEVK_TIPI, x.SEVK_ACIKLAMA, x.SEVK_DETAY FROM (\n"
                " SELECT :SEVK_SECINIZ AS SEVK_TIPI, :SEVK_SON AS SEVK_ACIKLAMA,"
                " 'Sevk şeklini listeden seçiniz' AS SEVK_DETAY, 0 AS GRUP, 0 AS SIRA, '' AS ANAHTAR\n"
                " FROM tb_sevktipi WHERE %1 = TRUE GROUP BY %1\n"
                " UNION ALL\n"
                " SELECT t.SEVK_TIPI, CASE WHEN t.SEVK_TIPI = :SEVK_SON_TIP THEN :SEVK_SON_TARIH ELSE '' END,"
                " COALESCE(t.SEVK_ACIKLAMA, '') || CASE WHEN COALESCE(t.SEVK_DETAY, '') = '' THEN ''"
                " WHEN COALESCE(t.SEVK_ACIKLAMA, '') = '' THEN t.SEVK_DETAY ELSE ' – ' || t.SEVK_DETAY END,"
                " 1, t.SIRA, t.SEVK_TIPI\n"
                " FROM tb_sevktipi t WHERE t.%1 = TRUE\n"
                ") x ORDER BY x.GRUP, x.SIRA, x.ANAHTAR")
                .arg(gorur),
            {{QStringLiteral("SEVK_SECINIZ"), QString::fromUtf8(SevkTipiSeciniz)},
             {QStringLiteral("SEVK_SON"), sonSiparis},
             {QStringLiteral("SEVK_SON_TIP"), sonTip},
             {QStringLiteral("SEVK_SON_TARIH"), sonTarih}});
}

void qp_VadeKontrolSistemi(ProsedurBaglami &b)
{
    // The same first-in-first-out rule as the customer panel's "Vadesi Geçmiş", without its
    // bound on the movements scanned: a debt stays overdue however old it is.
    b.sonuc(QStringLiteral("SELECT dbo.qf_YaslandirmaToplami(CARI_KOD, BAKIYE, :VADE, 0) AS S1"
                           " FROM VW_CARIBAKIYE WHERE CARI_KOD = :CARIKOD"));
}

} // namespace

void siparisBilgiProsedurleriniKaydet()
{
    using P = ProsedurParametresi;
    ProsedurKaydi::ekle({"qp_CariSepetSevkTipiGetir",
                         {P{"CARIKOD", QMetaType::QString}, P{"TIP", QMetaType::Bool}},
                         false, qp_CariSepetSevkTipiGetir});
    ProsedurKaydi::ekle({"qp_VadeKontrolSistemi", {P{"CARIKOD", QMetaType::QString}, P{"VADE", QMetaType::Int}},
                         false, qp_VadeKontrolSistemi});
}
