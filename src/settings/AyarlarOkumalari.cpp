/*
 * Reads the single settings row and the program-off switch from the settings table; each read
 * returns nothing when the table has no row.
 */
#include "settings/AyarlarOkumalari.h"

#include "data/IfadeKatalogu.h"
#include "data/Sorgu.h"
#include "settings/AyarlarTablosu.h"

namespace {
const Ifade qryAyarlar{"qryAyarlar", "select * from tb_ayarlar"};
const Ifade qryProgramAktif{"qryProgramAktif",
                            "select PROGRAMMUSTERI_ISPASSIVE, PROGRAMPLASIYER_ISPASSIVE, PROGRAMPASSIVE_MESSAGE"
                            " from TB_AYARLAR"};
}

namespace AyarlarOkumalari {

std::optional<QSqlRecord> ayarlarSatiri(Baglanti &db)
{
    Sorgu q(db, qryAyarlar);
    q.ac();
    if (q.bos())
        return std::nullopt;
    return q.kayit();
}

std::optional<QString> programPasifMesaji(Baglanti &db, int kullaniciTipi)
{
    Sorgu q(db, qryProgramAktif);
    q.ac();
    // Only the three columns that ProgramPasifMesaji checks are selected, and an empty table gives
    // nullopt without calling it.
    return q.bos() ? std::nullopt : ProgramPasifMesaji(q.kayit(), kullaniciTipi);
}

} // namespace AyarlarOkumalari
