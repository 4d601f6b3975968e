#include "login/MusteriOkumalari.h"

#include "data/IfadeKatalogu.h"
#include "data/Sorgu.h"

namespace {
const Ifade qryPlasiyerListesi{
    "qryPlasiyerListesi",
    "SELECT PLASIYER_KODU,PLASIYER_KODU AS PLS1 FROM TB_CARISABIT WHERE ISNULL(PLASIYER_KODU,'') <> '' "
    "GROUP BY (PLASIYER_KODU) ORDER BY (PLASIYER_KODU)"};
}

namespace MusteriOkumalari {

QStringList plasiyerKodlari(Baglanti &db)
{
    Sorgu q(db, qryPlasiyerListesi);
    QStringList kodlar;
    for (q.ac(); !q.sonda(); q.sonraki())
        kodlar << q.deger("PLASIYER_KODU").toString();
    return kodlar;
}

QString ayniCariKisiti(const QString &ayniCari)
{
    return QStringLiteral("AND AYNICARI <> '' AND AYNICARI =") + QLatin1Char('\'')
        + QString(ayniCari).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

} // namespace MusteriOkumalari
