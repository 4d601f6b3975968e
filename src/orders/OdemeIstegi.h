#pragma once
#include "orders/SepetOkumalari.h"

#include <QString>

class Baglanti;

// The card payment of an order: whether the customer must pay before the order is saved,
// and the payment request of the basket's marked rows (the virtual-POS page opens its page).
// Database errors reach the caller (VeritabaniHatasi).

struct OdemeKontrolu
{
    bool odemeGerekli = false;
    double tutar = 0;
};

// qp_OdemeyeYonlendir for the customer and the basket's grand total; nakliye is the
// cargo-charge flag, plasiyermi whether a representative is logged in.
OdemeKontrolu odemeKontrolu(Baglanti &db, const QString &cariKodu, double tutar, bool nakliye, bool plasiyermi);

struct SiparisOdemesi
{
    SepetOkumalari::Kapsam kapsam;
    QString siparisNotu;
    bool nakliye = false;
    QString subeKodu;
    int depoKodu = 0;
    QString gonderenId;
    double tutar = 0; // the amount the payment check returned
};

// Records the payment request of the marked rows of the scope (qp_OdemeIstekKaydet, 90 s
// time-out) and gives its number: the open request of the same basket state when one waits.
// A request the database refuses (the basket changed meanwhile, no marked rows, a customer
// the login may not serve) throws VeritabaniHatasi with the database's Turkish reason.
int siparisOdemesiKaydet(Baglanti &db, const SiparisOdemesi &istek);

