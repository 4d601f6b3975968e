/*
 * Builds the database statements behind the aging views and turns their outputs into typed values.
 * sekmeSorgusu and bolgeSorgusu return unopened statements with their parameters bound, for a grid
 * model to open; sekmeBasligi then reads the outputs of the opened tab statement.
 * yaslandirmaRaporVerisi opens its own statement and copies each row and the outputs into a
 * rapor::Veri. YaslandirmaRaporu wraps it with the no-debt message. Dates pass through tarihSaat,
 * so each database's date form ends as a QDateTime.
 */
#include "finance/YaslandirmaOkumalari.h"

#include "common/Mesajlar.h"
#include "data/IfadeKatalogu.h"
#include "data/Sorgu.h"
#include "session/Oturum.h"
#include "session/TProgramUser.h"
#include "settings/TProperties.h"

#include <QSqlRecord>

namespace {

// Time-out of 90 seconds, set on each of the three statements built here.
constexpr int ZamanAsimi = 90;

// The declared sample values give each parameter its type. ciktilariBagla binds nulls of these
// types, so ODEMEVADE is a date here and a date-time in the RNK statement.
const Ifade spYaslandirma{"spYaslandirma",
                          "EXEC qp_GetYaslandirma :CARIKOD,:GECIKMEGUN,:ODEMEVADE,:CARIISIM,:CARIADRES,:CARIL,"
                          ":CARIILCE,:CARITEL,:CARIKOSULKOD",
                          {{"CARIKOD", QStringLiteral("C0001")},
                           {"GECIKMEGUN", 0},
                           {"ODEMEVADE", QDate()},
                           {"CARIISIM", QString()},
                           {"CARIADRES", QString()},
                           {"CARIL", QString()},
                           {"CARIILCE", QString()},
                           {"CARITEL", QString()},
                           {"CARIKOSULKOD", QString()}}};

const Ifade spYaslandirmaRNK{"spYaslandirmaRNK",
                             "EXEC qp_GetYaslandirmaRNK :CARIKOD,:GECIKMEGUN,:ODEMEVADE,:CARIISIM,:CARIADRES,:CARIL,"
                             ":CARIILCE,:CARITEL,:CARIKOSULKOD,:KULL2S,:KULL3S,:KULL4S,:KULL6S,:KULL8S,:KULL8N",
                             {{"CARIKOD", QStringLiteral("C0001")},
                              {"GECIKMEGUN", 0},
                              {"ODEMEVADE", QDateTime()},
                              {"CARIISIM", QString()},
                              {"CARIADRES", QString()},
                              {"CARIL", QString()},
                              {"CARIILCE", QString()},
                              {"CARITEL", QString()},
                              {"CARIKOSULKOD", QString()},
                              {"KULL2S", QString()},
                              {"KULL3S", QString()},
                              {"KULL4S", QString()},
                              {"KULL6S", QString()},
                              {"KULL8S", QString()},
                              {"KULL8N", 0.0}}};

const Ifade qryPlasiyerYaslandirma{"qryPlasiyerYaslandirma", "EXEC qp_BolgeYaslandirmaListesi :PLASIYERKODU",
                                   {{"PLASIYERKODU", QStringLiteral("P01")}}};

// The outputs' initial values, as the statements declare them.
void ciktilariBagla(Sorgu &q, const Ifade &ifade, const QString &cariKod)
{
    // Every declared parameter is bound. CARIKOD gets the customer's code; each other parameter
    // gets a null of its sample value's type, so the statement always receives a typed value.
    for (auto it = ifade.ornekDegerler().cbegin(); it != ifade.ornekDegerler().cend(); ++it)
        q.bagla(it.key(), it.key() == QLatin1String("CARIKOD") ? QVariant(cariKod)
                                                               : QVariant(it.value().metaType()));
    // GECIKMEGUN is bound again with 0 after the loop, replacing its typed null.
    q.bagla(QStringLiteral("GECIKMEGUN"), 0);
}

QString metin(const Sorgu &q, const char *ad)
{
    // A missing or null output gives an empty string.
    return q.cikti(QLatin1String(ad)).toString();
}

// SQLite hands dates over as text, PostgreSQL as date-times.
QDateTime tarihSaat(const QVariant &deger)
{
    // Null gives an invalid QDateTime, which the callers treat as no date.
    if (deger.isNull())
        return {};
    if (deger.metaType().id() == QMetaType::QDate)
        return QDateTime(deger.toDate(), QTime(0, 0));
    if (deger.metaType().id() == QMetaType::QDateTime)
        return deger.toDateTime();
    // Text is first read as "yyyy-MM-dd HH:mm:ss" from its first 19 characters, so trailing
    // fractions or zones are cut off. If that fails, the first 10 characters are read as an ISO
    // date at midnight. Text that fits neither form gives an invalid value.
    QDateTime t = QDateTime::fromString(deger.toString().left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!t.isValid())
        t = QDateTime(QDate::fromString(deger.toString().left(10), Qt::ISODate), QTime(0, 0));
    return t;
}

} // namespace

