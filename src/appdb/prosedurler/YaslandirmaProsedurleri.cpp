/*
 * Serves the aging procedures by building SQL around YaslandirmaKurali::acikBorclar, which turns a
 * set of customer balances into their open debts with TARIH, SIRA, FISNO, ACIKLAMA, VADE, ACIK,
 * GUN and CARI_KOD. The two one-customer procedures share ortakCiktilar, which fills the header
 * outputs from the cards and from aggregates over the same open debts; each then lists those debts
 * with running figures. The region list builds the permitted customers once and joins their banded
 * open amounts. Access is enforced through :YS_IZIN inside the SQL, so a refused call still
 * returns the full column shape with no rows.
 */
#include "appdb/prosedurler/YaslandirmaProsedurleri.h"

#include "appdb/YaslandirmaKurali.h"
#include "appdb/prosedurler/OturumSahibi.h"
#include "data/PlasiyerKisiti.h"
#include "data/Prosedur.h"

#include <QDate>
#include <QDateTime>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>
#include <cmath>

namespace {

// The open debts of :CARIKOD; none unless :YS_IZIN is 1.
QString tekCariAcikBorclari()
{
    // The :YS_IZIN test sits in the balance SELECT, so with 0 the rule has no balance to spread
    // and yields no debts; the second argument is a condition on alias h naming the same customer.
    return YaslandirmaKurali::acikBorclar(
        QStringLiteral("SELECT v.CARI_KOD, v.BAKIYE FROM VW_CARIBAKIYE v WHERE v.CARI_KOD = :CARIKOD AND :YS_IZIN = 1"),
        QStringLiteral("h.CARI_KOD = :CARIKOD"));
}

QString yuvarla(const QString &ifade)
{
    // Rounding happens in decimal through NUMERIC(18,2), and FLOAT is what the client receives.
    return QStringLiteral("CAST(ROUND(CAST(%1 AS NUMERIC(18,2)), 2) AS FLOAT)").arg(ifade);
}

// Running figures down the rows, in the order the rows are listed.
QString birikimli(const QString &ifade)
{
    // The window order is the same TARIH, SIRA as each listing's ORDER BY, so the figure on a row
    // covers that row and every row shown above it.
    return QStringLiteral("SUM(%1) OVER (ORDER BY a.TARIH, a.SIRA ROWS UNBOUNDED PRECEDING)").arg(ifade);
}

QString metin(const QVariant &v)
{
    // NULL becomes an empty string, so the card/ERP fallback treats missing and blank values
    // alike.
    return v.isNull() ? QString() : v.toString().trimmed();
}

// The outputs both one-customer procedures give; tarihSaat: ODEMEVADE as a date-time.
void ortakCiktilar(ProsedurBaglami &b, bool izinli, bool tarihSaat, QSqlRecord *erpKarti)
{
    // Defaults are set first, so a refused customer or one with no open debt still returns
    // GECIKMEGUN 0 and ODEMEVADE NULL.
    b.cikti(QStringLiteral("GECIKMEGUN"), 0);
    b.cikti(QStringLiteral("ODEMEVADE"), QVariant());
    if (!izinli)
        return;

    // Both card queries list the six text fields in the same order with VADE_GUNU at position 6,
    // which alan and vadeGunu rely on.
    QSqlQuery kart = b.calistir(QStringLiteral("SELECT cari_isim, ADRES1, IL, ILCE, TEL1, KOSUL_KODU, VADE_GUNU"
                                               " FROM tb_carisabit WHERE cari_kod = :CARIKOD"));
    QSqlQuery erp = b.calistir(QStringLiteral("SELECT CARI_ISIM, CARI_ADRES, CARI_IL, CARI_ILCE, CARI_TEL, KOSULKODU,"
                                              " VADE_GUNU, KULL2S, KULL3S, KULL4S, KULL6S, KULL8S, KULL8N"
                                              " FROM TBLCASABIT WHERE CARI_KOD = :CARIKOD"));
    const bool kartVar = kart.next();
    const bool erpVar = erp.next();
    // The ERP record is handed back only when an ERP row exists, so otherwise the caller's record
    // stays empty.
    if (erpVar && erpKarti)
        *erpKarti = erp.record();
    auto alan = [&](int kartSira, int erpSira) {
        const QString k = kartVar ? metin(kart.value(kartSira)) : QString();
        // For each field the app card's trimmed text wins; when it is empty and an ERP card
        // exists, the ERP value is used instead.
        return !k.isEmpty() || !erpVar ? k : metin(erp.value(erpSira));
    };
    const char *adlar[] = {"CARIISIM", "CARIADRES", "CARIL", "CARIILCE", "CARITEL", "CARIKOSULKOD"};
    for (int i = 0; i < 6; ++i)
        b.cikti(QLatin1String(adlar[i]), alan(i, i));
    // VADE_GUNU comes from the app card whenever that card exists, even when it is 0; the ERP
    // value is used only when there is no app card.
    const int vadeGunu = kartVar ? kart.value(6).toInt() : erpVar ? erp.value(6).toInt() : 0;

    // YS_IZIN is bound to 1 because permission was already checked. DATEDIFF(dd, 0, TARIH) counts
    // days from day 0, which QDate(1900, 1, 1) below stands for.
    QSqlQuery t = b.calistir(QStringLiteral("SELECT SUM(CASE WHEN a.GUN >= 0 THEN a.ACIK * a.GUN ELSE 0 END) AS GECIKME,"
                                            " SUM(CASE WHEN a.GUN >= 0 THEN a.ACIK ELSE 0 END) AS VADESI_GELEN,"
                                            " SUM(a.ACIK * DATEDIFF(dd, 0, a.TARIH)) AS TARIH_AGIRLIGI,"
                                            " SUM(a.ACIK) AS ACIK FROM %1 a")
                                 .arg(tekCariAcikBorclari()),
                             {{QStringLiteral("YS_IZIN"), 1}});
    if (!t.next())
        return;
    const double vadesiGelen = t.value(1).toDouble();
    const double acik = t.value(3).toDouble();
    // Weighted average over due debts only: open amounts of 100 at 10 days and 300 at 2 days give
    // (1000 + 600) / 400 = 4.
    if (vadesiGelen > 0)
        b.cikti(QStringLiteral("GECIKMEGUN"), int(std::lround(t.value(0).toDouble() / vadesiGelen)));
    if (acik > 0) {
        // Takes the open-amount-weighted day number of the document dates, rounded, plus
        // VADE_GUNU. Two open amounts of 100 on day numbers 45000 and 45010 average 45005, and 30
        // term days give day 45035 counted from 1900-01-01.
        const QDate gun = QDate(1900, 1, 1).addDays(std::llround(t.value(2).toDouble() / acik) + vadeGunu);
        // qp_GetYaslandirmaRNK declares ODEMEVADE as date-time, so for it the same day is sent at
        // midnight.
        b.cikti(QStringLiteral("ODEMEVADE"), tarihSaat ? QVariant(QDateTime(gun, QTime(0, 0))) : QVariant(gun));
    }
}

bool izinli(ProsedurBaglami &b)
{
    // CARIKOD is trimmed before the visibility check.
    return oturumSahibi(b).cariGorebilir(b, b.girdi(QStringLiteral("CARIKOD")).toString().trimmed());
}

void qp_GetYaslandirma(ProsedurBaglami &b)
{
    const bool izin = izinli(b);
    // No ERP record is requested, because this procedure has no KULL outputs.
    ortakCiktilar(b, izin, false, nullptr);
    // ADAT is the rounded open amount times GUN for each row; with YS_IZIN 0 the list is empty but
    // keeps its columns.
    b.sonuc(QStringLiteral("SELECT a.FISNO, a.ACIKLAMA, a.VADE, a.ACIK AS TUTAR, %1 AS ADAT, a.GUN, %2 AS TOPLAM, a.TARIH\n"
                           "FROM %3 a ORDER BY a.TARIH, a.SIRA")
                .arg(yuvarla(QStringLiteral("a.ACIK * a.GUN")), yuvarla(birikimli(QStringLiteral("a.ACIK"))),
                     tekCariAcikBorclari()),
            {{QStringLiteral("YS_IZIN"), izin ? 1 : 0}});
}

void qp_GetYaslandirmaRNK(ProsedurBaglami &b)
{
    const bool izin = izinli(b);
    QSqlRecord erp;
    ortakCiktilar(b, izin, true, &erp);
    // Without an ERP card, or without permission, the record is empty, which gives blank text here
    // and 0.0 for KULL8N.
    for (const char *ad : {"KULL2S", "KULL3S", "KULL4S", "KULL6S", "KULL8S"})
        b.cikti(QLatin1String(ad), erp.isEmpty() ? QString() : metin(erp.value(QLatin1String(ad))));
    b.cikti(QStringLiteral("KULL8N"), erp.isEmpty() ? 0.0 : erp.value(QStringLiteral("KULL8N")).toDouble());
    // ORTALAMA divides the running ADAT by the running open amount, so on each row it is the
    // weighted average GUN of that row and those above. Kirmizimi marks GUN ≥ 0, which includes
    // the due date itself, while telafi counts only days strictly past, giving 0 on the due date.
    b.sonuc(QStringLiteral("SELECT a.TARIH AS tarih, a.FISNO AS fisno, a.ACIKLAMA AS aciklama, a.VADE AS vade,"
                           " a.ACIK AS tutar, a.GUN AS gun, %1 AS TOPLAM, %2 AS ORTALAMA,\n"
                           " CAST(CASE WHEN a.GUN >= 0 THEN 1 ELSE 0 END AS BIT) AS Kirmizimi,"
                           " CASE WHEN a.GUN > 0 THEN a.GUN ELSE 0 END AS telafi\n"
                           "FROM %3 a ORDER BY a.TARIH, a.SIRA")
                .arg(yuvarla(birikimli(QStringLiteral("a.ACIK"))),
                     yuvarla(birikimli(QStringLiteral("a.ACIK * a.GUN")) + QStringLiteral(" / ")
                             + birikimli(QStringLiteral("a.ACIK"))),
                     tekCariAcikBorclari()),
            {{QStringLiteral("YS_IZIN"), izin ? 1 : 0}});
}

void qp_BolgeYaslandirmaListesi(ProsedurBaglami &b)
{
    const OturumSahibi sahip = oturumSahibi(b);
    // Only representative logins get rows; any other login binds YS_IZIN 0.
    const bool izin = sahip.var && sahip.plasiyer;
    // The representative's restriction speaks of the view's own columns, so it ends the
    // customers' SELECT before anything is joined to them.
    const QString musteriler = plasiyerKisitiEkle(
        QStringLiteral("SELECT CARI_KOD, CARI_ISIM, KOSUL_KODU, BAKIYE, il, ilce, PLASIYER_KODU, CARI_DURUMU\n"
                       " FROM VW_CARIBAKIYE WHERE ABS(BAKIYE) >= 0.005 AND :YS_IZIN = 1\n"
                       " AND (CAST(:PLASIYERKODU AS VARCHAR(35)) IS NULL OR PLASIYER_KODU = :PLASIYERKODU)"),
        {sahip.kisit});
    // Sums a customer's open amounts whose GUN meets the band condition.
    auto bant = [](const QString &kosul) {
        return QStringLiteral("SUM(CASE WHEN %1 THEN a.ACIK ELSE 0 END)").arg(kosul);
    };
    // The bands cover every whole GUN exactly once (≤0, 1–15, 16–30, 31–45, 46–90, ≥91), so S1 to
    // S6 add up to the customer's open debt. The rule is fed the permitted customers' own
    // balances, the same ones listed as BAKIYE.
    const QString bantlar =
        QStringLiteral("SELECT a.CARI_KOD, %1 AS S1, %2 AS S2, %3 AS S3, %4 AS S4, %5 AS S5, %6 AS S6\n"
                       " FROM %7 a GROUP BY a.CARI_KOD")
            .arg(bant(QStringLiteral("a.GUN <= 0")), bant(QStringLiteral("a.GUN BETWEEN 1 AND 15")),
                 bant(QStringLiteral("a.GUN BETWEEN 16 AND 30")), bant(QStringLiteral("a.GUN BETWEEN 31 AND 45")),
                 bant(QStringLiteral("a.GUN BETWEEN 46 AND 90")), bant(QStringLiteral("a.GUN >= 91")))
            .arg(YaslandirmaKurali::acikBorclar(QStringLiteral("SELECT m.CARI_KOD, m.BAKIYE FROM (%1) m").arg(musteriler)));
    QString sutunlar;
    // ISNULL is needed because a customer with a balance but no open debt has no row in the bands'
    // LEFT JOIN, and its bands should then show 0.
    for (int i = 1; i <= 6; ++i)
        sutunlar += QStringLiteral(", %1 AS S%2").arg(yuvarla(QStringLiteral("ISNULL(s.S%1, 0)").arg(i))).arg(i);
    // The inner JOIN to tb_carisabit supplies BOLGE and VADE_GUNU and drops customers that have no
    // app card. musteriler appears both here and inside bantlar, so both sides apply the same
    // restriction.
    b.sonuc(QStringLiteral("SELECT c.BOLGE AS KOD_ACIKLAMA, x.PLASIYER_KODU, x.il AS IL, x.ilce AS ILCE, x.CARI_KOD,"
                           " x.CARI_ISIM, x.KOSUL_KODU, c.VADE_GUNU AS VADE, %1 AS BAKIYE,\n"
                           " CASE x.CARI_DURUMU WHEN 'B' THEN 'Fatura' WHEN 'C' THEN 'Tümü' ELSE '' END AS KILIT%2\n"
                           "FROM (%3) x JOIN tb_carisabit c ON c.cari_kod = x.CARI_KOD\n"
                           " LEFT JOIN (%4) s ON s.CARI_KOD = x.CARI_KOD\n"
                           "ORDER BY c.BOLGE, x.PLASIYER_KODU, x.CARI_KOD")
                .arg(yuvarla(QStringLiteral("x.BAKIYE")), sutunlar, musteriler, bantlar),
            {{QStringLiteral("YS_IZIN"), izin ? 1 : 0}});
}

} // namespace

