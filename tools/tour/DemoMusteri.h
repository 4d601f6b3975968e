#pragma once

class Baglanti;
class Oturum;
class YerelSunucu;

// The demo customer C0001 logged in at terminal 1 on the tour's world (a session of his own,
// as the procedures ask who calls); without a world, a session that reads nothing. The caller
// frees it, usually with the window that uses it.
Oturum *demoMusteriOturumu(Baglanti *db);

// The repository's demo pages (payment application, carrier and portal stand-ins) served on a
// loopback port of the tour's own; started once, stopped when the tour ends.
YerelSunucu &demoSayfaSunucusu();
