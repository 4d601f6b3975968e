/*
 * Wraps a QWebEngineView that fills the widget, and the helpers that navigate it. Every navigating
 * call saves the floating-point environment with feholdexcept, masking all exceptions, and
 * restores it with fesetenv afterwards. webAdresi accepts only http or https addresses with a
 * host. webAdresiAc loads such an address and otherwise puts a notice into the view.
 */
#include "WebGorunum.h"

#include <QUrl>
#include <QWebEnginePage>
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

void WebGorunum::yenile()
{
    std::fenv_t programOrtami;
    // feholdexcept stores the current environment, clears the flags and switches to non-stop mode.
    // fesetenv then puts back exactly the program's saved mask and flags.
    std::feholdexcept(&programOrtami);
    // From the server, not the cache: "Sayfayı Yenile" is asked for when the page changed.
    m_gorunum->triggerPageAction(QWebEnginePage::ReloadAndBypassCache);
    std::fesetenv(&programOrtami);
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

std::optional<QUrl> webAdresi(const QString &adres)
{
    const QString metin = adres.trimmed();
    if (metin.isEmpty())
        return std::nullopt;
    const QUrl url = QUrl::fromUserInput(metin);
    const QString sema = url.scheme().toLower();
    if (!url.isValid() || (sema != QLatin1String("http") && sema != QLatin1String("https")) || url.host().isEmpty())
        return std::nullopt;
    return url;
}

bool webAdresiAc(WebGorunum *gorunum, const QString &adres)
{
    if (!gorunum)
        return false;
    const std::optional<QUrl> url = webAdresi(adres);
    std::fenv_t programOrtami;
    std::feholdexcept(&programOrtami);
    if (url)
        gorunum->gorunum()->setUrl(*url);
    else
        gorunum->gorunum()->setHtml(
            QStringLiteral("<html><body style=\"font-family:sans-serif;color:#444;margin:40px\">"
                           "<h3>Bu adres açılamıyor</h3><p>Yalnızca http ve https ile başlayan web adresleri "
                           "açılabilir.</p><p style=\"color:#888\">%1</p></body></html>")
                .arg(adres.toHtmlEscaped()));
    std::fesetenv(&programOrtami);
    // The result is false whenever the notice was shown, even though the view still changed.
    return url.has_value();
}
