/*
 * Tests the open-order texts. A purchase line accepts a date or an ISO date-time text and a number
 * or decimal text as quantity, printed in Turkish form, so "2.500" becomes 2,5. The sales text
 * appears only when its flag is "E", and a missing line gives an empty text.
 */
#include "ui/urun/AcikSiparisMetinleri.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace {

TEST(AcikSiparisMetinleriTest, PurchaseAndSalesTexts)
{
    EXPECT_EQ(acikAlisSiparisiMetni(AcikAlisSatiri{QDate(2026, 3, 1), 11}),
              QStringLiteral("Siparis Tarihi:01.03.2026 11 Adet"));
    // SQLite hands dates over as ISO text, PostgreSQL sums as NUMERIC text.
    EXPECT_EQ(acikAlisSiparisiMetni(AcikAlisSatiri{QStringLiteral("2026-03-01 14:05:09"), QStringLiteral("2.500")}),
              QStringLiteral("Siparis Tarihi:01.03.2026 14:05:09 2,5 Adet"));
    EXPECT_EQ(acikAlisSiparisiMetni(std::nullopt), QString());

    EXPECT_EQ(acikSatisSiparisiMetni(QVariant(8), "E"), QStringLiteral("Müşteri Siparişi :8 Adet"));
    EXPECT_EQ(acikSatisSiparisiMetni(QVariant(8), "H"), QString());
    EXPECT_EQ(acikSatisSiparisiMetni(std::nullopt, "E"), QString());

    // acikSiparisMetni joins the two texts with a CR and keeps that CR even when the second text
    // is empty.
    EXPECT_EQ(acikSiparisMetni("Siparis Tarihi:01.03.2026 11 Adet", ""),
              QStringLiteral("Siparis Tarihi:01.03.2026 11 Adet\r"));
    EXPECT_EQ(acikSiparisMetni("A", "Müşteri Siparişi :8 Adet"), QStringLiteral("A\rMüşteri Siparişi :8 Adet"));
}

} // namespace
