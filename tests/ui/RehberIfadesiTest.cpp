/*
 * Tests the lookup statement on every database engine. rehberSorgusuKur turns a RehberArama
 * (fields with typed text, a source, restriction clauses and a sort order) into SQL plus bound
 * values, and rehberDeseni turns typed text into a LIKE pattern. SetUp seeds four customers, one
 * of them named with quote and comment syntax. calistir runs the built statement through Sorgu and
 * returns each row's first column.
 */
#include "appdb/SemaliMotorTesti.h"
#include "data/Sorgu.h"
#include "ui/rehber/RehberIfadesi.h"

#include <QSqlRecord>

#include <gtest/gtest.h>

namespace {

// A lookup's statement run on every engine against a few customers.
class RehberIfadesiTest : public SemaliMotorTesti
{
protected:
    void SetUp() override
    {
        SemaliMotorTesti::SetUp();
        // When the base set-up skipped this engine or failed, no rows are inserted.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The due days 30, 45, 60 and 90 give a known order when sorting by VADE_GUNU: C3, C1, C2,
        // C4.
        const struct
        {
            const char *kod, *isim, *plasiyer;
            int vade;
        } cariler[] = {
            {"C3", "Üçler Oto", "P01", 30},
            {"C1", "Birlik Yedek Parça", "P01", 45},
            {"C2", "İkizler Otomotiv", "P02", 60},
            {"C4", "x' OR 1=1 -- Oto", "P02", 90},
        };
        for (const auto &c : cariler) {
            Sorgu q(baglanti(), "INSERT INTO tb_carisabit (cari_kod, cari_isim, PLASIYER_KODU, VADE_GUNU)"
                                " VALUES (:K, :I, :P, :V)");
            q.bagla("K", QString::fromUtf8(c.kod));
            q.bagla("I", QString::fromUtf8(c.isim));
            q.bagla("P", QString::fromUtf8(c.plasiyer));
            q.bagla("V", c.vade);
            q.calistir();
        }
    }

    // The first column of every row the lookup's statement gives, in its order; the
    // statement's column count in sutunlar.
    QStringList calistir(const RehberArama &arama, int *sutunlar = nullptr)
    {
        const RehberSorgusu s = rehberSorgusuKur(arama);
        Sorgu q(baglanti(), s.sql);
        for (auto it = s.degerler.cbegin(); it != s.degerler.cend(); ++it)
            q.bagla(it.key(), it.value());
        QStringList kodlar;
        // sutunlar is set inside the row loop, so a result with no rows leaves the caller's value
        // as it was.
        for (q.ac(); !q.sonda(); q.sonraki()) {
            kodlar << q.kayit().value(0).toString();
            if (sutunlar)
                *sutunlar = q.kayit().count();
        }
        return kodlar;
    }
};

TEST_P(RehberIfadesiTest, EmptyFieldsListTheWholeSourceWithinTheRestrictionInSortOrder)
{
    // The restriction limits the list to P01's customers, C1 and C3, and the empty fields add no
    // filter.
    const QStringList kisit{"AND CARI_KOD IN (SELECT cari_kod FROM tb_carisabit WHERE PLASIYER_KODU = 'P01')"};
    int sutunlar = 0;
    EXPECT_EQ(calistir({{{"cari_kod", "", true}, {"cari_isim", "", true}}, "VW_CARI where 1=1", kisit, "cari_kod"},
                       &sutunlar),
              (QStringList{"C1", "C3"}));
    EXPECT_EQ(sutunlar, 2) << "the fields are the statement's columns";

    EXPECT_EQ(calistir({{{"cari_kod", "", true}}, "VW_CARI where 1=1", {}, "cari_kod DESC"}),
              (QStringList{"C4", "C3", "C2", "C1"}));
    // With no sort order the engine picks the row order, so the codes are sorted before they are
    // compared.
    QStringList sirasiz = calistir({{{"cari_kod", "", true}}, "VW_CARI where 1=1", {}, ""});
    sirasiz.sort();
    EXPECT_EQ(sirasiz, (QStringList{"C1", "C2", "C3", "C4"}));
}

TEST_P(RehberIfadesiTest, FilledFieldsFilterTogetherAndNumbersThroughTheirTextForm)
{
    // Worked cases, in VADE_GUNU order. 'c' matches every code in either case, and 'oto' matches
    // every name but Birlik's. VADE_GUNU is matched as text, so '4' finds only 45, while '0' finds
    // 30, 60 and 90.
    const struct
    {
        QList<RehberArama::Alan> alanlar;
        QStringList kodlar;
    } durumlar[] = {
        {{{"cari_kod", "c", true}, {"cari_isim", "oto", true}}, {"C3", "C2", "C4"}},
        {{{"cari_kod", "", true}, {"cari_isim", "yedek", true}}, {"C1"}},
        {{{"cari_kod", "", true}, {"VADE_GUNU", "4", false}}, {"C1"}},
        {{{"cari_kod", "", true}, {"VADE_GUNU", "0", false}}, {"C3", "C2", "C4"}},
        // Typed text is a value, never a part of the statement.
        {{{"cari_kod", "", true}, {"cari_isim", "x' OR 1=1 --", true}}, {"C4"}},
        {{{"cari_kod", "", true}, {"cari_isim", "' OR '1'='1", true}}, {}},
    };
    // The failure message names the text typed into the last field.
    for (const auto &d : durumlar) {
        QStringList kodlar = calistir({d.alanlar, "VW_CARI where 1=1", {}, "VADE_GUNU"});
        EXPECT_EQ(kodlar, d.kodlar) << d.alanlar.last().yazilan.toStdString();
    }
}

// Runs each TEST_P once for every engine in MotorlarListesi, naming the runs with MotorTestAdi.
INSTANTIATE_TEST_SUITE_P(Motorlar, RehberIfadesiTest, ::testing::ValuesIn(MotorlarListesi()), MotorTestAdi());

// The text is wrapped in % on both sides. %, _ and [ get a leading !, and ! itself is doubled, so
// ! acts as the escape character. Turkish letters are expected as the legacy letters shown.
TEST(RehberIfadesiTest, PatternEscapesWildcardsAndUsesTheLegacyLetters)
{
    const struct
    {
        const char *yazilan;
        const char *desen;
    } durumlar[] = {
        {"O'Neil", "%O'Neil%"},
        {"%50_Oto", "%!%50!_Oto%"},
        {"[A]", "%![A]%"},
        {"Dikkat!", "%Dikkat!!%"},
        {"Şişli", "%þiÞli%"},
        {"İĞNE ığne", "%ÝÐNE ýðne%"},
    };
    for (const auto &d : durumlar)
        EXPECT_EQ(rehberDeseni(QString::fromUtf8(d.yazilan)), QString::fromUtf8(d.desen)) << d.yazilan;
}

} // namespace
