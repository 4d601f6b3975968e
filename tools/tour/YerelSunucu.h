#pragma once
#include <QStringList>
#include <functional>
#include <memory>

class QProcess;
class WebGorunum;

// A Python web server of the tour on a free loopback port, up once its port answers (at most
// a few seconds); stopped with the object. The arguments are made for the port found.
class YerelSunucu
{
public:
    explicit YerelSunucu(const std::function<QStringList(quint16 port)> &argumanlar);
    ~YerelSunucu();
    YerelSunucu(const YerelSunucu &) = delete;
    YerelSunucu &operator=(const YerelSunucu &) = delete;

    // http://127.0.0.1:<port>/ followed by yol.
    QString adres(const QString &yol = QString()) const;

private:
    std::unique_ptr<QProcess> m_surec;
    quint16 m_port = 0;
};

// Waits until the view has loaded its page and painted it (at most a few seconds).
void yuklenmesiniBekle(WebGorunum *web);
