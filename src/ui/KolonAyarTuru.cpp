/*
 * Registers a factory named "TfrmKolonAyar" with Tur that builds the column settings dialog when
 * the tour runs. The factory asks baglantiVer for a connection and, if there is none or it is
 * closed, returns a plain label instead. Otherwise it fills a heap-held settings and user pair
 * that lives exactly as long as the dialog.
 */
#include "ui/KolonAyarTuru.h"

#include "app/Tur.h"
#include "data/Baglanti.h"
#include "login/TProgramUser.h"
#include "settings/TProperties.h"
#include "ui/TfrmKolonAyar.h"

#include <QLabel>
#include <QObject>

namespace {

// What the dialog reads, freed with it.
struct KolonAyarOrtami : QObject
{
    // Handed to the dialog, and kept alive until the dialog is destroyed.
    TProperties ayarlar;
    TProgramUser kullanici;
};

} // namespace

void kolonAyarPenceresiniTuraEkle(std::function<Baglanti *()> baglantiVer)
{
    Tur::ekle(QStringLiteral("TfrmKolonAyar"), [baglantiVer]() -> QWidget * {
        // An empty baglantiVer and a null connection both end in the label below.
        Baglanti *baglanti = baglantiVer ? baglantiVer() : nullptr;
        if (!baglanti || !baglanti->acikMi())
            return new QLabel(QStringLiteral("Veritabanı yok: kolon ayarları okunamadı"));
        auto *ortam = new KolonAyarOrtami;
        ortam->kullanici.CariKodu = QStringLiteral("C0001");
        int sira = 0;
        // ++sira numbers the seven headers from 1, so they read "İsk 1" to "İsk 7".
        for (QString *baslik : {&ortam->ayarlar.IskKolon1, &ortam->ayarlar.IskKolon2, &ortam->ayarlar.IskKolon3,
                                &ortam->ayarlar.IskKolon4, &ortam->ayarlar.IskKolon5, &ortam->ayarlar.IskKolon6,
                                &ortam->ayarlar.IskKolon7})
            *baslik = QStringLiteral("İsk %1").arg(++sira);
        auto *pencere = new TfrmKolonAyar(*baglanti, ortam->kullanici, ortam->ayarlar, {});
        // ortam has no parent, so this lambda alone frees it when the dialog is destroyed.
        QObject::connect(pencere, &QObject::destroyed, [ortam] { delete ortam; });
        return pencere;
    });
}
