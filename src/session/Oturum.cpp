/*
 * Builds the data module on the settings and user members, declared before it and so constructed
 * first.
 */
#include "session/Oturum.h"

Oturum::Oturum() : m_veri(m_ayarlar, m_kullanici) {}

Oturum::Oturum(const BaglantiAyarlari &uygulama) : m_veri(m_ayarlar, m_kullanici, uygulama) {}
