/*
 * Checks, on each engine in MotorlarListesi, that the query built by
 * MuadilYazimlari::hizliStokSorgusu returns the same product codes, in the same order, as a scan
 * done in code over every cached product's ARAMA_ANAHTARI. SetUp renames two products so that
 * quote, percent and underscore characters appear in the data, then caches all product rows.
 * taranmis computes the expected codes from that cache, and liste reads the engine's answer. The
 * single test compares the two lists over a table of search texts.
 */
#include "appdb/DemoDunyaliMotorTesti.h"
#include "appdb/MetinKatlama.h"
#include "catalogue/MuadilYazimlari.h"

#include <QSqlRecord>

namespace {

// qp_HizliStok against a plain scan: whichever way the engine finds the rows (a text index
// for long words, the scan in code order otherwise), the rows and their order are those of
// checking every product's search key for every word.
class MuadilProsedurleriTest : public DemoDunyaliMotorTesti
{
protected:
    // One cached product row (code, search key, brand, name), copied from TB_STOKSABIT once in
    // SetUp and only read afterwards.
    struct Urun
    {
        QString kod, anahtar, marka, ad;
    };

    void SetUp() override
    {
        DemoDunyaliMotorTesti::SetUp();
        // When the base SetUp skipped the engine or failed, the fixture stops here, so nothing is
        // renamed or cached.
        if (IsSkipped() || HasFatalFailure())
            return;
        // A name with the pattern characters and a quote, and a decoy that would match if
        // they were taken as wildcards.
        const QList<QSqlRecord> ilk = satirlar(QStringLiteral("SELECT STOK_KODU FROM TB_STOKSABIT ORDER BY STOK_KODU"));
        // More than 40 products are needed: indexes 30 and 31 are renamed here, and the test reads
        // rows 7, 12 and 20 of the cache.
        ASSERT_GT(ilk.size(), 40);
        // Writes one STOK_ADI by code through bound parameters, so the quote and percent signs
        // reach the column as plain data.
        auto adVer = [this](const QString &kod, const QString &ad) {
            Sorgu q(baglanti(), QStringLiteral("UPDATE TB_STOKSABIT SET STOK_ADI = :A WHERE STOK_KODU = :K"));
            q.bagla(QStringLiteral("A"), ad);
            q.bagla(QStringLiteral("K"), kod);
            q.calistir();
        };
        adVer(ilk.at(30).value(0).toString(), QStringLiteral("JANT 15\" %50_INDIRIMLI"));
        adVer(ilk.at(31).value(0).toString(), QStringLiteral("JANT 15 X50 INDIRIMLI"));
        // The cache is read after the renames, so any key the database derives from the names
        // reflects them. It is ordered by STOK_KODU, which is the order every expected list keeps.
        for (const QSqlRecord &r : satirlar(
                 QStringLiteral("SELECT STOK_KODU, ARAMA_ANAHTARI, MARKA, STOK_ADI FROM TB_STOKSABIT ORDER BY STOK_KODU")))
            m_urunler << Urun{r.value(0).toString(), r.value(1).toString(), r.value(2).toString(), r.value(3).toString()};
    }

    // The codes holding every word of the text (and of the brand), in code order.
    QStringList taranmis(const QString &metin, const QString &marka = {}) const
    {
        // An empty text gives no words, so every product that passes the brand test is kept; this
        // is why the "empty" case expects rows.
        const QStringList kelimeler = engChange(metin).split(u' ', Qt::SkipEmptyParts);
        QStringList kodlar;
        for (const Urun &u : m_urunler) {
            // An empty brand filters nothing; otherwise the brand must match exactly.
            bool tutar = marka.isEmpty() || u.marka == marka;
            for (const QString &k : kelimeler)
                tutar = tutar && u.anahtar.contains(k);
            if (tutar)
                kodlar << u.kod;
        }
        return kodlar;
    }

    QStringList liste(const QString &metin, const QString &marka = {})
    {
        // The fourth argument is always empty here. Codes are collected in the order the query
        // yields them, so the comparison with taranmis also checks the order.
        auto q = MuadilYazimlari::hizliStokSorgusu(baglanti(), metin, marka, QString());
        QStringList k;
        for (q->ac(); !q->sonda(); q->sonraki())
            k << q->deger(QStringLiteral("STOK_KODU")).toString();
        return k;
    }

    // The words of a product's name, folded, of at least n characters.
    QStringList adKelimeleri(int sira, int n) const
    {
        QStringList k;
        // The words come from the cached name, so rows 30 and 31 yield their new names.
        for (const QString &s : engChange(m_urunler.at(sira).ad).split(u' ', Qt::SkipEmptyParts))
            if (s.size() >= n)
                k << s;
        return k;
    }

    QList<Urun> m_urunler;
};

TEST_P(MuadilProsedurleriTest, QuickTextsGiveTheRowsOfAPlainScanInCodeOrder)
{
    // Product 12 needs two words of three or more characters for the two-word and reversed cases.
    const QStringList ad = adKelimeleri(12, 3);
    ASSERT_GE(ad.size(), 2) << m_urunler.at(12).ad.toStdString();
    const QString kod = m_urunler.at(7).kod;
    const QString marka = m_urunler.at(20).marka;
    const QStringList markaliAd = adKelimeleri(20, 3);
    ASSERT_FALSE(marka.isEmpty());
    ASSERT_FALSE(markaliAd.isEmpty());

    struct Durum
    {
        QString ad, metin, marka;
        bool bulunur;
    };
    // Each case is a description, a text, a brand and whether the scan must find rows. The bulunur
    // check stops a case from passing when both sides come back empty.
    const QList<Durum> durumlar{
        {"code fragment", kod.mid(1, 4), {}, true},
        {"whole code", kod, {}, true},
        {"word of a name", ad.at(0), {}, true},
        {"two words", ad.at(0) + QLatin1Char(' ') + ad.at(1), {}, true},
        {"words reversed, lower case", (ad.at(1) + QLatin1Char(' ') + ad.at(0)).toLower(), {}, true},
        {"brand and word", marka + QLatin1Char(' ') + markaliAd.at(0), {}, true},
        {"word with the brand chosen", markaliAd.at(0), marka, true},
        {"quote", QStringLiteral("15\""), {}, true},
        {"quote alone", QStringLiteral("\""), {}, true},
        {"percent and underscore", QStringLiteral("%50_"), {}, true},
        {"percent", QStringLiteral("%"), {}, true},
        {"short word", ad.at(0).left(2), {}, true},
        {"one letter", ad.at(0).left(1), {}, true},
        {"short and long word", ad.at(1).left(2) + QLatin1Char(' ') + ad.at(0), {}, true},
        {"nothing holds it", QStringLiteral("QQQXZW"), {}, false},
        {"long word nothing holds, with a short one", QStringLiteral("QQQXZW ") + ad.at(0).left(2), {}, false},
        {"empty", QString(), {}, true},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE((d.ad + QStringLiteral(": '") + d.metin + QStringLiteral("' / ") + d.marka).toStdString());
        const QStringList beklenen = taranmis(d.metin, d.marka);
        // First confirm the expected list is empty or not as the case says, then compare the
        // engine's list with it, order included.
        EXPECT_EQ(!beklenen.isEmpty(), d.bulunur);
        EXPECT_EQ(liste(d.metin, d.marka), beklenen);
    }
}

// One instance of the suite per engine in MotorlarListesi, named by MotorTestAdi.
INSTANTIATE_TEST_SUITE_P(Motorlar, MuadilProsedurleriTest, ::testing::ValuesIn(MotorlarListesi()), MotorTestAdi());

} // namespace
