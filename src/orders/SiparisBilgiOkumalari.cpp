/*
 * Reads what order placement asks the database through two stored procedures: the shipping types
 * offered to a customer and the customer's overdue debt. Each function binds its parameters by
 * name, opens the query and maps result columns by name.
 */
#include "orders/SiparisBilgiOkumalari.h"

#include "data/IfadeKatalogu.h"
#include "data/Sorgu.h"

namespace SiparisBilgiOkumalari {

namespace {

const Ifade qrySevkTipi{"qrySevkTipi", "EXEC qp_CariSepetSevkTipiGetir :CARIKOD,:TIP",
                        {{"CARIKOD", QStringLiteral("C0001")}, {"TIP", false}}};
const Ifade qryVadeKontrol{"qryVadeKontrol", "EXEC qp_VadeKontrolSistemi :CARIKOD,:VADE",
                           {{"CARIKOD", QStringLiteral("C0001")}, {"VADE", 30}}};

} // namespace

QList<SevkTipi> sevkTipleri(Baglanti &db, const QString &cariKod, bool plasiyer)
{
    Sorgu q(db, qrySevkTipi);
    q.bagla(QStringLiteral("CARIKOD"), cariKod);
    q.bagla(QStringLiteral("TIP"), plasiyer);
    QList<SevkTipi> liste;
    // Rows are kept in the order the procedure returns them; no row gives an empty list.
    for (q.ac(); !q.sonda(); q.sonraki())
        liste.append({q.deger(QStringLiteral("SEVK_TIPI")).toString(), q.deger(QStringLiteral("SEVK_ACIKLAMA")).toString(),
                      q.deger(QStringLiteral("SEVK_DETAY")).toString()});
    return liste;
}

std::optional<double> vadesiGecmisBorc(Baglanti &db, const QString &cariKod, int vadeGun)
{
    Sorgu q(db, qryVadeKontrol);
    q.bagla(QStringLiteral("CARIKOD"), cariKod);
    q.bagla(QStringLiteral("VADE"), vadeGun);
    q.ac();
    // No result row gives nullopt, so no answer stays apart from an overdue amount of 0.
    if (q.sonda())
        return std::nullopt;
    // Only the first row's S1 column is read.
    return q.deger(QStringLiteral("S1")).toDouble();
}

} // namespace SiparisBilgiOkumalari