void yaslandirmaProsedurleriniKaydet()
{
    using P = ProsedurParametresi;
    // Entries whose third value is true are the OUT outputs of the EXEC form, and CARIKOD alone is
    // an input; index 2 is ODEMEVADE.
    const QList<P> ortak{P{"CARIKOD", QMetaType::QString},    P{"GECIKMEGUN", QMetaType::Int, true},
                         P{"ODEMEVADE", QMetaType::QDate, true}, P{"CARIISIM", QMetaType::QString, true},
                         P{"CARIADRES", QMetaType::QString, true}, P{"CARIL", QMetaType::QString, true},
                         P{"CARIILCE", QMetaType::QString, true}, P{"CARITEL", QMetaType::QString, true},
                         P{"CARIKOSULKOD", QMetaType::QString, true}};
    ProsedurKaydi::ekle({"qp_GetYaslandirma", ortak, false, qp_GetYaslandirma});

    QList<P> rnk = ortak;
    // Matches the tarihSaat true that qp_GetYaslandirmaRNK passes to ortakCiktilar.
    rnk[2].tur = QMetaType::QDateTime;
    for (const char *ad : {"KULL2S", "KULL3S", "KULL4S", "KULL6S", "KULL8S"})
        rnk << P{QLatin1String(ad), QMetaType::QString, true};
    // The extra outputs are appended after the shared ones, in the order of the EXEC form.
    rnk << P{"KULL8N", QMetaType::Double, true};
    ProsedurKaydi::ekle({"qp_GetYaslandirmaRNK", rnk, false, qp_GetYaslandirmaRNK});

    // A NULL PLASIYERKODU lists every representative's customers, still within the login's
    // restriction.
    ProsedurKaydi::ekle({"qp_BolgeYaslandirmaListesi", {P{"PLASIYERKODU", QMetaType::QString}}, false,
                         qp_BolgeYaslandirmaListesi});
}
