/*
 * Each read builds a Sorgu from a named statement and binds the caller's stock code; resimler
 * opens its query and copies every row out, while the other two hand back the query unopened.
 */
#include "catalogue/UrunDetayOkumalari.h"

#include "common/Metin.h"
#include "data/IfadeKatalogu.h"
#include "data/Sorgu.h"

namespace UrunDetayOkumalari {

namespace {

// Default bind value of the statements below; each function binds its own stock code over it.
const QString ornekStok = QStringLiteral("VAL-007919");

const Ifade qryResim{"qryResim", "SELECT UPPER(RIGHT(DOSYAADI,3)) AS UZANTI,BILGI FROM TBLEVRAK  WHERE KOD=:KOD",
                     {{"KOD", ornekStok}}};
const Ifade qryStokBilgi{"qryStokBilgi", "exec qp_GetStokOEM :STOKKODU", {{"STOKKODU", ornekStok}}};
const Ifade qryKatalog{"qryKatalog", "EXEC qp_KatalogListesi"};

} // namespace

QList<ResimKaydi> resimler(Baglanti &db, const QString &stokKodu)
{
    Sorgu q(db, qryResim);
    q.bagla(QStringLiteral("KOD"), stokKodu);
    QList<ResimKaydi> liste;
    for (q.ac(); !q.sonda(); q.sonraki())
        liste << ResimKaydi{q.deger(QStringLiteral("UZANTI")).toString(), q.deger(QStringLiteral("BILGI")).toByteArray()};
    return liste;
}

std::unique_ptr<Sorgu> oemNumaralari(Baglanti &db, const QString &stokKodu)
{
    auto q = std::make_unique<Sorgu>(db, qryStokBilgi);
    // Only the OEM lookup passes the code through TurkceHarfCevir; resimler binds it as given.
    q->bagla(QStringLiteral("STOKKODU"), TurkceHarfCevir(stokKodu));
    return q;
}

std::unique_ptr<Sorgu> kataloglar(Baglanti &db)
{
    return std::make_unique<Sorgu>(db, qryKatalog);
}

} // namespace UrunDetayOkumalari
