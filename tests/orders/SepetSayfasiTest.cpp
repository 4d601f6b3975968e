/*
 * Drives the basket page the way a user would and checks the grid model and the tb_sepet table
 * after each action. The fixture seeds five basket rows for customer C0001. The customer wrote
 * four of them at terminal 0, and representative P01 wrote the fifth. It then opens a session
 * logged in as that customer and shows the page. The helpers find widgets by object name, so
 * renaming a widget on the page breaks these tests. Every test runs once for each engine in
 * MotorlarListesi.
 */
#include "appdb/DemoDunyaliMotorTesti.h"
#include "common/Mesajlar.h"
#include "data/Sorgu.h"
#include "orders/SepetSayfasi.h"
#include "orders/SepetYazimlari.h"
#include "session/Oturum.h"
#include "settings/AyarlarTablosu.h"
#include "ui/izgara/Izgara.h"
#include "ui/izgara/IzgaraModeli.h"

#include <QBrush>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <memory>

namespace {

// The basket page driven through its named widgets: a customer at terminal 0 shares his
// basket with a representative.
class SepetSayfasiTest : public DemoDunyaliMotorTesti
{
protected:
    void SetUp() override
    {
        DemoDunyaliMotorTesti::SetUp();
        // If the base setup skipped this engine or failed fatally, no connection can be relied on,
        // so nothing below may run.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The basket is cleared first so the counts the tests rely on are exact: four own rows and
        // one representative row.
        yurut("DELETE FROM tb_sepet WHERE cari_kodu = 'C0001'");
        // Takes the first five active products with a positive first price, in code order. The
        // later indexing of m_urunler[0] to m_urunler[4] needs the demo data to supply at least
        // five.
        for (const QSqlRecord &r : satirlar("SELECT STOK_KODU FROM TB_STOKSABIT WHERE AKTIF = TRUE AND SATIS_FIAT1 > 0"
                                            " ORDER BY STOK_KODU"))
            if (m_urunler.size() < 5)
                m_urunler << r.value(0).toString();
        // The two writers differ in every column the row records. SepetYazimlariTest shows the
        // four values landing in plasiyermi, plasiyer_kodu, terminal_no and kayit_id.
        const SepetYazani musteri{"H", QString(), 0, "C0001"}, temsilci{"E", "P01", 1, "P01"};
        // The customer's rows get quantities 1 to 4, so each row adds a different amount to the
        // totals. The fifth row is written by the representative, which puts it outside the
        // customer's scope on the page.
        for (int i = 0; i < 4; ++i)
            ASSERT_TRUE(SepetYazimlari::yaz(baglanti(), {"C0001", m_urunler[i], double(i + 1), 0, QString(), 0}, musteri,
                                            VarOlanSatir::Degistir));
        ASSERT_TRUE(SepetYazimlari::yaz(baglanti(), {"C0001", m_urunler[4], 2, 0, QString(), 0}, temsilci,
                                        VarOlanSatir::Degistir));

        // The session uses the test connection's settings, and its company database must be opened
        // before the page reads anything.
        m_oturum = std::make_unique<Oturum>(baglanti().ayarlar());
        m_oturum->dbSirket().ac();
        // The user is made the customer himself, not a representative, at terminal 0, matching the
        // musteri writer. The page therefore scopes to the four customer rows.
        TProgramUser &u = m_oturum->kullanici();
        u.CariKodu = "C0001";
        u.Plasiyermi = false;
        u.TerninalNo = 0;
        m_sayfa = std::make_unique<SepetSayfasi>(*m_oturum);
        // Clicks are sent to the centres of visualRect, so the view needs a real size and an
        // exposed window. Otherwise the rectangles would be empty.
        m_sayfa->resize(1400, 700);
        m_sayfa->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_sayfa.get()));
    }
    void TearDown() override
    {
        // The page was built on *m_oturum, so it is destroyed before the session. The base
        // teardown runs last.
        m_sayfa.reset();
        m_oturum.reset();
        DemoDunyaliMotorTesti::TearDown();
    }

    // Binds each map entry by its name and then runs the statement. An empty map runs the SQL as
    // written.
    void yurut(const QString &sql, const QVariantMap &p = {})
    {
        Sorgu q(baglanti(), sql);
        for (auto it = p.cbegin(); it != p.cend(); ++it)
            q.bagla(it.key(), it.value());
        q.calistir();
    }

    QTableView *gorunum() const { return m_sayfa->findChild<QTableView *>("grdSepetView"); }
    IzgaraModeli *model() const { return m_sayfa->izgara()->model(); }
    int kolon(const char *alan) const { return model()->kolonSirasi(QLatin1String(alan)); }
    // Returns the first row whose stok_kodu matches, or -1 when no row has it. The tests use -1 to
    // prove that a row was removed.
    int satir(const QString &stok) const
    {
        for (int r = 0; r < model()->rowCount(); ++r)
            if (model()->deger(r, "stok_kodu").toString() == stok)
                return r;
        return -1;
    }
    QString alan(const char *ad) const { return m_sayfa->findChild<QLineEdit *>(ad)->text(); }
    // Reads the stored mark straight from the table, not from the model. A missing row yields an
    // empty list, whose value(0) converts to 0, so it reads the same as an unmarked row.
    int onay(const QString &stok)
    {
        return satirlar("SELECT sp_onay FROM tb_sepet WHERE cari_kodu = 'C0001' AND stok_kodu = :S", {{"S", stok}})
            .value(0).value(0).toInt();
    }
    void onayTikla(int r)
    {
        // The click goes through the view's viewport at the cell centre, as a user's would, rather
        // than setting the model data directly.
        const QModelIndex i = model()->index(r, kolon("sp_onay"));
        QTest::mouseClick(gorunum()->viewport(), Qt::LeftButton, {}, gorunum()->visualRect(i).center());
    }
    QColor arkaPlan(int r, const char *alan) const
    {
        // A cell without a background brush gives a default QBrush, whose colour is black.
        return qvariant_cast<QBrush>(model()->index(r, kolon(alan)).data(Qt::BackgroundRole)).color();
    }

    std::unique_ptr<Oturum> m_oturum;
    std::unique_ptr<SepetSayfasi> m_sayfa;
    QStringList m_urunler;
};

