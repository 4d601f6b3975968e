#include "WebGorunum.h"

#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineView>

#include <cfenv>

WebGorunum::WebGorunum(QWidget *parent)
    : QWidget(parent), m_gorunum(new QWebEngineView(this))
{
    m_gorunum->setObjectName(QStringLiteral("webView"));
    auto *yerlesim = new QVBoxLayout(this);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    yerlesim->addWidget(m_gorunum);
}

void WebBrowserOpen(WebGorunum *gorunum, const QString &adres)
{
    if (!gorunum)
        return;
    // The page engine may raise floating-point exceptions the program has unmasked:
    // navigate with every exception masked and give the program its own setting back.
    std::fenv_t programOrtami;
    std::feholdexcept(&programOrtami);
    gorunum->gorunum()->setUrl(QUrl::fromUserInput(adres));
    std::fesetenv(&programOrtami);
}
