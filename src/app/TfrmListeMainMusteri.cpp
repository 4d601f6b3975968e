#include "TfrmListeMain.h"

#include "catalogue/AramaSayfasi.h"
#include "common/Mesajlar.h"
#include "login/MusteriSecimi.h"
#include "login/TemsilciKarti.h"
#include "orders/CariPaneli.h"
#include "orders/SepetSayfasi.h"
#include "orders/VadeKontrolu.h"
#include "session/Oturum.h"
#include "session/TDataListeModul.h"
#include "ui/UygulamaHatasi.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QStandardItemModel>

// The current customer in the window: the name bar, the status bar and the pages follow
// the customer selection.

void TfrmListeMain::MusteriYukle(const QString &kod)
{
    m_musteriSecimi->yukle(kod);
}

void TfrmListeMain::musteriGoster(const QString &kod)
{
    const TProgramUser &u = m_kullanici;
    findChild<QLabel *>("lblMusteriAdi")->setText(u.Cariisim + m_ayarlar.EkBilgi);
    const QString paneller[] = {"Kodu : " + kod, "Ünvanı : " + u.Cariisim,
                                QString("Terminal No: %1").arg(u.TerninalNo), "K1 : " + u.KosulKodu,
                                "Tel: " + u.CariTel};
    for (int i = 0; i < 5; ++i)
        findChild<QLabel *>(QString("pnlDurum%1").arg(i))->setText(paneller[i]);
    // Once the program runs, a new customer gets the same search (the basket page refreshes
    // itself).
    if (m_baslatildi && m_isAlani->currentWidget() != m_isAlani->findChild<QWidget *>("tabSepet"))
        m_aramaSayfasi->cariDegisti();
    // Another account of a customer has its own rights; the start applies the first ones.
    if (m_baslatildi) {
        if (u.Plasiyermi)
            m_veri.TumYetkiler();
        else
            m_veri.YetkiYukle(u.CariKodu, u.TerninalNo);
    }
}

void TfrmListeMain::vadeUyarisi()
{
    try {
        VadeKontrol(m_oturum);
    } catch (...) {
        UygulamaHatasi(this, std::current_exception());
    }
}

void TfrmListeMain::cariSecimiGoster(bool gorunur)
{
    m_ackCariSecim->setEnabled(gorunur);
    dugmeGoster("btnCariRehber", gorunur);
}

void TfrmListeMain::ackCariSecimExecute()
{
    // The old customer's search goes first: the new one starts on a clear search page.
    m_aramaSayfasi->actTemizleExecute();
    m_musteriSecimi->sec();
}

void TfrmListeMain::PlasiyerListesiYukle()
{
    const QStringList kodlar = m_musteriSecimi->plasiyerKodlari();
    if (kodlar.isEmpty())
        return;
    m_plasiyerListesi->clear();
    for (const QString &kod : kodlar) {
        auto *satir = new QStandardItem(kod);
        satir->setData(kod, Qt::UserRole);
        m_plasiyerListesi->appendRow(satir);
    }
}

void TfrmListeMain::TemsilciBilgisiYukle()
{
    auto *kart = findChild<TemsilciKarti *>("grpTemsilci");
    kart->setSohbetSunucusu(m_ayarlar.SohbetSunucusu());
    kart->TemsilciBilgisiYukle(m_veri.dbSirket(), m_kullanici.CariPlasiyerKodu);
}

void TfrmListeMain::cariPaneliniGoster()
{
    if (m_cariPaneli || !m_ayarlar.SepetRehber_HizliCari)
        return;
    QWidget *sepet = m_isAlani->findChild<QWidget *>("tabSepet");
    // The panel is the basket page's left column; the basket itself fills the rest.
    m_cariPaneli = new CariPaneli(m_oturum);
    m_sepetSayfasi->solPanelEkle(m_cariPaneli);
    connect(m_cariPaneli, &CariPaneli::cariSecildi, m_musteriSecimi, &MusteriSecimi::panelden);
    // The list follows the baskets and connections of the moment each time the page is shown.
    connect(m_isAlani, &QTabWidget::currentChanged, m_cariPaneli, [this, sepet] {
        if (m_isAlani->currentWidget() == sepet)
            m_cariPaneli->CariPaneliYukle();
    });
    if (m_isAlani->currentWidget() == sepet)
        m_cariPaneli->CariPaneliYukle();
}

void TfrmListeMain::yetkiVeKilitMesajlari()
{
    const TProgramUser &u = m_kullanici;
    if (!u.Plasiyermi) {
        m_veri.YetkiYukle(u.CariKodu, u.TerninalNo);
        if (m_ayarlar.FaturaKilit && u.faturaKilitliMi())
            MesajGoster(m_ayarlar.FaturaMesaj, MesajTuru::Dikkat);
        return;
    }
    m_veri.TumYetkiler();
    cariPaneliniGoster();
    m_musteriSecimi->kilitMesaji();
}