// Marks are written per row on click. Totals count only marked rows, and the reload afterwards
// keeps the focused row.
TEST_P(SepetSayfasiTest, AnOnayClickWritesThatRowAndKeepsTheFocusedRow)
{
    m_sayfa->tabSepetShow();
    ASSERT_EQ(model()->rowCount(), 4) << "the user's own rows";
    const QString brut = alan("numBrutTutar");
    EXPECT_NE(brut, "0,00");

    const int r = satir(m_urunler[2]);
    ASSERT_GE(r, 0);
    // Focus is put on the same row before the click. That way the later currentIndex check proves
    // the reload kept it, not merely that the click moved it.
    gorunum()->setCurrentIndex(model()->index(r, kolon("stok_kodu")));
    onayTikla(r);
    // Only the clicked row flips from 1 to 0. Another own row and the representative's row keep 1.
    EXPECT_EQ(onay(m_urunler[2]), 0);
    EXPECT_EQ(onay(m_urunler[1]), 1);
    EXPECT_EQ(onay(m_urunler[4]), 1);
    EXPECT_EQ(model()->deger(gorunum()->currentIndex().row(), "stok_kodu").toString(), m_urunler[2]);
    EXPECT_EQ(model()->deger(satir(m_urunler[2]), "sp_onay").toInt(), 0) << "reloaded";
    // The unmarked row's quantity of 3 leaves the gross total, so the text must differ from the
    // one read before.
    EXPECT_NE(alan("numBrutTutar"), brut) << "the unmarked row left the totals";

    // A second click sets the mark back, and the gross total returns to exactly the earlier text.
    onayTikla(satir(m_urunler[2]));
    EXPECT_EQ(onay(m_urunler[2]), 1);
    EXPECT_EQ(alan("numBrutTutar"), brut);

    // Another cell selects, it writes nothing.
    QTest::mouseClick(gorunum()->viewport(), Qt::LeftButton, {},
                      gorunum()->visualRect(model()->index(0, kolon("stok_kodu"))).center());
    // Row 0 was clicked in its stok_kodu cell, and its mark in the table is still 1.
    EXPECT_EQ(onay(model()->deger(0, "stok_kodu").toString()), 1);
}

