#include "TfrmListeMain.h"

#include "app/CalismaSaati.h"
#include "catalogue/AramaSayfasi.h"

#include "data/IfadeKatalogu.h"
#include "data/Sorgu.h"
#include "data/TDataListeModul.h"
#include "login/TProgramUser.h"
#include "settings/AyarlarTablosu.h"
#include "settings/TProperties.h"

#include <QLabel>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

// Loading the settings table once after the login and applying it to the window.

namespace {
const Ifade qryAyarlar{"qryAyarlar", "select * from tb_ayarlar"};
}

void TfrmListeMain::AyarlarYukle()
{
    aramaSayfasiniBagla();
    Sorgu ayarlar(m_veri->dbSirket(), qryAyarlar);
    ayarlar.ac();
    if (!ayarlar.bos())
        ekranAyarlariniUygula(AyarlarKaydiniUygula(ayarlar.kayit(), *m_ayarlar));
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
    const TProgramUser &u = *m_kullanici;
    if (u.KullaniciTipi == 2)
        dugmeGoster("btnSatisDestek", true);
    if (u.Plasiyermi == QLatin1String("E")) {
        for (const char *dugme : {"btnPlasiyer", "btnSiparisIslem", "btnMusteriBilgi"})
            dugmeGoster(dugme, true);
    }
}

void TfrmListeMain::aramaSayfasiniBagla()
{
    AramaSayfasiBaglami b;
    b.db = &m_veri->dbSirket();
    b.ayarlar = m_ayarlar.get();
    b.kullanici = m_kullanici.get();
    b.aktifSureDakika = [this] { return double(m_tmrAktif->saniye() / 60); };
    b.baglantiId = [this] { return m_veri->baglantiId(); };
    b.baglantiKontrol = [this] { return m_veri->BaglantiKontrol(); };
    b.aramaSayfasiniAc = [this] { sayfaAc(QStringLiteral("tabArama")); };
    b.aramaSayfasiAktif = [this] { return m_isAlani->currentWidget() == m_isAlani->findChild<QWidget *>("tabArama"); };
    m_aramaSayfasi->setBaglam(std::move(b));
}
