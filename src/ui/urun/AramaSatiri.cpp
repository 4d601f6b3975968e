/*
 * Wraps a row as a lookup by field name: the grid row by reference, or a map through a lower-cased
 * copy. In the copy, keys that differ only by case collapse into one.
 */
#include "ui/urun/AramaSatiri.h"

#include "ui/izgara/IzgaraModeli.h"

AramaSatiri izgaraSatiri(const IzgaraSatiri &satir)
{
    return [&satir](const QString &alan) { return satir.deger(alan); };
}

AramaSatiri haritaSatiri(const QVariantMap &degerler)
{
    QVariantMap kucuk;
    for (auto it = degerler.cbegin(); it != degerler.cend(); ++it)
        kucuk.insert(it.key().toLower(), it.value());
    return [kucuk](const QString &alan) { return kucuk.value(alan.toLower()); };
}
