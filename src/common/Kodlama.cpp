#include "Kodlama.h"

#include <QCryptographicHash>
#include <QHash>

namespace {

// Windows-1254 is Latin-1 except for 0x80-0x9F and six Turkish letters. The bytes the code
// page leaves undefined keep their own number (U+0081 ...) so that every byte round-trips.
const char16_t ustBlok[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x008E, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x009E, 0x0178, // 98-9F
};

const struct { uchar bayt; char16_t harf; } turkceHarfler[] = {
    {0xD0, u'Ğ'}, {0xDD, u'İ'}, {0xDE, u'Ş'}, {0xF0, u'ğ'}, {0xFD, u'ı'}, {0xFE, u'ş'},
};

class Cp1254
{
public:
    static const Cp1254 &tablo()
    {
        static const Cp1254 t;
        return t;
    }
    char16_t harf(uchar b) const { return m_harf[b]; }
    // '?' for a character the code page cannot hold.
    char bayt(char32_t kod) const
    {
        if (kod > 0xFFFF)
            return '?';
        const auto it = m_bayt.constFind(char16_t(kod));
        return it == m_bayt.cend() ? '?' : char(*it);
    }

private:
    Cp1254()
    {
        for (int b = 0; b < 256; ++b)
            m_harf[b] = char16_t(b);
        for (int i = 0; i < 32; ++i)
            m_harf[0x80 + i] = ustBlok[i];
        for (const auto &t : turkceHarfler)
            m_harf[t.bayt] = t.harf;
        for (int b = 0; b < 256; ++b)
            m_bayt.insert(m_harf[b], uchar(b));
    }
    char16_t m_harf[256];
    QHash<char16_t, uchar> m_bayt;
};

// The 6-bit alphabet: fixed once, every stored encoded value depends on this order.
constexpr char kodAlfabesi[] = "5odRWBEUFVaP7zhG_lMOLiQkj8s9nTX0r1gAN23-bpYuKq6mcDJeSZfvCHwxytI4";
static_assert(sizeof(kodAlfabesi) == 65);

int alfabeSirasi(QChar c)
{
    static const QHash<char16_t, int> sira = [] {
        QHash<char16_t, int> h;
        for (int i = 0; i < 64; ++i)
            h.insert(char16_t(kodAlfabesi[i]), i);
        return h;
    }();
    return sira.value(c.unicode(), -1);
}

} // namespace

QByteArray AnsiKodla(const QString &metin)
{
    const Cp1254 &tablo = Cp1254::tablo();
    QByteArray sonuc;
    sonuc.reserve(metin.size());
    // Code points, so that a character outside the BMP becomes a single '?'.
    for (char32_t kod : metin.toUcs4())
        sonuc.append(tablo.bayt(kod));
    return sonuc;
}

QString AnsiCoz(const QByteArray &baytlar)
{
    const Cp1254 &tablo = Cp1254::tablo();
    QString sonuc(baytlar.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < baytlar.size(); ++i)
        sonuc[i] = QChar(tablo.harf(uchar(baytlar[i])));
    return sonuc;
}

QString Md5Hex(const QString &metin)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(AnsiKodla(metin), QCryptographicHash::Md5).toHex().toUpper());
}

QString KodYaz(const QString &metin)
{
    const QByteArray baytlar = AnsiKodla(metin);
    QString sonuc;
    sonuc.reserve((baytlar.size() * 8 + 5) / 6);
    quint32 bitler = 0;
    int bitSayisi = 0;
    for (char b : baytlar) {
        bitler = (bitler << 8) | uchar(b);
        bitSayisi += 8;
        while (bitSayisi >= 6) {
            bitSayisi -= 6;
            sonuc += QLatin1Char(kodAlfabesi[(bitler >> bitSayisi) & 0x3F]);
        }
    }
    if (bitSayisi > 0) // the last group, filled with zero bits on the right
        sonuc += QLatin1Char(kodAlfabesi[(bitler << (6 - bitSayisi)) & 0x3F]);
    return sonuc;
}

QString KodCoz(const QString &kod)
{
    QByteArray baytlar;
    baytlar.reserve(kod.size() * 6 / 8);
    quint32 bitler = 0;
    int bitSayisi = 0;
    for (QChar c : kod) {
        const int deger = alfabeSirasi(c);
        if (deger < 0)
            break;
        bitler = (bitler << 6) | quint32(deger);
        bitSayisi += 6;
        if (bitSayisi >= 8) {
            bitSayisi -= 8;
            baytlar.append(char((bitler >> bitSayisi) & 0xFF));
        }
    }
    return AnsiCoz(baytlar);
}
