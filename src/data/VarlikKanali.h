#pragma once
#include <QObject>
#include <QString>

class QTcpSocket;
class QTimer;

// The presence channel: a TCP line to the service host announcing who works at which terminal
// with which version, kept alive with "PNG" every minute. Errors are never shown: the next
// tick simply tries again.
class VarlikKanali : public QObject
{
    Q_OBJECT
public:
    static constexpr int VarsayilanPort = 10255;
    static constexpr int KontrolAraligi = 60000; // ms

    explicit VarlikKanali(QObject *parent = nullptr);

    // Where to announce and what: the code (customer or representative), terminal and version.
    void ayarla(const QString &sunucu, int port, const QString &tanitim);
    // Connects and sends the announcement line (AppUserKontrol); false on any error.
    bool duyur();
    bool bagliMi() const;
    void kes();

    QTimer *tmrKontrol() const { return m_tmrKontrol; }
    QTcpSocket *TCPClient() const { return m_istemci; }

private:
    void tmrKontrolTimer();

    QTcpSocket *m_istemci;
    QTimer *m_tmrKontrol;
    QString m_sunucu;
    int m_port = VarsayilanPort;
    QString m_tanitim;
};
