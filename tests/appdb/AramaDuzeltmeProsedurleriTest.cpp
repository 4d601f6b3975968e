#include "appdb/DemoDunyaliMotorTesti.h"
#include "appdb/MetinKatlama.h"
#include "catalogue/ListeSorgusu.h"

#include <QElapsedTimer>

namespace {

// The typo correction of the quick search, and the search robot's misspellings with a
// suffix, on the small demo world.
class AramaDuzeltmeProsedurleriTest : public DemoDunyaliMotorTesti
{
protected:
    QString duzeltme(const QString &metin)
    {
        Sorgu q(baglanti(), "EXEC qp_AramaDuzeltme :METIN");
        q.bagla("METIN", metin);
        q.ac();
        EXPECT_FALSE(q.bos());
        return q.bos() ? QStringLiteral("<no row>") : q.deger("DUZELTME").toString();
    }

    // The names of the products the search page's quick search lists for a text.
    QStringList bulunan(const QString &metin)
    {
        Sorgu q(baglanti(), listeIfadesi(ListeProcListe));
        for (const char *ad : {"MARKA", "ANAGRUP", "ALTGRUP1", "ALTGRUP2", "ARACMARKA", "ARACMODEL", "MUADIL",
                               "TAMAMLAYICI", "STOKDURUM"})
            q.bagla(QLatin1String(ad), QString());
        for (const char *ad : {"KMP", "YENI", "ISPLASIYER"})
            q.bagla(QLatin1String(ad), false);
        q.bagla("METIN", metin);
        q.bagla("CARIKOD", "C0001");
        QStringList adlar;
        for (q.ac(); !q.sonda(); q.sonraki())
            adlar << q.deger("stok_adi").toString();
        return adlar;
    }

    void urunEkle(const char *kod, const char *ad)
    {
        calistir("INSERT INTO TB_STOKSABIT (STOK_KODU, STOK_ADI, MARKA) VALUES (:K, :A, 'TESTMARKA')",
                 {{"K", QString::fromUtf8(kod)}, {"A", QString::fromUtf8(ad)}});
    }

