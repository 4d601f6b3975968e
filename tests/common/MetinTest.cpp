/*
 * Tests the Turkish letter replacement, in-place character replacement, cutting a code before its
 * "_K" suffix, and converting a time to whole minutes.
 */
#include "common/Metin.h"

#include <gtest/gtest.h>

TEST(MetinTest, TurkceHarfCevirReplacesTheSixLettersOnly)
{
    struct Durum { const char16_t *girdi; const char16_t *beklenen; } durumlar[] = {
        {u"Ş", u"þ"}, {u"ş", u"Þ"}, {u"İ", u"Ý"}, {u"ı", u"ý"}, {u"Ğ", u"Ð"}, {u"ğ", u"ð"},
        {u"çöüÇÖÜ", u"çöüÇÖÜ"},
        {u"IŞIK işçi ĞÜZEL", u"IþIK iÞçi ÐÜZEL"},
        {u"", u""},
    };
    for (const auto &d : durumlar)
        EXPECT_EQ(TurkceHarfCevir(QString::fromUtf16(d.girdi)), QString::fromUtf16(d.beklenen))
            << QString::fromUtf16(d.girdi).toStdString();
}

TEST(MetinTest, KarakterDegistirReplacesEveryOccurrenceInPlace)
{
    QString metin = QStringLiteral("1.234,50;7,5");
    KarakterDegistir(metin, u',', u'.');
    EXPECT_EQ(metin, QStringLiteral("1.234.50;7.5"));
}

// The cut falls before the first "_K". Anything after it is dropped, even further "_K" parts. A
// code starting with "_K" gives empty, and lowercase "_k" is not matched.
TEST(MetinTest, ReelCodeCutsAtTheFirstK)
{
    EXPECT_EQ(ReelCode(QStringLiteral("ABC_K2")), QStringLiteral("ABC"));
    EXPECT_EQ(ReelCode(QStringLiteral("ABC")), QStringLiteral("ABC"));
    EXPECT_EQ(ReelCode(QStringLiteral("A_B_K1_K2")), QStringLiteral("A_B"));
    EXPECT_EQ(ReelCode(QStringLiteral("_K9")), QString());
    EXPECT_EQ(ReelCode(QStringLiteral("ABC_k2")), QStringLiteral("ABC_k2"));
}

// Seconds and milliseconds are dropped rather than rounded: 13:45:59 gives 825, and the last
// millisecond of the day gives 1439.
TEST(MetinTest, TimeToMinuteIgnoresSeconds)
{
    EXPECT_EQ(TimeToMinute(QTime(0, 0, 0)), 0);
    EXPECT_EQ(TimeToMinute(QTime(13, 45, 59)), 13 * 60 + 45);
    EXPECT_EQ(TimeToMinute(QTime(23, 59, 59, 999)), 1439);
}