// The check box starts checked with the caption "Tümünü Seç". Each click flips the check, swaps
// the caption and writes the mark of the user's own rows only.
TEST_P(SepetSayfasiTest, TumunuSecTogglesItsCaptionAndTheMarksOfTheScope)
{
    m_sayfa->tabSepetShow();
    auto *kutu = m_sayfa->findChild<QCheckBox *>("chkSepetOnay");
    ASSERT_TRUE(kutu->isChecked());
    EXPECT_EQ(kutu->text(), "Tümünü Seç");
    const struct
    {
        bool isaretli;
        const char *baslik;
        int onay;
    } adimlar[] = {{false, "Tümünü Boşalt", 0}, {true, "Tümünü Seç", 1}};
    for (const auto &a : adimlar) {
        SCOPED_TRACE(a.baslik);
        QTest::mouseClick(kutu, Qt::LeftButton);
        EXPECT_EQ(kutu->isChecked(), a.isaretli);
        EXPECT_EQ(kutu->text(), QString::fromUtf8(a.baslik));
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(onay(m_urunler[i]), a.onay) << i;
        EXPECT_EQ(onay(m_urunler[4]), 1) << "the representative's row is outside the user's scope";
        for (int r = 0; r < model()->rowCount(); ++r)
            EXPECT_EQ(model()->deger(r, "sp_onay").toInt(), a.onay);
    }
    // After the last step every own row is marked again, so the gross total is not zero.
    EXPECT_EQ(alan("numBrutTutar") == "0,00", false);
}

TEST_P(SepetSayfasiTest, DeleteAllAsksAndTakesTheScopeOnly)
{
    m_sayfa->tabSepetShow();
    bool cevap = false;
    QStringList sorular;
    // The catcher records every question and answers with cevap. The first deletion is therefore
    // answered No.
    MesajYakalayiciAyarla([&](const MesajOlayi &o) {
        sorular << o.metin;
        return cevap;
    });
    m_sayfa->actSepetSilExecute();
    EXPECT_EQ(sorular, QStringList{"Sepet silinecektir,Eminmisiniz?"});
    EXPECT_EQ(model()->rowCount(), 4) << "No keeps the basket";
    // Answered Yes, the deletion removes the four own rows and leaves the representative's row in
    // the table.
    cevap = true;
    m_sayfa->actSepetSilExecute();
    EXPECT_EQ(model()->rowCount(), 0);
    EXPECT_EQ(alan("numGenelToplam"), "0,00");
    EXPECT_EQ(satirlar("SELECT stok_kodu FROM tb_sepet WHERE cari_kodu = 'C0001'").size(), 1);
    sorular.clear();
    // With the model empty, the action returns without asking anything.
    m_sayfa->actSepetSilExecute();
    EXPECT_TRUE(sorular.isEmpty()) << "an empty basket asks nothing";
}

