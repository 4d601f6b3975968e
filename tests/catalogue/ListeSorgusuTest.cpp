#include "catalogue/ListeSorgusu.h"

#include <gtest/gtest.h>

namespace {

// A click on a header orders the whole result while the user waits: a product-card column
// up to its ceiling, a figure column (which needs every row's prices first) to a lower one.
TEST(ListeSorgusu, OrderingIsOfferedWithinWhatAnswersAtOnce)
{
    struct Durum
    {
        const char *alan;
        qint64 satir;
        bool siralanir;
    };
    const Durum durumlar[] = {
        {"STOK_ADI", -1, true}, // the count is not known yet
        {"STOK_ADI", EnCokKartSiralamasi, true},
        {"stok_adi", EnCokKartSiralamasi + 1, false},
        {"STOK_KODU", EnCokRakamSiralamasi + 1, true},
        {"LISTE_FIAT", EnCokRakamSiralamasi, true},
        {"LISTE_FIAT", EnCokRakamSiralamasi + 1, false},
        {"BAKIYE", 99150, false},
        {"LISTE_FIAT", -1, true},
    };
    for (const Durum &d : durumlar)
        EXPECT_EQ(siralanabilir(QString::fromLatin1(d.alan), d.satir), d.siralanir) << d.alan << " " << d.satir;
}

} // namespace
