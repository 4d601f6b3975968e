#pragma once
#include "session/CalismaSuresi.h"
#include "session/TDataListeModul.h"
#include "session/TProgramUser.h"
#include "settings/TProperties.h"

// The work of one program run that every page shares: the settings, who is logged in with
// the current customer, the connections and the rights the login gave. The program makes
// one at start; each page and dialog gets it in its constructor.
class Oturum
{
public:
    // Reads the settings of the program folder; nothing is connected yet.
    Oturum();
    // The same, on the application database these settings reach instead of the one the
    // program folder's settings name (tools, tests and the tour on a demo world).
    explicit Oturum(const BaglantiAyarlari &uygulama);
    Oturum(const Oturum &) = delete;
    Oturum &operator=(const Oturum &) = delete;

    TProperties &ayarlar() { return m_ayarlar; }
    const TProperties &ayarlar() const { return m_ayarlar; }
    TProgramUser &kullanici() { return m_kullanici; }
    const TProgramUser &kullanici() const { return m_kullanici; }
    TDataListeModul &veri() { return m_veri; }
    // The application database.
    Baglanti &dbSirket() { return m_veri.dbSirket(); }
    const CariYetkileri &yetkiler() const { return m_veri.yetkiler(); }
    CalismaSuresi &calismaSuresi() { return m_calismaSuresi; }

private:
    TProperties m_ayarlar;
    TProgramUser m_kullanici;
    TDataListeModul m_veri;
    CalismaSuresi m_calismaSuresi;
};
