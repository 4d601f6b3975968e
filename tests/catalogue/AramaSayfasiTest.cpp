/*
 * Drives the whole search page on each engine's demo world through its widgets, as a user would.
 * The fixture opens a customer session, builds and shows the page as the active window, loads the
 * filter lists and records the page's basket requests in m_sepet. Tests type into the quick-search
 * box, press keys and click buttons and headers, then read the results through the grid's
 * IzgaraModeli and the TB_ARAMA log. The log is written on its own thread, which also counts the
 * rows found, so gunluk() waits for it before reading. AramaCiftTiklama is a plain TEST of a free
 * function and uses no database.
 */
#include "appdb/DemoDunyaliMotorTesti.h"
#include "appdb/MetinKatlama.h"
#include "PencereSurucu.h"
#include "catalogue/AramaGunlugu.h"
#include "catalogue/AramaIzgarasi.h"
#include "catalogue/AramaPaneli.h"
#include "catalogue/AramaSayfasi.h"
#include "catalogue/UrunBilgiSeridi.h"
#include "common/Mesajlar.h"
#include "data/Sorgu.h"
#include "session/Oturum.h"
#include "settings/AyarlarTablosu.h"
#include "settings/TProperties.h"
#include "ui/izgara/IzgaraAltBilgi.h"
#include "ui/izgara/IzgaraModeli.h"
#include "ui/izgara/IzgaraRolleri.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QSet>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

class AramaSayfasiTest : public DemoDunyaliMotorTesti
{
protected:
    void SetUp() override
    {
        // If the base setup skipped or failed, no session is opened on a missing database.
        DemoDunyaliMotorTesti::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The page's session on the test's database, as after a customer's login 345 that
        // has been in use for 12 minutes.
        m_oturum = std::make_unique<Oturum>(baglanti().ayarlar());
        m_oturum->dbSirket().ac();
        m_oturum->veri().setBaglantiId(345);
        // 12 minutes and 59 seconds; the log stores whole minutes, so the search tests expect
        // AKTIFSURE 12.0.
        m_oturum->calismaSuresi().ayarla(12 * 60 + 59);
        m_oturum->kullanici().Plasiyermi = false;
        m_oturum->kullanici().CariKodu = "C0001";
        m_oturum->kullanici().KullaniciKodu = "C0001";
        // Logged as TERMINALNO, and also used as the terminal of the rights rows in the rights
        // test.
        m_oturum->kullanici().TerninalNo = 7;
        m_oturum->ayarlar().StokDurum = 3;
        // The page is given the session by reference, so TearDown destroys the page before the
        // session.
        m_sayfa = std::make_unique<AramaSayfasi>(*m_oturum);
        QObject::connect(m_sayfa.get(), &AramaSayfasi::sepeteEkleIstendi,
                [this](const QString &kod, const QString &kaynak) { m_sepet << kod + "/" + kaynak; });
        m_sayfa->resize(1200, 700);
        m_sayfa->show();
        m_sayfa->activateWindow(); // the page's shortcuts (F3, F12) need an active window
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_sayfa.get()));
        // Called after the page is shown; the combo and filter tests rely on the lists being
        // filled.
        m_sayfa->filtreListeleriniYukle();
    }
    void TearDown() override
    {
        m_sayfa.reset();
        m_oturum.reset();
        DemoDunyaliMotorTesti::TearDown();
    }

    template <typename T>
    T *bul(const char *ad) const
    {
        // Widgets are found by object name, so a renamed widget makes this return nullptr.
        return m_sayfa->findChild<T *>(ad);
    }
    IzgaraModeli *model() const { return m_sayfa->izgara()->model(); }
    // Reads only the rows loaded so far; tests call hepsiniGetir first when they need every
    // product.
    QStringList kodlar() const
    {
        QStringList k;
        for (int i = 0; i < model()->rowCount(); ++i)
            k << model()->deger(i, "stok_kodu").toString();
        return k;
    }
    void hizliAra(const QString &metin)
    {
        auto *alan = bul<QLineEdit>("edtHizliArama");
        alan->setText(metin);
        // Return in the box starts the search, as the Bul button does.
        QTest::keyClick(alan, Qt::Key_Return);
    }
    // The log rows are written by the log's own thread. (On SQLite a grid not read to the
    // end keeps the page's connection on the data as it was when the search ran.)
    QList<QSqlRecord> gunluk()
    {
        // Waits for the log's thread, so rows and counts written for the last search are in place
        // before the SELECT.
        m_sayfa->gunluk()->bekle();
        return satirlar("SELECT KULLID, TERMINALNO, KISIT1, SONUC, AKTIFSURE, LOGINID, ZAMANI FROM TB_ARAMA ORDER BY ID");
    }

    std::unique_ptr<Oturum> m_oturum;
    std::unique_ptr<AramaSayfasi> m_sayfa;
    QStringList m_sepet;
};

