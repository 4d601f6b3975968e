#include "ui/Kaynaklar.h"

#include "OldurulenYazici.h"
#include "app/DorvexUygulamasi.h"

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// One QApplication for every test: widgets are driven offscreen. The native settings
// store (stored layouts, the machine-wide alias) is redirected into a throwaway folder
// so that tests never touch the real user's or machine's settings.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen screen is a desktop of today's usual size (its default is 800×800), so
    // that windows which fit themselves to the screen keep the sizes the tests give them.
    QTemporaryDir ekranKlasoru;
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        const QString yol = ekranKlasoru.filePath("ekran.json");
        QFile dosya(yol);
        if (dosya.open(QIODevice::WriteOnly)) {
            dosya.write(R"({"screens": [{"name": "Test", "x": 0, "y": 0, "width": 1920, "height": 1080,
                         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
            dosya.close();
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + yol.toUtf8());
        }
    }
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // Logins ask a public service for the workstation's address; tests never leave the machine.
    qputenv("DORVEX_IP_SERVISI", "http://127.0.0.1:9/");
    QTemporaryDir ayarlar;
    qputenv("XDG_CONFIG_HOME", ayarlar.filePath("kullanici").toUtf8());
    ::testing::InitGoogleTest(&argc, argv);
    DorvexUygulamasi app(argc, argv);
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, ayarlar.filePath("sistem"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, ayarlar.filePath("kullanici"));
    KaynaklariYukle();
    OldurulenYazici::cocuksaCalistir();
    return RUN_ALL_TESTS();
}
