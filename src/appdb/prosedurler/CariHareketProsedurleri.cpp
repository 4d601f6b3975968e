/*
 * Registers the customer account procedures: movements with running balance and links (screen and
 * printout), previous-year movements and totals, open debt per due month, the lines of an invoice,
 * and the electronic document of a document number. Each procedure first asks the login's session
 * owner whether it may see the customer. When it may not, the statements still run with a
 * visibility parameter of 0, so the caller gets the usual columns with no rows, and totals of
 * zero.
 */
#include "appdb/prosedurler/CariHareketProsedurleri.h"

#include "appdb/YaslandirmaKurali.h"
#include "appdb/prosedurler/OturumSahibi.h"
#include "common/DisAdresler.h"
#include "data/Prosedur.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QMap>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

// The shipment number inside the tracking address is the tail of an ERP document number;
// the characters that would end or change a query value are percent-encoded ('%' first).
const char *const KargoNumarasiKodlu =
    "REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(RIGHT(x.BELGE_NO, 6), '%', '%25'), '&', '%26'),"
    " '#', '%23'), ' ', '%20'), '+', '%2B'), '=', '%3D'), '?', '%3F')";

// The movements of the customer that kosul (over TBLCAHAR h, besides the customer) selects,
// in date and entry order, with the running balance and the links of each row. kolonlar:
// the result's columns over x (the movement), e (its electronic document), BAKIYE, EBELGE,
// KARGO and KARGOHTML. The link columns are worked out per row through the documents'
// indexes (a scalar subquery and a CASE … EXISTS stay row by row on every engine).
void hareketleriDondur(ProsedurBaglami &b, const QString &kolonlar, bool gorur, const QString &kosul = QString(),
                       QVariantMap p = {})
{
    // With CH_GORUR = 0 the inner WHERE is false, so the result keeps its shape but has no rows.
    p.insert(QStringLiteral("CH_GORUR"), gorur ? 1 : 0);
    p.insert(QStringLiteral("CH_KARGO_ONEK"), DisAdresler::kargoTakipOnEki());
    p.insert(QStringLiteral("CH_KARGO_SONEK"), DisAdresler::kargoTakipSonEki());
    // BAKIYE is a running sum in the same order as the final ORDER BY, counted only over the
    // selected rows. For example, BORC 100, ALACAK 40, BORC 10 give 100, 60, 70. With a kosul, the
    // sum starts from zero at its first row. EBELGE_NO takes the highest INCKEYNO among the
    // e-documents of the same number and customer; the LEFT JOIN keeps movements without one.
    b.sonuc(QStringLiteral(
                "SELECT %1\n"
                "FROM (SELECT y.*, SUM(y.BORC - y.ALACAK) OVER (ORDER BY y.TARIH, y.INC_KEY_NUMBER"
                " ROWS UNBOUNDED PRECEDING) AS BAKIYE,\n"
                "  CASE WHEN y.KARGOLU = 1 THEN 'Getir' ELSE '' END AS KARGO\n"
                " FROM (SELECT h.INC_KEY_NUMBER, h.TARIH, h.BELGE_NO, h.ACIKLAMA, h.PLASIYER_KODU, h.VADE_TARIHI,"
                " h.BORC, h.ALACAK, h.HAREKET_TURU,\n"
                "   (SELECT MAX(d.INCKEYNO) FROM TBLEBELGE d WHERE d.BELGE_NO = h.BELGE_NO AND d.CARI_KODU = h.CARI_KOD)"
                " AS EBELGE_NO,\n"
                "   CASE WHEN EXISTS (SELECT 1 FROM TBLFATUIRS f JOIN TBLFATUEK k ON k.SUBE_KODU = f.SUBE_KODU"
                " AND k.FKOD = f.FTIRSIP AND k.FATIRSNO = f.FATIRS_NO AND k.CKOD = f.CARI_KODU"
                " WHERE f.FATIRS_NO = h.BELGE_NO AND f.FTIRSIP IN ('1', '3') AND f.CARI_KODU = h.CARI_KOD"
                " AND k.ACIK2 IS NOT NULL AND k.ACIK2 <> '') THEN 1 ELSE 0 END AS KARGOLU\n"
                "  FROM TBLCAHAR h WHERE h.CARI_KOD = :CARIKOD AND :CH_GORUR = 1%2) y) x\n"
                "LEFT JOIN TBLEBELGE e ON e.INCKEYNO = x.EBELGE_NO\n"
                "ORDER BY x.TARIH, x.INC_KEY_NUMBER")
                .arg(kolonlar, kosul.isEmpty() ? QString() : QStringLiteral(" AND (%1)").arg(kosul)),
            p);
}

