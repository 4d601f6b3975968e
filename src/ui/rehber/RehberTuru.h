#pragma once
#include <functional>

class Baglanti;

// Adds the lookup dialog of every kind to the screenshot tour ("TBaseRehberForm-rbCari",
// ...). When baglantiVer gives an open application database, each dialog is photographed
// after a search with empty fields, and the customer lookup once more after a search on a
// typed part of a name ("TBaseRehberForm-rbCari-arama"); otherwise they are empty. The
// function is called when the tour runs, not now.
void rehberPencereleriniTuraEkle(std::function<Baglanti *()> baglantiVer = {});
