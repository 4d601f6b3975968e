#pragma once
#include <QString>

class Baglanti;

// Reads and writes of a password change: the stored password must match the old one typed.
namespace SifreYazimlari {

enum class Sonuc { Degisti, EskiSifreYanlis };

// A representative's password (tb_plasiyer), by login code.
Sonuc plasiyerSifresiniDegistir(Baglanti &db, const QString &kod, const QString &eskiMd5, const QString &yeniMd5);
// A customer's password of one terminal (tb_carisabit sifre1…sifre12); terminal is 1…12.
Sonuc cariSifresiniDegistir(Baglanti &db, const QString &cariKod, int terminal, const QString &eskiMd5,
                            const QString &yeniMd5);

} // namespace SifreYazimlari
