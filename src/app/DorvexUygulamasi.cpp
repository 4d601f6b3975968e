#include "app/DorvexUygulamasi.h"

#include "common/ProgramKlasoru.h"
#include "ui/Kaynaklar.h"
#include "ui/MesajPenceresi.h"
#include "ui/UygulamaHatasi.h"
#include "ui/excel/SaveToExcel.h"
#include "ui/izgara/Izgara.h"

#include <QCommandLineParser>
#include <QLocale>
#include <clocale>

DorvexUygulamasi::DorvexUygulamasi(int &argc, char **argv)
    : QApplication(argc, argv)
{
    MesajPencereleriniKur();
}

void DorvexUygulamasi::programOrtaminiKur()
{
    KaynaklariYukle();
    setApplicationName("Dorvex B2B");
    setOrganizationName("Dorvex");
    // Numbers written to files (Excel, statements) use the C format; people see QLocale's.
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    // "Excel'e Aktar" of every grid writes through the one exporter.
    Izgara::setExcelAktarici([](QTableView *grid) { SaveToExcel(grid); });
}

void DorvexUygulamasi::komutSatiriniOku(QCommandLineParser &komut)
{
    komut.addHelpOption();
    const QCommandLineOption klasor(QStringLiteral("home"), QStringLiteral("Program klasörü (Ayarlar.ini, günlük, Media/)."),
                                    QStringLiteral("DIR"));
    komut.addOption(klasor);
    komut.process(*this);
    if (komut.isSet(klasor))
        ProgramKlasoru::ayarla(komut.value(klasor));
}

bool DorvexUygulamasi::notify(QObject *alici, QEvent *olay)
{
    try {
        return QApplication::notify(alici, olay);
    } catch (...) {
        // The innermost dispatch catches: alici is the object whose handler failed.
        KacanHatayiIsle(alici, std::current_exception());
        return true; // dealt with: nothing else is to handle this event
    }
}
