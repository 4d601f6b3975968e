#include "ui/urun/UrunIpucuOkumalari.h"

#include "data/IfadeKatalogu.h"
#include "data/Sorgu.h"
#include "ui/urun/AcikSiparisMetinleri.h"

#include <QSqlRecord>

namespace UrunIpucuOkumalari {

namespace {

const QString ornekStok = QStringLiteral("VAL-007919");

const Ifade qryTedarikciStokAciklama{"qryTedarikciStokAciklama",
                                     "EXEC qp_TedarikciStokAciklama :STOKKODU,:PLASIYERMI",
                                     {{"STOKKODU", ornekStok}, {"PLASIYERMI", true}}};
// The open order lines of branch 0 not yet fully delivered (quantity or free goods still to
// come, counted in the second unit on L_YEDEK9 = -1 lines), without the lines marked "P";
// purchases (G) with the latest order date, customers' orders (C) as a quantity. Each text
// is sent as its lines, one after the other.
const Ifade qryAcikAlisSiparisi{
    "qryAcikAlisSiparisi",
    "SELECT MAX(STHAR_TARIH),SUM(STHAR_GCMIK-FIRMA_DOVTUT) FROM TBLSIPATRA WHERE (TBLSIPATRA.SUBE_KODU = 0)\n"
    "AND (STHAR_HTUR = 'H') AND (STHAR_GCKOD='G') AND ((((STHAR_GCMIK > FIRMA_DOVTUT) OR (STHAR_MALFISK <> "
    "FIRMA_DOVMAL))\n"
    "AND(TBLSIPATRA.L_YEDEK9<>-1)) OR (((STHAR_GCMIK2 <> FIRMA_DOVTUT) OR (KKMALF <> "
    "FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9=-1)))\n"
    "AND ( ISNULL(TBLSIPATRA.C_YEDEK6,  '' ) <> 'P') AND STOK_KODU=:STOKKODU\n"
    "GROUP BY STOK_KODU",
    {{"STOKKODU", ornekStok}}};
const Ifade qryAcikSatisSiparisi{
    "qryAcikSatisSiparisi",
    "SELECT SUM(STHAR_GCMIK-FIRMA_DOVTUT) FROM TBLSIPATRA WHERE (TBLSIPATRA.SUBE_KODU = 0)\n"
    "AND (STHAR_HTUR = 'H') AND (STHAR_GCKOD='C') AND ((((STHAR_GCMIK > FIRMA_DOVTUT) OR (STHAR_MALFISK <> "
    "FIRMA_DOVMAL))\n"
    "AND(TBLSIPATRA.L_YEDEK9<>-1)) OR (((STHAR_GCMIK2 <> FIRMA_DOVTUT) OR (KKMALF <> "
    "FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9=-1)))\n"
    "AND ( ISNULL(TBLSIPATRA.C_YEDEK6,  '' ) <> 'P') AND STOK_KODU=:STOKKODU\n"
    "GROUP BY STOK_KODU",
    {{"STOKKODU", ornekStok}}};

QVariant ilkDeger(Baglanti &db, const Ifade &ifade, const QVariantMap &degerler)
{
    Sorgu q(db, ifade);
    for (auto it = degerler.cbegin(); it != degerler.cend(); ++it)
        q.bagla(it.key(), it.value());
    q.ac();
    return q.bos() ? QVariant() : q.kayit().value(0);
}

} // namespace

QString tedarikciStokAciklamasi(Baglanti &db, const QString &stokKodu, bool plasiyerMi)
{
    return ilkDeger(db, qryTedarikciStokAciklama, {{"STOKKODU", stokKodu}, {"PLASIYERMI", plasiyerMi}}).toString();
}

QString acikAlisSiparisi(Baglanti &db, const QString &stokKodu)
{
    Sorgu q(db, qryAcikAlisSiparisi);
    q.bagla("STOKKODU", stokKodu);
    q.ac();
    if (q.bos())
        return acikAlisSiparisiMetni(std::nullopt);
    const QSqlRecord satir = q.kayit();
    return acikAlisSiparisiMetni(AcikAlisSatiri{satir.value(0), satir.value(1)});
}

QString acikSatisSiparisi(Baglanti &db, const QString &stokKodu, const QString &plasiyermi)
{
    // Only a representative is shown the customers' open orders: nobody else needs the read.
    if (plasiyermi != QStringLiteral("E"))
        return acikSatisSiparisiMetni(std::nullopt, plasiyermi);
    const QVariant miktar = ilkDeger(db, qryAcikSatisSiparisi, {{"STOKKODU", stokKodu}});
    return acikSatisSiparisiMetni(miktar.isValid() ? std::optional<QVariant>(miktar) : std::nullopt, plasiyermi);
}

QString acikSiparisIpucu(Baglanti &db, const QString &stokKodu, const QString &plasiyermi)
{
    return acikSiparisMetni(acikAlisSiparisi(db, stokKodu), acikSatisSiparisi(db, stokKodu, plasiyermi));
}

} // namespace UrunIpucuOkumalari
