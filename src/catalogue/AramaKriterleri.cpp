/*
 * Turns the criteria the search page read from its panel into what a search needs: the values
 * passed to the list procedures, the check that anything was asked, the text written to the search
 * log and the message for an empty result. Unselected lists and empty texts drop out of each of
 * them.
 */
#include "catalogue/AramaKriterleri.h"

#include "catalogue/StokDurumlari.h"

namespace {

// Appends one "[caption]->{value} " part and skips empty values, so "FILTRE" under "[Hızlı Arama]"
// adds "[Hızlı Arama]->{FILTRE} " with its trailing space.
void parcaEkle(QString &aciklama, const QString &baslik, const QString &deger)
{
    if (!deger.isEmpty())
        aciklama += baslik + QStringLiteral("->{") + deger + QStringLiteral("} ");
}

QString secimMetni(const ListeSecimi &secim)
{
    return secim.secili() ? secim.metin : QString();
}

} // namespace

QString AramaKriterleri::anaGrup() const
{
    // Index 0 is the blank item, so only index 1 and above give a prefix; a value "01" becomes
    // "01%".
    return ana.index >= 1 ? ana.deger + QLatin1Char('%') : QString();
}

QString AramaKriterleri::anaKategoriMetni() const
{
    return ana.index >= 1 ? ana.metin : QString();
}

QString AramaKriterleri::stokDurumDegeri() const
{
    const StokDurumu *durum = stokDurumuBul(stokDurumu);
    return durum ? durum->deger : QString();
}

bool AramaKriterleri::vrtkontrol() const
{
    const QString metinler[] = {hizli,     anaKategoriMetni(), secimMetni(alt1), secimMetni(alt2),
                                tedarikci, aracModel,          grupKodu,         orjinalKodu,
                                aracMarka, muadil,             tamamlayici};
    for (const QString &metin : metinler) {
        if (!metin.isEmpty())
            return true;
    }
    // Reached only when every text is empty: a found stock state, including the blank item at
    // index 0, or any of the three flags still counts as a criterion.
    return stokDurumuBul(stokDurumu) || kmp || yeni || ldYedek;
}

QString AramaKriterleri::aramaAciklamasi() const
{
    QString aciklama;
    parcaEkle(aciklama, QStringLiteral("[Hızlı Arama]"), hizli);
    parcaEkle(aciklama, QStringLiteral("[Araç Marka]"), aracMarka);
    parcaEkle(aciklama, QStringLiteral("[Araç Model]"), aracModel);
    // Unlike vrtkontrol, index 0 is left out of the description.
    if (stokDurumu > 0) {
        if (const StokDurumu *durum = stokDurumuBul(stokDurumu))
            parcaEkle(aciklama, QStringLiteral("[Stok Durumu]"), durum->aciklama);
    }
    parcaEkle(aciklama, QStringLiteral("[Tedarikçi]"), tedarikci);
    parcaEkle(aciklama, QStringLiteral("[Ana Ürün Grubu]"), anaKategoriMetni());
    parcaEkle(aciklama, QStringLiteral("[Alt Ürün Grubu 1]"), secimMetni(alt1));
    parcaEkle(aciklama, QStringLiteral("[Alt Ürün Grubu 2]"), secimMetni(alt2));
    if (kmp)
        parcaEkle(aciklama, QStringLiteral("[Kampanya]"), QStringLiteral("x"));
    if (yeni)
        parcaEkle(aciklama, QStringLiteral("[Yeni]"), QStringLiteral("x"));
    parcaEkle(aciklama, QStringLiteral("[Muadil]"), muadil);
    parcaEkle(aciklama, QStringLiteral("[Orjinal Kodu]"), orjinalKodu);
    parcaEkle(aciklama, QStringLiteral("[Grup Kodu]"), grupKodu);
    return aciklama;
}

QString AramaKriterleri::bosSonucMesaji() const
{
    QString mesaj;
    if (!tedarikci.isEmpty())
        mesaj += tedarikci + QStringLiteral(" Markalı ");
    if (kmp)
        mesaj += QStringLiteral(" Kampanyalı ");
    if (yeni)
        mesaj += QStringLiteral(" Yeni ");
    if (!hizli.isEmpty())
        mesaj += QLatin1Char(' ') + hizli + QStringLiteral(" aramalı ");
    if (!mesaj.isEmpty())
        mesaj += QStringLiteral(" ürün bulunamadı.. ");
    return mesaj;
}
