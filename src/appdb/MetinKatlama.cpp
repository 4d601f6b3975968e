/*
 * Folds text so that typed and stored names compare equal: engChange upper-cases a–z, keeps other
 * ASCII, and maps Turkish letters and their look-alikes through the katlamalar table. harfCevir is
 * the lookup shared by the folding, and ceviriKaynagi and ceviriHedefi turn any such table into
 * the two strings of SQL translate(). icerenDesen builds an escaped LIKE pattern.
 */
#include "appdb/MetinKatlama.h"

namespace {

// Dropped letters come last, as translate() expects.
constexpr HarfCevirisi katlamalar[] = {
    {u'ş', u'S'}, {u'Ş', u'S'}, {u'þ', u'S'}, {u'Þ', u'S'},
    {u'ı', u'I'}, {u'İ', u'I'}, {u'i', u'I'}, {u'ý', u'I'}, {u'Ý', u'I'},
    {u'ğ', u'G'}, {u'Ğ', u'G'}, {u'ð', u'G'}, {u'Ð', u'G'},
    {u'ç', u'C'}, {u'Ç', u'C'},
    {u'ö', u'O'}, {u'Ö', u'O'},
    {u'ü', u'U'}, {u'Ü', u'U'},
    {u'â', u'A'}, {u'Â', u'A'}, {u'î', u'I'}, {u'Î', u'I'}, {u'û', u'U'}, {u'Û', u'U'},
    {u'\u0307', 0},
};

} // namespace

QString engChange(const QString &metin)
{
    QString sonuc;
    sonuc.reserve(metin.size());
    for (const QChar c : metin) {
        const char16_t u = c.unicode();
        // ASCII fast path: 'q' (0x71) minus 0x20 gives 'Q' (0x51) without a table lookup.
        if (u >= u'a' && u <= u'z') {
            sonuc.append(QChar(u - (u'a' - u'A')));
            continue;
        }
        if (u < 0x80) {
            sonuc.append(c);
            continue;
        }
        // A letter missing from the table, such as 'é', is kept as it is.
        if (!harfCevir(c, katlamalar, sonuc))
            sonuc.append(c);
    }
    return sonuc;
}

bool harfCevir(QChar c, std::span<const HarfCevirisi> tablo, QString &hedef)
{
    for (const HarfCevirisi &h : tablo) {
        if (h.harf == c.unicode()) {
            // A zero yerine still counts as found, so the combining dot is dropped and not copied.
            if (h.yerine)
                hedef.append(QChar(h.yerine));
            return true;
        }
    }
    return false;
}

QString ceviriKaynagi(std::span<const HarfCevirisi> tablo)
{
    QString s;
    for (const HarfCevirisi &h : tablo)
        s.append(QChar(h.harf));
    return s;
}

QString ceviriHedefi(std::span<const HarfCevirisi> tablo)
{
    QString s;
    for (const HarfCevirisi &h : tablo)
        if (h.yerine)
            s.append(QChar(h.yerine));
    return s;
}

QString katlamaKaynakHarfleri()
{
    return ceviriKaynagi(katlamalar);
}

QString katlamaHedefHarfleri()
{
    return ceviriHedefi(katlamalar);
}

QString icerenDesen(const QString &metin)
{
    QString s;
    for (const QChar c : metin) {
        if (c == u'\\' || c == u'%' || c == u'_')
            s.append(u'\\');
        s.append(c);
    }
    // Example: "a_b%" becomes "%a\_b\%%".
    return QLatin1Char('%') + s + QLatin1Char('%');
}
