// Login on the small demo world: the login statements alone, and the whole way from showing
// the main window through the login dialog to a usable window.
#include "BenchOrtami.h"

#include "app/TfrmListeMain.h"
#include "ui/YardimciPencereler.h"
#include "common/IniDosyasi.h"
#include "common/ProgramKlasoru.h"
#include "common/SurecBayraklari.h"
#include "login/GirisAdimlari.h"
#include "session/Oturum.h"
#include "session/TDataListeModul.h"
#include "session/TProgramUser.h"
#include "settings/KurulumAyarlari.h"
#include "settings/TProperties.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

// The small world as the program folder of a customer workstation on terminal 1.
bool musteriKlasoruHazirla(benchmark::State &durum)
{
    const QString klasor = kucukDunyaKlasoru();
    if (klasor.isEmpty()) {
        durum.SkipWithError("the small demo world could not be built");
        return false;
    }
    ProgramKlasoru::ayarla(klasor);
    IniYaz(KurulumAyarlari::DosyaAdi, "Kurulum", "TerminalNo", "1");
    IniYaz(KurulumAyarlari::DosyaAdi, "Kurulum", "MP", QString::number(TDataListeModul::Musteri));
    return true;
}

// Connect + qp_LoginKontrolNew + qp_CariYetkiGetir, exactly as the login dialog runs them
// through the data module.
void musteriGirisi(benchmark::State &durum)
{
    if (!musteriKlasoruHazirla(durum))
        return;
    TProperties ayarlar;
    TProgramUser kullanici;
    TDataListeModul modul(ayarlar, kullanici);
    kullanici.TerninalNo = 1;
    for (auto _ : durum) {
        const int sonuc = modul.KullaniciGirisTest("C0001", "1234", false, TDataListeModul::Musteri);
        modul.YetkiYukle("C0001", 1);
        if (sonuc != 0)
            durum.SkipWithError("login refused");
    }
}
BENCHMARK(musteriGirisi)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Answers the login dialog as a user would: once it is on screen, types the demo customer's
// code and password and presses "Giriş".
class GirisYanitlayici : public QObject
{
public:
    bool eventFilter(QObject *nesne, QEvent *olay) override
    {
        if (olay->type() == QEvent::Show && nesne->objectName() == QLatin1String("TfrmGirisEkrani")) {
            auto *giris = static_cast<QWidget *>(nesne);
            QTimer::singleShot(0, giris, [giris] {
                giris->findChild<QLineEdit *>("edtKullaniciKodu")->setText("C0001");
                giris->findChild<QLineEdit *>("edtKullaniciSifre")->setText("1234");
                giris->findChild<QPushButton *>("btnEvet")->click();
            });
        }
        return false;
    }
};

// From showing the main window until its start sequence has run to its end: the login
// dialog, the login, the settings, the customer, the rights. The windows are built as the
// program builds them, outside the measured time.
void anaPencereyeGiris(benchmark::State &durum)
{
    if (!musteriKlasoruHazirla(durum))
        return;
    for (auto _ : durum) {
        Oturum oturum;
        TfrmListeMain pencere(oturum);
        TfrmPreloader preloader;
        TFormArkaplan arkaplan;
        pencere.yardimciPencereleriAyarla(&preloader, &arkaplan);
        girisAdimlariniEkle(pencere.baslangicSirasi(), oturum, [&preloader] { return &preloader; }, &pencere,
                            [&pencere](const QString &kod) { pencere.MusteriYukle(kod); });
        GirisYanitlayici yanitlayici;
        qApp->installEventFilter(&yanitlayici);
        const int oncekiMesajlar = mesajSayisi();

        QElapsedTimer sure;
        sure.start();
        pencere.show();
        while (!pencere.baslatildi() && pencere.isVisible() && sure.elapsed() < 15000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        durum.SetIterationTime(double(sure.nsecsElapsed()) / 1e9);

        qApp->removeEventFilter(&yanitlayici);
        if (!pencere.baslatildi() || pencere.kullanici().CariKodu != QLatin1String("C0001"))
            durum.SkipWithError("the main window did not start on the demo customer");
        else if (mesajSayisi() != oncekiMesajlar)
            durum.SkipWithError(("a message interrupted the start: " + sonMesaj()).toStdString().c_str());
        SurecBayraklari::OturumAcik = false;
        SurecBayraklari::IlkSifreDegisimi = false;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(anaPencereyeGiris)->Apply([](benchmark::internal::Benchmark *b) { tekTekOlc(b, 20, true); });

} // namespace
