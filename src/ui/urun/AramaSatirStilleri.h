#pragma once
#include "ui/urun/AramaSatiri.h"
#include "ui/izgara/IzgaraKolonu.h"

// Colouring rules of the product search grid.

// The row's style: Sirali keeps the alternating IlkSatir/IkinciSatir styles; the others are
// StyleKampanya and StyleRenk1..3.
enum class AramaSatirStili { Sirali, Kampanya, Renk1, Renk2, Renk3 };

// KAMPANYA above 0 gives Kampanya, then RENK1 1/2/3 gives Renk1/2/3 over it. A value that
// cannot be read ends the rules with the style reached so far.
AramaSatirStili aramaSatirStili(const AramaSatiri &satir);

// Background and text colour of a balance cell from its value: above 0 light green on black,
// 0 or less red with white text; in the first balance column (ilkBakiye) 0 or less on a row
// whose TSTOKDURUM is true is blue with black text. An unreadable value gives an empty style
// (the row's colours stay).
HucreStili bakiyeHucreStili(const QVariant &bakiye, bool ilkBakiye, const QVariant &tstokDurum);
