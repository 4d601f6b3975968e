/*
 * Tests SevkiyatYeriOkumalari::oku, which builds the shipping places from the single TB_AYARLAR
 * row or from every TB_SUBELER row, depending on the multi-branch switch. It also tests the
 * SevkiyatYeriSecimi radio group that shows them. degerler flattens each place to
 * "title=value/tag" so results compare as plain string lists.
 */
#include "appdb/SemaliMotorTesti.h"
#include "data/Sorgu.h"
#include "orders/SevkiyatYerleri.h"

#include <QRadioButton>

namespace {

// The shipping places: the branches' table with several branches, else the settings row.
class SevkiyatYerleriTest : public SemaliMotorTesti
{
protected:
    void calistir(const QString &sql, const QVariantMap &p = {})
    {
        Sorgu q(baglanti(), sql);
        for (auto it = p.cbegin(); it != p.cend(); ++it)
            q.bagla(it.key(), it.value());
        q.calistir();
    }
    void ayarSubesi(int sube, int depo, const QString &ad)
    {
        // Deleting first leaves exactly one settings row.
        calistir("DELETE FROM TB_AYARLAR");
        calistir("INSERT INTO TB_AYARLAR (SUBE_KODU, DEPO_KODU, SUBE_ADI) VALUES (:S, :D, :A)",
                 {{"S", sube}, {"D", depo}, {"A", ad}});
    }
    void subeEkle(int sube, int depo, const QString &ad)
    {
        calistir("INSERT INTO TB_SUBELER (SUBE_KODU, DEPO_KODU, SUBE_ADI) VALUES (:S, :D, :A)",
                 {{"S", sube}, {"D", depo}, {"A", ad}});
    }
    static QStringList degerler(const QList<SevkiyatYeri> &yerler)
    {
        QStringList l;
        for (const SevkiyatYeri &y : yerler)
            l << QStringLiteral("%1=%2/%3").arg(y.baslik, y.deger).arg(y.etiket);
        return l;
    }
};

TEST_P(SevkiyatYerleriTest, TheSwitchChoosesTheTableRead)
{
    ayarSubesi(1, 2, "Merkez");
    subeEkle(0, 1, "Merkez Depo");
    // The multi-branch rows show how the value is built: branch 0 and depot 1 give "01", branch 12
    // and depot 4 give "124". The value is the branch code followed by the depot code as text, and
    // the tag is the depot code.
    subeEkle(0, 3, "İzmir");
    subeEkle(12, 4, "Bursa");
    struct Durum
    {
        bool cokluSube;
        QStringList beklenen;
    };
    const Durum durumlar[] = {
        // One settings row of branch 1, warehouse 2: the value is the text "12", the tag 2.
        {false, {"Merkez=12/2"}},
        {true, {"Merkez Depo=01/1", "İzmir=03/3", "Bursa=124/4"}},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.cokluSube);
        QStringList olan = degerler(SevkiyatYeriOkumalari::oku(baglanti(), d.cokluSube));
        QStringList beklenen = d.beklenen;
        // Both lists are sorted because the test does not fix the order rows come back in.
        olan.sort();
        beklenen.sort();
        EXPECT_EQ(olan, beklenen);
    }
}

TEST_P(SevkiyatYerleriTest, NoRowsGiveNoPlaces)
{
    calistir("DELETE FROM TB_AYARLAR");
    calistir("DELETE FROM TB_SUBELER");
    // With both tables empty, neither switch position yields a place.
    EXPECT_TRUE(SevkiyatYeriOkumalari::oku(baglanti(), false).isEmpty());
    EXPECT_TRUE(SevkiyatYeriOkumalari::oku(baglanti(), true).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Motorlar, SevkiyatYerleriTest, ::testing::ValuesIn(MotorlarListesi()), MotorTestAdi());

// The radio group: an item per place, the first chosen, an empty list leaves it empty.
TEST(SevkiyatYeriSecimiTest, FillsOneItemPerPlaceWithTheFirstChosen)
{
    SevkiyatYeriSecimi grup;
    EXPECT_EQ(grup.objectName(), "rdoSevkiyatYeri");
    EXPECT_EQ(grup.title(), "Sevkiyat Yeri");
    // Each entry is title, value and tag. After filling, the first button is checked.
    grup.doldur({{"Merkez", "12", 2}, {"Bursa", "34", 4}});
    const auto dugmeler = grup.findChildren<QRadioButton *>();
    ASSERT_EQ(dugmeler.size(), 2);
    EXPECT_EQ(dugmeler[0]->text(), "Merkez");
    EXPECT_TRUE(dugmeler[0]->isChecked());
    EXPECT_EQ(grup.secilenDeger(), "12");
    EXPECT_EQ(grup.secilenEtiket(), 2);
    dugmeler[1]->setChecked(true);
    EXPECT_EQ(grup.secilenDeger(), "34");
    EXPECT_EQ(grup.secilenEtiket(), 4);

    // Refilling with an empty list removes the earlier buttons. Nothing is then chosen, so secilen
    // is -1 and the chosen value is an empty string.
    grup.doldur({});
    EXPECT_TRUE(grup.findChildren<QRadioButton *>().isEmpty());
    EXPECT_EQ(grup.secilen(), -1);
    EXPECT_EQ(grup.secilenDeger(), QString());
}

} // namespace
