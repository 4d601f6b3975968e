/*
 * Registers three login windows with the screenshot tour. Each window gets its own settings, user
 * and data module, which live exactly as long as the window. ortamla creates this bundle, lets the
 * factory build the window on it, and deletes the bundle when the window is destroyed.
 */
#include "GirisTuru.h"

#include "TfrmGirisEkrani.h"
#include "TfrmTransfer.h"
#include "TfrmUserPasswordChange.h"
#include "app/Tur.h"
#include "data/TDataListeModul.h"
#include "login/TProgramUser.h"
#include "settings/TProperties.h"

#include <QObject>
#include <memory>

namespace {

// What a login window needs, freed together with the window.
struct TurOrtami : QObject
{
    TProperties ayarlar;
    TProgramUser kullanici;
    // Declared after ayarlar and kullanici, so both are constructed before the data module that
    // receives them.
    TDataListeModul veri{ayarlar, kullanici};
};

template <typename Uretici>
QWidget *ortamla(Uretici uretici)
{
    auto *ortam = new TurOrtami;
    QWidget *pencere = uretici(*ortam);
    // The bundle has no parent; this connection is the only thing that deletes it, when the window
    // is destroyed.
    QObject::connect(pencere, &QObject::destroyed, [ortam] { delete ortam; });
    return pencere;
}

}

void girisPencereleriniTuraEkle()
{
    Tur::ekle("TfrmGirisEkrani", [] {
        return ortamla([](TurOrtami &o) {
            auto *pencere = new TfrmGirisEkrani(o.veri, o.ayarlar, o.kullanici, nullptr);
            // The tour shows the login window in customer mode.
            pencere->setGirisSekli(TDataListeModul::Musteri);
            return pencere;
        });
    });
    Tur::ekle("TfrmUserPasswordChange", [] {
        return ortamla([](TurOrtami &o) { return new TfrmUserPasswordChange(false, o.veri, o.kullanici); });
    });
    Tur::ekle("TfrmTransfer", [] {
        return ortamla([](TurOrtami &o) { return new TfrmTransfer(o.veri, o.ayarlar); });
    });
}
