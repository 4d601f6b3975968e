/*
 * Tests the single-byte code page conversion (AnsiKodla, AnsiCoz), Md5Hex over those bytes, and
 * the KodYaz/KodCoz text encoding that packs bytes into six-bit groups. tumKarakterler decodes all
 * 256 byte values into 256 distinct characters. Later tests use it as a sample of every text the
 * code page can hold.
 */
#include "common/Kodlama.h"

#include <QCryptographicHash>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Every byte value from 0 to 255, in order.
QByteArray tumBaytlar()
{
    QByteArray b;
    for (int i = 0; i < 256; ++i)
        b.append(char(i));
    return b;
}

QString tumKarakterler() { return AnsiCoz(tumBaytlar()); }

} // namespace

TEST(KodlamaTest, AnsiCodePageMapsTurkishAndSpecialCharacters)
{
    struct Durum { const char16_t *metin; QByteArray baytlar; } durumlar[] = {
        {u"ĞİŞğış", QByteArray("\xD0\xDD\xDE\xF0\xFD\xFE")},
        {u"çöüÇÖÜâ", QByteArray("\xE7\xF6\xFC\xC7\xD6\xDC\xE2")},
        {u"€‚ƒ„…†‡ˆ‰Š‹Œ‘’“”•–—˜™š›œŸ", QByteArray("\x80\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x91\x92\x93\x94"
                                                  "\x95\x96\x97\x98\x99\x9A\x9B\x9C\x9F")},
        {u"ÐÝÞðýþ", QByteArray("??????")},   // Latin-1 letters the Turkish code page replaced
        {u"Ž漢😀x", QByteArray("???x")},      // one '?' per character, also outside the BMP
        {u"", QByteArray()},
    };
    for (const auto &d : durumlar)
        EXPECT_EQ(AnsiKodla(QString::fromUtf16(d.metin)), d.baytlar) << QString::fromUtf16(d.metin).toStdString();
}

// Decoding then encoding all 256 bytes gives them back, and no two bytes share a character.
TEST(KodlamaTest, EveryByteRoundTrips)
{
    const QString metin = tumKarakterler();
    ASSERT_EQ(metin.size(), 256);
    EXPECT_EQ(AnsiKodla(metin), tumBaytlar());
    EXPECT_EQ(QSet<QChar>(metin.begin(), metin.end()).size(), 256);
    // A byte the code page leaves undefined decodes to the character with the same number, which
    // keeps the round trip lossless.
    EXPECT_EQ(metin[0x81], QChar(0x81)); // undefined in the code page, kept as its own number
    EXPECT_EQ(metin[0xDD], QChar(u'İ'));
}

// Md5Hex hashes the code-page bytes, not UTF-8, and writes the digest as uppercase hex.
TEST(KodlamaTest, Md5HexDigestsTheCodePageBytes)
{
    EXPECT_EQ(Md5Hex(QString()), QStringLiteral("D41D8CD98F00B204E9800998ECF8427E"));
    EXPECT_EQ(Md5Hex(QStringLiteral("abc")), QStringLiteral("900150983CD24FB0D6963F7D28E17F72"));
    // "şifreĞİ" in Windows-1254, built by hand.
    const QByteArray baytlar("\xFE" "ifre" "\xD0\xDD");
    // The expected value is computed with QCryptographicHash from the hand-built bytes, not copied
    // as a constant.
    const QString beklenen =
        QString::fromLatin1(QCryptographicHash::hash(baytlar, QCryptographicHash::Md5).toHex().toUpper());
    EXPECT_EQ(Md5Hex(QStringLiteral("şifreĞİ")), beklenen);
    EXPECT_EQ(Md5Hex(QStringLiteral("şifre")), QStringLiteral("D4DD79D98929717F0907E7057938D6B8"));
}

// Every single character, the whole set, and prefixes of length 0 to 7 survive KodYaz then KodCoz.
TEST(KodlamaTest, KodYazRoundTripsEveryCodePageText)
{
    const QString hepsi = tumKarakterler();
    for (QChar c : hepsi)
        ASSERT_EQ(KodCoz(KodYaz(QString(c))), QString(c)) << int(c.unicode());
    EXPECT_EQ(KodCoz(KodYaz(hepsi)), hepsi);
    for (int boy = 0; boy <= 7; ++boy) { // every remainder of the 6-bit grouping
        const QString parca = hepsi.mid(100, boy);
        EXPECT_EQ(KodCoz(KodYaz(parca)), parca) << boy;
        // Output length is the number of bits divided by 6, rounded up. For 7 characters, 56 bits
        // give (56 + 5) / 6 = 10 characters, so 4 bits are padding; lengths 1, 2 and 3 leave 2, 4
        // and 0 spare bits.
        EXPECT_EQ(KodYaz(parca).size(), (boy * 8 + 5) / 6) << boy;
    }
    EXPECT_EQ(KodCoz(KodYaz(QStringLiteral("Gizli Şifre: ğüşiöç"))), QStringLiteral("Gizli Şifre: ğüşiöç"));
}

// The first six bits of the byte i << 2 are exactly i, so the first output character is alphabet
// entry i. The alphabet must have 64 distinct entries, 62 of them ASCII letters or digits.
TEST(KodlamaTest, KodYazWritesSixBitGroupsMostSignificantFirst)
{
    // The first character of three bytes (i << 2, 0, 0) is alphabet[i]: recover the alphabet.
    QString alfabe;
    for (int i = 0; i < 64; ++i)
        alfabe += KodYaz(AnsiCoz(QByteArray(1, char(i << 2)) + QByteArray(2, '\0')))[0];
    EXPECT_EQ(QSet<QChar>(alfabe.begin(), alfabe.end()).size(), 64);
    int harfRakam = 0;
    for (QChar c : alfabe)
        harfRakam += (c.isDigit() || (c.unicode() < 128 && c.isLetter())) ? 1 : 0;
    EXPECT_EQ(harfRakam, 62);

    // 0xA5 0x3C = 101001 010011 1100(00)
    const QString beklenen = QString(alfabe[0b101001]) + alfabe[0b010011] + alfabe[0b110000];
    // Two bytes, 16 bits, give three characters; the last group is the final four bits padded with
    // two zero bits.
    EXPECT_EQ(KodYaz(AnsiCoz(QByteArray("\xA5\x3C"))), beklenen);
    // Stored values depend on the alphabet never changing.
    EXPECT_EQ(KodYaz(QStringLiteral("Dorvex")), QStringLiteral("lEtJT3iC"));
}

// KodCoz decodes up to the first character outside the alphabet and drops the rest. A single
// character holds six bits, less than one byte, so it decodes to nothing.
TEST(KodlamaTest, KodCozStopsAtTheFirstForeignCharacter)
{
    const QString ilk = KodYaz(QStringLiteral("abc"));
    const QString ikinci = KodYaz(QStringLiteral("def"));
    EXPECT_EQ(KodCoz(ilk + u'*' + ikinci), QStringLiteral("abc"));
    EXPECT_EQ(KodCoz(ilk + u' ' + ikinci), QStringLiteral("abc"));
    EXPECT_EQ(KodCoz(u'Ş' + ilk), QString());
    EXPECT_EQ(KodCoz(ilk.left(1)), QString()); // six bits make no character
    EXPECT_EQ(KodCoz(QString()), QString());
}
