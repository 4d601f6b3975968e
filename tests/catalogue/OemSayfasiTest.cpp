/*
 * Tests the search page's "OEM Numaraları" inner page and its picture command, once for each value
 * of MotorlarListesi(). The fixture logs customer C0001 in, then builds and shows an AramaSayfasi.
 * It turns each basket and picture request the page emits into a string in m_sepet or m_resim, so
 * tests compare whole lists. Tests search through the quick-search box, then switch the inner tab
 * to the OEM page. Expected OEM rows come from the qp_GetStokOEM procedure itself rather than from
 * fixed values.
 */
#include "session/OturumluTest.h"
#include "catalogue/AramaIzgarasi.h"
#include "catalogue/AramaPaneli.h"
#include "catalogue/AramaSayfasi.h"
#include "catalogue/OemSayfasi.h"
#include "session/Oturum.h"
#include "session/TDataListeModul.h"
#include "settings/TProperties.h"
#include "ui/izgara/Izgara.h"
#include "ui/izgara/IzgaraModeli.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <memory>

namespace {

// The search page's inner page "OEM Numaraları" and its picture command, on the demo world
// as customer C0001 sees it.
class OemSayfasiTest : public OturumluTest
{
protected:
    void SetUp() override
    {
        OturumluTest::SetUp();
        // A skipped or failed base setup leaves no session, so the page is not built; TearDown
        // then resets an empty pointer.
        if (IsSkipped() || HasFatalFailure())
            return;
        musteriOturumu(QStringLiteral("C0001"));
        m_sayfa = std::make_unique<AramaSayfasi>(*m_oturum);
        // Each basket request is stored as "code/source"; a request for product K1 from the list
        // gives "K1/liste".
        QObject::connect(m_sayfa.get(), &AramaSayfasi::sepeteEkleIstendi,
                         [this](const QString &kod, const QString &kaynak) { m_sepet << kod + "/" + kaynak; });
        QObject::connect(m_sayfa.get(), &AramaSayfasi::resimIstendi,
                         [this](const QString &kod, const QString &ad, bool gez) {
                             // The third part is "gez" or "tek", recording whether the request
                             // asked to browse or to show one product.
                             m_resim << QStringLiteral("%1/%2/%3").arg(kod, ad, gez ? "gez" : "tek");
                         });
        m_sayfa->resize(1200, 700);
        m_sayfa->show();
        // The filter lists are loaded only after the page is sized and shown.
        m_sayfa->filtreListeleriniYukle();
    }
    void TearDown() override
    {
        // The page is destroyed before the base teardown, so it never outlives the session it was
        // built on.
        m_sayfa.reset();
        OturumluTest::TearDown();
    }

    // A name that matches no QLabel dereferences null, so names must match the page's widgets
    // exactly.
    QString panel(const char *ad) const { return m_sayfa->findChild<QLabel *>(ad)->text(); }
    QTableView *oemGorunum() const { return m_sayfa->findChild<QTableView *>("grdOEMView"); }
    // Reads column 0 of every row the OEM grid's model holds, in display order.
    QStringList oemSatirlari() const
    {
        QStringList s;
        IzgaraModeli *model = m_sayfa->oemSayfasi()->izgara()->model();
        for (int i = 0; i < model->rowCount(); ++i)
            s << model->index(i, 0).data().toString();
        return s;
    }
    void ara(const QString &metin)
    {
        m_sayfa->panel()->hizliArama()->setText(metin);
        // Runs the search action directly, so the next lines can read the result grid without a
        // key event.
        m_sayfa->actBulExecute();
    }
    void oemSayfasiniAc() { m_sayfa->icSayfalar()->setCurrentWidget(m_sayfa->oemSayfasi()); }

