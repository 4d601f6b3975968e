/*
 * Tests the network probes AdresErisilebilir, PortAcikMi, DisIpAdresi and DisIpServisi against a
 * small loopback HTTP server whose canned answer depends only on the requested path. The server
 * records each path and the last raw request, so tests can see what a probe sent and whether it
 * followed a redirect. OrtamDegiskeni points the external-address service at one of the server's
 * paths for a single scope and then restores the variable. kapaliPort supplies a port with no
 * listener, and a time-out test measures elapsed time against each probe's bound.
 */
#include "common/AgYoklama.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A minimal HTTP server on 127.0.0.1, served by the event loop the probes run themselves.
class DenemeSunucusu : public QTcpServer
{
public:
    DenemeSunucusu()
    {
        // Port 0 lets the system pick a free port, which serverPort then reports.
        listen(QHostAddress::LocalHost, 0);
        connect(this, &QTcpServer::newConnection, this, &DenemeSunucusu::baglantilariAl);
    }
    QString adres(const QString &yol) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(yol);
    }
    QStringList istenenYollar;
    QByteArray sonIstek;

private:
    void baglantilariAl()
    {
        // All pending connections are taken, because one newConnection signal may stand for
        // several.
        while (QTcpSocket *soket = nextPendingConnection()) {
            // Each socket gets its own buffer, shared into the lambda, because a request may
            // arrive across several readyRead signals.
            auto tampon = std::make_shared<QByteArray>();
            connect(soket, &QTcpSocket::disconnected, soket, &QObject::deleteLater);
            connect(soket, &QTcpSocket::readyRead, soket, [this, soket, tampon] {
                *tampon += soket->readAll();
                // The blank line that ends the headers marks a complete request; a partial request
                // waits for more data.
                if (!tampon->contains("\r\n\r\n"))
                    return;
                sonIstek = *tampon;
                // The path is the second space-separated token of the request line, for example
                // "GET /tamam HTTP/1.1" gives "/tamam".
                const QString yol = QString::fromLatin1(tampon->split(' ').value(1));
                istenenYollar << yol;
                const QByteArray yanit = yanitFor(yol);
                if (yanit.isEmpty())
                    return; // never answers
                soket->write(yanit);
                // Closing after the answer matches the Connection: close header, and the
                // disconnected connection above then deletes the socket.
                soket->disconnectFromHost();
            });
        }
    }

    static QByteArray yanitFor(const QString &yol)
    {
        // Builds a complete response whose Content-Length is the body size, for example 2 for
        // "ok", with an optional extra header line before Connection.
        const auto cevap = [](const QByteArray &durum, const QByteArray &govde, const QByteArray &ekBaslik = {}) {
            return "HTTP/1.1 " + durum + "\r\nContent-Type: text/plain\r\nContent-Length: " +
                   QByteArray::number(govde.size()) + "\r\n" + ekBaslik + "Connection: close\r\n\r\n" + govde;
        };
        if (yol == QLatin1String("/tamam")) return cevap("200 OK", "ok");
        // /yonlendir points to /ip, so a probe that followed the redirect would leave "/ip" in
        // istenenYollar.
        if (yol == QLatin1String("/yonlendir")) return cevap("302 Found", "", "Location: /ip\r\n");
        if (yol == QLatin1String("/kalici")) return cevap("301 Moved Permanently", "", "Location: /tamam\r\n");
        if (yol == QLatin1String("/yok")) return cevap("404 Not Found", "yok");
        if (yol == QLatin1String("/hata")) return cevap("500 Internal Server Error", "hata");
        if (yol == QLatin1String("/ip")) return cevap("200 OK", "  203.0.113.7\n");
        if (yol == QLatin1String("/uzun")) return cevap("200 OK", "0123456789ABCDEFGHIJKLMNOP");
        // Any other path, such as /sessiz, gets an empty answer and so no reply at all, which
        // forces the probe to time out.
        return {};
    }
};

