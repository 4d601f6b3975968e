/*
 * Tests TMailSend: the message mesajOlustur composes, the mail settings read from the ini file,
 * and sending through a local SMTP test server. parcala splits a composed message at its first
 * blank line and unfolds the header lines. It maps each header name to its value and decodes the
 * body from base64, so the tests compare decoded bytes.
 */
#include "GeciciProgramKlasoru.h"
#include "common/HataTestYardimcilari.h"
#include "common/HataPostasi.h"
#include "common/IniDosyasi.h"
#include "common/Kodlama.h"
#include "common/TMailSend.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Header and body of the composed message.
struct Parcalar
{
    // Continuation lines are already joined, so each value is on one line.
    QMap<QString, QString> basliklar; // unfolded
    QByteArray govde;
};

// Expects "Name: value" with one space after the colon, since the value starts two characters
// after it.
Parcalar parcala(const QByteArray &mesaj)
{
    Parcalar p;
    const qsizetype ayrim = mesaj.indexOf("\r\n\r\n");
    // A CRLF followed by a space marks a folded line; replacing it with a space joins the parts.
    const QString basliklar = QString::fromLatin1(mesaj.left(ayrim)).replace("\r\n ", " ");
    for (const QString &satir : basliklar.split("\r\n")) {
        const qsizetype iki = satir.indexOf(':');
        p.basliklar[satir.left(iki)] = satir.mid(iki + 2);
    }
    p.govde = QByteArray::fromBase64(mesaj.mid(ayrim + 4));
    return p;
}

// Every line stays within 78 characters; Subject and From are base64 encoded words in iso-8859-9.
TEST(TMailSendTest, HeadersAndBodyAreInTurkishLatinWithNothingLost)
{
    TMailSend posta("mail.dorvex.local", "Melvo Oto - Dorvex", "x", "hata@dorvex.local");
    const QDateTime tarih(QDate(2024, 3, 12), QTime(14, 5, 9), Qt::OffsetFromUTC, 3 * 3600);
    const QByteArray mesaj =
        posta.mesajOlustur("a@dorvex.local,  b@dorvex.local", "Hata Kaydı", {"<H4>Şişli", "€ 5 – ışık"}, tarih);
    for (const QByteArray &satir : mesaj.split('\n'))
        EXPECT_LE(satir.size(), 78);
    const Parcalar p = parcala(mesaj);
    EXPECT_EQ(p.basliklar["Subject"], "=?iso-8859-9?B?" + QByteArray("Hata Kayd\xFD").toBase64() + "?=");
    EXPECT_EQ(p.basliklar["From"], "=?iso-8859-9?B?" + QByteArray("Melvo Oto - Dorvex").toBase64()
                                       + "?= <hata@dorvex.local>");
    // The list is normalized to one space after the comma.
    EXPECT_EQ(p.basliklar["To"], "a@dorvex.local, b@dorvex.local");
    EXPECT_EQ(p.basliklar["Date"], "12 Mar 2024 14:05:09 +0300");
    EXPECT_EQ(p.basliklar["Content-Type"], "text/html; charset=\"iso-8859-9\"");
    EXPECT_TRUE(p.basliklar["Message-ID"].endsWith("@dorvex.local>"));
    // Ş ş ı are single ISO-8859-9 bytes; € and the dash, which it lacks, become references.
    EXPECT_EQ(p.govde, QByteArray("<H4>\xDE" "i\xFE" "li\r\n&#8364; 5 &#8211; \xFD\xFE\xFD" "k"));
}

// A From name too long for one encoded word is split into several, each at most 75 characters.
TEST(TMailSendTest, LongOrForeignHeaderTextsAreFoldedEncodedWords)
{
    const QString uzun = QString("Karadeniz Otomotiv Yedek Parça Sanayi ve Ticaret Anonim Şirketi - Dorvex");
    TMailSend posta("mail.dorvex.local", uzun, "x", "hata@dorvex.local");
    const Parcalar p = parcala(posta.mesajOlustur("a@dorvex.local", "Ошибка", {"x"}, QDateTime::currentDateTime()));
    const QStringList kelimeler = p.basliklar["From"].section(" <", 0, 0).split(' ');
    ASSERT_GT(kelimeler.size(), 1);
    QByteArray ad;
    for (const QString &k : kelimeler) {
        EXPECT_LE(k.size(), 75);
        ASSERT_TRUE(k.startsWith("=?iso-8859-9?B?") && k.endsWith("?=")) << qPrintable(k);
        // mid(15, size - 17) strips the 15-character "=?iso-8859-9?B?" prefix and the 2-character
        // "?=" suffix, leaving each word's base64 payload.
        ad += QByteArray::fromBase64(k.mid(15, k.size() - 17).toLatin1());
    }
    EXPECT_EQ(ad, AnsiKodla(uzun)); // Windows-1254 and ISO-8859-9 agree on Turkish letters
    // Cyrillic has no iso-8859-9 bytes, so the subject is sent as a utf-8 encoded word instead.
    EXPECT_EQ(p.basliklar["Subject"], "=?utf-8?B?" + QString("Ошибка").toUtf8().toBase64() + "?=");
}

