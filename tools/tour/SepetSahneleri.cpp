/*
 * Registers the basket page as the demo customer sees it and as his representative sees it, plus
 * the list of baskets holding one product. Each window gets its own session from yeniOturum,
 * deleted from the window's destroyed signal. Data loading steps run only on an open demo
 * database, so without one the windows are photographed empty.
 */
#include "Sahneler.h"

#include "Gezinti.h"
#include "data/Baglanti.h"
#include "data/Sorgu.h"
#include "orders/CariPaneli.h"
#include "orders/SepetSayfasi.h"
#include "orders/TfrmUrunSepetListesi.h"
#include "session/Oturum.h"
#include "settings/AyarlarTablosu.h"

#include <QButtonGroup>
#include <QObject>
#include <QRadioButton>

namespace {

// The session a window reads (the caller frees it with the window): on the demo world, or
// never connected.
Oturum *yeniOturum(Baglanti *baglanti)
{
    // A connection that is not open gives a session with default connection settings, and its
    // company connection is not opened.
    const bool acik = baglanti && baglanti->acikMi();
    auto *o = acik ? new Oturum(baglanti->ayarlar()) : new Oturum(BaglantiAyarlari{});
    if (acik)
        o->dbSirket().ac();
    return o;
}

// The demo customer's basket on the whole-basket scope, as the customer or as his
// representative with the customer panel on the left.
QWidget *sepet(Baglanti *baglanti, bool temsilci)
{
    Oturum *o = yeniOturum(baglanti);
    TProgramUser &u = o->kullanici();
    u.CariKodu = QStringLiteral("C0001");
    // The representative flags, the representative code and special pricing switch together, so
    // one flag chooses between the two scenes.
    u.Plasiyermi = temsilci;
    u.PlasiyerKodu = temsilci ? QStringLiteral("P01") : QString();
    u.IsOzelFiyat = temsilci;
    u.TerninalNo = 1;
    o->ayarlar().SepetRehber_HizliCari = true;
    o->ayarlar().Vade_GecmisGun = 30;
    auto *sayfa = new SepetSayfasi(*o);
    QObject::connect(sayfa, &QObject::destroyed, [o] { delete o; });
    EkranAyarlari e;
    e.karsilanabilirToplamlarGorunur = true;
    e.sevkiyatYeriGorunur = true;
    sayfa->ekranAyarlariniUygula(e);
    // Two delivery places are given so the delivery-place field has choices.
    sayfa->setSevkiyatYerleri({{QStringLiteral("Merkez"), QStringLiteral("11"), 1},
                               {QStringLiteral("Ankara Şube"), QStringLiteral("22"), 2}});
    if (temsilci) {
        // The customer panel is added only for the representative, and filled only from an open
        // database.
        auto *panel = new CariPaneli(*o);
        sayfa->solPanelEkle(panel);
        if (baglanti && baglanti->acikMi())
            panel->CariPaneliYukle();
    }
    // Selects the whole-basket scope before the basket is shown.
    sayfa->findChild<QRadioButton *>(QStringLiteral("rdoSepet1"))->setChecked(true);
    sayfa->resize(1500, 760);
    // Loads the basket tab's rows only when there is an open database.
    if (baglanti && baglanti->acikMi())
        sayfa->tabSepetShow();
    return sayfa;
}

// The baskets holding the product that most baskets hold.
QWidget *urunSepetleri(Baglanti *baglanti)
{
    QString stok;
    if (baglanti && baglanti->acikMi()) {
        // The product in the most basket rows wins, and ties go to the lowest stock code.
        Sorgu q(*baglanti, "SELECT stok_kodu, COUNT(*) AS ADET FROM tb_sepet GROUP BY stok_kodu"
                           " ORDER BY ADET DESC, stok_kodu");
        q.ac();
        if (!q.bos())
            stok = q.deger(0).toString();
    }
    Oturum *o = yeniOturum(baglanti);
    auto *pencere = new TfrmUrunSepetListesi(*o, stok);
    QObject::connect(pencere, &QObject::destroyed, [o] { delete o; });
    // Without a product code the list stays unloaded.
    if (!stok.isEmpty())
        pencere->yukle();
    return pencere;
}

} // namespace

void sepetSahneleriniEkle(GezintiBaglantisi baglantiVer)
{
    auto baglanti = [baglantiVer] { return baglantiVer ? baglantiVer() : nullptr; };
    Gezinti::ekle(QStringLiteral("tabSepet-musteri"), [baglanti] { return sepet(baglanti(), false); });
    Gezinti::ekle(QStringLiteral("tabSepet-temsilci"), [baglanti] { return sepet(baglanti(), true); });
    Gezinti::ekle(QStringLiteral("TfrmUrunSepetListesi"), [baglanti] { return urunSepetleri(baglanti()); });
}
