/*
 * Tests the search history kept as a ring of AramaGecmisi::Boyut slots. PushSearchHistory stores a
 * search, onceki steps the cursor back to older ones and wraps around, and imleciSifirla makes the
 * next step start at the newest search. TArama::kriterlerden turns the panel's criteria into the
 * entry that gets stored.
 */
#include "catalogue/AramaGecmisi.h"
#include "catalogue/AramaKriterleri.h"

#include <gtest/gtest.h>

namespace {

// Each number gives a distinct search: the quick text names it and the stock state cycles through
// 0–8, so equality tells the entries apart.
TArama arama(int no)
{
    TArama a;
    a.Hizli = QStringLiteral("A%1").arg(no);
    a.StokDurumu = no % 9;
    return a;
}

} // namespace

TEST(AramaGecmisiTest, KriterlerdenKeepsTheRememberedFields)
{
    AramaKriterleri k;
    k.hizli = QStringLiteral("FILTRE");
    k.kmp = true;
    k.yeni = true;
    k.stokDurumu = 3;
    k.tedarikci = QStringLiteral("BOSCH");
    k.aracMarka = QStringLiteral("FORD");
    k.aracModel = QStringLiteral("FOCUS");
    k.orjinalKodu = QStringLiteral("OE1");
    k.grupKodu = QStringLiteral("E");
    k.ana = {1, QStringLiteral("01"), QStringLiteral("FREN")};
    k.tamamlayici = QStringLiteral("('A1')");

    const TArama a = TArama::kriterlerden(k);
    EXPECT_EQ(a.Hizli, QStringLiteral("FILTRE"));
    EXPECT_TRUE(a.Kmp);
    EXPECT_TRUE(a.Yeni);
    EXPECT_EQ(a.StokDurumu, 3);
    EXPECT_EQ(a.Tedarikci, QStringLiteral("BOSCH"));
    EXPECT_EQ(a.AracMarka, QStringLiteral("FORD"));
    EXPECT_EQ(a.AracModel, QStringLiteral("FOCUS"));
    EXPECT_EQ(a.OrjinalKodu, QStringLiteral("OE1"));
    EXPECT_EQ(a.GrupKodu, QStringLiteral("E"));

    // A complementary search clears the panel first: it stores an empty set, stock state -1.
    AramaKriterleri tamamlayici;
    tamamlayici.tamamlayici = QStringLiteral("('A1','B2')");
    EXPECT_EQ(TArama::kriterlerden(tamamlayici), TArama{});
    // The default TArama itself carries stock state -1, unlike the 0 a never-filled slot restores
    // in the test below.
    EXPECT_EQ(TArama::kriterlerden(tamamlayici).StokDurumu, -1);
}

TEST(AramaGecmisiTest, TwentyTwoSearchesKeepTheLastTwentyOneAndWrapAround)
{
    AramaGecmisi gecmis;
    for (int no = 1; no <= 22; ++no)
        gecmis.PushSearchHistory(arama(no));
    // After 22 pushes, slot i holds search i + 2, so search 1 was dropped.
    for (int i = 0; i < AramaGecmisi::Boyut; ++i)
        EXPECT_EQ(gecmis.kayit(i), arama(i + 2)) << i;

    gecmis.imleciSifirla();
    // The first "<" after a search shows that search, then older ones down to the oldest.
    for (int no = 22; no >= 2; --no) {
        EXPECT_EQ(gecmis.onceki(), arama(no));
        // Search no sits at cursor no − 2, so the newest is at 20 and the oldest at 0.
        EXPECT_EQ(gecmis.SearchHistoryCursor(), no - 2);
    }
    EXPECT_EQ(gecmis.onceki(), arama(22)) << "wraps from the oldest to the newest";
    EXPECT_EQ(gecmis.SearchHistoryCursor(), 20);
}

TEST(AramaGecmisiTest, NeverFilledSlotRestoresEmptyTextsAndTheBlankStockState)
{
    AramaGecmisi gecmis;
    for (int no = 1; no <= 3; ++no)
        gecmis.PushSearchHistory(arama(no));
    EXPECT_EQ(gecmis.onceki(), arama(3));
    EXPECT_EQ(gecmis.onceki(), arama(2));
    EXPECT_EQ(gecmis.onceki(), arama(1));
    // Going back from search 1 reaches a slot that was never pushed to, at cursor 17.
    const TArama bos = gecmis.onceki();
    EXPECT_EQ(gecmis.SearchHistoryCursor(), 17);
    TArama beklenen;
    beklenen.StokDurumu = 0; // the blank stock-state item
    EXPECT_EQ(bos, beklenen);
    EXPECT_TRUE(bos.Hizli.isEmpty());
    EXPECT_FALSE(bos.Kmp || bos.Yeni);
    EXPECT_EQ(bos.StokDurumu, 0);
}

TEST(AramaGecmisiTest, ResettingTheCursorStartsAgainAtTheNewest)
{
    AramaGecmisi gecmis;
    for (int no = 1; no <= 5; ++no)
        gecmis.PushSearchHistory(arama(no));
    gecmis.onceki();
    gecmis.onceki();
    EXPECT_EQ(gecmis.onceki(), arama(3));

    // A push does not move the cursor; the search that pushes resets it.
    gecmis.PushSearchHistory(arama(6));
    // The three steps back from five pushes left the cursor at 18, and the push kept it there.
    EXPECT_EQ(gecmis.SearchHistoryCursor(), 18);
    gecmis.imleciSifirla();
    EXPECT_EQ(gecmis.onceki(), arama(6));
    EXPECT_EQ(gecmis.onceki(), arama(5));
}