// With no Mail section the built-in defaults apply. The password is the third argument decoded
// with KodCoz, and the sender name is built from the second argument.
TEST(TMailSendTest, SettingsComeFromTheMailSectionWithTheMakersDefaults)
{
    GeciciProgramKlasoru klasor;
    const QString ini = klasor.dosya("Ayarlar.ini");
    HataPostasiAyarlari a = HataPostasiAyarlariOku(ini, "Melvo Oto", KodYaz("Gizli.123"));
    EXPECT_EQ(a.sunucu, "mail.dorvex.local");
    EXPECT_EQ(a.port, 587);
    EXPECT_EQ(a.kullanici, "hata@dorvex.local");
    EXPECT_EQ(a.alici, "hata-bildirim@dorvex.local");
    EXPECT_EQ(a.sifre, "Gizli.123");
    EXPECT_EQ(a.gonderenAdi, "Melvo Oto - Dorvex");

    // Values written to the Mail section replace the server, port, user and recipients.
    IniYaz(ini, "Mail", "Host", "smtp.example.com");
    IniYaz(ini, "Mail", "Port", "2525");
    IniYaz(ini, "Mail", "User", "b2b@example.com");
    IniYaz(ini, "Mail", "To", "a@example.com,b@example.com");
    a = HataPostasiAyarlariOku(ini, "", QString());
    EXPECT_EQ(a.sunucu, "smtp.example.com");
    EXPECT_EQ(a.port, 2525);
    EXPECT_EQ(a.kullanici, "b2b@example.com");
    EXPECT_EQ(a.alici, "a@example.com,b@example.com");
    // A port that is not a number falls back to 587.
    IniYaz(ini, "Mail", "Port", "yok");
    EXPECT_EQ(HataPostasiAyarlariOku(ini, "", QString()).port, 587);
}

// The test is skipped when the server reports something missing. Both loopback names may receive
// the password without TLS.
TEST(TMailSendTest, PasswordTravelsOnlyOverTlsExceptToThisMachine)
{
    SmtpTestSunucusu sunucu("hata@dorvex.local", "Gizli.123");
    if (!sunucu.eksik().isEmpty())
        GTEST_SKIP() << sunucu.eksik().toStdString();
    for (const char *host : {"127.0.0.1", "localhost"}) {
        TMailSend posta(host, "Dorvex", "Gizli.123", "hata@dorvex.local");
        posta.setPort(sunucu.port());
        EXPECT_TRUE(posta.SendMesaj("hata-bildirim@dorvex.local", "Hata Kaydı", {"<html>"}))
            << host << ": " << posta.sonHata().toStdString();
    }
    // Waits for two messages from the server.
    EXPECT_EQ(sunucu.iletiler(2).size(), 2);

    // The test server offers no TLS: a server that is not on this machine would be refused.
    TMailSend posta("127.0.0.1", "Dorvex", "Gizli.123", "hata@dorvex.local");
    posta.setPort(sunucu.port());
    // With TLS required, and a server that offers none, sending must fail with an error text.
    posta.setTlsZorunlu(true);
    EXPECT_FALSE(posta.SendMesaj("hata-bildirim@dorvex.local", "Hata Kaydı", {"<html>"}));
    EXPECT_FALSE(posta.sonHata().isEmpty());
    // Asking for three messages still finds only the two earlier ones, so nothing was delivered.
    EXPECT_EQ(sunucu.iletiler(3, 300).size(), 2);
}

TEST(TMailSendTest, NothingToSendToIsAFailure)
{
    TMailSend posta("127.0.0.1", "Dorvex", "x", "hata@dorvex.local");
    // A recipient list of only a comma and spaces is a failure, as is an empty server name.
    EXPECT_FALSE(posta.SendMesaj(" , ", "Hata Kaydı", {"<html>"}));
    EXPECT_FALSE(TMailSend("", "Dorvex", "x", "hata@dorvex.local").SendMesaj("a@b.c", "s", {}));
}

} // namespace
