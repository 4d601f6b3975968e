/*
 * Drives the virtual-POS page through its tabs and checks when a direct payment request is written
 * to tb_snlps_odeme and which address the page opens. SetUp adds a login row for C0001, points the
 * page's POS address at the loopback server and swaps the system browser for a recorder, so each
 * test starts with no direct requests and no browser addresses. yuklenince wraps a tab switch or
 * click in a wait for the view's loadFinished. The tests then read the newest ODEME_NO to build
 * the address they expect.
 */
#include "session/OturumluTest.h"
#include "OdemeSunucusu.h"
#include "PencereSurucu.h"
#include "finance/SanalPosSayfasi.h"
#include "session/Oturum.h"
#include "session/TProgramUser.h"
#include "settings/AyarlarTablosu.h"
#include "settings/TProperties.h"
#include "ui/WebGorunum.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QWebEngineView>
#include <memory>
#include <optional>

namespace {

// The virtual-POS page against the repository's demo payment application on loopback, as the
// customer C0001 logged in at terminal 1.
class SanalPosSayfasiTest : public OturumluTest
{
protected:
    void SetUp() override
    {
        OturumluTest::SetUp();
        // The base may have skipped or failed; going on would use a session that was never set up.
        if (IsSkipped() || HasFatalFailure())
            return;
        // m_sunucu is a member, so it was started before SetUp ran; without it no page could load.
        if (!m_sunucu.calisiyor())
            GTEST_SKIP() << "the payment page server could not be started";
        musteriOturumu("C0001");
        m_oturum->kullanici().TerninalNo = 1;
        // The login row lets the database accept payment requests for C0001;
        // NoRequestNumberOpensNothing shows that with login number 0 the request is refused.
        calistir("INSERT INTO tb_oturum (kullanici_kodu, is_plasiyer, cari_kodu, terminal_no)"
                 " VALUES ('C0001', :P, 'C0001', 1)",
                 {{"P", false}});
        // The newest oturum_id is the row just inserted; it is kept in m_oturumNo so a test that
        // clears the login number can restore it.
        m_oturumNo = satirlar("SELECT MAX(oturum_id) FROM tb_oturum").value(0).value(0).toLongLong();
        m_oturum->dbSirket().setOturumNo(m_oturumNo);
        // Set before the page is built, so every payment address starts with the server's root,
        // the same root odemeSayfasi uses.
        m_oturum->ayarlar().SanalPosUrl = m_sunucu.adres();

        m_sayfa = std::make_unique<SanalPosSayfasi>(*m_oturum);
        // Recorder in place of the system browser: each address is appended to m_acilanlar, and
        // returning true reports success, so nothing is really opened.
        m_sayfa->setTarayiciAcici([this](const QUrl &adres) {
            m_acilanlar << adres;
            return true;
        });
        m_sayfa->resize(1000, 650);
        // The page is shown so its tabs can become visible; the tests rely on the payment tab's
        // showing to write requests.
        m_sayfa->show();
    }
    void TearDown() override
    {
        // The page goes first because it holds the session that the base tears down.
        m_sayfa.reset();
        OturumluTest::TearDown();
    }

    QTabWidget *sekmeler() { return m_sayfa->findChild<QTabWidget *>("pgcSanalPOS"); }
    QWidget *sekme(const char *ad) { return sekmeler()->findChild<QWidget *>(ad); }
    WebGorunum *web() { return m_sayfa->findChild<WebGorunum *>("WebBrowserPos"); }
    // Switching the current tab is how the tests make the payment tab show or hide.
    void sec(const char *ad) { sekmeler()->setCurrentWidget(sekme(ad)); }

    // Direct payment requests (the demo world's payments are older and have no note).
    int istekSayisi()
    {
        return satirlar("SELECT COUNT(*) FROM tb_snlps_odeme WHERE SIPARIS_NOT = 'DIREK POS'").value(0).value(0).toInt();
    }
    // MAX runs over all rows, including the demo's older payments; right after a direct request it
    // is that request's number.
    int sonIstek() { return satirlar("SELECT MAX(ODEME_NO) FROM tb_snlps_odeme").value(0).value(0).toInt(); }
    QUrl odemeSayfasi(int no) const
    {
        // For request 5 this gives the root followed by Home/IndexNewLite?SiparisOnNo=5.
        return QUrl(m_sunucu.adres() + QStringLiteral("Home/IndexNewLite?SiparisOnNo=%1").arg(no));
    }

    // Runs eylem and waits for the view's load to end; whether it succeeded (nothing: no load).
    std::optional<bool> yuklenince(const std::function<void()> &eylem, int ms = 15000)
    {
        // The spy is attached before eylem runs, so a load that finishes during eylem is still
        // caught.
        QSignalSpy bitti(web()->gorunum(), &QWebEngineView::loadFinished);
        eylem();
        if (!kosulBekle([&] { return !bitti.isEmpty(); }, ms))
            return std::nullopt;
        // The first emission's first argument is loadFinished's ok flag; any later loads are
        // ignored.
        return bitti.constFirst().constFirst().toBool();
    }

