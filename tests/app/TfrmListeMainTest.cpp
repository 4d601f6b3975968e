/*
 * Tests the main window TfrmListeMain on its own and with a fresh database. The cases cover
 * work-area pages and toolbar buttons, F3 clearing, timers, the close questions and logout, size
 * and grid layout kept across restarts, wheel scrolling, banner arrows, dimming under modal
 * dialogs, settings-table switches, customer rights, screen fitting and the detail dialogs. The
 * fixture replaces message boxes with a catcher that records each question and answers with
 * m_cevap. It also resets SurecBayraklari::OturumAcik around each test, because the close flow
 * reads that flag. Tests needing data build the session, window and schema through
 * veritabaniylePencere and log a customer in with musteriGirisi. The password-change test runs on
 * every engine of the demo database instead.
 */
#include "GeciciProgramKlasoru.h"
#include "appdb/DemoDunyaliMotorTesti.h"
#include "YetkiKaydedenSayfa.h"
#include "PencereSurucu.h"
#include "app/TfrmListeMain.h"
#include "catalogue/AramaSayfasi.h"
#include "appdb/SemaKurucu.h"
#include "appdb/UygulamaVeritabani.h"
#include "data/Sorgu.h"
#include "session/Oturum.h"
#include "session/TProgramUser.h"
#include "login/TStokBilgi.h"
#include "ui/YardimciPencereler.h"
#include "common/HataGunlugu.h"
#include "common/Kodlama.h"
#include "ui/MasaustuUyarisi.h"
#include "common/Mesajlar.h"
#include "common/ProgramKlasoru.h"
#include "common/SurecBayraklari.h"
#include "settings/TProperties.h"

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {
class TfrmListeMainTest : public ::testing::Test
{
protected:
    // Each test starts logged out, so a window closes without questions unless a test sets
    // OturumAcik; the catcher records every message text in m_sorular and answers with m_cevap,
    // where true stands for Evet in the close-flow cases.
    void SetUp() override
    {
        SurecBayraklari::OturumAcik = false;
        MesajYakalayiciAyarla([this](const MesajOlayi &olay) {
            m_sorular << olay.metin;
            return m_cevap;
        });
    }
    // The catcher's lambda holds this, so it is removed before the fixture dies, and the flag is
    // reset for whatever test runs next.
    void TearDown() override
    {
        MesajYakalayiciAyarla(nullptr);
        SurecBayraklari::OturumAcik = false;
    }

    // A window and its session on a fresh SQLite database that has the schema.
    struct PencereVeVeri
    {
        // Declared before pencere, so members are destroyed in reverse order and the window never
        // outlives the session it was built on.
        std::unique_ptr<Oturum> oturum;
        std::unique_ptr<TfrmListeMain> pencere;
        // Points into the session and owns nothing; it is valid as long as oturum lives.
        TDataListeModul *veri = nullptr;
    };
    PencereVeVeri veritabaniylePencere(const char *veritabani)
    {
        UygulamaVeritabani::hazirla();
        // Each caller passes a different database name, so the tests using this helper do not
        // share a database inside the temporary program folder.
        EXPECT_TRUE(TProperties::DemoAyarlariYaz(m_klasor.yol(), "dorvex", "dorvex", veritabani));
        PencereVeVeri p;
        p.oturum = std::make_unique<Oturum>();
        // The window is built before the connection opens; the schema is installed afterwards on
        // the session's company database.
        p.pencere = std::make_unique<TfrmListeMain>(*p.oturum);
        p.veri = &p.oturum->veri();
        p.veri->dbSirket().ac();
        SemaKurucu::kur(p.veri->dbSirket());
        // Moving the struct moves only the unique_ptrs, so the session's address, and with it the
        // veri pointer, stay valid in the caller.
        return p;
    }

    // Customer C1 logged in on the window's database, as the start sequence leaves it.
    static void musteriGirisi(TfrmListeMain &pencere, TDataListeModul &veri)
    {
        Sorgu cari(veri.dbSirket(), "INSERT INTO tb_carisabit (cari_kod, cari_isim, PLASIYER_KODU, KOSUL_KODU, sifre1)"
                                    " VALUES ('C1', 'Deneme', 'P1', 'K1', :S)");
        // The customer's password is kept as the MD5 hex of 1234, which is what the login below is
        // given.
        cari.bagla("S", Md5Hex("1234"));
        cari.calistir();
        // Terminal 1 is the one the rights rows of the rights test are written for.
        pencere.kullanici().TerninalNo = 1;
        // A return of 0 is taken as a successful customer login.
        ASSERT_EQ(veri.KullaniciGirisTest("C1", "1234", false, TDataListeModul::Musteri), 0);
        // Set after the login, as the start sequence would, so closing the window asks the exit
        // question and logs the session out.
        SurecBayraklari::OturumAcik = true;
    }

    GeciciProgramKlasoru m_klasor;
    QStringList m_sorular;
    bool m_cevap = true;
};
}

