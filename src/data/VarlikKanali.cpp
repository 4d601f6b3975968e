/*
 * Keeps one TCP socket to a service host and a timer. ayarla stores the host, port and
 * announcement line. duyur connects if needed and writes that line, blocking up to BaglanmaSuresi
 * for the connection and again for the write. Each timer tick sends a keep-alive line while
 * connected, or announces again when not connected. kes stops the timer and drops the socket. The
 * constructor only sets the timer's interval and does not start it.
 */
#include "VarlikKanali.h"

#include <QTcpSocket>
#include <QTimer>

namespace {
constexpr int BaglanmaSuresi = 3000; // ms: the window never waits longer for the service host
}

VarlikKanali::VarlikKanali(QObject *parent)
    : QObject(parent), m_istemci(new QTcpSocket(this)), m_tmrKontrol(new QTimer(this))
{
    m_istemci->setObjectName("TCPClient");
    m_tmrKontrol->setObjectName("tmrKontrol");
    m_tmrKontrol->setInterval(KontrolAraligi);
    connect(m_tmrKontrol, &QTimer::timeout, this, &VarlikKanali::tmrKontrolTimer);
}

void VarlikKanali::ayarla(const QString &sunucu, int port, const QString &tanitim)
{
    m_sunucu = sunucu;
    m_port = port;
    m_tanitim = tanitim;
}

bool VarlikKanali::bagliMi() const
{
    return m_istemci->state() == QAbstractSocket::ConnectedState;
}

bool VarlikKanali::duyur()
{
    // Without a host there is nothing to announce to, and the socket is left untouched.
    if (m_sunucu.isEmpty())
        return false;
    if (!bagliMi()) {
        // Clears any half-open or failed socket state, so connectToHost always starts from a
        // closed socket.
        m_istemci->abort();
        m_istemci->connectToHost(m_sunucu, quint16(m_port));
        if (!m_istemci->waitForConnected(BaglanmaSuresi)) {
            m_istemci->abort();
            return false;
        }
    }
    // The announcement is one UTF-8 line ending in CR LF.
    m_istemci->write((m_tanitim + "\r\n").toUtf8());
    return m_istemci->waitForBytesWritten(BaglanmaSuresi);
}

void VarlikKanali::kes()
{
    m_tmrKontrol->stop();
    if (bagliMi())
        m_istemci->disconnectFromHost();
    // Drops anything still unsent and closes at once, even after an orderly disconnect was
    // started.
    m_istemci->abort();
}

void VarlikKanali::tmrKontrolTimer()
{
    if (bagliMi()) {
        m_istemci->write("PNG\r\n");
        if (!m_istemci->waitForBytesWritten(BaglanmaSuresi))
            m_istemci->abort(); // the next tick connects and announces again
        return;
    }
    duyur();
}
