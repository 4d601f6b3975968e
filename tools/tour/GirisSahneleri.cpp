/*
 * Registers the login-area windows with the tour, each built on a fresh session that is freed
 * together with its window.
 */
#include "Sahneler.h"

#include "Gezinti.h"
#include "login/TfrmGirisEkrani.h"
#include "login/TfrmTransfer.h"
#include "login/TfrmUserPasswordChange.h"
#include "session/Oturum.h"

#include <QObject>
#include <memory>

namespace {

// What a login window needs, freed together with the window.
struct SahneOrtami : QObject
{
    Oturum oturum;
};

// Creates the environment on the heap, lets the given function build the window on its session,
// and deletes the environment from the window's destroyed signal, so the session is freed after
// the window and never before it.
template <typename Uretici>
QWidget *ortamla(Uretici uretici)
{
    auto *ortam = new SahneOrtami;
    QWidget *pencere = uretici(*ortam);
    QObject::connect(pencere, &QObject::destroyed, [ortam] { delete ortam; });
    return pencere;
}

}

void girisSahneleriniEkle()
{
    Gezinti::ekle("TfrmGirisEkrani", [] {
        return ortamla([](SahneOrtami &o) {
            auto *pencere = new TfrmGirisEkrani(o.oturum, nullptr);
            // The login window is shown in its customer form.
            pencere->setGirisSekli(TDataListeModul::Musteri);
            return pencere;
        });
    });
    Gezinti::ekle("TfrmUserPasswordChange", [] {
        return ortamla([](SahneOrtami &o) { return new TfrmUserPasswordChange(false, o.oturum); });
    });
    Gezinti::ekle("TfrmTransfer", [] {
        return ortamla([](SahneOrtami &o) { return new TfrmTransfer(o.oturum); });
    });
}
