#include "Sahneler.h"

#include "Gezinti.h"
#include "data/Baglanti.h"
#include "session/TProgramUser.h"
#include "orders/CariPaneli.h"
#include "settings/TProperties.h"

#include <QLineEdit>
#include <QObject>
#include <QToolButton>
#include <memory>

namespace {

// What the panel reads, freed with it.
struct PanelOrtami : QObject
{
    TProperties ayarlar;
    TProgramUser kullanici;
    std::unique_ptr<Baglanti> bosBaglanti; // never opened: the panel without a database
};

QWidget *panel(Baglanti *baglanti, const QString &aranan)
{
    auto *ortam = new PanelOrtami;
    // The demo world's settings: the panel on, 30 days of grace.
    ortam->ayarlar.SepetRehber_HizliCari = true;
    ortam->ayarlar.Vade_GecmisGun = 30;
    ortam->kullanici.Plasiyermi = true;
    ortam->kullanici.CariKodu = QStringLiteral("C0001");
    const bool acik = baglanti && baglanti->acikMi();
    if (!acik) {
        ortam->bosBaglanti = std::make_unique<Baglanti>(BaglantiAyarlari{});
        baglanti = ortam->bosBaglanti.get();
    }
    auto *p = new CariPaneli(*baglanti, ortam->ayarlar, ortam->kullanici);
    QObject::connect(p, &QObject::destroyed, [ortam] { delete ortam; });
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
