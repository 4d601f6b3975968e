#pragma once
#include <QList>
#include <QString>

// The lookup kinds, in the order their values are stored and passed around.
enum TRehberListType {
    rbCari,
    rbStok,
    rbPlsAcikSepet,
    rbTumAcikSepet,
    rbMusteriAcikSepet,
    rbBekleyenSip,
    rbMusteriSiparis,
    rbMuadil,
    rbTamamlayici,
    rbMusteri,
    rbMarka,
};
inline constexpr int RehberTuruSayisi = rbMarka + 1;

// One search field of a lookup, which is also a grid column.
struct RehberAlani
{
    QString alan;    // the view's column (and the search field's object name)
    QString baslik;  // caption of the search field and of the grid column
    int genislik;    // grid column width
    bool metin;      // false: a number or a date, compared through its text form
};

// What configures the lookup dialog for one kind.
struct RehberTanimi
{
    QString ad;          // "rbCari", ...
    QString baslik;      // window title
    QString tableName;   // the source, with "where 1=1" for the appended conditions
    QString returnField;
    QString sortField;   // empty: unsorted
    QString focusField;  // empty: no particular field
    int genislik;        // dialog width
    QList<RehberAlani> alanlar;
};

// The definition of a kind; nullptr for a value outside the enumeration.
const RehberTanimi *rehberTanimi(int tur);
