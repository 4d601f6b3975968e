#include "appdb/AramaSozlugu.h"
#include "appdb/DemoDunyaliMotorTesti.h"

#include <QMap>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// ---- the word rule, without a database ----

TEST(AramaSozluguKelimeleri, NameWordsAreFoldedLettersOfThreeOrMoreOnceEach)
{
    const struct
    {
        const char *metin;
        const char *beklenen; // "KELIME=yazım" joined by blanks
    } durumlar[] = {
        {"Salıncak Burcu Ön Sol", "SALINCAK=salıncak BURCU=burcu SOL=sol"},
        {"FREN BALATASI", "FREN=fren BALATASI=balatası"},
        // Separators split; a run needs a letter and three characters ("16V" is kept, the
        // "1" and "6" of "1.6" are not).
        {"C-Elysee 1.6 16V Motor/Şanzıman", "ELYSEE=elysee 16V=16v MOTOR=motor SANZIMAN=şanzıman"},
        {"Kayış (Poly-V) 6PK1035", "KAYIS=kayış POLY=poly 6PK1035=6pk1035"},
        {"1200 12 B8", ""},
        // Once per text; the spelling with Turkish letters wins over the plain one, one
        // written in lower case over an all-capital one (which cannot tell ı from i).
        {"Salincak SALINCAK salıncak", "SALINCAK=salıncak"},
        {"KILIT Kilit", "KILIT=kilit"},
        {"FILTRE", "FILTRE=fıltre"},
        // Legacy look-alikes read as the letters they stand for.
        {"ÞANZIMAN YAÐ", "SANZIMAN=şanzıman YAG=yağ"},
        {"İTME ÇUBUĞU", "ITME=itme CUBUGU=çubuğu"},
        {"", ""},
        {"ab 12 x", ""},
    };
    for (const auto &d : durumlar) {
        QStringList bulunan;
        for (const AramaSozlugu::Kelime &k : AramaSozlugu::kelimeler(QString::fromUtf8(d.metin)))
            bulunan << k.kelime + QLatin1Char('=') + k.yazim;
        EXPECT_EQ(bulunan.join(QLatin1Char(' ')), QString::fromUtf8(d.beklenen)) << d.metin;
    }
}

TEST(AramaSozluguKelimeleri, NameAndBrandAsJsonPairs)
{
    EXPECT_EQ(AramaSozlugu::kelimelerJson(QStringLiteral("Yağ Filtresi"), QStringLiteral("BOSCH")),
              QStringLiteral("[[\"YAG\",\"yağ\",1],[\"FILTRESI\",\"filtresi\",1],[\"BOSCH\",\"bosch\",0]]"));
    EXPECT_EQ(AramaSozlugu::kelimelerJson(QString(), QString()), QStringLiteral("[]"));
}

TEST(AramaSozluguKelimeleri, OneEditAwayCoversEveryKindOfTypoOnce)
{
    const QStringList adaylar = AramaSozlugu::birDuzeltmeUzagi(QStringLiteral("SALNCAK"));
    const QSet<QString> kume(adaylar.cbegin(), adaylar.cend());
    EXPECT_EQ(kume.size(), adaylar.size()) << "each candidate once";
    EXPECT_FALSE(kume.contains(QStringLiteral("SALNCAK")));
    // n deletions, n-1 swaps, 25n substitutions, 26(n+1) insertions, less the coincidences.
    EXPECT_LE(adaylar.size(), 7 + 6 + 25 * 7 + 26 * 8);
    EXPECT_GT(adaylar.size(), 25 * 7);
    for (const char *hedef : {"SALINCAK", "SALNCA", "SLANCAK", "SALNCAG", "ALNCAK", "SALNCAKK"})
        EXPECT_TRUE(kume.contains(QLatin1String(hedef))) << hedef;
    // Two edits away is not one.
    EXPECT_FALSE(kume.contains(QStringLiteral("SALINCAG")));
    EXPECT_FALSE(kume.contains(QStringLiteral("LASNCAK")));
}

