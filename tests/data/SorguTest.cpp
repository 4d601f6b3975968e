/*
 * Exercises Sorgu on each engine against the table bag, which every test's SetUp creates. The
 * tests bind values of each column type as data and separate NULL from empty text. They also swap
 * booleans and integer flags, repeat placeholders, walk rows with case-insensitive columns, and
 * read error details. The remaining tests check time-outs and a half-read forward grid that must
 * not block its own connection's writes.
 */
#include "data/MotorTesti.h"
#include "data/Sorgu.h"
#include "data/VeritabaniHatasi.h"

#include <QDateTime>
#include <QElapsedTimer>

namespace {

class SorguTest : public MotorTesti
{
protected:
    void SetUp() override
    {
        MotorTesti::SetUp();
        // After a skip or a fatal failure in the base SetUp, there is no open connection to create
        // the table on.
        if (!IsSkipped() && !HasFatalFailure())
            Sorgu(baglanti(), QStringLiteral("CREATE TABLE bag (ad VARCHAR(200), sayi INTEGER, oran DOUBLE PRECISION, "
                                             "bayrak BOOLEAN, zaman TIMESTAMP)"))
                .calistir();
    }
    int sayi(const QString &sql)
    {
        Sorgu q(baglanti(), sql);
        q.ac();
        return q.sorgu().value(0).toInt();
    }
};

// Values are data whatever they contain: quotes, statement separators, comment marks,
// placeholders, Turkish letters.
TEST_P(SorguTest, BindsEveryTypeAsData)
{
    // Each text also serves as the WHERE key on read-back, so it must be stored unchanged for its
    // row to be found.
    const QString metinler[] = {QStringLiteral("X'; DROP TABLE bag;--"), QStringLiteral("a;b /* c */ -- d"),
                                QStringLiteral("? :AD @P $1"), QStringLiteral("şğüöçıİ ŞĞÜÖÇ"), QStringLiteral(""),
                                QStringLiteral("O''Brien\\")};
    // A timestamp with 125 ms, shifted by i days for each row, so the read-back also checks that
    // milliseconds survive.
    const QDateTime zaman(QDate(2024, 2, 29), QTime(23, 59, 58, 125));
    int i = 0;
    for (const QString &m : metinler) {
        ++i;
        Sorgu ekle(baglanti(), QStringLiteral("INSERT INTO bag (ad, sayi, oran, bayrak, zaman) VALUES (:AD, :SAYI, :ORAN, :BAYRAK, :ZAMAN)"));
        // Names bound with ":", with "@" or bare, and in any case, all match the :NAME
        // placeholders.
        ekle.bagla(":AD", m);
        ekle.bagla("sayi", i);
        // With i = 2 this binds 2469.1356; EXPECT_DOUBLE_EQ allows for rounding in DOUBLE
        // PRECISION.
        ekle.bagla("@ORAN", 1234.5678 * i);
        ekle.bagla("BAYRAK", i % 2 == 0);
        ekle.bagla("ZAMAN", zaman.addDays(i));
        // calistir returns the affected row count, 1 for a single insert.
        EXPECT_EQ(ekle.calistir(), 1);

        Sorgu oku(baglanti(), QStringLiteral("SELECT ad, sayi, oran, bayrak, zaman FROM bag WHERE ad = :AD"));
        oku.bagla("AD", m);
        oku.ac();
        ASSERT_FALSE(oku.bos()) << qPrintable(m);
        EXPECT_EQ(oku.deger("AD").toString(), m);
        EXPECT_EQ(oku.deger("Sayi").toInt(), i);
        EXPECT_DOUBLE_EQ(oku.deger("oran").toDouble(), 1234.5678 * i);
        EXPECT_EQ(oku.deger("bayrak").toBool(), i % 2 == 0);
        EXPECT_EQ(oku.deger("zaman").toDateTime(), zaman.addDays(i));
    }
    // One row per text, six in all.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM bag")), int(std::size(metinler)));
}

TEST_P(SorguTest, NullValuesAndEmptyTexts)
{
    Sorgu ekle(baglanti(), QStringLiteral("INSERT INTO bag (ad, sayi, zaman, bayrak) VALUES (:AD, :SAYI, :ZAMAN, :BAYRAK)"));
    // Typed null QVariants and the untyped QVariant() all store NULL.
    ekle.bagla("AD", QVariant(QMetaType::fromType<QString>()));
    ekle.bagla("SAYI", QVariant(QMetaType::fromType<int>()));
    ekle.bagla("ZAMAN", QVariant(QMetaType::fromType<QDateTime>()));
    ekle.bagla("BAYRAK", QVariant());
    ekle.calistir();
    ekle.bagla("AD", QString()); // an empty QString is empty text, as a form field gives it
    // The second row has ad = '' and the other columns still bound NULL, so the all-NULL count
    // below matches only the first row.
    ekle.calistir();
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM bag WHERE ad IS NULL AND sayi IS NULL AND zaman IS NULL AND bayrak IS NULL")), 1);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM bag WHERE ad = ''")), 1);
}

