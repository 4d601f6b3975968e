/*
 * Checks how one set of search criteria (AramaKriterleri) becomes the list-procedure call text,
 * its named parameters, the "anything asked" check, the search-log description and the
 * empty-result message. Each case builds its criteria through a lambda passed to kriterler.
 * parametreHaritasi folds listeParametreleri into a name-to-value map, so a case states only the
 * values that differ from a cleared panel. herSey fills every field and is shared by the "every
 * criterion" cases of three tests. Cases are tables with a name that is reported when a check
 * fails.
 */
#include "catalogue/AramaKriterleri.h"
#include "catalogue/ListeSorgusu.h"

#include <QRegularExpression>
#include <QVariantMap>
#include <functional>
#include <gtest/gtest.h>

namespace {

using Kur = std::function<void(AramaKriterleri &)>;

// Starts from a default-constructed set, so a case's lambda sets only the fields it is about and
// every other field keeps its cleared-panel value.
AramaKriterleri kriterler(const Kur &kur)
{
    AramaKriterleri k;
    kur(k);
    return k;
}

// QVariantMap::insert replaces an existing key, so a repeated parameter name would shrink the map;
// the size check of 14 in ParametersFromCriteria therefore also catches duplicates.
QVariantMap parametreHaritasi(const AramaKriterleri &k, const QString &cariKodu, bool plasiyer)
{
    QVariantMap harita;
    for (const ListeParametresi &p : listeParametreleri(k, cariKodu, plasiyer))
        harita.insert(p.ad, p.deger);
    return harita;
}

// A criteria set with every field in use, the stock state "Kritik".
void herSey(AramaKriterleri &k)
{
    k.hizli = QStringLiteral("FILTRE");
    k.aracMarka = QStringLiteral("FORD");
    k.aracModel = QStringLiteral("FOCUS");
    // Index 2 is passed as the parameter "S2" and described as "Kritik" in the expected texts
    // below.
    k.stokDurumu = 2;
    k.tedarikci = QStringLiteral("BOSCH");
    // Category entries are {index, code, caption}: the code goes to the parameters (the main one
    // as a prefix, "01" becoming "01%") and the caption goes to the description; on alt1, index 0
    // still counts as chosen, and only -1 is unselected.
    k.ana = {1, QStringLiteral("01"), QStringLiteral("FREN")};
    k.alt1 = {0, QStringLiteral("0101"), QStringLiteral("BALATA")};
    k.alt2 = {3, QStringLiteral("X9"), QStringLiteral("ÖN")};
    k.kmp = true;
    k.yeni = true;
    k.muadil = QStringLiteral("M17");
    // Passed through unchanged as TAMAMLAYICI, but the description leaves it out.
    k.tamamlayici = QStringLiteral("('A1','B2')");
    // This and the group code appear only in the description; neither is among the 14 parameters.
    k.orjinalKodu = QStringLiteral("OE1");
    k.grupKodu = QStringLiteral("E");
}

} // namespace

TEST(AramaKriterleriTest, ListeIfadesiNamesTheParametersInTheirOrder)
{
    // The procedure takes 14 placeholders in a fixed order, and the parameter list must match it
    // name for name.
    const QString ifade = listeIfadesi(ListeProcKatalog);
    EXPECT_EQ(ifade, QStringLiteral("EXEC qp_ListeNew :METIN,:MARKA,:CARIKOD,:ANAGRUP,:ALTGRUP1,:ALTGRUP2,"
                                    ":ARACMARKA,:ARACMODEL,:MUADIL,:TAMAMLAYICI,:STOKDURUM,:KMP,:YENI,:ISPLASIYER"));
    // The other procedure differs only in its name, so only its start is checked.
    EXPECT_TRUE(listeIfadesi(ListeProcListe).startsWith(QStringLiteral("EXEC qp_Liste :METIN,")));

    // Collects the placeholder names in order, so a binding that is missing or out of place shows
    // up as a list mismatch.
    QStringList yertutucular;
    for (const auto &m : QRegularExpression(QStringLiteral(":(\\w+)")).globalMatch(ifade))
        yertutucular << m.captured(1);
    QStringList adlar;
    // Empty criteria still yield every parameter, so the name list is complete with nothing set.
    for (const ListeParametresi &p : listeParametreleri(AramaKriterleri{}, QString(), false))
        adlar << p.ad;
    EXPECT_EQ(adlar, yertutucular);
}

