#pragma once
#include "orders/CariKartlari.h"
#include "ui/rehber/RehberIfadesi.h"

#include <QList>
#include <QString>
#include <QStringList>

class Baglanti;

// The reads of the basket tab's customer panel: the customer cards of one of its lists,
// with balance and overdue amount, from VW_CARIBAKIYE on the application database.
namespace CariPaneliOkumalari {

// Every customer the representative may serve, those with an open basket, those with a
// session open on this database now (VW_ACIK_OTURUM), those whose code followed by the
// name contains a typed text.
enum class Liste { Tumu, Sepet, Online, Ara };

struct Istek
{
    Liste liste = Liste::Tumu;
    int vadeGecmisGun = 0;  // the days past due the overdue amount counts from
    QString aranan;         // Ara: the typed text, bound as a pattern (rehberDeseni)
    QStringList kisitlar;   // the representative's restriction (plasiyerKisitiEkle)
};

// The statement of a list with its values, ordered by customer code.
RehberSorgusu sorgu(const Istek &istek);
// The cards of a list in code order. Database errors reach the caller (VeritabaniHatasi).
QList<CariKarti> kartlar(Baglanti &db, const Istek &istek);

} // namespace CariPaneliOkumalari