// A boolean is accepted where an integer flag is stored and the other way round, as SQL
// Server's bit columns take both.
TEST_P(SorguTest, FlagsAcceptBooleansAndIntegers)
{
    Sorgu(baglanti(), QStringLiteral("CREATE TABLE bayraklar (b BOOLEAN, i INTEGER)")).calistir();
    Sorgu ekle(baglanti(), QStringLiteral("INSERT INTO bayraklar (b, i) VALUES (:B, :I)"));
    // An int goes to the BOOLEAN column and a bool to the INTEGER one, and the SELECT swaps them
    // back.
    ekle.bagla("B", 1);
    ekle.bagla("I", true);
    ekle.calistir();
    Sorgu oku(baglanti(), QStringLiteral("SELECT b, i FROM bayraklar WHERE b = :B AND i = :I"));
    oku.bagla("B", true);
    oku.bagla("I", 1);
    oku.ac();
    ASSERT_FALSE(oku.bos());
    EXPECT_TRUE(oku.deger("b").toBool());
    EXPECT_EQ(oku.deger("i").toInt(), 1);
}

TEST_P(SorguTest, SameNameTwiceGetsTheSameValue)
{
    Sorgu(baglanti(), QStringLiteral("INSERT INTO bag (ad, sayi, oran) VALUES ('a', 1, 2.5), ('b', 2, 2.5)")).calistir();
    // :AD and :ad are one name and both get 'b', while :AD_YOK is a different name despite the
    // shared prefix; only row b matches, with sayi 2.
    Sorgu q(baglanti(), QStringLiteral("SELECT sayi FROM bag WHERE ad = :AD AND oran = :ORAN AND (ad = :ad OR sayi = :AD_YOK)"));
    q.bagla("AD", QStringLiteral("b"));
    q.bagla("ORAN", 2.5);
    q.bagla("AD_YOK", -1);
    q.ac();
    ASSERT_FALSE(q.bos());
    EXPECT_EQ(q.deger("sayi").toInt(), 2);
    // sonraki returns false once past the last row.
    EXPECT_FALSE(q.sonraki());
}

TEST_P(SorguTest, WalksRowsAndReadsColumnsByNameInAnyCase)
{
    Sorgu(baglanti(), QStringLiteral("INSERT INTO bag (ad, sayi) VALUES ('a', 1), ('b', 2), ('c', 3)")).calistir();
    Sorgu q(baglanti(), QStringLiteral("SELECT AD, SAYI AS Toplam FROM bag ORDER BY sayi"));
    QStringList adlar;
    // ac positions on the first row, and sonda turns true after sonraki leaves the last row.
    for (q.ac(); !q.sonda(); q.sonraki())
        adlar << q.deger("ad").toString() + q.deger("TOPLAM").toString();
    EXPECT_EQ(adlar, QStringList({"a1", "b2", "c3"}));
    EXPECT_FALSE(q.bos());
    // ilk goes back to the first row after the walk.
    ASSERT_TRUE(q.ilk());
    // kayit is read by the alias in lowercase.
    EXPECT_EQ(q.kayit().value(QStringLiteral("toplam")).toInt(), 1);
    // An unknown column throws, unlike a known column on an empty result.
    EXPECT_THROW(q.deger("YOK"), VeritabaniHatasi);

    // setSql reuses the same Sorgu for a new statement; no row has sayi above 99.
    q.setSql(QStringLiteral("SELECT ad FROM bag WHERE sayi > :S"));
    q.bagla("S", 99);
    q.ac();
    EXPECT_TRUE(q.bos());
    EXPECT_TRUE(q.sonda());
    // On an empty result, deger returns an invalid QVariant instead of throwing.
    EXPECT_FALSE(q.deger("ad").isValid());

    Sorgu guncelle(baglanti(), QStringLiteral("UPDATE bag SET sayi = sayi + 10 WHERE sayi >= :S"));
    guncelle.bagla("S", 2);
    // Rows 2 and 3 have sayi >= 2, so the update counts 2.
    EXPECT_EQ(guncelle.calistir(), 2);
}

TEST_P(SorguTest, ErrorsCarryTheEnginesText)
{
    try {
        Sorgu(baglanti(), QStringLiteral("SELECT * FROM yok_tablo WHERE a = :A")).calistir();
        ADD_FAILURE() << "no error";
    } catch (const VeritabaniHatasi &h) {
        // The unbound :A is reported rather than the missing table.
        EXPECT_TRUE(h.motorMesaji().contains(QLatin1String("No value given for parameter :A"))) << h.what();
    }
    try {
        Sorgu q(baglanti(), QStringLiteral("SELECT * FROM yok_tablo WHERE a = :A"));
        q.bagla("A", 1);
        q.ac();
        ADD_FAILURE() << "no error";
    } catch (const VeritabaniHatasi &h) {
        EXPECT_TRUE(h.motorMesaji().contains(QLatin1String("yok_tablo"))) << h.what();
        // what() carries the engine text as UTF-8, and ifade gives back the statement.
        EXPECT_EQ(QString::fromUtf8(h.what()), h.motorMesaji());
        EXPECT_FALSE(h.baglantiHatasi());
        EXPECT_TRUE(h.ifade().contains(QLatin1String("yok_tablo")));
    }
}

