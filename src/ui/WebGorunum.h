#pragma once
#include <QWidget>

class QWebEngineView;

// The embedded web page of the program: the one place that uses Qt WebEngine.
class WebGorunum : public QWidget
{
    Q_OBJECT
public:
    explicit WebGorunum(QWidget *parent = nullptr);
    QWebEngineView *gorunum() const { return m_gorunum; }

private:
    QWebEngineView *m_gorunum;
};

// Navigates the view to the address (a text as the user or the settings table gives it).
void WebBrowserOpen(WebGorunum *gorunum, const QString &adres);