TEST_F(TfrmListeMainTest, WorkAreaHoldsEveryPageInOrderAndTheToolbarSwitchesThem)
{
    Oturum oturum;
    TfrmListeMain pencere(oturum);
    QTabWidget *alan = pencere.isAlani();
    ASSERT_EQ(alan->objectName(), "pgcWorkArea");
    const QStringList beklenen = {"tabArama", "tabSepet", "tabSiparis", "tabStok", "tabKampanya", "tabTeccat",
                                  "tabFinans", "tabSanalPOS", "tabKatalog", "tabPlasiyer", "tabSatisDestek", "TabIade"};
    QStringList sayfalar;
    // Pages are compared by object name in tab order; index 1 must be the basket, captioned Sepet.
    for (int i = 0; i < alan->count(); ++i)
        sayfalar << alan->widget(i)->objectName();
    EXPECT_EQ(sayfalar, beklenen);
    EXPECT_EQ(alan->tabText(1), "Sepet");

    // Only the search, basket, catalogue and finance pages have content in the shell alone:
    // no other button offers a blank page.
    for (const char *bos : {"btnSiparis", "btnStok"})
        EXPECT_FALSE(pencere.dugmeGorunurMu(bos)) << bos;
    // Buttons follow page content: btnSiparis and btnStok above stay hidden while their pages are
    // empty, and placing a widget into tabStok is what makes btnStok appear.
    EXPECT_TRUE(pencere.dugmeGorunurMu("btnKatalog"));
    EXPECT_TRUE(pencere.dugmeGorunurMu("btnSepet"));
    EXPECT_TRUE(pencere.dugmeGorunurMu("btnFinans"));
    pencere.sayfaYerlestir("tabStok", new QWidget);
    EXPECT_TRUE(pencere.dugmeGorunurMu("btnStok"));

    pencere.findChild<QToolButton *>("btnSepet")->click();
    EXPECT_EQ(alan->currentWidget()->objectName(), "tabSepet");
    // sayfaAc checks the matching toolbar button and unchecks the basket button that the click had
    // checked.
    pencere.sayfaAc("tabFinans");
    EXPECT_EQ(alan->currentWidget()->objectName(), "tabFinans");
    EXPECT_TRUE(pencere.findChild<QToolButton *>("btnFinans")->isChecked());
    EXPECT_FALSE(pencere.findChild<QToolButton *>("btnSepet")->isChecked());

    // Buttons of pages that the settings or the user type open stay hidden until then.
    for (const char *gizli : {"btnKampanya", "btnTaccat", "btnSanalPos", "btnPlasiyer", "btnSatisDestek", "btnIade",
                              "btnMusteriBilgi"})
        EXPECT_FALSE(pencere.dugmeGorunurMu(gizli)) << gizli;
    // Unlike those hidden ones, the search button is visible from the start.
    EXPECT_TRUE(pencere.dugmeGorunurMu("btnArama"));
}

// F3 ("Temizle") works wherever the focus is in the window: the criteria are cleared and the
// focus lands in the quick search on the search page.
TEST_F(TfrmListeMainTest, F3ClearsTheSearchFromAnywhereInTheWindow)
{
    Oturum oturum;
    TfrmListeMain pencere(oturum);
    pencere.show();
    pencere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&pencere));
    auto *hizli = pencere.findChild<QLineEdit *>("edtHizliArama");
    ASSERT_NE(hizli, nullptr);
    // Each case names where focus sits when F3 arrives; the basket case first switches page
    // through its button, so F3 must also bring the search page back.
    const struct
    {
        const char *yer;
        std::function<QWidget *()> odak; // where the focus is when F3 is pressed
    } durumlar[] = {
        {"quick search", [&]() -> QWidget * { return hizli; }},
        {"search grid", [&]() -> QWidget * { return pencere.findChild<QTableView *>("grdAramaView"); }},
        {"basket page", [&]() -> QWidget * {
             pencere.findChild<QToolButton *>("btnSepet")->click();
             return pencere.isAlani()->currentWidget();
         }},
        {"toolbar", [&]() -> QWidget * { return pencere.findChild<QToolButton *>("btnFinans"); }},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.yer);
        // Every case starts on the search page with text in the quick search, so an empty field
        // afterwards shows the clearing happened.
        pencere.sayfaAc("tabArama");
        hizli->setText("FREN");
        QWidget *odak = d.odak();
        ASSERT_NE(odak, nullptr);
        // The target gets a strong focus policy so even a toolbar button or a plain page can hold
        // the focus the case is about.
        odak->setFocusPolicy(Qt::StrongFocus);
        odak->setFocus();
        // Lets the focus change be processed before the key is sent.
        QCoreApplication::processEvents();
        // The key goes to whatever holds focus, or to the window if nothing does, the way a real
        // press would arrive.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &pencere, Qt::Key_F3);
        EXPECT_EQ(hizli->text(), "");
        EXPECT_EQ(pencere.isAlani()->currentWidget()->objectName(), "tabArama");
        EXPECT_EQ(QApplication::focusWidget(), hizli);
    }
}

TEST_F(TfrmListeMainTest, EveryTimerIsCreatedDisabledWithItsInterval)
{
    Oturum oturum;
    TfrmListeMain pencere(oturum);
    const std::pair<const char *, int> beklenen[] = {
        {"tmrTakipListesi", 3600000}, {"tmrReklam", 405000},     {"tmrReklam2", 360000},
        {"tmrSiparisOnay", 60000},    {"tmrYuruyenYazi", 30000}, {"tmrBannerLeft", 18000},
        {"tmrBannerRight", 18000},    {"tmrFooter", 18000},      {"TimerPos", 65000},
        {"TimerVersiyonKontrol", 600000}};
    // Intervals are in milliseconds: tmrTakipListesi at 3600000 is one hour and TimerPos at 65000
    // is 65 seconds. None may be running right after construction.
    for (const auto &[ad, aralik] : beklenen) {
        auto *zamanlayici = pencere.findChild<QTimer *>(ad);
        ASSERT_NE(zamanlayici, nullptr) << ad;
        EXPECT_EQ(zamanlayici->interval(), aralik) << ad;
        EXPECT_FALSE(zamanlayici->isActive()) << ad;
    }
}

