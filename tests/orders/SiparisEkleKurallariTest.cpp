/*
 * Tests the rules behind the add-to-order dialog in SiparisEkleKurallari without a database. It
 * covers package proposals and rounding to whole packages, the minimum-multiple check, price and
 * discount conversions, and parsing and printing numbers. It also covers kapanis, which combines
 * these checks into one decision when the dialog closes. Cases are tables walked under
 * SCOPED_TRACE, so a failure names its inputs.
 */
#include "orders/SiparisEkleKurallari.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace K = SiparisEkleKurallari;

namespace {

TEST(SiparisEkleKurallariTest, PackageProposalAndItsRounding)
{
    struct Durum
    {
        int koli;
        double miktar;
        bool soru;
        double tamamlanan; // written on "Evet"
    };
    // A question comes when the quantity is at least half a package and is not a whole number of
    // packages once rounded up. The half test uses the typed value, so 4.9 asks nothing. The whole
    // test rounds up first, so 19.5 counts as 20. Yes rounds up to the next multiple: 13 with 10
    // gives 20, and 3 with 2 gives 4. A package of 1 or less never asks.
    const Durum durumlar[] = {
        {10, 4, false, 0},    // below half a package: left alone
        {10, 5, true, 10},    // exactly half
        {10, 7, true, 10},
        {10, 13, true, 20},
        {10, 10, false, 0},   // one package
        {10, 20, false, 0},   // whole packages
        {10, 19.5, false, 0}, // rounded up it is whole packages
        {10, 4.9, false, 0},
        {10, 5.2, true, 10},
        {1, 5, false, 0},     // a package of 1 or none: never a question
        {0, 5, false, 0},
        {-3, 5, false, 0},
        {2, 3, true, 4},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(testing::Message() << "koli " << d.koli << " miktar " << d.miktar);
        EXPECT_EQ(K::koliOnerisiGerekli(d.miktar, d.koli), d.soru);
        if (d.soru) {
            EXPECT_EQ(K::koliyeTamamla(d.miktar, d.koli), d.tamamlanan);
        }
    }
}

TEST(SiparisEkleKurallariTest, QuantityMustBeAMultipleOfTheMinimumRoundedUp)
{
    struct Durum
    {
        double minimum, miktar;
        bool kati;
    };
    // Both numbers are rounded up before the multiple check. 4.2 becomes 5, a multiple of 5, while
    // 5.1 becomes 6, which is not. A minimum of 2.5 becomes 3, so 6 passes and 4 fails. A minimum
    // of 0 or below accepts anything.
    const Durum durumlar[] = {
        {5, 12, false}, {5, 15, true},  {5, 4.2, true}, // 4.2 rounds up to 5
        {5, 5.1, false}, {1, 7, true},  {3, 9, true},
        {0, 7, true},    {-2, 7, true}, {0, 0.3, true}, // no minimum: any quantity
        {2.5, 6, true},  {2.5, 4, false},               // a fractional minimum rounds up to 3
    };
    for (const Durum &d : durumlar)
        EXPECT_EQ(K::minimumunKati(d.miktar, d.minimum), d.kati) << d.minimum << " " << d.miktar;
}

TEST(SiparisEkleKurallariTest, PriceAndDiscountFollowEachOther)
{
    // The discounted price is price times (1 - discount/100) to two decimals: 10 at 12.5% gives
    // 8.75. The discount from a price is (1 - price/net) times 100: 10 and 9 give 10, and 3 and 1
    // give 66.67.
    EXPECT_DOUBLE_EQ(K::iskontoluFiyat(10.0, 12.5), 8.75);
    EXPECT_EQ(K::fiyattanIskonto(10.0, 9.0), std::optional<double>(10.0));
    EXPECT_DOUBLE_EQ(K::iskontoluFiyat(33.33, 10), 30.0); // 29.997 to 2 decimals
    EXPECT_EQ(K::fiyattanIskonto(3.0, 1.0), std::optional<double>(66.67));
    // The discount stays within 0-100, whatever is typed.
    EXPECT_DOUBLE_EQ(K::iskontoluFiyat(10.0, 150), 0.0);
    EXPECT_DOUBLE_EQ(K::iskontoluFiyat(10.0, -20), 10.0);
    EXPECT_EQ(K::fiyattanIskonto(10.0, 12.0), std::optional<double>(0.0));
    EXPECT_EQ(K::fiyattanIskonto(10.0, -5.0), std::optional<double>(100.0));
    // Without a net price no discount can be derived (and nothing divides by it).
    EXPECT_EQ(K::fiyattanIskonto(0.0, 9.0), std::nullopt);
    EXPECT_EQ(K::fiyattanIskonto(-1.0, 9.0), std::nullopt);
    EXPECT_DOUBLE_EQ(K::iskontoluFiyat(0.0, 10), 0.0);
}

TEST(SiparisEkleKurallariTest, TypedNumbers)
{
    // A comma or a dot is the decimal sign and surrounding spaces are trimmed. Text that is empty,
    // has more than one separator or trailing letters, or spells nan or inf gives no number.
    EXPECT_EQ(K::sayiOku("12,5"), std::optional<double>(12.5));
    EXPECT_EQ(K::sayiOku(" 12.5 "), std::optional<double>(12.5));
    EXPECT_EQ(K::sayiOku("-3"), std::optional<double>(-3));
    for (const char *bos : {"", "  ", "abc", "1,2,3", "12a", "nan", "inf"})
        EXPECT_EQ(K::sayiOku(bos), std::nullopt) << bos;
    // Prices print with a comma and always two decimals, without thousands separators: 12345.5
    // gives "12345,50".
    EXPECT_EQ(K::fiyatMetni(8.75), "8,75");
    EXPECT_EQ(K::fiyatMetni(10), "10,00");
    EXPECT_EQ(K::fiyatMetni(12345.5), "12345,50");
}

TEST(SiparisEkleKurallariTest, ClosingCheck)
{
    using S = K::Kapanis;
    // The base input has minimum 1, a package of 10 and a discount limit of 10. Only the quantity
    // varies.
    auto girdi = [](std::optional<double> miktar) {
        K::KapanisGirdisi g;
        g.miktar = miktar;
        g.minimum = 1;
        g.koliAdedi = 10;
        g.iskontoKisit = 10;
        return g;
    };
    struct Durum
    {
        const char *ad;
        K::KapanisGirdisi g;
        S sonuc;
        bool koli;
    };
    // A restricted user asking 12% against a limit of 10 is refused, and 10 is allowed. The same
    // 12% passes when it equals the row's stored discount, even with a limit of 0.
    K::KapanisGirdisi kisitli = girdi(4);
    kisitli.cepIskKisit = true;
    kisitli.iskonto = 12;
    K::KapanisGirdisi sinirda = kisitli;
    sinirda.iskonto = 10;
    K::KapanisGirdisi kisitsiz = kisitli;
    kisitsiz.cepIskKisit = false;
    K::KapanisGirdisi kayitli = kisitli; // the row's own discount, written back unchanged
    kayitli.iskontoKisit = 0;
    kayitli.kayitliIskonto = 12;
    // 12 is not a multiple of 5. With the minimum at 0, 3 passes because 0 counts as 1.
    K::KapanisGirdisi minimumlu = girdi(12);
    minimumlu.minimum = 5;
    K::KapanisGirdisi sifirMinimum = girdi(3);
    sifirMinimum.minimum = 0;
    // The package proposal is not a separate result. It is a flag on Yaz, so 7 of a package of 10
    // writes with koliSorusu set.
    const Durum durumlar[] = {
        {"no number", girdi(std::nullopt), S::MiktarGecersiz, false},
        {"zero", girdi(0.0), S::MiktarGecersiz, false},
        {"negative", girdi(-2.0), S::MiktarGecersiz, false},
        {"10^9", girdi(1e9), S::MiktarGecersiz, false},
        {"not a number", girdi(std::numeric_limits<double>::quiet_NaN()), S::MiktarGecersiz, false},
        {"not a multiple of the minimum", minimumlu, S::MinimumunKatiDegil, false},
        {"minimum 0 counts as 1", sifirMinimum, S::Yaz, false},
        {"discount above the limit", kisitli, S::IskontoSiniri, false},
        {"discount at the limit", sinirda, S::Yaz, false},
        {"an unrestricted user", kisitsiz, S::Yaz, false},
        {"the stored discount unchanged", kayitli, S::Yaz, false},
        {"package proposal", girdi(7), S::Yaz, true},
        {"whole packages", girdi(20), S::Yaz, false},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        const K::KapanisKarari k = K::kapanis(d.g);
        EXPECT_EQ(k.sonuc, d.sonuc);
        EXPECT_EQ(k.koliSorusu, d.koli);
    }
    // Both messages are fixed texts with the number, and for the package question the unit, filled
    // in.
    EXPECT_EQ(K::iskontoSiniriMesaji(15), "En Fazla Yapabileceğiniz iskonto 15 dır.");
    EXPECT_EQ(K::koliSorusu(12, "ADET"), "Ürünün Kolisi 12 ADET Koliye tamamlamak istermisiniz..");
}

} // namespace
