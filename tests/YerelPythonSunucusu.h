#pragma once
#include <QDeadlineTimer>
#include <QProcess>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <functional>

// A Python web server on a free loopback port for the life of a test: the arguments are made
// for the port found, and the server counts as up once the port answers. calisiyor() is false
// when Python is missing or the server did not come up.
class YerelPythonSunucusu
{
public:
    explicit YerelPythonSunucusu(const std::function<QStringList(quint16 port)> &argumanlar)
    {
        QTcpServer bos;
        if (!bos.listen(QHostAddress::LocalHost, 0))
            return;
        m_port = bos.serverPort();
        bos.close();
        m_surec.start(QStringLiteral("python3"), argumanlar(m_port));
        if (!m_surec.waitForStarted(3000))
            return;
        QDeadlineTimer son(5000);
        while (!son.hasExpired()) {
            QTcpSocket deneme;
            deneme.connectToHost(QHostAddress::LocalHost, m_port);
            if (deneme.waitForConnected(200)) {
                m_calisiyor = true;
                return;
            }
            QThread::msleep(50);
        }
    }
    ~YerelPythonSunucusu()
    {
        m_surec.kill();
        m_surec.waitForFinished(2000);
    }
    YerelPythonSunucusu(const YerelPythonSunucusu &) = delete;
    YerelPythonSunucusu &operator=(const YerelPythonSunucusu &) = delete;

    bool calisiyor() const { return m_calisiyor; }
    quint16 port() const { return m_port; }

private:
    QProcess m_surec;
    quint16 m_port = 0;
    bool m_calisiyor = false;
};
