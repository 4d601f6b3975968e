/*
 * Checks the Baglanti connection class on SQLite and PostgreSQL. Settings that cannot work must
 * fail quickly with a connection-flagged VeritabaniHatasi. Driver reports are sorted into lost
 * connections and faults of a statement or file. Missing SQLite files are created only when
 * dosyaYoksaOlustur is set, and then without group or other access. The MotorTesti-based fixture
 * runs the same cases on every engine in MotorlarListesi: session settings, ERP name lookup,
 * reopening with new settings, nested transactions, opening hooks, C++ SQLite functions and a
 * session ended by the server. Statements go through Sorgu: ac() runs a query whose current row is
 * then read, and calistir() runs a statement only for its effect.
 */
#include "data/MotorTesti.h"
#include "data/Sorgu.h"
#include "data/VeritabaniHatasi.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimeZone>

namespace {

// Opening must throw a VeritabaniHatasi that is flagged as a connection error and carries the
// driver's message. It must also happen within enFazlaMs milliseconds and leave the object closed.
// ADD_FAILURE is not fatal, so the timing and closed-state checks still run if opening wrongly
// succeeds.
void acilmamali(const BaglantiAyarlari &a, int enFazlaMs)
{
    Baglanti b(a);
    QElapsedTimer sure;
    sure.start();
    try {
        b.ac();
        ADD_FAILURE() << "opened";
    } catch (const VeritabaniHatasi &h) {
        EXPECT_TRUE(h.baglantiHatasi());
        EXPECT_FALSE(h.motorMesaji().isEmpty());
    }
    EXPECT_LT(sure.elapsed(), enFazlaMs);
    EXPECT_FALSE(b.acikMi());
}

TEST(Baglanti, ClosedPostgreSqlPortIsAConnectionError)
{
    QTcpServer bos; // a port nobody listens on any more
    // Listening and then closing gives a local port that was free a moment ago, so the connect is
    // refused at once instead of going to an unknown host.
    ASSERT_TRUE(bos.listen(QHostAddress::LocalHost));
    const int port = bos.serverPort();
    bos.close();
    BaglantiAyarlari a;
    a.motor = Motor::PostgreSQL;
    a.sunucu = QStringLiteral("127.0.0.1");
    a.port = port;
    a.veritabani = QStringLiteral("dorvex");
    a.kullanici = QStringLiteral("dorvex");
    a.zamanAsimiSn = 2;
    // The 3000 ms limit leaves one second above the two-second zamanAsimiSn.
    acilmamali(a, 3000);
}

TEST(Baglanti, UnusableSqliteFileIsAConnectionError)
{
    QTemporaryDir klasor;
    QFile dosya(klasor.filePath(QStringLiteral("dosya")));
    ASSERT_TRUE(dosya.open(QIODevice::WriteOnly)); // a file where a folder should be
    dosya.close();
    BaglantiAyarlari a;
    // In the first case the application database lies under the plain file; in the second the ERP
    // database does. Each of the two paths can therefore make opening fail on its own.
    a.veritabani = klasor.filePath(QStringLiteral("dosya/dorvex.db"));
    a.erpVeritabani = klasor.filePath(QStringLiteral("dorvex-netsis.db"));
    acilmamali(a, 1000);
    a.veritabani = klasor.filePath(QStringLiteral("dorvex.db"));
    a.erpVeritabani = klasor.filePath(QStringLiteral("dosya/dorvex-netsis.db"));
    acilmamali(a, 1000);
}

// What a driver reports, sorted into a lost connection (reopened silently) and a fault of
// the statement or the file (reported and logged). An SQLite file has no connection to lose:
// a full disk or an I/O error reopened silently made a login do nothing at all.
TEST(Baglanti, OnlyALostConnectionIsAConnectionError)
{
    // The SQLite driver reports every failed step as a connection error: the type alone
    // tells nothing there.
    const auto baglantiHatasi = QSqlError::ConnectionError;
    const auto ifadeHatasi = QSqlError::StatementError;
    // Each row is one driver report: engine, error type, native code, text, and whether it must
    // count as a lost connection. Every SQLite row expects false, even those typed
    // ConnectionError. PostgreSQL counts codes 08006 and 57P01, an empty code and the driver's own
    // connection error as lost, and 42601 as not lost.
    const struct { const char *durum; Motor motor; QSqlError::ErrorType tur; const char *kod; const char *metin; bool baglanti; } durumlar[] = {
        {"SQLite I/O error", Motor::SQLite, baglantiHatasi, "10", "disk I/O error", false},
        {"SQLite write I/O error", Motor::SQLite, baglantiHatasi, "778", "disk I/O error", false},
        {"SQLite full", Motor::SQLite, baglantiHatasi, "13", "database or disk is full", false},
        {"SQLite cannot open", Motor::SQLite, ifadeHatasi, "14", "unable to open database file", false},
        {"SQLite read-only", Motor::SQLite, baglantiHatasi, "8", "attempt to write a readonly database", false},
        {"SQLite not a database", Motor::SQLite, ifadeHatasi, "26", "file is not a database", false},
        {"SQLite constraint", Motor::SQLite, baglantiHatasi, "19", "UNIQUE constraint failed", false},
        {"PostgreSQL syntax", Motor::PostgreSQL, ifadeHatasi, "42601", "syntax error", false},
        {"PostgreSQL link failure", Motor::PostgreSQL, ifadeHatasi, "08006", "connection failure", true},
        {"PostgreSQL shutdown", Motor::PostgreSQL, ifadeHatasi, "57P01", "terminating connection", true},
        {"PostgreSQL socket gone", Motor::PostgreSQL, ifadeHatasi, "", "server closed the connection unexpectedly", true},
        {"PostgreSQL driver's connection error", Motor::PostgreSQL, baglantiHatasi, "", "no connection", true},
    };
    const QString ad = QStringLiteral("siniflama-%1");
    {
        // sqlHatasindan gets a real driver of each engine, taken from named connections that are
        // never opened. The inner block ends these QSqlDatabase copies before removeDatabase,
        // which Qt warns about while copies still exist.
        const QSqlDatabase suruculer[] = {QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), ad.arg(0)),
                                         QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), ad.arg(1))};
        for (const auto &d : durumlar) {
            const QSqlDriver *surucu = suruculer[d.motor == Motor::SQLite ? 0 : 1].driver();
            ASSERT_NE(surucu, nullptr);
            // The QSqlError is built by hand from the row, so no server or damaged file is needed
            // to produce it.
            const QSqlError hata(QString(), QString::fromUtf8(d.metin), d.tur, QString::fromLatin1(d.kod));
            EXPECT_EQ(VeritabaniHatasi::sqlHatasindan(hata, QString(), surucu).baglantiHatasi(), d.baglanti) << d.durum;
        }
    }
    QSqlDatabase::removeDatabase(ad.arg(0));
    QSqlDatabase::removeDatabase(ad.arg(1));
}

