#include "Sahneler.h"

#include "Gezinti.h"
#include "app/TfrmListeMain.h"
#include "common/SurecBayraklari.h"
#include "data/Baglanti.h"
#include "session/Oturum.h"

#include <QObject>
#include <QScreen>

namespace {

// The main window as customer C0001 sees it once the start sequence has run on the demo
// world, fitted into the tour's screen (1366×768, the smallest the program is made for).
QWidget *musteriPenceresi(Baglanti *db)
{
    // Without the demo world the window is taken as nobody logged in.
    const bool acik = db && db->acikMi();
    auto *oturum = acik ? new Oturum(db->ayarlar()) : new Oturum(BaglantiAyarlari{});
    TProgramUser &kullanici = oturum->kullanici();
    kullanici.TerninalNo = 1;
    const bool girdi = acik
                       && oturum->veri().KullaniciGirisTest(QStringLiteral("C0001"), QStringLiteral("1234"), false,
                                                            TDataListeModul::Musteri)
                              == TDataListeModul::Basarili;
    // As the login leaves it; the start sequence follows the showing.
    SurecBayraklari::OturumAcik = girdi;
    auto *pencere = new TfrmListeMain(*oturum);
    if (girdi) {
        kullanici.KullaniciKodu = QStringLiteral("C0001");
        pencere->MusteriYukle(QStringLiteral("C0001"));
    }
    QObject::connect(pencere, &QObject::destroyed, [oturum] {
        SurecBayraklari::OturumAcik = false;
        delete oturum;
    });
    return pencere;
}

} // namespace

void kabukSahneleriniEkle(GezintiBaglantisi baglanti)
{
    Gezinti::ekle(QStringLiteral("TfrmListeMain-musteri"), [baglanti]() -> QWidget * {
        return musteriPenceresi(baglanti ? baglanti() : nullptr);
    });
}
