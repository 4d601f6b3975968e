/*
 * Backs moving basket rows to another customer. cariIsmi confirms that the target customer exists,
 * and when a representative code is given that it belongs to that representative, and returns its
 * name. aktar runs qp_SepetCariDegisim and reports its one result row. Neither function catches
 * database errors.
 */
#include "orders/SepetAktarimi.h"

#include "data/IfadeKatalogu.h"
#include "data/Sorgu.h"

namespace SepetAktarimi {

namespace {

// Shared text, so the representative variant is exactly the plain lookup plus one AND line; the
// macro is undefined below so the name stays local.
#define YENI_CARI "SELECT CARI_KOD,CARI_ISIM FROM TB_CARISABIT WHERE CARI_KOD=:CARIKOD"
const Ifade qryYeniCari{"qryYeniCari", YENI_CARI, {{"CARIKOD", QStringLiteral("C0001")}}};
const Ifade qryYeniCariPlasiyer{"qryYeniCariPlasiyer", YENI_CARI "\nAND PLASIYER_KODU =:PLASIYERKODU",
                                {{"CARIKOD", QStringLiteral("C0001")}, {"PLASIYERKODU", QStringLiteral("P01")}}};
#undef YENI_CARI

const Ifade qrySepetCariDegisim{"qrySepetCariDegisim", "EXEC qp_SepetCariDegisim :EskiCariKod,:YeniCariKod,:PLASIYERKODU,:TumSepet",
                                {{"EskiCariKod", QStringLiteral("C0001")},
                                 {"YeniCariKod", QStringLiteral("C0002")},
                                 {"PLASIYERKODU", QStringLiteral("P01")},
                                 {"TumSepet", false}}};

} // namespace

std::optional<QString> cariIsmi(Baglanti &db, const QString &kod, const QString &cariPlasiyerKodu)
{
    // An empty cariPlasiyerKodu picks the plain lookup; only the other statement has PLASIYERKODU
    // to bind.
    Sorgu q(db, cariPlasiyerKodu.isEmpty() ? qryYeniCari : qryYeniCariPlasiyer);
    q.bagla(QStringLiteral("CARIKOD"), kod);
    if (!cariPlasiyerKodu.isEmpty())
        q.bagla(QStringLiteral("PLASIYERKODU"), cariPlasiyerKodu);
    q.ac();
    // No row gives nothing, so an unknown code and another representative's customer look the same
    // to the caller.
    if (q.sonda())
        return std::nullopt;
    return q.deger(QStringLiteral("CARI_ISIM")).toString();
}

Sonuc aktar(Baglanti &db, const QString &eskiKod, const QString &yeniKod, const QString &kullaniciKodu, bool tumSepet)
{
    Sorgu q(db, qrySepetCariDegisim);
    q.bagla(QStringLiteral("EskiCariKod"), eskiKod);
    q.bagla(QStringLiteral("YeniCariKod"), yeniKod);
    q.bagla(QStringLiteral("PLASIYERKODU"), kullaniciKodu);
    q.bagla(QStringLiteral("TumSepet"), tumSepet);
    q.ac();
    Sonuc s;
    // Without a result row the Sonuc stays at 0 rows moved and an empty reason.
    if (!q.sonda()) {
        s.aktarilan = q.deger(QStringLiteral("AKTARILAN")).toInt();
        s.red = q.deger(QStringLiteral("RED")).toString();
    }
    return s;
}

} // namespace SepetAktarimi
