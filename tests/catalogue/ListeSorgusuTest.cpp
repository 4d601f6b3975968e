#include "catalogue/ListeSorgusu.h"

#include <gtest/gtest.h>

namespace {

// A click on a header orders the whole result while the user waits: a product-card column
// at once for a search with text (its index is walked when the match is broad), else up to
// its ceiling; a figure column (which needs every row's prices first) to a lower one.
TEST(ListeSorgusu, OrderingIsOfferedWithinWhatAnswersAtOnce)
{
    struct Durum
    {
        const char *alan;
        qint64 satir;
        bool metinli;
        bool siralanir;
    };
    const Durum durumlar[] = {
        {"STOK_ADI", -1, false, true}, // the count is not known yet
        {"STOK_ADI", EnCokKartSiralamasi, false, true},
        {"stok_adi", EnCokKartSiralamasi + 1, false, false},
        {"stok_adi", 1000000, true, true},
        {"MARKA", 99150, true, true},
        {"STOK_KODU", EnCokRakamSiralamasi + 1, false, true},
        {"LISTE_FIAT", EnCokRakamSiralamasi, false, true},
        {"LISTE_FIAT", EnCokRakamSiralamasi + 1, false, false},
        {"LISTE_FIAT", EnCokRakamSiralamasi + 1, true, false},
        {"BAKIYE", 99150, true, false},
        {"LISTE_FIAT", -1, true, true},
    };
    for (const Durum &d : durumlar)
        EXPECT_EQ(siralanabilir(QString::fromLatin1(d.alan), d.satir, d.metinli), d.siralanir)
            << d.alan << " " << d.satir << (d.metinli ? " with text" : "");
}

} // namespace
