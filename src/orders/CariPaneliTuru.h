#pragma once
#include <functional>

class Baglanti;

// Adds the basket tab's customer panel to the screenshot tour: "pnlCari" with the cards
// of every customer (the first customer current), "pnlCari-arama" after a search on a
// typed text. When baglantiVer gives no open application database the panel is taken
// empty. The function is called when the tour runs, not now.
void cariPaneliniTuraEkle(std::function<Baglanti *()> baglantiVer = {});