    OdemeSunucusu m_sunucu{QStringLiteral(DORVEX_SOURCE_DIR)};
    qint64 m_oturumNo = 0;
    std::unique_ptr<SanalPosSayfasi> m_sayfa;
    QList<QUrl> m_acilanlar;
};

TEST_P(SanalPosSayfasiTest, EveryShowingOfThePaymentTabOpensAFreshRequest)
{
    const QStringList basliklar{sekmeler()->tabText(0), sekmeler()->tabText(1), sekmeler()->tabText(2)};
    EXPECT_EQ(basliklar, (QStringList{"Sanal Pos Duyuru", "Sanal Pos İşlem", "Sanal Pos 2"}));
    // Building the page writes no request; only showing the payment tab does.
    EXPECT_EQ(istekSayisi(), 0);

    const std::optional<bool> acildi = yuklenince([&] { sec("tabPos"); });
    ASSERT_TRUE(acildi.has_value());
    EXPECT_TRUE(*acildi);
    // One showing, one DIREK POS row.
    ASSERT_EQ(istekSayisi(), 1);
    const int ilk = sonIstek();
    EXPECT_EQ(web()->gorunum()->url(), odemeSayfasi(ilk));
    const QString baslik = QStringLiteral("Sipariş ön no: %1").arg(ilk);
    // The title arrives after loadFinished, so the test waits for it; on a timeout the EXPECT
    // below reports the difference.
    kosulBekle([&] { return web()->gorunum()->title() == baslik; });
    EXPECT_EQ(web()->gorunum()->title(), baslik);
    const QSqlRecord istek = satirlar("SELECT * FROM tb_snlps_odeme WHERE ODEME_NO = :N", {{"N", ilk}}).value(0);
    EXPECT_EQ(istek.value("SIPARIS_NOT").toString(), "DIREK POS");
    EXPECT_EQ(istek.value("CARI_KOD").toString(), "C0001");

    // Shown again, and "Sayfayı Yenile": a new number each time.
    sec("tabPosDuyuru");
    // Hiding the tab and showing it again writes a second request.
    ASSERT_TRUE(yuklenince([&] { sec("tabPos"); }).has_value());
    EXPECT_EQ(istekSayisi(), 2);
    // btnPos reloads with a third request, and the view moves to that new number.
    ASSERT_TRUE(yuklenince([&] { m_sayfa->findChild<QPushButton *>("btnPos")->click(); }).has_value());
    EXPECT_EQ(istekSayisi(), 3);
    EXPECT_EQ(web()->gorunum()->url(), odemeSayfasi(sonIstek()));
    EXPECT_NE(sonIstek(), ilk);
    // In embedded mode nothing reaches the system browser and no message is raised.
    EXPECT_TRUE(m_acilanlar.isEmpty());
    EXPECT_TRUE(m_mesajlar.isEmpty());
}

TEST_P(SanalPosSayfasiTest, AnOrdersRequestSkipsExactlyOneShowing)
{
    // Called while the announcement tab is current: atlamaBayragi becomes 1, so the next showing
    // is skipped.
    m_sayfa->siparisOdemesiniAc(4711);
    EXPECT_EQ(m_sayfa->atlamaBayragi(), 1);
    // That showing uses up the flag, writes no direct request and leaves the order's page in the
    // view.
    ASSERT_TRUE(yuklenince([&] { sec("tabPos"); }).has_value());
    EXPECT_EQ(istekSayisi(), 0);
    EXPECT_EQ(m_sayfa->atlamaBayragi(), 0);
    EXPECT_EQ(web()->gorunum()->url(), odemeSayfasi(4711));

    // Opened while the tab is in view: no showing follows, so the next one counts.
    m_sayfa->siparisOdemesiniAc(4712);
    // The tab is already current, so the flag stays 0; the following showing writes a direct
    // request and its page replaces the order's.
    EXPECT_EQ(m_sayfa->atlamaBayragi(), 0);
    sec("tabPosDuyuru");
    ASSERT_TRUE(yuklenince([&] { sec("tabPos"); }).has_value());
    EXPECT_EQ(istekSayisi(), 1);
    EXPECT_EQ(web()->gorunum()->url(), odemeSayfasi(sonIstek()));
}

TEST_P(SanalPosSayfasiTest, WithTheSystemBrowserTheTabShowsItsWaitingText)
{
    // PosExternal sends the page to the system browser; posGizle hides the view and the reload
    // button, leaving only the waiting label.
    m_oturum->ayarlar().PosExternal = true;
    EkranAyarlari e;
    e.posGizle = true;
    m_sayfa->ekranAyarlariniUygula(e);
    sec("tabPos");
    ASSERT_EQ(istekSayisi(), 1);
    // Exactly one address reached the recorder: that of the request the showing just wrote.
    EXPECT_EQ(m_acilanlar, QList<QUrl>{odemeSayfasi(sonIstek())});
    auto *bilgi = m_sayfa->findChild<QLabel *>("pnlPosBilgi");
    EXPECT_TRUE(bilgi->isVisible());
    EXPECT_EQ(bilgi->text(), "Ödeme işlemine  tarayıcıdan devam edilecektir, Lütfen bekleyiniz..");
    EXPECT_FALSE(web()->isVisible());
    EXPECT_FALSE(m_sayfa->findChild<QPushButton *>("btnPos")->isVisible());
    EXPECT_TRUE(web()->gorunum()->url().isEmpty());

    // An order's request goes to the browser as well.
    m_sayfa->siparisOdemesiniAc(4711);
    // In external mode the order's page goes straight to the recorder as its second entry.
    EXPECT_EQ(m_acilanlar.size(), 2);
    EXPECT_EQ(m_acilanlar.value(1), odemeSayfasi(4711));
}

TEST_P(SanalPosSayfasiTest, NoRequestNumberOpensNothing)
{
    // Both modes run in one test; the end of each pass restores the tab, the messages and the
    // login number, so the second pass starts from the same state.
    for (bool harici : {false, true}) {
        SCOPED_TRACE(harici ? "system browser" : "embedded");
        m_oturum->ayarlar().PosExternal = harici;
        // Zero counts as no request number: no flag, no browser call, no page.
        m_sayfa->siparisOdemesiniAc(0);
        EXPECT_EQ(m_sayfa->atlamaBayragi(), 0);
        EXPECT_TRUE(m_acilanlar.isEmpty());
        EXPECT_TRUE(web()->gorunum()->url().isEmpty());

        // A request the database refuses (the login is gone): its reason is shown, no page.
        m_oturum->dbSirket().setOturumNo(0);
        // With login number 0 the showing writes no row, and the database's reason reaches the
        // message list.
        sec("tabPos");
        EXPECT_EQ(istekSayisi(), 0);
        EXPECT_TRUE(m_acilanlar.isEmpty());
        EXPECT_TRUE(web()->gorunum()->url().isEmpty());
        EXPECT_TRUE(mesajMetinleri().join('\n').contains("C0001 kodlu cari için ödeme isteği kaydetme yetkiniz yok."))
            << mesajMetinleri().join('\n').toStdString();
        // Back to the announcement tab, so the next pass's sec("tabPos") is a new showing.
        sec("tabPosDuyuru");
        m_mesajlar.clear();
        m_oturum->dbSirket().setOturumNo(m_oturumNo);
    }
}

TEST_P(SanalPosSayfasiTest, TheSecondPaymentSystemShowsOnlyWhenItsRowIsActive)
{
    // Visibility is checked by index, so the index is looked up from the widget.
    const int pos2 = sekmeler()->indexOf(sekme("tabPos2"));
    // While the row is inactive, DigerSanalPos hides the tab and leaves SanalPOsUrl2 empty.
    m_sayfa->DigerSanalPos();
    EXPECT_FALSE(sekmeler()->isTabVisible(pos2));
    EXPECT_TRUE(m_oturum->ayarlar().SanalPOsUrl2.isEmpty());

    // Activating the row with the server's root makes the next call show the tab and copy the URL
    // into the settings.
    calistir("UPDATE tb_snlps_DigerOdemeSistemleri SET ISAKTIF = 1, URL = :U WHERE SISTEM_ADI = 'PAYTR'",
             {{"U", m_sunucu.adres()}});
    m_sayfa->DigerSanalPos();
    EXPECT_TRUE(sekmeler()->isTabVisible(pos2));
    EXPECT_EQ(m_oturum->ayarlar().SanalPOsUrl2, m_sunucu.adres());
    sec("tabPos2");
    // The second view's address is the root plus sanalpos3, with a zero amount, SabitTutar false,
    // C0001 as both user and account, and order 0.
    EXPECT_EQ(m_sayfa->findChild<WebGorunum *>("WebBrowserPos2")->gorunum()->url(),
              QUrl(m_sunucu.adres() + "sanalpos3?Tutar=0&SabitTutar=false&KullId=C0001&CariKod=C0001&SiparisNo=0"));
    EXPECT_EQ(istekSayisi(), 0);
}

// Each test runs once per entry of MotorlarListesi(), named by MotorTestAdi().
INSTANTIATE_TEST_SUITE_P(Motorlar, SanalPosSayfasiTest, ::testing::ValuesIn(MotorlarListesi()), MotorTestAdi());

} // namespace
