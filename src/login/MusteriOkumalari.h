#pragma once
#include <QString>
#include <QStringList>

class Baglanti;

// Reads of the customer selection.
namespace MusteriOkumalari {

// The representatives that serve customers, by code.
QStringList plasiyerKodlari(Baglanti &db);
// The customer lookup's condition on an owner group (AYNICARI): the value comes from the
// customer's card and stands in the condition as a quoted literal.
QString ayniCariKisiti(const QString &ayniCari);

} // namespace MusteriOkumalari