TEST_F(TfrmListeMainTest, CloseQuestionFlow)
{
    struct Durum
    {
        const char *ad;
        bool oturumAcik;
        bool sepetSorgu;
        int sepet; // -1 no basket page, 0 empty, 1 has rows, 2 cannot be read
        bool cevap;
        bool kapanir;
        QStringList sorular;
        const char *sonSayfa;
    };
    // The question texts must match the window's messages character for character, punctuation
    // included.
    const QString cikis = "Programdan çıkılacak eminmisiniz?.";
    const QString sepetSorusu = "Sepetinizde ürün bulunmaktadır. Göndermeden çıkmak istiyormusunuz.";
    // Example trace: with basket rows and Hayır, only the basket question is asked, the window
    // stays open and tabSepet comes to the front. With Evet, the same single question lets it
    // close without the exit question.
    const Durum durumlar[] = {
        {"no session: no question", false, true, 1, false, true, {}, "tabArama"},
        {"exit answered Hayır", true, false, -1, false, false, {cikis}, "tabArama"},
        {"exit answered Evet", true, false, -1, true, true, {cikis}, "tabArama"},
        {"basket rows, Evet: one question only", true, true, 1, true, true, {sepetSorusu}, "tabArama"},
        {"basket rows, Hayır: basket page opens", true, true, 1, false, false, {sepetSorusu}, "tabSepet"},
        {"empty basket: exit question", true, true, 0, true, true, {cikis}, "tabArama"},
        {"unreadable basket counts as empty", true, true, 2, false, false, {cikis}, "tabArama"},
        {"basket question switched off", true, false, 1, true, true, {cikis}, "tabArama"},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        Oturum oturum;
        TfrmListeMain pencere(oturum);
        pencere.show();
        pencere.ayarlar().IsSepetSorgu = d.sepetSorgu;
        // With -1 no basket check is installed, leaving the window's own in place.
        if (d.sepet >= 0)
            pencere.setSepetDoluMu([&d]() -> bool {
                // Case 2 throws from the check; the window is expected to treat that as an empty
                // basket and fall back to the exit question.
                if (d.sepet == 2)
                    throw std::runtime_error("sepet okunamadı");
                return d.sepet == 1;
            });
        // Set per case because the close flow reads it; SetUp only covers the first case.
        SurecBayraklari::OturumAcik = d.oturumAcik;
        m_sorular.clear();
        // The same answer is given to every question asked within one case.
        m_cevap = d.cevap;

        pencere.close();
        // Closing is judged by visibility, since a refused close leaves the window shown.
        EXPECT_EQ(!pencere.isVisible(), d.kapanir);
        EXPECT_EQ(m_sorular, d.sorular);
        EXPECT_EQ(pencere.isAlani()->currentWidget()->objectName(), d.sonSayfa);
    }
}

TEST_F(TfrmListeMainTest, ClosingStopsTimersAndTheLayoutSurvivesARestart)
{
    {
        // The inner scope destroys the first window before the second is built, so whatever
        // closing stored is what the second reads.
        Oturum oturum;
        TfrmListeMain pencere(oturum);
        pencere.show();
        pencere.resize(1111, 777);
        auto *zamanlayici = pencere.findChild<QTimer *>("tmrReklam");
        // Started by hand so the close can be seen stopping it.
        zamanlayici->start();
        pencere.close();
        EXPECT_FALSE(zamanlayici->isActive());
    }
    Oturum yeniOturum;
    TfrmListeMain yeniden(yeniOturum);
    // The restored size is the one set before closing.
    EXPECT_EQ(yeniden.size(), QSize(1111, 777));
}

// The search grid's column widths and hidden columns are the user's own: closing stores
// them and the next start shows them again.
TEST_F(TfrmListeMainTest, SearchGridColumnWidthsAndHiddenColumnsSurviveARestart)
{
    // Finds a column by its header text, or -1 when no header matches.
    const auto sutun = [](QTableView *g, const char *baslik) {
        for (int k = 0; k < g->model()->columnCount(); ++k)
            if (g->model()->headerData(k, Qt::Horizontal).toString() == QString::fromUtf8(baslik))
                return k;
        return -1;
    };
    {
        Oturum oturum;
        TfrmListeMain pencere(oturum);
        pencere.show();
        auto *g = pencere.findChild<QTableView *>("grdAramaView");
        ASSERT_NE(g, nullptr);
        const int kod = sutun(g, "STOK KODU");
        const int arac = sutun(g, "ARAÇ");
        ASSERT_GE(kod, 0);
        ASSERT_GE(arac, 0);
        // These preconditions make sure the defaults differ from what is set next, so the restart
        // check cannot pass on defaults alone.
        ASSERT_NE(g->columnWidth(kod), 237);
        ASSERT_FALSE(g->isColumnHidden(arac));
        g->setColumnWidth(kod, 237);
        g->setColumnHidden(arac, true);
        pencere.close();
    }
    Oturum yeniOturum;
    TfrmListeMain yeniden(yeniOturum);
    auto *g = yeniden.findChild<QTableView *>("grdAramaView");
    EXPECT_EQ(g->columnWidth(sutun(g, "STOK KODU")), 237);
    EXPECT_TRUE(g->isColumnHidden(sutun(g, "ARAÇ")));
}

TEST_F(TfrmListeMainTest, WheelOverAGridScrollsOneRowAndLeavesOtherControlsAlone)
{
    Oturum oturum;
    TfrmListeMain pencere(oturum);
    QStandardItemModel model(200, 3);
    // The table is placed on the first page of the work area so the window's wheel handling
    // applies to it.
    auto *tablo = new QTableView(pencere.isAlani()->widget(0));
    tablo->setModel(&model);
    tablo->resize(400, 300);
    pencere.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pencere));

    auto tekerlek = [](QWidget *hedef, int delta) {
        // A delta of -120 is one wheel notch downwards; where Qt's default would scroll three
        // lines, the window is expected to move one row.
        QWheelEvent olay(QPointF(10, 10), hedef->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, delta),
                         Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // sendEvent delivers synchronously, so the scroll bar can be read straight away.
        QApplication::sendEvent(hedef, &olay);
    };
    QScrollBar *kaydirma = tablo->verticalScrollBar();
    tekerlek(tablo->viewport(), -120);
    EXPECT_EQ(kaydirma->value(), 1);
    tekerlek(tablo->viewport(), -120);
    // One notch down and one up bring the value back to 1, each step moving a single row.
    tekerlek(tablo->viewport(), 120);
    EXPECT_EQ(kaydirma->value(), 1);
}

