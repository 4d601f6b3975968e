/*
 * Helpers that build grid columns and footer summaries and fill combo boxes. Every column starts
 * from one base column with a centred header, and the money helper adds ParaBicimi and right
 * alignment to it. Both combo fillers run inside a guard that stops repainting and signals, and
 * the guard restores both when the function returns, even through an exception.
 */
#include "ui/izgara/IzgaraServisleri.h"

#include "data/Sorgu.h"
#include "data/VeritabaniHatasi.h"
#include "ui/izgara/Izgara.h"

#include <QComboBox>
#include <QScopeGuard>
#include <QSignalBlocker>

namespace {

IzgaraKolonu kolon(const QString &baslik, const QString &alan, int genislik)
{
    IzgaraKolonu k;
    k.alan = alan;
    k.baslik = baslik;
    k.genislik = genislik;
    k.baslikHizalama = Qt::AlignCenter;
    return k;
}

// One update bracket: no repainting and no signals while the items change.
auto guncellemeParantezi(QComboBox *combo)
{
    combo->setUpdatesEnabled(false);
    combo->blockSignals(true);
    return qScopeGuard([combo] {
        combo->blockSignals(false);
        combo->setUpdatesEnabled(true);
    });
}

} // namespace

int KolonEkle(Izgara &izgara, const QString &baslik, const QString &alan, int genislik)
{
    return izgara.kolonEkle(kolon(baslik, alan, genislik));
}

int ParaKolonuEkle(Izgara &izgara, const QString &baslik, const QString &alan, int genislik)
{
    IzgaraKolonu k = kolon(baslik, alan, genislik);
    k.bicim = ParaBicimi;
    k.hizalama = Qt::AlignRight | Qt::AlignVCenter;
    return izgara.kolonEkle(k);
}

void ToplamEkle(Izgara &izgara, const QString &alan, const QString &metin, ToplamTuru tur, const QString &bicim)
{
    izgara.toplamEkle({alan, metin, tur, bicim, QString()});
}

void ComboListedenDoldur(QComboBox *combo, const QStringList &liste)
{
    const auto parantez = guncellemeParantezi(combo);
    combo->clear();
    combo->addItems(liste);
    // Adding items to an empty combo makes the first one current, and -1 undoes that.
    combo->setCurrentIndex(-1);
}

void ComboSorgudanDoldur(QComboBox *combo, Sorgu &sorgu)
{
    // The check runs only when there is a row, so an empty result adds nothing and needs no
    // columns. The exception is thrown before the bracket opens, so the combo is left as it was.
    if (!sorgu.sonda() && sorgu.kayit().count() < 2)
        throw VeritabaniHatasi(QStringLiteral("A value and a description column are needed"), false, sorgu.sql());
    const auto parantez = guncellemeParantezi(combo);
    const int secili = combo->currentIndex();
    for (; !sorgu.sonda(); sorgu.sonraki())
        combo->addItem(sorgu.sorgu().value(1).toString(), sorgu.sorgu().value(0));
    // Adding the first item to an empty combo selects it, so putting the old index back keeps -1
    // as -1.
    combo->setCurrentIndex(secili);
}
