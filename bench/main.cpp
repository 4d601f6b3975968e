// dorvex_bench: Google Benchmark over the demo worlds (README, "Benchmarks").
#include "BenchOrtami.h"

#include "ui/Kaynaklar.h"
#include "appdb/UygulamaVeritabani.h"

#include <QApplication>
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <clocale>

int main(int argc, char **argv)
{
    // Windows are driven offscreen unless a display is asked for.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The public-address lookup of the login is a network round trip outside the program; keep it out.
    qputenv("DORVEX_IP_SERVISI", "http://127.0.0.1:9/");
    // Stored layouts and the machine-wide alias go to a throwaway store, not the user's.
    QTemporaryDir ayarlar;
    qputenv("XDG_CONFIG_HOME", ayarlar.filePath("kullanici").toUtf8());

    benchmark::Initialize(&argc, argv);
    QApplication uygulama(argc, argv);
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, ayarlar.filePath("sistem"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, ayarlar.filePath("kullanici"));
    KaynaklariYukle();
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    UygulamaVeritabani::hazirla();
    mesajlariYakala();

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
