#pragma once
#include <QString>
#include <array>

struct AramaKriterleri;

// One remembered criteria set (the category lists are not part of it).
struct TArama
{
    QString Hizli;
    bool Kmp = false;
    bool Yeni = false;
    // Item index of the stock-state list; -1: nothing selected (a cleared panel).
    int StokDurumu = -1;
    QString Tedarikci;
    QString AracMarka;
    QString AracModel;
    QString OrjinalKodu;
    QString GrupKodu;

    static TArama kriterlerden(const AramaKriterleri &kriterler);

    friend bool operator==(const TArama &, const TArama &) = default;
};

// The last 21 criteria sets of the process (SearchHistory), newest at index 20, with the
// cursor that "<" moves back (SearchHistoryCursor). A slot never filled holds empty texts,
// unchecked boxes and the blank stock-state item (index 0, as a record of the original
// starts out): restoring it leaves that item selected, which counts as a criterion.
class AramaGecmisi
{
public:
    static constexpr int Boyut = 21;

    AramaGecmisi();

    // Drops the oldest entry, moves the others down by one and stores the set at index 20.
    void PushSearchHistory(const TArama &arama);
    // "<": moves the cursor back by one (0 wraps to 20) and gives the entry under it.
    // Right after a search or "Temizle" this is that last search itself.
    const TArama &onceki();
    // Every search and "Temizle" put the cursor back to 0.
    void imleciSifirla() { m_imlec = 0; }

    int SearchHistoryCursor() const { return m_imlec; }
    const TArama &kayit(int index) const { return m_kayitlar.at(index); }

private:
    std::array<TArama, Boyut> m_kayitlar;
    int m_imlec = 0;
};
