#pragma once
#include <QUrl>
#include <QWidget>
#include <optional>

class QWebEngineView;

// The embedded web page of the program: the one place that uses Qt WebEngine.
class WebGorunum : public QWidget
{
    Q_OBJECT
public:
    explicit WebGorunum(QWidget *parent = nullptr);
    QWebEngineView *gorunum() const { return m_gorunum; }
    // Loads the current page again.
    void yenile();

private:
    QWebEngineView *m_gorunum;
};

// Navigates the view to the address (a text as the user or the settings table gives it).
void WebBrowserOpen(WebGorunum *gorunum, const QString &adres);

// The web address of a stored text when it is one the program may open: http or https with
// a host ("www.x.com" counts as http). Nothing for anything else (file:, javascript:, a
// path, an empty text): a stored address must not reach the machine's files or run script.
std::optional<QUrl> webAdresi(const QString &adres);
// Opens a stored address as WebBrowserOpen does when webAdresi accepts it; otherwise shows a
// short notice inside the view instead and gives false. A server that does not answer shows
// the engine's own error page, inside the view too.
bool webAdresiAc(WebGorunum *gorunum, const QString &adres);
