#pragma once
#include <QList>
#include <QString>

class Baglanti;

// The reads of the equivalents order dialog. Database errors reach the caller.
namespace MuadilSiparisOkumalari {

// One product of an equivalence group with the customer's figures (qp_MuadilStok).
struct Urun
{
    bool resimVar = false;
    QString stokKodu, stokAdi, marka, ureticiKodu;
    int minSiparis = 0; // br1_payda: the quantity is ordered in multiples of it
    int koliAdet = 0;   // br2_payda
    QString stokIcon;   // purchase/basket digits, see Simgeler::alimSepet
    QString stokDurum, stokDurum1, stokDurum2;
    double bakiye = 0, bakiye1 = 0, bakiye2 = 0;
    double netMaliyet = 0, kdvNetMaliyet = 0;
};

// The products of the group muadilId as the customer cariKod sees them, in the procedure's
// order; empty for a key that is no group.
QList<Urun> urunler(Baglanti &db, const QString &cariKod, const QString &muadilId, bool plasiyer);

} // namespace MuadilSiparisOkumalari
