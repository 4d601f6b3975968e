/*
 * Starts a helper Python web server on a free loopback port and waits until the port accepts
 * connections. The port is found by letting a throwaway QTcpServer pick one, then closing it so
 * the process can bind it. yuklenmesiniBekle runs the event loop until a web view has loaded its
 * page, then runs it a little longer so the page paints.
 */
#include "YerelSunucu.h"

#include "ui/WebGorunum.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QWebEngineView>

YerelSunucu::YerelSunucu(const std::function<QStringList(quint16 port)> &argumanlar)
    : m_surec(std::make_unique<QProcess>())
{
    QTcpServer bos;
    // If no port can be had, m_port stays 0 and no process is started.
    if (!bos.listen(QHostAddress::LocalHost, 0))
        return;
    m_port = bos.serverPort();
    bos.close();
    m_surec->start(QStringLiteral("python3"), argumanlar(m_port));
    QDeadlineTimer son(5000);
    // Polls until a connection succeeds or 5 s pass, each try taking up to 200 ms plus a 50 ms
    // pause; it also stops once waitForStarted fails, as when python3 cannot start.
    while (m_surec->waitForStarted(100) && !son.hasExpired()) {
        QTcpSocket deneme;
        deneme.connectToHost(QHostAddress::LocalHost, m_port);
        if (deneme.waitForConnected(200))
            return;
        QThread::msleep(50);
    }
}

YerelSunucu::~YerelSunucu()
{
    // The process is killed, then given up to 2 s to finish.
    m_surec->kill();
    m_surec->waitForFinished(2000);
}

QString YerelSunucu::adres(const QString &yol) const
{
    return QStringLiteral("http://127.0.0.1:%1/%2").arg(m_port).arg(yol);
}

void yuklenmesiniBekle(WebGorunum *web)
{
    bool bitti = false;
    // loadFinished only sets the flag; events are processed in 50 ms slices for at most 8 s.
    QObject::connect(web->gorunum(), &QWebEngineView::loadFinished, web, [&bitti] { bitti = true; });
    QDeadlineTimer son(8000);
    while (!bitti && !son.hasExpired()) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(10);
    }
    // Twenty more rounds, about half a second plus event time, let the loaded page paint before it
    // is pictured.
    for (int i = 0; i < 20; ++i) { // let the page paint
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(25);
    }
}