TEST(Baglanti, FullSqliteDatabaseIsAStatementError)
{
    QTemporaryDir klasor;
    BaglantiAyarlari a;
    a.veritabani = klasor.filePath(QStringLiteral("dorvex.db"));
    Baglanti b(a);
    b.ac();
    QSqlQuery q(b.db());
    ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE t (v BLOB)")));
    // No page more than it has: as a full disk, for this connection.
    ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA page_count")) && q.next());
    // max_page_count is set to the page count just read.
    ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(q.value(0).toInt())));
    try {
        // A 100000-byte zero blob needs new pages, so this insert must fail.
        Sorgu(b, QStringLiteral("INSERT INTO t VALUES (zeroblob(100000))")).calistir();
        ADD_FAILURE() << "no error";
    } catch (const VeritabaniHatasi &h) {
        // The failure must be reported as a statement error, not a connection error that would be
        // reopened silently.
        EXPECT_FALSE(h.baglantiHatasi()) << h.what();
        EXPECT_FALSE(h.motorMesaji().isEmpty());
    }
}

// The program's own connections open the databases that are there; only the setting-up
// tools create them, and then for their owner alone.
TEST(Baglanti, MissingSqliteFilesAreCreatedOnlyWhenAskedAndOwnerOnly)
{
    QTemporaryDir klasor;
    BaglantiAyarlari a;
    a.veritabani = klasor.filePath(QStringLiteral("dorvex.db"));
    a.erpVeritabani = klasor.filePath(QStringLiteral("dorvex-netsis.db"));
    a.dosyaYoksaOlustur = false;
    // Both rows run with creation off. In the first both files are missing; in the second only the
    // ERP file is. Each error must name the first missing file.
    const struct { const char *durum; bool uygulamaVar; QString eksik; } durumlar[] = {
        {"neither file", false, a.veritabani},
        {"no ERP file", true, a.erpVeritabani},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.durum);
        // Each row starts with neither file present, so a file left by the previous row cannot
        // change the outcome.
        QFile::remove(a.veritabani);
        QFile::remove(a.erpVeritabani);
        if (d.uygulamaVar) {
            QFile f(a.veritabani);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        Baglanti b(a);
        try {
            b.ac();
            ADD_FAILURE() << "opened";
        } catch (const VeritabaniHatasi &h) {
            EXPECT_TRUE(h.motorMesaji().contains(QFileInfo(d.eksik).fileName())) << h.what();
        }
        // The ERP file never appears, and the application file exists only if the row made it, so
        // a failed opening created nothing.
        EXPECT_FALSE(QFile::exists(a.erpVeritabani));
        EXPECT_EQ(QFile::exists(a.veritabani), d.uygulamaVar);
    }

    QFile::remove(a.veritabani);
    // With creation on, a table written into the main schema and into the ERP schema gives each
    // database file its content on disk.
    a.dosyaYoksaOlustur = true;
    Baglanti b(a);
    b.ac();
    Sorgu(b, QStringLiteral("CREATE TABLE t (v INTEGER)")).calistir();
    Sorgu(b, QStringLiteral("CREATE TABLE netsis.u (v INTEGER)")).calistir();
#ifndef Q_OS_WIN
    // Only the group and other read/write bits are checked; owner and execute bits are left free.
    // The check runs only outside Windows.
    const auto baskalari = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
    for (const QString &ad : QDir(klasor.path()).entryList(QDir::Files)) {
        // Every file in the temporary folder must come from this connection, so the permission
        // check covers nothing else.
        ASSERT_TRUE(ad.startsWith(QLatin1String("dorvex")));
        EXPECT_EQ(QFileInfo(klasor.filePath(ad)).permissions() & baskalari, QFileDevice::Permissions()) << ad.toStdString();
    }
    EXPECT_GE(QDir(klasor.path()).entryList(QDir::Files).size(), 3) << "the database, the ERP file and a journal";
#endif
}

