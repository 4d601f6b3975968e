#include "GeciciProgramKlasoru.h"
#include "PencereSurucu.h"
#include "app/TfrmListeMain.h"
#include "appdb/SemaKurucu.h"
#include "appdb/UygulamaVeritabani.h"
#include "data/Sorgu.h"
#include "session/Oturum.h"
#include "session/TProgramUser.h"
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
#include <functional>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {
class TfrmListeMainTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SurecBayraklari::OturumAcik = false;
        MesajYakalayiciAyarla([this](const MesajOlayi &olay) {
            m_sorular << olay.metin;
            return m_cevap;
        });
    }
    void TearDown() override
    {
        MesajYakalayiciAyarla(nullptr);
        SurecBayraklari::OturumAcik = false;
    }

    // A window and its session on a fresh SQLite database that has the schema.
    struct PencereVeVeri
    {
        std::unique_ptr<Oturum> oturum;
        std::unique_ptr<TfrmListeMain> pencere;
        TDataListeModul *veri = nullptr;
    };
    PencereVeVeri veritabaniylePencere(const char *veritabani)
    {
        UygulamaVeritabani::hazirla();
        EXPECT_TRUE(TProperties::DemoAyarlariYaz(m_klasor.yol(), "dorvex", "dorvex", veritabani));
        PencereVeVeri p;
        p.oturum = std::make_unique<Oturum>();
        p.pencere = std::make_unique<TfrmListeMain>(*p.oturum);
        p.veri = &p.oturum->veri();
        p.veri->dbSirket().ac();
        SemaKurucu::kur(p.veri->dbSirket());
        return p;
    }

    // Customer C1 logged in on the window's database, as the start sequence leaves it.
    static void musteriGirisi(TfrmListeMain &pencere, TDataListeModul &veri)
    {
        Sorgu cari(veri.dbSirket(), "INSERT INTO tb_carisabit (cari_kod, cari_isim, PLASIYER_KODU, KOSUL_KODU, sifre1)"
                                    " VALUES ('C1', 'Deneme', 'P1', 'K1', :S)");
        cari.bagla("S", Md5Hex("1234"));
        cari.calistir();
        pencere.kullanici().TerninalNo = 1;
        ASSERT_EQ(veri.KullaniciGirisTest("C1", "1234", false, TDataListeModul::Musteri), 0);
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
    for (int i = 0; i < alan->count(); ++i)
        sayfalar << alan->widget(i)->objectName();
    EXPECT_EQ(sayfalar, beklenen);
    EXPECT_EQ(alan->tabText(1), "Sepet");

    pencere.findChild<QToolButton *>("btnSepet")->click();
    EXPECT_EQ(alan->currentWidget()->objectName(), "tabSepet");
    pencere.sayfaAc("tabFinans");
    EXPECT_EQ(alan->currentWidget()->objectName(), "tabFinans");
    EXPECT_TRUE(pencere.findChild<QToolButton *>("btnFinans")->isChecked());
    EXPECT_FALSE(pencere.findChild<QToolButton *>("btnSepet")->isChecked());

    // Buttons of pages that the settings or the user type open stay hidden until then.
    for (const char *gizli : {"btnKampanya", "btnTaccat", "btnSanalPos", "btnPlasiyer", "btnSatisDestek", "btnIade"})
        EXPECT_FALSE(pencere.dugmeGorunurMu(gizli)) << gizli;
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
        pencere.sayfaAc("tabArama");
        hizli->setText("FREN");
        QWidget *odak = d.odak();
        ASSERT_NE(odak, nullptr);
        odak->setFocusPolicy(Qt::StrongFocus);
        odak->setFocus();
        QCoreApplication::processEvents();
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
    const QString cikis = "Programdan çıkılacak eminmisiniz?.";
    const QString sepetSorusu = "Sepetinizde ürün bulunmaktadır. Göndermeden çıkmak istiyormusunuz.";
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
        if (d.sepet >= 0)
            pencere.setSepetDoluMu([&d]() -> bool {
                if (d.sepet == 2)
                    throw std::runtime_error("sepet okunamadı");
                return d.sepet == 1;
            });
        SurecBayraklari::OturumAcik = d.oturumAcik;
        m_sorular.clear();
        m_cevap = d.cevap;

        pencere.close();
        EXPECT_EQ(!pencere.isVisible(), d.kapanir);
        EXPECT_EQ(m_sorular, d.sorular);
        EXPECT_EQ(pencere.isAlani()->currentWidget()->objectName(), d.sonSayfa);
    }
}

