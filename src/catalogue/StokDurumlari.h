#pragma once
#include <QList>
#include <QString>

// The fixed items of the stock-state list "Stok Durumu" (cmbDurum), in list order: a blank
// item (value " ", no description) and the eight states S1…S8. The search passes the
// selected item's value unchanged; the blank item thus asks for every state.
struct StokDurumu
{
    QString deger;    // value passed to the list procedure
    QString aciklama; // shown text
};

const QList<StokDurumu> &stokDurumlari();

// The item at a list index; nullptr for -1 (nothing selected) or an index outside the list.
const StokDurumu *stokDurumuBul(int index);
