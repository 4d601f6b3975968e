#include "app/DorvexUygulamasi.h"
#include "app/Kaynaklar.h"
#include "app/TekKopya.h"
#include "app/TfrmListeMain.h"
#include "app/TurVeritabani.h"
#include "app/Tur.h"
#include "app/YardimciPencereler.h"
#include "appdb/UygulamaVeritabani.h"
#include "common/HataTuru.h"
#include "common/Mesajlar.h"
#include "common/ProgramKlasoru.h"
#include "login/GirisTuru.h"
#include "data/TDataListeModul.h"
#include "catalogue/AramaTuru.h"
#include "orders/CariPaneliTuru.h"
#include "ui/excel/ExcelTuru.h"
#include "ui/izgara/Izgara.h"
#include "ui/KolonAyarTuru.h"
#include "ui/rehber/RehberTuru.h"
#include "ui/excel/SaveToExcel.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTextStream>
#include <clocale>
#include <cstring>

namespace {
// With DORVEX_MESAJLAR=stderr messages and questions are written to the error output
// instead of opening windows, and questions are answered "Evet": for scripted runs.
void betikKipiniAyarla()
{
    if (qEnvironmentVariable("DORVEX_MESAJLAR") != "stderr")
        return;
    MesajYakalayiciAyarla([](const MesajOlayi &olay) {
        QTextStream hata(stderr);
        hata << "MESAJ " << olay.mesajTuru << ": " << olay.metin << Qt::endl;
        return true;
    });
}

bool argumanVar(int argc, char **argv, const char *ad)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], ad) == 0)
            return true;
    return false;
}
}

int main(int argc, char **argv)
{
    if (argumanVar(argc, argv, "--tour") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    DorvexUygulamasi uygulama(argc, argv);
    KaynaklariYukle();
    QApplication::setApplicationName("Dorvex B2B");
    QApplication::setOrganizationName("Dorvex");
    // Numbers written to files (Excel, statements) use the C format; people see QLocale's.
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));

    QCommandLineParser komut;
    komut.setApplicationDescription("Dorvex B2B sipariş ve cari hesap programı");
    komut.addHelpOption();
    const QCommandLineOption klasor("home", "Program klasörü (Ayarlar.ini, günlük, Media/).", "DIR");
    const QCommandLineOption tur("tour", "Pencerelerin resimlerini DIR klasörüne yazar ve çıkar.", "DIR");
    komut.addOption(klasor);
    komut.addOption(tur);
    komut.process(uygulama);

    // "Excel'e Aktar" of every grid writes through the one exporter.
    Izgara::setExcelAktarici([](QTableView *grid) { SaveToExcel(grid); });

    if (komut.isSet(klasor))
        ProgramKlasoru::ayarla(komut.value(klasor));
    betikKipiniAyarla();

    if (komut.isSet(tur)) {
        UygulamaVeritabani::hazirla();
        girisPencereleriniTuraEkle();
        rehberPencereleriniTuraEkle(turVeritabani);
        cariPaneliniTuraEkle(turVeritabani);
        hataPencereleriniTuraEkle();
        excelPenceresiniTuraEkle();
        kolonAyarPenceresiniTuraEkle(turVeritabani);
        aramaSayfasiniTuraEkle(turVeritabani);
        return Tur::calistir(komut.value(tur)) == 0 ? 0 : 1;
    }

    TekKopya tekKopya(ProgramKlasoru::yol());
    if (!tekKopya.baslat()) {
        MesajGoster("Program zaten çalışıyor", 1);
        return 1;
    }

    UygulamaVeritabani::hazirla();
    TfrmListeMain anaPencere;
    TDataListeModul veriModulu(anaPencere.ayarlar(), anaPencere.kullanici());
    anaPencere.veriModuluAyarla(&veriModulu);
    QObject::connect(&veriModulu, &TDataListeModul::baglantiKoptu, &anaPencere, &QWidget::close);
    TfrmPreloader preloader;
    TFormArkaplan arkaplan;
    anaPencere.yardimciPencereleriAyarla(&preloader, &arkaplan);
    QObject::connect(&tekKopya, &TekKopya::oneGetirIstendi, &anaPencere, &TfrmListeMain::oneGetir);
    anaPencere.show();
    return uygulama.exec();
}
