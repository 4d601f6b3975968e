#include "appdb/prosedurler/AramaListeleriProsedurleri.h"

#include "data/Prosedur.h"

// The filter lists of the product search. A list entry that finds no active product would
// only lead the user to an empty result, so every list is restricted to values that active
// products use; each check is one index seek per entry, the lists stay small.

namespace {

// Alphabetical order the same on every engine (neither SQLite nor a "C" collation server
// sorts Turkish): by the qf_EngChange fold, so case and the forms of a Turkish letter do
// not matter and "İ…" sorts among the I's instead of after Z; ties (texts that fold alike)
// by the text itself. A Turkish letter sorts with its Latin base ("Ç" among the C's).
QString turkceSirala(const QString &ifade)
{
    return QStringLiteral("ORDER BY dbo.qf_EngChange(%1, ''), %1").arg(ifade);
}

// A vehicle (tb_arac row a) that active products fit.
const char *const aracKullaniliyor = "EXISTS (SELECT 1 FROM tb_stokarac sa JOIN TB_STOKSABIT s"
                                     " ON s.STOK_KODU = sa.STOK_KODU WHERE sa.ARAC_ID = a.ARAC_ID AND s.AKTIF = TRUE)";

// Vehicle brands: ARAC_MARKA.
void qp_AracMarka(ProsedurBaglami &b)
{
    b.sonuc(QStringLiteral("SELECT a.ARAC_MARKA FROM tb_arac a WHERE %1 GROUP BY a.ARAC_MARKA %2")
                .arg(QLatin1String(aracKullaniliyor), turkceSirala(QStringLiteral("a.ARAC_MARKA"))));
}

// The models of the vehicle brand :MARKA, as qp_AracMarka spells it: ARAC_MODEL.
void qp_AracModel(ProsedurBaglami &b)
{
    b.sonuc(QStringLiteral("SELECT a.ARAC_MODEL FROM tb_arac a WHERE a.ARAC_MARKA = :MARKA AND %1 %2")
                .arg(QLatin1String(aracKullaniliyor), turkceSirala(QStringLiteral("a.ARAC_MODEL"))));
}

// Suppliers (part brands) of the active brand master: MARKA.
void qp_Marka(ProsedurBaglami &b)
{
    b.sonuc(QStringLiteral("SELECT m.MARKA FROM VW_MARKA m WHERE EXISTS (SELECT 1 FROM TB_STOKSABIT s"
                           " WHERE s.MARKA = m.MARKA AND s.AKTIF = TRUE) %1")
                .arg(turkceSirala(QStringLiteral("m.MARKA"))));
}

// Main categories as value/description: KATEGORI_KODU, ACIKLAMA (the products' KOD_1).
void qp_AnaKategori(ProsedurBaglami &b)
{
    b.sonuc(QStringLiteral("SELECT k.KATEGORI_KODU, k.ACIKLAMA FROM tb_kategori k WHERE k.SEVIYE = 1"
                           " AND EXISTS (SELECT 1 FROM TB_STOKSABIT s WHERE s.KOD_1 = k.KATEGORI_KODU"
                           " AND s.AKTIF = TRUE) %1, k.KATEGORI_KODU")
                .arg(turkceSirala(QStringLiteral("k.ACIKLAMA"))));
}

// Sub-categories whose code matches the pattern :KOD (a main category's code followed by
// '%'), as value/description: KATEGORI_KODU, ACIKLAMA (the products' KOD_2 under KOD_1).
void qp_AltKategori(ProsedurBaglami &b)
{
    b.sonuc(QStringLiteral("SELECT k.KATEGORI_KODU, k.ACIKLAMA FROM tb_kategori k WHERE k.SEVIYE = 2"
                           " AND k.KATEGORI_KODU LIKE :KOD AND EXISTS (SELECT 1 FROM TB_STOKSABIT s"
                           " WHERE s.KOD_1 = k.UST_KOD AND s.KOD_2 = k.KATEGORI_KODU AND s.AKTIF = TRUE) %1,"
                           " k.KATEGORI_KODU")
                .arg(turkceSirala(QStringLiteral("k.ACIKLAMA"))));
}

} // namespace

void aramaListeleriProsedurleriniKaydet()
{
    using P = ProsedurParametresi;
    ProsedurKaydi::ekle({"qp_AracMarka", {}, false, qp_AracMarka});
    ProsedurKaydi::ekle({"qp_AracModel", {P{"MARKA", QMetaType::QString}}, false, qp_AracModel});
    ProsedurKaydi::ekle({"qp_Marka", {}, false, qp_Marka});
    ProsedurKaydi::ekle({"qp_AnaKategori", {}, false, qp_AnaKategori});
    ProsedurKaydi::ekle({"qp_AltKategori", {P{"KOD", QMetaType::QString}}, false, qp_AltKategori});
}
