/*
 * Checks the search page's filter-list procedures on the demo world. Each test first inserts rows
 * that must stay out of a list: a brand, model or category with no product, with only an inactive
 * product, or switched off. It then works out from the raw tables which entries active products
 * actually use, puts them in order with turkceSirali, and compares that with what the procedure
 * returns through liste. The calistir and aktifUrunler helpers feed these steps.
 */
#include "appdb/DemoDunyaliMotorTesti.h"
#include "appdb/MetinKatlama.h"
#include "data/Sorgu.h"

#include <QHash>
#include <QSet>
#include <algorithm>

namespace {

// The search's filter lists on the small demo world, each checked against what the tables
// say on their own; the order is alphabetical by the qf_EngChange fold, worked out here.
class AramaListeleriProsedurleriTest : public DemoDunyaliMotorTesti
{
protected:

    // Binds every map entry under its key before running, so the SQL must name each key as a
    // parameter and nothing else.
    void calistir(const QString &sql, const QVariantMap &p = {})
    {
        Sorgu q(baglanti(), sql);
        for (auto it = p.cbegin(); it != p.cend(); ++it)
            q.bagla(it.key(), it.value());
        q.calistir();
    }

    // Rows as "value|description" (one-column lists: the value alone), in result order.
    QStringList liste(const QString &sql, const QVariantMap &p = {})
    {
        QStringList l;
        // A row with two or more columns becomes "first|second" and any further columns are
        // dropped; a single-column row keeps its value alone.
        for (const QSqlRecord &r : satirlar(sql, p))
            l << (r.count() > 1 ? r.value(0).toString() + QLatin1Char('|') + r.value(1).toString()
                                : r.value(0).toString());
        return l;
    }

    // Sorted by the folded text after '|' (the whole text when there is none), ties by
    // the shown text, then the value.
    static QStringList turkceSirali(QStringList l)
    {
        // section with -1 takes the text after the last '|', so "01|Fren" gives "Fren", and a
        // string with no '|' is returned whole.
        const auto gosterilen = [](const QString &s) { return s.section(QLatin1Char('|'), -1); };
        std::sort(l.begin(), l.end(), [&](const QString &a, const QString &b) {
            const QString ka = engChange(gosterilen(a)), kb = engChange(gosterilen(b));
            // The folded keys are compared as UTF-8 bytes. For example, "ÇAĞ TEST" folds to CAG
            // and sorts before "cz test" (CZ), and "ŞAHİN TEST" (SAHIN) comes before "SU TEST",
            // which plain byte order would not give.
            if (ka != kb)
                return ka.toUtf8() < kb.toUtf8();
            // When two folds are equal, the shown text decides. If that is equal too, the whole
            // string decides, so two rows with the same description are ordered by the value in
            // front of '|'.
            return gosterilen(a).toUtf8() != gosterilen(b).toUtf8() ? gosterilen(a).toUtf8() < gosterilen(b).toUtf8()
                                                                     : a.toUtf8() < b.toUtf8();
        });
        return l;
    }

    void urunEkle(const QString &kod, const QString &marka, const QString &kod1, const QString &kod2, bool aktif)
    {
        // The stock code is bound to both STOK_KODU and STOK_ADI through the one :S parameter, so
        // each test product is named after its code.
        calistir("INSERT INTO TB_STOKSABIT (STOK_KODU, STOK_ADI, MARKA, KOD_1, KOD_2, AKTIF)"
                 " VALUES (:S, :S, :M, :K1, :K2, :A)",
                 {{"S", kod}, {"M", marka}, {"K1", kod1}, {"K2", kod2}, {"A", aktif}});
    }

