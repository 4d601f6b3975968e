#pragma once
#include <functional>

class Baglanti;

// The search page in the screenshot tour, on the demo world: a result in list and in
// catalogue view, the information strip open, a stock-state tooltip, an empty result.
void aramaSayfasiniTuraEkle(std::function<Baglanti *()> baglantiVer);
