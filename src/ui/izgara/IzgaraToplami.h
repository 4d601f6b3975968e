#pragma once
#include "ui/izgara/IzgaraBicimi.h"

#include <QString>
#include <QVariant>

class IzgaraModeli;

// The kinds of a footer summary, numbered as the grid services pass them.
enum class ToplamTuru { Toplam = 1, EnBuyuk = 3, Adet = 4 };

// A footer summary of a grid: the kind computed over a field, written with a format under
// the column of that field (or of kolonAlani), the display text beside it.
struct ToplamOgesi
{
    QString alan{};
    QString metin{};     // "Toplam", "Adet", ...
    ToplamTuru tur = ToplamTuru::Toplam;
    IzgaraBicimi bicim{};
    QString kolonAlani{};  // empty: the column of alan
    // A count only from what is known without reading the rows (IzgaraModeli::
    // bilinenSatirSayisi, e.g. counted beside the grid); empty until then. For results too
    // long to read for a footer.
    bool okumadan = false;
};

// The summary over every row of the statement, not only the rows read so far: reads the
// rest of the rows unless the count is known without them. A sum skips nulls (0 for none),
// a maximum compares numbers or dates (invalid for none), a count counts rows.
QVariant toplamHesapla(IzgaraModeli &model, const QString &alan, ToplamTuru tur);
// The same for a footer item: an okumadan count is invalid while the count is not known.
QVariant toplamHesapla(IzgaraModeli &model, const ToplamOgesi &oge);
