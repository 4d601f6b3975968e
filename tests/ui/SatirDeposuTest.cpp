/*
 * Tests SatirDeposu, a grid's row store. Values added row by row must read back with their exact
 * QVariant type and null state. A short row reads as invalid past its end, and reads or writes
 * outside the rows and columns do nothing. sirala reorders whole rows, and texts must still read
 * back right in their own columns after it.
 */
#include "ui/izgara/SatirDeposu.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace {

// Same type and same value: a grid tells a date from a text and an int from a long by type.
void ayniDeger(const QVariant &okunan, const QVariant &yazilan, const char *neden)
{
    // Every failure below is labelled with the case name.
    SCOPED_TRACE(neden);
    EXPECT_EQ(okunan.isValid(), yazilan.isValid());
    EXPECT_EQ(okunan.isNull(), yazilan.isNull());
    EXPECT_EQ(okunan.metaType(), yazilan.metaType());
    EXPECT_EQ(okunan, yazilan);
    // QVariant equality treats QString() and an empty QString as equal, so the strings' own null
    // flags are compared too.
    if (yazilan.typeId() == QMetaType::QString) {
        EXPECT_EQ(okunan.toString().isNull(), yazilan.toString().isNull());
    }
}

TEST(SatirDeposuTest, GivesBackEveryValueWithItsType)
{
    // -9007199254740993 is -(2^53 + 1), which a double cannot hold exactly, so storing it as a
    // double would change it. The empty and null texts follow each other to catch a remembered
    // text being handed back in place of the other.
    const struct
    {
        QVariant deger;
        const char *neden;
    } durumlar[] = {
        {QVariant(), "null"},
        {1234.5, "double"},
        {-0.0001, "small negative double"},
        {qlonglong(-9007199254740993LL), "long beyond a double's precision"},
        {int(-7), "int"},
        {true, "bool true"},
        {false, "bool false"},
        {QDate(2026, 6, 15), "date"},
        {QDate(), "invalid date"},
        {QString(""), "empty text"},
        {QString(), "null text after an empty one"},
        {QString(""), "empty text after a null one"},
        {QStringLiteral("ŞANZIMAN YAĞI"), "Turkish text"},
        {QByteArray("\x00\x01BM", 4), "picture bytes"},
        {QDateTime(QDate(2026, 6, 15), QTime(10, 30)), "date and time"},
        {QVariant(QMetaType::fromType<double>()), "typed null number"},
    };
    // Column 1 holds a constant that must read back unchanged beside every tested value.
    SatirDeposu depo(2);
    for (const auto &d : durumlar)
        depo.satirEkle({d.deger, QStringLiteral("yan")});
    ASSERT_EQ(depo.satirSayisi(), qsizetype(std::size(durumlar)));
    for (qsizetype i = 0; i < depo.satirSayisi(); ++i) {
        ayniDeger(depo.deger(i, 0), durumlar[i].deger, durumlar[i].neden);
        EXPECT_EQ(depo.deger(i, 1).toString().toStdString(), "yan");
    }
}

TEST(SatirDeposuTest, ShortRowsOutOfRangeAndChangedCells)
{
    SatirDeposu depo(3);
    // The missing third value reads as invalid, and the second row's fourth value has no column
    // and is dropped.
    depo.satirEkle({1, QStringLiteral("A")}); // the third column missing
    depo.satirEkle({2, QStringLiteral("B"), 3.5, QStringLiteral("fazla")});
    EXPECT_FALSE(depo.deger(0, 2).isValid());
    EXPECT_EQ(depo.deger(1, 2), QVariant(3.5));
    // Rows -1 and 2 are outside rows 0–1, and columns -1 and 3 are outside columns 0–2.
    for (const auto &[satir, kolon] : {std::pair{-1, 0}, {2, 0}, {0, -1}, {0, 3}})
        EXPECT_FALSE(depo.deger(satir, kolon).isValid()) << satir << "," << kolon;

    depo.setDeger(0, 1, QDate(2026, 1, 2)); // a column retyped by a new format
    depo.setDeger(1, 0, QVariant());
    depo.setDeger(5, 0, 9); // outside: nothing
    EXPECT_EQ(depo.deger(0, 1), QVariant(QDate(2026, 1, 2)));
    EXPECT_FALSE(depo.deger(1, 0).isValid());
    EXPECT_EQ(depo.deger(1, 1).toString().toStdString(), "B");
    EXPECT_EQ(depo.satirSayisi(), 2);

    // After temizle the store is empty and every read gives an invalid value.
    depo.temizle(1);
    EXPECT_TRUE(depo.bos());
    EXPECT_FALSE(depo.deger(0, 0).isValid());
}

// Repeated texts are kept once per column; a column of unique texts past the remembered
// set, and the same text in two columns, must still read back right.
TEST(SatirDeposuTest, RepeatedAndUniqueTextsReadBackAfterSorting)
{
    // Columns 0 and 2 hold the same 3000 unique codes in opposite orders, and column 1 holds only
    // two texts, repeated.
    constexpr int satirSayisi = 3000;
    SatirDeposu depo(3);
    for (int i = 0; i < satirSayisi; ++i)
        depo.satirEkle({QStringLiteral("KOD-%1").arg(i), i % 2 ? QStringLiteral("VAR") : QStringLiteral("YOK"),
                        QStringLiteral("KOD-%1").arg(satirSayisi - 1 - i)});
    std::vector<int> tersSira(satirSayisi);
    for (int i = 0; i < satirSayisi; ++i)
        tersSira[size_t(i)] = satirSayisi - 1 - i;
    // A reversal: afterwards row i holds what row 2999 - i held.
    depo.sirala(tersSira);
    for (int i = 0; i < satirSayisi; ++i) {
        const int eski = satirSayisi - 1 - i;
        ASSERT_EQ(depo.deger(i, 0).toString(), QStringLiteral("KOD-%1").arg(eski)) << i;
        ASSERT_EQ(depo.deger(i, 1).toString(), eski % 2 ? QStringLiteral("VAR") : QStringLiteral("YOK")) << i;
        // Column 2 began as column 0 reversed, so after the reversal row i reads KOD-i.
        ASSERT_EQ(depo.deger(i, 2).toString(), QStringLiteral("KOD-%1").arg(i)) << i;
    }
}

} // namespace
