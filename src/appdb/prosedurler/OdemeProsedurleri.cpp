/*
 * Answers whether an order must be paid by card first, and records card payment requests for a
 * customer's basket. qp_OdemeIstekKaydet checks the calling login through oturumSahibi. It then
 * takes an engine lock so that concurrent calls run one after another. After that it either writes
 * a bare direct-payment header, or reads the marked basket rows through fiyatliSepetSatirlari,
 * checks their VAT-inclusive total against the client's TUTAR, and hashes the basket state. A
 * waiting request with the same hash is reused; otherwise a new header and its lines are written.
 * Every exit of the request goes through istekSonucu, so the ODEMENO output and the result row
 * carry the same number.
 */
#include "appdb/prosedurler/OdemeProsedurleri.h"

#include "appdb/prosedurler/OturumSahibi.h"
#include "appdb/prosedurler/SepetProsedurleri.h"
#include "data/Baglanti.h"
#include "data/MotorLehcesi.h"
#include "data/Prosedur.h"

#include <QCryptographicHash>
#include <QList>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

// Makers of payment requests wait for each other: two presses of the same basket at once
// must find one request, not record two.
constexpr qint64 OdemeIstegiKilidi = 7420301;

// The difference between the client's amount and the server's that still counts as equal.
constexpr double TutarToleransi = 0.005;

// The sender code stored as GONDEREN_ID: a customer login's own customer code; for a
// representative, his representative code, or the code he logged in with when that is empty.
QString sahibinKodu(const OturumSahibi &sahip)
{
    if (!sahip.plasiyer)
        return sahip.cariKodu;
    return sahip.plasiyerKodu.isEmpty() ? sahip.kullaniciKodu : sahip.plasiyerKodu;
}

// Rounds to two decimals for the header's TUTAR: 10.126 becomes 1012.6, rounds to 1013 and gives
// 10.13.
double kurusa(double tutar)
{
    return std::round(tutar * 100.0) / 100.0;
}

// Starts from "pay first" and reads ONODEMELI only for a customer the login may see. A visible
// customer with no card row gives false, because next() fails. TUTAR is returned as it came.
void qp_OdemeyeYonlendir(ProsedurBaglami &b)
{
    const QString cari = b.girdi(QStringLiteral("CARIKOD")).toString().trimmed();
    const OturumSahibi sahip = oturumSahibi(b);
    bool onOdemeli = true;
    if (sahip.cariGorebilir(b, cari)) {
        QSqlQuery kart = b.calistir(QStringLiteral("SELECT ONODEMELI FROM tb_carisabit WHERE cari_kod = :OY_CARI"),
                                    {{QStringLiteral("OY_CARI"), cari}});
        onOdemeli = kart.next() && kart.value(0).toBool();
    }
    // Both values are bound as parameters and cast, so the row's two columns come out as BIT and
    // FLOAT.
    b.sonuc(QStringLiteral("SELECT CAST(:OY_GEREKLI AS BIT) AS ODEME_GEREKLI, CAST(:OY_TUTAR AS FLOAT) AS TUTAR"),
            {{QStringLiteral("OY_GEREKLI"), onOdemeli},
             {QStringLiteral("OY_TUTAR"), b.girdi(QStringLiteral("TUTAR")).toDouble()}});
}

// The one row every call of the request leaves: the number, and why none was given.
void istekSonucu(ProsedurBaglami &b, int odemeNo, const QString &red)
{
    // The number is set as the output parameter and also returned in the row, so a caller that
    // reads either one gets the same value.
    b.cikti(QStringLiteral("ODEMENO"), odemeNo);
    b.sonuc(QStringLiteral("SELECT CAST(:OI_NO AS INTEGER) AS ODEMENO, CAST(:OI_RED AS VARCHAR(200)) AS RED"),
            {{QStringLiteral("OI_NO"), odemeNo}, {QStringLiteral("OI_RED"), red}});
}

// One basket line as written to tb_snlps_odemesatir. oranlar holds the six discount rates from
// siparisSatirOranlari, and kdvliToplam is the line's VAT-inclusive total, which is summed to
// check TUTAR.
struct OdemeSatiri
{
    QString stokKodu;
    double miktar = 0;
    double listeFiyati = 0;
    double netFiyat = 0;
    double kdvOrani = 0;
    double oranlar[6] = {};
    QString not_;
    double kdvliToplam = 0;
};

