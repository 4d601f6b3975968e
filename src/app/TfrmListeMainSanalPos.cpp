#include "TfrmListeMain.h"

#include "finance/SanalPosSayfasi.h"

#include <QTabWidget>
#include <QToolButton>

// The virtual-POS page in the work area, its toolbar button, and the way order placement
// sends a customer who must pay first to the payment page.

void TfrmListeMain::sanalPosSayfasiniKur()
{
    QWidget *sayfa = m_isAlani->findChild<QWidget *>("tabSanalPOS");
    m_sanalPosSayfasi = new SanalPosSayfasi(m_oturum, sayfa);
    sayfaYerlestir(QStringLiteral("tabSanalPOS"), m_sanalPosSayfasi);
    m_sanalPosSayfasi->baslangicAdimlariniEkle(m_baslangic);
    if (auto *dugme = findChild<QToolButton *>("btnSanalPos"))
        connect(dugme, &QToolButton::clicked, this, &TfrmListeMain::btnSanalPosClick);
}

void TfrmListeMain::btnSanalPosClick()
{
    // The payment tab rather than the receipts: the receipt list is not part of this page.
    QTabWidget *sekmeler = m_sanalPosSayfasi->sekmeler();
    sekmeler->setCurrentWidget(sekmeler->findChild<QWidget *>("tabPos"));
    sayfaAc(QStringLiteral("tabSanalPOS"));
}

void TfrmListeMain::sanalPosaYonlendir(int odemeNo)
{
    if (odemeNo == 0)
        return;
    // The page opens the request's address and lets its next showing pass, so that bringing
    // it to front records no second request.
    m_sanalPosSayfasi->siparisOdemesiniAc(odemeNo);
    QTabWidget *sekmeler = m_sanalPosSayfasi->sekmeler();
    sekmeler->setCurrentWidget(sekmeler->findChild<QWidget *>("tabPos"));
    sayfaAc(QStringLiteral("tabSanalPOS"));
}
