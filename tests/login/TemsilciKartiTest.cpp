/*
 * Tests TemsilciKarti's chat link. sohbetAdresi builds an https address from the server set with
 * setSohbetSunucusu and the text of lblTemsilciCep. Clicking cxImage2 hands that address to the
 * opener set through KabukAciciAyarla and reports through the message hook only when opening
 * fails. Both hooks are set back to nullptr before the checks.
 */
#include "ui/KabukAc.h"
#include "common/Mesajlar.h"
#include "login/TemsilciKarti.h"

#include <QLabel>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Spaces are dropped and the leading 0 becomes 90, so "0533 370 28 64" gives phone=905333702864.
// Characters such as & = # are percent-encoded within the phone value, and a host with a path, or
// no host, gives an empty address.
TEST(TemsilciKartiTest, ChatAddressCarriesTheMobileNumberAsAQueryValue)
{
    const struct
    {
        const char *sunucu;
        const char *cep;
        const char *beklenen; // empty: no address
    } durumlar[] = {
        {"api.whatsapp.com", "0533 370 28 64", "https://api.whatsapp.com/send?phone=905333702864"},
        {"chat.example.com", " 0532  206 42 94 ", "https://chat.example.com/send?phone=905322064294"},
        // Whatever the server holds, it stays inside the phone value.
        {"api.whatsapp.com", "0533&text=x#y", "https://api.whatsapp.com/send?phone=90533%26text%3Dx%23y"},
        // A host setting that is not a host name leads nowhere.
        {"evil.example/x?a=", "0533 370 28 64", ""},
        {"", "0533 370 28 64", ""},
    };
    for (const auto &d : durumlar) {
        TemsilciKarti kart;
        kart.setSohbetSunucusu(d.sunucu);
        kart.findChild<QLabel *>("lblTemsilciCep")->setText(QString::fromUtf8(d.cep));
        EXPECT_EQ(kart.sohbetAdresi().toString(QUrl::FullyEncoded), QString::fromUtf8(d.beklenen)) << d.cep;
    }
}

TEST(TemsilciKartiTest, LongAddressesAreCutAndTheClickOpensTheAddressOrSaysItCannot)
{
    TemsilciKarti kart;
    kart.setSohbetSunucusu("api.whatsapp.com");
    // Four hundred digits give an encoded address cut to exactly 300 bytes.
    kart.findChild<QLabel *>("lblTemsilciCep")->setText(QString(400, QLatin1Char('5')));
    EXPECT_EQ(kart.sohbetAdresi().toEncoded().size(), 300);

    kart.findChild<QLabel *>("lblTemsilciCep")->setText("0533 370 28 64");
    QList<QUrl> acilanlar;
    bool basarili = true;
    KabukAciciAyarla([&](const QUrl &adres) {
        acilanlar << adres;
        return basarili;
    });
    QStringList mesajlar;
    MesajYakalayiciAyarla([&](const MesajOlayi &olay) {
        mesajlar << olay.metin;
        return true;
    });
    auto *resim = kart.findChild<QToolButton *>("cxImage2");
    resim->click();
    // The second click's opener reports failure, so only that click produces a message, and the
    // message names the host.
    basarili = false;
    resim->click();
    KabukAciciAyarla(nullptr);
    MesajYakalayiciAyarla(nullptr);

    ASSERT_EQ(acilanlar.size(), 2);
    EXPECT_EQ(acilanlar[0], kart.sohbetAdresi());
    ASSERT_EQ(mesajlar.size(), 1) << "only the failed opening is reported";
    EXPECT_TRUE(mesajlar[0].contains("api.whatsapp.com"));
}

} // namespace
