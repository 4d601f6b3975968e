/*
 * Checks that a start-up sequence runs its steps in ascending number, whatever order they were
 * added in, and that it stops at the first step that returns false.
 */
#include "session/BaslangicSirasi.h"

#include <gtest/gtest.h>

TEST(BaslangicSirasiTest, StepsRunByNumberAndAFailedStepEndsTheSequence)
{
    BaslangicSirasi sira;
    QStringList calisan;
    auto adim = [&](const QString &ad, bool sonuc) {
        // ad and sonuc are copied into the step because adim's parameters are gone by the time the
        // sequence runs; only calisan is shared by reference.
        return [&calisan, ad, sonuc] {
            calisan << ad;
            return sonuc;
        };
    };
    sira.ekle(13, "başlık", adim("başlık", true));
    sira.ekle(2, "giriş", adim("giriş", true));
    sira.ekle(8, "ekran", adim("ekran", true));
    EXPECT_TRUE(sira.calistir());
    EXPECT_EQ(calisan, QStringList({"giriş", "ekran", "başlık"}));
    EXPECT_EQ(sira.adlar().first(), "2. giriş");

    calisan.clear();
    sira.ekle(6, "cari seçimi", adim("cari seçimi", false)); // a cancelled customer pick
    EXPECT_FALSE(sira.calistir());
    EXPECT_EQ(calisan, QStringList({"giriş", "cari seçimi"}));
}
