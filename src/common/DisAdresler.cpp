/*
 * Builds the outside addresses from the build's macro values or from an override kept in one
 * function-local optional, which adresler checks first on every call. Each address function calls
 * adresler afresh, so adresleriAyarla or adresleriSifirla takes effect on the next address built.
 */
#include "common/DisAdresler.h"

#include <QUrlQuery>
#include <optional>

#ifndef DORVEX_EBELGE_PORTALI
#define DORVEX_EBELGE_PORTALI "http://127.0.0.1:8766/ebelge"
#endif
#ifndef DORVEX_KARGO_TAKIP
#define DORVEX_KARGO_TAKIP "http://127.0.0.1:8766"
#endif
#ifndef DORVEX_KARGO_MUSTERI_NO
#define DORVEX_KARGO_MUSTERI_NO "000000000"
#endif

namespace DisAdresler {

namespace {

constexpr const char *KargoYolu = "/iactive/mngkargo_gonderitakip.asp";

std::optional<Adresler> &yerine()
{
    static std::optional<Adresler> a;
    return a;
}

QString sonBoluSuz(QString s)
{
    while (s.endsWith(QLatin1Char('/')))
        s.chop(1);
    return s;
}

QString sorguDegeri(const QString &deger)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(deger));
}

} // namespace

Adresler adresler()
{
    if (yerine())
        return *yerine();
    return {QStringLiteral(DORVEX_EBELGE_PORTALI), QStringLiteral(DORVEX_KARGO_TAKIP),
            QStringLiteral(DORVEX_KARGO_MUSTERI_NO)};
}

void adresleriAyarla(const Adresler &a)
{
    yerine() = a;
}

void adresleriSifirla()
{
    yerine().reset();
}

QUrl eBelgeAdresi(const QString &musteriId, const QString &uuid, const QString &tip)
{
    QUrl adres(sonBoluSuz(adresler().eBelgePortali) + QStringLiteral("/home/index"));
    QUrlQuery sorgu;
    sorgu.addQueryItem(QStringLiteral("MusteriId"), sorguDegeri(musteriId));
    sorgu.addQueryItem(QStringLiteral("uuid"), sorguDegeri(uuid));
    sorgu.addQueryItem(QStringLiteral("Tip"), sorguDegeri(tip));
    adres.setQuery(sorgu);
    return adres;
}

QString kargoTakipOnEki()
{
    return sonBoluSuz(adresler().kargoTakip) + QLatin1String(KargoYolu) + QStringLiteral("?txtSiparisNo=");
}

QString kargoTakipSonEki()
{
    return QStringLiteral("&musterino=") + sorguDegeri(adresler().kargoMusteriNo);
}

QUrl kargoTakipAdresi(const QString &kargoNo)
{
    // The shipment number is percent-encoded between the fixed prefix and suffix, and the whole
    // text is parsed in strict mode.
    return QUrl(kargoTakipOnEki() + sorguDegeri(kargoNo) + kargoTakipSonEki(), QUrl::StrictMode);
}

QString kargoNumarasi(const QString &belgeNo)
{
    // For "IRS0001234567" this gives "234567".
    return belgeNo.right(6);
}

} // namespace DisAdresler
