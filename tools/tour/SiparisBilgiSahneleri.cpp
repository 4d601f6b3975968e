#include "Sahneler.h"

#include "Gezinti.h"
#include "data/Baglanti.h"
#include "orders/TfrmSiparisBilgi.h"
#include "session/Oturum.h"
#include "session/TProgramUser.h"
#include "settings/TProperties.h"

#include <QComboBox>

namespace {

// The shipping dialog of C0001: as it opens for a representative (the customer's last order
// shown), and for the customer himself with a type chosen and balance tracking on.
QWidget *pencere(Baglanti *db, bool temsilci)
{
    auto *oturum = db ? new Oturum(db->ayarlar()) : new Oturum;
    if (db && db->acikMi())
        oturum->dbSirket().ac();
    TProgramUser &k = oturum->kullanici();
    k.CariKodu = QStringLiteral("C0001");
    k.Plasiyermi = temsilci;
    k.PlasiyerKodu = temsilci ? QStringLiteral("P01") : QString();
    oturum->ayarlar().BakiyeTakibi = !temsilci;
    QWidget *p = nullptr;
    try {
        p = new TfrmSiparisBilgi(*oturum);
    } catch (...) {
        delete oturum;
        throw;
    }
    QObject::connect(p, &QObject::destroyed, [oturum] { delete oturum; });
    if (!temsilci) {
        auto *kutu = p->findChild<QComboBox *>("cmbSevkSekli");
        if (kutu->count() > 2)
            kutu->setCurrentIndex(2);
    }
    p->show();
    return p;
}

} // namespace

void siparisBilgiSahneleriniEkle(GezintiBaglantisi baglantiVer)
{
    auto db = [baglantiVer] { return baglantiVer ? baglantiVer() : nullptr; };
    Gezinti::ekle(QStringLiteral("TfrmSiparisBilgi"), [db] { return pencere(db(), true); });
    Gezinti::ekle(QStringLiteral("TfrmSiparisBilgi_Secili"), [db] { return pencere(db(), false); });
}
