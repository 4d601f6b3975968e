/*
 * Checks that IzgaraBicimi turns a cell value into display text with metin, or into a typed value
 * with deger, and that it reports the pattern's kind with tur. The first test runs a table of
 * input, pattern and expected text through metin: number patterns with sections, quoted literals,
 * dates, ISO text from SQL drivers, nulls and the empty pattern. The second test checks that the
 * pattern alone decides which type deger returns from raw text. Every case builds a fresh
 * IzgaraBicimi, so no state carries from one row to the next.
 */
#include "ui/izgara/IzgaraBicimi.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace {

// Builds a null QVariant that still carries a type, so the tables can set a typed null beside an
// invalid QVariant; the rows expect both to give empty text or an invalid value.
QVariant bosDeger(QMetaType tur)
{
    return QVariant(tur);
}

TEST(IzgaraBicimiTest, WritesNumbersDatesAndNullsTheTurkishWay)
{
    // Has a time of day, so with the empty pattern it shows date and minutes, while geceYarisi at
    // midnight shows only the date.
    const QDateTime oglen(QDate(2026, 6, 15), QTime(10, 30, 15));
    const QDateTime geceYarisi(QDate(2026, 6, 15), QTime(0, 0));
    // Turkish separators throughout: '.' groups thousands and ',' marks decimals. Under
    // ",0.00;-,0.00", -0.001 rounds to "0,00" with no minus sign. Under "#,###.##", zero gives
    // empty text and 0.5 gives ",5". In "#,##0.00;;Sıfır" the third section serves zero, while the
    // empty second section leaves negatives with a plain minus.
    const struct
    {
        QVariant deger;
        const char *desen;
        const char *beklenen;
    } durumlar[] = {
        {1234.5, ",0.00;-,0.00", "1.234,50"},
        {-1234.5, ",0.00;-,0.00", "-1.234,50"},
        {0, ",0.00;-,0.00", "0,00"},
        {-0.001, ",0.00;-,0.00", "0,00"},
        {1234567.891, ",0.00 TL;-,0.00 TL", "1.234.567,89 TL"},
        {-5, ",0.00 TL;-,0.00 TL", "-5,00 TL"},
        {1234.5, "###,##0.00", "1.234,50"},
        {-1234.5, "###,##0.00", "-1.234,50"},
        {0.5, "###,##0.00", "0,50"},
        {1234.567, "#,###.##", "1.234,57"},
        {1234.5, "#,###.##", "1.234,5"},
        {42, "#,###.##", "42"},
        {0.5, "#,###.##", ",5"},
        {0, "#,###.##", ""},
        {999.999, ",0.00", "1.000,00"},
        {-3, ",0.00", "-3,00"},
        {1234.6, ",0.;-,0.", "1.235"},
        {-12, ",0.;-,0.", "-12"},
        {0, ",0.;-,0.", "0"},
        {qlonglong(5000), "#,##0.", "5.000"},
        {true, ",0.;-,0.", "1"},
        {0, "##.0000", ",0000"},
        {38.12346, "##.0000", "38,1235"},
        {-1234, "#,##0.00;(#,##0.00)", "(1.234,00)"},
        {-1234, "#,##0.00;;Sıfır", "-1.234,00"},
        {0, "#,##0.00;;Sıfır", "Sıfır"},
        {1234.5, "#,##0.00 'TL'", "1.234,50 TL"},   // quoted text is literal
        {5, "0 \"a;b\";-0", "5 a;b"},              // a ';' in quotes splits nothing
        {-5, "0 \"a;b\";-0", "-5"},
        {QStringLiteral("1234.5"), ",0.00;-,0.00", "1.234,50"},  // PostgreSQL NUMERIC
        {QStringLiteral("yok"), ",0.00;-,0.00", "yok"},
        {QVariant(), ",0.00;-,0.00", ""},
        {bosDeger(QMetaType::fromType<double>()), ",0.00;-,0.00", ""},
        {QDate(2026, 6, 15), "dd.MM.yyyy", "15.06.2026"},
        {oglen, "dd.MM.yyyy", "15.06.2026"},
        {oglen, "dd.MM.yyyy HH:mm", "15.06.2026 10:30"},
        {QDate(2026, 6, 15), "dd.MM.yyyy HH:mm:ss", "15.06.2026 00:00:00"},
        {QStringLiteral("2026-06-15"), "dd.MM.yyyy", "15.06.2026"},                  // SQLite text
        {QStringLiteral("2026-06-15 10:30:15.250"), "dd.MM.yyyy HH:mm:ss", "15.06.2026 10:30:15"},
        {QStringLiteral("2026-06-15T10:30:15"), "dd.MM.yyyy HH:mm", "15.06.2026 10:30"},
        {bosDeger(QMetaType::fromType<QDateTime>()), "dd.MM.yyyy", ""},
        // Plain columns show values as their type suggests; ISO text stays text there.
        {1234.5, "", "1.234,50"},
        {qlonglong(123456), "", "123456"},
        {false, "", "0"},
        {oglen, "", "15.06.2026 10:30"},
        {geceYarisi, "", "15.06.2026"},
        {QStringLiteral("2026-06-15"), "", "2026-06-15"},
        {QStringLiteral("Şişli"), "", "Şişli"},
        {QStringLiteral(""), "", ""},
    };
    for (const auto &d : durumlar) {
        // The message prints the pattern and the input so a failing row can be found. The expected
        // text goes through fromUtf8 because rows such as "Sıfır" hold non-ASCII text.
        EXPECT_EQ(IzgaraBicimi(d.desen).metin(d.deger), QString::fromUtf8(d.beklenen))
            << d.desen << " <- " << d.deger.toString().toStdString();
    }
}