TEST_P(AramaSayfasiTest, FiltreListeleriBosKalemleVeBagliListelerleDolar)
{
    auto *tedarikci = bul<QComboBox>("cmbMarka");
    ASSERT_GT(tedarikci->count(), 2);
    // The supplier list starts with an empty item, which stands for "no supplier".
    EXPECT_EQ(tedarikci->itemText(0), "");
    EXPECT_GE(tedarikci->findText("VALEO"), 1);

    auto *aracMarka = bul<QComboBox>("cmbAracMarka");
    auto *model_ = bul<QComboBox>("cmbModel");
    ASSERT_GT(aracMarka->count(), 1);
    EXPECT_EQ(aracMarka->itemText(0), "");
    // Choosing a vehicle brand fills its models but selects none of them, so no model becomes a
    // criterion by itself.
    aracMarka->setCurrentIndex(1);
    EXPECT_GT(model_->count(), 0);
    EXPECT_EQ(model_->currentIndex(), -1);
    aracMarka->setCurrentIndex(0);
    EXPECT_EQ(model_->count(), 0) << "a blank brand has no models";

    auto *ana = bul<QComboBox>("cmbAna");
    auto *alt = bul<QComboBox>("cmbAlt1");
    ASSERT_GT(ana->count(), 1);
    // The blank main item carries " ", the code that the criteria treat as no category.
    EXPECT_EQ(ana->itemData(0).toString(), " ");
    ana->setCurrentIndex(1);
    const QString anaKod = ana->itemData(1).toString();
    ASSERT_GT(alt->count(), 0);
    // Sub-categories are those whose code starts with the chosen main code.
    for (int i = 0; i < alt->count(); ++i)
        EXPECT_TRUE(alt->itemData(i).toString().startsWith(anaKod)) << alt->itemData(i).toString().toStdString();
    const int altSayisi = alt->count();
    ana->setCurrentIndex(0);
    EXPECT_EQ(alt->count(), altSayisi) << "the blank main item leaves the sub-categories";
}

TEST_P(AramaSayfasiTest, AramaSonucuGosterirGunlugeYazarVeGecmiseAlir)
{
    // The demo world already has log rows, so counts are taken relative to this one.
    const int onceki = gunluk().size(); // the demo world has a search history of its own
    hizliAra("007919");
    ASSERT_GT(model()->rowCount(), 0);
    // A search that finds rows moves the focus to the grid.
    EXPECT_EQ(m_sayfa->focusWidget(), m_sayfa->izgara()->gorunum());
    model()->hepsiniGetir();
    EXPECT_TRUE(kodlar().contains("VAL-007919"));
    EXPECT_TRUE(m_mesajlar.isEmpty()) << mesajMetinleri().join('|').toStdString();

    const QList<QSqlRecord> kayitlar = gunluk();
    ASSERT_EQ(kayitlar.size(), onceki + 1);
    const QSqlRecord &kayit = kayitlar.last();
    EXPECT_EQ(kayit.value("KULLID").toString().toStdString(), "C0001");
    EXPECT_EQ(kayit.value("TERMINALNO").toInt(), 7);
    EXPECT_EQ(kayit.value("KISIT1").toString().toStdString(), "[Hızlı Arama]->{007919} ");
    model()->hepsiniGetir();
    // SONUC is the full number of products found, so it is compared after every row has been read.
    EXPECT_EQ(kayit.value("SONUC").toInt(), model()->rowCount());
    // The 12 minutes 59 seconds of session time are logged as 12.
    EXPECT_DOUBLE_EQ(kayit.value("AKTIFSURE").toDouble(), 12.0);
    EXPECT_EQ(kayit.value("LOGINID").toInt(), 345);
    EXPECT_FALSE(kayit.value("ZAMANI").isNull());

    // "<" brings the search back after "Temizle"; nothing is searched by it.
    bul<QCheckBox>("chkKmp")->setChecked(true);
    // F3 clears the whole panel, the checked box included, and empties the grid.
    QTest::keyClick(bul<QLineEdit>("edtHizliArama"), Qt::Key_F3);
    EXPECT_EQ(bul<QLineEdit>("edtHizliArama")->text(), "");
    EXPECT_FALSE(bul<QCheckBox>("chkKmp")->isChecked());
    EXPECT_EQ(model()->rowCount(), 0);
    // "<" restores the latest history entry into the panel; no search is run, so no log row is
    // added.
    bul<QPushButton>("btnOnceki")->click();
    EXPECT_EQ(bul<QLineEdit>("edtHizliArama")->text().toStdString(), "007919");
    EXPECT_EQ(gunluk().size(), onceki + 1);
}

TEST_P(AramaSayfasiTest, GenisAramaninSonucSayisiOkunmayanSatirlariDaSayar)
{
    const int onceki = gunluk().size();
    hizliAra("FILTRE");
    // The grid reads its first block only; the count must still cover every product.
    const int ilkBlok = model()->rowCount();
    model()->hepsiniGetir();
    ASSERT_GT(model()->rowCount(), ilkBlok) << "the search must find more than the grid reads at once";
    const QList<QSqlRecord> kayitlar = gunluk();
    ASSERT_EQ(kayitlar.size(), onceki + 1);
    EXPECT_EQ(kayitlar.last().value("SONUC").toInt(), model()->rowCount());
}

