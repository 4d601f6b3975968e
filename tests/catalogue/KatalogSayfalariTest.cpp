/*
 * Tests the catalogue pages KatalogSayfasi and TeccatSayfasi against pages served by a local web
 * server on loopback, once for each engine in MotorlarListesi. Each test first writes catalogue
 * addresses into tb_marka or into the session settings. It then shows a page and drives it by
 * double-click, by hiding and showing it, or by the refresh button. The yuklenince helper waits
 * for the load that an action starts, and its empty result tells a timeout apart from a failed
 * load. SetUp skips the test when the server did not start.
 */
#include "session/OturumluTest.h"
#include "PencereSurucu.h"
#include "YerelWebSunucusu.h"
#include "catalogue/KatalogSayfalari.h"
#include "data/Sorgu.h"
#include "session/Oturum.h"
#include "settings/TProperties.h"
#include "ui/WebGorunum.h"
#include "ui/izgara/Izgara.h"
#include "ui/izgara/IzgaraModeli.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QWebEngineView>
#include <memory>

namespace {

// The catalogue pages against pages of a web server of their own on loopback.
class KatalogSayfalariTest : public OturumluTest
{
protected:
    void SetUp() override
    {
        OturumluTest::SetUp();
        // Stops when the base setup already skipped or failed, so the server check runs only on a
        // usable fixture.
        if (IsSkipped() || HasFatalFailure())
            return;
        if (!m_sunucu.calisiyor())
            GTEST_SKIP() << "python3 http.server could not be started";
    }
    // Waits for the view's next load to end; whether it succeeded.
    static std::optional<bool> yuklenince(WebGorunum *web, const std::function<void()> &eylem)
    {
        // The spy exists before eylem runs, so a loadFinished sent during the action itself is
        // still recorded.
        QSignalSpy bitti(web->gorunum(), &QWebEngineView::loadFinished);
        eylem();
        // An empty result means no load ended within 15 seconds. Otherwise the result is the ok
        // flag of the first loadFinished, and any later load is ignored.
        if (!kosulBekle([&] { return !bitti.isEmpty(); }, 15000))
            return std::nullopt;
        return bitti.constFirst().constFirst().toBool();
    }

    YerelWebSunucusu m_sunucu;
};

TEST_P(KatalogSayfalariTest, ListsTheCataloguesAndOpensTheDoubleClickedOne)
{
    // Clearing every address first leaves only the four brands set below with an address, which is
    // what the row count of 4 checks.
    calistir("UPDATE tb_marka SET KATALOG_ADRES = NULL");
    calistir("UPDATE tb_marka SET KATALOG_ADRES = :A WHERE MARKA = 'BOSCH'", {{"A", m_sunucu.sayfa("bosch.html", "Bosch Katalog")}});
    // VALEO and MAHLE get non-web schemes, and FILTRON gets a loopback address on port 1, which is
    // expected to give no answer.
    calistir("UPDATE tb_marka SET KATALOG_ADRES = :A WHERE MARKA = 'VALEO'", {{"A", "javascript:alert(1)"}});
    calistir("UPDATE tb_marka SET KATALOG_ADRES = :A WHERE MARKA = 'MAHLE'", {{"A", "file:///etc/passwd"}});
    calistir("UPDATE tb_marka SET KATALOG_ADRES = :A WHERE MARKA = 'FILTRON'", {{"A", "http://127.0.0.1:1/yok.html"}});

    KatalogSayfasi sayfa(*m_oturum);
    sayfa.resize(1000, 600);
    sayfa.show();
    sayfa.actKatalogExecute();
    IzgaraModeli *model = sayfa.liste()->model();
    ASSERT_EQ(model->rowCount(), 4);
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), "Katalog Adresleri");
    EXPECT_TRUE(sayfa.liste()->gorunum()->isColumnHidden(1));
    // Rows are found by name because the list's order is not assumed; any name other than BOSCH,
    // VALEO or MAHLE is taken as FILTRON.
    int bosch = -1, valeo = -1, mahle = -1, filtron = -1;
    for (int i = 0; i < model->rowCount(); ++i) {
        const QString ad = model->deger(i, "katalogisim").toString();
        (ad == "BOSCH" ? bosch : ad == "VALEO" ? valeo : ad == "MAHLE" ? mahle : filtron) = i;
    }

    WebGorunum *web = sayfa.web();
    const std::optional<bool> acildi = yuklenince(web, [&] {
        emit sayfa.liste()->gorunum()->doubleClicked(model->index(bosch, 0));
    });
    ASSERT_TRUE(acildi.has_value());
    EXPECT_TRUE(*acildi);
    EXPECT_EQ(web->gorunum()->url(), QUrl(m_sunucu.adres("bosch.html")));
    EXPECT_EQ(web->gorunum()->title(), "Bosch Katalog");

    // Stored addresses that are not web pages are refused: a notice inside the view instead.
    for (int satir : {valeo, mahle}) {
        // A false return means the address was refused, and the view's URL must not take the
        // stored scheme.
        EXPECT_FALSE(sayfa.view_kataloglarDblClick(satir));
        EXPECT_NE(web->gorunum()->url().scheme(), "javascript");
        EXPECT_NE(web->gorunum()->url().scheme(), "file");
    }

    // A server that does not answer: the view shows its error, no window opens.
    const std::optional<bool> ulasilamadi = yuklenince(web, [&] { EXPECT_TRUE(sayfa.view_kataloglarDblClick(filtron)); });
    ASSERT_TRUE(ulasilamadi.has_value());
    // The load ends with ok false, while the empty m_mesajlar shows that no message was raised.
    EXPECT_FALSE(*ulasilamadi);
    EXPECT_TRUE(m_mesajlar.isEmpty());
}