TEST(AramaKriterleriTest, ParametersFromCriteria)
{
    // Everything not named in "beklenen" is the cleared panel's value: "" or false.
    struct Durum { const char *ad; Kur kur; QVariantMap beklenen; } durumlar[] = {
        {"cleared panel", [](AramaKriterleri &) {}, {}},
        {"blank stock-state item passes a blank", [](AramaKriterleri &k) { k.stokDurumu = 0; },
         {{"STOKDURUM", QStringLiteral(" ")}}},
        {"stock state by value", [](AramaKriterleri &k) { k.stokDurumu = 8; }, {{"STOKDURUM", QStringLiteral("S8")}}},
        {"stock state outside the list is none", [](AramaKriterleri &k) { k.stokDurumu = 9; }, {}},
        {"blank main category is none", [](AramaKriterleri &k) { k.ana = {0, QStringLiteral(" "), QString()}; }, {}},
        {"main category 01 as a prefix", [](AramaKriterleri &k) { k.ana = {1, QStringLiteral("01"), QStringLiteral("FREN")}; },
         {{"ANAGRUP", QStringLiteral("01%")}}},
        {"unselected sub-category passes nothing",
         [](AramaKriterleri &k) { k.alt1 = {-1, QStringLiteral("0101"), QStringLiteral("BALATA")}; }, {}},
        {"every criterion", herSey,
         {{"METIN", QStringLiteral("FILTRE")}, {"MARKA", QStringLiteral("BOSCH")}, {"ANAGRUP", QStringLiteral("01%")},
          {"ALTGRUP1", QStringLiteral("0101")}, {"ALTGRUP2", QStringLiteral("X9")}, {"ARACMARKA", QStringLiteral("FORD")},
          {"ARACMODEL", QStringLiteral("FOCUS")}, {"MUADIL", QStringLiteral("M17")},
          {"TAMAMLAYICI", QStringLiteral("('A1','B2')")}, {"STOKDURUM", QStringLiteral("S2")}, {"KMP", true},
          {"YENI", true}}},
    };
    // KMP and YENI are bool parameters that default to false; every other parameter checked here
    // is a QString that defaults to empty.
    const QStringList bayraklar = {QStringLiteral("KMP"), QStringLiteral("YENI")};
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        // The customer code and the representative flag are fixed here and skipped in the loop;
        // the next test covers them.
        const QVariantMap gercek = parametreHaritasi(kriterler(d.kur), QStringLiteral("C0001"), false);
        // Every case passes all 14 parameters whatever is set, so a smaller map ends that case
        // before the per-key checks.
        ASSERT_EQ(gercek.size(), 14);
        for (auto it = gercek.cbegin(); it != gercek.cend(); ++it) {
            if (it.key() == QStringLiteral("CARIKOD") || it.key() == QStringLiteral("ISPLASIYER"))
                continue;
            const bool bayrak = bayraklar.contains(it.key());
            // A key missing from beklenen means its cleared value; for "stock state by value", for
            // example, only STOKDURUM is "S8", so METIN must be "" and KMP must be false.
            const QVariant beklenen = d.beklenen.value(it.key(), bayrak ? QVariant(false) : QVariant(QString()));
            // The type is checked as well as the value, so a flag must be a bool and every other
            // parameter a QString, even when it is empty.
            EXPECT_EQ(it->typeId(), bayrak ? QMetaType::Bool : QMetaType::QString) << it.key().toStdString();
            EXPECT_EQ(*it, beklenen) << it.key().toStdString();
        }
    }
}

