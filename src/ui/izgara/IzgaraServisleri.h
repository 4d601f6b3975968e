#pragma once
#include "ui/izgara/IzgaraToplami.h"

#include <QString>
#include <QStringList>

class Izgara;
class QComboBox;
class Sorgu;

// Building grids and filling combo boxes at run time.

// The display format of amounts, the main window's currency style.
inline const QString ParaBicimi = QStringLiteral(",0.00;-,0.00");

// A column with the caption, field and width; its header centred. Returns its index.
int KolonEkle(Izgara &izgara, const QString &baslik, const QString &alan, int genislik);
// The same in the currency style (right-aligned, ParaBicimi).
int ParaKolonuEkle(Izgara &izgara, const QString &baslik, const QString &alan, int genislik);
// A footer summary on the field, under the column of that field.
void ToplamEkle(Izgara &izgara, const QString &alan, const QString &metin, ToplamTuru tur, const QString &bicim);

// The combo box's items become the lines of the list; nothing is selected then.
void ComboListedenDoldur(QComboBox *combo, const QStringList &liste);
// From the statement's current row to its end, one item per row: the first column is the
// value (Qt::UserRole), the second the text shown. The selection stays as it was and the
// combo box sends no signal meanwhile. Throws VeritabaniHatasi for fewer than two columns.
void ComboSorgudanDoldur(QComboBox *combo, Sorgu &sorgu);