QString ekranKolonlari()
{
    // KARGOHTML is prefix + encoded tail + suffix on rows marked 'Getir'. For example, BELGE_NO
    // "FTR00012#45" has the tail "012#45", which is encoded as "012%2345". '%' is replaced first
    // so that the '%' of later replacements is not encoded again.
    return QStringLiteral("x.TARIH, x.BELGE_NO, x.ACIKLAMA, x.PLASIYER_KODU, x.VADE_TARIHI, x.BORC, x.ALACAK, x.BAKIYE,"
                          " CASE WHEN e.INCKEYNO IS NULL THEN '' ELSE 'Getir' END AS EBELGE, x.KARGO, e.UUID, e.TIP,"
                          " CASE WHEN x.KARGO = 'Getir' THEN :CH_KARGO_ONEK + %1 + :CH_KARGO_SONEK ELSE '' END"
                          " AS KARGOHTML, x.HAREKET_TURU")
        .arg(QLatin1String(KargoNumarasiKodlu));
}

// The printout's columns carry no link columns.
QString dokumKolonlari()
{
    return QStringLiteral("x.TARIH, x.BELGE_NO, x.VADE_TARIHI, x.BORC, x.ALACAK, x.BAKIYE, x.ACIKLAMA");
}

struct Toplamlar
{
    double borc = 0, alacak = 0;
};

// The totals cover every movement the condition selects, independent of the running balance.
// COALESCE turns "no movements" into 0, and an invisible customer gives zeros without a query.
Toplamlar toplamlar(ProsedurBaglami &b, bool gorur, const QString &kosul = QString(), const QVariantMap &p = {})
{
    if (!gorur)
        return {};
    QSqlQuery q = b.calistir(QStringLiteral("SELECT COALESCE(SUM(h.BORC), 0), COALESCE(SUM(h.ALACAK), 0) FROM TBLCAHAR h"
                                            " WHERE h.CARI_KOD = :CARIKOD%1")
                                 .arg(kosul.isEmpty() ? QString() : QStringLiteral(" AND (%1)").arg(kosul)),
                             p);
    if (!q.next())
        return {};
    return {q.value(0).toDouble(), q.value(1).toDouble()};
}

bool gorebilir(ProsedurBaglami &b)
{
    // The code is trimmed before the check, so surrounding blanks do not change what the login may
    // see.
    return oturumSahibi(b).cariGorebilir(b, b.girdi(QStringLiteral("CARIKOD")).toString().trimmed());
}

void qp_CariHareket(ProsedurBaglami &b)
{
    const bool gorur = gorebilir(b);
    const Toplamlar t = toplamlar(b, gorur);
    b.cikti(QStringLiteral("TBORC"), t.borc);
    b.cikti(QStringLiteral("TALACAK"), t.alacak);
    hareketleriDondur(b, ekranKolonlari(), gorur);
}

void qp_CariHareketDokumu(ProsedurBaglami &b)
{
    const bool gorur = gorebilir(b);
    const Toplamlar t = toplamlar(b, gorur);
    b.cikti(QStringLiteral("TBORC"), t.borc);
    b.cikti(QStringLiteral("TALACAK"), t.alacak);
    // Five empty strings stay as they are when the customer is not visible or has no card. Every
    // output is still set, so the caller always gets text.
    QStringList kart(5);
    if (gorur) {
        QSqlQuery q = b.calistir(QStringLiteral("SELECT cari_isim, ADRES1, IL, ILCE, TEL1 FROM tb_carisabit"
                                                " WHERE cari_kod = :CARIKOD"));
        if (q.next())
            for (int i = 0; i < 5; ++i)
                kart[i] = q.value(i).toString();
    }
    // This order follows the columns of the card SELECT one to one.
    const char *ciktilar[] = {"CARIISIM", "CARIADRES", "CARIL", "CARIILCE", "CARITEL"};
    for (int i = 0; i < 5; ++i)
        b.cikti(QLatin1String(ciktilar[i]), kart[i]);
    hareketleriDondur(b, dokumKolonlari(), gorur);
}

// The previous calendar year, as a condition over TBLCAHAR h.
QVariantMap oncekiSene()
{
    // For current year Y: from 1 January of Y−1 up to but excluding 1 January of Y. The half-open
    // range keeps every time of the last day.
    const int yil = QDate::currentDate().year() - 1;
    return {{QStringLiteral("CH_BAS"), QDateTime(QDate(yil, 1, 1), QTime(0, 0))},
            {QStringLiteral("CH_SON"), QDateTime(QDate(yil + 1, 1, 1), QTime(0, 0))}};
}
const char *const OncekiSeneKosulu = "h.TARIH >= :CH_BAS AND h.TARIH < :CH_SON";

