#pragma once

class Oturum;

// The overdue-debt warning, shown when a customer becomes current and before an order: with
// the warning switched on (Vade_UyariSistemi), a customer whose debt overdue by more than
// Vade_GecmisGun days exceeds Vade_AltLimit is told the amount, followed by the
// distributor's own text (Vade_Mesaj). It only warns; a database error reaches the caller.
void VadeKontrol(Oturum &oturum);
