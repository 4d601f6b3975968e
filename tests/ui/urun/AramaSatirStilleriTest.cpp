/*
 * Tests the search grid's row style and balance-cell colours. aramaSatirStili applies a campaign
 * rule and then a row-colour rule, and the later matching rule replaces the earlier one. An
 * unreadable or throwing value keeps the result so far. bakiyeHucreStili picks the background and
 * text colours from the balance, the column and the factory-stock flag.
 */
#include "ui/urun/AramaSatirStilleri.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

TEST(AramaSatirStilleriTest, RowStyleRulesLaterWins)
{
    using S = AramaSatirStili;
    const struct
    {
        QVariant kampanya;
        QVariant renk;
        S beklenen;
    } durumlar[] = {
        {0, QVariant(), S::Sirali},
        {QVariant(), QVariant(), S::Sirali},
        {1, QVariant(), S::Kampanya},
        {2, 0, S::Kampanya},
        {0, 1, S::Renk1},
        {0, 2, S::Renk2},
        {0, QStringLiteral("3"), S::Renk3},
        {0, 4, S::Sirali},
        {1, 2, S::Renk2},  // the row colour replaces the campaign style
        {2, 3, S::Renk3},
        {1, 9, S::Kampanya},
        // A value that cannot be read keeps what the rules before it gave.
        {QStringLiteral("x"), 1, S::Sirali},
        {1, QStringLiteral("x"), S::Kampanya},
    };
    for (const auto &d : durumlar) {
        // The keys differ in case from the names the styler asks for, so the row lookup has to
        // match without regard to case.
        const AramaSatiri satir = haritaSatiri({{"KAMPANYA", d.kampanya}, {"renk1", d.renk}});
        EXPECT_EQ(aramaSatirStili(satir), d.beklenen) << d.kampanya.toString().toStdString() << "/"
                                                      << d.renk.toString().toStdString();
    }

    // The styler asks for "RENK1". Making that read throw shows the error is caught and the
    // campaign style from the first rule is kept.
    const AramaSatiri bozuk = [](const QString &alan) -> QVariant {
        if (alan == QStringLiteral("RENK1"))
            throw std::runtime_error("okunamadı");
        return 1;
    };
    EXPECT_EQ(aramaSatirStili(bozuk), S::Kampanya);
}

// A positive balance gives green with black text. Zero, negative or null gives red with white
// text. With the factory-stock flag set, the first column turns blue instead. An unreadable value
// leaves both colours unset.
TEST(AramaSatirStilleriTest, BalanceCellColours)
{
    const QColor yesil(0x79, 0xFF, 0x79), kirmizi(0xFF, 0x5B, 0x5B), mavi(0x09, 0x9A, 0xE9);
    const QColor siyah(Qt::black), beyaz(Qt::white);
    const struct
    {
        QVariant bakiye;
        bool ilk;
        QVariant tstokDurum;
        QColor arkaPlan;
        QColor yazi;
    } durumlar[] = {
        {5, true, 0, yesil, siyah},
        {5, false, 1, yesil, siyah},
        {QStringLiteral("0.5"), true, 1, yesil, siyah},
        {0, false, 0, kirmizi, beyaz},
        {-3, true, 0, kirmizi, beyaz},
        {QVariant(), false, 0, kirmizi, beyaz},
        // Nothing in stock but the factory has it: blue, only in the first column.
        {0, true, 1, mavi, siyah},
        {0, true, true, mavi, siyah},
        {-1, true, QStringLiteral("1"), mavi, siyah},
        {0, false, 1, kirmizi, beyaz},
        // Unreadable values leave the colours alone.
        {QStringLiteral("abc"), false, 0, QColor(), QColor()},
        {0, true, QStringLiteral("abc"), QColor(), QColor()},
    };
    for (const auto &d : durumlar) {
        const HucreStili s = bakiyeHucreStili(d.bakiye, d.ilk, d.tstokDurum);
        EXPECT_EQ(s.arkaPlan, d.arkaPlan) << d.bakiye.toString().toStdString() << " ilk=" << d.ilk;
        EXPECT_EQ(s.yazi, d.yazi) << d.bakiye.toString().toStdString() << " ilk=" << d.ilk;
        // No case here sets a font.
        EXPECT_FALSE(s.yaziTipi.has_value());
    }
}

} // namespace
