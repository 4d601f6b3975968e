#include "SayfaliTest.h"
#include "PencereSurucu.h"
#include "catalogue/AramaIzgarasi.h"
#include "catalogue/AramaPaneli.h"
#include "catalogue/TfrmTedarikci.h"
#include "ui/izgara/IzgaraModeli.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>

namespace {

class TfrmTedarikciTest : public SayfaliTest
{
protected:
    QStringList kartlar(const TfrmTedarikci &p)
    {
        QStringList k;
        for (int i = 0; i < p.kartlar()->count(); ++i)
            k << p.kartlar()->item(i)->text();
        return k;
    }
    QComboBox *tedarikci() const { return m_sayfa->panel()->findChild<QComboBox *>("cmbMarka"); }
    // The brand of the product in the result's first row.
    QString ilkSatirinMarkasi()
    {
        const QString kod = m_sayfa->izgara()->model()->deger(0, "stok_kodu").toString();
        return satirlar("SELECT MARKA FROM TB_STOKSABIT WHERE STOK_KODU = :K", {{"K", kod}}).value(0).value(0).toString();
    }
};

// The brands of active products, without the brand of no name and without brands that
// nothing carries.
TEST_P(TfrmTedarikciTest, ListsTheBrandsThatProductsCarryAndNoEmptyOne)
{
    calistir("INSERT INTO tb_marka (MARKA, MARKA_ADI) VALUES ('', 'Adsız'), ('ZZBOS', 'Ürünsüz')");
    calistir("INSERT INTO TB_STOKSABIT (STOK_KODU, STOK_ADI, MARKA) VALUES ('ZZ-ADSIZ', 'ADSIZ ÜRÜN', '')");
    TfrmTedarikci pencere(*m_oturum);
    pencere.show();
    const QStringList k = kartlar(pencere);
    ASSERT_GT(k.size(), 3);
    EXPECT_FALSE(k.contains(QString()));
    EXPECT_FALSE(k.contains(QStringLiteral("ZZBOS")));
    EXPECT_TRUE(k.contains(QStringLiteral("VALEO")));
    EXPECT_EQ(pencere.windowTitle(), QStringLiteral("Tedarikçi Listesi"));
    EXPECT_EQ(pencere.kartlar()->gridSize().width() - 8, TfrmTedarikci::KartGenisligi);
}

// A key moves to the first supplier starting with its letter (capitals, as the key gives it);
// a letter no supplier starts with leaves the focus where it was.
TEST_P(TfrmTedarikciTest, AKeyJumpsToTheFirstSupplierOfItsLetter)
{
    TfrmTedarikci pencere(*m_oturum);
    pencere.show();
    const QStringList k = kartlar(pencere);
    for (const char harf : {'V', 'B', 'M'}) {
        const auto ilk = std::find_if(k.cbegin(), k.cend(), [&](const QString &m) { return m.startsWith(QLatin1Char(harf)); });
        ASSERT_NE(ilk, k.cend()) << harf;
        QTest::keyClick(pencere.kartlar(), QChar(harf).toLower().toLatin1());
        ASSERT_NE(pencere.kartlar()->currentItem(), nullptr);
        EXPECT_EQ(pencere.kartlar()->currentItem()->text(), *ilk) << harf;
    }
    const QString once = pencere.kartlar()->currentItem()->text();
    QTest::keyClick(pencere.kartlar(), '#');
    EXPECT_EQ(pencere.kartlar()->currentItem()->text(), once);
}

// The label "Tedarikçi": a click on a card puts it into the supplier box and searches.
TEST_P(TfrmTedarikciTest, ACardClickedIsSearched)
{
    auto *etiket = m_sayfa->panel()->findChild<QLabel *>("lblTedarikci");
    ASSERT_NE(etiket, nullptr);
    EXPECT_EQ(etiket->toolTip(), QStringLiteral("Tüm Liste için Tıklayınız"));
    adiVerilenModalPencere("TfrmTedarikci", [](QWidget *w) {
        auto *liste = w->findChild<QListWidget *>("grdTedarikDBCardView");
        const QList<QListWidgetItem *> valeo = liste->findItems(QStringLiteral("VALEO"), Qt::MatchExactly);
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(valeo.value(0)).center());
    });
    QTest::mouseClick(etiket, Qt::LeftButton);
    EXPECT_EQ(tedarikci()->currentText(), QStringLiteral("VALEO"));
    IzgaraModeli *m = m_sayfa->izgara()->model();
    ASSERT_GT(m->rowCount(), 0);
    EXPECT_EQ(ilkSatirinMarkasi(), QStringLiteral("VALEO"));
}

// Escape closes without a choice; a supplier already in the box is still searched, an
// empty box is not.
TEST_P(TfrmTedarikciTest, EscapeStillSearchesTheSupplierInTheBox)
{
    auto *etiket = m_sayfa->panel()->findChild<QLabel *>("lblTedarikci");
    const auto kacis = [](QWidget *w) { QTest::keyClick(w, Qt::Key_Escape); };
    adiVerilenModalPencere("TfrmTedarikci", kacis);
    QTest::mouseClick(etiket, Qt::LeftButton);
    EXPECT_EQ(m_sayfa->izgara()->model()->rowCount(), 0);
    EXPECT_TRUE(mesajMetinleri().isEmpty()) << "no search, so no 'no criterion' message";

    tedarikci()->setCurrentText(QStringLiteral("BOSCH"));
    adiVerilenModalPencere("TfrmTedarikci", kacis);
    QTest::mouseClick(etiket, Qt::LeftButton);
    EXPECT_EQ(tedarikci()->currentText(), QStringLiteral("BOSCH"));
    ASSERT_GT(m_sayfa->izgara()->model()->rowCount(), 0);
    EXPECT_EQ(ilkSatirinMarkasi(), QStringLiteral("BOSCH"));
}

INSTANTIATE_TEST_SUITE_P(Motorlar, TfrmTedarikciTest, ::testing::ValuesIn(MotorlarListesi()), MotorTestAdi());

} // namespace