// The footer counts the products found without reading them; a header click orders them
// on the server (a second click turns the order round); Ctrl+End reaches the last row at
// once, by the count, without the rows between.
TEST_P(AramaSayfasiTest, SayiAltBilgideSiralamaSunucudaCtrlEndTekTusta)
{
    const int onceki = gunluk().size();
    hizliAra("FILTRE");
    QTableView *gorunum = m_sayfa->izgara()->gorunum();
    IzgaraAltBilgi *altBilgi = m_sayfa->izgara()->altBilgi();
    const int ilkBlok = model()->rowCount();
    // The total is counted on the log's thread; processEvents then delivers it to the model.
    gunluk(); // the count is made by the log's thread
    QCoreApplication::processEvents();
    // Negative while the count is unknown.
    const qint64 toplam = model()->bilinenSatirSayisi();
    ASSERT_GT(toplam, ilkBlok) << "the search must find more than the grid reads at once";
    EXPECT_EQ(model()->rowCount(), ilkBlok) << "counting reads no rows into the grid";
    // The footer shows the count with Turkish digit grouping, under the stock-code column.
    EXPECT_EQ(altBilgi->degerMetni(0), QLocale(QLocale::Turkish).toString(toplam));
    EXPECT_EQ(altBilgi->kolonu(0), m_sayfa->izgara()->kolonSirasi("grdAramaViewstokkodu"));

    gorunum->setFocus();
    // Ctrl+End uses the known count to make rowCount the total and read only the last row, leaving
    // a gap of unread rows.
    QTest::keyClick(gorunum, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(model()->rowCount(), toplam);
    EXPECT_TRUE(model()->boslukVar()) << "the rows between are not read";
    EXPECT_EQ(gorunum->currentIndex().row(), toplam - 1);
    const QString sonKod = model()->deger(int(toplam) - 1, "stok_kodu").toString();
    model()->hepsiniGetir();
    ASSERT_EQ(model()->rowCount(), toplam);
    const QStringList varsayilan = kodlar();
    EXPECT_EQ(varsayilan.last(), sonKod);
    // Equal list and set sizes mean that no product was read twice across the jump and the full
    // read.
    EXPECT_EQ(varsayilan.size(), QSet<QString>(varsayilan.begin(), varsayilan.end()).size()) << "no row twice";

    // By the list price, ascending then descending, on the server: the same products.
    const int fiyat = m_sayfa->izgara()->kolonSirasi("grdAramaViewListeFiyati");
    QHeaderView *baslik = gorunum->horizontalHeader();
    for (const bool azalan : {false, true}) {
        SCOPED_TRACE(azalan ? "descending" : "ascending");
        // The signal is emitted directly: the first click orders ascending and the second turns
        // the order round.
        baslik->sectionClicked(fiyat);
        EXPECT_EQ(m_sayfa->izgara()->siralamaAzalan(), azalan);
        EXPECT_EQ(baslik->sortIndicatorSection(), fiyat);
        // Ordering runs the query again on the server, so only the first block is loaded, while
        // the known count is kept.
        EXPECT_EQ(model()->rowCount(), ilkBlok);
        EXPECT_EQ(model()->bilinenSatirSayisi(), toplam) << "the count stays";
        gorunum->setFocus();
        QTest::keyClick(gorunum, Qt::Key_End, Qt::ControlModifier);
        EXPECT_TRUE(model()->boslukVar());
        const QVariant sonFiyat = model()->deger(int(toplam) - 1, "LISTE_FIAT");
        model()->hepsiniGetir();
        const QStringList sirali = kodlar();
        EXPECT_EQ(QSet<QString>(sirali.begin(), sirali.end()), QSet<QString>(varsayilan.begin(), varsayilan.end()));
        // The last row reached by the jump must be the same one that a full read ends on.
        EXPECT_EQ(model()->deger(int(toplam) - 1, "LISTE_FIAT"), sonFiyat);
        // Every neighbouring pair must respect the order, which proves the server ordered the
        // whole result and not just the first block.
        for (int i = 1; i < toplam; ++i) {
            const double a = model()->deger(i - 1, "LISTE_FIAT").toDouble(), b = model()->deger(i, "LISTE_FIAT").toDouble();
            ASSERT_TRUE(azalan ? a >= b : a <= b) << "row " << i << ": " << a << " then " << b;
        }
    }
    // The purchase/basket icons have no order.
    baslik->sectionClicked(m_sayfa->izgara()->kolonSirasi("grdAramaViewStokIcon"));
    EXPECT_EQ(m_sayfa->izgara()->siralamaAlani(), "LISTE_FIAT");
    // A new search comes in its own order again; ordering is no search of its own.
    hizliAra("FILTRE");
    EXPECT_TRUE(m_sayfa->izgara()->siralamaAlani().isEmpty());
    EXPECT_FALSE(baslik->isSortIndicatorShown());
    model()->hepsiniGetir();
    EXPECT_EQ(kodlar(), varsayilan);
    // Two searches are logged; header clicks add no log rows.
    EXPECT_EQ(gunluk().size(), onceki + 2);
}

// Ctrl+End before the count has come counts nothing on the window's thread: the window
// goes on at once, and the jump follows when the log's count arrives.
TEST_P(AramaSayfasiTest, CtrlEndBeforeTheCountWaitsForTheLogsCount)
{
    hizliAra("FILTRE");
    QTableView *gorunum = m_sayfa->izgara()->gorunum();
    const int ilkBlok = model()->rowCount();
    // The count is only made on the log's thread, so it cannot be known right after the search.
    ASSERT_LT(model()->bilinenSatirSayisi(), 0) << "the count must not be there yet";
    gorunum->setFocus();
    // With no count yet, the jump waits instead of counting on the window's thread, so the grid
    // stays on its first block at row 0.
    QTest::keyClick(gorunum, Qt::Key_End, Qt::ControlModifier);
    EXPECT_LT(model()->bilinenSatirSayisi(), 0) << "nothing was counted on the window's thread";
    EXPECT_EQ(model()->rowCount(), ilkBlok);
    EXPECT_EQ(gorunum->currentIndex().row(), 0);
    // Once the count arrives, the waiting jump runs without another key press.
    ASSERT_TRUE(kosulBekle([&] { return model()->bilinenSatirSayisi() >= 0; }));
    const qint64 toplam = model()->bilinenSatirSayisi();
    ASSERT_GT(toplam, ilkBlok);
    EXPECT_EQ(model()->rowCount(), toplam);
    EXPECT_TRUE(model()->boslukVar()) << "the rows between are not read";
    EXPECT_EQ(gorunum->currentIndex().row(), toplam - 1);

    // A new search forgets a jump that waited for the old one's count.
    hizliAra("FILTRE");
    ASSERT_LT(model()->bilinenSatirSayisi(), 0);
    QTest::keyClick(gorunum, Qt::Key_End, Qt::ControlModifier);
    hizliAra("fren");
    const int frenBlok = model()->rowCount();
    gunluk();
    ASSERT_TRUE(kosulBekle([&] { return model()->bilinenSatirSayisi() >= 0; }));
    QCoreApplication::processEvents();
    // The count that arrives belongs to the new search, and the old jump must not run on it.
    EXPECT_EQ(model()->rowCount(), frenBlok) << "no jump in the new search";
    EXPECT_FALSE(model()->boslukVar());
}

// "<" on a slot no search has filled: empty texts, unchecked boxes and the blank stock-state
// item, which is a criterion: "Bul" then searches every product.
TEST_P(AramaSayfasiTest, OncekiHicDolmamisKaydiBosStokDurumuylaGeriYukler)
{
    bul<QLineEdit>("edtHizliArama")->setText("FREN");
    bul<QCheckBox>("chkKmp")->setChecked(true);
    // A history slot that no search has filled restores blank texts, unchecked boxes and the blank
    // stock-state item at index 0.
    bul<QPushButton>("btnOnceki")->click();
    EXPECT_EQ(bul<QLineEdit>("edtHizliArama")->text(), "");
    EXPECT_FALSE(bul<QCheckBox>("chkKmp")->isChecked());
    EXPECT_FALSE(bul<QCheckBox>("chkYeni")->isChecked());
    EXPECT_EQ(bul<QComboBox>("cmbDurum")->currentIndex(), 0);
    // The blank stock-state item counts as a criterion, so the page regards this as a search that
    // asks something.
    EXPECT_TRUE(m_sayfa->vrtkontrol());
}

TEST_P(AramaSayfasiTest, YetkiKriterVeSonucYoklugununMesajlari)
{
    const int onceki = gunluk().size();
    // With nothing asked, the page shows a message and neither searches nor logs.
    bul<QPushButton>("btnBul")->click();
    EXPECT_EQ(mesajMetinleri().join(QLatin1Char('|')).toStdString(), std::string("En az bir kriter seçmelisiniz..."));
    EXPECT_EQ(gunluk().size(), onceki);

    m_mesajlar.clear();
    bul<QComboBox>("cmbMarka")->setCurrentText("VALEO");
    hizliAra("ZZQQXX");
    // The empty-result message names the supplier and the quick text, and the focus returns to the
    // box for a new text.
    EXPECT_EQ(mesajMetinleri().join(QLatin1Char('|')).toStdString(), std::string("VALEO Markalı  ZZQQXX aramalı  ürün bulunamadı.. "));
    EXPECT_EQ(m_sayfa->focusWidget(), bul<QLineEdit>("edtHizliArama"));
    ASSERT_EQ(gunluk().size(), onceki + 1);
    EXPECT_EQ(gunluk().last().value("SONUC").toInt(), 0);

    // A search by category alone that finds nothing shows nothing but is logged.
    m_mesajlar.clear();
    m_sayfa->actTemizleExecute();
    // A stock state and the last main category, and nothing else.
    bul<QComboBox>("cmbDurum")->setCurrentIndex(7); // "Mal Kabul Aşamasında": none in the demo world
    auto *ana = bul<QComboBox>("cmbAna");
    ana->setCurrentIndex(ana->count() - 1);
    bul<QPushButton>("btnBul")->click();
    // Neither field is part of the empty-result message, so no message appears, yet the search is
    // logged with SONUC 0.
    EXPECT_TRUE(m_mesajlar.isEmpty()) << mesajMetinleri().join('|').toStdString();
    EXPECT_EQ(gunluk().size(), onceki + 2);
    EXPECT_EQ(gunluk().last().value("SONUC").toInt(), 0);

    m_mesajlar.clear();
    // Without the search right, the page only shows a message and logs nothing.
    m_oturum->kullanici().Aramayapsin = false;
    hizliAra("007919");
    EXPECT_EQ(mesajMetinleri().join(QLatin1Char('|')).toStdString(), std::string("Arama yapma yetkiniz bulunmamaktadır"));
    EXPECT_EQ(gunluk().size(), onceki + 2);
}

TEST_P(AramaSayfasiTest, MuadilKomutuGrubuListelerGunlugeYazarGecmiseAlmaz)
{
    hizliAra("VAL-007919");
    const int satir = kodlar().indexOf("VAL-007919");
    ASSERT_GE(satir, 0);
    // Selects the product's row, so the equivalents command works on it.
    m_sayfa->izgara()->gorunum()->setCurrentIndex(model()->index(satir, 1));
    const QString grup = model()->deger(satir, "muadil_kod").toString();
    // Lists the active products that share the selected product's MUADILID.
    m_sayfa->mmMuadilleriniGosterClick();

    QStringList grubun;
    for (const QSqlRecord &r : satirlar("SELECT STOK_KODU FROM TB_STOKSABIT WHERE MUADILID = :G AND AKTIF = TRUE",
                                        {{"G", grup.toInt()}}))
        grubun << r.value(0).toString();
    QStringList bulunan = kodlar();
    bulunan.sort();
    grubun.sort();
    EXPECT_EQ(bulunan.join(' ').toStdString(), grubun.join(' ').toStdString());
    // The log describes the search by its equivalents group alone.
    EXPECT_EQ(gunluk().last().value("KISIT1").toString().toStdString(), ("[Muadil]->{" + grup + "} ").toStdString());
    EXPECT_TRUE(bul<QLineEdit>("edtMuadil")->text().isEmpty());
    // The newest history slot, kayit(20), still holds the quick search and kayit(19) is empty, so
    // the equivalents search took no history slot.
    EXPECT_EQ(m_sayfa->gecmis().kayit(20).Hizli.toStdString(), "VAL-007919");
    EXPECT_TRUE(m_sayfa->gecmis().kayit(19).Hizli.isEmpty());
}

TEST_P(AramaSayfasiTest, EnterIzgaradaSepeteKriterdeAramaya)
{
    hizliAra("007919");
    ASSERT_GT(model()->rowCount(), 0);
    QTest::keyClick(m_sayfa->izgara()->gorunum(), Qt::Key_Return);
    // Enter in the grid sends the first row to the basket with the source "liste".
    EXPECT_EQ(m_sepet.join(' ').toStdString(), (kodlar().first() + "/liste").toStdString());
    const int aramalar = gunluk().size();
    QTest::keyClick(m_sayfa->izgara()->gorunum(), Qt::Key_Return);
    EXPECT_EQ(gunluk().size(), aramalar) << "Enter in the grid does not search";
}

TEST(AramaCiftTiklama, KolonaVeSatiraGoreYonlenir)
{
    struct Durum
    {
        const char *kolon;
        QVariant img, muadil, tamamlayici, bakiye;
        bool yoksaMuadil;
        AramaCiftTiklama beklenen;
    };
    // The picture column opens the picture only when IMG is "1", and the equivalents and
    // complementary columns open only when their value is non-zero. In other columns, with
    // yoksaMuadil set, a product with equivalents and a balance of 0.5 goes to ordering an
    // equivalent; a balance of 1, no equivalents or the flag off sends it to the basket.
    const Durum durumlar[] = {
        {"grdAramaViewResim", "1", 0, 0, 5, false, AramaCiftTiklama::Resim},
        {"grdAramaViewResim", "0", 0, 0, 5, false, AramaCiftTiklama::Yok},
        {"grdAramaViewmuadil", "0", 2, 0, 0, false, AramaCiftTiklama::Muadil},
        {"grdAramaViewmuadil", "0", 0, 0, 0, false, AramaCiftTiklama::Yok},
        {"grdAramaViewtamamlayici", "0", 0, 1, 0, false, AramaCiftTiklama::Tamamlayici},
        {"grdAramaViewtamamlayici", "0", 0, 0, 0, false, AramaCiftTiklama::Yok},
        {"grdAramaViewStokAdi", "0", 1, 0, 0.5, true, AramaCiftTiklama::MuadilSiparis},
        {"grdAramaViewStokAdi", "0", 1, 0, 1, true, AramaCiftTiklama::Sepet},
        {"grdAramaViewStokAdi", "0", 0, 0, 0, true, AramaCiftTiklama::Sepet},
        {"grdAramaViewStokAdi", "0", 1, 0, 0, false, AramaCiftTiklama::Sepet},
    };
    for (const Durum &d : durumlar)
        EXPECT_EQ(aramaCiftTiklamaHedefi(d.kolon, d.img, d.muadil, d.tamamlayici, d.bakiye, d.yoksaMuadil), d.beklenen)
            << d.kolon << " " << d.bakiye.toDouble();
}

TEST_P(AramaSayfasiTest, KolonAyarlariBasliklarVeSurumAyari)
{
    // Column settings of customer C0001: the balance, stock-state and price columns, and a caption
    // for the customer-price column.
    Sorgu q(baglanti(), "UPDATE tb_carisabit SET kl_bakiye = 2, kl_stok_durumu = 1, kl_baslik = 'Fiyatınız',"
                        " kl_sizin_fiyatiniz = 1, kl_liste_fiyati = 0 WHERE cari_kod = 'C0001'");
    q.calistir();
    m_oturum->ayarlar().StokDurumCaption = "Stok";
    m_oturum->ayarlar().StokDurumCaption1 = "Merkez";
    m_oturum->ayarlar().IskKolon5 = "KMP %";
    // Captions first, then the column settings, then the edition setting, in this order.
    m_sayfa->basliklariUygula();
    m_sayfa->GetGridValues();
    m_sayfa->surumAyariniUygula();

    AramaIzgarasi *izgara = m_sayfa->izgara();
    // With kl_bakiye at 2, both quantity columns are hidden, while StokDurumu2 shows.
    EXPECT_FALSE(izgara->kolonGorunur("grdAramaViewBakiye"));
    EXPECT_FALSE(izgara->kolonGorunur("grdAramaViewBakiye1"));
    EXPECT_FALSE(izgara->kolonGorunur("grdAramaViewListeFiyati"));
    EXPECT_TRUE(izgara->kolonGorunur("grdAramaViewStokDurumu2"));
    EXPECT_TRUE(izgara->kolonGorunur("grdAramaViewSizinFiat"));
    EXPECT_EQ(izgara->kolonBasligi("grdAramaViewSizinFiat"), "Fiyatınız");
    EXPECT_EQ(izgara->kolonBasligi("grdAramaViewStokDurumu1"), "Merkez");
    EXPECT_EQ(izgara->kolonBasligi("grdAramaViewBakiye"), "Stok");
    EXPECT_EQ(izgara->kolonBasligi("grdAramaViewIsk5"), "KMP %");
    EXPECT_EQ(izgara->kolonBasligi("grdAramaViewKDVDahilMaliyet"), "Net Maliyet (KDV'li)");
    EXPECT_TRUE(bul<QPushButton>("btnGorunum")->isVisibleTo(m_sayfa.get()));
    // The edition setting shows the view button and gives the quick-search box a width of 400.
    EXPECT_EQ(bul<QLineEdit>("edtHizliArama")->width(), 400);
}

TEST_P(AramaSayfasiTest, KatalogGorunumuResimleriGetirir)
{
    auto *gorunum = bul<QPushButton>("btnGorunum");
    // Without criteria, the view switch shows the usual message and stays on the list procedure.
    gorunum->click();
    EXPECT_EQ(mesajMetinleri().join(QLatin1Char('|')).toStdString(), std::string("En az bir kriter seçmelisiniz..."));
    EXPECT_EQ(m_sayfa->ListeProcName(), "qp_Liste");

    bul<QLineEdit>("edtHizliArama")->setText("VAL-007919");
    gorunum->click();
    // With a criterion, the catalogue view uses qp_ListeNew, the button offers the way back, and
    // its tag becomes 1.
    EXPECT_EQ(m_sayfa->ListeProcName(), "qp_ListeNew");
    EXPECT_EQ(gorunum->text(), "Liste Görünüm");
    EXPECT_EQ(gorunum->property("tag").toInt(), 1);
    const int satir = kodlar().indexOf("VAL-007919");
    ASSERT_GE(satir, 0);
    const int resim = m_sayfa->izgara()->kolonSirasi("grdAramaViewResim");
    // In catalogue view the picture column carries a loaded pixmap and is 200 wide.
    EXPECT_FALSE(model()->index(satir, resim).data(Qt::DecorationRole).value<QPixmap>().isNull());
    EXPECT_EQ(m_sayfa->izgara()->gorunum()->columnWidth(resim), 200);

    gorunum->click();
    EXPECT_EQ(m_sayfa->ListeProcName(), "qp_Liste");
    EXPECT_EQ(gorunum->text(), "Katalog Görünüm");
    // Going back to the list view returns the picture column to 42.
    EXPECT_EQ(m_sayfa->izgara()->gorunum()->columnWidth(resim), 42);
}

TEST_P(AramaSayfasiTest, BilgiSeridiUrunNotunuGosterirKopyalatmaz)
{
    // The first product with a stock note, taken from the demo world, is the one searched for.
    const QList<QSqlRecord> notlu = satirlar("SELECT b.STOK_KODU, b.BILGI FROM TBLSTOKBIL b ORDER BY b.STOK_KODU");
    ASSERT_FALSE(notlu.isEmpty());
    const QString kod = notlu.first().value(0).toString();
    m_sayfa->serit()->show();
    hizliAra(kod);
    const int satir = kodlar().indexOf(kod);
    ASSERT_GE(satir, 0);
    // Selecting the row fills the info strip with the note and the product's prices.
    m_sayfa->izgara()->gorunum()->setCurrentIndex(model()->index(satir, 1));
    auto *bilgi = bul<QPlainTextEdit>("mmBilgi");
    EXPECT_EQ(bilgi->toPlainText(), notlu.first().value(1).toString());
    EXPECT_FALSE(bul<QLineEdit>("numListeFiyati")->text().isEmpty());

    // A known text on the clipboard first, so the check shows that the copy left nothing behind.
    QApplication::clipboard()->setText("önceki");
    bilgi->selectAll();
    QTest::keyClick(bilgi, Qt::Key_C, Qt::ControlModifier);
    EXPECT_NE(QApplication::clipboard()->text(), notlu.first().value(1).toString());
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty()) << "the key release empties the clipboard";
}