// The marked rows of available products of the scope, priced as the basket lists them.
QList<OdemeSatiri> sepetSatirlari(ProsedurBaglami &b)
{
    QVariantMap degerler;
    // fiyatliSepetSatirlari adds the values its SQL binds beyond the call's inputs (the 30-day
    // price limit) to degerler, so the same map must be passed to calistir.
    const QString fiyatli = fiyatliSepetSatirlari(b, degerler);
    // Only marked rows of products still in the catalogue are kept. Ordering by stock code makes
    // the line order, and so the signature, independent of entry order.
    QSqlQuery q = b.calistir(QStringLiteral("SELECT t.stok_kodu, t.miktar, t.Liste_fiat, t.NETMALIYET, t.KDV_ORANI,"
                                            " t.ORAN1, t.ORAN2, t.ORAN3, t.ORAN4, t.ORAN5, t.OZELFIYAT, t.sp_not,"
                                            " t.KDVLINETTOPLAM, t.KAMPANYA FROM (%1) t WHERE t.sp_onay = 1 AND t.URUN_YOK = 0"
                                            " ORDER BY t.stok_kodu")
                                 .arg(fiyatli),
                             degerler);
    QList<OdemeSatiri> satirlar;
    while (q.next()) {
        OdemeSatiri s;
        s.stokKodu = q.value(0).toString();
        s.miktar = q.value(1).toDouble();
        s.listeFiyati = q.value(2).toDouble();
        s.netFiyat = q.value(3).toDouble();
        s.kdvOrani = q.value(4).toDouble();
        // ORAN1 to ORAN5 (columns 5 to 9) form the discount chain of the line.
        double zincir[5];
        for (int i = 0; i < 5; ++i)
            zincir[i] = q.value(5 + i).toDouble();
        // As an order line would carry them (a special price or a net campaign: one rate).
        const bool tekOran = q.value(10).toDouble() > 0 || q.value(13).toInt() == 1;
        const std::array<double, 6> isk = siparisSatirOranlari(s.listeFiyati, s.netFiyat, zincir, tekOran);
        std::copy(isk.cbegin(), isk.cend(), s.oranlar);
        s.not_ = q.value(11).toString();
        s.kdvliToplam = q.value(12).toDouble();
        satirlar << s;
    }
    return satirlar;
}

// The basket state a request pays for: its lines (product, quantity, net price to the
// kuruş's hundredth), the scope, and the order's header values, hashed.
QString sepetImzasi(ProsedurBaglami &b, const QList<OdemeSatiri> &satirlar)
{
    QStringList parcalar;
    const auto girdi = [&b](const char *ad) { return b.girdi(QLatin1String(ad)).toString().trimmed(); };
    // With TUMU the whole customer basket is in scope, so the writer fields are left out of the
    // signature.
    const bool tumu = b.girdi(QStringLiteral("TUMU")).toBool();
    parcalar << girdi("CARIKOD") << (tumu ? QStringLiteral("T") : QStringLiteral("K"));
    if (!tumu)
        parcalar << girdi("PLASIYERMI") << girdi("PLASIYERKODU") << girdi("TERMINALNO");
    parcalar << girdi("SIPARISNOT") << girdi("SEVKTIPI") << girdi("SEVKFIRMA") << girdi("SUBEKODU")
             << girdi("DEPOKODU") << QString::number(b.girdi(QStringLiteral("NAKLIYE")).toDouble(), 'f', 2);
    for (const OdemeSatiri &s : satirlar)
        parcalar << QStringLiteral("%1|%2|%3")
                        .arg(s.stokKodu, QString::number(s.miktar, 'f', 4), QString::number(s.netFiyat, 'f', 4));
    // The parts are joined by newlines and hashed with SHA-256; the hex digest is 64 characters
    // and is stored as SEPET_IMZA.
    return QString::fromLatin1(
        QCryptographicHash::hash(parcalar.join(QLatin1Char('\n')).toUtf8(), QCryptographicHash::Sha256).toHex());
}

