#include "ui/Kaynaklar.h"

#include "app/DorvexUygulamasi.h"

#include <QApplication>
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
    return RUN_ALL_TESTS();
}