// A port on which nothing listens.
quint16 kapaliPort()
{
    // Listening on port 0, reading the port and closing gives a port that nothing listens on right
    // now; nothing reserves it afterwards.
    QTcpServer gecici;
    gecici.listen(QHostAddress::LocalHost, 0);
    const quint16 port = gecici.serverPort();
    gecici.close();
    return port;
}

// Sets DORVEX_IP_SERVISI for one test.
class OrtamDegiskeni
{
public:
    // Both the old value and whether the variable existed are kept, because an unset variable and
    // an empty one differ when restored.
    explicit OrtamDegiskeni(const QString &deger) : m_eski(qgetenv("DORVEX_IP_SERVISI")), m_vardi(qEnvironmentVariableIsSet("DORVEX_IP_SERVISI"))
    {
        qputenv("DORVEX_IP_SERVISI", deger.toUtf8());
    }
    ~OrtamDegiskeni()
    {
        if (m_vardi)
            qputenv("DORVEX_IP_SERVISI", m_eski);
        else
            qunsetenv("DORVEX_IP_SERVISI");
    }

private:
    QByteArray m_eski;
    bool m_vardi;
};

const QString karaDelik = QStringLiteral("10.255.255.1");

} // namespace

TEST(AgYoklamaTest, AdresErisilebilirAcceptsOnly200And302)
{
    DenemeSunucusu sunucu;
    ASSERT_TRUE(sunucu.isListening());
    // Only 200 and 302 count as reachable; 301, 404 and 500 do not.
    const struct { const char *yol; bool beklenen; } durumlar[] = {
        {"/tamam", true}, {"/yonlendir", true}, {"/kalici", false}, {"/yok", false}, {"/hata", false},
    };
    for (const auto &d : durumlar)
        EXPECT_EQ(AdresErisilebilir(sunucu.adres(QLatin1String(d.yol))), d.beklenen) << d.yol;
    // A 302 is reported as it is, never followed.
    EXPECT_FALSE(sunucu.istenenYollar.contains(QStringLiteral("/ip")));
    // A refused connection and an empty address both give false.
    EXPECT_FALSE(AdresErisilebilir(QStringLiteral("http://127.0.0.1:%1/").arg(kapaliPort())));
    EXPECT_FALSE(AdresErisilebilir(QString()));
}

TEST(AgYoklamaTest, AdresErisilebilirAddsSchemeAndSendsAgentWithoutCache)
{
    DenemeSunucusu sunucu;
    EXPECT_TRUE(AdresErisilebilir(QStringLiteral("127.0.0.1:%1/tamam").arg(sunucu.serverPort())));
    // Lower-casing makes the header checks independent of the case the client uses for header
    // names.
    const QString istek = QString::fromLatin1(sunucu.sonIstek).toLower();
    EXPECT_TRUE(istek.startsWith(QStringLiteral("get /tamam "))) << istek.toStdString();
    EXPECT_TRUE(istek.contains(QStringLiteral("\r\nuser-agent: ineturl:/1.0\r\n"))) << istek.toStdString();
    EXPECT_TRUE(istek.contains(QStringLiteral("\r\ncache-control: no-cache\r\n"))) << istek.toStdString();
}