TEST_F(TfrmListeMainTest, ClosingStopsTimersAndTheLayoutSurvivesARestart)
{
    {
        Oturum oturum;
        TfrmListeMain pencere(oturum);
        pencere.show();
        pencere.resize(1111, 777);
        auto *zamanlayici = pencere.findChild<QTimer *>("tmrReklam");
        zamanlayici->start();
        pencere.close();
        EXPECT_FALSE(zamanlayici->isActive());
    }
    Oturum yeniOturum;
    TfrmListeMain yeniden(yeniOturum);
    EXPECT_EQ(yeniden.size(), QSize(1111, 777));
}

TEST_F(TfrmListeMainTest, WheelOverAGridScrollsOneRowAndLeavesOtherControlsAlone)
{
    Oturum oturum;
    TfrmListeMain pencere(oturum);
    QStandardItemModel model(200, 3);
    auto *tablo = new QTableView(pencere.isAlani()->widget(0));
    tablo->setModel(&model);
    tablo->resize(400, 300);
    pencere.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pencere));

    auto tekerlek = [](QWidget *hedef, int delta) {
        QWheelEvent olay(QPointF(10, 10), hedef->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, delta),
                         Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(hedef, &olay);
    };
    QScrollBar *kaydirma = tablo->verticalScrollBar();
    tekerlek(tablo->viewport(), -120);
    EXPECT_EQ(kaydirma->value(), 1);
    tekerlek(tablo->viewport(), -120);
    tekerlek(tablo->viewport(), 120);
    EXPECT_EQ(kaydirma->value(), 1);
}

TEST_F(TfrmListeMainTest, BannerAndFooterArrowsSitAtTheRightEnd)
{
    Oturum oturum;
    TfrmListeMain pencere(oturum);
    auto *banner = pencere.findChild<QWidget *>("pnlBanner");
    auto *footer = pencere.findChild<QWidget *>("imgFooter");
    banner->show();
    footer->parentWidget()->show();
    pencere.resize(1200, 800);
    pencere.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pencere));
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
        pencere.yardimciPencereleriAyarla(nullptr, &arkaplan);
        pencere.ayarlar().EkrarKarartma = karartma;
        pencere.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&pencere));
        ASSERT_TRUE(kosulBekle([&] { return pencere.baslatildi(); }));

        bool karartildi = false;
        QDialog diyalog(&pencere);
        QTimer::singleShot(50, [&] {
            karartildi = arkaplan.isVisible();
            diyalog.accept();
        });
        diyalog.exec();
        EXPECT_EQ(karartildi, karartma);
        EXPECT_TRUE(kosulBekle([&] { return !arkaplan.isVisible(); }));
    }
}

TEST_F(TfrmListeMainTest, ClickOnANewOrderAlertOpensTheSalesSupportDesk)
{
    Oturum oturum;
    TfrmListeMain pencere(oturum);
    pencere.show();
    PopupMessage("Onay bekleyen sipariş", "1");
    TfrmPopup *uyari = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *p = qobject_cast<TfrmPopup *>(w))
            uyari = p;
    ASSERT_NE(uyari, nullptr);
    QTest::mouseClick(uyari, Qt::LeftButton);
    EXPECT_EQ(pencere.isAlani()->currentWidget()->objectName(), "tabSatisDestek");
}

