/*
 * Tests searching by complementary group: first the code-quoting helper
 * TamamlayiciOkumalari::tamamlayiciKriteri, then the TfrmTamamlayiciUrun window on the search page
 * that SayfaliTest provides. grupKur writes a group and its member codes straight into the tables.
 * The page's tamamlayiciIstendi signal opens the modal window, which adiVerilenModalPencere drives
 * by picking the first listed group, and listelenen reads back the sorted codes in the page grid.
 */
#include "SayfaliTest.h"
#include "PencereSurucu.h"
#include "catalogue/AramaGunlugu.h"
#include "catalogue/AramaIzgarasi.h"
#include "catalogue/AramaPaneli.h"
#include "catalogue/TamamlayiciOkumalari.h"
#include "catalogue/TfrmTamamlayiciUrun.h"
#include "ui/izgara/IzgaraModeli.h"

#include <QLineEdit>
#include <QTableWidget>
#include <algorithm>

namespace {

TEST(TamamlayiciKriteriTest, QuotesEveryCodeAndDoublesItsQuotes)
{
    // Each code is single-quoted, the codes are joined by commas, and the list is wrapped in
    // parentheses after a leading space.
    EXPECT_EQ(TamamlayiciOkumalari::tamamlayiciKriteri({"A1", "B2"}), " ('A1','B2')");
    // A quote inside a code is doubled, as SQL string literals require.
    EXPECT_EQ(TamamlayiciOkumalari::tamamlayiciKriteri({"O'NEIL-1"}), " ('O''NEIL-1')");
    // The ERP's letter forms (Ş → þ).
    EXPECT_EQ(TamamlayiciOkumalari::tamamlayiciKriteri({"ŞAFT-1"}), QStringLiteral(" ('þAFT-1')"));
}

class TfrmTamamlayiciUrunTest : public SayfaliTest
{
protected:
    // A group of the codes; its number.
    int grupKur(const QString &ad, const QStringList &kodlar)
    {
        // RETURNING yields the new group's generated number without a second query.
        Sorgu ekle(baglanti(), "INSERT INTO tb_tamamlayici_urun (aciklama) VALUES (:A) RETURNING tamamlayici_id");
        ekle.bagla("A", ad);
        ekle.ac();
        const int id = ekle.deger(0).toInt();
        ekle.kapat();
        for (const QString &kod : kodlar)
            calistir("INSERT INTO tb_tamamlayici_urundetay (tamamlayici_id, stok_kodu) VALUES (:I, :K)", {{"I", id}, {"K", kod}});
        return id;
    }
    QStringList listelenen()
    {
        IzgaraModeli *m = m_sayfa->izgara()->model();
        m->hepsiniGetir();
        QStringList k;
        for (int i = 0; i < m->rowCount(); ++i)
            k << m->deger(i, "stok_kodu").toString();
        // Sorting makes the comparison independent of the grid's row order.
        std::sort(k.begin(), k.end());
        return k;
    }
};

// A double-click on a group searches for exactly its members; a code with a quote and the
// text of a statement reach the search as values.
TEST_P(TfrmTamamlayiciUrunTest, AGroupIsSearchedForExactlyItsMembers)
{
    // One code contains a quote and one is shaped like statement text; both must come back as
    // literal codes.
    const QString tirnakli = QStringLiteral("ZZ'1"), kotu = QStringLiteral("X') OR 1=1 --");
    for (const QString &kod : {tirnakli, kotu})
        calistir("INSERT INTO TB_STOKSABIT (STOK_KODU, STOK_ADI, MARKA) VALUES (:K, 'DENEME ÜRÜNÜ', 'VALEO')", {{"K", kod}});
    const QString urun = satirlar("SELECT STOK_KODU FROM TB_STOKSABIT WHERE STOK_KODU LIKE 'V%' ORDER BY STOK_KODU")
                             .value(0)
                             .value(0)
                             .toString();
    // The first group holds the requested code tirnakli, so it is listed; the second group lacks
    // it and must not appear.
    grupKur(QStringLiteral("AAA Deneme Seti"), {urun, tirnakli, kotu});
    grupKur(QStringLiteral("AAB Başka Set"), {QStringLiteral("YOK-BOYLE")}); // not one of the product's
    // Text typed into the quick search beforehand must be cleared by the group search.
    m_sayfa->panel()->hizliArama()->setText(QStringLiteral("FILTRE"));

    QStringList gruplar;
    adiVerilenModalPencere("TfrmTamamlayiciUrun", [&](QWidget *w) {
        auto *pencere = static_cast<TfrmTamamlayiciUrun *>(w);
        for (int i = 0; i < pencere->liste()->rowCount(); ++i)
            gruplar << pencere->liste()->item(i, 0)->text();
        // Row 0 is the only listed group.
        pencere->grupSecildi(0);
    });
    emit m_sayfa->tamamlayiciIstendi(tirnakli);

    EXPECT_EQ(gruplar, QStringList{QStringLiteral("AAA Deneme Seti")});
    QStringList beklenen{urun, tirnakli, kotu};
    std::sort(beklenen.begin(), beklenen.end());
    EXPECT_EQ(listelenen(), beklenen);
    EXPECT_TRUE(m_sayfa->panel()->hizliArama()->text().isEmpty()) << "the criteria were cleared";
    EXPECT_TRUE(m_sayfa->panel()->findChild<QLineEdit *>("edtTamamlayici")->text().isEmpty());
    // bekle runs before the log table is read.
    m_sayfa->gunluk()->bekle();
    // The newest log entry has an empty KISIT1.
    EXPECT_EQ(satirlar("SELECT KISIT1 FROM TB_ARAMA ORDER BY ID DESC").value(0).value(0).toString(), QString());
}

TEST_P(TfrmTamamlayiciUrunTest, AGroupWithoutMembersDoesNothing)
{
    const QString urun = satirlar("SELECT STOK_KODU FROM TB_STOKSABIT ORDER BY STOK_KODU").value(0).value(0).toString();
    calistir("DELETE FROM tb_tamamlayici_urundetay");
    grupKur(QStringLiteral("Dolu"), {urun});
    // Built directly for one product, the window lists that product's single group.
    TfrmTamamlayiciUrun pencere(*m_oturum, urun);
    pencere.show();
    ASSERT_EQ(pencere.liste()->rowCount(), 1);
    // Emptied meanwhile: the members are read when the group is picked.
    calistir("DELETE FROM tb_tamamlayici_urundetay");
    // Picking a group whose members were deleted leaves the window open, sets no criterion and
    // leaves the grid empty.
    pencere.grupSecildi(0);
    EXPECT_TRUE(pencere.isVisible());
    EXPECT_TRUE(pencere.kriter().isEmpty());
    EXPECT_EQ(m_sayfa->izgara()->model()->rowCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Motorlar, TfrmTamamlayiciUrunTest, ::testing::ValuesIn(MotorlarListesi()), MotorTestAdi());

} // namespace
