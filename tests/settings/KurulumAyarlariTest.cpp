#include "GeciciProgramKlasoru.h"
#include "common/IniDosyasi.h"
#include "common/Mesajlar.h"
#include "settings/KurulumAyarlari.h"

#include <gtest/gtest.h>

TEST(KurulumAyarlariTest, TerminalAndLoginModeAndAClearMessageWithoutTheFile)
{
    GeciciProgramKlasoru klasor;
    QStringList mesajlar;
    MesajYakalayiciAyarla([&](const MesajOlayi &o) {
        mesajlar << o.metin;
        return true;
    });

    EXPECT_EQ(KurulumAyarlari::zevinfo("TerminalNo"), QString());
    ASSERT_EQ(mesajlar.size(), 1);
    EXPECT_TRUE(mesajlar.first().contains("Kurulum.ini"));

    IniYaz(KurulumAyarlari::DosyaAdi, "Kurulum", "TerminalNo", " 12 ");
    IniYaz(KurulumAyarlari::DosyaAdi, "Kurulum", "MP", "0");
    EXPECT_EQ(KurulumAyarlari::zevinfo("TerminalNo"), "12");
    EXPECT_EQ(KurulumAyarlari::zevinfo("MP"), "0");
    EXPECT_EQ(KurulumAyarlari::zevinfo("Baska"), QString()) << "any other name gives nothing";
    EXPECT_EQ(mesajlar.size(), 1);
    MesajYakalayiciAyarla(nullptr);
}
