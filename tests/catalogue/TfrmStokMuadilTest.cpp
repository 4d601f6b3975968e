/*
 * Tests TfrmStokMuadil, the window that groups products as equivalents through
 * TB_STOKSABIT.MUADILID. The fixture builds and shows a fresh window for each test, and destroys
 * it before the base teardown. sec replaces the grid's selection with whole rows. komut finds the
 * popup actions on the grid view by object name. The confirmations and results of the group
 * commands are checked through the recorded message texts.
 */
#include "session/OturumluTest.h"
#include "catalogue/TfrmStokMuadil.h"
#include "session/Oturum.h"
#include "ui/izgara/Izgara.h"
#include "ui/izgara/IzgaraModeli.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <memory>

namespace {

class TfrmStokMuadilTest : public OturumluTest
{
protected:
    void SetUp() override
    {
        OturumluTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_pencere = std::make_unique<TfrmStokMuadil>(*m_oturum);
        m_pencere->show();
    }
    void TearDown() override
    {
        m_pencere.reset();
        OturumluTest::TearDown();
    }
    IzgaraModeli *model() const { return m_pencere->izgara()->model(); }
    QTableView *gorunum() const { return m_pencere->izgara()->gorunum(); }
    // Clears the selection first, then adds each listed row, so the selection is exactly these
    // rows.
    void sec(std::initializer_list<int> satirlar)
    {
        gorunum()->clearSelection();
        for (int s : satirlar)
            gorunum()->selectionModel()->select(model()->index(s, 0),
                                                QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // Searches the grid view, where the popup actions are attached.
    QAction *komut(const char *ad) const { return gorunum()->findChild<QAction *>(ad); }

    std::unique_ptr<TfrmStokMuadil> m_pencere;
};

TEST_P(TfrmStokMuadilTest, OpensOnTheCatalogueWithItsColumnsAndBrands)
{
    EXPECT_EQ(m_pencere->windowTitle(), QStringLiteral("Muadil Stok Tanımlama"));
    const QStringList basliklar{"Resim", "Stok Kodu", "Stok Adı", "Üretici Kodu", "Stok Bakiye", "Satış Fiyat1",
                                "Muadil ID", "Marka", "Grup Kodu", "Kod 1", "Kod 2", "Kod 3", "Kod 4", "Kod 5",
                                "Kull1s", "Kull2s", "Kull3s", "Kull4s", "Kull5s", "Kull6s", "Kull7s", "Kull8s"};
    QStringList gorulen;
    for (int i = 0; i < model()->columnCount(); ++i)
        gorulen << model()->headerData(i, Qt::Horizontal).toString();
    EXPECT_EQ(gorulen, basliklar);
    // Column 2 ("Stok Adı") must be 400 pixels wide.
    EXPECT_EQ(gorunum()->columnWidth(2), 400);
    ASSERT_GT(model()->rowCount(), 0);
    // The first row is the smallest product code in TB_STOKSABIT.
    EXPECT_EQ(model()->deger(0, "STOK_KODU").toString(),
              satirlar("SELECT MIN(STOK_KODU) FROM TB_STOKSABIT").value(0).value(0).toString());
    auto *marka = m_pencere->findChild<QComboBox *>("cmbMarka");
    ASSERT_GT(marka->count(), 2);
    // The brand list starts with an empty item and holds at least two brands after it.
    EXPECT_EQ(marka->itemText(0), QString());
    EXPECT_EQ(gorunum()->selectionMode(), QAbstractItemView::ExtendedSelection);
    QStringList menu;
    for (QAction *a : gorunum()->actions())
        menu << a->text();
    EXPECT_EQ(menu, (QStringList{"Seçilenleri Muadil yap", "Seçilenleri Muadilden Çıkar", "Excel'e Aktar"}));
}

// The popup over a multiple selection: the products become one group, then leave it.
TEST_P(TfrmStokMuadilTest, TheSelectedRowsBecomeEquivalentsAndLeaveAgain)
{
    // Caps every group id at 41; the test then expects the new group to get 42, one above the
    // capped maximum.
    Sorgu(baglanti(), "UPDATE TB_STOKSABIT SET MUADILID = 41 WHERE MUADILID > 41").calistir();
    sec({1, 3, 4});
    const QStringList kodlar = m_pencere->seciliKodlar();
    ASSERT_EQ(kodlar.size(), 3);
    komut("mnMuadilYap")->trigger();
    // A confirmation comes first, then the completion message.
    EXPECT_EQ(mesajMetinleri(), (QStringList{"Seçili stoklar muadil yapılacak eminmisiniz", "Seçilen stoklar muadil yapıldı.."}));
    for (const QString &k : kodlar)
        EXPECT_EQ(satirlar("SELECT MUADILID FROM TB_STOKSABIT WHERE STOK_KODU = :K", {{"K", k}}).value(0).value(0).toInt(), 42);
    // The list was searched again and shows the new group.
    EXPECT_EQ(model()->deger(1, "MUADIL_KOD").toInt(), 42);

    m_pencere->findChild<QLineEdit *>("edtMuadil")->setText("42");
    // Searching by group id 42 must list just the three products joined above.
    m_pencere->findChild<QPushButton *>("btnBul")->click();
    ASSERT_EQ(model()->rowCount(), 3);
    sec({0, 1, 2});
    // Earlier messages are cleared, so value(1) is the second message of this command.
    m_mesajlar.clear();
    komut("mnMuadildenCikar")->trigger();
    EXPECT_EQ(mesajMetinleri().value(1), QStringLiteral("Seçilen stoklar muadillikten çıkarıldı.."));
    // After the products leave the group, the repeated search for 42 finds nothing.
    EXPECT_EQ(model()->rowCount(), 0);
    EXPECT_EQ(satirlar("SELECT COUNT(*) FROM TB_STOKSABIT WHERE MUADILID = 42").value(0).value(0).toInt(), 0);
}

// Each test runs once per value of MotorlarListesi(), named by MotorTestAdi().
INSTANTIATE_TEST_SUITE_P(Motorlar, TfrmStokMuadilTest, ::testing::ValuesIn(MotorlarListesi()), MotorTestAdi());

} // namespace