// Both values come from the arguments rather than the criteria, which are empty in both calls.
TEST(AramaKriterleriTest, CustomerAndRepresentativeComeFromTheUser)
{
    const QVariantMap musteri = parametreHaritasi(AramaKriterleri{}, QStringLiteral("C0001"), false);
    EXPECT_EQ(musteri.value(QStringLiteral("CARIKOD")), QVariant(QStringLiteral("C0001")));
    EXPECT_EQ(musteri.value(QStringLiteral("ISPLASIYER")), QVariant(false));
    const QVariantMap temsilci = parametreHaritasi(AramaKriterleri{}, QStringLiteral("C0042"), true);
    EXPECT_EQ(temsilci.value(QStringLiteral("CARIKOD")), QVariant(QStringLiteral("C0042")));
    EXPECT_EQ(temsilci.value(QStringLiteral("ISPLASIYER")), QVariant(true));
}

TEST(AramaKriterleriTest, VrtkontrolTellsWhetherAnythingWasAsked)
{
    // A blank main category (" "), an unselected sub-category (-1) and a stock state outside the
    // list count as nothing asked, while the blank stock-state item (0) does count; the spare-part
    // box counts too, though it has no parameter of its own.
    struct Durum { const char *ad; Kur kur; bool beklenen; } durumlar[] = {
        {"cleared panel", [](AramaKriterleri &) {}, false},
        {"blank main category", [](AramaKriterleri &k) { k.ana = {0, QStringLiteral(" "), QStringLiteral(" ")}; }, false},
        {"unselected sub-category", [](AramaKriterleri &k) { k.alt2 = {-1, QStringLiteral("X"), QStringLiteral("X")}; }, false},
        {"stock state outside the list", [](AramaKriterleri &k) { k.stokDurumu = 42; }, false},
        {"blank stock-state item", [](AramaKriterleri &k) { k.stokDurumu = 0; }, true},
        {"quick text", [](AramaKriterleri &k) { k.hizli = QStringLiteral("A"); }, true},
        {"vehicle brand", [](AramaKriterleri &k) { k.aracMarka = QStringLiteral("FORD"); }, true},
        {"vehicle model", [](AramaKriterleri &k) { k.aracModel = QStringLiteral("FOCUS"); }, true},
        {"supplier", [](AramaKriterleri &k) { k.tedarikci = QStringLiteral("BOSCH"); }, true},
        {"main category", [](AramaKriterleri &k) { k.ana = {1, QStringLiteral("01"), QStringLiteral("FREN")}; }, true},
        {"sub-category 1", [](AramaKriterleri &k) { k.alt1 = {0, QStringLiteral("0101"), QStringLiteral("BALATA")}; }, true},
        {"sub-category 2", [](AramaKriterleri &k) { k.alt2 = {0, QStringLiteral("X"), QStringLiteral("X")}; }, true},
        {"campaign", [](AramaKriterleri &k) { k.kmp = true; }, true},
        {"new product", [](AramaKriterleri &k) { k.yeni = true; }, true},
        {"spare-part box", [](AramaKriterleri &k) { k.ldYedek = true; }, true},
        {"equivalents key", [](AramaKriterleri &k) { k.muadil = QStringLiteral("M1"); }, true},
        {"complementary codes", [](AramaKriterleri &k) { k.tamamlayici = QStringLiteral("('A1')"); }, true},
        {"original code", [](AramaKriterleri &k) { k.orjinalKodu = QStringLiteral("OE"); }, true},
        {"group code", [](AramaKriterleri &k) { k.grupKodu = QStringLiteral("E"); }, true},
    };
    // The case name follows any failure, so a mismatch names the field involved.
    for (const auto &d : durumlar)
        EXPECT_EQ(kriterler(d.kur).vrtkontrol(), d.beklenen) << d.ad;
}

