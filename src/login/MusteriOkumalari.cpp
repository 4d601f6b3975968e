/*
 * Reads for the customer selection: the representative codes, a representative's card and the text
 * of the owner-group condition.
 */
#include "login/MusteriOkumalari.h"

#include "data/IfadeKatalogu.h"
#include "data/Sorgu.h"

namespace {
// Distinct, non-empty representative codes from the customer cards, grouped and sorted; ISNULL
// treats a null code as empty.
const Ifade qryPlasiyerListesi{
    "qryPlasiyerListesi",
    "SELECT PLASIYER_KODU,PLASIYER_KODU AS PLS1 FROM TB_CARISABIT WHERE ISNULL(PLASIYER_KODU,'') <> '' "
    "GROUP BY (PLASIYER_KODU) ORDER BY (PLASIYER_KODU)"};
const Ifade qryTemsilci{"qryTemsilci", "SELECT * FROM TB_PLSKAYIT WHERE KOD=:KOD", {{"KOD", QStringLiteral("P01")}}};
}

namespace MusteriOkumalari {

QStringList plasiyerKodlari(Baglanti &db)
{
    Sorgu q(db, qryPlasiyerListesi);
    QStringList kodlar;
    // Only PLASIYER_KODU is read; an empty table gives an empty list.
    for (q.ac(); !q.sonda(); q.sonraki())
        kodlar << q.deger("PLASIYER_KODU").toString();
    return kodlar;
}

std::optional<TemsilciBilgisi> temsilci(Baglanti &db, const QString &plasiyerKodu)
{
    Sorgu q(db, qryTemsilci);
    q.bagla("KOD", plasiyerKodu);
    q.ac();
    // No row for the code gives nothing; otherwise the first row's name, mobile number and mail
    // are returned.
    if (q.bos())
        return std::nullopt;
    return TemsilciBilgisi{q.deger("ACIKLAMA").toString(), q.deger("CEPTEL").toString(), q.deger("EMAIL").toString()};
}

QString ayniCariKisiti(const QString &ayniCari)
{
    // Single quotes are doubled so the value stays one literal: A'B becomes 'A''B'. The text
    // starts with AND, so it is appended to an existing condition.
    return QStringLiteral("AND AYNICARI <> '' AND AYNICARI =") + QLatin1Char('\'')
        + QString(ayniCari).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

} // namespace MusteriOkumalari
