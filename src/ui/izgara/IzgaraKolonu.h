#pragma once
#include "ui/izgara/IzgaraBicimi.h"

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

class IzgaraSatiri;

// Colours and font of a cell or a row; an unset member leaves what is below it.
struct HucreStili
{
    QColor arkaPlan{};
    QColor yazi{};
    std::optional<QFont> yaziTipi{};

    // This style with the members that ust sets taken from ust.
    HucreStili ustune(const HucreStili &ust) const
    {
        HucreStili s = *this;
        if (ust.arkaPlan.isValid())
            s.arkaPlan = ust.arkaPlan;
        if (ust.yazi.isValid())
            s.yazi = ust.yazi;
        if (ust.yaziTipi)
            s.yaziTipi = ust.yaziTipi;
        return s;
    }
};

// One column of a grid: which field of the statement it shows and how.
struct IzgaraKolonu
{
    using SimgeFonksiyonu = std::function<QPixmap(const QVariant &deger)>;
    using StilFonksiyonu = std::function<HucreStili(const QVariant &deger, const IzgaraSatiri &satir)>;
    using IpucuFonksiyonu = std::function<QString(const IzgaraSatiri &satir)>;

    QString alan{};    // the statement's column, any case
    QString baslik{};  // caption
    int genislik = 100;
    IzgaraBicimi bicim{};
    Qt::Alignment hizalama = {}; // empty: numbers right, the rest left
    Qt::Alignment baslikHizalama = Qt::AlignLeft | Qt::AlignVCenter;
    bool gorunur = true;
    QString ipucu{};             // header tooltip

    // The cell's icon by its value code (a null pixmap: none); with yalnizSimge the cell
    // shows the icon only, centred, and no text.
    SimgeFonksiyonu simge{};
    bool yalnizSimge = false;
    // What an icon means in words, by the value code (empty: nothing), for a reader that gets
    // no picture: the Excel export writes it instead of the code. Usually the icon's tooltip.
    std::function<QString(const QVariant &deger)> simgeMetni{};
    // The cell's own colours, drawn over the row's style.
    StilFonksiyonu stil{};
    // The cell's tooltip (empty: none); asked when the mouse rests on the cell.
    IpucuFonksiyonu hucreIpucu{};
};

// Icon functions from the value-code pictures (Simgeler::stokDurumu, Simgeler::muadil ...).
inline IzgaraKolonu::SimgeFonksiyonu metinKoduSimgesi(QPixmap (*simge)(const QString &))
{
    return [simge](const QVariant &d) { return simge(d.toString()); };
}
inline IzgaraKolonu::SimgeFonksiyonu sayiKoduSimgesi(QPixmap (*simge)(int))
{
    return [simge](const QVariant &d) { return d.isValid() ? simge(d.toInt()) : QPixmap(); };
}
