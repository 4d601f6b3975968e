/*
 * Picks the row style and the balance-cell colours of the search grid from the row's values.
 * aramaSatirStili reads KAMPANYA, then RENK1, and stops at the first value it cannot read.
 * bakiyeHucreStili chooses one of three fixed colour pairs, converting each colour number through
 * TColorRenk.
 */
#include "ui/urun/AramaSatirStilleri.h"

#include "settings/AyarlarTablosu.h"

#include <exception>

namespace {
// Colour numbers (0x00BBGGRR) of the balance cells.
constexpr qint64 BakiyeVarRengi = 7995257;  // light green
constexpr qint64 BakiyeYokRengi = 5987327;  // red
constexpr qint64 FabrikadaVarRengi = 15309321; // blue

HucreStili renkler(qint64 arkaPlan, Qt::GlobalColor yazi)
{
    HucreStili s;
    s.arkaPlan = *TColorRenk(arkaPlan);
    s.yazi = QColor(yazi);
    return s;
}
} // namespace

AramaSatirStili aramaSatirStili(const AramaSatiri &satir)
{
    // Starts at Sirali, so a row with no readable KAMPANYA keeps the alternating styles. For
    // example, KAMPANYA 0 with RENK1 2 gives Renk2, and KAMPANYA 1 with RENK1 5 stays Kampanya.
    AramaSatirStili stil = AramaSatirStili::Sirali;
    try {
        const std::optional<double> kampanya = sayiDegeri(satir(QStringLiteral("KAMPANYA")));
        if (!kampanya)
            return stil;
        if (*kampanya > 0)
            stil = AramaSatirStili::Kampanya;
        const std::optional<double> renk = sayiDegeri(satir(QStringLiteral("RENK1")));
        if (!renk)
            return stil;
        if (*renk == 1)
            stil = AramaSatirStili::Renk1;
        else if (*renk == 2)
            stil = AramaSatirStili::Renk2;
        else if (*renk == 3)
            stil = AramaSatirStili::Renk3;
    } catch (const std::exception &) {
        // A row that cannot be read is drawn as far as it was styled.
    }
    return stil;
}

HucreStili bakiyeHucreStili(const QVariant &bakiye, bool ilkBakiye, const QVariant &tstokDurum)
{
    const std::optional<double> deger = sayiDegeri(bakiye);
    if (!deger)
        return {};
    if (*deger > 0)
        return renkler(BakiyeVarRengi, Qt::black);
    // A balance of 0 or less is blue only in the first column and only when TSTOKDURUM reads
    // non-zero. A TSTOKDURUM of 0 gives red, and an unreadable one gives an empty style.
    if (ilkBakiye) {
        const std::optional<double> fabrika = sayiDegeri(tstokDurum);
        if (!fabrika)
            return {};
        if (*fabrika != 0)
            return renkler(FabrikadaVarRengi, Qt::black);
    }
    return renkler(BakiyeYokRengi, Qt::white);
}
