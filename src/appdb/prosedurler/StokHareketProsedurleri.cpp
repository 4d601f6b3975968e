/*
 * Serves two stock-movement procedures from one shared statement builder. Each entry point
 * resolves the calling login and the year range, then either narrows TBLSTHAR with its own
 * condition or falls back to an empty result of the same shape. hareketleriDondur builds a single
 * SELECT: an inner query picks the year's rows plus one opening balance (DEVIR) taken from the
 * same selection before the year, and the outer query adds a running balance.
 * stokHareketProsedurleriniKaydet registers both names in ProsedurKaydi.
 */
#include "appdb/prosedurler/StokHareketProsedurleri.h"

#include "appdb/prosedurler/OturumSahibi.h"
#include "data/Prosedur.h"

#include <QDate>
#include <QDateTime>
#include <optional>

namespace {

// Matches tb_plasiyer.KULLANICITIPI, where 2 is management / sales support; only such logins get
// rows from qp_GetStokHareket.
constexpr int yonetim = 2;

// The first and the last moment of the year whose SIRKET the caller chose; none when the
// year is not in TB_STOKTABLO.
struct YilAraligi
{
    QDateTime bas, son;
};

std::optional<YilAraligi> yilAraligi(ProsedurBaglami &b)
{
    // The YIL input is compared with SIRKET, and the first matching row's YIL gives the calendar
    // year.
    QSqlQuery q = b.calistir(QStringLiteral("SELECT YIL FROM TB_STOKTABLO WHERE SIRKET = :YIL"));
    if (!q.next() || q.value(0).isNull())
        return std::nullopt;
    const int yil = q.value(0).toInt();
    // Half-open range: year Y runs from 1 January of Y at midnight up to, but excluding, 1 January
    // of Y+1, so movements at any hour of the last day fall inside.
    return YilAraligi{QDateTime(QDate(yil, 1, 1), QTime(0, 0)), QDateTime(QDate(yil + 1, 1, 1), QTime(0, 0))};
}

// The movements of the product that kosul (over TBLSTHAR h) selects, with the balance
// before the year of the same selection.
void hareketleriDondur(ProsedurBaglami &b, const QString &kosul, QVariantMap p)
{
    // A movement whose STHAR_GCKOD is 'G' counts as in, and any other code, NULL included, counts
    // as out; %1 is the table alias.
    const QString giris = QStringLiteral("CASE WHEN %1.STHAR_GCKOD = 'G' THEN %1.STHAR_GCMIK ELSE 0 END");
    const QString cikis = QStringLiteral("CASE WHEN %1.STHAR_GCKOD = 'G' THEN 0 ELSE %1.STHAR_GCMIK END");
    // kosul is wrapped in parentheses so that an OR in it, like qp_GetStokHareket's branch test,
    // cannot escape the STOK_KODU match.
    const QString secim = QStringLiteral("h.STOK_KODU = :STOKKODU AND (%1)").arg(kosul);
    // DEVIR is a subquery over the same selection rewritten to alias d and dated before BAS. It
    // does not depend on the outer row, so every row carries the same opening balance and YBAKIYE
    // adds the running BAKIYE to it. For example, DEVIR 10 followed by rows of +5 and −3 gives
    // YBAKIYE 15 and 12. The window order equals the final ORDER BY, so the balance reads straight
    // down the list.
    b.sonuc(QStringLiteral(
                "SELECT x.*, x.DEVIR + SUM(x.BAKIYE) OVER (ORDER BY x.STHAR_TARIH, x.INCKEYNO"
                " ROWS UNBOUNDED PRECEDING) AS YBAKIYE\n"
                "FROM (SELECT h.INCKEYNO, h.STHAR_TARIH, h.FISNO, h.STHAR_HTUR, h.STHAR_NF,"
                " h.STHAR_NF * (100 + h.STHAR_KDV) / 100 AS KDVLI, h.STHAR_DOVTIP, h.STHAR_DOVFIAT, h.SUBE_KODU,"
                " h.DEPO_KODU, %1 AS CLC_GIRIS_MIK, %2 AS CLC_CIKIS_MIK, %1 - %2 AS BAKIYE,"
                " COALESCE(c.cari_isim, h.STHAR_ACIKLAMA) AS ACIKLAMA, h.STHAR_GCKOD, h.STHAR_BF, h.STHAR_KDV,"
                " h.PLASIYER_KODU, h.STHAR_ACIKLAMA, h.STHAR_CARIKOD, h.IRSALIYE_NO, h.IRSALIYE_TARIH,"
                " h.STHAR_SATISK AS STHAR_SATISK1, h.STHAR_SATISK2, h.STRA_SATISK3, h.STRA_SATISK4,"
                " h.STRA_SATISK5, h.STRA_SATISK6, h.STHAR_MALFISK, h.STHAR_ODEGUN, h.S_YEDEK2,\n"
                " (SELECT COALESCE(SUM(%3 - %4), 0) FROM TBLSTHAR d WHERE %5 AND d.STHAR_TARIH < :BAS) AS DEVIR\n"
                " FROM TBLSTHAR h LEFT JOIN tb_carisabit c ON c.cari_kod = h.STHAR_CARIKOD\n"
                " WHERE %6 AND h.STHAR_TARIH >= :BAS AND h.STHAR_TARIH < :SON) x\n"
                "ORDER BY x.STHAR_TARIH, x.INCKEYNO")
                .arg(giris.arg('h'), cikis.arg('h'), giris.arg('d'), cikis.arg('d'),
                     QString(secim).replace(QLatin1String("h."), QLatin1String("d.")), secim),
            p);
}

// No rows, with the columns of a movement list.
void bosDondur(ProsedurBaglami &b)
{
    // The false condition returns no rows but keeps the column list; BAS and SON still get values
    // so that the statement's placeholders are bound.
    hareketleriDondur(b, QStringLiteral("1 = 0"),
                      {{"BAS", QDateTime(QDate(2000, 1, 1), QTime(0, 0))}, {"SON", QDateTime(QDate(2000, 1, 1), QTime(0, 0))}});
}

// One customer's movements of the product: the customer's invoices and dispatch notes.
void qp_GetCariStokHareket(ProsedurBaglami &b)
{
    const OturumSahibi sahip = oturumSahibi(b);
    const auto yil = yilAraligi(b);
    // With no known year, or when the login may not see the CARIKOD customer, the answer is the
    // empty list rather than an error.
    if (!yil || !sahip.cariGorebilir(b, b.girdi("CARIKOD").toString())) {
        bosDondur(b);
        return;
    }
    hareketleriDondur(b, QStringLiteral("h.STHAR_CARIKOD = :CARIKOD"), {{"BAS", yil->bas}, {"SON", yil->son}});
}

// Every movement of the product, of one branch or (SUBEKODU 0) of all.
void qp_GetStokHareket(ProsedurBaglami &b)
{
    const OturumSahibi sahip = oturumSahibi(b);
    const auto yil = yilAraligi(b);
    // Rows are given only when the login is known, is a representative and is of management type.
    if (!yil || !sahip.var || !sahip.plasiyer || sahip.kullaniciTipi != yonetim) {
        bosDondur(b);
        return;
    }
    // SUBEKODU 0 makes the branch test true for every row, so all branches are listed.
    hareketleriDondur(b, QStringLiteral("h.SUBE_KODU = :SUBEKODU OR :SUBEKODU = 0"),
                      {{"BAS", yil->bas}, {"SON", yil->son}});
}

} // namespace

void stokHareketProsedurleriniKaydet()
{
    using P = ProsedurParametresi;
    ProsedurKaydi::ekle({"qp_GetCariStokHareket",
                         {P{"STOKKODU", QMetaType::QString}, P{"CARIKOD", QMetaType::QString},
                          P{"YIL", QMetaType::QString}, P{"PLASIYERKODU", QMetaType::QString}},
                         false, qp_GetCariStokHareket});
    // SUBEKODU is declared as an integer, so the 0 that stands for all branches compares as a
    // number.
    ProsedurKaydi::ekle({"qp_GetStokHareket",
                         {P{"STOKKODU", QMetaType::QString}, P{"SUBEKODU", QMetaType::Int},
                          P{"YIL", QMetaType::QString}, P{"PLASIYERKODU", QMetaType::QString}},
                         false, qp_GetStokHareket});
}
