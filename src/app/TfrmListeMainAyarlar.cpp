#include "TfrmListeMain.h"

#include "app/CalismaSaati.h"
#include "catalogue/AramaPaneli.h"
#include "catalogue/AramaSayfasi.h"
#include "common/Mesajlar.h"
#include "common/SurecBayraklari.h"

#include "data/IfadeKatalogu.h"
#include "data/Sorgu.h"
#include "session/TDataListeModul.h"
#include "session/TProgramUser.h"
#include "settings/AyarlarTablosu.h"
#include "settings/TProperties.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

// Loading the settings table once after the login and applying it to the window.

namespace {
const Ifade qryAyarlar{"qryAyarlar", "select * from tb_ayarlar"};
const Ifade qryProgramAktif{"qryProgramAktif",
                            "select PROGRAMMUSTERI_ISPASSIVE, PROGRAMPLASIYER_ISPASSIVE, PROGRAMPASSIVE_MESSAGE"
                            " from TB_AYARLAR"};
}

bool TfrmListeMain::ProgramAktifMi(KullaniciTuru AKullaniciKod)
{
    if (AKullaniciKod == KullaniciTuru::Yonetim)
        return true;
    Sorgu ayarlar(m_veri.dbSirket(), qryProgramAktif);
    ayarlar.ac();
    const std::optional<QString> mesaj = ayarlar.bos() ? std::nullopt : ProgramPasifMesaji(ayarlar.kayit(), static_cast<int>(AKullaniciKod));
    if (!mesaj)
        return true;
    MesajGoster(*mesaj, MesajTuru::Dikkat);
    // Ends as a cancelled start does: the main window closes without the exit question and
    // without logout, and the program with it.
    SurecBayraklari::OturumAcik = false;
    close();
    return false;
}

void TfrmListeMain::tabAramaShow()
{
    m_aramaSayfasi->panel()->hizliArama()->setFocus();
    if (SurecBayraklari::OturumAcik)
        ProgramAktifMi(m_kullanici.KullaniciTipi);
}

void TfrmListeMain::AyarlarYukle()
{
    Sorgu ayarlar(m_veri.dbSirket(), qryAyarlar);
    ayarlar.ac();
    if (!ayarlar.bos())
        ekranAyarlariniUygula(AyarlarKaydiniUygula(ayarlar.kayit(), m_ayarlar));
    kullaniciTipiAyarlari();
    TemsilciBilgisiYukle();
}

void TfrmListeMain::ekranAyarlariniUygula(const EkranAyarlari &e)
{
    dugmeGoster("btnTaccat", e.katalogButonuGorunur);
    if (!e.katalogButonBasligi.isEmpty())
        findChild<QToolButton *>("btnTaccat")->setText(e.katalogButonBasligi);
    dugmeGoster("btnKampanya", e.kampanyaButonuGorunur);
    dugmeGoster("btnIade", e.iadeButonuGorunur);
    findChild<QWidget *>("pnlAylikCari")->setVisible(e.aylikCariGorunur);
    findChild<QWidget *>("pnlMusteriAdi")->setVisible(e.musteriAdiGorunur);
    findChild<QLabel *>("pnlDurum5")->setText(e.durumCubuguBilgisi);
    m_aramaSayfasi->ekranAyarlariniUygula(e);
    // The grids, the banner and footer strips, the ticker and the payment page take their
    // switches when those pages are built.
}

void TfrmListeMain::kullaniciTipiAyarlari()
{
    const TProgramUser &u = m_kullanici;
    if (u.yonetimMi())
        dugmeGoster("btnSatisDestek", true);
    if (u.Plasiyermi) {
        for (const char *dugme : {"btnPlasiyer", "btnSiparisIslem", "btnMusteriBilgi"})
            dugmeGoster(dugme, true);
    }
}
