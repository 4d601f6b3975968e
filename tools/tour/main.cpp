#include "Gezinti.h"
#include "GezintiVeritabani.h"
#include "Sahneler.h"
#include "app/DorvexUygulamasi.h"
#include "appdb/UygulamaVeritabani.h"

#include <QCommandLineParser>

// dorvex_tour [--home DIR] FOLDER: writes a PNG of every window of the program into FOLDER.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    DorvexUygulamasi uygulama(argc, argv);
    uygulama.programOrtaminiKur();

    QCommandLineParser komut;
    komut.setApplicationDescription("Dorvex B2B pencerelerinin resimleri");
    komut.addPositionalArgument("klasor", "Resimlerin yazılacağı klasör.");
    uygulama.komutSatiriniOku(komut);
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
    return Gezinti::calistir(komut.positionalArguments().constFirst()) == 0 ? 0 : 1;
}