class BaglantiTest : public MotorTesti
{
protected:
    // Runs sql through Sorgu and returns the first column of the current row as text, for
    // statements that give one value.
    QString tekDeger(Baglanti &b, const QString &sql)
    {
        Sorgu q(b, sql);
        q.ac();
        return q.sorgu().value(0).toString();
    }
};

// ERP tables are created through the ERP connection and read by their plain names from
// the application connection; application tables stay in the application database.
TEST_P(BaglantiTest, ErpNamesResolveFromBothConnections)
{
    // yeniBaglanti(true) gives a second connection on the ERP side, which creates and fills
    // TBLCASABIT.
    auto erp = yeniBaglanti(true);
    Sorgu(*erp, QStringLiteral("CREATE TABLE TBLCASABIT (CARI_KOD VARCHAR(15))")).calistir();
    Sorgu(*erp, QStringLiteral("INSERT INTO TBLCASABIT VALUES ('C1')")).calistir();
    Sorgu(baglanti(), QStringLiteral("CREATE TABLE TB_AYARLAR (VERSIYON VARCHAR(20))")).calistir();
    // Both connections find TBLCASABIT by its plain name, and the application connection can also
    // reach it with the ERP schema prefix.
    EXPECT_EQ(tekDeger(baglanti(), QStringLiteral("SELECT CARI_KOD FROM TBLCASABIT")), QStringLiteral("C1"));
    EXPECT_EQ(tekDeger(*erp, QStringLiteral("SELECT CARI_KOD FROM TBLCASABIT")), QStringLiteral("C1"));
    EXPECT_EQ(tekDeger(baglanti(), QStringLiteral("SELECT COUNT(*) FROM netsis.TBLCASABIT")), QStringLiteral("1"));
    auto yeni = yeniBaglanti();
    // A fresh application connection sees TB_AYARLAR, still empty, so the application table is
    // stored in the application database, not the ERP one.
    EXPECT_EQ(tekDeger(*yeni, QStringLiteral("SELECT COUNT(*) FROM TB_AYARLAR")), QStringLiteral("0"));
}

