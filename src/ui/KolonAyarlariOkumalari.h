#pragma once
#include <QVariantMap>
#include <optional>

class Baglanti;
class TProgramUser;

// Reads and writes of the user's search-column settings (appdb/KolonAyarlari.h): a customer's
// row of tb_carisabit by the current customer, a representative's row of tb_plasiyer by the
// login code.
namespace KolonAyarlariOkumalari {

// Every column of the settings by its stored name; nothing when the user has no row.
std::optional<QVariantMap> oku(Baglanti &db, const TProgramUser &kullanici);
// Writes the columns the settings dialog edits (KolonAyarlari::diyalogKolonlari); a value
// missing from degerler is written null.
void yaz(Baglanti &db, const TProgramUser &kullanici, const QVariantMap &degerler);

} // namespace KolonAyarlariOkumalari