TEST(IzgaraBicimiTest, TheFormatDecidesTheTypedValue)
{
    // ISO text becomes QDate, or QDateTime when it has a time part, even under a date-only
    // pattern. Text under a number pattern becomes double. Non-ISO text, and anything under the
    // empty pattern, stays QString. Typed nulls come back invalid.
    const struct
    {
        QVariant ham;
        const char *desen;
        QVariant beklenen;
    } durumlar[] = {
        {QStringLiteral("12.5"), ",0.00", 12.5},
        {QStringLiteral("2026-06-15"), "dd.MM.yyyy", QDate(2026, 6, 15)},
        {QStringLiteral("2026-06-15 10:30:00.000"), "dd.MM.yyyy", QDateTime(QDate(2026, 6, 15), QTime(10, 30))},
        {QStringLiteral("2026-06-15"), "", QStringLiteral("2026-06-15")},
        {QStringLiteral("12.5"), "", QStringLiteral("12.5")},
        {QStringLiteral("15.06.2026"), "dd.MM.yyyy", QStringLiteral("15.06.2026")}, // not ISO: left as it is
        {qlonglong(7), ",0.", qlonglong(7)},
        {bosDeger(QMetaType::fromType<QString>()), "", QVariant()},
        {bosDeger(QMetaType::fromType<double>()), ",0.00", QVariant()},
    };
    for (const auto &d : durumlar) {
        const QVariant sonuc = IzgaraBicimi(d.desen).deger(d.ham);
        // The type id is checked on its own, so a row fails when the value matches but the type
        // does not, for example text kept as QString where a double is expected.
        EXPECT_EQ(sonuc.typeId(), d.beklenen.typeId()) << d.desen << " <- " << d.ham.toString().toStdString();
        EXPECT_EQ(sonuc, d.beklenen) << d.desen << " <- " << d.ham.toString().toStdString();
    }
    // Number patterns give Sayi, date-only patterns give Tarih, patterns with hours give
    // TarihSaat, and a default-constructed format gives Duz.
    EXPECT_EQ(IzgaraBicimi(",0.00").tur(), IzgaraBicimi::Tur::Sayi);
    EXPECT_EQ(IzgaraBicimi("dd.MM.yyyy").tur(), IzgaraBicimi::Tur::Tarih);
    EXPECT_EQ(IzgaraBicimi("dd.MM.yyyy HH:mm").tur(), IzgaraBicimi::Tur::TarihSaat);
    EXPECT_EQ(IzgaraBicimi().tur(), IzgaraBicimi::Tur::Duz);
}

} // namespace
