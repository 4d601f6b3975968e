/*
 * Tests the text builders behind the product search tooltips. Builders take row values as QVariant
 * or strings, plus lazily called readers for anything that needs a lookup. Tests count reader
 * calls to prove that a lookup runs only when its text is needed. Cases cover the digit code for
 * purchases and baskets, stock-state codes by user kind, the discount chain with net prices, icon
 * texts, and note lookups that swallow errors.
 */
#include "ui/urun/AramaIpuclari.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// The code is a combination of the digits 1 to 4, and each combination has its own phrase. "234",
// "0" and the empty code give no text.
TEST(AramaIpuclariTest, AlimSepetTextsForEveryCombination)
{
    const struct
    {
        const char *kod;
        const char *beklenen;
    } durumlar[] = {
        {"1", "Bu sene almış"},
        {"2", "Geçen sene almış"},
        {"3", "Sepette var"},
        {"4", "Farklı sepetlerde 7 adet  var"},
        {"12", "Bu Sene ve geçen sene almış"},
        {"13", "Bu Sene almış ve sepette var"},
        {"14", "Bu Sene almış ve farklı sepetlerde 7 adet  var"},
        {"23", "Geçen Sene almış ve sepette var"},
        {"24", "Geçen Sene almış ve farklı sepetlerde 7 adet  var"},
        {"34", "Sepette var ve farklı sepetlerde 7 adet  var"},
        {"123", "Bu Sene, geçen sene almış ve sepette var"},
        {"124", "Bu Sene, geçen sene almış ve farklı sepetlerde 7 adet  var"},
        {"134", "Bu Sene almış, Sepette var ve farklı sepetlerde 7 adet  var"},
        {"234", ""},
        {"1234", "Bu Sene, geçen sene almış,sepette var ve farklı sepetlerde 7 adet  var"},
        {"", ""},
        {"0", ""},
    };
    for (const auto &d : durumlar) {
        int okuma = 0;
        // The reader stands for the other-baskets quantity lookup and returns 7, which appears as
        // "7 adet" in the texts that use digit 4.
        const QString metin = alimSepetIpucu(QString::fromUtf8(d.kod), [&okuma] {
            ++okuma;
            return QVariant(7.0);
        });
        EXPECT_EQ(metin, QString::fromUtf8(d.beklenen)) << d.kod;
        // The other-baskets lookup runs only when the text needs it.
        const bool gerekli = QByteArray(d.kod).contains('4') && QByteArray(d.kod) != "234";
        EXPECT_EQ(okuma, gerekli ? 1 : 0) << d.kod;
    }
    // The quantity arrives as PostgreSQL NUMERIC text or as a fraction.
    EXPECT_EQ(alimSepetIpucu("4", [] { return QVariant(QStringLiteral("12.000")); }),
              QStringLiteral("Farklı sepetlerde 12 adet  var"));
    EXPECT_EQ(alimSepetIpucu("4", [] { return QVariant(2.5); }), QStringLiteral("Farklı sepetlerde 2,5 adet  var"));
}

