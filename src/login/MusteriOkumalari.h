#pragma once
#include <QString>
#include <QStringList>
#include <optional>

class Baglanti;

// Reads of the customer selection.
namespace MusteriOkumalari {

// The representatives that serve customers, by code.
QStringList plasiyerKodlari(Baglanti &db);

// A representative's card as the customer sees it.
struct TemsilciBilgisi
{
    QString ad;   // ACIKLAMA
    QString cep;  // CEPTEL
    QString mail; // EMAIL
};
// The card of the representative (TB_PLSKAYIT); nothing for an unknown code.
std::optional<TemsilciBilgisi> temsilci(Baglanti &db, const QString &plasiyerKodu);
// The customer lookup's condition on an owner group (AYNICARI): the value comes from the
// customer's card and stands in the condition as a quoted literal.
QString ayniCariKisiti(const QString &ayniCari);

} // namespace MusteriOkumalari