TEST_F(TfrmListeMainTest, SettingsTableSwitchesTheWindowAndUserTypeStepsRunWithoutARow)
{
    auto [oturumSahibi, pencereSahibi, veriSahibi] = veritabaniylePencere("ayarlar");
    TfrmListeMain &pencere = *pencereSahibi;
    TDataListeModul &veri = *veriSahibi;
    Sorgu satir(veri.dbSirket(), "INSERT INTO tb_ayarlar (ISKATALOG, KATALOG_NAME, PRG_BILGI, ISKAMPANYA, IADE_AKTIF,"
                                 " MUSTERIISIM, PRG_BASLIK, BANNER_TEKRAR) VALUES (TRUE, 'Kataloğumuz',"
                                 " 'Destek hattı 0212 000 00 00', TRUE, TRUE, 'H', 'Dorvex B2B', 40)");
    satir.calistir();

    pencere.kullanici().KullaniciTipi = KullaniciTuru::Yonetim;
    pencere.AyarlarYukle();
    EXPECT_TRUE(pencere.dugmeGorunurMu("btnTaccat"));
    EXPECT_EQ(pencere.findChild<QToolButton *>("btnTaccat")->text(), "Kataloğumuz");
    EXPECT_TRUE(pencere.dugmeGorunurMu("btnKampanya"));
    EXPECT_TRUE(pencere.dugmeGorunurMu("btnIade"));
    EXPECT_TRUE(pencere.dugmeGorunurMu("btnSatisDestek"));
    EXPECT_FALSE(pencere.dugmeGorunurMu("btnPlasiyer"));
    EXPECT_EQ(pencere.findChild<QLabel *>("pnlDurum5")->text(), "Destek hattı 0212 000 00 00");
    EXPECT_TRUE(pencere.findChild<QWidget *>("pnlMusteriAdi")->isHidden());
    EXPECT_EQ(pencere.ayarlar().Company, "Dorvex B2B");
    EXPECT_EQ(pencere.ayarlar().BannerLeftTekrar, 100);

    Sorgu sil(veri.dbSirket(), "DELETE FROM tb_ayarlar");
    sil.calistir();
    // Another session on the same database, whose settings have not been read.
    Oturum bosOturum;
    bosOturum.dbSirket().ac();
    TfrmListeMain bos(bosOturum);
    bos.kullanici().Plasiyermi = true;
    bos.AyarlarYukle();
    EXPECT_FALSE(bos.dugmeGorunurMu("btnTaccat"));
    EXPECT_TRUE(bos.dugmeGorunurMu("btnPlasiyer"));
    EXPECT_TRUE(bos.dugmeGorunurMu("btnMusteriBilgi"));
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
    pencere.close();
    EXPECT_FALSE(pencere.isVisible());
    EXPECT_FALSE(veri.dbSirket().acikMi()) << "the connection closes with the window";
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
    pencere.MusteriYukle("C7");
    EXPECT_EQ(pencere.findChild<QLabel *>("lblMusteriAdi")->text(), "Çağlar Oto Yedek Parça");
    const QStringList beklenen = {"Kodu : C7", "Ünvanı : Çağlar Oto Yedek Parça", "Terminal No: 2", "K1 : K03",
                                  "Tel: 0312 555 12 12"};
    for (int i = 0; i < beklenen.size(); ++i)
        EXPECT_EQ(pencere.findChild<QLabel *>(QString("pnlDurum%1").arg(i))->text(), beklenen[i]);
    EXPECT_EQ(pencere.kullanici().Durumu, "B");
    EXPECT_FALSE(AyniCariVarMi(veriSahibi->dbSirket(), "G1")) << "a group of one offers no switch";

    pencere.MusteriYukle("YOK");
    EXPECT_EQ(pencere.kullanici().CariKodu, "YOK");
    EXPECT_TRUE(pencere.kullanici().Cariisim.isEmpty()) << "a missing card leaves the texts empty";
}