TEST(AgYoklamaTest, ProbesGiveUpAtTheTimeOut)
{
    DenemeSunucusu sunucu;
    QElapsedTimer sure;
    sure.start();
    // With a 300 ms bound on a path that never answers, at least 250 ms shows that the probe
    // waited, and under 1500 ms shows that it gave up.
    EXPECT_FALSE(AdresErisilebilir(sunucu.adres(QStringLiteral("/sessiz")), 300));
    EXPECT_GE(sure.elapsed(), 250); // really waited for the answer
    EXPECT_LT(sure.restart(), 1500);
    {
        OrtamDegiskeni ortam(sunucu.adres(QStringLiteral("/sessiz")));
        // DisIpAdresi gives an empty string when it times out.
        EXPECT_EQ(DisIpAdresi(300), QString());
    }
    EXPECT_LT(sure.restart(), 1500);

    // A listener whose accept queue is full drops new connection attempts unanswered.
    QTcpServer dolu;
    // The backlog size has to be set before listen for it to apply to this listener.
    dolu.setListenBacklogSize(0);
    ASSERT_TRUE(dolu.listen(QHostAddress::LocalHost, 0));
    // The filling sockets live until the test ends, which keeps the accept queue full.
    std::vector<std::unique_ptr<QTcpSocket>> dolduranlar;
    for (int i = 0; i < 4; ++i) {
        dolduranlar.push_back(std::make_unique<QTcpSocket>());
        dolduranlar.back()->connectToHost(QHostAddress::LocalHost, dolu.serverPort());
        dolduranlar.back()->waitForConnected(100);
    }
    sure.restart();
    EXPECT_FALSE(PortAcikMi(QStringLiteral("127.0.0.1"), dolu.serverPort(), 300));
    EXPECT_GE(sure.elapsed(), 250);
    EXPECT_LT(sure.restart(), 1500);

    // Wherever an unrouted address leads (dropped, refused, or intercepted by a proxy),
    // the probes come back within their bound.
    AdresErisilebilir(QStringLiteral("http://%1/").arg(karaDelik), 300);
    EXPECT_LT(sure.restart(), 1500);
    // Only the time is checked here, not the result.
    PortAcikMi(karaDelik, 80, 300);
    EXPECT_LT(sure.restart(), 1500);
}

TEST(AgYoklamaTest, PortAcikMiConnectsAndCloses)
{
    DenemeSunucusu sunucu;
    EXPECT_TRUE(PortAcikMi(QStringLiteral("127.0.0.1"), sunucu.serverPort()));
    EXPECT_TRUE(PortAcikMi(QStringLiteral("localhost"), sunucu.serverPort()));
    EXPECT_FALSE(PortAcikMi(QStringLiteral("127.0.0.1"), kapaliPort()));
    // Port 0, a port above 65535 and an empty host each give false.
    EXPECT_FALSE(PortAcikMi(QStringLiteral("127.0.0.1"), 0));
    EXPECT_FALSE(PortAcikMi(QStringLiteral("127.0.0.1"), 70000));
    EXPECT_FALSE(PortAcikMi(QString(), sunucu.serverPort()));
}

TEST(AgYoklamaTest, DisIpAdresiReadsTheServiceText)
{
    DenemeSunucusu sunucu;
    // The service's text is trimmed of surrounding whitespace, the 302 is followed here (unlike in
    // AdresErisilebilir), and a long body is cut to 20 of its 26 characters; error statuses give
    // an empty string.
    const struct { const char *yol; const char *beklenen; } durumlar[] = {
        {"/ip", "203.0.113.7"}, {"/yonlendir", "203.0.113.7"}, {"/uzun", "0123456789ABCDEFGHIJ"},
        {"/yok", ""}, {"/hata", ""},
    };
    for (const auto &d : durumlar) {
        OrtamDegiskeni ortam(sunucu.adres(QLatin1String(d.yol)));
        EXPECT_EQ(DisIpAdresi(), QLatin1String(d.beklenen)) << d.yol;
    }
    OrtamDegiskeni kapali(QStringLiteral("http://127.0.0.1:%1/").arg(kapaliPort()));
    EXPECT_EQ(DisIpAdresi(), QString());
}

TEST(AgYoklamaTest, DisIpServisiDefaultsToThePublicService)
{
    OrtamDegiskeni ortam(QStringLiteral("http://ip.ornek.test/"));
    EXPECT_EQ(DisIpServisi(), QStringLiteral("http://ip.ornek.test/"));
    // Unsetting the variable inside the scope is undone by the destructor, which restores the
    // value or unsets it again.
    qunsetenv("DORVEX_IP_SERVISI");
    EXPECT_EQ(DisIpServisi(), QStringLiteral("http://api.ipify.org/"));
}