// Each stock code maps to one state text. With "H" the open-order reader is never called. With "E"
// and the setting on, the first column and the order-balance text always show the open orders.
// With the setting off, only "3YOL" falls through to them. "3TOP" has text only in the first
// column.
TEST(AramaIpuclariTest, StockStateTextsByColumnAndUser)
{
    const QString acik = QStringLiteral("Siparis Tarihi:01.03.2026 5 Adet\r");
    const struct
    {
        const char *kod;
        const char *diger;     // second to fourth columns and a customer's order balance
        const char *musteri;   // first column, customer
        const char *plasiyer;  // first column, representative, YoldaSiparisMiktari off
    } durumlar[] = {
        {"1VAR", "Stok Var", "Stok Var", "Stok Var"},
        {"5YOK", "Stok Yok", "Stok Yok", "Stok Yok"},
        {"2KRT", "Stok Kritik Miktarda", "Stok Kritik Miktarda", "Stok Kritik Miktarda"},
        {"3YOL", "Stok Tedarik Sürecinde", "Stok Tedarik Sürecinde", nullptr},
        {"4SU", "Sipariş Üzerine Getirtilir.", "Sipariş Üzerine Getirtilir.", "Sipariş Üzerine Getirtilir."},
        {"3ARA", "Arayınız..", "Arayınız..", "Arayınız.."},
        {"3MAL", "Mal Kabul Aşamasında.", "Mal Kabul Aşamasında.", "Mal Kabul Aşamasında."},
        {"3TOP", "", "Fabrikada var.", "Fabrikada var."},
        {"XYZ", "", "", ""},
    };
    for (const auto &d : durumlar) {
        const QString kod = QString::fromUtf8(d.kod);
        int okuma = 0;
        const MetinOkuyucu acikSiparis = [&] {
            ++okuma;
            return acik;
        };
        EXPECT_EQ(stokDurumuIpucu(kod), QString::fromUtf8(d.diger)) << d.kod;
        EXPECT_EQ(siparisBakiyeStokDurumuIpucu(kod, "H", acikSiparis), QString::fromUtf8(d.diger)) << d.kod;
        EXPECT_EQ(ilkStokDurumuIpucu(kod, "H", false, acikSiparis), QString::fromUtf8(d.musteri)) << d.kod;
        // A customer never sees the open orders, whatever the setting.
        EXPECT_EQ(ilkStokDurumuIpucu(kod, "H", true, acikSiparis), QString::fromUtf8(d.musteri)) << d.kod;
        // No "H" call, with the setting on or off, may read the open orders.
        EXPECT_EQ(okuma, 0) << d.kod;
        // A null representative text marks the one code that falls through to the open orders.
        EXPECT_EQ(ilkStokDurumuIpucu(kod, "E", false, acikSiparis), d.plasiyer ? QString::fromUtf8(d.plasiyer) : acik)
            << d.kod;
        EXPECT_EQ(ilkStokDurumuIpucu(kod, "E", true, acikSiparis), acik) << d.kod;
        EXPECT_EQ(siparisBakiyeStokDurumuIpucu(kod, "E", acikSiparis), acik) << d.kod;
    }
}

// Discounts are collected from positions one to seven, with keys in mixed case, so the row lookup
// does not depend on case. Negative rates are dropped, and fractions and NUMERIC text are printed
// in short Turkish form. The expected strings pin the exact separators, including the doubled plus
// in the first case. Net prices always get two decimals, a dot between thousands and " TL", and a
// null value prints as 0,00.
TEST(AramaIpuclariTest, ListPriceShowsTheDiscountChainAndNetPrices)
{
    const struct
    {
        QVariantMap satir;
        const char *beklenen;
    } durumlar[] = {
        {{{"oran1", 10}, {"oran2", 5}, {"ORAN5", 3}, {"netmaliyet", 1234.5}, {"KDVNETMALIYET", 1481.4}},
         "İskonto : %10+5++3\r\rNet Fiyat : 1.234,50 TL\rKDV'li Net Fiyat : 1.481,40 TL"},
        {{{"netmaliyet", 100}, {"KDVNETMALIYET", 120}},
         "İskonto : %\r\rNet Fiyat : 100,00 TL\rKDV'li Net Fiyat : 120,00 TL"},
        // Every position, fractions in the shortest Turkish form, NUMERIC text from PostgreSQL,
        // and a negative discount left out.
        {{{"ORAN1", 1}, {"oran2", 2.5}, {"oran3", "3.000"}, {"oran4", 4}, {"oran5", 5}, {"oran6", -6},
          {"oran7", 7}, {"NETMALIYET", "0.5"}, {"kdvnetmaliyet", QVariant()}},
         "İskonto : %1+2,5+3+4+5+7\r\rNet Fiyat : 0,50 TL\rKDV'li Net Fiyat : 0,00 TL"},
        {{{"oran4", 20}, {"netmaliyet", 8}, {"KDVNETMALIYET", 9.6}},
         "İskonto : %20\r\rNet Fiyat : 8,00 TL\rKDV'li Net Fiyat : 9,60 TL"},
    };
    for (const auto &d : durumlar)
        EXPECT_EQ(listeFiyatiIpucu(haritaSatiri(d.satir)), QString::fromUtf8(d.beklenen));
}

