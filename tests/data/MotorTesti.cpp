/*
 * Gives each engine-parameterised test a fresh database and opens connections to it. SetUp on
 * PostgreSQL opens a maintenance connection to the "postgres" database, creates a uniquely named
 * database, then opens the test connection and creates the netsis schema there; on SQLite it opens
 * two files in the temporary folder. ayarlar builds the settings for either engine, and
 * yeniBaglanti opens further connections from them. TearDown closes the test connection before the
 * maintenance connection drops the database.
 */
#include "data/MotorTesti.h"

#include "data/Sorgu.h"

#include <QUuid>

namespace {

BaglantiAyarlari pgSunucusu(const QString &veritabani)
{
    BaglantiAyarlari a;
    a.motor = Motor::PostgreSQL;
    a.sunucu = qEnvironmentVariable("PGHOST");
    // An unset, zero or non-numeric PGPORT reads as 0 and falls back to 5432; PGPORT=6543 gives
    // 6543.
    a.port = qEnvironmentVariableIntValue("PGPORT") > 0 ? qEnvironmentVariableIntValue("PGPORT") : 5432;
    a.kullanici = qEnvironmentVariable("PGUSER", QStringLiteral("postgres"));
    a.sifre = qEnvironmentVariable("PGPASSWORD");
    a.veritabani = veritabani;
    // The ERP name matches the schema SetUp creates inside the test database.
    a.erpVeritabani = QStringLiteral("netsis");
    a.uygulamaAdi = QStringLiteral("dorvex_tests");
    return a;
}

void komut(Baglanti &b, const QString &sql)
{
    Sorgu(b, sql).calistir();
}

} // namespace

std::vector<Motor> MotorlarListesi()
{
    return {Motor::SQLite, Motor::PostgreSQL};
}

void MotorTesti::SetUp()
{
    if (motor() == Motor::PostgreSQL) {
        if (qEnvironmentVariableIsEmpty("PGHOST"))
            GTEST_SKIP() << "PGHOST is not set: no PostgreSQL server for this test";
        // Id128 gives 32 hex digits with no braces or hyphens, so the name can stand unquoted in
        // CREATE and DROP DATABASE.
        m_pgVeritabani = QStringLiteral("dorvex_test_") + QUuid::createUuid().toString(QUuid::Id128);
        // The maintenance connection sits on "postgres" because a database cannot be created from
        // inside itself before it exists, nor dropped while connected to it.
        m_bakim = std::make_unique<Baglanti>(pgSunucusu(QStringLiteral("postgres")));
        m_bakim->ac();
        komut(*m_bakim, QStringLiteral("CREATE DATABASE ") + m_pgVeritabani);
        m_baglanti = yeniBaglanti();
        komut(*m_baglanti, QStringLiteral("CREATE SCHEMA netsis"));
    } else {
        // On failure ASSERT returns from SetUp and leaves m_baglanti null.
        ASSERT_TRUE(m_klasor.isValid());
        m_baglanti = yeniBaglanti();
    }
}

void MotorTesti::TearDown()
{
    // The test connection is closed first; WITH (FORCE) also ends any other session still
    // attached.
    m_baglanti.reset();
    // m_bakim is set only on the PostgreSQL path after the skip check, so SQLite and skipped
    // instances drop nothing; the SQLite files go with m_klasor.
    if (m_bakim)
        komut(*m_bakim, QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_pgVeritabani));
    m_bakim.reset();
}

BaglantiAyarlari MotorTesti::ayarlar(bool erpAna) const
{
    BaglantiAyarlari a;
    if (motor() == Motor::PostgreSQL) {
        a = pgSunucusu(m_pgVeritabani);
    } else {
        a.motor = Motor::SQLite;
        a.veritabani = m_klasor.filePath(QStringLiteral("dorvex.db"));
        a.erpVeritabani = m_klasor.filePath(QStringLiteral("dorvex-netsis.db"));
        a.uygulamaAdi = QStringLiteral("dorvex_tests");
    }
    // erpAna is set after either branch, so both engines honour it.
    a.erpAna = erpAna;
    return a;
}

std::unique_ptr<Baglanti> MotorTesti::yeniBaglanti(bool erpAna, const QString &uygulamaAdi) const
{
    BaglantiAyarlari a = ayarlar(erpAna);
    // An empty name keeps "dorvex_tests".
    if (!uygulamaAdi.isEmpty())
        a.uygulamaAdi = uygulamaAdi;
    auto b = std::make_unique<Baglanti>(a);
    b->ac();
    return b;
}
