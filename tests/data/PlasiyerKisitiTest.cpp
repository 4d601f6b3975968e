/*
 * Checks that plasiyerKisitiEkle appends each non-blank fragment to the SQL on a line of its own,
 * in the order given and once per distinct text, and returns the SQL unchanged when no fragment
 * remains.
 */
#include "data/PlasiyerKisiti.h"

#include <gtest/gtest.h>

namespace {

TEST(PlasiyerKisitiTest, FragmentsFollowOnLinesOfTheirOwnInOrderEachOnceAndEmptyOnesRestrictNothing)
{
    const QString sql = QStringLiteral("SELECT CARI_KOD FROM VW_CARIBAKIYE WHERE 1=1");
    const QString a = QStringLiteral("AND PLASIYER_KODU = 'P01'");
    const QString b = QStringLiteral("AND il = 'ANKARA'");
    const struct
    {
        const char *ad;
        QStringList kisitlar;
        QString beklenen;
    } durumlar[] = {
        {"none", {}, sql},
        {"empty and blank", {QString(), QStringLiteral("  "), QStringLiteral("\n")}, sql},
        {"one", {a}, sql + "\n" + a},
        {"in the given order", {b, a}, sql + "\n" + b + "\n" + a},
        {"duplicates once, where first given", {a, b, a, b}, sql + "\n" + a + "\n" + b},
        {"empty ones between", {QString(), a, QString(), b}, sql + "\n" + a + "\n" + b},
    };
    // d.ad labels the failing case, since every case shares this one expectation.
    for (const auto &d : durumlar)
        EXPECT_EQ(plasiyerKisitiEkle(sql, d.kisitlar), d.beklenen) << d.ad;
}

} // namespace