// Campaign 1 and 2 have their own texts, and 0 or null gives none. The equivalent-part text names
// stock only when the second argument is true: 1 means in stock, 2 means not. Any non-zero
// complement value gives the same text. Your-price rounds to two decimals, so 1234.567 becomes
// 1.234,57.
TEST(AramaIpuclariTest, IconTextsByValue)
{
    EXPECT_EQ(kampanyaIpucu(1), QStringLiteral("Net Fiyat Kampanyası"));
    EXPECT_EQ(kampanyaIpucu(QStringLiteral("2")), QStringLiteral("Yüzde Kampanyası"));
    EXPECT_EQ(kampanyaIpucu(0), QString());
    EXPECT_EQ(kampanyaIpucu(QVariant()), QString());

    EXPECT_EQ(muadilIpucu(1, true), QStringLiteral("Muadili var, stokta mevcut"));
    EXPECT_EQ(muadilIpucu(2, true), QStringLiteral("Muadili var, stokta mevcut değil"));
    EXPECT_EQ(muadilIpucu(1, false), QStringLiteral("Muadili var"));
    EXPECT_EQ(muadilIpucu(2, false), QStringLiteral("Muadili var"));
    EXPECT_EQ(muadilIpucu(0, true), QString());

    EXPECT_EQ(tamamlayiciIpucu(1), QStringLiteral("Tamamlayıcısı var"));
    EXPECT_EQ(tamamlayiciIpucu(3), QStringLiteral("Tamamlayıcısı var"));
    EXPECT_EQ(tamamlayiciIpucu(0), QString());

    EXPECT_EQ(sizinFiatIpucu(1234.567), QStringLiteral("1.234,57"));
    EXPECT_EQ(sizinFiatIpucu(QStringLiteral("0.5")), QStringLiteral("0,50"));
}

TEST(AramaIpuclariTest, LookupTextsOnlyWhenTheIconIsSet)
{
    int okuma = 0;
    const MetinOkuyucu tedarikci = [&okuma] {
        ++okuma;
        return QStringLiteral("Fabrikada 40 adet");
    };
    // Flag 1 calls the supplier reader and shows its text as it is.
    EXPECT_EQ(fabrikaStokIpucu(1, tedarikci), QStringLiteral("Fabrikada 40 adet"));
    EXPECT_EQ(fabrikaStokIpucu(0, tedarikci), QString());
    EXPECT_EQ(fabrikaStokIpucu(QVariant(), tedarikci), QString());
    // Only the flag-1 call above reached the reader; 0 and null skip it.
    EXPECT_EQ(okuma, 1);

    EXPECT_EQ(stokNotIpucu(1, [] { return QStringLiteral("Sadece takım satılır"); }),
              QStringLiteral("Sadece takım satılır"));
    EXPECT_EQ(stokNotIpucu(0, [&okuma] {
                  ++okuma;
                  return QStringLiteral("x");
              }),
              QString());
    // Still 1, because flag 0 skipped the note reader.
    EXPECT_EQ(okuma, 1);
    // A failing note lookup is swallowed; other lookups let their error through.
    const MetinOkuyucu bozuk = []() -> QString { throw std::runtime_error("bağlantı yok"); };
    EXPECT_EQ(stokNotIpucu(1, bozuk), QString());
    EXPECT_THROW(fabrikaStokIpucu(1, bozuk), std::runtime_error);
}

} // namespace
