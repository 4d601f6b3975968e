#pragma once
#include "ui/izgara/IzgaraToplami.h"

#include <QList>
#include <QString>
#include <QStringList>

class Izgara;

// The run-time columns of the desk grids: each desk page applies its grid's set when it
// builds the grid.
struct RaporKolonu
{
    enum class Tur { Metin, Para, Tarih, TarihSaat };
    QString baslik;
    QString alan;
    int genislik;
    Tur tur = Tur::Metin;
};

struct RaporToplami
{
    QString alan;
    QString metin;
    ToplamTuru tur;
    QString kolonAlani{}; // the column it is written under; empty: the column of alan
};

struct RaporIzgarasi
{
    QStringList gorunumler; // the grid views that take this set
    QList<RaporKolonu> kolonlar;
    QList<RaporToplami> toplamlar;
};

// The format of the desk grids' footer summaries.
inline const QString RaporToplamBicimi = QStringLiteral("#,###.##");

const QList<RaporIzgarasi> &raporIzgaralari();
// The set of a grid view ("grdPrimView", "grdIrsaliyeView", ...); null for another name.
const RaporIzgarasi *raporIzgarasi(const QString &gorunum);

// Builds the columns and footer summaries of the named grid view on the grid (amounts in
// the currency style, dates as dates, headers centred); false for an unknown name.
bool RaporKolonlariOlustur(Izgara &izgara, const QString &gorunum);
