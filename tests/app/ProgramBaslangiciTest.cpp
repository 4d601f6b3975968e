#include "settings/TProperties.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Settings the program cannot use end it through the error handler before any window: the
// message reaches the user and the log, and the program ends with an error code instead of
// crashing.
TEST(ProgramBaslangiciTest, UnusableConnectionSettingsEndTheProgramCleanlyWithTheMessage)
{
    struct Durum
    {
        const char *ad;
        QByteArray port;       // the Connect/Port entry as written in Ayarlar.ini
        const char *beklenen;  // in the message
    };
    const Durum durumlar[] = {
        {"undecipherable", "nonsense!!", "Connect/Port değeri çözülemedi"},
        {"not a number", TProperties().Sifrele("54x32").toUtf8(), "geçerli bir sayı değil"},
    };
    for (const Durum &d : durumlar) {
        QTemporaryDir klasor;
        QFile ini(QDir(klasor.path()).filePath("Ayarlar.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Connect]\nEngine=postgresql\nPort=" + d.port + "\n");
        ini.close();

        QProcess surec;
        QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
        ortam.insert("QT_QPA_PLATFORM", "offscreen");
        ortam.insert("DORVEX_MESAJLAR", "stderr");
        surec.setProcessEnvironment(ortam);
        surec.start(DORVEX_EXE, {"--home", klasor.path()});
        ASSERT_TRUE(surec.waitForFinished(20000)) << d.ad;
        const QString hata = QString::fromUtf8(surec.readAllStandardError());
        EXPECT_EQ(surec.exitStatus(), QProcess::NormalExit) << d.ad << ": " << hata.toStdString();
        EXPECT_EQ(surec.exitCode(), 1) << d.ad;
        EXPECT_TRUE(hata.contains(QString::fromUtf8(d.beklenen))) << d.ad << ": " << hata.toStdString();
        EXPECT_FALSE(hata.contains("terminate called")) << d.ad;
        // ... and the error log of the program folder keeps it.
        QFile gunluk(QDir(klasor.path()).filePath("dorvex.log"));
        ASSERT_TRUE(gunluk.open(QIODevice::ReadOnly)) << d.ad;
        EXPECT_TRUE(QString::fromUtf8(gunluk.readAll()).contains(QString::fromUtf8(d.beklenen))) << d.ad;
    }
}
