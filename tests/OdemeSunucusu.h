#pragma once
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

// The repository's demo payment application (scripts/odeme-sunucusu over
// resources/odeme-sayfasi/) on a free loopback port for the life of a test. calisiyor() is
// false when Python is missing or the server did not come up.
class OdemeSunucusu
{
public:
    explicit OdemeSunucusu(const QString &kaynakKlasoru)
    {
        QTcpServer bos;
        if (!bos.listen(QHostAddress::LocalHost, 0))
            return;
        m_port = bos.serverPort();
        bos.close();
        m_surec.start(QStringLiteral("python3"),
                      {QDir(kaynakKlasoru).filePath(QStringLiteral("scripts/odeme-sunucusu")), QString::number(m_port)});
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
    ~OdemeSunucusu()
    {
        m_surec.kill();
        m_surec.waitForFinished(2000);
    }
    OdemeSunucusu(const OdemeSunucusu &) = delete;
    OdemeSunucusu &operator=(const OdemeSunucusu &) = delete;

    bool calisiyor() const { return m_calisiyor; }
    // The payment application's base address, as the settings give it (ends with a slash).
    QString adres() const { return QStringLiteral("http://127.0.0.1:%1/").arg(m_port); }

private:
    QProcess m_surec;
    quint16 m_port = 0;
    bool m_calisiyor = false;
};
