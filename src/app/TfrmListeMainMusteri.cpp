#include "TfrmListeMain.h"

#include "data/TDataListeModul.h"
#include "common/Mesajlar.h"
#include "login/TProgramUser.h"
#include "settings/TProperties.h"

#include <QLabel>

// The current customer in the window: the name bar and the status bar.

void TfrmListeMain::MusteriYukle(const QString &kod)
{
    TProgramUser &u = *m_kullanici;
    u.MusteriYukle(m_veri->dbSirket(), kod);
    findChild<QLabel *>("lblMusteriAdi")->setText(u.Cariisim + m_ayarlar->EkBilgi);
    const QString paneller[] = {"Kodu : " + kod, "Ünvanı : " + u.Cariisim,
                                QString("Terminal No: %1").arg(u.TerninalNo), "K1 : " + u.KosulKodu,
                                "Tel: " + u.CariTel};
    for (int i = 0; i < 5; ++i)
        findChild<QLabel *>(QString("pnlDurum%1").arg(i))->setText(paneller[i]);
    // The basket and the search pages refresh themselves for the new customer once they exist.
}

void TfrmListeMain::yetkiVeKilitMesajlari()
{
    const TProgramUser &u = *m_kullanici;
    if (u.Plasiyermi != QLatin1String("E")) {
        m_veri->YetkiYukle(u.CariKodu, u.TerninalNo);
        if (m_ayarlar->FaturaKilit && u.Durumu == QLatin1String("B"))
            MesajGoster(m_ayarlar->FaturaMesaj, 1);
        return;
    }
    kilitMesaji();
}

void TfrmListeMain::kilitMesaji()
{
    const QString &durum = m_kullanici->Durumu;
    if (durum == QLatin1String("B"))
        MesajGoster("Müşteri Fatura işlemlerine kilitli", 1);
    else if (durum == QLatin1String("C"))
        MesajGoster("Müşteri Tüm işlemlere Kilitli", 1);
}
