/*
 * Turns a customer's marked basket rows into an order inside one transaction, and tells whether a
 * request key already saved one. qp_SiparisKaydetDepo takes the customer's lock, returns early
 * when the request key names an order, and checks the login, customer card, settings and terminal
 * rights. It then locks the scope's marked rows and prices them again through
 * fiyatliSepetSatirlari. The sums are checked against the limits and the expected total before the
 * header, the detail lines (satirlariYaz) and their tb_siparis_temp copy are written, and the
 * claimed rows are deleted by key. Every refusal throws VeritabaniHatasi through reddet.
 * qp_SiparisIstekBul shares the lock key and the lookup.
 */
#include "appdb/prosedurler/SiparisKayitProsedurleri.h"

#include "appdb/prosedurler/OturumSahibi.h"
#include "appdb/prosedurler/SepetProsedurleri.h"
#include "data/Baglanti.h"
#include "data/MotorLehcesi.h"
#include "data/Prosedur.h"
#include "data/VeritabaniHatasi.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QList>
#include <algorithm>
#include <QStringList>
#include <QtEndian>
#include <cmath>

namespace {

// Lines written per INSERT: few round trips, well below every engine's parameter limit.
constexpr int satirBlogu = 100;

// The transaction lock of one customer's order saves. A stable hash (qHash is seeded per
// process), with its own prefix so that other users of the lock never share a key.
qint64 cariKilidi(const QString &cariKod)
{
    // The first eight bytes of the digest, read big-endian, become the signed 64-bit key. The same
    // customer code always maps to the same key across processes.
    const QByteArray ozet =
        QCryptographicHash::hash(QByteArrayLiteral("tb_siparis:") + cariKod.toUtf8(), QCryptographicHash::Sha1);
    return qFromBigEndian<qint64>(ozet.constData());
}

void kilitle(ProsedurBaglami &b, const QString &cariKod)
{
    // The dialect builds the lock statement for the engine. An empty text means that engine has no
    // such lock, and nothing is run.
    const QString kilit = MotorLehcesi::icin(b.baglanti().motor()).islemKilidi(cariKilidi(cariKod));
    if (!kilit.isEmpty())
        b.calistir(kilit).next();
}

// The order a request key names, for the customer; 0 when none.
qint64 anahtarlaKayitli(ProsedurBaglami &b, const QString &cariKod, const QString &anahtar)
{
    // An empty key never matches anything, so no query is made.
    if (anahtar.isEmpty())
        return 0;
    QSqlQuery q = b.calistir(QStringLiteral("SELECT siparis_no FROM tb_siparis WHERE ISTEK_ANAHTARI = :SK_ANAHTAR"
                                            " AND cari_kodu = :SK_CARI"),
                             {{QStringLiteral("SK_ANAHTAR"), anahtar}, {QStringLiteral("SK_CARI"), cariKod}});
    return q.next() ? q.value(0).toLongLong() : 0;
}

[[noreturn]] void reddet(const QString &neden)
{
    throw VeritabaniHatasi(neden);
}

QString siparisNoMesaji(qint64 no)
{
    return QStringLiteral(" Sipariş No : %1").arg(no);
}

struct Ayarlar
{
    bool faturaKilit = false, tumKilit = false, siparisLimitAktif = false;
    double siparisLimitTutar = 0, kargoLimitTutar = 0;
    QString faturaMesaj, tumMesaj, siparisLimitMesaj;
};

// With no tb_ayarlar row every lock and limit stays off. kargoLimitTutar stays 0, so the cargo
// check cannot refuse a non-negative total.
Ayarlar ayarlar(ProsedurBaglami &b)
{
    Ayarlar a;
    QSqlQuery q = b.calistir(QStringLiteral("SELECT FATURA_KILIT, TUM_KILIT, IS_SIPARISLIMIT, SIPARIS_LIMITTUTAR,"
                                            " KARGO_LIMITTUTAR, FATURA_MESAJ, TUM_MESAJ, SIPARIS_LIMITMESAJ"
                                            " FROM tb_ayarlar"));
    if (!q.next())
        return a;
    a.faturaKilit = q.value(0).toBool();
    a.tumKilit = q.value(1).toBool();
    a.siparisLimitAktif = q.value(2).toBool();
    a.siparisLimitTutar = q.value(3).toDouble();
    a.kargoLimitTutar = q.value(4).toDouble();
    a.faturaMesaj = q.value(5).toString().trimmed();
    a.tumMesaj = q.value(6).toString().trimmed();
    a.siparisLimitMesaj = q.value(7).toString().trimmed();
    return a;
}

struct CariKarti
{
    QString kosulKodu, durum;
    bool kargoLimiti = false;
    int vadeGunu = 0;
};

// One marked basket row as the basket prices it.
struct Satir
{
    qint64 anahtar = 0;
    QString stokKodu, not_, kayitId;
    double miktar = 0, liste = 0, net = 0, kdvOrani = 0, netToplam = 0, kdvliToplam = 0;
    double isk[6] = {0, 0, 0, 0, 0, 0};
};

// Writes the lines in blocks of one multi-row INSERT each.
void satirlariYaz(ProsedurBaglami &b, const QList<Satir> &satirlar, const QVariantMap &ortak)
{
    static const char *const kolonlar[] = {"SIRA", "STOK", "MIKTAR", "LISTE", "NET", "KDV", "I1", "I2",
                                           "I3", "I4", "I5", "I6", "NOT", "KAYIT"};
    // For example, 250 lines give three INSERTs covering 0–99, 100–199 and 200–249. Parameter
    // prefixes restart at SD0_ in each block, while SIRA keeps counting (101, 102, …).
    for (qsizetype bas = 0; bas < satirlar.size(); bas += satirBlogu) {
        const qsizetype son = qMin(satirlar.size(), bas + satirBlogu);
        QVariantMap p = ortak;
        QStringList degerler;
        for (qsizetype i = bas; i < son; ++i) {
            const Satir &s = satirlar.at(i);
            // Each line binds 14 parameters of its own plus the six shared ones in ortak. A full
            // block of 100 lines binds 1406 parameters.
            const QString o = QStringLiteral("SD%1_").arg(i - bas);
            const QVariant deger[] = {int(i + 1), s.stokKodu, s.miktar, s.liste, s.net, s.kdvOrani,
                                      s.isk[0], s.isk[1], s.isk[2], s.isk[3], s.isk[4], s.isk[5],
                                      s.not_, s.kayitId};
            for (int k = 0; k < 14; ++k)
                p.insert(o + QLatin1String(kolonlar[k]), deger[k]);
            // :%1LISTE is bound twice, so brutfiyat and liste_fiat both get the list price.
            degerler << QStringLiteral("(:SK_NO, :%1SIRA, :SK_CARI, :%1STOK, :%1MIKTAR, :%1LISTE, :%1NET, :%1KDV,"
                                       " :%1I1, :%1I2, :%1I3, :%1I4, :%1I5, :%1I6, :%1NOT, :%1LISTE, :SK_KOSUL,"
                                       " :SK_DEPO, :%1KAYIT, :SK_GONDEREN, :SK_TERMINAL)")
                            .arg(o);
        }
        b.calistir(QStringLiteral("INSERT INTO tb_siparisdetay (siparis_no, SIRA, cari_kodu, stok_kodu, miktar,"
                                  " brutfiyat, netfiyat, kdv_orani, isk1, isk2, isk3, isk4, isk5, isk6, sp_not,"
                                  " liste_fiat, kosul_kodu, DEPO_KODU, kayit_id, gonderen_id, terminal_no) VALUES %1")
                       .arg(degerler.join(QStringLiteral(", "))),
                   p);
    }
}

void qp_SiparisKaydetDepo(ProsedurBaglami &b)
{
    const QString cariKod = b.girdi(QStringLiteral("CARIKOD")).toString().trimmed();
    const QString anahtar = b.girdi(QStringLiteral("ISTEKANAHTARI")).toString().trimmed();
    const MotorLehcesi &lehce = MotorLehcesi::icin(b.baglanti().motor());

    // One save per customer at a time: a second one waits here, then finds the rows claimed.
    kilitle(b, cariKod);
    // The lookup runs after the lock, so a second send waits for the first to commit and then
    // finds its order. It answers with YENI 0 and the same MESAJ text a fresh save gives.
    if (const qint64 onceki = anahtarlaKayitli(b, cariKod, anahtar); onceki > 0) {
        b.cikti(QStringLiteral("MESAJ"), siparisNoMesaji(onceki));
        b.sonuc(QStringLiteral("SELECT %1 AS SIPARIS_NO, 0 AS YENI").arg(onceki));
        return;
    }

    // Who orders is the login's, never the arguments'.
    const OturumSahibi sahip = oturumSahibi(b);
    if (!sahip.var)
        reddet(QStringLiteral("Oturumunuz kapanmış; lütfen yeniden giriş yapınız."));
    if (!sahip.cariGorebilir(b, cariKod))
        reddet(QStringLiteral("%1 kodlu cari için sipariş verme yetkiniz yok.").arg(cariKod));
    const QString plasiyermi = sahip.plasiyer ? QStringLiteral("E") : QStringLiteral("H");
    // A customer login sends as its own customer code. A representative sends as its
    // representative code, or its user code when that is empty.
    const QString gonderen = !sahip.plasiyer ? sahip.cariKodu
                             : sahip.plasiyerKodu.isEmpty() ? sahip.kullaniciKodu
                                                            : sahip.plasiyerKodu;

    const QString subeMetni = b.girdi(QStringLiteral("SUBEKODU")).toString().trimmed();
    bool subeSayi = true;
    // subeSayi starts true, so an empty branch passes as 0. Text that is not a number, such as
    // "A1", is refused.
    const int sube = subeMetni.isEmpty() ? 0 : subeMetni.toInt(&subeSayi);
    if (!subeSayi)
        reddet(QStringLiteral("Şube kodu geçersiz: %1").arg(subeMetni));

    CariKarti kart;
    {
        QSqlQuery q = b.calistir(QStringLiteral("SELECT COALESCE(KOSUL_KODU, ''), COALESCE(CARI_DURUMU, ''),"
                                                " IS_KARGOLIMIT, VADE_GUNU FROM tb_carisabit WHERE cari_kod = :SK_CARI"),
                                 {{QStringLiteral("SK_CARI"), cariKod}});
        if (!q.next())
            reddet(QStringLiteral("%1 kodlu cari bulunamadı.").arg(cariKod));
        // COALESCE keeps both codes non-null, and the status is trimmed so "B " still matches "B"
        // below.
        kart = {q.value(0).toString(), q.value(1).toString().trimmed(), q.value(2).toBool(), q.value(3).toInt()};
    }
    const Ayarlar ayar = ayarlar(b);

    // A customer's terminal may be barred from ordering: its own rights row, else the
    // customer's row for every terminal; no row at all grants it.
    if (!sahip.plasiyer) {
        // Ordering by TERMINAL_NO descending puts the terminal's own row ahead of the row for
        // terminal 0. Only that first row decides, and only a false SIPARIS_GECME refuses.
        QSqlQuery q = b.calistir(QStringLiteral("SELECT SIPARIS_GECME FROM tb_cariyetki WHERE CARI_KOD = :SK_CARI"
                                                " AND TERMINAL_NO IN (:SK_TERMINAL, 0) ORDER BY TERMINAL_NO DESC"),
                                 {{QStringLiteral("SK_CARI"), cariKod}, {QStringLiteral("SK_TERMINAL"), sahip.terminalNo}});
        if (q.next() && !q.value(0).toBool())
            reddet(QStringLiteral("Terminal Yetkileri Kısıtlanmış Sipariş Gönderme Hakkınız bulunmamaktadır.."));
    }
    // Status "B" is refused only while the invoice lock is on, and "C" only while the full lock is
    // on. A configured message replaces the default text.
    if (ayar.faturaKilit && kart.durum == QLatin1String("B"))
        reddet(ayar.faturaMesaj.isEmpty() ? QStringLiteral("Cari hesap fatura kesimine kilitli; sipariş kaydedilemez.")
                                          : ayar.faturaMesaj);
    if (ayar.tumKilit && kart.durum == QLatin1String("C"))
        reddet(ayar.tumMesaj.isEmpty() ? QStringLiteral("Cari hesap kilitli; sipariş kaydedilemez.") : ayar.tumMesaj);

    // Claim the marked rows of the scope: locked until the end, so that no basket write
    // changes one between being priced here and leaving the basket. Whose rows the scope
    // holds is the login's kind; the representative code and terminal are what the rows carry.
    QVariantMap degerler;
    degerler.insert(QStringLiteral("PLASIYERMI"), plasiyermi);
    QString kapsam = QStringLiteral("cari_kodu = :CARIKOD");
    // With TUMU true the scope is the customer's whole basket. Otherwise it narrows to the rows
    // carrying the arguments' representative code and terminal and the login's kind.
    if (!b.girdi(QStringLiteral("TUMU")).toBool())
        kapsam += QStringLiteral(" AND plasiyermi = :PLASIYERMI AND COALESCE(plasiyer_kodu, '') ="
                                 " COALESCE(:PLASIYERKODU, '') AND terminal_no = :TERMINALNO");
    {
        // The rows are read to the end and thrown away, because only the locks the lock clause
        // takes matter here. The lock clause is whatever the dialect appends for the engine.
        QSqlQuery kilitli = b.calistir(QStringLiteral("SELECT inckeyno FROM tb_sepet WHERE %1 AND sp_onay = 1%2")
                                           .arg(kapsam, lehce.guncellemeIcinKilitle()),
                                       degerler);
        while (kilitli.next()) {
        }
    }
    const QString fiyatli = fiyatliSepetSatirlari(b, degerler);
    // The priced rows cover the whole scope, so marked rows are filtered again. INCKEYNO breaks
    // ties between rows with the same kayit_zamani.
    QSqlQuery okunan = b.calistir(
        QStringLiteral("SELECT r.INCKEYNO, r.stok_kodu, r.miktar, r.sp_not, r.sepet_kayit, r.URUN_YOK, r.Liste_fiat,"
                       " r.ORAN1, r.ORAN2, r.ORAN3, r.ORAN4, r.ORAN5, r.OZELFIYAT, r.KAMPANYA, r.KDV_ORANI,"
                       " r.NETMALIYET, r.NETTOPLAM, r.KDVLINETTOPLAM"
                       " FROM (%1) r WHERE r.sp_onay = 1 ORDER BY r.kayit_zamani, r.INCKEYNO")
            .arg(fiyatli),
        degerler);
    QList<Satir> satirlar;
    int kalan = 0;
    double brut = 0, iskonto = 0, kdv = 0;
    while (okunan.next()) {
        if (okunan.value(5).toInt() == 1) {
            ++kalan; // gone from the catalogue: not ordered, stays in the basket
            continue;
        }
        Satir s;
        s.anahtar = okunan.value(0).toLongLong();
        s.stokKodu = okunan.value(1).toString();
        s.miktar = okunan.value(2).toDouble();
        s.not_ = okunan.value(3).toString();
        s.kayitId = okunan.value(4).toString();
        s.liste = okunan.value(6).toDouble();
        double zincir[5];
        for (int i = 0; i < 5; ++i)
            zincir[i] = okunan.value(7 + i).toDouble();
        // A positive special price or a campaign flag of 1 replaces the condition chain with one
        // rate. For example, list 100 and net 81 give a single 19 (100 × 0.81 = 81).
        const bool tekOran = okunan.value(12).toDouble() > 0 || okunan.value(13).toInt() == 1;
        s.kdvOrani = okunan.value(14).toDouble();
        s.net = okunan.value(15).toDouble();
        s.netToplam = okunan.value(16).toDouble();
        s.kdvliToplam = okunan.value(17).toDouble();
        const std::array<double, 6> isk = siparisSatirOranlari(s.liste, s.net, zincir, tekOran);
        std::copy(isk.cbegin(), isk.cend(), s.isk);
        // The basket's totals, term by term as it sums them.
        brut += s.miktar * s.liste;
        iskonto += s.miktar * (s.liste - s.net);
        kdv += s.kdvliToplam - s.netToplam;
        satirlar << s;
    }
    // The result is released before the next statements run on the same connection.
    okunan.finish();
    // This also refuses a scope whose marked rows all left the catalogue; since nothing was
    // written, the throw leaves the basket as it was.
    if (satirlar.isEmpty())
        reddet(QString::fromUtf8(IsaretliSatirYokMesaji));
    const double genelToplam = brut - iskonto + kdv;

    // The minimum order amount binds customer logins only. The cargo limit below applies to any
    // login whose customer card has it set.
    if (!sahip.plasiyer && ayar.siparisLimitAktif && genelToplam < ayar.siparisLimitTutar)
        reddet(ayar.siparisLimitMesaj.isEmpty()
                   ? QStringLiteral("Sipariş tutarı en az %1 olmalıdır.").arg(ayar.siparisLimitTutar, 0, 'f', 2)
                   : ayar.siparisLimitMesaj);
    if (kart.kargoLimiti && genelToplam < ayar.kargoLimitTutar && !b.girdi(QStringLiteral("NAKLIYE")).toBool())
        reddet(QStringLiteral("Sipariş tutarı kargo limitinin altında; nakliye ücreti onaylanmadan sipariş"
                              " kaydedilemez."));
    const QVariant beklenen = b.girdi(QStringLiteral("BEKLENENTOPLAM"));
    // The tolerance is half a kuruş: a confirmed 96.00 against 96.004 passes, against 96.01 it is
    // refused.
    if (!beklenen.isNull() && std::fabs(beklenen.toDouble() - genelToplam) > 0.005)
        reddet(QString::fromUtf8(SepetDegistiMesaji));

    // The value is upper-cased, so "bvar" is kept as BVAR. Any other value is stored as an empty
    // string.
    QString sevkTipi = b.girdi(QStringLiteral("SEVKTIPI")).toString().trimmed().toUpper();
    if (sevkTipi != QLatin1String("BVAR") && sevkTipi != QLatin1String("BYOK"))
        sevkTipi.clear();
    // The note is cut to 500 characters and the shipping company to 50. An empty request key is
    // bound as a typed NULL, not as an empty string.
    QVariantMap baslik{
        {QStringLiteral("SK_CARI"), cariKod},
        {QStringLiteral("SK_PLASIYERMI"), plasiyermi},
        {QStringLiteral("SK_PLASIYER"), sahip.plasiyerKodu},
        {QStringLiteral("SK_NOT"), b.girdi(QStringLiteral("SIPARISNOT")).toString().left(500)},
        {QStringLiteral("SK_SEVKTIPI"), sevkTipi},
        {QStringLiteral("SK_SEVKFIRMA"), b.girdi(QStringLiteral("SEVKFIRMA")).toString().trimmed().left(50)},
        {QStringLiteral("SK_NAKLIYE"), b.girdi(QStringLiteral("NAKLIYE")).toBool()},
        {QStringLiteral("SK_SUBE"), sube},
        {QStringLiteral("SK_DEPO"), b.girdi(QStringLiteral("DEPOKODU")).toInt()},
        {QStringLiteral("SK_KOSUL"), kart.kosulKodu},
        {QStringLiteral("SK_BRUT"), brut},
        {QStringLiteral("SK_ISKONTO"), iskonto},
        {QStringLiteral("SK_KDV"), kdv},
        {QStringLiteral("SK_GENEL"), genelToplam},
        // Due on the customer card's payment term from today.
        {QStringLiteral("SK_VADE"), QDateTime(QDate::currentDate().addDays(kart.vadeGunu), QTime(0, 0))},
        {QStringLiteral("SK_ANAHTAR"), anahtar.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(anahtar)},
    };
    // The header is written with status 'H', and the customer code goes in both cari_kodu and
    // kayit_carikodu. RETURNING hands back the generated order number.
    QSqlQuery yeni = b.calistir(
        QStringLiteral("INSERT INTO tb_siparis (cari_kodu, kayit_carikodu, plasiyermi, plasiyer_kodu, siparis_not,"
                       " SEVKTIPI, SEVKFIRMA, ISNAKLIYE, SUBE_KODU, DEPO_KODU, kosul_kodu, brut_toplam, iskonto, kdv,"
                       " genel_toplam, vade, onaylanmis, ISTEK_ANAHTARI) VALUES (:SK_CARI, :SK_CARI, :SK_PLASIYERMI,"
                       " :SK_PLASIYER, :SK_NOT, :SK_SEVKTIPI, :SK_SEVKFIRMA, :SK_NAKLIYE, :SK_SUBE, :SK_DEPO,"
                       " :SK_KOSUL, :SK_BRUT, :SK_ISKONTO, :SK_KDV, :SK_GENEL, :SK_VADE, 'H', :SK_ANAHTAR)"
                       " RETURNING siparis_no"),
        baslik);
    if (!yeni.next())
        throw VeritabaniHatasi(QStringLiteral("Sipariş numarası alınamadı."));
    const qint64 siparisNo = yeni.value(0).toLongLong();
    yeni.finish();

    // These values are shared by every detail block and by the two statements that follow.
    const QVariantMap ortak{{QStringLiteral("SK_NO"), siparisNo},
                            {QStringLiteral("SK_CARI"), cariKod},
                            {QStringLiteral("SK_KOSUL"), kart.kosulKodu},
                            {QStringLiteral("SK_DEPO"), b.girdi(QStringLiteral("DEPOKODU")).toInt()},
                            {QStringLiteral("SK_GONDEREN"), gonderen},
                            {QStringLiteral("SK_TERMINAL"), sahip.terminalNo}};
    satirlariYaz(b, satirlar, ortak);
    // The copy is read back from the rows just written, so tb_siparis_temp holds exactly the
    // detail values and the header's note and representative. Its genel_isk columns come over from
    // whatever the detail rows hold.
    b.calistir(QStringLiteral("INSERT INTO tb_siparis_temp (siparis_no, cari_kod, kayit_carikodu, stok_kodu, plasiyermi,"
                              " plasiyer_kodu, miktar, netfiyat, brutfiyat, kdv_orani, isk1, isk2, isk3, isk4, isk5, isk6,"
                              " genel1_isk, genel2_isk, genel3_isk, liste_fiat, kosul_kodu, siparis_not, kayit_id,"
                              " gonderen_id)"
                              " SELECT d.siparis_no, h.cari_kodu, h.kayit_carikodu, d.stok_kodu, h.plasiyermi,"
                              " h.plasiyer_kodu, d.miktar, d.netfiyat, d.brutfiyat, d.kdv_orani, d.isk1, d.isk2, d.isk3,"
                              " d.isk4, d.isk5, d.isk6, d.genel_isk1, d.genel_isk2, d.genel_isk3, d.liste_fiat,"
                              " d.kosul_kodu, h.siparis_not, d.kayit_id, d.gonderen_id"
                              " FROM tb_siparisdetay d JOIN tb_siparis h ON h.siparis_no = d.siparis_no"
                              " WHERE d.siparis_no = :SK_NO ORDER BY d.SIRA"),
               ortak);

    // Exactly the claimed rows leave the basket; anything else means the basket moved under
    // the save, and the whole order goes back.
    QStringList anahtarlar;
    for (const Satir &s : std::as_const(satirlar))
        anahtarlar << QString::number(s.anahtar);
    QSqlQuery silinen = b.calistir(QStringLiteral("DELETE FROM tb_sepet WHERE cari_kodu = :SK_CARI AND inckeyno IN (%1)")
                                       .arg(anahtarlar.join(QLatin1Char(','))),
                                   ortak);
    // Any count other than the number of claimed rows, for example a row already gone, throws. The
    // order is then not kept.
    if (silinen.numRowsAffected() != satirlar.size())
        throw VeritabaniHatasi(QStringLiteral("Sepet kaydedilirken değişti; sipariş kaydedilmedi, tekrar deneyiniz."));

    QString mesaj = siparisNoMesaji(siparisNo);
    // kalan counts the marked rows skipped as gone from the catalogue.
    if (kalan > 0)
        mesaj += QStringLiteral(" (%1 kalem ürün katalogda olmadığı için sepette bırakıldı.)").arg(kalan);
    b.cikti(QStringLiteral("MESAJ"), mesaj);
    b.sonuc(QStringLiteral("SELECT %1 AS SIPARIS_NO, 1 AS YENI").arg(siparisNo));
}

// The order a request key saved for the customer. It waits for a save of the customer still
// running, so that the answer holds: a save cut off from its caller is either in or out.
void qp_SiparisIstekBul(ProsedurBaglami &b)
{
    const QString cariKod = b.girdi(QStringLiteral("CARIKOD")).toString().trimmed();
    kilitle(b, cariKod);
    // An empty key answers 0 without a lookup, but only after the lock has been waited for.
    const qint64 no = anahtarlaKayitli(b, cariKod, b.girdi(QStringLiteral("ISTEKANAHTARI")).toString().trimmed());
    b.sonuc(QStringLiteral("SELECT %1 AS SIPARIS_NO").arg(no));
}

} // namespace

