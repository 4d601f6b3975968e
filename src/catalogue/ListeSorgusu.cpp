/*
 * Builds the statement text and named parameters of the search's list procedures, and decides
 * whether a result may be ordered by a column. listeIfadesi puts a procedure name into a fixed
 * EXEC with fourteen named parameters, and siraliListeIfadesi appends the three ordering ones.
 * listeParametreleri yields the fourteen values from the search criteria in the statement's order,
 * and siralamaParametreleri yields the other three. Five statements are registered for the
 * statement catalogue, each with values built from default criteria where only the quick text is
 * set.
 */
#include "catalogue/ListeSorgusu.h"

#include "appdb/prosedurler/ListeProsedurleri.h"
#include "catalogue/AramaKriterleri.h"
#include "data/IfadeKatalogu.h"

QString listeIfadesi(QStringView listeProcName)
{
    return QStringLiteral("EXEC %1 :METIN,:MARKA,:CARIKOD,:ANAGRUP,:ALTGRUP1,:ALTGRUP2,:ARACMARKA,:ARACMODEL,"
                          ":MUADIL,:TAMAMLAYICI,:STOKDURUM,:KMP,:YENI,:ISPLASIYER")
        .arg(listeProcName);
}

QString siraliListeIfadesi(QStringView listeProcName)
{
    return listeIfadesi(listeProcName) + QStringLiteral(",:SIRALA,:AZALAN,:SON");
}

// An unknown count (negative) allows ordering at once, and a card column with text is always
// allowed. Otherwise the count is checked against the ceiling for the column's kind. For example,
// 20,000 rows pass for a card column (at most 25,000) but not for a figure column (at most
// 15,000).
bool siralanabilir(const QString &alan, qint64 satirSayisi, bool metinli)
{
    if (satirSayisi < 0)
        return true;
    const bool kart = listeKartSiralamasiMi(alan);
    if (kart && metinli)
        return true;
    return satirSayisi <= (kart ? EnCokKartSiralamasi : EnCokRakamSiralamasi);
}

QList<ListeParametresi> siralamaParametreleri(const ListeSiralamasi &s)
{
    return {{QStringLiteral("SIRALA"), s.alan}, {QStringLiteral("AZALAN"), s.azalan}, {QStringLiteral("SON"), s.son}};
}

QList<ListeParametresi> listeParametreleri(const AramaKriterleri &k, const QString &cariKodu, bool plasiyer)
{
    // An unselected sub-group sends an empty string, whatever value the choice still holds.
    auto deger = [](const ListeSecimi &secim) { return secim.secili() ? secim.deger : QString(); };
    return {
        {QStringLiteral("METIN"), k.hizli},
        {QStringLiteral("MARKA"), k.tedarikci},
        {QStringLiteral("CARIKOD"), cariKodu},
        {QStringLiteral("ANAGRUP"), k.anaGrup()},
        {QStringLiteral("ALTGRUP1"), deger(k.alt1)},
        {QStringLiteral("ALTGRUP2"), deger(k.alt2)},
        {QStringLiteral("ARACMARKA"), k.aracMarka},
        {QStringLiteral("ARACMODEL"), k.aracModel},
        {QStringLiteral("MUADIL"), k.muadil},
        {QStringLiteral("TAMAMLAYICI"), k.tamamlayici},
        {QStringLiteral("STOKDURUM"), k.stokDurumDegeri()},
        {QStringLiteral("KMP"), k.kmp},
        {QStringLiteral("YENI"), k.yeni},
        {QStringLiteral("ISPLASIYER"), plasiyer},
    };
}

namespace {

// The statements of a search, for the statement catalogue: list, catalogue and count.
QVariantMap ornekListeDegerleri()
{
    AramaKriterleri k;
    k.hizli = QStringLiteral("FILTRE");
    QVariantMap degerler;
    for (const ListeParametresi &p : listeParametreleri(k, QStringLiteral("C0001"), false))
        degerler.insert(p.ad, p.deger);
    return degerler;
}
const Ifade qryListe{"qryListe", listeIfadesi(ListeProcListe), ornekListeDegerleri()};
const Ifade qryListeKatalog{"qryListeKatalog", listeIfadesi(ListeProcKatalog), ornekListeDegerleri()};
const Ifade qryListeSayi{"qryListeSayi", listeIfadesi(ListeProcSayi), ornekListeDegerleri()};

QVariantMap ornekSiraliDegerler(const ListeSiralamasi &siralama)
{
    QVariantMap degerler = ornekListeDegerleri();
    // The three ordering values join the fourteen list values, so the sorted statement has a value
    // for each of its seventeen placeholders.
    for (const ListeParametresi &p : siralamaParametreleri(siralama))
        degerler.insert(p.ad, p.deger);
    return degerler;
}
// Descending by LISTE_FIAT with no row limit (son 0).
const Ifade qryListeSirali{"qryListeSirali", siraliListeIfadesi(ListeProcListe),
                           ornekSiraliDegerler({QStringLiteral("LISTE_FIAT"), true, 0})};
// Ascending by stok_adi, limited to the last 64 rows.
const Ifade qryListeSonSatirlar{"qryListeSonSatirlar", siraliListeIfadesi(ListeProcListe),
                                ornekSiraliDegerler({QStringLiteral("stok_adi"), false, 64})};

} // namespace
