/*
 * Registers the column-settings dialog on a session of the demo database, or a plain message label
 * when no open connection is given.
 */
#include "Sahneler.h"

#include "Gezinti.h"
#include "data/Baglanti.h"
#include "session/Oturum.h"
#include "ui/TfrmKolonAyar.h"

#include <QLabel>
#include <QObject>

void kolonAyarSahneleriniEkle(std::function<Baglanti *()> baglantiVer)
{
    Gezinti::ekle(QStringLiteral("TfrmKolonAyar"), [baglantiVer]() -> QWidget * {
        Baglanti *baglanti = baglantiVer ? baglantiVer() : nullptr;
        if (!baglanti || !baglanti->acikMi())
            return new QLabel(QStringLiteral("Veritabanı yok: kolon ayarları okunamadı"));
        // The session the dialog reads, freed after it.
        auto *oturum = new Oturum(baglanti->ayarlar());
        oturum->dbSirket().ac();
        oturum->kullanici().CariKodu = QStringLiteral("C0001");
        // The seven discount column titles get readable names; the pre-increment makes them run
        // from "İsk 1" to "İsk 7".
        TProperties &a = oturum->ayarlar();
        int sira = 0;
        for (QString *baslik : {&a.IskKolon1, &a.IskKolon2, &a.IskKolon3, &a.IskKolon4, &a.IskKolon5, &a.IskKolon6,
                                &a.IskKolon7})
            *baslik = QStringLiteral("İsk %1").arg(++sira);
        auto *pencere = new TfrmKolonAyar(*oturum);
        // The session is deleted from the dialog's destroyed signal, after the dialog is gone.
        QObject::connect(pencere, &QObject::destroyed, [oturum] { delete oturum; });
        return pencere;
    });
}
