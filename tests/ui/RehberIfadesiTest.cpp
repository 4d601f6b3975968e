#include "ui/rehber/RehberIfadesi.h"

#include <gtest/gtest.h>

namespace {

TEST(RehberIfadesiTest, EmptyFieldsGiveTheWholeSourceWithRestrictionAndSortOnLinesOfTheirOwn)
{
    const RehberArama arama{{{"cari_kod", "", true}, {"cari_isim", "", true}},
                            "VW_CARI where 1=1",
                            {"AND CARI_KOD IN (SELECT cari_kod FROM tb_carisabit WHERE PLASIYER_KODU = 'P01')"},
                            "cari_kod"};
    const RehberSorgusu s = rehberSorgusuKur(arama);
    EXPECT_EQ(s.sql, "select cari_kod,cari_isim from VW_CARI where 1=1\n"
                     "AND CARI_KOD IN (SELECT cari_kod FROM tb_carisabit WHERE PLASIYER_KODU = 'P01')\n"
                     " ORDER BY cari_kod");
    EXPECT_TRUE(s.degerler.isEmpty());

    const RehberSorgusu sirasiz = rehberSorgusuKur({{{"MARKA", "", true}}, "VW_MARKA where 1=1", {}, ""});
    EXPECT_EQ(sirasiz.sql, "select MARKA from VW_MARKA where 1=1");
}

TEST(RehberIfadesiTest, FilledFieldsAreBoundNeverPastedAndNumbersGoThroughTheirTextForm)
{
    const RehberArama arama{{{"sipno", "12", true}, {"cari_kod", "", true}, {"Tarih", "2026", false}},
                            "VW_SIPARIS_TESLIM where 1=1", {}, "TARIH DESC"};
    const RehberSorgusu s = rehberSorgusuKur(arama);
    EXPECT_EQ(s.sql, "select sipno,cari_kod,Tarih from VW_SIPARIS_TESLIM where 1=1\n"
                     " and dbo.qf_EngChange(sipno,'') LIKE dbo.qf_EngChange(:P0,'') ESCAPE '!'\n"
                     " and dbo.qf_EngChange(CAST(Tarih AS VARCHAR(100)),'') LIKE dbo.qf_EngChange(:P1,'') ESCAPE '!'\n"
                     " ORDER BY TARIH DESC");
    EXPECT_EQ(s.degerler, (QVariantMap{{"P0", "%12%"}, {"P1", "%2026%"}}));

    const RehberSorgusu kotu = rehberSorgusuKur({{{"cari_isim", "x' OR 1=1 --", true}}, "VW_CARI where 1=1", {}, ""});
    EXPECT_FALSE(kotu.sql.contains("OR 1=1"));
    EXPECT_EQ(kotu.degerler.value("P0"), "%x' OR 1=1 --%");
}

TEST(RehberIfadesiTest, PatternEscapesWildcardsAndUsesTheLegacyLetters)
{
    const struct
    {
        const char *yazilan;
        const char *desen;
    } durumlar[] = {
        {"O'Neil", "%O'Neil%"},
        {"%50_Oto", "%!%50!_Oto%"},
        {"[A]", "%![A]%"},
        {"Dikkat!", "%Dikkat!!%"},
        {"Şişli", "%þiÞli%"},
        {"İĞNE ığne", "%ÝÐNE ýðne%"},
    };
    for (const auto &d : durumlar)
        EXPECT_EQ(rehberDeseni(QString::fromUtf8(d.yazilan)), QString::fromUtf8(d.desen)) << d.yazilan;
}

} // namespace
