#pragma once
#include "orders/SiparisEkleme.h"

#include <functional>

class Oturum;
class TStokBilgi;

// The add-to-basket entry's product source over the login's product record: each read goes
// through the record (which the main window keeps) and its fields are handed over. The
// record may be gone (null) once the window closes; nothing is found then.
SiparisUrunKaynagi stokBilgiKaynagi(Oturum &oturum, std::function<TStokBilgi *()> kayit);
