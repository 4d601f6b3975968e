/*
 * Allows one running instance per program folder. The name from ad() names both a lock file in the
 * temp folder and a local socket. The instance that takes the lock listens on that socket and
 * emits oneGetirIstendi for each connection whose data starts with ONE_GETIR. A later start that
 * cannot take the lock sends that message and gets false.
 */
#include "TekKopya.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>

namespace {
constexpr auto OneGetir = "ONE_GETIR\n";
}

TekKopya::TekKopya(const QString &programKlasoru, QObject *parent)
    : QObject(parent), m_ad(ad(programKlasoru))
{
}

TekKopya::~TekKopya() = default;

QString TekKopya::ad(const QString &programKlasoru)
{
    // The canonical path resolves links and dots so that two spellings of one folder give one
    // name. It is empty when the folder does not exist, and the absolute path is used then.
    QString yol = QFileInfo(programKlasoru).canonicalFilePath();
    if (yol.isEmpty())
        yol = QDir(programKlasoru).absolutePath();
#ifdef Q_OS_WIN
    // Windows paths ignore case, so C:\App and c:\app must map to the same lock.
    yol = yol.toLower();
#endif
    const QByteArray ozet = QCryptographicHash::hash(yol.toUtf8(), QCryptographicHash::Sha1).toHex();
    // The first 24 hex digits of the SHA-1 keep the name short while still tying it to the folder.
    return "dorvex-" + QString::fromLatin1(ozet.left(24));
}

bool TekKopya::baslat()
{
    m_kilit = std::make_unique<QLockFile>(QDir::temp().filePath(m_ad + ".lock"));
    m_kilit->setStaleLockTime(0); // a lock is stale only when its process is gone
    if (m_kilit->tryLock(100)) {
        // Only the lock holder gets here, so any leftover server of this name is dead and would
        // block listen().
        QLocalServer::removeServer(m_ad); // a socket left behind by a crashed run
        m_sunucu = new QLocalServer(this);
        m_sunucu->setSocketOptions(QLocalServer::UserAccessOption);
        connect(m_sunucu, &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket *baglanti = m_sunucu->nextPendingConnection()) {
                connect(baglanti, &QLocalSocket::readyRead, this, [this, baglanti] {
                    if (baglanti->readAll().startsWith("ONE_GETIR"))
                        emit oneGetirIstendi();
                    baglanti->disconnectFromServer();
                });
                connect(baglanti, &QLocalSocket::disconnected, baglanti, &QObject::deleteLater);
            }
        });
        m_sunucu->listen(m_ad);
        return true;
    }

    // Failing to connect within a second still returns false: the lock says another instance holds
    // the folder.
    QLocalSocket istemci;
    istemci.connectToServer(m_ad);
    if (istemci.waitForConnected(1000)) {
        istemci.write(OneGetir);
        istemci.waitForBytesWritten(1000);
        istemci.disconnectFromServer();
    }
    return false;
}
