/*
 * Runs the qp_Marka procedure and keeps each MARKA value that is not blank after trimming, in the
 * order the rows arrive.
 */
#include "catalogue/TedarikciOkumalari.h"

#include "data/IfadeKatalogu.h"
#include "data/Sorgu.h"

namespace TedarikciOkumalari {

namespace {
const Ifade qryTedarikciListesi{"qryTedarikciListesi", "EXEC qp_Marka"};
}

QStringList tedarikciListesi(Baglanti &db)
{
    Sorgu q(db, qryTedarikciListesi);
    QStringList liste;
    for (q.ac(); !q.sonda(); q.sonraki()) {
        const QString marka = q.deger(QStringLiteral("MARKA")).toString();
        // Whitespace-only names are dropped, but a kept name is returned untrimmed.
        if (!marka.trimmed().isEmpty())
            liste << marka;
    }
    return liste;
}

} // namespace TedarikciOkumalari
