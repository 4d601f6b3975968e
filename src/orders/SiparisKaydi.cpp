/*
 * Saves a basket as an order through one stored-procedure call and sorts every outcome into saved,
 * not saved or unknown. kaydet picks the request key, makes sure the connection is open and calls
 * gonder. After a connection error it calls yenidenBaglan and then anahtarlaBul, and their answers
 * decide between reporting an earlier save, sending once more, or giving up. Any other database
 * error ends the call at once with the engine's text. The helpers share only the Baglanti passed
 * in, and each one blocks the calling thread while it waits.
 */
#include "orders/SiparisKaydi.h"

#include "data/Baglanti.h"
#include "data/IfadeKatalogu.h"
#include "data/Sorgu.h"
#include "data/VeritabaniHatasi.h"

#include <QThread>
#include <QUuid>

namespace SiparisKaydi {

namespace {

// Each named parameter of the statement is listed with a value of its type. gonder binds every one
// of them before opening. The BEKLENENTOPLAM entry is a null double, which is also what gonder
// binds when the request carries no expected total.
const Ifade spSiparisKayit{
    "spSiparisKayit",
    "EXEC qp_SiparisKaydetDepo :CARIKOD,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:TUMU,:SIPARISNOT,:SEVKTIPI,"
    ":SEVKFIRMA,:NAKLIYE,:SUBEKODU,:DEPOKODU,:MESAJ,:GONDERENID,:ISTEKANAHTARI,:BEKLENENTOPLAM",
    {{"CARIKOD", QStringLiteral("C0001")},
     {"PLASIYERMI", QStringLiteral("H")},
     {"PLASIYERKODU", QString()},
     {"TERMINALNO", 1},
     {"TUMU", true},
     {"SIPARISNOT", QStringLiteral("Acil")},
     {"SEVKTIPI", QStringLiteral("BVAR")},
     {"SEVKFIRMA", QStringLiteral("KARGO")},
     {"NAKLIYE", true},
     {"SUBEKODU", QStringLiteral("1")},
     {"DEPOKODU", 1},
     {"MESAJ", QString()},
     {"GONDERENID", QStringLiteral("C0001")},
     {"ISTEKANAHTARI", QStringLiteral("00000000-0000-0000-0000-000000000001")},
     {"BEKLENENTOPLAM", QVariant(QMetaType::fromType<double>())}}};

const Ifade qrySiparisIstek{"qrySiparisIstek", "EXEC qp_SiparisIstekBul :CARIKOD,:ISTEKANAHTARI",
                            {{"CARIKOD", QStringLiteral("C0001")},
                             {"ISTEKANAHTARI", QStringLiteral("00000000-0000-0000-0000-000000000001")}}};

// The long statements' time-out: a large order on a busy server.
constexpr int kayitZamanAsimiSn = 90;

Sonuc gonder(Baglanti &db, const Istek &istek, const QString &anahtar)
{
    Sorgu q(db, spSiparisKayit);
    const SepetOkumalari::Kapsam &k = istek.kapsam;
    q.bagla(QStringLiteral("CARIKOD"), k.cariKodu);
    q.bagla(QStringLiteral("PLASIYERMI"), k.plasiyermi);
    q.bagla(QStringLiteral("PLASIYERKODU"), k.plasiyerKodu);
    q.bagla(QStringLiteral("TERMINALNO"), k.terminalNo);
    q.bagla(QStringLiteral("TUMU"), k.tumu);
    q.bagla(QStringLiteral("SIPARISNOT"), istek.siparisNotu);
    q.bagla(QStringLiteral("SEVKTIPI"), istek.bakiyeTakibi);
    q.bagla(QStringLiteral("SEVKFIRMA"), istek.sevkFirma);
    q.bagla(QStringLiteral("NAKLIYE"), istek.nakliye);
    q.bagla(QStringLiteral("SUBEKODU"), istek.subeKodu);
    q.bagla(QStringLiteral("DEPOKODU"), istek.depoKodu);
    // MESAJ is sent in empty and read back after the call as an output parameter, filling
    // Sonuc::mesaj whether or not a row came back.
    q.bagla(QStringLiteral("MESAJ"), QString());
    q.bagla(QStringLiteral("GONDERENID"), istek.gonderenId);
    q.bagla(QStringLiteral("ISTEKANAHTARI"), anahtar);
    q.bagla(QStringLiteral("BEKLENENTOPLAM"),
            istek.beklenenToplam ? QVariant(*istek.beklenenToplam) : QVariant(QMetaType::fromType<double>()));
    q.setZamanAsimi(kayitZamanAsimiSn);
    q.ac();
    Sonuc s;
    s.durum = Durum::Kaydedildi;
    // With no result row, siparisNo stays 0 while durum is still Kaydedildi. A YENI value of 0
    // marks a row the server had already saved under this key.
    if (!q.sonda()) {
        s.siparisNo = q.deger(QStringLiteral("SIPARIS_NO")).toLongLong();
        s.oncedenKayitli = q.deger(QStringLiteral("YENI")).toInt() == 0;
    }
    s.mesaj = q.cikti(QStringLiteral("MESAJ")).toString();
    return s;
}

// Reopens the connection: a few tries over about three seconds.
bool yenidenBaglan(Baglanti &db)
{
    // Six tries, sleeping 500 ms after each failure: 6 × 500 ms is about 3 s in all, and all of it
    // blocks the calling thread.
    for (int deneme = 0; deneme < 6; ++deneme) {
        try {
            db.ac();
            return true;
        } catch (const VeritabaniHatasi &) {
            QThread::msleep(500);
        }
    }
    return false;
}

// The order saved under the key; 0 when none. Waits for a save of the customer still running.
qint64 anahtarlaBul(Baglanti &db, const QString &cariKodu, const QString &anahtar)
{
    Sorgu q(db, qrySiparisIstek);
    q.bagla(QStringLiteral("CARIKOD"), cariKodu);
    q.bagla(QStringLiteral("ISTEKANAHTARI"), anahtar);
    q.setZamanAsimi(kayitZamanAsimiSn);
    q.ac();
    // No row means no order under this key for this customer, so the result is 0, which kaydet
    // reads as not saved.
    return q.sonda() ? 0 : q.deger(QStringLiteral("SIPARIS_NO")).toLongLong();
}

Sonuc sonuc(Durum durum, const QString &mesaj, qint64 no = 0, bool onceden = false)
{
    Sonuc s;
    s.durum = durum;
    s.mesaj = mesaj;
    s.siparisNo = no;
    s.oncedenKayitli = onceden;
    return s;
}

} // namespace

QString yeniIstekAnahtari()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

Sonuc kaydet(Baglanti &db, const Istek &istek)
{
    // A request with no key gets a fresh one here. That key is not put into Sonuc, so only a
    // caller that sets istekAnahtari itself can later resend under the same key.
    const QString anahtar = istek.istekAnahtari.isEmpty() ? yeniIstekAnahtari() : istek.istekAnahtari;
    // Closed by an earlier loss that could not reconnect: this key may have been sent then.
    if (!db.acikMi() && !yenidenBaglan(db))
        return sonuc(Durum::Bilinmiyor, QString::fromUtf8(BilinmiyorMesaji));
    // Trace: on pass 0 a connection loss is reopened and the key looked up. If nothing is found,
    // the loop sends once more as pass 1. A loss on pass 1 goes through the same lookup, and if
    // nothing is found it returns Kaydedilmedi. So the statement is sent at most twice.
    for (int gonderim = 0;; ++gonderim) {
        try {
            return gonder(db, istek, anahtar);
        } catch (const VeritabaniHatasi &e) {
            // Any error that is not a connection loss means the server answered, so its text is
            // returned as the reason and nothing is retried.
            if (!e.baglantiHatasi())
                return sonuc(Durum::Kaydedilmedi, e.motorMesaji());
        }
        // The request may or may not have reached the database: only the key can tell.
        if (!yenidenBaglan(db))
            return sonuc(Durum::Bilinmiyor, QString::fromUtf8(BilinmiyorMesaji));
        qint64 no = 0;
        try {
            no = anahtarlaBul(db, istek.kapsam.cariKodu, anahtar);
        } catch (const VeritabaniHatasi &) {
            // The connection came back but the lookup itself failed, so whether the first send was
            // saved cannot be told.
            return sonuc(Durum::Bilinmiyor, QString::fromUtf8(BilinmiyorMesaji));
        }
        // Found under the key: reported as saved, with oncedenKayitli set even when that save came
        // from this very call's lost send.
        if (no > 0)
            return sonuc(Durum::Kaydedildi, QStringLiteral(" Sipariş No : %1").arg(no), no, true);
        if (gonderim > 0)
            return sonuc(Durum::Kaydedilmedi, QString::fromUtf8(BaglantiKoptuMesaji));
    }
}

} // namespace SiparisKaydi