TEST(AramaSozluguKelimeleri, OnlyPlainLetterWordsAreCorrectedWhileRunsWithALetterAreHeld)
{
    for (const char *evet : {"ABC", "SALINCAK"})
        EXPECT_TRUE(AramaSozlugu::sozlukKelimesiMi(QLatin1String(evet))) << evet;
    for (const char *hayir : {"AB", "16V", "C-ELYSEE", "1.6", "abc", "SALINCAK2", ""})
        EXPECT_FALSE(AramaSozlugu::sozlukKelimesiMi(QLatin1String(hayir))) << hayir;
    for (const char *evet : {"ABC", "SALINCAK", "16V", "SALINCAK2", "6PK1035"})
        EXPECT_TRUE(AramaSozlugu::dizinKelimesiMi(QLatin1String(evet))) << evet;
    for (const char *hayir : {"AB", "B8", "1200", "C-ELYSEE", "1.6", "abc", ""})
        EXPECT_FALSE(AramaSozlugu::dizinKelimesiMi(QLatin1String(hayir))) << hayir;
}

// ---- the table on the engines ----

class AramaSozluguTest : public DemoDunyaliMotorTesti
{
protected:
    // The table: KELIME -> "yazım/ADET".
    QMap<QString, QString> tablo()
    {
        QMap<QString, QString> m;
        for (const QSqlRecord &r : satirlar("SELECT KELIME, YAZIM, ADET FROM tb_aramasozluk"))
            m.insert(r.value(0).toString(), r.value(1).toString() + QLatin1Char('/') + r.value(2).toString());
        return m;
    }

    // What the table should hold, worked out here from the products by the word rule.
    QMap<QString, QString> beklenen()
    {
        QMap<QString, int> adet;
        QMap<QString, AramaSozlugu::Kelime> yazim;
        for (const QSqlRecord &r : satirlar("SELECT STOK_ADI, MARKA FROM TB_STOKSABIT"))
            for (const AramaSozlugu::Kelime &k : AramaSozlugu::kelimeler(r.value(0).toString() + ' ' + r.value(1).toString())) {
                ++adet[k.kelime];
                if (!yazim.contains(k.kelime) || k.dahaIyi(yazim.value(k.kelime)))
                    yazim[k.kelime] = k;
            }
        QMap<QString, QString> m;
        for (auto it = adet.cbegin(); it != adet.cend(); ++it)
            m.insert(it.key(), yazim.value(it.key()).yazim + QLatin1Char('/') + QString::number(it.value()));
        return m;
    }

    QString satir(const char *kelime) { return tablo().value(QLatin1String(kelime)); }

    // The word index: "KELIME STOK_KODU" in its key order, and what it should hold.
    QStringList dizin()
    {
        QStringList l;
        for (const QSqlRecord &r : satirlar("SELECT KELIME, STOK_KODU FROM tb_aramakelime"))
            l << r.value(0).toString() + QLatin1Char(' ') + r.value(1).toString();
        std::sort(l.begin(), l.end());
        return l;
    }
    QStringList dizinBeklenen()
    {
        QStringList l;
        for (const QSqlRecord &r : satirlar("SELECT STOK_KODU, STOK_ADI, MARKA FROM TB_STOKSABIT"))
            for (const AramaSozlugu::Kelime &k : AramaSozlugu::kelimeler(r.value(1).toString() + ' ' + r.value(2).toString()))
                l << k.kelime + QLatin1Char(' ') + r.value(0).toString();
        std::sort(l.begin(), l.end());
        return l;
    }

    void urunEkle(const char *kod, const char *ad, const char *marka)
    {
        calistir("INSERT INTO TB_STOKSABIT (STOK_KODU, STOK_ADI, MARKA) VALUES (:K, :A, :M)",
                 {{"K", QString::fromUtf8(kod)}, {"A", QString::fromUtf8(ad)}, {"M", QString::fromUtf8(marka)}});
    }
};

// The world's load fills the table in one statement after its products: the same words
// and counts as the rule gives, on either engine.
TEST_P(AramaSozluguTest, TheWorldsVocabularyHoldsEveryNameWordWithItsProductCount)
{
    const QMap<QString, QString> t = tablo();
    ASSERT_GT(t.size(), 50);
    EXPECT_EQ(t, beklenen());
    EXPECT_TRUE(t.value(QStringLiteral("SALINCAK")).startsWith(QStringLiteral("salıncak/")));
    EXPECT_TRUE(t.contains(QStringLiteral("16V")));
    EXPECT_FALSE(t.contains(QStringLiteral("1")));
    EXPECT_EQ(dizin(), dizinBeklenen());
}