namespace YaslandirmaOkumalari {

std::unique_ptr<Sorgu> sekmeSorgusu(Baglanti &db, const QString &cariKod)
{
    // Uses the RNK statement, which adds the KULL outputs that the tab header shows.
    auto q = std::make_unique<Sorgu>(db, spYaslandirmaRNK);
    q->setZamanAsimi(ZamanAsimi);
    ciktilariBagla(*q, spYaslandirmaRNK, cariKod);
    return q;
}

SekmeBasligi sekmeBasligi(const Sorgu &q)
{
    SekmeBasligi b;
    b.gecikmeGun = q.cikti(QStringLiteral("GECIKMEGUN")).toInt();
    b.odemeVade = tarihSaat(q.cikti(QStringLiteral("ODEMEVADE")));
    b.isim = metin(q, "CARIISIM");
    b.adres = metin(q, "CARIADRES");
    b.il = metin(q, "CARIL");
    b.ilce = metin(q, "CARIILCE");
    b.tel = metin(q, "CARITEL");
    b.kosulKodu = metin(q, "CARIKOSULKOD");
    b.kull2s = metin(q, "KULL2S");
    b.kull3s = metin(q, "KULL3S");
    b.kull4s = metin(q, "KULL4S");
    b.kull6s = metin(q, "KULL6S");
    b.kull8s = metin(q, "KULL8S");
    b.kull8n = q.cikti(QStringLiteral("KULL8N")).toDouble();
    return b;
}

std::unique_ptr<Sorgu> bolgeSorgusu(Baglanti &db, const QVariant &plasiyerKodu)
{
    auto q = std::make_unique<Sorgu>(db, qryPlasiyerYaslandirma);
    q->setZamanAsimi(ZamanAsimi);
    // A null code is bound as a null of string type rather than an untyped null; any other value
    // is bound as its string form.
    q->bagla(QStringLiteral("PLASIYERKODU"),
             plasiyerKodu.isNull() ? QVariant(QMetaType::fromType<QString>()) : QVariant(plasiyerKodu.toString()));
    return q;
}

} // namespace YaslandirmaOkumalari

std::optional<rapor::Veri> yaslandirmaRaporVerisi(Oturum &oturum, const QString &cariKod)
{
    Sorgu q(oturum.dbSirket(), spYaslandirma);
    q.setZamanAsimi(ZamanAsimi);
    ciktilariBagla(q, spYaslandirma, cariKod);
    // Unlike the tab and region statements, this one is opened here. An empty result means no open
    // debt and gives nothing.
    q.ac();
    if (q.bos())
        return std::nullopt;

    rapor::Veri veri;
    double borcToplami = 0;
    // Each row becomes a map keyed by column name, with dates, texts, amounts and days converted
    // to fixed types for the printout.
    for (; !q.sonda(); q.sonraki()) {
        QVariantMap satir;
        for (const char *ad : {"TARIH", "VADE"})
            satir.insert(QLatin1String(ad), tarihSaat(q.deger(QLatin1String(ad))));
        for (const char *ad : {"FISNO", "ACIKLAMA"})
            satir.insert(QLatin1String(ad), q.deger(QLatin1String(ad)).toString());
        for (const char *ad : {"TUTAR", "ADAT", "TOPLAM"})
            satir.insert(QLatin1String(ad), q.deger(QLatin1String(ad)).toDouble());
        satir.insert(QStringLiteral("GUN"), q.deger(QStringLiteral("GUN")).toInt());
        // Overwritten on every row, so the value ends as the TOPLAM of the last row read.
        borcToplami = satir.value(QStringLiteral("TOPLAM")).toDouble();
        veri.satirlar << satir;
    }

    // Typed outputs: a missing one is 0 and no date, as the printout expects.
    const int cariGun = q.cikti(QStringLiteral("GECIKMEGUN")).toInt();
    const QDate odemeTarihi = tarihSaat(q.cikti(QStringLiteral("ODEMEVADE"))).date();

    QVariantMap &d = veri.degiskenler;
    d.insert(QStringLiteral("FirmaUnvan"), oturum.ayarlar().FirmaUnvan);
    d.insert(QStringLiteral("CariKod"), cariKod);
    d.insert(QStringLiteral("CariIsim"), metin(q, "CARIISIM"));
    d.insert(QStringLiteral("CariAdres"), metin(q, "CARIADRES"));
    d.insert(QStringLiteral("CariIL"), metin(q, "CARIL"));
    d.insert(QStringLiteral("CariILCE"), metin(q, "CARIILCE"));
    d.insert(QStringLiteral("CariTEL"), metin(q, "CARITEL"));
    // The condition code is filled only for a representative login; other logins print an empty
    // KOSUL.
    d.insert(QStringLiteral("KOSUL"), oturum.kullanici().Plasiyermi ? metin(q, "CARIKOSULKOD") : QString());
    d.insert(QStringLiteral("CariGun"), cariGun);
    d.insert(QStringLiteral("BorcToplami"), borcToplami);
    d.insert(QStringLiteral("OdemeTarihi"), odemeTarihi);
    return veri;
}

std::optional<rapor::Veri> YaslandirmaRaporu(Oturum &oturum, const QString &cariKod)
{
    std::optional<rapor::Veri> veri = yaslandirmaRaporVerisi(oturum, cariKod);
    // No data shows the positive-icon message, and the empty optional is still returned.
    if (!veri)
        MesajGoster(QStringLiteral("Müşterinin borcu bulunmamaktadır."), MesajTuru::Olumlu);
    return veri;
}
