#pragma once
#include <QString>
#include <optional>

class Baglanti;

// The statements of the dialog that moves marked basket rows to another customer.
// Database errors reach the caller.
namespace SepetAktarimi {

// The name of the customer kod; none when there is no such customer or, with a
// cariPlasiyerKodu, when it is not that representative's customer.
std::optional<QString> cariIsmi(Baglanti &db, const QString &kod, const QString &cariPlasiyerKodu);

struct Sonuc
{
    int aktarilan = 0; // rows moved
    QString red;       // why the server moved nothing; empty when it allowed the move
};

// Moves the marked rows of eskiKod's basket (all, or with tumSepet false those the login
// wrote) into yeniKod's, in one transaction on the server (qp_SepetCariDegisim), which
// checks that the login kullaniciKodu may serve both customers.
Sonuc aktar(Baglanti &db, const QString &eskiKod, const QString &yeniKod, const QString &kullaniciKodu, bool tumSepet);

} // namespace SepetAktarimi
