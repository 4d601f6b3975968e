/*
 * Tests web address handling around WebGorunum. webAdresi trims the input, adds http when no
 * scheme is given and lower-cases the scheme and host. It returns no value for anything but an
 * http or https address with a host. webAdresiAc and WebBrowserOpen load only what passes, and a
 * null view is tolerated.
 */
#include "ui/WebGorunum.h"

#include <QWebEngineView>
#include <gtest/gtest.h>

#include <cfenv>

TEST(WebGorunumTest, OpensTheAddressAndKeepsTheFloatingPointSetting)
{
    WebGorunum gorunum;
    // The caller's rounding mode is set to an unusual value so the test can check that opening a
    // page leaves it unchanged. The old mode is put back before any later check can fail.
    const int eskiYuvarlama = std::fegetround();
    std::fesetround(FE_DOWNWARD);
    WebBrowserOpen(&gorunum, QStringLiteral("about:blank"));
    EXPECT_EQ(std::fegetround(), FE_DOWNWARD);
    std::fesetround(eskiYuvarlama);
    EXPECT_EQ(gorunum.gorunum()->url(), QUrl(QStringLiteral("about:blank")));

    // An address without a scheme is loaded as http.
    WebBrowserOpen(&gorunum, QStringLiteral("127.0.0.1:1/sayfa"));
    EXPECT_EQ(gorunum.gorunum()->url(), QUrl(QStringLiteral("http://127.0.0.1:1/sayfa")));
    // A null view must be ignored without crashing.
    WebBrowserOpen(nullptr, QStringLiteral("about:blank"));
}

TEST(WebGorunumTest, OnlyWebAddressesAreOpened)
{
    const std::pair<const char *, const char *> durumlar[] = {
        {"http://127.0.0.1:8765/index.html", "http://127.0.0.1:8765/index.html"},
        {"https://katalog.example/tr/", "https://katalog.example/tr/"},
        {"  www.example.com/katalog ", "http://www.example.com/katalog"},
        {"HTTP://Example.com", "http://example.com"},
        {"file:///etc/passwd", nullptr},
        {"/etc/passwd", nullptr},
        {"javascript:alert(1)", nullptr},
        {"data:text/html,<script>alert(1)</script>", nullptr},
        {"ftp://example.com/x", nullptr},
        {"http://", nullptr},
        {"", nullptr},
    };
    // Empty input, a scheme with no host and every non-web scheme give no value; web addresses
    // come back normalised.
    for (const auto &[adres, beklenen] : durumlar) {
        const std::optional<QUrl> url = webAdresi(QString::fromUtf8(adres));
        if (beklenen)
            EXPECT_EQ(url, std::optional<QUrl>(QUrl(QString::fromUtf8(beklenen)))) << adres;
        else
            EXPECT_FALSE(url.has_value()) << adres;
    }

    WebGorunum gorunum;
    // A rejected address returns false and must not leave a file URL in the view.
    EXPECT_FALSE(webAdresiAc(&gorunum, QStringLiteral("file:///etc/passwd")));
    EXPECT_NE(gorunum.gorunum()->url().scheme(), QStringLiteral("file"));
    EXPECT_TRUE(webAdresiAc(&gorunum, QStringLiteral("127.0.0.1:1/sayfa")));
    EXPECT_EQ(gorunum.gorunum()->url(), QUrl(QStringLiteral("http://127.0.0.1:1/sayfa")));
    // A null view reports failure even for a valid address.
    EXPECT_FALSE(webAdresiAc(nullptr, QStringLiteral("http://127.0.0.1:1/")));
}