    // Holds the codes of the products whose AKTIF reads true; the expected lists count only these.
    QSet<QString> aktifUrunler()
    {
        QSet<QString> s;
        for (const QSqlRecord &r : satirlar("SELECT STOK_KODU, AKTIF FROM TB_STOKSABIT"))
            if (r.value(1).toBool())
                s.insert(r.value(0).toString());
        return s;
    }
};

// The expected list is the brands that are active in tb_marka and are used by at least one active
// product, in folded alphabetical order.
TEST_P(AramaListeleriProsedurleriTest, SuppliersAreTheActiveBrandsInUseInAlphabeticalOrder)
{
    // Brands with Turkish capitals, which byte order puts after Z, and one typed in lower
    // case; and three that must stay out: no product, only an inactive product, switched
    // off in the master.
    const char *const sirali[] = {"ÇAĞ TEST", "cz test", "İPEK TEST", "IŞIK TEST", "ŞAHİN TEST", "SU TEST",
                                  "ÜNAL TEST", "UZ TEST"};
    struct Marka
    {
        const char *ad;
        bool aktif;
        int urun; // 0 none, 1 active, -1 inactive only
    };
    const Marka eklenenler[] = {{"ÜNAL TEST", true, 1}, {"ŞAHİN TEST", true, 1}, {"İPEK TEST", true, 1},
                                {"cz test", true, 1},   {"SU TEST", true, 1},    {"ÇAĞ TEST", true, 1},
                                {"UZ TEST", true, 1},   {"IŞIK TEST", true, 1},  {"ÜRÜNSÜZ", true, 0},
                                {"PASİF ÜRÜNLÜ", true, -1}, {"KAPALI MARKA", false, 1}};
    // The counter grows only for brands that get a product, so the codes LST-M1, LST-M2 and so on
    // stay unique and ÜRÜNSÜZ gets no product.
    int no = 0;
    for (const Marka &m : eklenenler) {
        const QString ad = QString::fromUtf8(m.ad);
        calistir("INSERT INTO tb_marka (MARKA, MARKA_ADI, AKTIF) VALUES (:M, :M, :A)", {{"M", ad}, {"A", m.aktif}});
        // urun -1 adds the brand's only product as inactive, so that brand must be left out just
        // like one with no product.
        if (m.urun != 0)
            urunEkle(QStringLiteral("LST-M%1").arg(++no), ad, "01", "0101", m.urun > 0);
    }

    QSet<QString> kullanilan;
    for (const QSqlRecord &r : satirlar("SELECT MARKA, AKTIF FROM TB_STOKSABIT WHERE MARKA IS NOT NULL"))
        if (r.value(1).toBool())
            kullanilan.insert(r.value(0).toString());
    QStringList beklenen;
    for (const QSqlRecord &r : satirlar("SELECT MARKA, AKTIF FROM tb_marka"))
        if (r.value(1).toBool() && kullanilan.contains(r.value(0).toString()))
            beklenen << r.value(0).toString();
    beklenen = turkceSirali(beklenen);

    const QList<QSqlRecord> sonuc = satirlar("EXEC qp_Marka");
    ASSERT_FALSE(sonuc.isEmpty());
    // The brand column has to come first, since liste reads column 0 as the value.
    EXPECT_EQ(sonuc.first().indexOf("MARKA"), 0);
    const QStringList markalar = liste("EXEC qp_Marka");
    EXPECT_EQ(markalar, beklenen);
    EXPECT_GT(markalar.size(), 40); // the demo's suppliers are there, not only the test's

    // The " TEST" match ignores case, so "cz test" is kept. The hand-written sirali order then
    // checks the Turkish ordering without relying on turkceSirali.
    QStringList testinkiler;
    for (const QString &m : markalar)
        if (m.endsWith(QLatin1String(" TEST"), Qt::CaseInsensitive))
            testinkiler << m;
    QStringList bekelenenTest;
    for (const char *m : sirali)
        bekelenenTest << QString::fromUtf8(m);
    EXPECT_EQ(testinkiler, bekelenenTest);
    for (const char *disarida : {"ÜRÜNSÜZ", "PASİF ÜRÜNLÜ", "KAPALI MARKA"})
        EXPECT_FALSE(markalar.contains(QString::fromUtf8(disarida))) << disarida;
}

TEST_P(AramaListeleriProsedurleriTest, VehicleBrandsAndTheirModelsAreThoseActiveProductsFit)
{
    // A brand whose only model no product fits, and a model fitted by an inactive product
    // only: neither may be offered.
    calistir("INSERT INTO tb_arac (ARAC_MARKA, ARAC_MODEL) VALUES ('ŞAHİN OTO', 'Doğan SLX')");
    // A second model is added under the first stored brand, so that brand still has fitted models
    // and only the inactive-only model has to disappear.
    const QString marka = satirlar("SELECT ARAC_MARKA FROM tb_arac ORDER BY ARAC_ID").first().value(0).toString();
    calistir("INSERT INTO tb_arac (ARAC_MARKA, ARAC_MODEL) VALUES (:M, 'Pasif Model')", {{"M", marka}});
    urunEkle(QStringLiteral("LST-PASIF"), QStringLiteral("BOSCH"), "01", "0101", false);
    // Links the inactive product to "Pasif Model" only, so that model is fitted but never by an
    // active product.
    calistir("INSERT INTO tb_stokarac (STOK_KODU, ARAC_ID) SELECT 'LST-PASIF', ARAC_ID FROM tb_arac"
             " WHERE ARAC_MODEL = 'Pasif Model'");

    const QSet<QString> aktif = aktifUrunler();
    // The expected map runs from brand to its models, keeping only vehicles fitted by an active
    // product. ŞAHİN OTO therefore gets no key at all.
    QSet<int> kullanilanAraclar;
    for (const QSqlRecord &r : satirlar("SELECT STOK_KODU, ARAC_ID FROM tb_stokarac"))
        if (aktif.contains(r.value(0).toString()))
            kullanilanAraclar.insert(r.value(1).toInt());
    QHash<QString, QStringList> modeller;
    for (const QSqlRecord &r : satirlar("SELECT ARAC_ID, ARAC_MARKA, ARAC_MODEL FROM tb_arac"))
        if (kullanilanAraclar.contains(r.value(0).toInt()))
            modeller[r.value(1).toString()] << r.value(2).toString();

    const QStringList markalar = liste("EXEC qp_AracMarka");
    EXPECT_EQ(markalar, turkceSirali(modeller.keys()));
    EXPECT_GT(markalar.size(), 10);
    EXPECT_FALSE(markalar.contains(QStringLiteral("ŞAHİN OTO")));
    for (const QString &m : markalar) {
        SCOPED_TRACE(m.toStdString());
        const QStringList bulunan = liste("EXEC qp_AracModel :MARKA", {{"MARKA", m}});
        EXPECT_EQ(bulunan, turkceSirali(modeller.value(m)));
        EXPECT_FALSE(bulunan.contains(QStringLiteral("Pasif Model")));
    }
    // An unknown brand, a brand without fitted models and an empty text must all give no models.
    for (const char *yok : {"ŞAHİN OTO", "YOK BÖYLE MARKA", ""})
        EXPECT_TRUE(liste("EXEC qp_AracModel :MARKA", {{"MARKA", QString::fromUtf8(yok)}}).isEmpty()) << yok;
}

TEST_P(AramaListeleriProsedurleriTest, CategoriesAreThoseOfActiveProductsAndSubsFollowTheirMain)
{
    // A main category without products and one whose products are all inactive; a sub
    // category of a used main category that no product is filed under.
    calistir("INSERT INTO tb_kategori (KATEGORI_KODU, ACIKLAMA, SEVIYE) VALUES ('97', 'Çeki Demiri', 1),"
             " ('98', 'Jant Kapağı', 1)");
    calistir("INSERT INTO tb_kategori (KATEGORI_KODU, ACIKLAMA, SEVIYE, UST_KOD) VALUES"
             " ('9801', 'Jant Kapağı 14', 2, '98'), ('0199', 'Boş Alt Grup', 2, '01')");
    // An inactive product filed under 98/9801 must not make category 98 or its sub category
    // appear.
    urunEkle(QStringLiteral("LST-JANT"), QStringLiteral("BOSCH"), "98", "9801", false);

    // A sub category is keyed with its main code, so it counts only under the main it was filed
    // with.
    QSet<QString> anaKullanilan, altKullanilan; // "main", "main|sub"
    for (const QSqlRecord &r : satirlar("SELECT KOD_1, KOD_2, AKTIF FROM TB_STOKSABIT")) {
        if (!r.value(2).toBool())
            continue;
        anaKullanilan.insert(r.value(0).toString());
        altKullanilan.insert(r.value(0).toString() + QLatin1Char('|') + r.value(1).toString());
    }
    QStringList anaBeklenen;
    QHash<QString, QStringList> altBeklenen;
    for (const QSqlRecord &r : satirlar("SELECT KATEGORI_KODU, ACIKLAMA, SEVIYE, UST_KOD FROM tb_kategori")) {
        const QString kod = r.value(0).toString(), ust = r.value(3).toString();
        const QString satir = kod + QLatin1Char('|') + r.value(1).toString();
        // Level 1 rows are checked against the used main codes, and level 2 rows against the
        // "main|sub" pairs of their UST_KOD.
        if (r.value(2).toInt() == 1 && anaKullanilan.contains(kod))
            anaBeklenen << satir;
        else if (r.value(2).toInt() == 2 && altKullanilan.contains(ust + QLatin1Char('|') + kod))
            altBeklenen[ust] << satir;
    }

    const QStringList analar = liste("EXEC qp_AnaKategori");
    EXPECT_EQ(analar, turkceSirali(anaBeklenen));
    EXPECT_GT(analar.size(), 5);
    for (const QString &a : analar) {
        const QString kod = a.section(QLatin1Char('|'), 0, 0);
        SCOPED_TRACE(a.toStdString());
        // The procedure is given the main code followed by '%'. The test requires that every
        // offered main has at least one used sub, and that each sub code begins with the main
        // code.
        const QStringList altlar = liste("EXEC qp_AltKategori :KOD", {{"KOD", kod + QLatin1Char('%')}});
        EXPECT_FALSE(altlar.isEmpty());
        EXPECT_EQ(altlar, turkceSirali(altBeklenen.value(kod)));
        for (const QString &alt : altlar)
            EXPECT_TRUE(alt.startsWith(kod)) << alt.toStdString();
    }
    // Here 97 has no products, 98 has only an inactive one, XX is unknown and the empty text
    // matches nothing, so all four must give an empty list.
    for (const char *yok : {"97%", "98%", "XX%", ""})
        EXPECT_TRUE(liste("EXEC qp_AltKategori :KOD", {{"KOD", QString::fromUtf8(yok)}}).isEmpty()) << yok;
}

// Runs every test above once for each engine in MotorlarListesi, naming each instance with
// MotorTestAdi.
INSTANTIATE_TEST_SUITE_P(Motorlar, AramaListeleriProsedurleriTest, ::testing::ValuesIn(MotorlarListesi()),
                         MotorTestAdi());

} // namespace