TEST_P(BaglantiTest, SessionIsPrepared)
{
    // On SQLite the session must have foreign keys on, WAL journaling on both the main and the
    // attached ERP database, and a 5000 ms busy timeout.
    if (motor() == Motor::SQLite) {
        EXPECT_EQ(tekDeger(baglanti(), QStringLiteral("PRAGMA foreign_keys")), QStringLiteral("1"));
        EXPECT_EQ(tekDeger(baglanti(), QStringLiteral("PRAGMA journal_mode")), QStringLiteral("wal"));
        EXPECT_EQ(tekDeger(baglanti(), QStringLiteral("PRAGMA netsis.journal_mode")), QStringLiteral("wal"));
        EXPECT_EQ(tekDeger(baglanti(), QStringLiteral("PRAGMA busy_timeout")), QStringLiteral("5000"));
    } else {
        // The second argument becomes the PostgreSQL application_name, read back from
        // pg_stat_activity for this backend.
        auto erp = yeniBaglanti(true, QStringLiteral("C001.t3.v2.1.0.14"));
        EXPECT_EQ(tekDeger(*erp, QStringLiteral("SELECT application_name FROM pg_stat_activity WHERE pid = pg_backend_pid()")),
                  QStringLiteral("C001.t3.v2.1.0.14"));
        // The search paths mirror each other: public first for the application connection, the ERP
        // schema first for the ERP connection. This is how plain ERP table names resolve from
        // both.
        EXPECT_EQ(tekDeger(baglanti(), QStringLiteral("SELECT current_setting('search_path')")), QStringLiteral("public, netsis"));
        EXPECT_EQ(tekDeger(*erp, QStringLiteral("SELECT current_setting('search_path')")), QStringLiteral("netsis, public"));
        EXPECT_EQ(tekDeger(baglanti(), QStringLiteral("SELECT current_setting('statement_timeout')")), QStringLiteral("5s"));
        // The session time zone must equal the system zone id, and statement_timeout must be 5s.
        EXPECT_EQ(tekDeger(baglanti(), QStringLiteral("SELECT current_setting('TimeZone')")),
                  QString::fromUtf8(QTimeZone::systemTimeZoneId()));
    }
}

// New settings (a new login) reopen the same object on another database, and on the other
// engine when the settings name it: whoever holds the connection follows.
TEST_P(BaglantiTest, NewSettingsReopenTheSameObjectElsewhere)
{
    // A marker row written through the fixture's connection later shows which database b is
    // reading.
    Sorgu(baglanti(), QStringLiteral("CREATE TABLE tb_isaret (deger VARCHAR(10))")).calistir();
    Sorgu(baglanti(), QStringLiteral("INSERT INTO tb_isaret VALUES ('burada')")).calistir();
    QTemporaryDir klasor;
    BaglantiAyarlari baska;
    baska.veritabani = klasor.filePath(QStringLiteral("baska.db"));
    baska.erpVeritabani = klasor.filePath(QStringLiteral("baska-netsis.db"));
    Baglanti b(baska);
    b.ac();
    Sorgu(b, QStringLiteral("CREATE TABLE tb_isaret (deger VARCHAR(10))")).calistir();
    EXPECT_EQ(tekDeger(b, QStringLiteral("SELECT COUNT(*) FROM tb_isaret")), QStringLiteral("0"));

    // ayarlariDegistir takes the fixture's settings with a new uygulamaAdi and leaves b closed,
    // already reporting the new engine and name. After ac(), reading the marker row proves b now
    // uses the fixture's database.
    BaglantiAyarlari hedef = baglanti().ayarlar();
    hedef.uygulamaAdi = QStringLiteral("C1.t1.v1");
    b.ayarlariDegistir(hedef);
    EXPECT_FALSE(b.acikMi());
    EXPECT_EQ(b.motor(), motor());
    EXPECT_EQ(b.uygulamaAdi(), QStringLiteral("C1.t1.v1"));
    b.ac();
    EXPECT_EQ(tekDeger(b, QStringLiteral("SELECT deger FROM tb_isaret")), QStringLiteral("burada"));
}

TEST_P(BaglantiTest, TransactionsNest)
{
    Baglanti &b = baglanti();
    Sorgu(b, QStringLiteral("CREATE TABLE t (a INTEGER)")).calistir();
    b.islemBaslat();
    Sorgu(b, QStringLiteral("INSERT INTO t VALUES (1)")).calistir();
    b.islemBaslat();
    Sorgu(b, QStringLiteral("INSERT INTO t VALUES (2)")).calistir();
    // The inner islemGeriAl undoes only the insert of 2 and leaves the outer transaction open.
    // islemOnayla then commits 1. The last transaction is rolled back at the top level and drops
    // 3, so SUM(a) is 1.
    b.islemGeriAl();
    EXPECT_TRUE(b.islemde());
    b.islemOnayla();
    EXPECT_FALSE(b.islemde());
    b.islemBaslat();
    Sorgu(b, QStringLiteral("INSERT INTO t VALUES (3)")).calistir();
    b.islemGeriAl();
    EXPECT_EQ(tekDeger(b, QStringLiteral("SELECT SUM(a) FROM t")), QStringLiteral("1"));
}

