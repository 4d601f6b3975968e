#include "AgYoklama.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

namespace {

// One HTTP GET with a hard time-out, run in a local event loop so that callers can stay
// synchronous. The proxy is whatever the application's network settings say.
class HttpYoklama
{
public:
    struct Sonuc
    {
        bool cevapGeldi = false; // a status line arrived before the time-out
        int durum = 0;           // HTTP status code
        bool hataYok = false;    // transfer finished without a network or HTTP error
        QByteArray govde;
    };

    // yonlendirmeIzle: follow redirects (the IP service) or report them as they are (302).
    // govdeGerekli: wait for the whole reply, otherwise stop at the status line.
    static Sonuc getir(const QUrl &adres, int zamanAsimiMs, bool yonlendirmeIzle, bool govdeGerekli)
    {
        Sonuc sonuc;
        if (!adres.isValid() || adres.host().isEmpty())
            return sonuc;

        QNetworkRequest istek(adres);
        istek.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("InetURL:/1.0"));
        istek.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        istek.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
        istek.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                           yonlendirmeIzle ? QNetworkRequest::NoLessSafeRedirectPolicy
                                           : QNetworkRequest::ManualRedirectPolicy);

        QNetworkAccessManager yonetici;
        QNetworkReply *yanit = yonetici.get(istek); // owned by yonetici
        QEventLoop dongu;
        QTimer zamanlayici;
        zamanlayici.setSingleShot(true);
        QObject::connect(&zamanlayici, &QTimer::timeout, &dongu, &QEventLoop::quit);
        QObject::connect(yanit, &QNetworkReply::finished, &dongu, &QEventLoop::quit);
        if (!govdeGerekli) {
            QObject::connect(yanit, &QNetworkReply::metaDataChanged, &dongu, [&] {
                if (yanit->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
                    dongu.quit();
            });
        }
        zamanlayici.start(qMax(0, zamanAsimiMs));
        if (!yanit->isFinished())
            dongu.exec(QEventLoop::ExcludeUserInputEvents);

        const QVariant durum = yanit->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        sonuc.cevapGeldi = durum.isValid();
        sonuc.durum = durum.toInt();
        if (yanit->isFinished()) {
            sonuc.hataYok = yanit->error() == QNetworkReply::NoError;
            sonuc.govde = yanit->readAll();
        } else {
            yanit->abort();
        }
        return sonuc;
    }
};

} // namespace

bool AdresErisilebilir(const QString &adres, int zamanAsimiMs)
{
    const QString kucuk = adres.toLower();
    const QString tamAdres = kucuk.contains(QLatin1String("https://")) || kucuk.contains(QLatin1String("http://"))
                                 ? adres.trimmed()
                                 : QStringLiteral("http://") + adres.trimmed();
    const auto sonuc = HttpYoklama::getir(QUrl(tamAdres), zamanAsimiMs, false, false);
    return sonuc.cevapGeldi && (sonuc.durum == 200 || sonuc.durum == 302);
}

bool PortAcikMi(const QString &host, int port, int zamanAsimiMs)
{
    if (host.trimmed().isEmpty() || port <= 0 || port > 65535)
        return false;
    QTcpSocket soket;
    soket.setProxy(QNetworkProxy::NoProxy); // the port itself is probed, not a proxy
    soket.connectToHost(host.trimmed(), quint16(port));
    const bool acik = soket.waitForConnected(qMax(0, zamanAsimiMs));
    soket.abort();
    return acik;
}

QString DisIpServisi()
{
    const QString ortam = qEnvironmentVariable("DORVEX_IP_SERVISI").trimmed();
    return ortam.isEmpty() ? QStringLiteral("http://api.ipify.org/") : ortam;
}

QString DisIpAdresi(int zamanAsimiMs)
{
    const auto sonuc = HttpYoklama::getir(QUrl(DisIpServisi()), zamanAsimiMs, true, true);
    if (!sonuc.hataYok || sonuc.durum != 200)
        return {};
    return QString::fromUtf8(sonuc.govde).left(20).trimmed();
}