TEST_P(SepetSayfasiTest, RowStylesFollowTheRuleOrderAndBalanceCellsTheirValue)
{
    // m_urunler[0]: a percentage campaign (KAMPANYA 2) and on the follow list (RENK1 3);
    // m_urunler[1]: the campaign alone; m_urunler[2]: -2 in stock with factory stock, the
    // -2 in a depot column; m_urunler[3]: nothing in stock.
    for (int i : {0, 1})
        yurut("INSERT INTO tb_kampanya (STOK_KODU, ISKONTO_ORANI, AKTIF) VALUES (:S, 5, TRUE)", {{"S", m_urunler[i]}});
    // Puts m_urunler[0] on C0001's follow list, which gives the RENK1 value checked below.
    yurut("INSERT INTO tb_stoktakiplistesi (CARI_KODU, STOK_KODU) VALUES ('C0001', :S)", {{"S", m_urunler[0]}});
    // Both campaign products are made neither new nor price-changed, so the rules this test sets
    // up decide their styles.
    yurut("UPDATE TB_STOKSABIT SET YENI = FALSE, FIYAT_DEGISIM_ZAMANI = NULL WHERE STOK_KODU IN (:A, :B)",
          {{"A", m_urunler[0]}, {"B", m_urunler[1]}});
    // The warehouse shown in depot column 1 is read from tb_depo, so the STOK_BAKIYE1 column
    // carries its balance.
    const int depo = satirlar("SELECT DEPO_KODU FROM tb_depo WHERE KOLON = 1").value(0).value(0).toInt();
    yurut("DELETE FROM TBLSTOKPH WHERE STOK_KODU IN (:A, :B)", {{"A", m_urunler[2]}, {"B", m_urunler[3]}});
    // Input 0 and output 2 gives m_urunler[2] a balance of -2. m_urunler[3] has no movement rows
    // at all, so its balance is 0.
    yurut("INSERT INTO TBLSTOKPH (STOK_KODU, DEPO_KODU, TOP_GIRIS_MIK, TOP_CIKIS_MIK) VALUES (:S, :D, 0, 2)",
          {{"S", m_urunler[2]}, {"D", depo}});
    // The factory-stock flag is what turns the total -2 blue instead of red.
    yurut("UPDATE TB_STOKSABIT SET FABRIKA_STOK = 1 WHERE STOK_KODU = :S", {{"S", m_urunler[2]}});

    EkranAyarlari e;
    // Only renk3 is set. Per the assertion below, the follow-list colour then wins over the
    // campaign style on the same row.
    e.renk3 = QColor(10, 20, 30);
    m_sayfa->ekranAyarlariniUygula(e);
    m_sayfa->tabSepetShow();

    const int kampanyaRenk = satir(m_urunler[0]), kampanya = satir(m_urunler[1]);
    ASSERT_EQ(model()->deger(kampanyaRenk, "KAMPANYA").toInt(), 2);
    ASSERT_EQ(model()->deger(kampanyaRenk, "RENK1").toInt(), 3);
    EXPECT_EQ(arkaPlan(kampanyaRenk, "stok_kodu"), QColor(10, 20, 30)) << "StyleRenk3 over the campaign style";
    EXPECT_EQ(arkaPlan(kampanya, "stok_kodu"), QColor(Qt::white));
    // A campaign without the follow list keeps a white background and is shown in bold.
    EXPECT_TRUE(model()->index(kampanya, kolon("stok_kodu")).data(Qt::FontRole).value<QFont>().bold());

    const int eksi = satir(m_urunler[2]), sifir = satir(m_urunler[3]);
    ASSERT_EQ(model()->deger(eksi, "STOK_BAKIYE").toInt(), -2);
    ASSERT_EQ(model()->deger(eksi, "STOK_BAKIYE1").toInt(), -2);
    const QColor mavi(9, 154, 233), kirmizi(255, 91, 91);
    // The same -2 is coloured differently in the total column than in the depot column. The
    // factory flag affects the total only.
    EXPECT_EQ(arkaPlan(eksi, "STOK_BAKIYE"), mavi) << "-2 with factory stock";
    EXPECT_EQ(arkaPlan(eksi, "STOK_BAKIYE1"), kirmizi) << "a depot's -2";
    EXPECT_EQ(arkaPlan(sifir, "STOK_BAKIYE"), kirmizi) << "0";
}

// Row commands do not open windows themselves. They emit signals asking for them.
TEST_P(SepetSayfasiTest, RowCommandsAskForTheirWindowsAndReload)
{
    m_sayfa->tabSepetShow();
    QSignalSpy miktar(m_sayfa.get(), &SepetSayfasi::siparisEkleIstendi);
    QSignalSpy gonder(m_sayfa.get(), &SepetSayfasi::siparisGonderIstendi);
    const int r = satir(m_urunler[1]);
    gorunum()->setCurrentIndex(model()->index(r, kolon("stok_kodu")));
    // The view takes a double click only on the cell the press went to.
    const QPoint miktarHucresi = gorunum()->visualRect(model()->index(r, kolon("miktar"))).center();
    QTest::mouseClick(gorunum()->viewport(), Qt::LeftButton, {}, miktarHucresi);
    QTest::mouseDClick(gorunum()->viewport(), Qt::LeftButton, {}, miktarHucresi);
    // One double click on the quantity cell gives exactly one siparisEkleIstendi. It carries the
    // row's stock code and the source "sepet".
    ASSERT_EQ(miktar.size(), 1);
    EXPECT_EQ(miktar[0][0].toString(), m_urunler[1]);
    EXPECT_EQ(miktar[0][1].toString(), "sepet");
    // The send button only emits siparisGonderIstendi.
    m_sayfa->findChild<QPushButton *>("btnSiparisGonder")->click();
    EXPECT_EQ(gonder.size(), 1);

    // "Satır Sil" deletes the focused row after its question.
    MesajYakalayiciAyarla([](const MesajOlayi &o) { return o.metin == "Satır silinecek eminmisiniz..."; });
    gorunum()->setCurrentIndex(model()->index(satir(m_urunler[1]), 0));
    m_sayfa->SattrSil1Click();
    // The row is gone from the reloaded model, leaving three of the four own rows.
    EXPECT_EQ(satir(m_urunler[1]), -1);
    EXPECT_EQ(model()->rowCount(), 3);
}

// Instantiates the suite once per engine, and MotorTestAdi names each instance.
INSTANTIATE_TEST_SUITE_P(Motorlar, SepetSayfasiTest, ::testing::ValuesIn(MotorlarListesi()), MotorTestAdi());

} // namespace