    void robotEkle(const char *dogru, const char *yanlis)
    {
        calistir("INSERT INTO tb_robot (d_kelime, y_kelime) VALUES (:D, :Y)",
                 {{"D", QString::fromUtf8(dogru)}, {"Y", QString::fromUtf8(yanlis)}});
    }
};

// Each typo finds nothing as typed; put right, it finds products whose names hold the word.
TEST_P(AramaDuzeltmeProsedurleriTest, TyposOneEditAwayArePutRightAndFindTheirProducts)
{
    const struct
    {
        const char *yazilan, *beklenen, *kelime; // kelime: what every found name holds, folded
    } durumlar[] = {
        {"salncak", "salıncak", "SALINCAK"},     // a letter dropped
        {"hotumu", "hortumu", "HORTUMU"},        // a letter dropped
        {"osijen", "oksijen", "OKSIJEN"},        // a letter dropped
        {"filtrsi", "filtresi", "FILTRESI"},     // a letter dropped
        {"filtreesi", "filtresi", "FILTRESI"},   // a letter doubled
        {"hrotumu", "hortumu", "HORTUMU"},       // two letters swapped
        {"radyatar", "radyatör", "RADYATOR"},    // a letter replaced
        {"salincek", "salıncak", "SALINCAK"},    // a Turkish letter typed plain, and one replaced
        {"SALNCAK", "salıncak", "SALINCAK"},     // as the upper-case box sends it
    };
    for (const auto &d : durumlar) {
        const QString yazilan = QString::fromUtf8(d.yazilan);
        EXPECT_TRUE(bulunan(yazilan).isEmpty()) << d.yazilan;
        const QString sonuc = duzeltme(yazilan);
        EXPECT_EQ(sonuc, QString::fromUtf8(d.beklenen)) << d.yazilan;
        const QStringList adlar = bulunan(sonuc);
        EXPECT_FALSE(adlar.isEmpty()) << d.yazilan;
        for (const QString &ad : adlar)
            EXPECT_TRUE(engChange(ad).contains(QLatin1String(d.kelime))) << d.yazilan << ": " << ad.toStdString();
    }
}

TEST_P(AramaDuzeltmeProsedurleriTest, OnlyTheMisspelledWordsChangeTheRestStaysAsTyped)
{
    EXPECT_EQ(duzeltme("FREN  hotumu ön"), QStringLiteral("FREN  hortumu ön"));
    EXPECT_EQ(duzeltme("salncak C-ELYSEE 1.6 16V"), QStringLiteral("salıncak C-ELYSEE 1.6 16V"));
    EXPECT_EQ(duzeltme("osijen filtrsi"), QStringLiteral("oksijen filtresi"));
    EXPECT_EQ(duzeltme(" salncak "), QStringLiteral(" salıncak "));
}

TEST_P(AramaDuzeltmeProsedurleriTest, NothingToPutRightGivesAnEmptyText)
{
    for (const char *metin : {
             "", "   ", "fren balatası", "salincak", // found as typed (a Turkish letter typed plain folds alike)
             "ortum",                                // inside a name word: the search finds it
             "16V", "1.6", "W712/75", "BSC-0986", "C3", "ab", "x2y", // codes, sizes, short words
             "qqqqzzzz",                             // no name word near it
         })
        EXPECT_EQ(duzeltme(QString::fromUtf8(metin)), QString()) << metin;
}

TEST_P(AramaDuzeltmeProsedurleriTest, TheNearWordOfMostProductsWinsThenTheAlphabeticallyFirst)
{
    urunEkle("SZ-1", "Zorbax Kapak");
    urunEkle("SZ-2", "Zorbay Kapak");
    EXPECT_EQ(duzeltme("zorbaz"), QStringLiteral("zorbax")) << "equal counts: alphabetical";
    urunEkle("SZ-3", "Zorbay Conta");
    EXPECT_EQ(duzeltme("zorbaz"), QStringLiteral("zorbay")) << "more products";
    calistir("DELETE FROM TB_STOKSABIT WHERE STOK_KODU IN ('SZ-2', 'SZ-3')");
    EXPECT_EQ(duzeltme("zorbaz"), QStringLiteral("zorbax")) << "the vocabulary follows the products";
}

TEST_P(AramaDuzeltmeProsedurleriTest, AnswersInAFewMilliseconds)
{
    duzeltme("salncak"); // warm
    QElapsedTimer saat;
    saat.start();
    for (int i = 0; i < 10; ++i)
        duzeltme("salncak hotumu");
    // Generous for a loaded machine; a scan of the products would take far longer.
    EXPECT_LT(saat.elapsed() / 10, 100) << "ms per call";
}

// The robot maps BALETA to BALATA; a word that starts with it is put right, suffix kept.
TEST_P(AramaDuzeltmeProsedurleriTest, ARobotMisspellingWithASuffixIsSearchedAsItsCorrectForm)
{
    const QStringList dogru = bulunan("BALATASI");
    ASSERT_FALSE(dogru.isEmpty());
    EXPECT_EQ(bulunan("BALETASI"), dogru);
    EXPECT_EQ(bulunan("fren baletası"), bulunan("fren balatası"));

    // The longest listed misspelling wins; one of three letters is never used.
    const QStringList fren = bulunan("FREN");
    ASSERT_FALSE(fren.isEmpty());
    robotEkle("ZZZZ", "BALE");
    robotEkle("ZZZ", "FRE");
    EXPECT_EQ(bulunan("BALETASI"), dogru);
    EXPECT_EQ(bulunan("FREN"), fren);
    // Without a suffix the exact entry decides, as before.
    EXPECT_EQ(bulunan("BALETA"), bulunan("BALATA"));
}

INSTANTIATE_TEST_SUITE_P(Motorlar, AramaDuzeltmeProsedurleriTest, ::testing::ValuesIn(MotorlarListesi()),
                         MotorTestAdi());

} // namespace
