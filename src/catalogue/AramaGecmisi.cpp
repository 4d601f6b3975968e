/*
 * Keeps a fixed row of 21 remembered criteria sets: a push shifts every entry down and stores the
 * new one last, while onceki walks a cursor backwards through them, wrapping around.
 */
#include "catalogue/AramaGecmisi.h"

#include "catalogue/AramaKriterleri.h"

#include <algorithm>

TArama TArama::kriterlerden(const AramaKriterleri &k)
{
    TArama a;
    a.Hizli = k.hizli;
    a.Kmp = k.kmp;
    a.Yeni = k.yeni;
    a.StokDurumu = k.stokDurumu;
    a.Tedarikci = k.tedarikci;
    a.AracMarka = k.aracMarka;
    a.AracModel = k.aracModel;
    a.OrjinalKodu = k.orjinalKodu;
    a.GrupKodu = k.grupKodu;
    return a;
}

AramaGecmisi::AramaGecmisi()
{
    // Slots never filled start at the blank stock-state item 0, not at TArama's -1.
    for (TArama &bos : m_kayitlar)
        bos.StokDurumu = 0;
}

void AramaGecmisi::PushSearchHistory(const TArama &arama)
{
    std::move(m_kayitlar.begin() + 1, m_kayitlar.end(), m_kayitlar.begin());
    m_kayitlar.back() = arama;
}

const TArama &AramaGecmisi::onceki()
{
    // From 0 the cursor wraps to 20, the newest entry.
    m_imlec = m_imlec == 0 ? Boyut - 1 : m_imlec - 1;
    return m_kayitlar[m_imlec];
}