TEST_F(TfrmListeMainTest, BannerAndFooterArrowsSitAtTheRightEnd)
{
    Oturum oturum;
    TfrmListeMain pencere(oturum);
    auto *banner = pencere.findChild<QWidget *>("pnlBanner");
    auto *footer = pencere.findChild<QWidget *>("imgFooter");
    // The banner and the footer's panel are shown first so their arrows are laid out with the
    // window.
    banner->show();
    footer->parentWidget()->show();
    pencere.resize(1200, 800);
    pencere.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pencere));
    // The arrows sit at fixed offsets from the right edge: with a 1200-pixel banner, btnNext is at
    // 1160 and btnPrior at 1136, 24 pixels apart.
    EXPECT_EQ(pencere.findChild<QWidget *>("btnNext")->x(), banner->width() - 40);
    EXPECT_EQ(pencere.findChild<QWidget *>("btnPrior")->x(), banner->width() - 64);
    EXPECT_EQ(pencere.findChild<QWidget *>("btnFooterNext")->x(), footer->width() - 40);
    EXPECT_EQ(pencere.findChild<QWidget *>("btnFooterPrior")->x(), footer->width() - 64);
}

TEST_F(TfrmListeMainTest, ModalDialogsDimTheScreenOnlyWhenSwitchedOn)
{
    for (const bool karartma : {false, true}) {
        Oturum oturum;
        TfrmListeMain pencere(oturum);
        TFormArkaplan arkaplan;
        // Only the backdrop helper is given; no preloader is needed here.
        pencere.yardimciPencereleriAyarla(nullptr, &arkaplan);
        pencere.ayarlar().EkrarKarartma = karartma;
        pencere.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&pencere));
        // The dialog is opened only after the window reports that its start has finished.
        ASSERT_TRUE(kosulBekle([&] { return pencere.baslatildi(); }));

        bool karartildi = false;
        QDialog diyalog(&pencere);
        // Fires inside the dialog's own event loop after 50 ms, samples the backdrop while the
        // dialog is up, then accepts it so exec returns.
        QTimer::singleShot(50, [&] {
            karartildi = arkaplan.isVisible();
            diyalog.accept();
        });
        diyalog.exec();
        EXPECT_EQ(karartildi, karartma);
        // In both cases the backdrop must be gone after the dialog closes; the test waits, since
        // hiding may come later in the event loop.
        EXPECT_TRUE(kosulBekle([&] { return !arkaplan.isVisible(); }));
    }
}

TEST_F(TfrmListeMainTest, ClickOnANewOrderAlertOpensTheSalesSupportDesk)
{
    Oturum oturum;
    TfrmListeMain pencere(oturum);
    pencere.show();
    // The alert is a separate top-level TfrmPopup, so it is searched for among the application's
    // top-level widgets.
    PopupMessage("Onay bekleyen sipariş", "1");
    TfrmPopup *uyari = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *p = qobject_cast<TfrmPopup *>(w))
            uyari = p;
    ASSERT_NE(uyari, nullptr);
    // Clicking the alert is expected to switch the work area to tabSatisDestek.
    QTest::mouseClick(uyari, Qt::LeftButton);
    EXPECT_EQ(pencere.isAlani()->currentWidget()->objectName(), "tabSatisDestek");
}

TEST_F(TfrmListeMainTest, SettingsTableSwitchesTheWindowAndUserTypeStepsRunWithoutARow)
{
    auto [oturumSahibi, pencereSahibi, veriSahibi] = veritabaniylePencere("ayarlar");
    TfrmListeMain &pencere = *pencereSahibi;
    TDataListeModul &veri = *veriSahibi;
    // One settings row turns on the catalogue, campaigns and returns. It also sets the catalogue
    // button text, the status-bar text and the window caption, and its MUSTERIISIM 'H' is expected
    // to hide the customer name panel.
    Sorgu satir(veri.dbSirket(), "INSERT INTO tb_ayarlar (ISKATALOG, KATALOG_NAME, PRG_BILGI, ISKAMPANYA, IADE_AKTIF,"
                                 " MUSTERIISIM, PRG_BASLIK, BANNER_TEKRAR) VALUES (TRUE, 'Kataloğumuz',"
                                 " 'Destek hattı 0212 000 00 00', TRUE, TRUE, 'H', 'Dorvex B2B', 40)");
    satir.calistir();

    // The pages these switches offer, as their features put them in.
    for (const char *sayfa : {"tabTeccat", "tabKampanya", "TabIade", "tabSatisDestek", "tabPlasiyer"})
        pencere.sayfaYerlestir(sayfa, new QWidget);
    // The pages are placed so their buttons can appear; this is a management user, so btnPlasiyer
    // stays hidden.
    pencere.kullanici().KullaniciTipi = KullaniciTuru::Yonetim;
    pencere.AyarlarYukle();
    EXPECT_TRUE(pencere.dugmeGorunurMu("btnTaccat"));
    EXPECT_EQ(pencere.findChild<QToolButton *>("btnTaccat")->text(), "Kataloğumuz");
    EXPECT_TRUE(pencere.dugmeGorunurMu("btnKampanya"));
    EXPECT_TRUE(pencere.dugmeGorunurMu("btnIade"));
    EXPECT_TRUE(pencere.dugmeGorunurMu("btnSatisDestek"));
    EXPECT_FALSE(pencere.dugmeGorunurMu("btnPlasiyer"));
    // PRG_BILGI becomes the text of the fifth status panel.
    EXPECT_EQ(pencere.findChild<QLabel *>("pnlDurum5")->text(), "Destek hattı 0212 000 00 00");
    EXPECT_TRUE(pencere.findChild<QWidget *>("pnlMusteriAdi")->isHidden());
    EXPECT_EQ(pencere.ayarlar().Company, "Dorvex B2B");
    EXPECT_EQ(pencere.ayarlar().BannerLeftTekrar, 100);

    // With the row gone, the second window reads no switches from the table.
    Sorgu sil(veri.dbSirket(), "DELETE FROM tb_ayarlar");
    sil.calistir();
    // Another session on the same database, whose settings have not been read.
    Oturum bosOturum;
    bosOturum.dbSirket().ac();
    TfrmListeMain bos(bosOturum);
    for (const char *sayfa : {"tabTeccat", "tabPlasiyer"})
        bos.sayfaYerlestir(sayfa, new QWidget);
    // For a representative without a settings row, btnPlasiyer and the customer-card button still
    // appear, while btnTaccat stays hidden and Company stays empty.
    bos.kullanici().Plasiyermi = true;
    bos.AyarlarYukle();
    EXPECT_FALSE(bos.dugmeGorunurMu("btnTaccat"));
    EXPECT_TRUE(bos.dugmeGorunurMu("btnPlasiyer"));
    EXPECT_TRUE(bos.dugmeGorunurMu("btnMusteriBilgi")) << "a representative's customer card";
    EXPECT_TRUE(bos.ayarlar().Company.isEmpty());
}

