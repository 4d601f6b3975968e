#include "Sahneler.h"

#include "Gezinti.h"
#include "data/Baglanti.h"
#include "ui/rehber/TBaseRehberForm.h"
#include "ui/rehber/TRehber.h"

#include <QLineEdit>
#include <QObject>

namespace {

// A lookup with nothing to search on: a connection that is never opened, freed with the
// dialog.
TBaseRehberForm *bosRehber(int tur)
{
    auto *baglanti = new Baglanti(BaglantiAyarlari{});
    TBaseRehberForm *form = TRehber::olustur(tur, {}, *baglanti);
    QObject::connect(form, &QObject::destroyed, [baglanti] { delete baglanti; });
    return form;
}

// The lookup after a search, the name field filled with `yazilan` when given.
TBaseRehberForm *arananRehber(int tur, Baglanti *baglanti, const QString &yazilan = {})
{
    if (!baglanti || !baglanti->acikMi())
        return bosRehber(tur);
    TBaseRehberForm *form = TRehber::olustur(tur, {}, *baglanti);
    if (auto *alan = form->findChild<QLineEdit *>(QStringLiteral("cari_isim")))
        alan->setText(yazilan);
    form->btnBulClick();
    return form;
}

} // namespace

void rehberSahneleriniEkle(std::function<Baglanti *()> baglantiVer)
{
    auto baglanti = [baglantiVer] { return baglantiVer ? baglantiVer() : nullptr; };
    for (int tur = 0; tur < RehberTuruSayisi; ++tur)
        Gezinti::ekle(QStringLiteral("TBaseRehberForm-") + rehberTanimi(tur)->ad,
                  [tur, baglanti] { return arananRehber(tur, baglanti()); });
    Gezinti::ekle(QStringLiteral("TBaseRehberForm-rbCari-arama"),
              [baglanti] { return arananRehber(rbCari, baglanti(), QStringLiteral("karadeniz")); });
}
