/*
 * Reads the stored bytes of a product's first picture, the TBLEVRAK row with the smallest SIRA for
 * the product's code.
 */
#include "orders/SiparisEkleOkumalari.h"

#include "data/IfadeKatalogu.h"
#include "data/Sorgu.h"

namespace {
const Ifade qryIlkResim{"qryIlkResim",
                        "SELECT BILGI FROM TBLEVRAK WHERE KOD=:KOD AND SIRA=(SELECT MIN(SIRA) FROM TBLEVRAK WHERE KOD=:KOD)",
                        {{"KOD", QStringLiteral("VAL-007919")}}};
} // namespace

namespace SiparisEkleOkumalari {

QByteArray ilkResim(Baglanti &db, const QString &stokKodu)
{
    Sorgu q(db, qryIlkResim);
    q.bagla(QStringLiteral("KOD"), stokKodu);
    q.ac();
    // Column 0 is BILGI; no row gives an empty array.
    return q.bos() ? QByteArray() : q.deger(0).toByteArray();
}

} // namespace SiparisEkleOkumalari
