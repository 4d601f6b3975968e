#pragma once
#include <functional>

class Baglanti;

// Adds the column settings dialog ("TfrmKolonAyar") to the screenshot tour, showing the
// stored columns of customer C0001 of the demo world that baglantiVer gives (empty rows
// without one). The function is called when the tour runs.
void kolonAyarPenceresiniTuraEkle(std::function<Baglanti *()> baglantiVer);
