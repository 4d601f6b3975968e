/*
 * Keeps the stock-state items in one function-local static list, built on the first call and
 * shared by reference afterwards. stokDurumuBul returns a pointer into that list, which stays
 * valid while the program runs.
 */
#include "catalogue/StokDurumlari.h"

const QList<StokDurumu> &stokDurumlari()
{
    static const QList<StokDurumu> durumlar = {
        {QStringLiteral(" "), QString()},
        {QStringLiteral("S1"), QStringLiteral("Var")},
        {QStringLiteral("S2"), QStringLiteral("Kritik")},
        {QStringLiteral("S3"), QStringLiteral("Tedarik Sürecinde")},
        {QStringLiteral("S4"), QStringLiteral("Sipariş İle")},
        {QStringLiteral("S5"), QStringLiteral("Yok")},
        {QStringLiteral("S6"), QStringLiteral("Arayınız")},
        {QStringLiteral("S7"), QStringLiteral("Mal Kabul Aşamasında")},
        {QStringLiteral("S8"), QStringLiteral("Fabrikada var")},
    };
    return durumlar;
}

const StokDurumu *stokDurumuBul(int index)
{
    const auto &durumlar = stokDurumlari();
    // Index 0 gives the blank item and 8 gives S8; 9 or -1 give nullptr.
    return index >= 0 && index < durumlar.size() ? &durumlar[index] : nullptr;
}
