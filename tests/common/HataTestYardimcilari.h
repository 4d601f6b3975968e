#pragma once
#include "PencereSurucu.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <memory>

// Drives the named modal window as adiVerilenModalPencere does, for as long as the returned
// token lives: a window that never opened cannot reach the variables of a finished test.
[[nodiscard]] inline std::shared_ptr<bool> korumaliModalPencere(const QString &ad, std::function<void(QWidget *)> eylem,
                                                                int denemeler = 500)
{
    auto gecerli = std::make_shared<bool>(true);
    adiVerilenModalPencere(ad, [zayif = std::weak_ptr<bool>(gecerli), eylem](QWidget *p) {
        if (zayif.lock())
            eylem(p);
    }, denemeler);
    return gecerli;
}

// Closes every modal window still open once the time is up, so that a test whose driver
// never ran fails (fired() is true) instead of hanging.
class ModalYedekKapatici
{
public:
    explicit ModalYedekKapatici(int ms = 20000)
    {
        m_zaman.setInterval(ms);
        QObject::connect(&m_zaman, &QTimer::timeout, [this] {
            if (QWidget *pencere = QApplication::activeModalWidget()) {
                m_calisti = true;
                pencere->close();
            }
            m_zaman.setInterval(100); // then any window under it
        });
        m_zaman.start();
    }
    bool calisti() const { return m_calisti; }

private:
    QTimer m_zaman;
    bool m_calisti = false;
};

// A local SMTP server that requires one account and stores what it receives
// (tests/fixtures/smtp_test_sunucusu.py on Debian's python3-aiosmtpd), for the life of a test.
class SmtpTestSunucusu
{
public:
    SmtpTestSunucusu(const QString &kullanici, const QString &sifre)
    {
        const QString python = aiosmtpdPython();
        if (python.isEmpty()) {
            m_eksik = "python3 with aiosmtpd is not installed (Debian package python3-aiosmtpd)";
            return;
        }
        QTcpServer bos; // a free port: taken, read, released
        bos.listen(QHostAddress::LocalHost, 0);
        m_port = bos.serverPort();
        bos.close();
        const QString betik = QFileInfo(QStringLiteral(__FILE__)).dir().filePath("../fixtures/smtp_test_sunucusu.py");
        m_surec.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_surec.start(python, {betik, QString::number(m_port), m_klasor.path(), kullanici, sifre});
        QDeadlineTimer son(15000);
        while (!m_surec.readAll().contains("HAZIR")) {
            if (son.hasExpired() || m_surec.state() == QProcess::NotRunning) {
                m_eksik = "the SMTP test server did not start";
                durdur();
                return;
            }
            m_surec.waitForReadyRead(200);
        }
    }
    ~SmtpTestSunucusu() { durdur(); }

    // Empty while the server runs; otherwise why it does not (the test skips with it).
    QString eksik() const { return m_eksik; }
    int port() const { return m_port; }

    // The messages received, oldest first, once there are at least `adet` (or the time is up).
    QList<QJsonObject> iletiler(int adet = 1, int ms = 10000)
    {
        const QDir klasor(m_klasor.path());
        kosulBekle([&] { return klasor.entryList({"ileti*.json"}).size() >= adet; }, ms);
        QList<QJsonObject> sonuc;
        for (int i = 1;; ++i) {
            QFile f(klasor.filePath(QString("ileti%1.json").arg(i)));
            if (!f.open(QIODevice::ReadOnly))
                break;
            sonuc << QJsonDocument::fromJson(f.readAll()).object();
        }
        return sonuc;
    }

private:
    // The first python3 that has aiosmtpd (the one on PATH may be a private build without it).
    static QString aiosmtpdPython()
    {
        static const QString bulunan = [] {
            QStringList adaylar{QStandardPaths::findExecutable("python3"), "/usr/bin/python3"};
            for (const QString &aday : adaylar) {
                if (aday.isEmpty() || !QFileInfo(aday).isExecutable())
                    continue;
                QProcess p;
                p.start(aday, {"-c", "import aiosmtpd"});
                if (p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
                    return aday;
                p.kill();
                p.waitForFinished(1000);
            }
            return QString();
        }();
        return bulunan;
    }

    void durdur()
    {
        if (m_surec.state() == QProcess::NotRunning)
            return;
        m_surec.closeWriteChannel();
        if (!m_surec.waitForFinished(3000)) {
            m_surec.kill();
            m_surec.waitForFinished(1000);
        }
    }

    QTemporaryDir m_klasor;
    QProcess m_surec;
    int m_port = 0;
    QString m_eksik;
};
