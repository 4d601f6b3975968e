#pragma once
#include <QSqlRecord>
#include <QString>
#include <optional>

class Baglanti;

// Reads of the settings table (tb_ayarlar, one row).
namespace AyarlarOkumalari {

// The row; nothing when the table is empty.
std::optional<QSqlRecord> ayarlarSatiri(Baglanti &db);
// The message of a program switched off for users of this type (ProgramPasifMesaji); nothing
// when it runs for them or the table is empty.
std::optional<QString> programPasifMesaji(Baglanti &db, int kullaniciTipi);

} // namespace AyarlarOkumalari