// Writes the header and returns the new ODEME_NO from RETURNING. DURUM is not written here. The
// other placeholders have the names of the call's own inputs, so their values come from the call.
int basligiYaz(ProsedurBaglami &b, const OturumSahibi &sahip, double tutar, const QVariant &imza)
{
    QSqlQuery q = b.calistir(
        QStringLiteral("INSERT INTO tb_snlps_odeme (CARI_KOD, PLASIYERMI, PLASIYER_KODU, TERMINAL_NO, TUMU, SIPARIS_NOT,"
                       " SEVKTIPI, SEVKFIRMA, GONDEREN_ID, NAKLIYE, SUBE_KODU, DEPO_KODU, TUTAR, SEPET_IMZA)"
                       " VALUES (:OI_CARI, :PLASIYERMI, :PLASIYERKODU, :TERMINALNO, :TUMU, :SIPARISNOT, :SEVKTIPI,"
                       " :SEVKFIRMA, :OI_GONDEREN, :NAKLIYE, :SUBEKODU, :DEPOKODU, :OI_TUTAR, :OI_IMZA)"
                       " RETURNING ODEME_NO"),
        {{QStringLiteral("OI_CARI"), b.girdi(QStringLiteral("CARIKOD")).toString().trimmed()},
         {QStringLiteral("OI_GONDEREN"), sahibinKodu(sahip)},
         {QStringLiteral("OI_TUTAR"), tutar},
         {QStringLiteral("OI_IMZA"), imza}});
    q.next();
    return q.value(0).toInt();
}

void qp_OdemeIstekKaydet(ProsedurBaglami &b)
{
    const QString cari = b.girdi(QStringLiteral("CARIKOD")).toString().trimmed();
    const OturumSahibi sahip = oturumSahibi(b);
    // The refusals come before the lock, so a refused call takes no lock and writes nothing.
    if (!sahip.cariGorebilir(b, cari)) {
        istekSonucu(b, 0, QStringLiteral("%1 kodlu cari için ödeme isteği kaydetme yetkiniz yok.").arg(cari));
        return;
    }
    const QString plasiyermi = b.girdi(QStringLiteral("PLASIYERMI")).toString().trimmed();
    // The client's PLASIYERMI must be "E" for a representative login and "H" for a customer login;
    // a customer login sending "E" is refused.
    if (plasiyermi != (sahip.plasiyer ? QStringLiteral("E") : QStringLiteral("H"))) {
        istekSonucu(b, 0, QStringLiteral("Ödeme isteği oturumunuzla uyuşmuyor."));
        return;
    }

    // The dialect gives the lock statement for OdemeIstegiKilidi, or an empty string, in which
    // case no lock is taken. The lock is taken before the signature lookup so that two
    // simultaneous calls cannot both miss an open request and insert two.
    if (const QString kilit = MotorLehcesi::icin(b.baglanti().motor()).islemKilidi(OdemeIstegiKilidi); !kilit.isEmpty())
        b.calistir(kilit);

    // Paying the account: a request of its own every time, no lines.
    if (b.girdi(QStringLiteral("SIPARISNOT")).toString().trimmed() == QLatin1String(DirekOdemeNotu)) {
        // A null QString variant stores SEPET_IMZA as NULL. An equality test with NULL never
        // matches, so the lookup below never finds a direct payment.
        istekSonucu(b, basligiYaz(b, sahip, 0.0, QVariant(QMetaType::fromType<QString>())), QString());
        return;
    }

    const QList<OdemeSatiri> satirlar = sepetSatirlari(b);
    if (satirlar.isEmpty()) {
        istekSonucu(b, 0, QStringLiteral("Sipariş geçmek için en az bir tane stok işaretlemelisiniz..."));
        return;
    }
    // The lines' unrounded totals are summed and compared with TUTAR using TutarToleransi: a
    // server total of 120.004 against a client's 120.00 passes, while 120.01 is refused.
    double toplam = 0;
    for (const OdemeSatiri &s : satirlar)
        toplam += s.kdvliToplam;
    // The client priced the basket a moment ago; a price or a row changed since then must not
    // be charged unseen.
    if (std::abs(toplam - b.girdi(QStringLiteral("TUTAR")).toDouble()) > TutarToleransi) {
        istekSonucu(b, 0, QStringLiteral("Sepet tutarı değişti, lütfen sepeti yenileyip tekrar gönderiniz."));
        return;
    }

    const QString imza = sepetImzasi(b, satirlar);
    // Only a waiting request (DURUM 'B') of the same customer and signature is reused. MAX takes
    // the highest number if there are several, and returns a single NULL when there are none,
    // hence the isNull test.
    QSqlQuery acik = b.calistir(QStringLiteral("SELECT MAX(ODEME_NO) FROM tb_snlps_odeme WHERE CARI_KOD = :OI_CARI"
                                               " AND SEPET_IMZA = :OI_IMZA AND DURUM = 'B'"),
                                {{QStringLiteral("OI_CARI"), cari}, {QStringLiteral("OI_IMZA"), imza}});
    if (acik.next() && !acik.value(0).isNull()) {
        istekSonucu(b, acik.value(0).toInt(), QString());
        return;
    }

    // The header stores the total rounded to kuruş, while the lines keep their unrounded prices.
    const int no = basligiYaz(b, sahip, kurusa(toplam), imza);
    for (const OdemeSatiri &s : satirlar) {
        QVariantMap p{{QStringLiteral("OS_NO"), no},
                      {QStringLiteral("OS_STOK"), s.stokKodu},
                      {QStringLiteral("OS_MIKTAR"), s.miktar},
                      {QStringLiteral("OS_LISTE"), s.listeFiyati},
                      {QStringLiteral("OS_NET"), s.netFiyat},
                      {QStringLiteral("OS_KDV"), s.kdvOrani},
                      {QStringLiteral("OS_NOT"), s.not_}};
        for (int i = 0; i < 6; ++i)
            p.insert(QStringLiteral("OS_ISK%1").arg(i + 1), s.oranlar[i]);
        // :OS_LISTE is bound twice, so brutfiyat and liste_fiat both get the list price.
        b.calistir(QStringLiteral("INSERT INTO tb_snlps_odemesatir (ODEME_NO, stok_kodu, miktar, brutfiyat, netfiyat,"
                                  " kdv_orani, isk1, isk2, isk3, isk4, isk5, isk6, liste_fiat, sp_not)"
                                  " VALUES (:OS_NO, :OS_STOK, :OS_MIKTAR, :OS_LISTE, :OS_NET, :OS_KDV, :OS_ISK1,"
                                  " :OS_ISK2, :OS_ISK3, :OS_ISK4, :OS_ISK5, :OS_ISK6, :OS_LISTE, :OS_NOT)"),
                   p);
    }
    istekSonucu(b, no, QString());
}

} // namespace

