#pragma once
#include <Qt>

// Item data roles shared by the program's grid models and the services that read them
// (Excel export, footers, column settings). DisplayRole is the text a person reads; these
// carry what a machine needs.
namespace IzgaraRolleri {

// The value as the database gave it, typed: a number stays a number, a date a QDate or
// QDateTime, a text a QString; a null value is an invalid QVariant.
inline constexpr int HamDeger = Qt::UserRole + 100;
// The column's display format in the program's notation (",0.00;-,0.00", ",0.00 TL;-,0.00 TL",
// "###,##0.00", "#,###.##", "dd.MM.yyyy", ...); empty for plain text. Asked on the header
// (headerData, Qt::Horizontal) and on cells.
inline constexpr int Bicim = Qt::UserRole + 101;
// The column's field name in the statement (headerData, Qt::Horizontal).
inline constexpr int Alan = Qt::UserRole + 102;
// An icon cell's meaning in words (a QString, empty for no icon); invalid for a column whose
// icons have no words, and for every text or number column.
inline constexpr int SimgeMetni = Qt::UserRole + 103;

} // namespace IzgaraRolleri
