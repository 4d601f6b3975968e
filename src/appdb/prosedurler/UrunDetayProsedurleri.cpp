#include "appdb/prosedurler/UrunDetayProsedurleri.h"

#include "data/Prosedur.h"

namespace {

// The product's OEM numbers, one text row BILGI each: the number, and the vehicle maker it
// belongs to in brackets when the row names one ("7701 208 265  (RENAULT)"), so the dealer
// sees at a glance which car a number came from. Ordered by maker, then number; no row for
// a product without OEM numbers. Read along ix_stokoem_stok.
void qp_GetStokOEM(ProsedurBaglami &b)
{
    b.sonuc(QStringLiteral("SELECT CASE WHEN COALESCE(MARKA, '') = '' THEN OEM_NO"
                           " ELSE OEM_NO || '  (' || MARKA || ')' END AS BILGI"
                           " FROM tb_stokoem WHERE STOK_KODU = :STOKKODU ORDER BY MARKA, OEM_NO"));
}

// The suppliers' web catalogues: every active brand of the brand master that has a
// catalogue address, under the brand as dealers know it (BOSCH, not Robert Bosch GmbH), in
// the brand master's order.
void qp_KatalogListesi(ProsedurBaglami &b)
{
    b.sonuc(QStringLiteral("SELECT MARKA AS katalogisim,"
                           " KATALOG_ADRES AS katalogadres FROM tb_marka"
                           " WHERE AKTIF = TRUE AND COALESCE(KATALOG_ADRES, '') <> '' ORDER BY SIRA, MARKA"));
}

} // namespace

void urunDetayProsedurleriniKaydet()
{
    using P = ProsedurParametresi;
    ProsedurKaydi::ekle({"qp_GetStokOEM", {P{"STOKKODU", QMetaType::QString}}, false, qp_GetStokOEM});
    ProsedurKaydi::ekle({"qp_KatalogListesi", {}, false, qp_KatalogListesi});
}
