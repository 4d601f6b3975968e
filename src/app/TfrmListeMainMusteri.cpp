#include "TfrmListeMain.h"

#include "catalogue/AramaSayfasi.h"

#include "data/IfadeKatalogu.h"
#include "data/Sorgu.h"
#include "session/TDataListeModul.h"
#include "common/Mesajlar.h"
#include "session/TProgramUser.h"
#include "login/TemsilciKarti.h"
#include "orders/CariPaneli.h"
#include "settings/TProperties.h"
#include "ui/rehber/TRehber.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QStandardItemModel>

// The current customer in the window: the name bar, the status bar, and the ways a
// representative (or a customer with several accounts) changes it.

namespace {
const Ifade qryPlasiyerListesi{
    "qryPlasiyerListesi",
    "SELECT PLASIYER_KODU,PLASIYER_KODU AS PLS1 FROM TB_CARISABIT WHERE ISNULL(PLASIYER_KODU,'') <> '' "
    "GROUP BY (PLASIYER_KODU) ORDER BY (PLASIYER_KODU)"};

// A condition on the owner group: the value comes from the database, quoted as a literal.
QString ayniCariKisiti(const QString &ayniCari)
{
    return QStringLiteral("AND AYNICARI <> '' AND AYNICARI =") + QLatin1Char('\'')
        + QString(ayniCari).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}
}

void TfrmListeMain::MusteriYukle(const QString &kod)
{
    TProgramUser &u = m_kullanici;
    u.MusteriYukle(m_veri.dbSirket(), kod);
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
}

bool TfrmListeMain::musteriSecimiHazirla()
{
    TProgramUser &u = m_kullanici;
    if (u.Plasiyermi) {
        cariSecimiGoster(true);
        QString kod;
        TRehber::RehberCreate(rbCari, false, kod, u.PlasiyerCariKisit, m_veri.dbSirket());
        if (kod.isEmpty())
            return false;
        MusteriYukle(kod);
        return true;
    }
    if (m_ayarlar.CokluCari && AyniCariVarMi(m_veri.dbSirket(), u.AyniCari))
        cariSecimiGoster(true);
    return true;
}

void TfrmListeMain::cariSecimiGoster(bool gorunur)
{
    m_ackCariSecim->setEnabled(gorunur);
    dugmeGoster("btnCariRehber", gorunur);
}

void TfrmListeMain::ackCariSecimExecute()
{
    if (!m_veri.BaglantiKontrol())
        return;
    TProgramUser &u = m_kullanici;
    QString kod;
    if (u.Plasiyermi) {
        TRehber::RehberCreate(rbCari, false, kod, u.PlasiyerCariKisit, m_veri.dbSirket());
        if (!kod.isEmpty())
            MusteriYukle(kod);
        // Whether or not another customer was picked, the current one's locks are shown.
        kilitMesaji();
    } else if (m_ayarlar.CokluCari) {
        TRehber::RehberCreate(rbMusteri, false, kod, {ayniCariKisiti(u.AyniCari)}, m_veri.dbSirket());
        if (!kod.isEmpty())
            MusteriYukle(kod);
    }
}

void TfrmListeMain::PlasiyerListesiYukle()
{
    Sorgu q(m_veri.dbSirket(), qryPlasiyerListesi);
    q.ac();
    if (q.bos())
        return;
    m_plasiyerListesi->clear();
    for (bool var = true; var; var = q.sonraki()) {
        auto *satir = new QStandardItem(q.deger("PLS1").toString());
        satir->setData(q.deger("PLASIYER_KODU").toString(), Qt::UserRole);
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
    auto *yerlesim = new QHBoxLayout(sepet);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    m_cariPaneli = new CariPaneli(m_veri, m_ayarlar, m_kullanici, sepet);
    yerlesim->addWidget(m_cariPaneli);
    yerlesim->addStretch(1);
    connect(m_cariPaneli, &CariPaneli::cariSecildi, this, &TfrmListeMain::cariPanelindenSec);
    // The list follows the baskets and connections of the moment each time the page is shown.
    connect(m_isAlani, &QTabWidget::currentChanged, m_cariPaneli, [this, sepet] {
        if (m_isAlani->currentWidget() == sepet)
            m_cariPaneli->CariPaneliYukle();
    });
    if (m_isAlani->currentWidget() == sepet)
        m_cariPaneli->CariPaneliYukle();
}

void TfrmListeMain::cariPanelindenSec(const QString &kod)
{
    MusteriYukle(kod);
    kilitMesaji();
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
    cariPaneliniGoster();
    kilitMesaji();
}

void TfrmListeMain::kilitMesaji()
{
    if (m_kullanici.faturaKilitliMi())
        MesajGoster("Müşteri Fatura işlemlerine kilitli", MesajTuru::Dikkat);
    else if (m_kullanici.tamamenKilitliMi())
        MesajGoster("Müşteri Tüm işlemlere Kilitli", MesajTuru::Dikkat);
}
