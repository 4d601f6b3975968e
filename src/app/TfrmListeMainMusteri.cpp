#include "TfrmListeMain.h"

#include "data/TDataListeModul.h"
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
