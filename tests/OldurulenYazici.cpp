/*
 * Runs a named writer in a child copy of the test executable and kills it at a random moment, so a
 * test can check the database after an abrupt stop. Kayit objects register writers by name.
 * oldurerekCalistir passes the name and the connection settings through environment variables. In
 * the child, cocuksaCalistir opens the connection, prints "hazir", then runs passes of the writer
 * endlessly, printing each finished count. The parent waits for "hazir", sleeps, kills the child,
 * adds the last printed count and calls kontrol.
 */
#include "OldurulenYazici.h"

#include "appdb/UygulamaVeritabani.h"
#include "data/Baglanti.h"

#include <QCoreApplication>
#include <QHash>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QThread>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

namespace OldurulenYazici {

namespace {

QHash<QString, Yazici> &yazicilar()
{
    static QHash<QString, Yazici> h;
    return h;
}

const char *const AdDegiskeni = "DORVEX_OLDURULEN_YAZICI";

} // namespace

// A name registered twice keeps the later writer, since insert replaces the earlier one.
Kayit::Kayit(const char *ad, Yazici yazici)
{
    yazicilar().insert(QString::fromLatin1(ad), std::move(yazici));
}

void cocuksaCalistir()
{
    // In the parent the variable is unset, so the call returns at once and the tests run normally.
    const QString ad = qEnvironmentVariable(AdDegiskeni);
    if (ad.isEmpty())
        return;
    const Yazici yazici = yazicilar().value(ad);
    if (!yazici) {
        std::fprintf(stderr, "no writer named %s\n", qPrintable(ad));
        // The exit codes tell a missing writer (2) apart from a failing one (3); _Exit skips
        // destructors and atexit handlers.
        std::_Exit(2);
    }
    BaglantiAyarlari a;
    a.motor = qEnvironmentVariable("DORVEX_OY_MOTOR") == QLatin1String("PostgreSQL") ? Motor::PostgreSQL : Motor::SQLite;
    a.veritabani = qEnvironmentVariable("DORVEX_OY_VT");
    a.erpVeritabani = qEnvironmentVariable("DORVEX_OY_ERP");
    a.sunucu = qEnvironmentVariable("DORVEX_OY_SUNUCU");
    a.port = qEnvironmentVariableIntValue("DORVEX_OY_PORT");
    a.kullanici = qEnvironmentVariable("DORVEX_OY_KULLANICI");
    a.sifre = qEnvironmentVariable("DORVEX_OY_SIFRE");
    // The child only opens the database the parent gave it and never creates the file.
    a.dosyaYoksaOlustur = false;
    a.zamanAsimiSn = 30;
    try {
        UygulamaVeritabani::hazirla();
        Baglanti db(a);
        db.ac();
        std::printf("hazir\n");
        std::fflush(stdout);
        // The loop never ends by itself: only a kill or an exception stops it, which is why the
        // parent counts a normal exit as a failure.
        for (int tur = 0;; ++tur) {
            yazici(db, tur);
            // The passes done so far, for the parent to count what was written.
            std::printf("%d\n", tur + 1);
            std::fflush(stdout);
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "writer %s failed: %s\n", qPrintable(ad), e.what());
        std::_Exit(3);
    }
}

int oldurerekCalistir(const BaglantiAyarlari &ayarlar, const char *ad, int turlar, const std::function<void()> &kontrol,
                      int enGecMs)
{
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    ortam.insert(AdDegiskeni, QString::fromLatin1(ad));
    ortam.insert("DORVEX_OY_MOTOR", ayarlar.motor == Motor::PostgreSQL ? "PostgreSQL" : "SQLite");
    ortam.insert("DORVEX_OY_VT", ayarlar.veritabani);
    ortam.insert("DORVEX_OY_ERP", ayarlar.erpVeritabani);
    ortam.insert("DORVEX_OY_SUNUCU", ayarlar.sunucu);
    ortam.insert("DORVEX_OY_PORT", QString::number(ayarlar.port));
    ortam.insert("DORVEX_OY_KULLANICI", ayarlar.kullanici);
    ortam.insert("DORVEX_OY_SIFRE", ayarlar.sifre);
    int tamamlanan = 0;
    // A loaded machine may be too slow for one pass inside the window: then a few more rounds,
    // each with a window twice as wide, so that the test still sees completed passes.
    constexpr int ekTurlar = 4;
    // For example, with turlar 3 and enGecMs 50, rounds 0 to 2 use a 50 ms window. If none of them
    // completed a pass, extra rounds use 300, 600, 1200 and 2400 ms. The extra rounds stop as soon
    // as any pass has been counted.
    for (int t = 0; t < turlar || (tamamlanan == 0 && t < turlar + ekTurlar); ++t) {
        const int pencere = t < turlar ? enGecMs : qMax(enGecMs, 150) << (t - turlar + 1);
        QProcess cocuk;
        cocuk.setProcessEnvironment(ortam);
        // No test runs in the child: it stops in main, in cocuksaCalistir.
        cocuk.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=-*")});
        bool hazir = false;
        QByteArray cikti;
        // Each read waits up to 20 s; silence for that long ends the wait without "hazir".
        while (!hazir && cocuk.waitForReadyRead(20000)) {
            cikti += cocuk.readAllStandardOutput();
            hazir = cikti.contains("hazir\n");
        }
        if (!hazir) {
            cocuk.kill();
            cocuk.waitForFinished();
            ADD_FAILURE() << "the writer " << ad << " did not start: " << cocuk.readAllStandardError().toStdString();
            return tamamlanan;
        }
        // The sleep is anywhere from 0 to pencere ms inclusive, so the kill can land before the
        // first pass.
        QThread::msleep(QRandomGenerator::global()->bounded(pencere + 1));
        cocuk.kill();
        cocuk.waitForFinished();
        cikti += cocuk.readAllStandardOutput();
        const QByteArray hata = cocuk.readAllStandardError();
        // A kill reports CrashExit; a normal exit means the child stopped itself, for example with
        // code 3.
        if (cocuk.exitStatus() != QProcess::CrashExit) {
            ADD_FAILURE() << "the writer " << ad << " ended on its own: " << hata.toStdString();
            return tamamlanan;
        }
        // The last line is the count of finished passes; if only "hazir" was printed, toInt gives
        // 0.
        const QList<QByteArray> satirlar = cikti.trimmed().split('\n');
        tamamlanan += satirlar.constLast().toInt();
        kontrol();
    }
    return tamamlanan;
}

} // namespace OldurulenYazici