// Long statements get a longer time-out for their run only.
TEST_P(SorguTest, LongerTimeOutForOneRun)
{
    // Reads the time-out in force back from the engine: SQLite's busy_timeout in milliseconds,
    // PostgreSQL's statement_timeout as text.
    const QString ayar = motor() == Motor::SQLite ? QStringLiteral("PRAGMA busy_timeout")
                                                  : QStringLiteral("SELECT current_setting('statement_timeout')");
    Sorgu uzun(baglanti(), ayar);
    uzun.setZamanAsimi(90);
    uzun.ac();
    Sorgu normal(baglanti(), ayar);
    normal.ac();
    if (motor() == Motor::SQLite) {
        // 90 s on uzun shows as 90000 ms, while normal still sees 5000, so the longer value held
        // only for uzun's run.
        EXPECT_EQ(uzun.sorgu().value(0).toInt(), 90000);
        EXPECT_EQ(normal.sorgu().value(0).toInt(), 5000);
    } else {
        EXPECT_EQ(uzun.sorgu().value(0).toString(), QStringLiteral("90s"));
        EXPECT_EQ(normal.sorgu().value(0).toString(), QStringLiteral("5s"));
    }
}

// A statement that waits longer than the time-out fails with the engine's text; on SQLite
// the wait is for a database another connection is writing.
TEST_P(SorguTest, TimeOutEndsAWaitingStatement)
{
    BaglantiAyarlari a = ayarlar();
    // A separate connection with a 1 s time-out.
    a.zamanAsimiSn = 1;
    Baglanti kisa(a);
    kisa.ac();
    std::unique_ptr<Baglanti> yazan;
    QString bekleyen = QStringLiteral("SELECT pg_sleep(3)");
    // On SQLite, yazan holds an open write transaction so that kisa's insert must wait for the
    // lock; on PostgreSQL, kisa sleeps 3 s instead.
    if (motor() == Motor::SQLite) {
        yazan = yeniBaglanti();
        yazan->islemBaslat();
        Sorgu(*yazan, QStringLiteral("INSERT INTO bag (ad) VALUES ('kilit')")).calistir();
        bekleyen = QStringLiteral("INSERT INTO bag (ad) VALUES ('bekleyen')");
    }
    QElapsedTimer sure;
    sure.start();
    try {
        Sorgu(kisa, bekleyen).calistir();
        ADD_FAILURE() << "no time-out";
    } catch (const VeritabaniHatasi &h) {
        EXPECT_TRUE(h.motorMesaji().contains(QLatin1String(motor() == Motor::SQLite ? "locked" : "timeout"))) << h.what();
    }
    // Under 2900 ms shows the statement ended near the 1 s time-out, not after the full 3 s wait.
    EXPECT_LT(sure.elapsed(), 2900);
    // Rolling back releases the SQLite write lock before TearDown.
    if (yazan)
        yazan->islemGeriAl();
}

// A grid's half-read result must not keep its connection from writing after another
// connection committed: on SQLite the unfinished read would hold an old snapshot, and the
// write (the logout after a broad search) would fail.
TEST_P(SorguTest, AHalfReadForwardResultLeavesItsConnectionFreeToWrite)
{
    // 300 rows, several times the 64-row block used below.
    for (int i = 0; i < 300; ++i) {
        Sorgu ekle(baglanti(), QStringLiteral("INSERT INTO bag (ad, sayi) VALUES (:AD, :SAYI)"));
        ekle.bagla(QStringLiteral("AD"), QStringLiteral("satır %1").arg(i));
        ekle.bagla(QStringLiteral("SAYI"), i);
        ekle.calistir();
    }
    Sorgu izgara(baglanti(), QStringLiteral("SELECT ad, sayi FROM bag ORDER BY sayi"));
    // Forward-only reading and server streaming in blocks of 64 are both set before ac.
    izgara.setIleriOkuma(true);
    izgara.setSunucudaAkis(true, 64);
    izgara.ac();
    // The first row has sayi 0, so ten sonraki calls leave the grid on sayi 10.
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(izgara.sonraki());

    auto baska = yeniBaglanti();
    Sorgu(*baska, QStringLiteral("INSERT INTO bag (ad, sayi) VALUES ('başkası', 1000)")).calistir();

    EXPECT_NO_THROW(Sorgu(baglanti(), QStringLiteral("UPDATE bag SET ad = 'çıktı' WHERE sayi = 0")).calistir());
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM bag WHERE ad = 'çıktı'")), 1);
    // The grid reads on from where it stood.
    EXPECT_EQ(izgara.deger(QStringLiteral("sayi")).toInt(), 10);
    // Rows 0 to 10 are already read, hence 11. The total is 300, or 301 if the grid also sees the
    // other connection's row, which EXPECT_GE allows.
    int okunan = 11;
    while (izgara.sonraki())
        ++okunan;
    EXPECT_GE(okunan, 300);
}

INSTANTIATE_TEST_SUITE_P(Motorlar, SorguTest, ::testing::ValuesIn(MotorlarListesi()), MotorTestAdi());

} // namespace
