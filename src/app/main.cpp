#include "app/DorvexUygulamasi.h"
#include "app/TekKopya.h"
#include "app/TfrmListeMain.h"
#include "appdb/UygulamaVeritabani.h"
#include "common/Mesajlar.h"
#include "common/ProgramKlasoru.h"
#include "login/GirisAdimlari.h"
#include "session/Oturum.h"
#include "ui/UygulamaHatasi.h"
#include "ui/YardimciPencereler.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTextStream>

namespace {
// With DORVEX_MESAJLAR=stderr messages and questions are written to the error output
// instead of opening windows, and questions are answered "Evet": for scripted runs.
void betikKipiniAyarla()
{
    if (qEnvironmentVariable("DORVEX_MESAJLAR") != "stderr")
        return;
    MesajYakalayiciAyarla([](const MesajOlayi &olay) {
        QTextStream hata(stderr);
        hata << "MESAJ " << static_cast<int>(olay.mesajTuru) << ": " << olay.metin << Qt::endl;
        return true;
    });
}

// The session, the main window and its helpers, until the window closes.
int programiCalistir(DorvexUygulamasi &uygulama, TekKopya &tekKopya)
{
    UygulamaVeritabani::hazirla();
    Oturum oturum;
    TfrmListeMain anaPencere(oturum);
    QObject::connect(&oturum.veri(), &TDataListeModul::baglantiKoptu, &anaPencere, &QWidget::close);
    TfrmPreloader preloader;
    TFormArkaplan arkaplan;
    anaPencere.yardimciPencereleriAyarla(&preloader, &arkaplan);
    girisAdimlariniEkle(anaPencere.baslangicSirasi(), oturum, [&preloader] { return &preloader; }, &anaPencere,
                        [&anaPencere](const QString &kod) { anaPencere.MusteriYukle(kod); });
    QObject::connect(&tekKopya, &TekKopya::oneGetirIstendi, &anaPencere, &TfrmListeMain::oneGetir);
    anaPencere.show();
    return uygulama.exec();
}
} // namespace

int main(int argc, char **argv)
{
    DorvexUygulamasi uygulama(argc, argv);
    uygulama.programOrtaminiKur();

    QCommandLineParser komut;
    komut.setApplicationDescription("Dorvex B2B sipariş ve cari hesap programı");
    uygulama.komutSatiriniOku(komut);
    betikKipiniAyarla();

    TekKopya tekKopya(ProgramKlasoru::yol());
    if (!tekKopya.baslat()) {
        MesajGoster("Program zaten çalışıyor", MesajTuru::Dikkat);
        return 1;
    }

    try {
        return programiCalistir(uygulama, tekKopya);
    } catch (...) {
        // Settings that cannot be used (an undecipherable port, say) end the program
        // through the error handler: the message is shown and logged, and the program ends
        // without a crash.
        UygulamaHatasi(nullptr, std::current_exception());
        return 1;
    }
}