TEST_F(TfrmListeMainTest, ClosingAfterALoginLogsTheSessionOut)
{
    auto [oturumSahibi, pencereSahibi, veriSahibi] = veritabaniylePencere("cikis");
    TfrmListeMain &pencere = *pencereSahibi;
    TDataListeModul &veri = *veriSahibi;
    ASSERT_NO_FATAL_FAILURE(musteriGirisi(pencere, veri));
    pencere.show();

    m_cevap = true;
    // With m_cevap true, the exit question is answered Evet.
    pencere.close();
    EXPECT_FALSE(pencere.isVisible());
    EXPECT_FALSE(veri.dbSirket().acikMi()) << "the connection closes with the window";
    // Reopened only to check that the login row written by musteriGirisi got its logout time,
    // hence a count of 1.
    veri.dbSirket().ac();
    Sorgu oturum(veri.dbSirket(), "SELECT COUNT(*) FROM tb_oturum WHERE cikis_zamani IS NOT NULL");
    oturum.ac();
    EXPECT_EQ(oturum.kayit().value(0).toInt(), 1);
}

TEST_F(TfrmListeMainTest, ALogoutThatFailsLetsTheUserLeaveAndIsLogged)
{
    auto [oturumSahibi, pencereSahibi, veriSahibi] = veritabaniylePencere("cikis-hatasi");
    TfrmListeMain &pencere = *pencereSahibi;
    TDataListeModul &veri = *veriSahibi;
    ASSERT_NO_FATAL_FAILURE(musteriGirisi(pencere, veri));
    Sorgu(veri.dbSirket(), "DROP TABLE tb_oturum").calistir(); // the logout cannot be written
    pencere.show();

    m_cevap = true;
    pencere.close();
    EXPECT_FALSE(pencere.isVisible()) << "the user leaves all the same";
    // The failure is expected in the error log file, naming the exception class and the table.
    QFile gunluk(HataGunlugu::dosyaYolu());
    ASSERT_TRUE(gunluk.open(QIODevice::ReadOnly));
    const QString metin = QString::fromUtf8(gunluk.readAll());
    EXPECT_TRUE(metin.contains("VeritabaniHatasi")) << metin.toStdString();
    EXPECT_TRUE(metin.contains("tb_oturum", Qt::CaseInsensitive)) << metin.toStdString();
}

TEST_F(TfrmListeMainTest, CurrentCustomerFillsTheNameBarAndTheStatusBar)
{
    auto [oturumSahibi, pencereSahibi, veriSahibi] = veritabaniylePencere("musteri");
    TfrmListeMain &pencere = *pencereSahibi;
    Sorgu cari(veriSahibi->dbSirket(), "INSERT INTO tb_carisabit (cari_kod, cari_isim, KOSUL_KODU, TEL1, CARI_DURUMU,"
                                       " AYNICARI) VALUES ('C7', 'Çağlar Oto Yedek Parça', 'K03', '0312 555 12 12', 'B', 'G1')");
    cari.calistir();
    pencere.kullanici().TerninalNo = 2;
    // MusteriYukle fills the name bar and the five panels pnlDurum0 to pnlDurum4 in the order of
    // beklenen, including the terminal number set just above.
    pencere.MusteriYukle("C7");
    EXPECT_EQ(pencere.findChild<QLabel *>("lblMusteriAdi")->text(), "Çağlar Oto Yedek Parça");
    const QStringList beklenen = {"Kodu : C7", "Ünvanı : Çağlar Oto Yedek Parça", "Terminal No: 2", "K1 : K03",
                                  "Tel: 0312 555 12 12"};
    for (int i = 0; i < beklenen.size(); ++i)
        EXPECT_EQ(pencere.findChild<QLabel *>(QString("pnlDurum%1").arg(i))->text(), beklenen[i]);
    EXPECT_EQ(pencere.kullanici().Durumu, "B");
    EXPECT_FALSE(AyniCariVarMi(veriSahibi->dbSirket(), "G1")) << "a group of one offers no switch";

    // An unknown code is still taken as the current customer code, with the name left empty.
    pencere.MusteriYukle("YOK");
    EXPECT_EQ(pencere.kullanici().CariKodu, "YOK");
    EXPECT_TRUE(pencere.kullanici().Cariisim.isEmpty()) << "a missing card leaves the texts empty";
}

