/*
 * Appends each non-blank fragment not already added on its own line; duplicates match by exact
 * text, so copies that differ only in spacing both stay.
 */
#include "data/PlasiyerKisiti.h"

QString plasiyerKisitiEkle(const QString &sql, const QStringList &kisitlar)
{
    QString sonuc = sql;
    QStringList eklenen;
    for (const QString &k : kisitlar) {
        if (k.trimmed().isEmpty() || eklenen.contains(k))
            continue;
        eklenen << k;
        sonuc += QLatin1Char('\n') + k;
    }
    return sonuc;
}
