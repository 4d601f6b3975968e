#include "TfrmListeMain.h"

#include "finance/FinansRaporlari.h"
#include "finance/FinansSayfasi.h"
#include "login/MusteriSecimi.h"
#include "session/BaslangicSirasi.h"
#include "ui/UygulamaHatasi.h"
#include "common/SurecBayraklari.h"

#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

// The Finance page in the work area, its toolbar button, and what the customer selection
// and the password gate ask of the shell.

void TfrmListeMain::finansSayfasiniKur()
{
    QWidget *sayfa = m_isAlani->findChild<QWidget *>("tabFinans");
    m_finansSayfasi = new FinansSayfasi(m_oturum, sayfa);
    m_finansSayfasi->setMusteriAdiKaynagi([this] {
        const auto *ad = findChild<QLabel *>("lblMusteriAdi");
        return ad ? ad->text() : QString();
    });
    sayfaYerlestir(QStringLiteral("tabFinans"), m_finansSayfasi);
    if (auto *dugme = findChild<QToolButton *>("btnFinans"))
        connect(dugme, &QToolButton::clicked, this, &TfrmListeMain::btnFinansClick);
    // Another customer's figures never stand under the new customer's name.
    connect(m_musteriSecimi, &MusteriSecimi::musteriDegisti, m_finansSayfasi, &FinansSayfasi::musteriSecildi);
    connect(m_finansSayfasi, &FinansSayfasi::aramaSayfasinaDonulmeli, this, [this] { sayfaAc(QStringLiteral("tabArama")); });
    connect(m_finansSayfasi, &FinansSayfasi::raporIstendi, this,
            [this](FinansRaporu rapor, const rapor::Veri &veri) { finansRaporunuGoster(rapor, veri, this); });
    // The special aging check: after the window is first shown and after every selection.
    m_baslangic.ekle(18, "OzelYaslandirma", [this] {
        if (SurecBayraklari::OturumAcik)
            ozelYaslandirma();
        return true;
    });
}

void TfrmListeMain::ozelYaslandirma()
{
    try {
        if (m_finansSayfasi->ozelYaslandirma())
            sayfaAc(QStringLiteral("tabFinans"));
    } catch (...) {
        UygulamaHatasi(this, std::current_exception());
    }
}

void TfrmListeMain::btnFinansClick()
{
    sayfaAc(QStringLiteral("tabFinans"));
    m_finansSayfasi->btnFinansClick();
}