namespace {
// A page holding the named tabs and buttons the rights govern, as the finance and payment
// pages will.
QWidget *yetkiliKontrollerSayfasi(const QStringList &sekmeler, const QStringList &dugmeler)
{
    // The caller hands the page over to sayfaYerlestir; tab pages and buttons carry their names as
    // object names so they can be found by name.
    auto *sayfa = new QWidget;
    auto *yerlesim = new QVBoxLayout(sayfa);
    auto *sekmeAlani = new QTabWidget(sayfa);
    for (const QString &ad : sekmeler) {
        auto *sekme = new QWidget;
        sekme->setObjectName(ad);
        sekmeAlani->addTab(sekme, ad);
    }
    yerlesim->addWidget(sekmeAlani);
    for (const QString &ad : dugmeler) {
        auto *dugme = new QToolButton(sayfa);
        dugme->setObjectName(ad);
        yerlesim->addWidget(dugme);
    }
    return sayfa;
}

bool sekmeGorunur(TfrmListeMain &pencere, const QString &ad)
{
    QWidget *sekme = pencere.isAlani()->findChild<QWidget *>(ad);
    // A tab page's parent is the QTabWidget's internal stack, whose parent is the QTabWidget
    // itself, hence two steps up.
    auto *alan = qobject_cast<QTabWidget *>(sekme->parentWidget()->parentWidget());
    // Visibility is read from the tab widget's isTabVisible for that index rather than from the
    // page widget.
    return alan->isTabVisible(alan->indexOf(sekme));
}
} // namespace

// Each right of the customer's terminal shows or hides the window's controls it governs;
// pages that apply their own receive the same rights.
TEST_F(TfrmListeMainTest, CustomersRightsShowOrHideTheControlsTheyGovern)
{
    struct Durum
    {
        const char *kapaliYetki; // the column set to 0; empty: no rights row at all
        QStringList gizliler;    // controls hidden then; all others shown
    };
    // Each case switches off one column; the last case has an empty name, writes no row, and
    // expects every control shown.
    const Durum durumlar[] = {
        {"POS_KULLANIM", {"btnSanalPos", "tabPos"}},
        {"HAREKET_GORME", {"tabCariHareket"}},
        {"YASLANDIRMA_GORME", {"btnYaslandirma"}},
        {"BEKLEMEVRAK_GORME", {"tabEvrakListesi"}},
        {"ENCOKSATAN_GORME", {"tabEnCokSatan"}},
        {"REPXPERT_GORME", {"tabMarkaSatis"}},
        {"", {}},
    };
    const QStringList sekmeler = {"tabCariHareket", "tabEvrakListesi", "tabEnCokSatan", "tabMarkaSatis"};
    const QStringList hepsi = QStringList(sekmeler) << "tabPos" << "btnYaslandirma" << "btnSanalPos";
    // The same list names the INSERT columns and, split on ", ", drives the values built for them.
    const char *kolonlar = "SIPARIS_GECME, ARAMA_YAPSIN, HAREKET_GORME, YASLANDIRMA_GORME, POS_KULLANIM,"
                           " BEKLEMEVRAK_GORME, ENCOKSATAN_GORME, REPXPERT_GORME, RESIM_GOSTER, MUADIL_GOSTER";

    auto [oturumSahibi, pencereSahibi, veriSahibi] = veritabaniylePencere("yetkiler");
    TfrmListeMain &pencere = *pencereSahibi;
    TDataListeModul &veri = *veriSahibi;
    ASSERT_NO_FATAL_FAILURE(musteriGirisi(pencere, veri));
    pencere.sayfaYerlestir("tabFinans", yetkiliKontrollerSayfasi(sekmeler, {"btnYaslandirma"}));
    pencere.sayfaYerlestir("tabSanalPOS", yetkiliKontrollerSayfasi({"tabPos"}, {}));
    auto *kendiUygulayan = new YetkiKaydedenSayfa(veri);
    pencere.sayfaYerlestir("tabStok", kendiUygulayan);
    pencere.dugmeGoster("btnSanalPos", true); // the settings' SanalPos
    pencere.show();

    for (const Durum &d : durumlar) {
        const QString yetki = QString::fromLatin1(d.kapaliYetki);
        // Rights rows are cleared before each case so only that case's row is read.
        Sorgu(veri.dbSirket(), "DELETE FROM tb_cariyetki").calistir();
        if (!yetki.isEmpty()) {
            QStringList degerler;
            // One value per column, 0 for the switched-off one: for HAREKET_GORME the ten values
            // read 1, 1, 0, 1, 1, 1, 1, 1, 1, 1.
            for (const QString &k : QString::fromLatin1(kolonlar).split(", "))
                degerler << (k.trimmed() == yetki ? "0" : "1");
            Sorgu(veri.dbSirket(), QString("INSERT INTO tb_cariyetki (CARI_KOD, TERMINAL_NO, %1) VALUES ('C1', 1, %2)")
                                       .arg(QString::fromLatin1(kolonlar), degerler.join(", ")))
                .calistir();
        }
        // YetkiYukle reads the rights of C1 at terminal 1, and the window's controls checked next
        // are expected to follow them.
        veri.YetkiYukle("C1", 1);
        for (const QString &ad : hepsi) {
            // btnSanalPos is checked through dugmeGorunurMu, tabs through their tab widget, and
            // the finance page's btnYaslandirma through isHidden.
            const bool gorunur = ad == "btnSanalPos"          ? pencere.dugmeGorunurMu(ad)
                                 : ad.startsWith("tab")       ? sekmeGorunur(pencere, ad)
                                                              : !pencere.findChild<QWidget *>(ad)->isHidden();
            EXPECT_EQ(gorunur, !d.gizliler.contains(ad)) << d.kapaliYetki << " " << ad.toStdString();
        }
        // The self-applying page records the rights it receives on each load; its last record's
        // POS_KULLANIM is off only in the POS case.
        ASSERT_FALSE(kendiUygulayan->alinanlar.isEmpty());
        EXPECT_EQ(kendiUygulayan->alinanlar.last().POS_KULLANIM, yetki != "POS_KULLANIM") << d.kapaliYetki;
    }

    // A representative keeps every right, whatever a customer's row says.
    Sorgu(veri.dbSirket(), "INSERT INTO tb_cariyetki (CARI_KOD, TERMINAL_NO, POS_KULLANIM) VALUES ('C1', 0, 0)").calistir();
    // The row just inserted turns POS off for terminal 0; after the load, TumYetkiler is expected
    // to grant every right, so the POS controls show and the page records POS on.
    veri.YetkiYukle("C1", 1);
    veri.TumYetkiler(); // what the shell does for a representative
    EXPECT_TRUE(pencere.dugmeGorunurMu("btnSanalPos"));
    EXPECT_TRUE(sekmeGorunur(pencere, "tabPos"));
    EXPECT_TRUE(kendiUygulayan->alinanlar.last().POS_KULLANIM);
}