void qp_OncekiSeneCariHareket(ProsedurBaglami &b)
{
    hareketleriDondur(b, dokumKolonlari(), gorebilir(b), QLatin1String(OncekiSeneKosulu), oncekiSene());
}

void qp_OncekiSeneCariToplam(ProsedurBaglami &b)
{
    const Toplamlar t = toplamlar(b, gorebilir(b), QLatin1String(OncekiSeneKosulu), oncekiSene());
    // Always one row; zeros when the customer is not visible or had no movements that year.
    b.sonuc(QStringLiteral("SELECT CAST(:CH_BORC AS FLOAT) AS TBORC, CAST(:CH_ALACAK AS FLOAT) AS TALACAK"),
            {{QStringLiteral("CH_BORC"), t.borc}, {QStringLiteral("CH_ALACAK"), t.alacak}});
}

// Accepts a datetime, a date, or text beginning with an ISO "yyyy-MM-dd"; anything else gives an
// invalid date.
QDate gunu(const QVariant &v)
{
    if (v.isNull() || !v.isValid())
        return {};
    if (v.metaType().id() == QMetaType::QDateTime)
        return v.toDateTime().date();
    if (v.metaType().id() == QMetaType::QDate)
        return v.toDate();
    return QDate::fromString(v.toString().left(10), Qt::ISODate);
}

void qp_GetAylikBorc(ProsedurBaglami &b)
{
    // Open debt per month of the due date, by the settling rule every aging figure uses.
    QMap<QDate, double> aylar; // first day of the month -> open amount
    if (gorebilir(b)) {
        // The balance given to the aging rule is the customer's full BORC − ALACAK, so the open
        // amounts agree with the other aging figures.
        QSqlQuery q = b.calistir(
            QStringLiteral("SELECT a.VADE, a.ACIK FROM %1 a")
                .arg(YaslandirmaKurali::acikBorclar(
                    QStringLiteral("SELECT h.CARI_KOD, SUM(h.BORC - h.ALACAK) AS BAKIYE FROM TBLCAHAR h"
                                   " WHERE h.CARI_KOD = :CARIKOD GROUP BY h.CARI_KOD"),
                    QStringLiteral("h.CARI_KOD = :CARIKOD"))));
        while (q.next()) {
            const QDate vade = gunu(q.value(0));
            // A row whose due date cannot be read is left out of every month.
            if (vade.isValid())
                aylar[QDate(vade.year(), vade.month(), 1)] += q.value(1).toDouble();
        }
    }
    QStringList secimler;
    QVariantMap p;
    int sira = 0;
    for (auto it = aylar.cbegin(); it != aylar.cend(); ++it, ++sira) {
        // The last day of the month: 1 February + 1 month − 1 day is 28 or 29 February.
        const QDate son = it.key().addMonths(1).addDays(-1);
        p.insert(QStringLiteral("AB_S%1").arg(sira),
                 it.key().toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" - ")
                     + son.toString(QStringLiteral("dd.MM.yyyy")));
        // Rounded to the kuruş: 1234.567 becomes 1234.57.
        p.insert(QStringLiteral("AB_B%1").arg(sira), std::round(it.value() * 100.0) / 100.0);
        // Each month is a one-row SELECT with its own bound values; they are joined by UNION ALL
        // and ordered by SIRA.
        secimler << QStringLiteral("SELECT %1 AS SIRA, CAST(:AB_S%1 AS VARCHAR(40)) AS SURE,"
                                   " CAST(:AB_B%1 AS FLOAT) AS BORCT")
                        .arg(sira);
    }
    // With no months, this SELECT keeps the column shape with no rows, so the outer statement
    // stays valid.
    if (secimler.isEmpty())
        secimler << QStringLiteral("SELECT 0 AS SIRA, CAST('' AS VARCHAR(40)) AS SURE, CAST(0 AS FLOAT) AS BORCT"
                                   " WHERE 1 = 0");
    b.sonuc(QStringLiteral("SELECT t.SURE, t.BORCT FROM (%1) t ORDER BY t.SIRA").arg(secimler.join(" UNION ALL ")), p);
}

