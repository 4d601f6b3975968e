#pragma once
#include <QPixmap>

// The built-in login picture (used while the web login picture is off): the program name
// over a gradient in the edition colours with a wheel-and-road motif.
QPixmap girisResmi(int genislik = 362, int yukseklik = 356);