    std::unique_ptr<AramaSayfasi> m_sayfa;
    QStringList m_sepet;
    QStringList m_resim;
};

TEST_P(OemSayfasiTest, ShowsTheFocusedProductsOemNumbersEachTimeItIsShown)
{
    ASSERT_EQ(m_sayfa->icSayfalar()->tabText(1), "OEM Numaraları");
    // Takes the smallest product code with any OEM row, so the expected list is empty only if
    // tb_stokoem is empty, which the next assert catches.
    const QString kod = satirlar("SELECT MIN(STOK_KODU) FROM tb_stokoem").value(0).value(0).toString();
    const QList<QSqlRecord> beklenen = satirlar("exec qp_GetStokOEM :STOKKODU", {{"STOKKODU", kod}});
    ASSERT_FALSE(beklenen.isEmpty());
    ara(kod);
    IzgaraModeli *model = m_sayfa->izgara()->model();
    ASSERT_GT(model->rowCount(), 0);
    ASSERT_EQ(model->deger(0, "stok_kodu").toString(), kod); // the exact code comes first

    oemSayfasiniAc();
    EXPECT_EQ(panel("pnlStokKodu"), kod);
    EXPECT_EQ(panel("pnlStokAdi"), model->deger(0, "stok_adi").toString());
    QStringList metinler;
    for (const QSqlRecord &r : beklenen)
        metinler << r.value("BILGI").toString();
    // The page must show the procedure's BILGI values in the same order.
    EXPECT_EQ(oemSatirlari(), metinler);
    EXPECT_EQ(m_sayfa->oemSayfasi()->izgara()->model()->headerData(0, Qt::Horizontal).toString(), "Oem Numaraları");

    // Enter in the OEM grid puts the search grid's focused product into the basket.
    QTest::keyClick(oemGorunum(), Qt::Key_Return);
    // Exactly one request is expected: the search grid's focused product, with source "liste".
    EXPECT_EQ(m_sepet, QStringList{kod + "/liste"});

    // Another product focused: the next show reads its numbers.
    m_sayfa->icSayfalar()->setCurrentIndex(0);
    ara(QStringLiteral("FILTRE"));
    ASSERT_GT(model->rowCount(), 1);
    // Focuses row 1, column 1, so the OEM page must follow the current row rather than the first
    // row of the result.
    m_sayfa->izgara()->gorunum()->setCurrentIndex(model->index(1, 1));
    const QString ikinci = model->deger(1, "stok_kodu").toString();
    oemSayfasiniAc();
    EXPECT_EQ(panel("pnlStokKodu"), ikinci);
    // Only the count is compared here; the texts were already checked for the first product.
    EXPECT_EQ(oemSatirlari().size(),
              satirlar("exec qp_GetStokOEM :STOKKODU", {{"STOKKODU", ikinci}}).size());
}

TEST_P(OemSayfasiTest, WithoutAResultThePanelsAndTheGridAreEmpty)
{
    oemSayfasiniAc();
    // No search has run, so both panels are blank, no OEM rows load, and Enter adds nothing to the
    // basket.
    EXPECT_EQ(panel("pnlStokKodu"), "");
    EXPECT_EQ(panel("pnlStokAdi"), "");
    EXPECT_TRUE(oemSatirlari().isEmpty());
    QTest::keyClick(oemGorunum(), Qt::Key_Return);
    EXPECT_TRUE(m_sepet.isEmpty());
}

TEST_P(OemSayfasiTest, ResimGosterAsksForTheFocusedProductAloneAndOnlyWithAResult)
{
    auto *resim = m_sayfa->findChild<QAction *>("ackResim");
    ASSERT_NE(resim, nullptr);
    EXPECT_EQ(resim->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
    // Triggered before any search, so no picture request may be emitted.
    resim->trigger();
    EXPECT_TRUE(m_resim.isEmpty());

    ara(QStringLiteral("FILTRE"));
    IzgaraModeli *model = m_sayfa->izgara()->model();
    ASSERT_GT(model->rowCount(), 2);
    m_sayfa->izgara()->gorunum()->setCurrentIndex(model->index(2, 1));
    resim->trigger();
    // The "tek" suffix shows the command asks for the focused product alone (row 2 here) and does
    // not browse the result.
    EXPECT_EQ(m_resim, QStringList{model->deger(2, "stok_kodu").toString() + "/" + model->deger(2, "stok_adi").toString()
                                   + "/tek"});
    // The OEM grid offers the same command.
    EXPECT_TRUE(oemGorunum()->actions().contains(resim));
}

// Each test runs once per value of MotorlarListesi(), named by MotorTestAdi().
INSTANTIATE_TEST_SUITE_P(Motorlar, OemSayfasiTest, ::testing::ValuesIn(MotorlarListesi()), MotorTestAdi());

} // namespace
