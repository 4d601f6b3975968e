#include "catalogue/AramaGunlugu.h"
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

} // namespace
