#pragma once
#include <QStringList>

class Baglanti;

namespace TedarikciOkumalari {

// The suppliers of the supplier list: the brands of the brand master that active products
// carry (qp_Marka, one index look-up per brand, never a pass over the products), in
// alphabetical order; a brand without a name is left out.
QStringList tedarikciListesi(Baglanti &db);

} // namespace TedarikciOkumalari
