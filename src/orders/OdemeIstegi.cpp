/*
 * Wraps the two payment procedures of an order. odemeKontrolu binds the customer, amount and flags
 * to qp_OdemeyeYonlendir and reads the first returned row by position. siparisOdemesiKaydet binds
 * the basket scope and order details to qp_OdemeIstekKaydet and takes the request number from its
 * output parameter ODEMENO. The amount the check returns is the one a caller carries into
 * SiparisOdemesi::tutar, and a missing or zero number becomes VeritabaniHatasi.
 */
#include "orders/OdemeIstegi.h"

#include "data/IfadeKatalogu.h"
#include "data/Sorgu.h"
#include "data/VeritabaniHatasi.h"

namespace {

// Sample values of the catalogued statement; odemeKontrolu binds all four names again on every
// call.
const Ifade qryOdemeyeYonlendir{"qryOdemeyeYonlendir",
                                "EXEC qp_OdemeyeYonlendir :CARIKOD,:TUTAR,:NAKLIYE,:PLASIYERMI",
                                {{"CARIKOD", QStringLiteral("C0001")},
                                 {"TUTAR", 100.0},
                                 {"NAKLIYE", false},
                                 {"PLASIYERMI", false}}};

const Ifade qryOdemeIstekKayit{"qryOdemeIstekKayit",
                               "EXEC qp_OdemeIstekKaydet :CARIKOD,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:TUMU,"
                               ":SIPARISNOT,:SEVKTIPI,:SEVKFIRMA,:GONDERENID,:NAKLIYE,:SUBEKODU,:DEPOKODU,:TUTAR,"
                               ":ODEMENO",
                               {{"CARIKOD", QStringLiteral("C0001")},
                                {"PLASIYERMI", QStringLiteral("H")},
                                {"PLASIYERKODU", QString()},
                                {"TERMINALNO", 1},
                                {"TUMU", true},
                                {"SIPARISNOT", QStringLiteral("Acil")},
                                {"SEVKTIPI", QString()},
                                {"SEVKFIRMA", QString()},
                                {"GONDERENID", QStringLiteral("C0001")},
                                {"NAKLIYE", 0.0},
                                {"SUBEKODU", QStringLiteral("1")},
                                {"DEPOKODU", QStringLiteral("3")},
                                {"TUTAR", 100.0},
                                {"ODEMENO", 0}}};

} // namespace

OdemeKontrolu odemeKontrolu(Baglanti &db, const QString &cariKodu, double tutar, bool nakliye, bool plasiyermi)
{
    Sorgu q(db, qryOdemeyeYonlendir);
    q.bagla(QStringLiteral("CARIKOD"), cariKodu);
    q.bagla(QStringLiteral("TUTAR"), tutar);
    q.bagla(QStringLiteral("NAKLIYE"), nakliye);
    q.bagla(QStringLiteral("PLASIYERMI"), plasiyermi);
    q.ac();
    // No row means no payment is asked: the default result has odemeGerekli false and tutar 0.
    if (q.bos())
        return {};
    // Read by position, as the procedure's contract names no columns.
    return {q.deger(0).toBool(), q.deger(1).toDouble()};
}

int siparisOdemesiKaydet(Baglanti &db, const SiparisOdemesi &istek)
{
    Sorgu q(db, qryOdemeIstekKayit);
    // A 90-second time-out for this call alone; the check keeps whatever Sorgu uses by default.
    q.setZamanAsimi(90);
    const SepetOkumalari::Kapsam &k = istek.kapsam;
    q.bagla(QStringLiteral("CARIKOD"), k.cariKodu);
    q.bagla(QStringLiteral("PLASIYERMI"), k.plasiyermi);
    q.bagla(QStringLiteral("PLASIYERKODU"), k.plasiyerKodu);
    q.bagla(QStringLiteral("TERMINALNO"), k.terminalNo);
    q.bagla(QStringLiteral("TUMU"), k.tumu);
    q.bagla(QStringLiteral("SIPARISNOT"), istek.siparisNotu);
    // Shipment type and firm are always sent empty from here.
    q.bagla(QStringLiteral("SEVKTIPI"), QString());
    q.bagla(QStringLiteral("SEVKFIRMA"), QString());
    q.bagla(QStringLiteral("GONDERENID"), istek.gonderenId);
    // The cargo flag goes as 1.0 or 0.0 here, while odemeKontrolu binds its own cargo flag as a
    // bool.
    q.bagla(QStringLiteral("NAKLIYE"), istek.nakliye ? 1.0 : 0.0);
    q.bagla(QStringLiteral("SUBEKODU"), istek.subeKodu);
    // The warehouse code is sent as text, e.g. depoKodu 3 goes as "3".
    q.bagla(QStringLiteral("DEPOKODU"), QString::number(istek.depoKodu));
    q.bagla(QStringLiteral("TUTAR"), istek.tutar);
    // ODEMENO goes in as 0 and is read back after ac() through cikti as the procedure's output.
    q.bagla(QStringLiteral("ODEMENO"), 0);
    q.ac();
    const QVariant no = q.cikti(QStringLiteral("ODEMENO"));
    // A null output means the procedure set no number at all.
    if (no.isNull())
        throw VeritabaniHatasi(QStringLiteral("Ödeme isteğinin numarası alınamadı."));
    // Zero is a refusal: the reason comes from the RED column of a returned row, and a missing row
    // or an empty RED falls back to the generic message; e.g. ODEMENO 0 with RED set throws with
    // that RED text.
    if (no.toInt() == 0) {
        const QString red = q.bos() ? QString() : q.deger(QStringLiteral("RED")).toString();
        throw VeritabaniHatasi(red.isEmpty() ? QStringLiteral("Ödeme isteği kaydedilemedi.") : red);
    }
    return no.toInt();
}

