#include "appdb/SemaliMotorTesti.h"
#include "catalogue/AramaGunlugu.h"
#include "data/Sorgu.h"
#include "data/VeritabaniHatasi.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

// A row that cannot be written comes back to the page's thread as the error it was, and the
// next row tries a new connection instead of the broken one.
TEST(AramaGunluguTest, AnUnwritableRowIsReportedInTheCallersThread)
{
    QList<std::exception_ptr> hatalar;
    QList<Qt::HANDLE> iplikler;
    AramaGunlugu gunluk([&](std::exception_ptr e) {
        hatalar << e;
        iplikler << QThread::currentThreadId();
    });
    BaglantiAyarlari yok;
    yok.veritabani = QStringLiteral("/yok/olmayan/klasor/dorvex.db");
    AramaOkumalari::AramaKaydi kayit;
    kayit.sonuc = 3;
    gunluk.kaydet(yok, kayit, {});
    gunluk.kaydet(yok, kayit, {});
    gunluk.bekle();
    QCoreApplication::processEvents();
    ASSERT_EQ(hatalar.size(), 2);
    EXPECT_EQ(iplikler.first(), QThread::currentThreadId());
    EXPECT_THROW(std::rethrow_exception(hatalar.first()), VeritabaniHatasi);
}

class AramaGunluguMotorTesti : public SemaliMotorTesti
{
};

// The server dropped the log's connection (a restart does): the next row opens a new one
// and is written, and nobody is told of an error.
TEST_P(AramaGunluguMotorTesti, AConnectionTheServerDroppedIsOpenedAgainAndTheRowWritten)
{
    if (motor() == Motor::SQLite)
        GTEST_SKIP() << "an embedded database cannot lose its connection";
    QList<std::exception_ptr> hatalar;
    AramaGunlugu gunluk([&](std::exception_ptr e) { hatalar << e; });
    BaglantiAyarlari ayarlar = baglanti().ayarlar();
    ayarlar.uygulamaAdi = QStringLiteral("arama-gunlugu-testi");
    AramaOkumalari::AramaKaydi kayit;
    kayit.kullId = QStringLiteral("C0001");
    kayit.terminalNo = 1;
    kayit.kisit = QStringLiteral("FREN");
    kayit.sonuc = 3;
    gunluk.kaydet(ayarlar, kayit, {});
    gunluk.bekle();

    Sorgu kes(baglanti(), QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity"
                                         " WHERE application_name = 'arama-gunlugu-testi'"));
    kes.ac();
    ASSERT_FALSE(kes.bos()) << "the log's session was there";

    gunluk.kaydet(ayarlar, kayit, {});
    gunluk.bekle();
    QCoreApplication::processEvents();
    EXPECT_TRUE(hatalar.isEmpty());
    Sorgu say(baglanti(), QStringLiteral("SELECT COUNT(*) FROM TB_ARAMA"));
    say.ac();
    EXPECT_EQ(say.kayit().value(0).toInt(), 2);
}

INSTANTIATE_TEST_SUITE_P(Motorlar, AramaGunluguMotorTesti, ::testing::ValuesIn(MotorlarListesi()), MotorTestAdi());

} // namespace