TEST_P(KatalogSayfalariTest, DistributorsCatalogueLoadsOncePerLoginAndReloadsOnRequest)
{
    // The address is set before construction so that the first show loads it.
    m_oturum->ayarlar().katalogAdresi = m_sunucu.sayfa("index.html", "Dorvex Katalog");
    TeccatSayfasi sayfa(*m_oturum);
    sayfa.resize(1000, 600);
    const std::optional<bool> acildi = yuklenince(sayfa.web(), [&] { sayfa.show(); });
    ASSERT_TRUE(acildi.has_value());
    EXPECT_TRUE(*acildi);
    kosulBekle([&] { return sayfa.web()->gorunum()->title() == "Dorvex Katalog"; }, 5000);
    EXPECT_EQ(sayfa.web()->gorunum()->title(), "Dorvex Katalog");

    // Shown again later: the page stays where the user took it.
    m_oturum->ayarlar().katalogAdresi = m_sunucu.sayfa("baska.html", "Başka");
    // Hiding and showing again does not pick up the changed katalogAdresi.
    sayfa.hide();
    sayfa.show();
    EXPECT_EQ(sayfa.web()->gorunum()->url(), QUrl(m_sunucu.adres("index.html")));

    // Rewrites index.html on the server under the same name, so only a real reload can bring the
    // new title.
    m_sunucu.sayfa("index.html", "Dorvex Katalog Yeni");
    const std::optional<bool> yenilendi =
        yuklenince(sayfa.web(), [&] { sayfa.findChild<QPushButton *>("btnTeccatRefresh")->click(); });
    ASSERT_TRUE(yenilendi.has_value());
    // The title follows the load's end on its own signal; give it the moment it takes.
    kosulBekle([&] { return sayfa.web()->gorunum()->title() == "Dorvex Katalog Yeni"; }, 5000);
    EXPECT_EQ(sayfa.web()->gorunum()->title(), "Dorvex Katalog Yeni");
}

TEST_P(KatalogSayfalariTest, RefusedCatalogueAddressOfTheSettingsStaysOutOfTheView)
{
    // A file address in the settings; only the scheme of whatever the view holds is checked,
    // without waiting for a load.
    m_oturum->ayarlar().katalogAdresi = "file:///etc/passwd";
    TeccatSayfasi sayfa(*m_oturum);
    sayfa.show();
    EXPECT_NE(sayfa.web()->gorunum()->url().scheme(), "file");
}

// One instance for each engine, named by MotorTestAdi.
INSTANTIATE_TEST_SUITE_P(Motorlar, KatalogSayfalariTest, ::testing::ValuesIn(MotorlarListesi()), MotorTestAdi());

} // namespace