TEST_P(AramaSozluguTest, ProductsAddedRenamedAndDeletedKeepTheVocabularyCurrent)
{
    const int fren = satir("FREN").section('/', 1).toInt();
    ASSERT_GT(fren, 0);

    // Added: a word once per product, however often the name repeats it.
    urunEkle("SZ-1", "Zorbalı Fren Zorbalı 12V", "ZORBA");
    urunEkle("SZ-2", "ZORBALI Kapak", "");
    EXPECT_EQ(satir("ZORBALI"), QStringLiteral("zorbalı/2"));
    EXPECT_EQ(satir("ZORBA"), QStringLiteral("zorba/1"));
    EXPECT_EQ(satir("FREN").section('/', 1).toInt(), fren + 1);
    EXPECT_EQ(satir("12V"), beklenen().value("12V"));
    EXPECT_TRUE(dizin().contains(QStringLiteral("ZORBALI SZ-1")));

    // Renamed: the old words go, the new come; a brand change too.
    calistir("UPDATE TB_STOKSABIT SET STOK_ADI = 'Zorbalı Kampana', MARKA = 'YENIMARKA' WHERE STOK_KODU = 'SZ-1'");
    EXPECT_EQ(satir("ZORBALI"), QStringLiteral("zorbalı/2"));
    EXPECT_EQ(satir("KAMPANA"), beklenen().value("KAMPANA"));
    EXPECT_FALSE(satir("KAMPANA").isEmpty());
    EXPECT_EQ(satir("ZORBA"), QString()) << "a word no product holds leaves the table";
    EXPECT_EQ(satir("YENIMARKA"), QStringLiteral("yenımarka/1")) << "all capitals: I is ı";
    urunEkle("SZ-3", "Yenimarka Tutucu", "");
    EXPECT_EQ(satir("YENIMARKA"), QStringLiteral("yenimarka/2")) << "written in lower case: the spelling is known";
    calistir("DELETE FROM TB_STOKSABIT WHERE STOK_KODU = 'SZ-3'");
    EXPECT_EQ(satir("FREN").section('/', 1).toInt(), fren);

    // A new stock code moves the product's words with it.
    calistir("UPDATE TB_STOKSABIT SET STOK_KODU = 'SZ-9' WHERE STOK_KODU = 'SZ-2'");
    EXPECT_EQ(dizin(), dizinBeklenen());
    calistir("UPDATE TB_STOKSABIT SET STOK_KODU = 'SZ-2' WHERE STOK_KODU = 'SZ-9'");

    // A change of other columns leaves the words alone.
    calistir("UPDATE TB_STOKSABIT SET SATIS_FIAT1 = 99 WHERE STOK_KODU = 'SZ-2'");
    EXPECT_EQ(satir("ZORBALI"), QStringLiteral("zorbalı/2"));

    // Deleted.
    calistir("DELETE FROM TB_STOKSABIT WHERE STOK_KODU = 'SZ-2'");
    EXPECT_EQ(satir("ZORBALI"), QStringLiteral("zorbalı/1"));
    EXPECT_EQ(satir("KAPAK"), beklenen().value("KAPAK"));
    calistir("DELETE FROM TB_STOKSABIT WHERE STOK_KODU = 'SZ-1'");
    EXPECT_EQ(satir("ZORBALI"), QString());
    EXPECT_EQ(satir("YENIMARKA"), QString());

    // After all of it the triggers kept what a fresh fill gives.
    EXPECT_EQ(tablo(), beklenen());
    EXPECT_EQ(dizin(), dizinBeklenen());
    for (const QString &sql : AramaSozlugu::doldurma(baglanti().motor()))
        calistir(sql);
    EXPECT_EQ(tablo(), beklenen());
    EXPECT_EQ(dizin(), dizinBeklenen());
}

INSTANTIATE_TEST_SUITE_P(Motorlar, AramaSozluguTest, ::testing::ValuesIn(MotorlarListesi()), MotorTestAdi());

} // namespace
