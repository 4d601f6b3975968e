/*
 * Registers the two error windows, filled with fixed sample text so they can be photographed
 * without a real failure.
 */
#include "Sahneler.h"

#include "Gezinti.h"
#include "common/Surum.h"
#include "ui/TfrmHata.h"
#include "ui/TfrmHataAciklama.h"
#include "data/Baglanti.h"

#include <QCoreApplication>

void hataSahneleriniEkle()
{
    Gezinti::ekle(QStringLiteral("TfrmHata"), [] {
        auto *pencere = new TfrmHata;
        pencere->fSenderClassName = QStringLiteral("QPushButton");
        pencere->fClassName = QStringLiteral("VeritabaniHatasi");
        pencere->fCaption = QStringLiteral("Dorvex B2B");
        // The version is read from the running executable's file.
        pencere->fVersion = DosyaVersiyonu(QCoreApplication::applicationFilePath());
        pencere->fHata = QStringLiteral("DİKKAT! Hata Algılandı!\r\nTespit Edilen hata türü : \r\n"
                                        "column \"stok_kodux\" does not exist");
        return pencere;
    });
    Gezinti::ekle(QStringLiteral("TfrmHataAciklama"), [] {
        // The window never touches the database unless "Tekrar Dene" is pressed.
        auto *baglanti = new Baglanti(BaglantiAyarlari{});
        auto *pencere = new TfrmHataAciklama(
            *baglanti, 1001,
            QStringLiteral("Netsis Uyari Mesajı: Cari hesap kodu bulunamadı (120.01.0042). Sipariş kaydedilemedi."));
        // The never-opened connection is deleted only when the window's destroyed signal fires,
        // after the window no longer uses it.
        QObject::connect(pencere, &QObject::destroyed, [baglanti] { delete baglanti; });
        return pencere;
    });
}
