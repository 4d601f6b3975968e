#pragma once
#include <QList>
#include <QStringList>

// A user's settings of the product search columns, stored with the user (tb_carisabit for a
// customer, tb_plasiyer for a sales representative). Declared once here: the schema, the
// statements that read and write them and the settings dialog are made from this table.
namespace KolonAyarlari {

// The caption of the "your price" column and two multipliers stored with the flags.
inline constexpr const char *Baslik = "kl_baslik";
inline constexpr const char *Carpan = "kl_carpan";
inline constexpr const char *IskontoCarpani = "kl_iskcarpan";

// A column flag: 1 shown, 0 hidden, 2 not offered to this user (1 for a new user).
struct Bayrak
{
    const char *kolon;  // the stored column
    const char *satir;  // the check row of the settings dialog; null: not offered there
    const char *baslik; // the row's caption; null for a discount column, whose caption the
                        // settings give (IskKolon1…7)
    int sira;           // the row's place in the dialog
};

// The flags in the order of the stored row.
const QList<Bayrak> &bayraklar();
// The flags the dialog offers, in its order.
QList<Bayrak> diyalogBayraklari();
// Every stored column: the caption, the multipliers, then the flags.
QStringList kolonlar();
// The columns the settings dialog writes: the caption, the multipliers and its flags.
QStringList diyalogKolonlari();

} // namespace KolonAyarlari
