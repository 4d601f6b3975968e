#include "Sahneler.h"

#include "Gezinti.h"
#include "data/Baglanti.h"
#include "orders/CariPaneli.h"
#include "session/Oturum.h"

#include <QLineEdit>
#include <QObject>
#include <QToolButton>

namespace {

QWidget *panel(Baglanti *baglanti, const QString &aranan)
{
    // The session the panel reads, freed after it: on the demo world, or never connected
    // (the panel without a database).
    const bool acik = baglanti && baglanti->acikMi();
    auto *oturum = acik ? new Oturum(baglanti->ayarlar()) : new Oturum(BaglantiAyarlari{});
    // The demo world's settings: the panel on, 30 days of grace.
    oturum->ayarlar().SepetRehber_HizliCari = true;
    oturum->ayarlar().Vade_GecmisGun = 30;
    oturum->kullanici().Plasiyermi = true;
    oturum->kullanici().CariKodu = QStringLiteral("C0001");
    if (acik)
        oturum->dbSirket().ac();
    auto *p = new CariPaneli(*oturum);
    QObject::connect(p, &QObject::destroyed, [oturum] { delete oturum; });
    p->resize(p->sizeHint().width(), 760);
    if (acik) {
        if (aranan.isEmpty()) {
            p->CariPaneliYukle();
        } else {
            p->findChild<QLineEdit *>(QStringLiteral("edtSepetCari"))->setText(aranan);
            p->findChild<QToolButton *>(QStringLiteral("btnAraCari"))->click();
        }
    }
    return p;
}

} // namespace

void cariPaneliSahneleriniEkle(std::function<Baglanti *()> baglantiVer)
{
    auto baglanti = [baglantiVer] { return baglantiVer ? baglantiVer() : nullptr; };
    Gezinti::ekle(QStringLiteral("pnlCari"), [baglanti] { return panel(baglanti(), QString()); });
    Gezinti::ekle(QStringLiteral("pnlCari-arama"), [baglanti] { return panel(baglanti(), QStringLiteral("oto")); });
}