TEST(AramaKriterleriTest, AramaAciklamasiNamesTheCriteriaInUse)
{
    // Expected pieces are "[Caption]->{value} ", each with its trailing space, in a fixed order;
    // flags show {x}, the stock state shows its name and categories show their caption rather than
    // their code, and a cleared panel gives a null QString.
    struct Durum { const char *ad; Kur kur; QString beklenen; } durumlar[] = {
        {"cleared panel", [](AramaKriterleri &) {}, QString()},
        {"quick text and campaign",
         [](AramaKriterleri &k) {
             k.hizli = QStringLiteral("FILTRE");
             k.kmp = true;
         },
         QStringLiteral("[Hızlı Arama]->{FILTRE} [Kampanya]->{x} ")},
        {"blank stock-state item has no piece", [](AramaKriterleri &k) { k.stokDurumu = 0; }, QString()},
        {"last stock state", [](AramaKriterleri &k) { k.stokDurumu = 8; }, QStringLiteral("[Stok Durumu]->{Fabrikada var} ")},
        {"blank main category has no piece", [](AramaKriterleri &k) { k.ana = {0, QStringLiteral(" "), QStringLiteral(" ")}; },
         QString()},
        {"equivalents search", [](AramaKriterleri &k) { k.muadil = QStringLiteral("M17"); }, QStringLiteral("[Muadil]->{M17} ")},
        {"complementary search is not described", [](AramaKriterleri &k) { k.tamamlayici = QStringLiteral("('A1')"); },
         QString()},
        {"every criterion in order", herSey,
         QStringLiteral("[Hızlı Arama]->{FILTRE} [Araç Marka]->{FORD} [Araç Model]->{FOCUS} [Stok Durumu]->{Kritik} "
                        "[Tedarikçi]->{BOSCH} [Ana Ürün Grubu]->{FREN} [Alt Ürün Grubu 1]->{BALATA} "
                        "[Alt Ürün Grubu 2]->{ÖN} [Kampanya]->{x} [Yeni]->{x} [Muadil]->{M17} [Orjinal Kodu]->{OE1} "
                        "[Grup Kodu]->{E} ")},
    };
    for (const auto &d : durumlar)
        EXPECT_EQ(kriterler(d.kur).aramaAciklamasi(), d.beklenen) << d.ad;
}

TEST(AramaKriterleriTest, BosSonucMesajiFromSupplierFlagsAndQuickText)
{
    // The expected texts are made of the pieces "<supplier> Markalı ", " Kampanyalı ", " Yeni "
    // and " <text> aramalı ", followed by " ürün bulunamadı.. "; for "every piece" that gives the
    // double spaces where two pieces meet.
    struct Durum { const char *ad; Kur kur; QString beklenen; } durumlar[] = {
        {"supplier and quick text",
         [](AramaKriterleri &k) {
             k.tedarikci = QStringLiteral("BOSCH");
             k.hizli = QStringLiteral("FILTRE");
         },
         QStringLiteral("BOSCH Markalı  FILTRE aramalı  ürün bulunamadı.. ")},
        {"quick text", [](AramaKriterleri &k) { k.hizli = QStringLiteral("FILTRE"); },
         QStringLiteral(" FILTRE aramalı  ürün bulunamadı.. ")},
        {"both flags",
         [](AramaKriterleri &k) {
             k.kmp = true;
             k.yeni = true;
         },
         QStringLiteral(" Kampanyalı  Yeni  ürün bulunamadı.. ")},
        {"every piece", herSey, QStringLiteral("BOSCH Markalı  Kampanyalı  Yeni  FILTRE aramalı  ürün bulunamadı.. ")},
        {"category alone shows nothing",
         [](AramaKriterleri &k) {
             k.ana = {1, QStringLiteral("01"), QStringLiteral("FREN")};
             k.stokDurumu = 1;
             k.aracMarka = QStringLiteral("FORD");
         },
         QString()},
    };
    for (const auto &d : durumlar)
        EXPECT_EQ(kriterler(d.kur).bosSonucMesaji(), d.beklenen) << d.ad;
}
