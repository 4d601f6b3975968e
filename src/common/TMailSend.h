#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

// One mail over SMTP with authentication (libcurl), created and freed per sending: the error
// report of the error window. Headers and the HTML body are in ISO-8859-9; characters that
// code page cannot hold reach the body as HTML character references, so nothing is lost.
//
// The password crosses the network only under TLS (STARTTLS, or an smtps:// server) unless
// the server is on this machine; a server that offers no TLS is refused.
class TMailSend
{
public:
    // HostName: a bare host (smtp://HostName:port is used) or an smtp:// / smtps:// address.
    // SendUserName is the sender's display name; UserName the account, also the sender address.
    TMailSend(const QString &HostName, const QString &SendUserName, const QString &Password,
              const QString &UserName);

    void setPort(int port) { m_port = port; }
    // Whether the connection must be TLS-protected (the default for any server but loopback).
    void setTlsZorunlu(bool zorunlu) { m_tlsZorunlu = zorunlu; }
    // Seconds allowed for the connection and for the whole sending.
    void setZamanAsimi(int baglantiSn, int toplamSn);

    // Sends sMessage (the body's lines) to EMailAdres (a comma-separated list is allowed).
    // True on success, false on any error (sonHata() says which, for diagnostics).
    bool SendMesaj(const QString &EMailAdres, const QString &Subject, const QStringList &sMessage);
    QString sonHata() const { return m_sonHata; }

    // The message as it goes over the wire (headers and encoded body).
    QByteArray mesajOlustur(const QString &EMailAdres, const QString &Subject, const QStringList &sMessage,
                            const QDateTime &tarih) const;
    QString adres() const;

private:
    QString m_sunucu;
    QString m_gonderenAdi;
    QString m_sifre;
    QString m_kullanici;
    int m_port;
    bool m_tlsZorunlu;
    int m_baglantiSn = 10;
    int m_toplamSn = 30;
    QString m_sonHata;
};