// Registers both procedures. The third field is true only for the request, which writes.
void odemeProsedurleriniKaydet()
{
    using P = ProsedurParametresi;
    ProsedurKaydi::ekle({"qp_OdemeyeYonlendir",
                         {P{"CARIKOD", QMetaType::QString}, P{"TUTAR", QMetaType::Double}, P{"NAKLIYE", QMetaType::Bool},
                          P{"PLASIYERMI", QMetaType::Bool}},
                         false, qp_OdemeyeYonlendir});
    // ODEMENO is marked as the output parameter. GONDERENID is accepted, but the sender written is
    // the one sahibinKodu gives.
    ProsedurKaydi::ekle({"qp_OdemeIstekKaydet",
                         {P{"CARIKOD", QMetaType::QString}, P{"PLASIYERMI", QMetaType::QString},
                          P{"PLASIYERKODU", QMetaType::QString}, P{"TERMINALNO", QMetaType::Int},
                          P{"TUMU", QMetaType::Bool}, P{"SIPARISNOT", QMetaType::QString},
                          P{"SEVKTIPI", QMetaType::QString}, P{"SEVKFIRMA", QMetaType::QString},
                          P{"GONDERENID", QMetaType::QString}, P{"NAKLIYE", QMetaType::Double},
                          P{"SUBEKODU", QMetaType::QString}, P{"DEPOKODU", QMetaType::QString},
                          P{"TUTAR", QMetaType::Double}, P{"ODEMENO", QMetaType::Int, true}},
                         true, qp_OdemeIstekKaydet});
}
