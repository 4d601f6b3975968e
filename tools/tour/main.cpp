/*
 * Runs the screenshot tour. It sets up an offscreen display when no platform is chosen, builds the
 * application, and reads the target folder and an optional scene pattern. It then registers every
 * scene group and lets Gezinti::calistir write the pictures. Groups that need data get
 * gezintiVeritabani as their connection source, and the catalogue group also gets the folder of
 * served pages.
 */
#include "Gezinti.h"
#include "GezintiVeritabani.h"
#include "Sahneler.h"
#include "app/DorvexUygulamasi.h"
#include "appdb/UygulamaVeritabani.h"

#include <QCommandLineParser>
#include <QFile>
#include <QTemporaryDir>

// dorvex_tour [--home DIR] [--sahne PATTERN] FOLDER: writes a PNG of every window of the program into FOLDER.
int main(int argc, char **argv)
{
    // Qt reads the platform when the application object is built, so this must come first.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen screen is 1366×768, the smallest the program is made for: the main window
    // fits itself into it as it would on such a laptop.
    QTemporaryDir ekranKlasoru;
    // Only the plain offscreen platform gets the fixed screen; any other choice, including
    // offscreen with options, is left as it is.
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        const QString yol = ekranKlasoru.filePath("ekran.json");
        QFile dosya(yol);
        // If the file cannot be written, offscreen keeps its default screen. The temporary folder
        // lives until main returns, so the file stays readable while the application runs.
        if (dosya.open(QIODevice::WriteOnly)) {
            dosya.write(R"({"screens": [{"name": "Gezinti", "x": 0, "y": 0, "width": 1366, "height": 768,
                         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
            dosya.close();
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + yol.toUtf8());
        }
    }
    DorvexUygulamasi uygulama(argc, argv);
    uygulama.programOrtaminiKur();

    QCommandLineParser komut;
    komut.setApplicationDescription("Dorvex B2B pencerelerinin resimleri");
    komut.addPositionalArgument("klasor", "Resimlerin yazılacağı klasör.");
    const QCommandLineOption sahne(QStringLiteral("sahne"),
                                   QStringLiteral("Yalnız adı bu düzenli ifadeye uyan sahneler (ör. \"^Rapor|Pdf$\")."),
                                   QStringLiteral("DESEN"));
    komut.addOption(sahne);
    uygulama.komutSatiriniOku(komut);
    // Exactly one folder is required; otherwise help is printed and the program exits with code 2.
    if (komut.positionalArguments().size() != 1)
        komut.showHelp(2);

    UygulamaVeritabani::hazirla();
    girisSahneleriniEkle();
    rehberSahneleriniEkle(gezintiVeritabani);
    cariPaneliSahneleriniEkle(gezintiVeritabani);
    hataSahneleriniEkle();
    excelSahneleriniEkle();
    kolonAyarSahneleriniEkle(gezintiVeritabani);
    aramaSahneleriniEkle(gezintiVeritabani);
    urunDetaySahneleriniEkle(gezintiVeritabani, QStringLiteral(DORVEX_KATALOG_SAYFALARI));
    kabukSahneleriniEkle(gezintiVeritabani);
    muadilSahneleriniEkle(gezintiVeritabani);
    stokHareketSahneleriniEkle(gezintiVeritabani);
    siparisEkleSahneleriniEkle(gezintiVeritabani);
    sepetSahneleriniEkle(gezintiVeritabani);
    muadilSiparisSahneleriniEkle(gezintiVeritabani);
    siparisBilgiSahneleriniEkle(gezintiVeritabani);
    sanalPosSahneleriniEkle(gezintiVeritabani);
    siparisGonderSahneleriniEkle(gezintiVeritabani);
    raporSahneleriniEkle();
    yaslandirmaSahneleriniEkle(gezintiVeritabani);
    finansSahneleriniEkle(gezintiVeritabani);
    // The pattern is empty when --sahne is not given; any non-zero result of calistir becomes exit
    // code 1.
    return Gezinti::calistir(komut.positionalArguments().constFirst(), komut.value(sahne)) == 0 ? 0 : 1;
}
