#pragma once
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

// A small web server on loopback for the life of a test (Python's http.server over a
// temporary folder): pages are written into the folder with sayfa(). calisiyor() is false
// when Python is missing or the server did not come up.
class YerelWebSunucusu
{
public:
    YerelWebSunucusu()
    {
        QTcpServer bos;
        if (!bos.listen(QHostAddress::LocalHost, 0))
            return;
        m_port = bos.serverPort();
        bos.close();
        m_surec.start(QStringLiteral("python3"), {"-m", "http.server", QString::number(m_port), "--bind", "127.0.0.1",
                                                  "--directory", m_klasor.path()});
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
    ~YerelWebSunucusu()
    {
        m_surec.kill();
        m_surec.waitForFinished(2000);
    }
    YerelWebSunucusu(const YerelWebSunucusu &) = delete;
    YerelWebSunucusu &operator=(const YerelWebSunucusu &) = delete;

    bool calisiyor() const { return m_calisiyor; }
    // Writes a page with the title and gives its address.
    QString sayfa(const QString &ad, const QString &baslik)
    {
        QFile f(QDir(m_klasor.path()).filePath(ad));
        if (f.open(QIODevice::WriteOnly))
            f.write(QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>%1</title></head>"
                                   "<body><h1>%1</h1></body></html>")
                        .arg(baslik)
                        .toUtf8());
        // The server answers a reload by the file's time in whole seconds: a page written
        // again within the second must still read as changed.
        f.setFileTime(QDateTime::currentDateTime().addSecs(++m_yazim), QFileDevice::FileModificationTime);
        return adres(ad);
    }
    QString adres(const QString &ad) const { return QStringLiteral("http://127.0.0.1:%1/%2").arg(m_port).arg(ad); }

private:
    QTemporaryDir m_klasor;
    QProcess m_surec;
    quint16 m_port = 0;
    bool m_calisiyor = false;
    int m_yazim = 0;
};
