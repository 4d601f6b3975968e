/*
 * Builds the engine-neutral column, table and index descriptions that the schema files assemble.
 * The factory functions make a bare column of one type, and each modifier returns a changed copy,
 * so a chain such as metin("X", 35).zorunlu().varsayilanDeger(0) leaves the column it started from
 * untouched. Tablo::indeks returns the table itself, so index additions can be chained as well.
 */
#include "appdb/sema/SemaTanimi.h"

namespace sema {

namespace {

// A bare column: it may be NULL, has no default and is not derived; uzunluk 0 means no length for
// the types that ignore it.
Kolon yeni(const QString &ad, Tur tur, int uzunluk = 0)
{
    Kolon k;
    k.ad = ad;
    k.tur = tur;
    k.uzunluk = uzunluk;
    return k;
}

} // namespace

Kolon Kolon::zorunlu() const
{
    Kolon k = *this;
    k.bosOlabilir = false;
    return k;
}

Kolon Kolon::varsayilanDeger(const QVariant &deger) const
{
    Kolon k = *this;
    k.varsayilan = {Varsayilan::Tip::Deger, deger};
    return k;
}

// This replaces any constant set earlier by varsayilanDeger, and the reverse also holds, so in a
// chain the last default call wins.
Kolon Kolon::simdi() const
{
    Kolon k = *this;
    k.varsayilan = {Varsayilan::Tip::Simdi, {}};
    return k;
}

Kolon Kolon::turetilmis(const QString &ifade) const
{
    Kolon k = *this;
    k.turetme = ifade;
    return k;
}

Kolon metin(const QString &ad, int uzunluk) { return yeni(ad, Tur::Metin, uzunluk); }
Kolon tamsayi(const QString &ad) { return yeni(ad, Tur::Tamsayi); }
Kolon buyukTamsayi(const QString &ad) { return yeni(ad, Tur::BuyukTamsayi); }
Kolon ondalik(const QString &ad) { return yeni(ad, Tur::Ondalik); }
Kolon tarih(const QString &ad) { return yeni(ad, Tur::Tarih); }
Kolon tarihSaat(const QString &ad) { return yeni(ad, Tur::TarihSaat); }
Kolon bit(const QString &ad) { return yeni(ad, Tur::Bit); }
Kolon ikili(const QString &ad) { return yeni(ad, Tur::Ikili); }

// This only marks the column as not NULL and numbered by the database; it does not add the column
// to Tablo::anahtar.
Kolon kimlik(const QString &ad)
{
    Kolon k = yeni(ad, Tur::Tamsayi);
    k.kimlik = true;
    k.bosOlabilir = false;
    return k;
}

const Kolon *Tablo::kolon(const QString &ad) const
{
    // Returns the first case-insensitive match. The pointer refers into kolonlar, so it is only
    // valid while that list is left unchanged.
    for (const Kolon &k : kolonlar)
        if (k.ad.compare(ad, Qt::CaseInsensitive) == 0)
            return &k;
    return nullptr;
}

QStringList Tablo::kolonAdlari() const
{
    QStringList adlar;
    for (const Kolon &k : kolonlar)
        adlar << k.ad;
    return adlar;
}

// Indexes are appended in call order and never deduplicated, so the same name added twice gives
// two entries.
Tablo &Tablo::indeks(const QString &ad, const QStringList &kolonlar_, Indeks::Tip tip)
{
    indeksler << Indeks{ad, kolonlar_, tip};
    return *this;
}

} // namespace sema