// Each right of a customer terminal over the search grid, with column settings that show
// every column the rights name: the right's columns and the equivalents command follow it,
// also after the column settings are read again.
TEST_P(AramaSayfasiTest, YetkilerAramaKolonlariniVeMuadilKomutunuYonetir)
{
    // Shows every column that the rights name, so any hidden column below is hidden by a right.
    Sorgu(baglanti(), "UPDATE tb_carisabit SET kl_resim = 1, kl_muadil = 1, kl_bakiye = 1, kl_stok_durumu = 1"
                      " WHERE cari_kod = 'C0001'")
        .calistir();
    m_sayfa->GetGridValues();
    const char *const kolonlar[] = {"grdAramaViewResim", "grdAramaViewmuadil", "grdAramaViewBakiye"};
    const struct
    {
        const char *yetki; // nullptr: no rights row for the terminal
        const char *deger;
        std::vector<std::string> gizliler;
        bool muadilKomutu;
    } durumlar[] = {
        {nullptr, nullptr, {}, true},
        {"RESIM_GOSTER", "FALSE", {"grdAramaViewResim"}, true},
        {"MUADIL_GOSTER", "FALSE", {"grdAramaViewmuadil"}, false},
        {"MIKTAR_GOSTERME", "TRUE", {"grdAramaViewBakiye"}, true},
        {"MIKTAR_GOSTERME", "FALSE", {}, true},
    };
    AramaIzgarasi *izgara = m_sayfa->izgara();
    auto *muadil = izgara->gorunum()->findChild<QAction *>("mmMuadilleriniGoster");
    ASSERT_NE(muadil, nullptr);
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.yetki ? std::string(d.yetki) + "=" + d.deger : std::string("satır yok"));
        // Each case starts with no rights row for the customer.
        Sorgu(baglanti(), "DELETE FROM tb_cariyetki WHERE CARI_KOD = 'C0001'").calistir();
        if (d.yetki)
            Sorgu(baglanti(), QStringLiteral("INSERT INTO tb_cariyetki (CARI_KOD, TERMINAL_NO, %1) VALUES ('C0001', 7, %2)")
                                  .arg(QLatin1String(d.yetki), QLatin1String(d.deger)))
                .calistir();
        // The rights are loaded again for terminal 7, the session's terminal.
        m_oturum->veri().YetkiYukle("C0001", 7);
        // The second round reads the column settings again, and the rights must still win over
        // them.
        for (int tur = 0; tur < 2; ++tur) {
            for (const char *kolon : kolonlar) {
                const bool gizli = std::find(d.gizliler.begin(), d.gizliler.end(), kolon) != d.gizliler.end();
                EXPECT_EQ(izgara->kolonGorunur(kolon), !gizli) << kolon << (tur ? " after the column settings" : "");
            }
            // MUADIL_GOSTER FALSE hides the column and also hides and disables the command; the
            // other rights leave the command alone.
            EXPECT_EQ(muadil->isVisible(), d.muadilKomutu);
            EXPECT_EQ(muadil->isEnabled(), d.muadilKomutu);
            m_sayfa->GetGridValues(); // "Alan Ayarları" saved: the rights still hold
        }
    }
}

