/*
 * Checks that TutarYaziyla spells an amount as upper-case Turkish words written together, each
 * part ending in ".TL " or ".KR ". Mode 0 gives both parts joined by " / ", mode 1 only the lira
 * part and mode 2 only the kuruş part. Kuruş are cut to two digits, never rounded, and a zero part
 * keeps only its suffix. Negative amounts, NaN, infinities, amounts from 1e15 up, and modes 3 and
 * -1 throw std::out_of_range.
 */
#include "common/TutarYaziyla.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

TEST(TutarYaziylaTest, WordsForTypicalAndEdgeAmounts)
{
    // Each row pairs a mode and an amount with the exact expected text. 1000 is "BİN" with no
    // "BİR" in front, while 1000000 keeps "BİRMİLYON". 999999999999999 is the largest amount
    // listed.
    struct Durum { int mod; double tutar; const char16_t *beklenen; } durumlar[] = {
        {0, 0, u".TL / .KR "},
        {1, 1000, u"BİN.TL "},
        {1, 1001, u"BİNBİR.TL "},
        {1, 101000, u"YÜZBİRBİN.TL "},
        {1, 1000000, u"BİRMİLYON.TL "},
        {1, 1001000, u"BİRMİLYONBİN.TL "},
        {1, 1000000000, u"BİRMİLYAR.TL "},
        {1, 100, u"YÜZ.TL "},
        {1, 210, u"İKİYÜZON.TL "},
        {1, 90, u"DOKSAN.TL "},
        {0, 1234.5, u"BİNİKİYÜZOTUZDÖRT.TL / ELLİ.KR "},
        {0, 12.349, u"ONİKİ.TL / OTUZDÖRT.KR "},   // third kuruş digit dropped
        {2, 0.999, u"DOKSANDOKUZ.KR "},            // not rounded up
        {2, 0.05, u"BEŞ.KR "},
        {2, 7, u".KR "},
        {0, 0.1 + 0.2, u".TL / OTUZ.KR "},          // 15 significant digits hide the binary error
        {2, 0.00001, u".KR "},
        {0, 12345678901234.56, u"ONİKİTRİLYONÜÇYÜZKIRKBEŞMİLYARALTIYÜZYETMİŞSEKİZMİLYONDOKUZYÜZBİRBİNİKİYÜZOTUZDÖRT.TL / ALTMIŞ.KR "},
        {1, 999999999999999, u"DOKUZYÜZDOKSANDOKUZTRİLYONDOKUZYÜZDOKSANDOKUZMİLYARDOKUZYÜZDOKSANDOKUZMİLYON"
                             u"DOKUZYÜZDOKSANDOKUZBİNDOKUZYÜZDOKSANDOKUZ.TL "},
    };
    // Streaming the mode and the amount names the failing row, which EXPECT_EQ alone would not
    // show.
    for (const auto &d : durumlar)
        EXPECT_EQ(TutarYaziyla(d.mod, d.tutar), QString::fromUtf16(d.beklenen)) << d.mod << " " << d.tutar;
}

TEST(TutarYaziylaTest, ModesShareTheSameParts)
{
    EXPECT_EQ(TutarYaziyla(0, 2025.07), QStringLiteral("İKİBİNYİRMİBEŞ.TL / YEDİ.KR "));
    EXPECT_EQ(TutarYaziyla(1, 2025.07), QStringLiteral("İKİBİNYİRMİBEŞ.TL "));
    EXPECT_EQ(TutarYaziyla(2, 2025.07), QStringLiteral("YEDİ.KR "));
}

TEST(TutarYaziylaTest, OutOfRangeThrows)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double sonsuz = std::numeric_limits<double>::infinity();
    // 1e15 is one above the largest accepted amount, so the accepted range ends exactly there.
    const struct { int mod; double tutar; } durumlar[] = {
        {0, -0.01}, {0, 1e15}, {1, 2e18}, {0, nan}, {0, sonsuz}, {0, -sonsuz}, {3, 1}, {-1, 1},
    };
    for (const auto &d : durumlar)
        EXPECT_THROW(TutarYaziyla(d.mod, d.tutar), std::out_of_range) << d.mod << " " << d.tutar;
    // Negative zero does not count as below zero and gives the same text as 0.
    EXPECT_EQ(TutarYaziyla(0, -0.0), QStringLiteral(".TL / .KR "));
}
