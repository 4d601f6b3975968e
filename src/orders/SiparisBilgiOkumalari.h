#pragma once
#include <QList>
#include <QString>
#include <optional>

class Baglanti;

// What the order placement asks the database before an order: the shipping types offered
// and the customer's overdue debt.
namespace SiparisBilgiOkumalari {

// One row of qp_CariSepetSevkTipiGetir.
struct SevkTipi
{
    QString tip;      // SEVK_TIPI, what the order records
    QString aciklama; // SEVK_ACIKLAMA
    QString detay;    // SEVK_DETAY
};

// The shipping types for the customer, as the procedure orders them (the first row is
// "nothing chosen yet"); a representative (plasiyer) sees the representatives' types.
QList<SevkTipi> sevkTipleri(Baglanti &db, const QString &cariKod, bool plasiyer);

// The customer's overdue amount with vadeGun days of grace; nothing for an unknown customer.
std::optional<double> vadesiGecmisBorc(Baglanti &db, const QString &cariKod, int vadeGun);

} // namespace SiparisBilgiOkumalari
