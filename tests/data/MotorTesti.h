#pragma once
#include "data/Baglanti.h"
#include "data/Motor.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <vector>

// Base of the database tests that run on every engine. Each test gets a fresh, empty
// database: on SQLite an application file and an ERP file in a throwaway folder; on
// PostgreSQL (only when PGHOST is set, otherwise those instances are skipped) a database of
// its own, with the ERP schema "netsis", dropped after the test. PGPORT, PGUSER and
// PGPASSWORD are honoured.
//
//     class SepetTest : public MotorTesti {};
//     TEST_P(SepetTest, Bos) { Sorgu q(baglanti(), "SELECT 1"); ... }
//     INSTANTIATE_TEST_SUITE_P(Motorlar, SepetTest, ::testing::ValuesIn(MotorlarListesi()), MotorTestAdi());
class MotorTesti : public ::testing::TestWithParam<Motor>
{
protected:
    void SetUp() override;
    void TearDown() override;

    Motor motor() const { return GetParam(); }
    // Settings of a connection to this test's database (erpAna: the ERP connection).
    BaglantiAyarlari ayarlar(bool erpAna = false) const;
    // The test's application connection, open.
    Baglanti &baglanti() { return *m_baglanti; }
    // Another open connection to the same database.
    std::unique_ptr<Baglanti> yeniBaglanti(bool erpAna = false, const QString &uygulamaAdi = QString()) const;

private:
    QTemporaryDir m_klasor;
    QString m_pgVeritabani;
    std::unique_ptr<Baglanti> m_bakim; // PostgreSQL: the maintenance connection that creates and drops
    std::unique_ptr<Baglanti> m_baglanti;
};

// Both engines; PostgreSQL instances skip themselves without a server.
std::vector<Motor> MotorlarListesi();

// Names the instances "SQLite" and "PostgreSQL".
struct MotorTestAdi
{
    std::string operator()(const ::testing::TestParamInfo<Motor> &bilgi) const { return motorAdi(bilgi.param).toStdString(); }
};

inline void PrintTo(Motor motor, std::ostream *os)
{
    *os << motorAdi(motor).toStdString();
}
