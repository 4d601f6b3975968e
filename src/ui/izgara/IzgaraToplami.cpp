/*
 * Computes footer summaries over a grid model's whole result. A count comes from the model's known
 * row count when it has one. Any other summary makes the model read every row first and then walks
 * the typed values in the field's column.
 */
#include "ui/izgara/IzgaraToplami.h"

#include "ui/izgara/IzgaraModeli.h"

namespace {

bool buyukMu(const QVariant &a, const QVariant &b)
{
    // Numbers compare by value whatever their type, so int 5 beats double 4.5. Dates and other
    // values use QVariant's ordering.
    if (IzgaraBicimi::sayiMi(a) && IzgaraBicimi::sayiMi(b))
        return a.toDouble() > b.toDouble();
    return QVariant::compare(a, b) == QPartialOrdering::Greater;
}

} // namespace

QVariant toplamHesapla(IzgaraModeli &model, const QString &alan, ToplamTuru tur)
{
    if (tur == ToplamTuru::Adet) {
        const qint64 bilinen = model.bilinenSatirSayisi();
        if (bilinen >= 0)
            return bilinen;
    }
    model.hepsiniGetir();
    const int kolon = model.kolonSirasi(alan);
    const int satirlar = model.rowCount();
    switch (tur) {
    case ToplamTuru::Adet:
        return qint64(satirlar);
    case ToplamTuru::Toplam: {
        double toplam = 0;
        for (int s = 0; s < satirlar; ++s)
            toplam += model.deger(s, kolon).toDouble();
        return toplam;
    }
    case ToplamTuru::EnBuyuk: {
        QVariant enBuyuk;
        for (int s = 0; s < satirlar; ++s) {
            const QVariant d = model.deger(s, kolon);
            if (d.isValid() && (!enBuyuk.isValid() || buyukMu(d, enBuyuk)))
                enBuyuk = d;
        }
        return enBuyuk;
    }
    }
    return QVariant();
}

QVariant toplamHesapla(IzgaraModeli &model, const ToplamOgesi &oge)
{
    if (oge.okumadan && oge.tur == ToplamTuru::Adet) {
        const qint64 bilinen = model.bilinenSatirSayisi();
        return bilinen >= 0 ? QVariant(bilinen) : QVariant();
    }
    return toplamHesapla(model, oge.alan, oge.tur);
}
