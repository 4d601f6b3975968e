#pragma once
#include <QColor>
#include <QList>
#include <QMarginsF>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace rapor {

// A printed report's layout as plain data: the paper, and bands stacked down the page. Lengths
// are millimetres, font sizes points. What the fields show comes from rapor::Veri at printing
// time; the layout only names the fields.
enum class Kagit { A4Dikey, A5Yatay };

// Where a field of a free-placed item reads its value.
enum class Kaynak {
    Degisken, // Veri::degiskenler
    Ana,      // Veri::ana (the master record of a master/lines report)
};

// A text item placed freely in a band: a label, fields, or both ("Tel  :" followed by the
// telephone). Text too wide for its box is cut short with an ellipsis; a lone number is drawn
// smaller instead (so are numbers in the data band's cells). Printed as metin, then the fields' values joined by ayirac. A page number item
// prints metin with %1 the page and %2 the page count, both known only once laid out.
struct Oge
{
    enum class Tur { Metin, SayfaNumarasi };
    Tur tur = Tur::Metin;
    QString metin;
    QStringList alanlar;
    QString ayirac;
    Kaynak kaynak = Kaynak::Degisken;
    QString bicim; // see bicimle()
    // Position in the band. With kolon >= 0 the item takes that column's left edge and width
    // (a total under its column) and only the top and height of kutu count.
    QRectF kutu;
    int kolon = -1;
    Qt::Alignment hiza = Qt::AlignLeft | Qt::AlignVCenter;
    bool kalin = false;
    double punto = 9;
};

struct Bant
{
    double yukseklik = 0; // 0: the band is absent
    QList<Oge> ogeler;
    QColor dolgu;         // invalid: no fill
    bool ustCizgi = false; // a rule over the data band's width at the band's top (totals)
};

// A column of the data band: one line per row of Veri::satirlar, a cell per column.
struct Kolon
{
    QString baslik;
    QString alan;
    double genislik = 20;
    Qt::Alignment hiza = Qt::AlignLeft | Qt::AlignVCenter;
    QString bicim;
};

struct Tanim
{
    QString baslik; // the preview window's caption and the PDF's title
    Kagit kagit = Kagit::A4Dikey;
    QMarginsF kenarlar{10, 10, 10, 10};

    Bant raporBasligi; // first page only, at its top
    Bant sayfaBasligi; // every page, below the report title (a master record's fields)
    // The data band and its column heads; the heads repeat on every page.
    QList<Kolon> kolonlar;
    double kolonBasligiYuksekligi = 6;
    QColor kolonBasligiDolgu = QColor(0xE4, 0xE4, 0xE4);
    double kolonBasligiPunto = 8;
    double satirYuksekligi = 5;
    double satirPunto = 8;
    Bant ozet;        // once, after the last row
    Bant sayfaAltligi; // every page, at its bottom
};

} // namespace rapor
