/*
 * Tests the single-instance guard that is keyed by program folder. TekKopya::ad turns a folder
 * into a local-socket name, and a running program listens on that name. A second start on the same
 * folder, even through a symbolic link, finds it, asks it to come to the front and exits with code
 * 1 and message 1. The first test drives the real executable with the offscreen platform and
 * messages on the error output; the others use TekKopya objects in-process.
 */
#include "PencereSurucu.h"
#include "app/TekKopya.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Starts the real program on a folder, with messages written to the error output.
std::unique_ptr<QProcess> programiBaslat(const QString &klasor)
{
    auto surec = std::make_unique<QProcess>();
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    ortam.insert("QT_QPA_PLATFORM", "offscreen");
    ortam.insert("DORVEX_MESAJLAR", "stderr");
    surec->setProcessEnvironment(ortam);
    surec->start(DORVEX_EXE, {"--home", klasor});
    return surec;
}

bool calisiyorMu(const QString &klasor)
{
    QLocalSocket soket;
    // Connecting within 100 ms is taken as the sign that a program holds this folder's name.
    soket.connectToServer(TekKopya::ad(klasor));
    return soket.waitForConnected(100);
}

void bitir(QProcess &surec)
{
    // The started programs keep running on their own, so they are killed; the wait lets the
    // process object be destroyed after the exit.
    surec.kill();
    surec.waitForFinished(5000);
}
}

TEST(TekKopyaTest, SecondStartInTheSameFolderEndsAndAnotherFolderRunsSideBySide)
{
    QTemporaryDir birinci, ikinci;
    auto ilk = programiBaslat(birinci.path());
    EXPECT_TRUE(kosulBekle([&] { return calisiyorMu(birinci.path()); }, 15000));

    auto tekrar = programiBaslat(birinci.path());
    ASSERT_TRUE(tekrar->waitForFinished(15000));
    EXPECT_EQ(tekrar->exitCode(), 1);
    EXPECT_TRUE(QString::fromUtf8(tekrar->readAllStandardError()).contains("MESAJ 1: Program zaten çalışıyor"));
    EXPECT_EQ(ilk->state(), QProcess::Running);

    // The same folder through another path (a link to it) is the same program.
    QTemporaryDir baglar;
    const QString bag = QDir(baglar.path()).filePath("bag");
    // The link path differs from the folder path, so ad is expected to resolve it to the same
    // name.
    ASSERT_TRUE(QFile::link(birinci.path(), bag));
    auto bagdan = programiBaslat(bag);
    ASSERT_TRUE(bagdan->waitForFinished(15000));
    EXPECT_EQ(bagdan->exitCode(), 1);
    EXPECT_TRUE(QString::fromUtf8(bagdan->readAllStandardError()).contains("MESAJ 1: Program zaten çalışıyor"));

    auto baska = programiBaslat(ikinci.path());
    EXPECT_TRUE(kosulBekle([&] { return calisiyorMu(ikinci.path()); }, 15000));
    EXPECT_EQ(baska->state(), QProcess::Running);

    bitir(*ilk);
    bitir(*baska);
}

TEST(TekKopyaTest, RunningInstanceIsAskedToComeToTheFront)
{
    QTemporaryDir klasor;
    TekKopya calisan(klasor.path());
    ASSERT_TRUE(calisan.baslat());
    int istek = 0;
    QObject::connect(&calisan, &TekKopya::oneGetirIstendi, [&] { ++istek; });

    // A second start from another thread of control: the same folder, a fresh object.
    TekKopya ikinci(klasor.path());
    // The refused start sends the front request over the socket; the signal arrives through the
    // event loop, hence the wait.
    EXPECT_FALSE(ikinci.baslat());
    EXPECT_TRUE(kosulBekle([&] { return istek == 1; }, 3000));
}

TEST(TekKopyaTest, NameDependsOnTheFolder)
{
    QTemporaryDir a, b;
    // A trailing slash does not change the name.
    EXPECT_EQ(TekKopya::ad(a.path()), TekKopya::ad(a.path() + "/"));
    EXPECT_NE(TekKopya::ad(a.path()), TekKopya::ad(b.path()));
}