void qp_FaturaDetay(ProsedurBaglami &b)
{
    // FD_GORUR 0 empties the result. The lines come in entry order; the net and gross amounts are
    // the unit price times the quantity.
    b.sonuc(QStringLiteral(
                "SELECT h.STOK_KODU, s.STOK_ADI, s.URETICI_KODU, h.STHAR_GCMIK, h.STHAR_BF, h.STHAR_NF, h.STHAR_SATISK,"
                " h.STHAR_SATISK2, h.STRA_SATISK3, h.STRA_SATISK4, h.STRA_SATISK5, h.STRA_SATISK6,"
                " h.STHAR_NF * h.STHAR_GCMIK AS NETTUTAR, h.STHAR_BF * h.STHAR_GCMIK AS BRUT_TUTAR\n"
                "FROM TBLSTHAR h LEFT JOIN TBLSTSABIT s ON s.STOK_KODU = h.STOK_KODU\n"
                "WHERE h.FISNO = :FATIRSNO AND h.STHAR_FTIRSIP = :FTIRSIP AND h.STHAR_GCKOD = :GCKOD"
                " AND h.STHAR_BGTIP = :BGTIP AND h.SUBE_KODU = :SUBEKODU AND h.STHAR_CARIKOD = :CARIKOD"
                " AND :FD_GORUR = 1\n"
                "ORDER BY h.INCKEYNO"),
            {{QStringLiteral("FD_GORUR"), gorebilir(b) ? 1 : 0}});
}

void qp_eBelgeBilgi(ProsedurBaglami &b)
{
    // The number alone names no customer: the document is answered for only when its
    // customer is one the login may see.
    const OturumSahibi sahip = oturumSahibi(b);
    // A typed null: when no candidate's customer is visible, EB_NO is NULL, matches no row, and
    // the result is empty.
    QVariant secilen(QMetaType::fromType<qlonglong>());
    QSqlQuery q = b.calistir(QStringLiteral("SELECT INCKEYNO, CARI_KODU FROM TBLEBELGE WHERE BELGE_NO = :BELGENO"
                                            " AND FTIRSIP = '1' ORDER BY INCKEYNO DESC"));
    // All candidates are read first and checked afterwards. Because of the descending order, the
    // newest visible document is chosen.
    QList<QPair<qlonglong, QString>> adaylar;
    while (q.next())
        adaylar << qMakePair(q.value(0).toLongLong(), q.value(1).toString());
    for (const auto &[no, cari] : adaylar)
        if (sahip.cariGorebilir(b, cari)) {
            secilen = no;
            break;
        }
    b.sonuc(QStringLiteral("SELECT TIP, UUID FROM TBLEBELGE WHERE INCKEYNO = :EB_NO"), {{QStringLiteral("EB_NO"), secilen}});
}

} // namespace

void cariHareketProsedurleriniKaydet()
{
    using P = ProsedurParametresi;
    // The parameters flagged true are the ones the procedures fill through b.cikti.
    const P cari{"CARIKOD", QMetaType::QString};
    ProsedurKaydi::ekle({"qp_CariHareket",
                         {cari, P{"TBORC", QMetaType::Double, true}, P{"TALACAK", QMetaType::Double, true}},
                         false, qp_CariHareket});
    ProsedurKaydi::ekle({"qp_CariHareketDokumu",
                         {cari, P{"TBORC", QMetaType::Double, true}, P{"TALACAK", QMetaType::Double, true},
                          P{"CARIISIM", QMetaType::QString, true}, P{"CARIADRES", QMetaType::QString, true},
                          P{"CARIL", QMetaType::QString, true}, P{"CARIILCE", QMetaType::QString, true},
                          P{"CARITEL", QMetaType::QString, true}},
                         false, qp_CariHareketDokumu});
    ProsedurKaydi::ekle({"qp_OncekiSeneCariHareket", {cari}, false, qp_OncekiSeneCariHareket});
    ProsedurKaydi::ekle({"qp_OncekiSeneCariToplam", {cari}, false, qp_OncekiSeneCariToplam});
    ProsedurKaydi::ekle({"qp_GetAylikBorc", {cari}, false, qp_GetAylikBorc});
    ProsedurKaydi::ekle({"qp_FaturaDetay",
                         {cari, P{"FTIRSIP", QMetaType::QString}, P{"GCKOD", QMetaType::QString},
                          P{"BGTIP", QMetaType::QString}, P{"FATIRSNO", QMetaType::QString},
                          P{"SUBEKODU", QMetaType::Int}},
                         false, qp_FaturaDetay});
    ProsedurKaydi::ekle({"qp_eBelgeBilgi", {P{"BELGENO", QMetaType::QString}}, false, qp_eBelgeBilgi});
}
