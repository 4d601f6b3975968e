/*
 * Tests Sorgu's server-side cursor, using the sequence sayac to count the rows PostgreSQL has
 * computed. The suite registers two procedures, and SetUp creates yazilan plus, on PostgreSQL
 * only, sayac. Most tests skip on SQLite through YALNIZ_POSTGRESQL;
 * RunsWholeWhereACursorWouldChangeTheMeaning runs on both engines and expects no cursor on SQLite.
 * The checks cover block-by-block fetching on a reused connection of its own, and procedures and
 * temporary tables on that connection. They also cover values matching a cursor-less read,
 * statements kept off the cursor, and recovery after errors.
 */
#include "data/MotorTesti.h"
#include "data/Prosedur.h"
#include "data/Sorgu.h"
#include "data/VeritabaniHatasi.h"

#include <QDateTime>
#include <QElapsedTimer>

namespace {

// qp_TestAkis @ALT int, @UST int, @METIN text, @ADET int OUTPUT: rows ALT..UST through a
// temporary table, each numbered from "sayac" as it is read.
void qp_TestAkis(ProsedurBaglami &p)
{
    // Dropping first lets a repeat call on the same cursor connection start empty;
    // ErrorsSurfaceAndLeaveTheConnectionsUsable opens qp_TestAkis twice.
    p.calistir(QStringLiteral("DROP TABLE IF EXISTS akis_gecici"));
    p.calistir(QStringLiteral("CREATE TEMPORARY TABLE akis_gecici (n INTEGER, metin VARCHAR(100))"));
    // The casts give generate_series integer arguments whatever type the bound values arrive with.
    p.calistir(QStringLiteral("INSERT INTO akis_gecici SELECT n, :METIN "
                              "FROM generate_series(CAST(:ALT AS INTEGER), CAST(:UST AS INTEGER)) n"));
    QSqlQuery adet = p.calistir(QStringLiteral("SELECT COUNT(*) FROM akis_gecici"));
    // ADET is set before any row is returned; ALT 3 and UST 5002 give 5000.
    p.cikti(QStringLiteral("ADET"), adet.next() ? adet.value(0) : QVariant());
    // nextval in the select list numbers each row as the server computes it; :ALT is read again
    // here, and every row passes the filter.
    p.sonuc(QStringLiteral("SELECT n, metin, nextval('sayac') AS sira FROM akis_gecici WHERE n >= :ALT"));
}

// qp_TestAkisYazan @AD text: writes a row, then lists the rows.
void qp_TestAkisYazan(ProsedurBaglami &p)
{
    // This procedure writes, so RunsWholeWhereACursorWouldChangeTheMeaning can check that a
    // writing procedure is not read through a cursor.
    p.calistir(QStringLiteral("INSERT INTO yazilan (ad) VALUES (:AD)"));
    p.sonuc(QStringLiteral("SELECT ad FROM yazilan"));
}

// Statements read through a server-side cursor (Sorgu::setSunucudaAkis). The sequence
// "sayac" counts the rows the server has computed: each row of the statements below takes a
// number, and sequences are seen at once by every session. generate_series stands in the
// select list, where it yields its rows one by one (in FROM the server computes them all).
class SunucuImleciTest : public MotorTesti
{
protected:
    static void SetUpTestSuite()
    {
        using P = ProsedurParametresi;
        ProsedurKaydi::ekle({QStringLiteral("qp_TestAkis"),
                             {P{QStringLiteral("ALT"), QMetaType::Int}, P{QStringLiteral("UST"), QMetaType::Int},
                              P{QStringLiteral("METIN"), QMetaType::QString}, P{QStringLiteral("ADET"), QMetaType::Int, true}},
                             false, qp_TestAkis});
        ProsedurKaydi::ekle({QStringLiteral("qp_TestAkisYazan"), {P{QStringLiteral("AD"), QMetaType::QString}}, true,
                             qp_TestAkisYazan});
    }
    static void TearDownTestSuite()
    {
        for (const char *ad : {"qp_TestAkis", "qp_TestAkisYazan"})
            ProsedurKaydi::kaldir(QLatin1String(ad));
    }
    void SetUp() override
    {
        MotorTesti::SetUp();
        // Without an open connection, nothing else can be created.
        if (IsSkipped() || HasFatalFailure())
            return;
        Sorgu(baglanti(), QStringLiteral("CREATE TABLE yazilan (ad VARCHAR(50))")).calistir();
        // SQLite gets no sequence; hesaplanan and qp_TestAkis, which need sayac, are used only in
        // tests that skip on SQLite.
        if (motor() == Motor::PostgreSQL)
            Sorgu(baglanti(), QStringLiteral("CREATE SEQUENCE sayac")).calistir();
    }
    // Rows computed so far, asked on the test's connection while a cursor is open.
    qlonglong hesaplanan()
    {
        // While nextval has never run, is_called is false and last_value holds the start value, so
        // the query reports 0.
        Sorgu q(baglanti(), QStringLiteral("SELECT CASE WHEN is_called THEN last_value ELSE 0 END FROM sayac"));
        q.ac();
        // deger with an integer reads by column index.
        return q.deger(0).toLongLong();
    }
    QVariant tekDeger(const QString &sql)
    {
        Sorgu q(baglanti(), sql);
        q.ac();
        return q.deger(0);
    }
};

// Expands to an if whose GTEST_SKIP returns from the test body, so it must come first; callers
// supply the semicolon.
#define YALNIZ_POSTGRESQL()                                                                                            \
    if (motor() != Motor::PostgreSQL)                                                                                  \
    GTEST_SKIP() << "SQLite reads rows on demand without a cursor"

TEST_P(SunucuImleciTest, AHugeSelectComesBlockByBlockWhileItsConnectionRunsOtherStatements)
{
    YALNIZ_POSTGRESQL();
    // generate_series in the subquery's select list yields rows one at a time, each row takes a
    // sayac number, and pid shows which backend serves the cursor.
    Sorgu q(baglanti(), QStringLiteral("SELECT n, nextval('sayac') AS sira, pg_backend_pid() AS pid "
                                       "FROM (SELECT generate_series(1, :UST) AS n) s"));
    // Two million rows, of which only the fetched blocks get computed.
    q.bagla("UST", 2000000);
    q.setSunucudaAkis(true, 100);
    q.ac();
    ASSERT_TRUE(q.imlectenOkunuyor());
    // With a cursor, the total is unknown, so satirSayisi gives -1.
    EXPECT_EQ(q.satirSayisi(), -1);
    EXPECT_EQ(q.deger("n").toInt(), 1);
    EXPECT_NE(q.deger("pid"), tekDeger(QStringLiteral("SELECT pg_backend_pid()"))) << "a connection of its own";
    EXPECT_EQ(hesaplanan(), 101) << "the first block and the row after it";

    // Reading up to row 350 pulls further blocks; sira equals n because the sequence numbers rows
    // in order.
    int n = 1;
    while (n < 350 && q.sonraki()) {
        ++n;
        ASSERT_EQ(q.deger("n").toInt(), n);
        ASSERT_EQ(q.deger("sira").toInt(), n);
    }
    EXPECT_EQ(n, 350);
    // 350 rows need blocks through row 400, plus the one extra row also seen after the first
    // block.
    EXPECT_EQ(hesaplanan(), 401) << "four blocks after the first";
    // The reader cannot go back to rows of a block it has left.
    EXPECT_THROW(q.ilk(), VeritabaniHatasi) << "the first block is gone";

    const QVariant pid = q.deger("pid");
    QElapsedTimer sure;
    sure.start();
    // kapat returns within a second because the remaining rows are never computed.
    q.kapat();
    EXPECT_LT(sure.elapsed(), 1000);
    EXPECT_EQ(hesaplanan(), 401) << "closing computes nothing more";
    EXPECT_FALSE(q.imlectenOkunuyor());

    // The next cursor reuses the connection; a small result ends its transaction at once.
    Sorgu kucuk(baglanti(), QStringLiteral("SELECT pg_backend_pid() AS pid, n FROM generate_series(1, 3) n"));
    // The three rows fit in the first block, so the total is known; the same pid shows the cursor
    // connection was reused.
    kucuk.setSunucudaAkis(true, 100);
    kucuk.ac();
    EXPECT_EQ(kucuk.deger("pid"), pid);
    EXPECT_EQ(kucuk.satirSayisi(), 3);
    int satir = 1;
    while (kucuk.sonraki())
        ++satir;
    EXPECT_EQ(satir, 3);
    EXPECT_FALSE(kucuk.imlectenOkunuyor()) << "past the last row the connection went back";
}

TEST_P(SunucuImleciTest, AProcedureRunsOnTheCursorsConnectionWithItsArguments)
{
    YALNIZ_POSTGRESQL();
    // The text mixes a quote, a statement separator, a comment mark, placeholder syntaxes, Turkish
    // letters and a backslash.
    const QString metin = QStringLiteral("O'Brien; -- :ALT ? $1 şğı\\");
    // A positional :A is mixed with the named @UST and @METIN.
    Sorgu q(baglanti(), QStringLiteral("EXEC qp_TestAkis :A, @UST = :U, @METIN = :M"));
    q.bagla("A", 3);
    q.bagla("U", 5002);
    q.bagla("M", metin);
    q.setSunucudaAkis(true, 100);
    q.ac();
    ASSERT_TRUE(q.imlectenOkunuyor());
    // ADET is readable right after ac: 5002 - 3 + 1 = 5000.
    EXPECT_EQ(q.cikti("ADET").toInt(), 5000);
    EXPECT_EQ(q.deger("n").toInt(), 3);
    EXPECT_EQ(q.deger("metin").toString(), metin);
    // Although the temporary table holds 5000 rows, at most one block of the final SELECT has been
    // computed.
    EXPECT_LE(hesaplanan(), 101);
    // to_regclass is null on the test connection because the temporary table lives in the cursor
    // connection's session.
    EXPECT_TRUE(tekDeger(QStringLiteral("SELECT to_regclass('akis_gecici')")).isNull())
        << "the temporary table is the cursor connection's";
    // satir starts at 1 for the row ac positioned on.
    int satir = 1, son = 0;
    while (q.sonraki()) {
        ++satir;
        son = q.deger("n").toInt();
    }
    EXPECT_EQ(satir, 5000);
    EXPECT_EQ(son, 5002);
    EXPECT_EQ(q.cikti("ADET").toInt(), 5000) << "the OUTPUT parameters outlive the rows";
}

// Values reach the cursor's statement as data, and the statement reads them as it reads
// bound values.
TEST_P(SunucuImleciTest, ValuesAreDataInACursorsStatement)
{
    YALNIZ_POSTGRESQL();
    const QString metinler[] = {QStringLiteral("X'; DROP TABLE yazilan;--"), QStringLiteral("a;b /* c */ -- d"),
                                QStringLiteral("? :AD @P $1"), QStringLiteral("O''Brien\\"), QStringLiteral("")};
    const QDateTime zaman(QDate(2024, 2, 29), QTime(23, 59, 58, 125));
    for (const QString &m : metinler) {
        QList<QVariantList> sonuclar;
        // Each text is read once without and once with the cursor, and the two rows must be equal.
        for (bool akis : {false, true}) {
            Sorgu q(baglanti(), QStringLiteral("SELECT :AD AS ad, :SAYI + 1 AS sayi, :ORAN * 2.0 AS oran, :ZAMAN AS zaman, "
                                               "COALESCE(:BOS, 'bos') AS bos, CASE WHEN :EVET = 1 THEN 'e' END AS evet, "
                                               "CAST(:ZAMAN AS TIMESTAMP) AS an"));
            q.bagla("AD", m);
            q.bagla("SAYI", 41);
            q.bagla("ORAN", 1.25);
            q.bagla("ZAMAN", zaman);
            // A NULL BOS makes COALESCE give 'bos', and the true EVET compares equal to 1.
            q.bagla("BOS", QVariant());
            q.bagla("EVET", true);
            q.setSunucudaAkis(akis);
            q.ac();
            ASSERT_EQ(q.imlectenOkunuyor(), akis);
            QVariantList satir;
            // All seven columns are read by index.
            for (int i = 0; i < q.kayit().count(); ++i)
                satir << q.deger(i);
            sonuclar << satir;
        }
        const QVariantList &akistan = sonuclar.at(1);
        EXPECT_EQ(akistan, sonuclar.at(0)) << qPrintable(m);
        // Column 3, the uncast :ZAMAN, is checked only through the equality with the cursor-less
        // read.
        ASSERT_EQ(akistan.size(), 7);
        EXPECT_EQ(akistan.at(0).toString(), m);
        EXPECT_EQ(akistan.at(1).toInt(), 42);
        EXPECT_DOUBLE_EQ(akistan.at(2).toDouble(), 2.5);
        EXPECT_EQ(akistan.at(4).toString(), QStringLiteral("bos"));
        EXPECT_EQ(akistan.at(5).toString(), QStringLiteral("e"));
        EXPECT_EQ(akistan.at(6).toDateTime(), zaman);
    }
    // The DROP TABLE text was never run as a statement.
    EXPECT_EQ(tekDeger(QStringLiteral("SELECT COUNT(*) FROM yazilan")).toInt(), 0);
    Sorgu eksik(baglanti(), QStringLiteral("SELECT :YOK AS a"));
    eksik.setSunucudaAkis(true);
    // An unbound placeholder fails at ac on the cursor path too.
    EXPECT_THROW(eksik.ac(), VeritabaniHatasi);
}

// Where a second connection would change what the statement does or sees, it runs whole on
// its own connection.
TEST_P(SunucuImleciTest, RunsWholeWhereACursorWouldChangeTheMeaning)
{
    const struct
    {
        const char *ad;
        const char *sql;
        bool islemde;
        bool imlecle; // on PostgreSQL
    } durumlar[] = {
        {"a query", "SELECT ad FROM yazilan", false, true},
        {"a query inside a transaction, which sees its uncommitted rows", "SELECT ad FROM yazilan", true, false},
        {"not a query", "UPDATE yazilan SET ad = ad", false, false},
    };
    for (const auto &d : durumlar) {
        // Each case starts from an empty table.
        Sorgu(baglanti(), QStringLiteral("DELETE FROM yazilan")).calistir();
        // Inside a transaction, a second connection would not see the uncommitted 'ilk', so the
        // query must run on the test's own connection.
        if (d.islemde)
            baglanti().islemBaslat();
        Sorgu(baglanti(), QStringLiteral("INSERT INTO yazilan (ad) VALUES ('ilk')")).calistir();
        Sorgu q(baglanti(), QString::fromUtf8(d.sql));
        q.setSunucudaAkis(true);
        q.ac();
        // SQLite never uses a cursor.
        EXPECT_EQ(q.imlectenOkunuyor(), d.imlecle && motor() == Motor::PostgreSQL) << d.ad;
        // The UPDATE returns no rows, so there is no value to check.
        if (q.sorgu().isSelect()) {
            EXPECT_EQ(q.deger("ad").toString(), QStringLiteral("ilk")) << d.ad;
        }
        q.kapat();
        // The rollback discards the 'ilk' inserted inside the transaction.
        if (d.islemde)
            baglanti().islemGeriAl();
    }

    // A procedure that writes: its row is there for everyone while its own rows are open.
    Sorgu yazan(baglanti(), QStringLiteral("EXEC qp_TestAkisYazan 'yeni'"));
    yazan.setSunucudaAkis(true);
    yazan.ac();
    // The writing procedure runs whole, not through a cursor.
    EXPECT_FALSE(yazan.imlectenOkunuyor());
    EXPECT_FALSE(yazan.bos());
    // Another connection sees the row while yazan is still open, so the procedure's write is
    // already committed.
    const std::unique_ptr<Baglanti> baska = yeniBaglanti();
    Sorgu say(*baska, QStringLiteral("SELECT COUNT(*) FROM yazilan WHERE ad = 'yeni'"));
    say.ac();
    EXPECT_EQ(say.deger(0).toInt(), 1);
}

TEST_P(SunucuImleciTest, ErrorsSurfaceAndLeaveTheConnectionsUsable)
{
    YALNIZ_POSTGRESQL();
    try {
        Sorgu q(baglanti(), QStringLiteral("SELECT * FROM yok_tablo WHERE a = :A"));
        q.bagla("A", 1);
        q.setSunucudaAkis(true);
        // The missing table fails the statement at ac.
        q.ac();
        ADD_FAILURE() << "no error";
    } catch (const VeritabaniHatasi &h) {
        EXPECT_TRUE(h.motorMesaji().contains(QLatin1String("yok_tablo"))) << h.what();
        EXPECT_FALSE(h.baglantiHatasi());
        EXPECT_TRUE(h.ifade().contains(QLatin1String("yok_tablo")));
    }

    // A row that fails in the second block: the first block is read, then the error.
    Sorgu q(baglanti(), QStringLiteral("SELECT n, 100 / (150 - n) AS bolum FROM (SELECT generate_series(1, 1000) AS n) s"));
    q.setSunucudaAkis(true, 100);
    q.ac();
    int okunan = 1;
    try {
        while (q.sonraki())
            ++okunan;
        ADD_FAILURE() << "no error";
    } catch (const VeritabaniHatasi &h) {
        EXPECT_TRUE(h.motorMesaji().contains(QLatin1String("division by zero"))) << h.what();
    }
    // The 101 reads match the 101 rows the first test finds computed after its first block; the
    // failing row n = 150 lies in the next fetch.
    EXPECT_EQ(okunan, 101);
    // kapat after the error frees the cursor connection for the next statement.
    q.kapat();

    // A procedure whose final SELECT fails is rolled back; its connection serves the next.
    Sorgu yanlis(baglanti(), QStringLiteral("EXEC qp_TestAkis 1, 5, NULL"));
    // Dropping sayac makes the procedure's final SELECT fail after its temporary table work is
    // done.
    Sorgu(baglanti(), QStringLiteral("DROP SEQUENCE sayac")).calistir();
    yanlis.setSunucudaAkis(true);
    EXPECT_THROW(yanlis.ac(), VeritabaniHatasi);
    Sorgu(baglanti(), QStringLiteral("CREATE SEQUENCE sayac")).calistir();
    // With sayac back, the same Sorgu runs again on the kept connection.
    yanlis.ac();
    EXPECT_EQ(yanlis.deger("n").toInt(), 1) << "the kept connection is out of the failed transaction";
    // The test's own connection is still usable too.
    EXPECT_EQ(tekDeger(QStringLiteral("SELECT 7")).toInt(), 7);
}

// The SQLite instances skip the PostgreSQL-only tests; the PostgreSQL ones skip themselves without
// PGHOST.
INSTANTIATE_TEST_SUITE_P(Motorlar, SunucuImleciTest, ::testing::ValuesIn(MotorlarListesi()), MotorTestAdi());

} // namespace