// Every visible header shows its caption whole, renamed columns are named by their new
// caption in the header tooltip, the two net costs say which is which, and the legend names
// each state once.
TEST_P(AramaSayfasiTest, BasliklarSigarVeHerKolonNeOldugunuSoyler)
{
    m_oturum->ayarlar().StokDurumCaption = "Merkez Depo Stok Durumu";
    m_oturum->ayarlar().StokDurumCaption1 = "Merkez";
    m_sayfa->basliklariUygula();
    m_sayfa->GetGridValues();
    m_sayfa->surumAyariniUygula();

    AramaIzgarasi *izgara = m_sayfa->izgara();
    const QHeaderView *baslik = izgara->gorunum()->horizontalHeader();
    // The header's margin on each side, taken from the style so that the width check holds on any
    // platform style.
    const int kenar = baslik->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, baslik);
    QStringList gorunenler;
    for (int k = 0; k < baslik->count(); ++k) {
        if (baslik->isSectionHidden(k))
            continue;
        const QString yazi = model()->headerData(k, Qt::Horizontal).toString();
        gorunenler << yazi;
        // A section must be at least as wide as its caption plus both margins.
        EXPECT_GE(baslik->sectionSize(k), baslik->fontMetrics().horizontalAdvance(yazi) + 2 * kenar)
            << yazi.toStdString();
    }
    EXPECT_TRUE(gorunenler.contains("Fabrika Stok"));

    const struct
    {
        const char *kolon, *baslik;
    } adlar[] = {
        {"grdAramaViewNetMaliyet", "NET MALİYET"},
        {"grdAramaViewKDVDahilMaliyet", "Net Maliyet (KDV'li)"},
        {"grdAramaViewStokDurumu", "Merkez Depo Stok Durumu"},
        {"grdAramaViewStokDurumu1", "Merkez"},
        {"grdAramaViewFabrikaStok", "Fabrika Stok"},
    };
    for (const auto &a : adlar) {
        const int k = izgara->kolonSirasi(a.kolon);
        EXPECT_EQ(izgara->kolonBasligi(a.kolon).toStdString(), a.baslik);
        // The tooltip of each of these columns repeats its caption, so a renamed column is named
        // by its new caption.
        EXPECT_EQ(model()->headerData(k, Qt::Horizontal, Qt::ToolTipRole).toString().toStdString(), a.baslik);
    }
    const int muadil = izgara->kolonSirasi("grdAramaViewmuadil");
    // A column with a tooltip of its own keeps it instead of its caption.
    EXPECT_EQ(model()->headerData(muadil, Qt::Horizontal, Qt::ToolTipRole).toString(),
              "Muadillerin gelmesi için çif tıklayınız..")
        << "a tooltip of its own stays";

    // The legend with and without the in-stock distinction of equivalents.
    for (const bool muadilVarYok : {true, false}) {
        m_oturum->ayarlar().MuadilVarYok = muadilVarYok;
        // The legend is rebuilt from the settings by applying the captions again.
        m_sayfa->basliklariUygula();
        QStringList yazilar;
        for (QLabel *etiket : bul<QWidget>("pnlLejant")->findChildren<QLabel *>())
            if (etiket->isVisibleTo(m_sayfa.get()) && !etiket->text().isEmpty())
                yazilar << etiket->text();
        QStringList tekil = yazilar;
        tekil.removeDuplicates();
        EXPECT_EQ(yazilar, tekil) << yazilar.join(" | ").toStdString();
        // "Muadili var" appears twice with the in-stock distinction and once without it, and no
        // label is repeated.
        EXPECT_EQ(yazilar.filter("Muadili var").size(), muadilVarYok ? 2 : 1) << yazilar.join(" | ").toStdString();
    }
}

