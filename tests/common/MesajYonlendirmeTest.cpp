#include "common/Mesajlar.h"
#include "ui/MesajPenceresi.h"

#include <QList>
#include <QScopeGuard>
#include <gtest/gtest.h>

// The windows the widgets layer sets at start show what no catcher took; a catcher (automated
// runs, tests) comes first; with neither, a message goes to the error output and a question
// is answered "Hayır", never "Evet".
TEST(MesajYonlendirmeTest, CatcherFirstThenTheWindowsAndWithoutEitherNoIsTheAnswer)
{
    const auto sonunda = qScopeGuard([] {
        MesajYakalayiciAyarla(nullptr);
        MesajPencereleriniKur(); // the program's windows, as the test program set them
    });
    QList<MesajOlayi> pencereler;
    MesajGostericisiAyarla([&](const MesajOlayi &o) {
        pencereler << o;
        return true;
    });
    MesajGoster("Sipariş kaydedildi", MesajTuru::Olumlu);
    EXPECT_TRUE(SoruSor("Devam?"));
    SistemHataKutusu("Ayarlar okunamadı", "Hata");
    ASSERT_EQ(pencereler.size(), 3);
    EXPECT_EQ(pencereler[0].tur, MesajOlayi::Tur::Mesaj);
    EXPECT_EQ(pencereler[0].mesajTuru, MesajTuru::Olumlu);
    EXPECT_EQ(pencereler[1].tur, MesajOlayi::Tur::Soru);
    EXPECT_EQ(pencereler[2].baslik, "Hata");

    QList<MesajOlayi> yakalananlar;
    MesajYakalayiciAyarla([&](const MesajOlayi &o) {
        yakalananlar << o;
        return false;
    });
    MesajGoster("Bağlantı koptu", MesajTuru::Uyari);
    EXPECT_FALSE(SoruSor("Çıkılsın mı?"));
    EXPECT_EQ(yakalananlar.size(), 2);
    EXPECT_EQ(pencereler.size(), 3) << "a catcher keeps messages from the windows";
    MesajYakalayiciAyarla(nullptr);

    MesajGostericisiAyarla(nullptr);
    testing::internal::CaptureStderr();
    MesajGoster("Kurulum ayarları okunamadı", MesajTuru::Uyari);
    const bool cevap = SoruSor("Silinsin mi?");
    const std::string hata = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(cevap);
    EXPECT_NE(hata.find("Kurulum ayarları okunamadı"), std::string::npos) << hata;
    EXPECT_NE(hata.find("Silinsin mi?"), std::string::npos) << hata;
}