void siparisKayitProsedurleriniKaydet()
{
    using P = ProsedurParametresi;
    // MESAJ is the one parameter marked with the extra true flag. The header lists it as MESAJ
    // OUT, the value qp_SiparisKaydetDepo sets through b.cikti.
    ProsedurKaydi::ekle({"qp_SiparisKaydetDepo",
                         {P{"CARIKOD", QMetaType::QString}, P{"PLASIYERMI", QMetaType::QString},
                          P{"PLASIYERKODU", QMetaType::QString}, P{"TERMINALNO", QMetaType::Int},
                          P{"TUMU", QMetaType::Bool}, P{"SIPARISNOT", QMetaType::QString},
                          P{"SEVKTIPI", QMetaType::QString}, P{"SEVKFIRMA", QMetaType::QString},
                          P{"NAKLIYE", QMetaType::Bool}, P{"SUBEKODU", QMetaType::QString},
                          P{"DEPOKODU", QMetaType::Int}, P{"MESAJ", QMetaType::QString, true},
                          P{"GONDERENID", QMetaType::QString}, P{"ISTEKANAHTARI", QMetaType::QString},
                          P{"BEKLENENTOPLAM", QMetaType::Double}},
                         true, qp_SiparisKaydetDepo});
    ProsedurKaydi::ekle({"qp_SiparisIstekBul",
                         {P{"CARIKOD", QMetaType::QString}, P{"ISTEKANAHTARI", QMetaType::QString}},
                         true, qp_SiparisIstekBul});
}
