/*
 * Implements the customer statement and invoice reads as named statements (Ifade) run through
 * Sorgu on a given connection. Functions returning a unique_ptr<Sorgu> only bind values and leave
 * opening to the caller; the others bind, open, walk the result and copy it into plain values.
 * Statement rows pass through dokumSatirlari and dokumSatiri, which fix each column's type. Every
 * date read here goes through zamanDegeri, so text and native date values come out alike. A result
 * with no row gives std::nullopt, zero totals or empty texts.
 */
#include "finance/CariHareketOkumalari.h"

#include "data/IfadeKatalogu.h"
#include "data/Sorgu.h"

#include <QSqlField>
#include <QSqlRecord>

namespace CariHareketOkumalari {

namespace {


// TBORC and TALACAK are parameters like CARIKOD; the functions below bind 0.0 to them, and the
// printed statement reads their values back with cikti after the run.
const Ifade spCariHareket{"spCariHareket", "EXEC qp_CariHareket :CARIKOD,:TBORC,:TALACAK",
                          {{"CARIKOD", QStringLiteral("C0001")}, {"TBORC", 0.0}, {"TALACAK", 0.0}}};

const Ifade qryAylikBorc{"qryAylikBorc", "EXEC qp_GetAylikBorc :CARIKOD", {{"CARIKOD", QStringLiteral("C0001")}}};

const Ifade spCariHareketDokumu{"spCariHareketDokumu",
                                "EXEC qp_CariHareketDokumu :CARIKOD,:TBORC,:TALACAK,:CARIISIM,:CARIADRES,:CARIL,"
                                ":CARIILCE,:CARITEL",
                                {{"CARIKOD", QStringLiteral("C0001")},
                                 {"TBORC", 0.0},
                                 {"TALACAK", 0.0},
                                 {"CARIISIM", QString()},
                                 {"CARIADRES", QString()},
                                 {"CARIL", QString()},
                                 {"CARIILCE", QString()},
                                 {"CARITEL", QString()}}};

const Ifade qryOncekiSeneHareket{"qryOncekiSeneHareket", "EXEC qp_OncekiSeneCariHareket :CARIKOD",
                                 {{"CARIKOD", QStringLiteral("C0001")}}};
const Ifade qryOncekiSeneToplam{"qryOncekiSeneToplam", "EXEC qp_OncekiSeneCariToplam :CARIKOD",
                                {{"CARIKOD", QStringLiteral("C0001")}}};

const Ifade qryFatura{"qryFatura",
                      "SELECT TB_CARISABIT.CARI_KOD, TB_CARISABIT.CARI_ISIM, TB_CARISABIT.ADRES1, TB_CARISABIT.IL,"
                      " TB_CARISABIT.ILCE, dbo.qf_EBelge(TBLFATUIRS.FATIRS_NO, TBLFATUIRS.CARI_KODU) AS EBELGEMI,"
                      " TBLFATUIRS.GENELTOPLAM - TBLFATUIRS.KDV AS ARATOPLAM, TBLFATUIRS.*"
                      " FROM TBLFATUIRS INNER JOIN TB_CARISABIT ON TB_CARISABIT.CARI_KOD = TBLFATUIRS.CARI_KODU"
                      " WHERE TBLFATUIRS.FATIRS_NO = :NO AND TBLFATUIRS.CARI_KODU = :KOD AND TBLFATUIRS.TARIH = :TARIH",
                      {{"NO", QStringLiteral("A00000000000001")},
                       {"KOD", QStringLiteral("C0001")},
                       {"TARIH", QDateTime(QDate(2026, 6, 1), QTime(0, 0))}}};

const Ifade qryFaturaSatir{"qryFaturaSatir", "EXEC qp_FaturaDetay :CARIKOD,:FTIRSIP,:GCKOD,:BGTIP,:FATIRSNO,:SUBEKODU",
                           {{"CARIKOD", QStringLiteral("C0001")},
                            {"FTIRSIP", QStringLiteral("1")},
                            {"GCKOD", QStringLiteral("C")},
                            {"BGTIP", QStringLiteral("F")},
                            {"FATIRSNO", QStringLiteral("A00000000000001")},
                            {"SUBEKODU", 0}}};

const Ifade qryFaturaEk{"qryFaturaEk",
                        "SELECT ACIK1, ACIK2, ACIK3, ACIK4 FROM TBLFATUEK WHERE SUBE_KODU = :SUBE_KODU AND FKOD = :FKOD"
                        " AND FATIRSNO = :FATIRSNO AND CKOD = :CKOD",
                        {{"SUBE_KODU", 0},
                         {"FKOD", QStringLiteral("1")},
                         {"FATIRSNO", QStringLiteral("A00000000000001")},
                         {"CKOD", QStringLiteral("C0001")}}};

const Ifade qryEBelgeBilgi{"qryEBelgeBilgi", "EXEC qp_eBelgeBilgi :BELGENO",
                           {{"BELGENO", QStringLiteral("A00000000000001")}}};

// Selects twelve columns in a fixed order; hesapSifreleri reads them back by position 0 to 11, so
// the order here is the order of its result.
const Ifade qryNetsisSifre{"qryNetsisSifre",
                           "SELECT sifre1,sifre2,sifre3,sifre4,sifre5,sifre6,sifre7,sifre8,sifre9,sifre10,sifre11,"
                           "sifre12 from tb_carisabit WHERE tb_carisabit.cari_kod=:cari_kod",
                           {{"cari_kod", QStringLiteral("C0001")}}};

// The columns of a printed statement, and which of them are dates.
const char *const DokumKolonlari[] = {"TARIH", "BELGE_NO", "VADE_TARIHI", "BORC", "ALACAK", "BAKIYE", "ACIKLAMA"};

QVariantMap dokumSatiri(const Sorgu &q)
{
    QVariantMap satir;
    for (const char *k : DokumKolonlari) {
        const QString ad = QLatin1String(k);
        const QVariant v = q.deger(ad);
        if (ad == QLatin1String("TARIH") || ad == QLatin1String("VADE_TARIHI")) {
            const QDateTime z = zamanDegeri(v);
            satir.insert(ad, z.isValid() ? QVariant(z.date()) : QVariant(QMetaType::fromType<QDate>()));
        } else if (ad == QLatin1String("BELGE_NO") || ad == QLatin1String("ACIKLAMA")) {
            satir.insert(ad, v.isNull() ? QString() : v.toString());
        } else {
            satir.insert(ad, v.toDouble());
        }
    }
    return satir;
}

QList<QVariantMap> dokumSatirlari(Sorgu &q)
{
    QList<QVariantMap> satirlar;
    // Walks from the query's current position to its end, so it needs an opened query and leaves
    // it at the end; a second call on the same query returns an empty list.
    for (; !q.sonda(); q.sonraki())
        satirlar << dokumSatiri(q);
    return satirlar;
}

} // namespace

QDateTime zamanDegeri(const QVariant &deger)
{
    // Invalid values and SQL nulls both give an invalid QDateTime.
    if (!deger.isValid() || deger.isNull())
        return {};
    // Native date-time values are returned as they are; a plain date gets midnight.
    switch (deger.metaType().id()) {
    case QMetaType::QDateTime:
        return deger.toDateTime();
    case QMetaType::QDate:
        return QDateTime(deger.toDate(), QTime(0, 0));
    default:
        break;
    }
    // Text is tried against four shapes, longest first: yyyy-MM-dd HH:mm:ss.zzz on the first 23
    // characters, the same without milliseconds on 19, ISO with a T separator on 19, then a bare
    // ISO date on 10 taken as midnight. Cutting to those lengths means anything after the matched
    // part is ignored.
    const QString metin = deger.toString().trimmed();
    QDateTime z = QDateTime::fromString(metin.left(23), QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    if (!z.isValid())
        z = QDateTime::fromString(metin.left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!z.isValid())
        z = QDateTime::fromString(metin.left(19), Qt::ISODate);
    if (!z.isValid()) {
        const QDate g = QDate::fromString(metin.left(10), Qt::ISODate);
        if (g.isValid())
            z = QDateTime(g, QTime(0, 0));
    }
    return z;
}

std::unique_ptr<Sorgu> cariHareketSorgusu(Baglanti &db, const QString &cariKod)
{
    auto q = std::make_unique<Sorgu>(db, spCariHareket);
    // The grid statement gets a 90 s timeout; the monthly-debt query keeps Sorgu's default.
    q->setZamanAsimi(90);
    q->bagla(QStringLiteral("CARIKOD"), cariKod);
    q->bagla(QStringLiteral("TBORC"), 0.0);
    q->bagla(QStringLiteral("TALACAK"), 0.0);
    return q;
}

std::unique_ptr<Sorgu> aylikBorcSorgusu(Baglanti &db, const QString &cariKod)
{
    auto q = std::make_unique<Sorgu>(db, qryAylikBorc);
    q->bagla(QStringLiteral("CARIKOD"), cariKod);
    return q;
}

Dokum cariHareketDokumu(Baglanti &db, const QString &cariKod)
{
    Sorgu q(db, spCariHareketDokumu);
    q.setZamanAsimi(90);
    q.bagla(QStringLiteral("CARIKOD"), cariKod);
    for (const char *ad : {"TBORC", "TALACAK"})
        q.bagla(QLatin1String(ad), 0.0);
    for (const char *ad : {"CARIISIM", "CARIADRES", "CARIL", "CARIILCE", "CARITEL"})
        q.bagla(QLatin1String(ad), QString());
    // The query is opened once; its rows are walked first, and the seven output values are read
    // with cikti afterwards.
    q.ac();
    Dokum d;
    d.satirlar = dokumSatirlari(q);
    d.toplamBorc = q.cikti(QStringLiteral("TBORC")).toDouble();
    d.toplamAlacak = q.cikti(QStringLiteral("TALACAK")).toDouble();
    d.isim = q.cikti(QStringLiteral("CARIISIM")).toString();
    d.adres = q.cikti(QStringLiteral("CARIADRES")).toString();
    d.il = q.cikti(QStringLiteral("CARIL")).toString();
    d.ilce = q.cikti(QStringLiteral("CARIILCE")).toString();
    d.tel = q.cikti(QStringLiteral("CARITEL")).toString();
    return d;
}

QList<QVariantMap> oncekiSeneHareketleri(Baglanti &db, const QString &cariKod)
{
    Sorgu q(db, qryOncekiSeneHareket);
    q.setZamanAsimi(90);
    q.bagla(QStringLiteral("CARIKOD"), cariKod);
    q.ac();
    return dokumSatirlari(q);
}

std::pair<double, double> oncekiSeneToplami(Baglanti &db, const QString &cariKod)
{
    Sorgu q(db, qryOncekiSeneToplam);
    q.setZamanAsimi(90);
    q.bagla(QStringLiteral("CARIKOD"), cariKod);
    q.ac();
    // No row yields zero debit and zero credit; otherwise the first row's columns 0 and 1 are
    // returned as debit and credit.
    if (q.sonda())
        return {0.0, 0.0};
    return {q.deger(0).toDouble(), q.deger(1).toDouble()};
}

std::optional<QVariantMap> faturaBasligi(Baglanti &db, const QString &faturaNo, const QString &cariKodu,
                                         const QDateTime &tarih)
{
    Sorgu q(db, qryFatura);
    // The number and the customer code are cut to their first 15 characters before binding;
    // shorter values pass unchanged.
    q.bagla(QStringLiteral("NO"), faturaNo.left(15));
    q.bagla(QStringLiteral("KOD"), cariKodu.left(15));
    q.bagla(QStringLiteral("TARIH"), tarih);
    q.ac();
    if (q.sonda())
        return std::nullopt;
    const QSqlRecord kayit = q.kayit();
    QVariantMap baslik;
    // Field names are upper-cased, so columns that differ only in case collide and the first one
    // is kept. The joined customer columns and the computed EBELGEMI and ARATOPLAM come before
    // TBLFATUIRS.* in the select list.
    for (int i = 0; i < kayit.count(); ++i) {
        const QString ad = kayit.fieldName(i).toUpper();
        if (baslik.contains(ad))
            continue; // the customer's columns come first and win
        QVariant v = kayit.value(i);
        // Only TARIH, KAYITTARIHI and ODEMETARIHI are turned into QDateTime, or a null QDateTime
        // when unreadable; other columns keep the driver's value type.
        if (ad == QLatin1String("TARIH") || ad == QLatin1String("KAYITTARIHI") || ad == QLatin1String("ODEMETARIHI")) {
            const QDateTime z = zamanDegeri(v);
            v = z.isValid() ? QVariant(z) : QVariant(QMetaType::fromType<QDateTime>());
        }
        baslik.insert(ad, v);
    }
    return baslik;
}

std::pair<QString, QString> gcKodBgTip(const QString &ftirsip)
{
    // The kind is trimmed first, so " 3 " gives C and I; an unknown kind such as "5" gives two
    // empty texts.
    const QString f = ftirsip.trimmed();
    if (f == QLatin1String("1"))
        return {QStringLiteral("C"), QStringLiteral("F")};
    if (f == QLatin1String("2"))
        return {QStringLiteral("G"), QStringLiteral("F")};
    if (f == QLatin1String("3"))
        return {QStringLiteral("C"), QStringLiteral("I")};
    if (f == QLatin1String("4"))
        return {QStringLiteral("G"), QStringLiteral("I")};
    return {QString(), QString()};
}

std::unique_ptr<Sorgu> faturaSatirlariSorgusu(Baglanti &db, const QString &cariKodu, const QString &ftirsip,
                                              const QString &faturaNo, int subeKodu)
{
    // GCKOD and BGTIP are derived from the kind rather than passed in, so an unknown kind binds
    // two empty texts into qp_FaturaDetay.
    const auto [gcKod, bgTip] = gcKodBgTip(ftirsip);
    auto q = std::make_unique<Sorgu>(db, qryFaturaSatir);
    q->bagla(QStringLiteral("CARIKOD"), cariKodu);
    q->bagla(QStringLiteral("FTIRSIP"), ftirsip);
    q->bagla(QStringLiteral("GCKOD"), gcKod);
    q->bagla(QStringLiteral("BGTIP"), bgTip);
    q->bagla(QStringLiteral("FATIRSNO"), faturaNo);
    q->bagla(QStringLiteral("SUBEKODU"), subeKodu);
    return q;
}

QStringList faturaEkAlanlari(Baglanti &db, int subeKodu, const QString &ftirsip, const QString &faturaNo,
                             const QString &cariKodu)
{
    Sorgu q(db, qryFaturaEk);
    q.bagla(QStringLiteral("SUBE_KODU"), subeKodu);
    q.bagla(QStringLiteral("FKOD"), ftirsip);
    q.bagla(QStringLiteral("FATIRSNO"), faturaNo);
    q.bagla(QStringLiteral("CKOD"), cariKodu);
    q.ac();
    QStringList alanlar;
    // Always returns exactly four texts: with no row each is empty; otherwise they are ACIK1 to
    // ACIK4 of the first row as text.
    for (int i = 0; i < 4; ++i)
        alanlar << (q.sonda() ? QString() : q.deger(i).toString());
    return alanlar;
}

std::optional<EBelge> eBelgeBilgisi(Baglanti &db, const QString &belgeNo)
{
    Sorgu q(db, qryEBelgeBilgi);
    q.bagla(QStringLiteral("BELGENO"), belgeNo);
    q.ac();
    if (q.sonda())
        return std::nullopt;
    // Only the first row is read, by the column names TIP and UUID.
    return EBelge{q.deger(QStringLiteral("TIP")).toString(), q.deger(QStringLiteral("UUID")).toString()};
}

std::optional<QStringList> hesapSifreleri(Baglanti &db, const QString &kullaniciKodu)
{
    Sorgu q(db, qryNetsisSifre);
    q.bagla(QStringLiteral("cari_kod"), kullaniciKodu);
    q.ac();
    // An unknown code gives std::nullopt; a known one always gives twelve texts, with a null
    // column becoming an empty text.
    if (q.sonda())
        return std::nullopt;
    QStringList sifreler;
    for (int i = 0; i < 12; ++i)
        sifreler << q.deger(i).toString();
    return sifreler;
}

} // namespace CariHareketOkumalari
