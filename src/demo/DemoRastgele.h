#pragma once
#include <QtGlobal>

#include <algorithm>
#include <iterator>
#include <stdexcept>

// The demo world's random numbers: splitmix64 with its own integer mappings, so the same
// seed gives the same sequence with every compiler and standard library (the standard
// distributions differ between implementations). Money and quantities are drawn as
// integers; doubles only ever come from exact integer ratios, never from arithmetic that
// a compiler might contract differently on another machine.
class DemoRastgele
{
public:
    explicit DemoRastgele(quint64 tohum) : m_durum(tohum) {}

    // A seed derived from a parent seed and a number (a product index, a customer index):
    // each item gets a stream of its own, so adding items never shifts the others.
    static quint64 turet(quint64 tohum, quint64 no)
    {
        DemoRastgele r(tohum ^ (no * 0x9E3779B97F4A7C15ULL + 0x632BE59BD9B4E019ULL));
        r.sonraki();
        return r.sonraki();
    }

    quint64 sonraki()
    {
        quint64 z = (m_durum += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // en_az..en_cok inclusive.
    int aralik(int enAz, int enCok)
    {
        if (enCok < enAz)
            throw std::logic_error("DemoRastgele::aralik: empty range");
        return enAz + int(sonraki() % quint64(qint64(enCok) - enAz + 1));
    }
    qint64 aralik64(qint64 enAz, qint64 enCok)
    {
        if (enCok < enAz)
            throw std::logic_error("DemoRastgele::aralik64: empty range");
        return enAz + qint64(sonraki() % quint64(enCok - enAz + 1));
    }

    // True with the probability binde/1000.
    bool binde(int binde) { return int(sonraki() % 1000) < binde; }
    bool yuzde(int yuzde) { return int(sonraki() % 100) < yuzde; }

    // An index into a list of non-negative integer weights.
    template<typename Liste>
    int agirlikli(const Liste &agirliklar)
    {
        qint64 toplam = 0;
        for (const auto a : agirliklar)
            toplam += a;
        if (toplam <= 0)
            throw std::logic_error("DemoRastgele::agirlikli: no weight");
        qint64 x = aralik64(0, toplam - 1);
        int i = 0;
        for (const auto a : agirliklar) {
            if (x < a)
                return i;
            x -= a;
            ++i;
        }
        return i - 1;
    }

    template<typename Liste>
    const auto &sec(const Liste &liste)
    {
        return liste[aralik(0, int(std::size(liste)) - 1)];
    }

    // Skewed towards 0: the index of a popular item among n (about a third of the draws hit
    // the first tenth).
    int populer(int n)
    {
        const quint64 a = sonraki() % quint64(n), b = sonraki() % quint64(n), c = sonraki() % quint64(n);
        return int(std::min({a, b, c}));
    }

private:
    quint64 m_durum;
};
