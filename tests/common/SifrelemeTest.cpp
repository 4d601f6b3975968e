/*
 * Tests key derivation (AnahtarTuret) and authenticated encryption (SifreliYaz, SifreliCoz) of
 * text as base64. Per the layout comment, the stored value is an IV, then the AES-128-CBC
 * ciphertext of the code-page bytes, then a 16-byte tag. Every failure, whether a bad format, a
 * wrong key or any flipped byte, gives an empty text and clears the optional validity flag.
 */
#include "common/Sifreleme.h"

#include "common/Kodlama.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {
// A fixed 16-character key text used by every test below.
const QString anahtar = QStringLiteral("0123456789ABCDEF");

// All 256 code-page characters, so the round trip covers every byte value.
QString hepsi()
{
    QByteArray b;
    for (int i = 0; i < 256; ++i)
        b.append(char(i));
    return AnsiCoz(b);
}
} // namespace

// The derivation is deterministic, gives 16 uppercase hex digits, and tells ı apart from i.
TEST(SifrelemeTest, AnahtarTuretGivesSixteenHexDigits)
{
    const QString k = AnahtarTuret(QStringLiteral("program anahtarı"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{16}$")).match(k).hasMatch()) << k.toStdString();
    EXPECT_EQ(AnahtarTuret(QStringLiteral("program anahtarı")), k);
    EXPECT_NE(AnahtarTuret(QStringLiteral("program anahtari")), k);
    // Enciphered values compiled into the program depend on this derivation never changing.
    EXPECT_EQ(AnahtarTuret(QStringLiteral("Dorvex")), QStringLiteral("14DE24F111743B17"));
}

// An empty text also round-trips with the flag set true, so empty output with a set flag is
// distinguishable from failure.
TEST(SifrelemeTest, RoundTripsWithFreshIv)
{
    const QString metinler[] = {QString(), QStringLiteral("x"), QStringLiteral("127.0.0.1"),
                                QStringLiteral("Şifre: ĞÜŞİÖÇ ğüşıöç"), QString(1000, u'a'), hepsi()};
    for (const QString &metin : metinler) {
        const QString sifreli = SifreliYaz(metin, anahtar);
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Za-z0-9+/]+=*$")).match(sifreli).hasMatch());
        bool gecerli = false;
        EXPECT_EQ(SifreliCoz(sifreli, anahtar, &gecerli), metin);
        EXPECT_TRUE(gecerli);
    }
    // Encrypting the same text twice gives different outputs because the IV is new each time, and
    // both still decode.
    const QString a = SifreliYaz(QStringLiteral("aynı"), anahtar);
    const QString b = SifreliYaz(QStringLiteral("aynı"), anahtar);
    EXPECT_NE(a, b);
    EXPECT_EQ(SifreliCoz(b, anahtar), QStringLiteral("aynı"));
}

// A value produced outside the program must still decode, which pins the stored layout.
TEST(SifrelemeTest, ReadsTheStoredLayout)
{
    // Built outside the program (openssl enc, HMAC-SHA-256): IV 00..0F, AES-128-CBC of the
    // Windows-1254 bytes, 16-byte tag; keys from SHA-256 of the key text.
    const QString sakli = QStringLiteral("AAECAwQFBgcICQoLDA0ODy+k42aybCJVNWrIhvtCHeryW6zObdxof7go+vU50yXi");
    bool gecerli = false;
    EXPECT_EQ(SifreliCoz(sakli, anahtar, &gecerli), QStringLiteral("Şube 127.0.0.1"));
    EXPECT_TRUE(gecerli);
}

// Each damaged form must fail: empty, non-base64, non-Latin-1, short base64, a truncated value,
// only the first 32 raw bytes, one extra byte, and four extra base64 characters.
TEST(SifrelemeTest, WrongKeyOrDamagedValueGivesEmpty)
{
    const QString sifreli = SifreliYaz(QStringLiteral("gizli sunucu"), anahtar);
    const QByteArray ham = QByteArray::fromBase64(sifreli.toLatin1());

    QStringList bozuklar = {
        QString(), QStringLiteral("!!!!"), QStringLiteral("ŞŞŞŞ"), QStringLiteral("QUJD"), sifreli.left(sifreli.size() - 4),
        QString::fromLatin1(ham.left(32).toBase64()), QString::fromLatin1((ham + "x").toBase64()),
        sifreli + QStringLiteral("AAAA"),
    };
    // The flipped positions cover both ends of the IV (0 and 15), the first ciphertext byte (16),
    // the middle, the last ciphertext byte (size - 17) and the last tag byte (size - 1).
    for (qsizetype i : {qsizetype(0), qsizetype(15), qsizetype(16), ham.size() / 2, ham.size() - 17, ham.size() - 1}) {
        QByteArray b = ham;
        b[i] = char(b[i] ^ 0x01); // IV, ciphertext and tag
        bozuklar << QString::fromLatin1(b.toBase64());
    }
    for (const QString &bozuk : bozuklar) {
        // The flag starts as true, so the check proves SifreliCoz clears it.
        bool gecerli = true;
        EXPECT_EQ(SifreliCoz(bozuk, anahtar, &gecerli), QString()) << bozuk.toStdString();
        EXPECT_FALSE(gecerli) << bozuk.toStdString();
    }

    // Wrong keys include one differing only in its last character, an empty key and a
    // one-character key.
    for (const QString &yanlis : {QStringLiteral("0123456789ABCDEE"), QString(), QStringLiteral("x")}) {
        bool gecerli = true;
        EXPECT_EQ(SifreliCoz(sifreli, yanlis, &gecerli), QString());
        EXPECT_FALSE(gecerli);
    }
    // The flag pointer may be omitted.
    EXPECT_EQ(SifreliCoz(sifreli, QStringLiteral("baska")), QString()); // no flag pointer
}

// Random byte strings of lengths 0 to 119 never decode. The fixed seed makes every run use the
// same inputs.
TEST(SifrelemeTest, RandomGarbageNeverDecodes)
{
    QRandomGenerator rastgele(20240917);
    for (int boy = 0; boy < 120; ++boy) {
        QByteArray cop(boy, Qt::Uninitialized);
        for (char &c : cop)
            c = char(rastgele.bounded(256));
        bool gecerli = true;
        EXPECT_EQ(SifreliCoz(QString::fromLatin1(cop.toBase64()), anahtar, &gecerli), QString()) << boy;
        EXPECT_FALSE(gecerli) << boy;
    }
}
