#include "orders/CariPaneliOkumalari.h"

#include "data/IfadeKatalogu.h"
#include "data/PlasiyerKisiti.h"
#include "data/Sorgu.h"

namespace CariPaneliOkumalari {

namespace {

QByteArray satirlar(std::initializer_list<const char *> parcalar)
{
    QByteArrayList liste;
    for (const char *p : parcalar)
        liste << QByteArray(p);
    return liste.join('\n');
}

const char *const solPanel = "SELECT CARI_KOD,CARI_ISIM,KOSUL_KODU,BAKIYE,"
                             "dbo.qf_YaslandirmaToplami(CARI_KOD,BAKIYE,:VADE,720) as GECIKME "
                             "from VW_CARIBAKIYE WHERE 1=1";
const char *const sepetteOlanlar = "AND CARI_KOD IN (SELECT CARI_KODU FROM TB_SEPET)";
// The typed text is bound, never pasted: a literal pattern from rehberDeseni, compared
// through qf_EngChange so that case and the forms of the Turkish letters do not matter
// (the server's case-insensitive collation did that). Each side folded on its own and
// then joined, because "+" joins texts on every engine only as the left side of LIKE.
const char *const arananlar = "AND dbo.qf_EngChange(CARI_KOD,'') + dbo.qf_EngChange(CARI_ISIM,'') "
                              "LIKE dbo.qf_EngChange(:ARA,'') ESCAPE '!'";
// The schema's view of the sessions open on this database; a session's customer code is
// its application name up to ".t".
const char *const baglananlar = "AND CARI_KOD IN (SELECT CARI_KOD FROM VW_ACIK_OTURUM)";

const Ifade qrySolPanel{"qrySolPanel", solPanel, {{"VADE", 30}}};
const Ifade qrySolPanelSepet{"qrySolPanelSepet", satirlar({solPanel, sepetteOlanlar}).constData(), {{"VADE", 30}}};
const Ifade qrySolPanelAra{"qrySolPanelAra", satirlar({solPanel, arananlar}).constData(),
                           {{"VADE", 30}, {"ARA", QStringLiteral("%oto%")}}};
const Ifade qrySolPanelOnline{"qrySolPanelOnline", satirlar({solPanel, baglananlar}).constData(), {{"VADE", 30}}};

const Ifade &listeIfadesi(Liste liste)
{
    switch (liste) {
    case Liste::Sepet:
        return qrySolPanelSepet;
    case Liste::Online:
        return qrySolPanelOnline;
    case Liste::Ara:
        return qrySolPanelAra;
    case Liste::Tumu:
        break;
    }
    return qrySolPanel;
}

} // namespace

RehberSorgusu sorgu(const Istek &istek)
{
    RehberSorgusu s;
    s.sql = plasiyerKisitiEkle(listeIfadesi(istek.liste).metin(), istek.kisitlar)
            + QStringLiteral("\nORDER BY CARI_KOD");
    s.degerler.insert(QStringLiteral("VADE"), istek.vadeGecmisGun);
    if (istek.liste == Liste::Ara)
        s.degerler.insert(QStringLiteral("ARA"), rehberDeseni(istek.aranan));
    return s;
}

QList<CariKarti> kartlar(Baglanti &db, const Istek &istek)
{
    const RehberSorgusu s = sorgu(istek);
    Sorgu q(db, s.sql);
    for (auto it = s.degerler.cbegin(); it != s.degerler.cend(); ++it)
        q.bagla(it.key(), it.value());
    QList<CariKarti> liste;
    for (q.ac(); !q.sonda(); q.sonraki())
        liste.append({q.deger(QStringLiteral("CARI_KOD")).toString(), q.deger(QStringLiteral("CARI_ISIM")).toString(),
                      q.deger(QStringLiteral("KOSUL_KODU")).toString(), q.deger(QStringLiteral("BAKIYE")).toDouble(),
                      q.deger(QStringLiteral("GECIKME")).toDouble()});
    return liste;
}

} // namespace CariPaneliOkumalari
