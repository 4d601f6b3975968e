/*
 * Keeps numbered start steps in a multimap, so they run in ascending number and, within one
 * number, in the order they were added.
 */
#include "BaslangicSirasi.h"

#include <QStringList>

void BaslangicSirasi::ekle(int no, const QString &ad, Adim adim)
{
    m_adimlar.emplace(no, Kayit{ad, std::move(adim)});
}

QStringList BaslangicSirasi::adlar() const
{
    QStringList liste;
    for (const auto &[no, kayit] : m_adimlar)
        liste << QString("%1. %2").arg(no).arg(kayit.ad);
    return liste;
}

bool BaslangicSirasi::calistir()
{
    for (const auto &[no, kayit] : m_adimlar) {
        // The first step returning false stops the loop; later steps never run.
        if (!kayit.adim())
            return false;
    }
    return true;
}
