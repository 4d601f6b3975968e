/*
 * Loads the current customer's card into TProgramUser from the customer view, and counts the
 * customers that share an owner group code. Each does this through a named catalogue statement
 * bound to one parameter.
 */
#include "TProgramUser.h"

#include "data/IfadeKatalogu.h"
#include "data/Sorgu.h"

namespace {
const Ifade qryMusteri{"qryMusteri", "select * from VW_CARI where cari_kod=:cari_kod",
                       {{"cari_kod", QStringLiteral("C0001")}}};
const Ifade qryAyniCari{"qryAyniCari", "select count(*) from VW_CARI where AYNICARI <> '' AND AYNICARI =:AYNIKOD",
                        {{"AYNIKOD", QStringLiteral("G01")}}};
}

void TProgramUser::MusteriYukle(Baglanti &db, const QString &kod)
{
    Sorgu q(db, qryMusteri);
    q.bagla("cari_kod", kod);
    q.ac();
    // CariKodu is set even when no row matches, so the code becomes current while every text field
    // reads empty and KargoLimitAktif reads false.
    CariKodu = kod;
    const bool var = !q.bos();
    auto metin = [&](const char *kolon) { return var ? q.deger(kolon).toString() : QString(); };
    Cariisim = metin("cari_isim");
    CariAdres = metin("adres1");
    CariIl = metin("il");
    CariIlce = metin("ilce");
    CariTel = metin("tel1");
    Durumu = metin("cari_durumu");
    AyniCari = metin("AYNICARI");
    KosulKodu = metin("KOSUL_KODU");
    KargoLimitAktif = var && q.deger("IS_KARGOLIMIT").toBool();
}

bool AyniCariVarMi(Baglanti &db, const QString &aynicari)
{
    Sorgu q(db, qryAyniCari);
    q.bagla("AYNIKOD", aynicari);
    q.ac();
    // The count query returns one row. A count of 1 is the customer alone, so only 2 or more means
    // another customer shares the code.
    return q.kayit().value(0).toInt() > 1;
}