// What the Excel export writes for the icon columns: the word the icon stands for.
TEST_P(AramaSayfasiTest, SimgeKolonlariKelimeyleOkunur)
{
    hizliAra("AMORTISOR");
    ASSERT_GT(model()->rowCount(), 0);
    model()->hepsiniGetir();
    const struct
    {
        const char *kolon, *alan, *kod, *metin;
    } durumlar[] = {
        {"grdAramaViewStokDurumu", "stok_durum", "1VAR", "Stok Var"},
        {"grdAramaViewStokDurumu", "stok_durum", "5YOK", "Stok Yok"},
        {"grdAramaViewmuadil", "muadil", "1", "Muadili var"},
        {"grdAramaViewmuadil", "muadil", "0", ""},
        {"grdAramaViewtamamlayici", "tamamlayici", "1", "Tamamlayıcısı var"},
        {"grdAramaViewResim", "IMG", "1", "Resim var"},
        {"grdAramaViewResim", "IMG", "0", ""},
        {"grdAramaViewStokNot", "STOKNOT", "1", "Not var"},
        {"grdAramaViewStokNot", "STOKNOT", "0", ""},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(std::string(d.kolon) + " " + d.kod);
        const int kolon = m_sayfa->izgara()->kolonSirasi(d.kolon);
        int satir = -1;
        // Takes the first row that has the code; the demo world has one for each code in the
        // table.
        for (int i = 0; i < model()->rowCount() && satir < 0; ++i)
            if (model()->deger(i, QLatin1String(d.alan)).toString() == QLatin1String(d.kod))
                satir = i;
        ASSERT_GE(satir, 0) << "the demo world has such a row";
        // The SimgeMetni role gives the word for an icon, or an empty text where there is no icon.
        EXPECT_EQ(model()->index(satir, kolon).data(IzgaraRolleri::SimgeMetni).toString().toStdString(), d.metin);
    }
}

