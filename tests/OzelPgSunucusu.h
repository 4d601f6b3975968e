#pragma once
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <unistd.h>

// A PostgreSQL server of one test's own, on loopback, that the test may stop and start again
// (what a server restart or a pulled cable does to a client) without touching the server the
// other tests share. Needs the PostgreSQL binaries; binKlasoru() is empty without them.
class OzelPgSunucusu
{
public:
    OzelPgSunucusu() = default;
    ~OzelPgSunucusu() { durdur(); }
    OzelPgSunucusu(const OzelPgSunucusu &) = delete;
    OzelPgSunucusu &operator=(const OzelPgSunucusu &) = delete;

    // The newest installed server's bin folder, else the one of pg_ctl on the PATH.
    static QString binKlasoru()
    {
        QStringList surumler = QDir(QStringLiteral("/usr/lib/postgresql")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        std::sort(surumler.begin(), surumler.end(), [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
        for (auto it = surumler.crbegin(); it != surumler.crend(); ++it) {
            const QString bin = QStringLiteral("/usr/lib/postgresql/%1/bin").arg(*it);
            if (QFile::exists(bin + QStringLiteral("/pg_ctl")) && QFile::exists(bin + QStringLiteral("/initdb")))
                return bin;
        }
        const QString pgCtl = QStandardPaths::findExecutable(QStringLiteral("pg_ctl"));
        return pgCtl.isEmpty() ? QString() : QFileInfo(pgCtl).absolutePath();
    }

    // Creates the cluster on the first call, then starts it (on the same port every time).
    bool baslat(QString *hata)
    {
        if (!m_klasor.isValid())
            return hataVer(hata, QStringLiteral("no temporary folder"));
        if (m_port == 0) {
            if (getuid() == 0 && !calistir({QStringLiteral("chown"), QStringLiteral("postgres"), m_klasor.path()}, hata))
                return false;
            if (!calistir({binKlasoru() + QStringLiteral("/initdb"), QStringLiteral("-D"), veri(), QStringLiteral("-A"),
                           QStringLiteral("trust"), QStringLiteral("-U"), QStringLiteral("postgres"), QStringLiteral("-E"),
                           QStringLiteral("UTF8"), QStringLiteral("--locale=C.UTF-8")},
                          hata, true))
                return false;
        }
        for (int deneme = 0; deneme < 5; ++deneme) {
            const int port = m_port ? m_port : 20000 + int(QRandomGenerator::global()->bounded(20000));
            if (calistir({binKlasoru() + QStringLiteral("/pg_ctl"), QStringLiteral("-D"), veri(), QStringLiteral("-l"),
                          m_klasor.filePath(QStringLiteral("log")), QStringLiteral("-w"), QStringLiteral("-o"),
                          QStringLiteral("-p %1 -c listen_addresses=127.0.0.1 -k %2 -c fsync=off")
                              .arg(port)
                              .arg(m_klasor.path()),
                          QStringLiteral("start")},
                         hata, true)) {
                m_port = port;
                m_calisiyor = true;
                return true;
            }
            if (m_port)
                return false; // the port was taken meanwhile: nothing else to try
        }
        return false;
    }

    // Stops at once, as a crash or a pulled plug would: no client is told.
    void durdur()
    {
        if (!m_calisiyor)
            return;
        calistir({binKlasoru() + QStringLiteral("/pg_ctl"), QStringLiteral("-D"), veri(), QStringLiteral("-m"),
                  QStringLiteral("immediate"), QStringLiteral("-w"), QStringLiteral("stop")},
                 nullptr, true);
        m_calisiyor = false;
    }

    int port() const { return m_port; }

private:
    QString veri() const { return m_klasor.filePath(QStringLiteral("data")); }

    static bool hataVer(QString *hata, const QString &metin)
    {
        if (hata)
            *hata = metin;
        return false;
    }

    // Runs a command, as the postgres user when the server's own commands run as root.
    bool calistir(QStringList komut, QString *hata, bool sunucununKomutu = false)
    {
        if (sunucununKomutu && getuid() == 0)
            komut = QStringList{QStringLiteral("runuser"), QStringLiteral("-u"), QStringLiteral("postgres"),
                                QStringLiteral("--")}
                    + komut;
        QProcess p;
        p.start(komut.takeFirst(), komut);
        if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            return hataVer(hata, QString::fromLocal8Bit(p.readAllStandardError() + p.readAllStandardOutput()));
        return true;
    }

    QTemporaryDir m_klasor;
    int m_port = 0;
    bool m_calisiyor = false;
};