TEST_P(BaglantiTest, HooksRunAfterEveryOpening)
{
    QList<Motor> acilanlar;
    // The hook id from acilisKancasiEkle is needed to remove it. The lambda captures acilanlar by
    // reference, so it must be removed before acilanlar goes out of scope.
    const int kanca = Baglanti::acilisKancasiEkle([&](Baglanti &b) {
        acilanlar << b.motor();
        EXPECT_TRUE(b.acikMi());
    });
    auto b = yeniBaglanti();
    // yeniBaglanti has already opened once, and this ac() opens again, hence two entries.
    b->ac(); // reopening runs it again
    Baglanti::acilisKancasiKaldir(kanca);
    EXPECT_EQ(acilanlar, QList<Motor>({motor(), motor()}));

    // A throwing hook makes ac() throw and leaves the connection closed. After it is removed, ac()
    // works again. The first hook, already removed, adds nothing, so the count stays 2.
    const int bozuk = Baglanti::acilisKancasiEkle([](Baglanti &) { throw VeritabaniHatasi(QStringLiteral("kanca")); });
    EXPECT_THROW(b->ac(), VeritabaniHatasi);
    Baglanti::acilisKancasiKaldir(bozuk);
    EXPECT_FALSE(b->acikMi());
    b->ac();
    EXPECT_EQ(acilanlar.size(), 2);
}

TEST_P(BaglantiTest, SqliteFunctionsWrittenInCpp)
{
    if (motor() == Motor::PostgreSQL) {
        // On PostgreSQL, registering a C++ function throws VeritabaniHatasi.
        EXPECT_THROW(baglanti().sqliteFonksiyonuEkle(QStringLiteral("qf_Cift"), 1, {}), VeritabaniHatasi);
        return;
    }
    // The function gets its SQL arguments as QVariants. A null QVariant result comes back as SQL
    // NULL. A C++ exception reaches the caller as a VeritabaniHatasi whose engine message holds
    // the exception text.
    baglanti().sqliteFonksiyonuEkle(QStringLiteral("qf_Cift"), 2, [](const QVariantList &a) -> QVariant {
        if (a.at(0).isNull())
            return QVariant();
        if (a.at(1).toString() == QLatin1String("hata"))
            throw std::runtime_error("qf_Cift: bad argument");
        return a.at(0).toString().repeated(2) + a.at(1).toString();
    });
    EXPECT_EQ(tekDeger(baglanti(), QStringLiteral("SELECT qf_Cift('şA', 'ğ')")), QStringLiteral("şAşAğ"));
    // The integer 21 becomes "21" through toString, so the result is "2121".
    EXPECT_EQ(tekDeger(baglanti(), QStringLiteral("SELECT qf_Cift(21, '')")), QStringLiteral("2121"));
    EXPECT_EQ(tekDeger(baglanti(), QStringLiteral("SELECT qf_Cift(NULL, '') IS NULL")), QStringLiteral("1"));
    try {
        tekDeger(baglanti(), QStringLiteral("SELECT qf_Cift('a', 'hata')"));
        ADD_FAILURE() << "no error";
    } catch (const VeritabaniHatasi &h) {
        EXPECT_TRUE(h.motorMesaji().contains(QLatin1String("qf_Cift: bad argument"))) << h.what();
    }
}

// A server that drops the session: the next statement reports a connection error, and
// reopening gives a working connection again.
TEST_P(BaglantiTest, LostConnectionIsAConnectionError)
{
    if (motor() == Motor::SQLite)
        GTEST_SKIP() << "an embedded database cannot lose its connection";
    auto kurban = yeniBaglanti();
    // The victim's backend pid goes to pg_terminate_backend on the fixture's connection. The
    // server then ends the victim's session while the victim object still counts itself open.
    const QString pid = tekDeger(*kurban, QStringLiteral("SELECT pg_backend_pid()"));
    Sorgu kes(baglanti(), QStringLiteral("SELECT pg_terminate_backend(:PID)"));
    kes.bagla("PID", pid.toInt());
    kes.ac();
    try {
        tekDeger(*kurban, QStringLiteral("SELECT 1"));
        ADD_FAILURE() << "no error";
    } catch (const VeritabaniHatasi &h) {
        EXPECT_TRUE(h.baglantiHatasi()) << h.what();
    }
    // ac() on the same object connects again, and the next statement works.
    kurban->ac();
    EXPECT_EQ(tekDeger(*kurban, QStringLiteral("SELECT 1")), QStringLiteral("1"));
}

// One instance per engine in MotorlarListesi, named by MotorTestAdi.
INSTANTIATE_TEST_SUITE_P(Motorlar, BaglantiTest, ::testing::ValuesIn(MotorlarListesi()), MotorTestAdi());

} // namespace