// A geometry stored on a larger screen, or one the window reached there, never spills
// over the screen the window opens on.
TEST_F(TfrmListeMainTest, StoredOversizedGeometryIsFittedIntoTheAvailableScreen)
{
    {
        Oturum oturum;
        TfrmListeMain pencere(oturum);
        pencere.show();
        // This geometry is larger than every area below, and the close stores it.
        pencere.setGeometry(300, 200, 1800, 1000);
        pencere.close();
    }
    struct Durum
    {
        QRect alan;
    };
    // Each area is smaller than 1800x1000; the last one lies to the right of a 1920-pixel first
    // screen.
    const Durum durumlar[] = {{QRect(0, 0, 1366, 728)}, {QRect(0, 0, 1280, 984)}, {QRect(1920, 0, 1366, 768)}};
    for (const Durum &d : durumlar) {
        Oturum oturum;
        TfrmListeMain pencere(oturum);
        pencere.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&pencere));
        // Precondition: the stored 1800 width came back wider than each area, so fitting has work
        // to do.
        ASSERT_GT(pencere.width(), d.alan.width()) << "the stored geometry came back";
        // The whole frame, not only the client area, must end up inside the given area.
        pencere.ekranaSigdir(d.alan);
        EXPECT_TRUE(d.alan.contains(pencere.frameGeometry()))
            << pencere.frameGeometry().x() << "," << pencere.frameGeometry().y() << " "
            << pencere.frameGeometry().width() << "x" << pencere.frameGeometry().height();
        pencere.close();
        // Store the larger one again for the next case.
        pencere.setGeometry(300, 200, 1800, 1000);
        // The close stored the fitted geometry, so the large one is set and saved by hand to
        // restore the next case's starting point.
        pencere.yerlesim().kaydet();
    }
}

TEST_F(TfrmListeMainTest, ProductFiguresLiveFromCreationUntilTheWindowCloses)
{
    Oturum oturum;
    TfrmListeMain pencere(oturum);
    // The product figures object exists from construction with an empty product code, and closing
    // releases it.
    ASSERT_NE(pencere.stokBilgi(), nullptr);
    EXPECT_TRUE(pencere.stokBilgi()->StokKodu.isEmpty());
    pencere.show();
    pencere.close();
    EXPECT_EQ(pencere.stokBilgi(), nullptr);
}

// The backdrop dims only where windows are composited; elsewhere a translucent window is
// a black screen.
TEST(TFormArkaplanTest, DimsOnlyWherePlatformComposites)
{
    struct Durum
    {
        const char *platform;
        bool bilesikYonetici;
        bool karartir;
    };
    const Durum durumlar[] = {
        {"xcb", true, true},       {"xcb", false, false},      {"wayland", false, true},
        {"wayland-egl", false, true}, {"windows", false, true}, {"cocoa", false, true},
        {"offscreen", false, true}, {"vnc", false, false},      {"linuxfb", false, false},
        {"eglfs", false, false},   {"minimal", false, false},
    };
    // Only xcb depends on a running compositing manager; wayland, windows, cocoa and offscreen
    // always dim, while vnc, linuxfb, eglfs and minimal never do.
    for (const Durum &d : durumlar)
        EXPECT_EQ(TFormArkaplan::karartmaMumkun(d.platform, d.bilesikYonetici), d.karartir)
            << d.platform << " " << d.bilesikYonetici;
}

namespace {

// The product detail windows the shell opens: the picture viewer from the search page's
// request, the customer card from its button, the catalogue list from "Kataloglar".
TEST_F(TfrmListeMainTest, OpensThePictureViewerTheCustomerCardAndTheCatalogues)
{
    auto [oturumSahibi, pencereSahibi, veriSahibi] = veritabaniylePencere("detay");
    TfrmListeMain &pencere = *pencereSahibi;
    Sorgu resim(veriSahibi->dbSirket(), "INSERT INTO TBLEVRAK (KOD, DOSYAADI, BILGI) VALUES ('R1', 'r1.tif', :B)");
    // Bound as a QByteArray, so the picture goes into BILGI as binary data.
    resim.bagla("B", QByteArray("II*\0", 4));
    resim.calistir();
    Sorgu marka(veriSahibi->dbSirket(), "INSERT INTO tb_marka (MARKA, MARKA_ADI, KATALOG_ADRES, SIRA, AKTIF)"
                                        " VALUES ('M1', 'Marka Bir', 'http://127.0.0.1:1/m1', 1, TRUE)");
    marka.calistir();

    QString kod, isim;
    int sayfa = -1;
    // The handler is set before the request because the dialog runs modally and only returns once
    // the handler rejects it.
    adiVerilenModalPencere("frmResim", [&](QWidget *w) {
        kod = w->findChild<QLineEdit *>("edtKod")->text();
        isim = w->findChild<QLineEdit *>("edtIsim")->text();
        sayfa = w->findChild<QTabWidget *>("pageResim")->count();
        static_cast<QDialog *>(w)->reject();
    });
    // The signal is emitted directly with the code, the name and a flag; one stored picture is
    // expected to give one page in pageResim.
    emit pencere.aramaSayfasi()->resimIstendi("R1", "Resimli ürün", true);
    EXPECT_EQ(kod, "R1");
    EXPECT_EQ(isim, "Resimli ürün");
    EXPECT_EQ(sayfa, 1);

    pencere.kullanici().Plasiyermi = true;
    pencere.kullanici().Cariisim = "SEÇİLİ MÜŞTERİ";
    pencere.kullanici().CariIl = "İZMİR";
    pencere.kullanici().CariIlce = "BORNOVA";
    QString unvan, ilIlce;
    adiVerilenModalPencere("frmMusteriBilgi", [&](QWidget *w) {
        unvan = w->findChild<QLineEdit *>("edtUnvan")->text();
        ilIlce = w->findChild<QLineEdit *>("edtIlIlce")->text();
        static_cast<QDialog *>(w)->accept();
    });
    // Settings are reloaded after marking the user a representative, which is what shows
    // btnMusteriBilgi.
    pencere.AyarlarYukle(); // offers the button to the representative
    ASSERT_TRUE(pencere.dugmeGorunurMu("btnMusteriBilgi"));
    pencere.findChild<QToolButton *>("btnMusteriBilgi")->click();
    EXPECT_EQ(unvan, "SEÇİLİ MÜŞTERİ");
    // Province and district are joined with " / " in one field.
    EXPECT_EQ(ilIlce, "İZMİR / BORNOVA");

    pencere.findChild<QToolButton *>("btnKatalog")->click();
    EXPECT_EQ(pencere.isAlani()->currentWidget()->objectName(), "tabKatalog");
    auto *liste = pencere.findChild<QTableView *>("view_kataloglar");
    ASSERT_NE(liste, nullptr);
    // The catalogue list shows the one active tb_marka row, with its MARKA code in the first
    // column.
    ASSERT_EQ(liste->model()->rowCount(), 1);
    EXPECT_EQ(liste->model()->index(0, 0).data().toString(), "M1");
}

} // namespace

