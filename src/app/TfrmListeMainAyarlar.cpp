#include "TfrmListeMain.h"

#include "finance/FinansSayfasi.h"

#include "orders/SepetSayfasi.h"

#include "app/CalismaSaati.h"
#include "catalogue/AramaPaneli.h"
#include "catalogue/AramaSayfasi.h"
#include "finance/SanalPosSayfasi.h"
#include "common/Mesajlar.h"
#include "common/SurecBayraklari.h"
#include "session/TDataListeModul.h"
#include "session/TProgramUser.h"
#include "settings/AyarlarOkumalari.h"
#include "settings/AyarlarTablosu.h"
#include "settings/TProperties.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

// Loading the settings table once after the login and applying it to the window.

bool TfrmListeMain::ProgramAktifMi(KullaniciTuru AKullaniciKod)
{
    if (AKullaniciKod == KullaniciTuru::Yonetim)
        return true;
    const std::optional<QString> mesaj =
        AyarlarOkumalari::programPasifMesaji(m_veri.dbSirket(), static_cast<int>(AKullaniciKod));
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
    if (const std::optional<QSqlRecord> satir = AyarlarOkumalari::ayarlarSatiri(m_veri.dbSirket()))
        ekranAyarlariniUygula(AyarlarKaydiniUygula(*satir, m_ayarlar));
    m_sevkiyatYerleri = SevkiyatYeriOkumalari::oku(m_veri.dbSirket(), m_ayarlar.IsCokluSube);
    m_sepetSayfasi->setSevkiyatYerleri(m_sevkiyatYerleri);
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
    findChild<QWidget *>("pnlMusteriAdi")->setVisible(e.musteriAdiGorunur);
    findChild<QLabel *>("pnlDurum5")->setText(e.durumCubuguBilgisi);
    m_aramaSayfasi->ekranAyarlariniUygula(e);
    m_sepetSayfasi->ekranAyarlariniUygula(e);
    m_sanalPosSayfasi->ekranAyarlariniUygula(e);
    m_finansSayfasi->ekranAyarlariniUygula(e);
    // The grids, the banner and footer strips and the ticker take their switches when those
    // pages are built.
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
