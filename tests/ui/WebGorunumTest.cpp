#include "ui/WebGorunum.h"

#include <QWebEngineView>
#include <gtest/gtest.h>

#include <cfenv>

TEST(WebGorunumTest, OpensTheAddressAndKeepsTheFloatingPointSetting)
{
    WebGorunum gorunum;
    const int eskiYuvarlama = std::fegetround();
    std::fesetround(FE_DOWNWARD);
    WebBrowserOpen(&gorunum, QStringLiteral("about:blank"));
    EXPECT_EQ(std::fegetround(), FE_DOWNWARD);
    std::fesetround(eskiYuvarlama);
    EXPECT_EQ(gorunum.gorunum()->url(), QUrl(QStringLiteral("about:blank")));

    WebBrowserOpen(&gorunum, QStringLiteral("127.0.0.1:1/sayfa"));
    EXPECT_EQ(gorunum.gorunum()->url(), QUrl(QStringLiteral("http://127.0.0.1:1/sayfa")));
    WebBrowserOpen(nullptr, QStringLiteral("about:blank"));
}