// A stored layout from a run that ended in catalogue view leaves the picture column 200
// wide; the screen settings of a list-view login give it back its list width.
TEST_P(AramaSayfasiTest, ListeGorunumuResimKolonunuListeGenisligineGetirir)
{
    QTableView *g = m_sayfa->izgara()->gorunum();
    const int resim = m_sayfa->izgara()->kolonSirasi("grdAramaViewResim");
    g->setColumnWidth(resim, 200);
    // A default EkranAyarlari is a list-view login, and the picture column goes back to 42.
    m_sayfa->ekranAyarlariniUygula(EkranAyarlari{});
    EXPECT_EQ(g->columnWidth(resim), 42);
    EkranAyarlari katalog;
    katalog.katalogGorunum = true;
    m_sayfa->ekranAyarlariniUygula(katalog);
    EXPECT_EQ(g->columnWidth(resim), 200);
}

// A quick search that finds nothing for a typo shows the products of the corrected text, says
// so above the grid, and keeps what the user typed in the box, the log and the history.
TEST_P(AramaSayfasiTest, YazimHatasiDuzeltilmisMetinleAranirSatirSonrakiAramadaGizlenir)
{
    auto *satir = bul<QLabel>("lblAramaDuzeltme");
    ASSERT_NE(satir, nullptr);
    EXPECT_FALSE(satir->isVisible());
    const int onceki = gunluk().size();

    hizliAra("salncak");
    // The box keeps what was typed; engChange is used only to compare it.
    const QString yazilan = bul<QLineEdit>("edtHizliArama")->text();
    EXPECT_EQ(engChange(yazilan).toStdString(), "SALNCAK");
    ASSERT_GT(model()->rowCount(), 0);
    model()->hepsiniGetir();
    for (int i = 0; i < model()->rowCount(); ++i)
        EXPECT_TRUE(engChange(model()->deger(i, "stok_adi").toString()).contains("SALINCAK"));
    EXPECT_TRUE(satir->isVisible());
    // The line names the corrected text in bold and lower case.
    EXPECT_EQ(satir->text().toStdString(), "<b>salıncak</b> için sonuçlar gösteriliyor");
    EXPECT_TRUE(m_mesajlar.isEmpty()) << mesajMetinleri().join('|').toStdString();
    const QList<QSqlRecord> kayitlar = gunluk();
    ASSERT_EQ(kayitlar.size(), onceki + 1) << "one search, one row";
    EXPECT_EQ(kayitlar.last().value("KISIT1").toString(), "[Hızlı Arama]->{" + yazilan + "} ");
    // The log keeps the typed text, and SONUC is 0, that search's own result, although the
    // corrected text found products.
    EXPECT_EQ(kayitlar.last().value("SONUC").toInt(), 0);

    // A header click orders the products shown, those of the corrected text.
    const int adet = model()->rowCount();
    // Ordering works on the corrected text's products, so the row count stays the same.
    m_sayfa->izgara()->siralamaIstendi(QStringLiteral("stok_adi"), true);
    model()->hepsiniGetir();
    EXPECT_EQ(model()->rowCount(), adet);

    // The next search hides the line; "<" gives back what was typed.
    hizliAra("fren balatası");
    EXPECT_GT(model()->rowCount(), 2);
    EXPECT_FALSE(satir->isVisible());
    bul<QPushButton>("btnOnceki")->click();
    // The first click restores the later search, and the second reaches the search as typed.
    bul<QPushButton>("btnOnceki")->click();
    EXPECT_EQ(bul<QLineEdit>("edtHizliArama")->text(), yazilan);

    // Several words, the others as typed.
    hizliAra("FREN HOTUMU");
    EXPECT_TRUE(satir->isVisible());
    // Only the misspelt word is corrected; the other word is kept as typed.
    EXPECT_EQ(satir->text().toStdString(), "<b>fren hortumu</b> için sonuçlar gösteriliyor");
    // What the line shows is text, never markup.
    Sorgu(baglanti(), "INSERT INTO TB_STOKSABIT (STOK_KODU, STOK_ADI, MARKA) VALUES ('TST-1', 'Salıncak <Özel> Takım', 'TEST')")
        .calistir();
    hizliAra("SALNCAK <ÖZEL>");
    EXPECT_EQ(model()->rowCount(), 1);
    // The angle brackets are escaped, so they are shown as text and not read as markup.
    EXPECT_EQ(satir->text().toStdString(), "<b>salıncak &lt;özel&gt;</b> için sonuçlar gösteriliyor");
    QTest::keyClick(bul<QLineEdit>("edtHizliArama"), Qt::Key_F3);
    // F3 clears the panel and also hides the line.
    EXPECT_FALSE(satir->isVisible());
}

// The corrected text is kept only when it finds more; otherwise the typed search stands,
// with its own message.
TEST_P(AramaSayfasiTest, DuzeltmeDahaFazlaBulmazsaYazilanAramaKalir)
{
    auto *satir = bul<QLabel>("lblAramaDuzeltme");
    // The corrected text finds no more than the typed one, so the typed search stands with its own
    // empty-result message and no line.
    hizliAra("salncak qqqqzzzz");
    EXPECT_EQ(model()->rowCount(), 0);
    EXPECT_FALSE(satir->isVisible());
    EXPECT_EQ(mesajMetinleri().size(), 1);

    // Nothing to put right: no line either.
    m_mesajlar.clear();
    // A text with nothing to correct gives no line either.
    hizliAra("zzqqxx");
    EXPECT_EQ(model()->rowCount(), 0);
    EXPECT_FALSE(satir->isVisible());
}

// Each TEST_P runs once per engine in MotorlarListesi, named by MotorTestAdi.
INSTANTIATE_TEST_SUITE_P(Motorlar, AramaSayfasiTest, ::testing::ValuesIn(MotorlarListesi()), MotorTestAdi());

} // namespace
