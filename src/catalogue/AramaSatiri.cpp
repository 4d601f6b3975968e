/*
 * Turns a grid row or a value map into an AramaSatiri, a function from a field name to its value,
 * and reads a cell value as a number where it can.
 */
#include "catalogue/AramaSatiri.h"

#include "ui/izgara/IzgaraModeli.h"

AramaSatiri izgaraSatiri(const IzgaraSatiri &satir)
{
    return [&satir](const QString &alan) { return satir.deger(alan); };
}

AramaSatiri haritaSatiri(const QVariantMap &degerler)
{
    // Keys are stored in lower case, and each lookup lowers the name it is given, so "Stok_Kodu"
    // and "stok_kodu" find the same value. When two keys differ only in case, the one later in the
    // map's key order wins.
    QVariantMap kucuk;
    for (auto it = degerler.cbegin(); it != degerler.cend(); ++it)
        kucuk.insert(it.key().toLower(), it.value());
    return [kucuk](const QString &alan) { return kucuk.value(alan.toLower()); };
}

std::optional<double> sayiDegeri(const QVariant &deger)
{
    // A missing or null value counts as zero. Empty or non-numeric text gives no number at all, so
    // callers pick their own default with value_or.
    if (!deger.isValid() || deger.isNull())
        return 0.0;
    switch (deger.metaType().id()) {
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        const QString metin = deger.toString().trimmed();
        if (metin.isEmpty())
            return std::nullopt;
        bool tamam = false;
        const double sayi = metin.toDouble(&tamam);
        return tamam ? std::optional<double>(sayi) : std::nullopt;
    }
    default: {
        bool tamam = false;
        const double sayi = deger.toDouble(&tamam);
        return tamam ? std::optional<double>(sayi) : std::nullopt;
    }
    }
}