namespace {

// The main window's "Şifre değiştir" on every engine, for a customer and a representative.
class SifreDegistirmeKomutuTest : public DemoDunyaliMotorTesti
{
protected:
    QString deger(const QString &sql, const QString &kod)
    {
        // Returns the first column of the first row as text; value() gives an empty default when
        // there is no row, so the result is an empty string.
        return satirlar(sql, {{"K", kod}}).value(0).value(0).toString();
    }
};

} // namespace

// The toolbar's password change is the login's dialog, not compulsory: "İptal" leaves it
// without a change, "Tamam" writes the new password of the user's own store.
TEST_P(SifreDegistirmeKomutuTest, ToolbarButtonChangesTheUsersPassword)
{
    // Each user kind comes with the query that reads its stored password and the one that writes
    // it.
    const struct
    {
        KullaniciTuru tur;
        const char *kod;
        const char *okuma;
        const char *yazma;
    } kullanicilar[] = {
        {KullaniciTuru::Musteri, "C0001", "SELECT sifre2 FROM tb_carisabit WHERE cari_kod = :K",
         "UPDATE tb_carisabit SET sifre2 = :S WHERE cari_kod = :K"},
        {KullaniciTuru::Plasiyer, "PLTEST", "SELECT sifre FROM tb_plasiyer WHERE plasiyer_giris_kodu = :K",
         "UPDATE tb_plasiyer SET sifre = :S WHERE plasiyer_giris_kodu = :K"},
    };
    // Gives the representative case a row to act as.
    Sorgu(baglanti(), "INSERT INTO tb_plasiyer (PLASIYER_KODU, plasiyer_giris_kodu) VALUES ('PLTEST', 'PLTEST')").calistir();
    for (const auto &k : kullanicilar) {
        SCOPED_TRACE(k.kod);
        // The old password eski1 is stored as MD5 hex first, so the dialog's old-password field
        // has something to match.
        Sorgu yaz(baglanti(), QString::fromLatin1(k.yazma));
        yaz.bagla("S", Md5Hex("eski1"));
        yaz.bagla("K", QString::fromLatin1(k.kod));
        yaz.calistir();
        Oturum oturum(baglanti().ayarlar());
        oturum.dbSirket().ac();
        oturum.kullanici().KullaniciTipi = k.tur;
        oturum.kullanici().KullaniciKodu = k.kod;
        // A representative still needs a current customer, so C0001 from the demo data is used.
        oturum.kullanici().CariKodu = k.tur == KullaniciTuru::Musteri ? k.kod : "C0001";
        oturum.kullanici().TerninalNo = 2;
        TfrmListeMain pencere(oturum);
        ASSERT_TRUE(pencere.dugmeGorunurMu("btnPasswordChange"));
        auto *dugme = pencere.findChild<QToolButton *>("btnPasswordChange");

        QString acilan;
        adiVerilenModalPencere("TfrmUserPasswordChange", [&](QWidget *p) {
            acilan = p->windowTitle();
            // Cancel path: the stored hash must stay that of eski1.
            p->findChild<QPushButton *>("btnCancel")->click();
        });
        dugme->click();
        EXPECT_EQ(acilan, "Şifre Değiştirme");
        EXPECT_EQ(deger(k.okuma, k.kod), Md5Hex("eski1")) << "İptal changes nothing";

        // Cleared so that only the single success message is counted.
        m_mesajlar.clear();
        adiVerilenModalPencere("TfrmUserPasswordChange", [](QWidget *p) {
            p->findChild<QLineEdit *>("edtOldPassword")->setText("eski1");
            p->findChild<QLineEdit *>("edtNewPassword")->setText("yeni2");
            p->findChild<QLineEdit *>("edtConfirmPassword")->setText("yeni2");
            p->findChild<QPushButton *>("btnOk")->click();
        });
        dugme->click();
        ASSERT_EQ(m_mesajlar.size(), 1);
        EXPECT_EQ(m_mesajlar.first().metin, "Şifreniz başarıyla değiştirildi....");
        // The new password is stored as MD5 hex, like the old one.
        EXPECT_EQ(deger(k.okuma, k.kod), Md5Hex("yeni2"));
    }
}

// Runs the password test once per engine from MotorlarListesi.
INSTANTIATE_TEST_SUITE_P(Motorlar, SifreDegistirmeKomutuTest, ::testing::ValuesIn(MotorlarListesi()), MotorTestAdi());
