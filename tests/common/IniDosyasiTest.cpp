/*
 * Tests reading and writing settings files, and the machine-wide store, inside a fresh temporary
 * program folder. SetUp installs a message catcher that appends every message event to m_olaylar
 * and shows nothing, so each test can count the boxes an operation raised. Tests name the file
 * only as "Ayarlar.ini"; IniOku and IniYaz resolve that name to the same file that yol() returns.
 * This lets the helpers plant or inspect raw bytes directly. Reads fall back to a default, writes
 * report refusal as false, and a failure on an unchanged file is reported once.
 */
#include "GeciciProgramKlasoru.h"
#include "SaltOkunurKimlik.h"
#include "common/IniDosyasi.h"

#include "common/Mesajlar.h"
#include "common/ProgramKlasoru.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Fixture shared by every test below; each test gets its own temporary folder and its own empty
// event list.
class IniDosyasiTest : public ::testing::Test
{
protected:
    // The folder must be valid before the catcher is set. The catcher returning false means a
    // question asked during a test gets the answer no.
    void SetUp() override
    {
        ASSERT_TRUE(m_klasor.gecerli());
        // The lambda captures this, so it may only run while this fixture is alive.
        MesajYakalayiciAyarla([this](const MesajOlayi &olay) {
            m_olaylar.append(olay);
            return false;
        });
    }
    // Clearing the catcher keeps later messages from reaching the lambda, which captured this
    // fixture's m_olaylar.
    void TearDown() override
    {
        MesajYakalayiciAyarla({});
    }

    // The default name matches the ini constant, so with no argument this is the absolute path of
    // the file the ini functions work on.
    QString yol(const QString &ad = QStringLiteral("Ayarlar.ini")) const { return m_klasor.dosya(ad); }
    // WriteOnly truncates any earlier content. A failed ASSERT here returns only from this helper,
    // not from the calling test.
    void dosyaYaz(const QByteArray &icerik)
    {
        QFile f(yol());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(icerik);
    }
    // Gives an empty array when the path cannot be opened, for example when a directory stands in
    // its place.
    QByteArray dosyaOku() const
    {
        QFile f(yol());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Requires exactly one event: a system box with the read-failure text and the "Hata" title. It
    // then empties the list so the next checks count from zero.
    void okunamadiBekle()
    {
        ASSERT_EQ(m_olaylar.size(), 1);
        EXPECT_EQ(m_olaylar[0].tur, MesajOlayi::Tur::SistemKutusu);
        EXPECT_EQ(m_olaylar[0].metin, QStringLiteral("Ini dosyadan okunamadı"));
        EXPECT_EQ(m_olaylar[0].baslik, QStringLiteral("Hata"));
        m_olaylar.clear();
    }

    GeciciProgramKlasoru m_klasor;
    QList<MesajOlayi> m_olaylar;
};

// Bare file name passed to the ini functions; it matches yol()'s default.
const QString ini = QStringLiteral("Ayarlar.ini");

} // namespace

// A missing file, a missing key in an existing section and a missing section all give the default,
// or an empty text when none is given. Absence is never reported as an error.
TEST_F(IniDosyasiTest, MissingFileOrKeyGivesTheDefault)
{
    EXPECT_EQ(IniOku(ini, QStringLiteral("Connect"), QStringLiteral("Host"), QStringLiteral("vars")), QStringLiteral("vars"));
    EXPECT_EQ(IniOku(ini, QStringLiteral("Connect"), QStringLiteral("Host")), QString());
    ASSERT_TRUE(IniYaz(ini, QStringLiteral("Connect"), QStringLiteral("Port"), QStringLiteral("1")));
    EXPECT_EQ(IniOku(ini, QStringLiteral("Connect"), QStringLiteral("Host"), QStringLiteral("vars")), QStringLiteral("vars"));
    EXPECT_EQ(IniOku(ini, QStringLiteral("Diger"), QStringLiteral("Port"), QStringLiteral("vars")), QStringLiteral("vars"));
    EXPECT_TRUE(m_olaylar.isEmpty());
}

// Values holding '=', ',', ';', '+', '/', non-ASCII letters or spaces are stored and read back
// without quoting or escaping.
TEST_F(IniDosyasiTest, ValuesRoundTripAsPlainText)
{
    const struct { const char16_t *bolum, *anahtar, *deger; } girdiler[] = {
        {u"Connect", u"Host", u"q0Lk/+9AbZ=="},
        {u"Connect", u"Host_Local", u"a=b,c;d"},
        {u"Connect", u"Port", u"@1433"},
        {u"Giris", u"Kullanici", u"ŞİĞ çöü ı"},
        {u"General", u"Bos", u""},
        {u"Giris", u"Terminal", u"  iki  bosluk"},
    };
    for (const auto &g : girdiler)
        ASSERT_TRUE(IniYaz(ini, QString::fromUtf16(g.bolum), QString::fromUtf16(g.anahtar), QString::fromUtf16(g.deger)));
    // Writing an existing key replaces it; Port must later read 2500, not the "@1433" written
    // first.
    ASSERT_TRUE(IniYaz(ini, QStringLiteral("Connect"), QStringLiteral("Port"), QStringLiteral("2500"))); // overwrite

    EXPECT_EQ(IniOku(ini, QStringLiteral("Connect"), QStringLiteral("Host")), QStringLiteral("q0Lk/+9AbZ=="));
    EXPECT_EQ(IniOku(ini, QStringLiteral("Connect"), QStringLiteral("Host_Local")), QStringLiteral("a=b,c;d"));
    EXPECT_EQ(IniOku(ini, QStringLiteral("Connect"), QStringLiteral("Port")), QStringLiteral("2500"));
    EXPECT_EQ(IniOku(ini, QStringLiteral("Giris"), QStringLiteral("Kullanici")), QStringLiteral("ŞİĞ çöü ı"));
    // A stored empty value differs from a missing key: the default "x" is not used.
    EXPECT_EQ(IniOku(ini, QStringLiteral("General"), QStringLiteral("Bos"), QStringLiteral("x")), QString());
    // Leading spaces are dropped on the round trip, while the two inner spaces are kept.
    EXPECT_EQ(IniOku(ini, QStringLiteral("Giris"), QStringLiteral("Terminal")), QStringLiteral("iki  bosluk"));

    // The raw file is checked for the plain key=value layout with "\n" line ends, including a
    // [General] header for that section.
    const QString icerik = QString::fromUtf8(dosyaOku());
    EXPECT_TRUE(icerik.contains(QStringLiteral("[Connect]\n"))) << icerik.toStdString();
    EXPECT_TRUE(icerik.contains(QStringLiteral("\nHost=q0Lk/+9AbZ==\n"))) << icerik.toStdString();
    EXPECT_TRUE(icerik.contains(QStringLiteral("\nHost_Local=a=b,c;d\n")));
    EXPECT_TRUE(icerik.contains(QStringLiteral("\n[General]\nBos=\n")));
    EXPECT_TRUE(icerik.contains(QStringLiteral("Kullanici=ŞİĞ çöü ı\n")));
    EXPECT_TRUE(icerik.contains(QStringLiteral("\nTerminal=iki  bosluk\n")));
    EXPECT_TRUE(m_olaylar.isEmpty());
}

// The reader accepts CRLF, comment lines starting with ';' or '#', a line with no '=', and spaces
// around a quoted value. Non-ASCII bytes are decoded through the code page named in the comment.
TEST_F(IniDosyasiTest, ReadsHandWrittenFiles)
{
    // Windows-1254 text with CRLF, comments, blanks, quotes and a repeated key.
    dosyaYaz("; kurulum\r\n[Connect]\r\n  Host = \"sunucu, 2\" \r\nHost=ikinci\r\n# yorum\r\n"
             "satir olmayan\r\n[Giri\xFE]\r\nAd=\xDE" "ube\r\n");
    // The key appears twice and the first occurrence wins. The quotes and the surrounding spaces
    // are removed, while the comma inside is kept.
    EXPECT_EQ(IniOku(ini, QStringLiteral("Connect"), QStringLiteral("Host")), QStringLiteral("sunucu, 2"));
    EXPECT_EQ(IniOku(ini, QStringLiteral("Giriş"), QStringLiteral("Ad")), QStringLiteral("Şube"));
    // Section names are matched case-sensitively, so "connect" finds nothing and yields the
    // default "d".
    EXPECT_EQ(IniOku(ini, QStringLiteral("connect"), QStringLiteral("Host"), QStringLiteral("d")), QStringLiteral("d"));

    // Writing keeps the other entries.
    ASSERT_TRUE(IniYaz(ini, QStringLiteral("Connect"), QStringLiteral("Port"), QStringLiteral("2500")));
    // The rewrite for Port keeps the other section and the earlier key intact.
    EXPECT_EQ(IniOku(ini, QStringLiteral("Giriş"), QStringLiteral("Ad")), QStringLiteral("Şube"));
    EXPECT_EQ(IniOku(ini, QStringLiteral("Connect"), QStringLiteral("Host")), QStringLiteral("sunucu, 2"));
    EXPECT_TRUE(m_olaylar.isEmpty());
}

// A directory at the file's path, an unterminated section header and a file with control bytes are
// all unreadable.
TEST_F(IniDosyasiTest, UnreadableFileShowsTheSystemBox)
{
    // As root no permission bit keeps a file from being read: use a directory and broken files.
    ASSERT_TRUE(QDir().mkpath(yol()));
    // An unreadable file returns an empty text, not the default "vars", so a caller can tell
    // failure from absence.
    EXPECT_EQ(IniOku(ini, QStringLiteral("Connect"), QStringLiteral("Host"), QStringLiteral("vars")), QString());
    okunamadiBekle();
    // A write is refused when the existing file cannot be read, so nothing is created over the
    // directory.
    EXPECT_FALSE(IniYaz(ini, QStringLiteral("Connect"), QStringLiteral("Host"), QStringLiteral("x")));
    ASSERT_TRUE(QDir(yol()).removeRecursively());

    // The second array is given an explicit length of 7 ("A=1\n" is 4 bytes, plus 3 more), so that
    // it keeps the zero byte the char* constructor would stop at.
    for (const QByteArray &bozuk : {QByteArray("[Connect]\nHost=a\n[Eksik\nPort=1\n"), QByteArray("A=1\n\0\x01\x02", 7)}) {
        dosyaYaz(bozuk);
        // Three reads of the same unchanged file: all fail, but only the first raises the box.
        for (int kez = 0; kez < 3; ++kez) { // also when the unchanged file is asked again, but shown once
            EXPECT_EQ(IniOku(ini, QStringLiteral("Connect"), QStringLiteral("Host"), QStringLiteral("vars")), QString());
            if (kez == 0)
                okunamadiBekle();
            else
                EXPECT_TRUE(m_olaylar.isEmpty()) << kez;
        }
        EXPECT_FALSE(IniYaz(ini, QStringLiteral("Connect"), QStringLiteral("Host"), QStringLiteral("x")));
        // A refused write leaves the broken bytes exactly as they were.
        EXPECT_EQ(dosyaOku(), bozuk); // left as it was
    }
}

// A common installation keeps the program folder and its settings read-only: every value
// stays readable, writing an unchanged value is no write at all, and a refused change is
// said once (it used to turn every later read into an empty text).
TEST_F(IniDosyasiTest, ReadOnlyFileStaysReadableAndAFailedWriteIsSaidOnce)
{
    // The file content is snapshotted before the read-only guard is taken over both the file and
    // its folder; the test stops if the guard is not valid.
    dosyaYaz("[Connect]\nEngine=postgresql\nHost=abc\n");
    const QByteArray once = dosyaOku();
    SaltOkunurKimlik salt({yol(), m_klasor.yol()});
    ASSERT_TRUE(salt.gecerli());

    const auto engine = [] { return IniOku(ini, QStringLiteral("Connect"), QStringLiteral("Engine")); };
    // Writing the value already stored succeeds without touching the file, so no warning is
    // raised.
    EXPECT_TRUE(IniYaz(ini, QStringLiteral("Connect"), QStringLiteral("Host"), QStringLiteral("abc"))) << "unchanged";
    EXPECT_TRUE(m_olaylar.isEmpty());
    EXPECT_EQ(engine(), QStringLiteral("postgresql"));

    // Two refused changes: every read still returns the stored values, and both attempts together
    // produce one warning that names the file.
    for (int kez = 0; kez < 2; ++kez) {
        EXPECT_FALSE(IniYaz(ini, QStringLiteral("Connect"), QStringLiteral("Host"), QStringLiteral("yeni")));
        EXPECT_EQ(engine(), QStringLiteral("postgresql")) << kez;
        EXPECT_EQ(IniOku(ini, QStringLiteral("Connect"), QStringLiteral("Host")), QStringLiteral("abc")) << kez;
    }
    ASSERT_EQ(m_olaylar.size(), 1);
    EXPECT_EQ(m_olaylar[0].mesajTuru, MesajTuru::Uyari);
    EXPECT_TRUE(m_olaylar[0].metin.contains(QStringLiteral("Ayarlar.ini"))) << m_olaylar[0].metin.toStdString();
    // The bytes on disk are unchanged after the refused writes.
    EXPECT_EQ(dosyaOku(), once);
}

// A runaway settings file is refused by its size, with a box that says so, instead of being
// parsed key by key at every read.
TEST_F(IniDosyasiTest, AbsurdlyLargeFileIsRefused)
{
    // The header is 19 bytes, and each comment line adds 1003 bytes (2 + 1000 + 1).
    QByteArray icerik("[Connect]\nHost=abc\n");
    const QByteArray yorum = "; " + QByteArray(1000, 'x') + "\n";
    // The loop condition is "<=", so the final size is strictly above IniEnBuyukBoyut.
    while (icerik.size() <= IniEnBuyukBoyut)
        icerik += yorum;
    dosyaYaz(icerik);
    // Both reads give empty, not "vars", yet only one box is raised; its text mentions the size.
    for (int kez = 0; kez < 2; ++kez)
        EXPECT_EQ(IniOku(ini, QStringLiteral("Connect"), QStringLiteral("Host"), QStringLiteral("vars")), QString());
    ASSERT_EQ(m_olaylar.size(), 1);
    EXPECT_TRUE(m_olaylar[0].metin.contains(QStringLiteral("çok büyük"))) << m_olaylar[0].metin.toStdString();
    // IniOkunabilir reports the same refusal, and IniYaz will not rewrite the oversized file.
    EXPECT_FALSE(IniOkunabilir(ini));
    EXPECT_FALSE(IniYaz(ini, QStringLiteral("Connect"), QStringLiteral("Host"), QStringLiteral("x")));
    EXPECT_EQ(dosyaOku(), icerik);

    // The limit leaves room for any real file.
    dosyaYaz("[Connect]\nHost=abc\n" + QByteArray(int(IniEnBuyukBoyut) / 2, ';'));
    EXPECT_EQ(IniOku(ini, QStringLiteral("Connect"), QStringLiteral("Host")), QStringLiteral("abc"));
}

#ifndef Q_OS_WIN
// Settings carry enciphered credentials: a new file is readable by its owner only, and a
// rewrite keeps the rights a file was given.
TEST_F(IniDosyasiTest, NewFileIsTheOwnersOnly)
{
    // A freshly created file must have no group or other read or write bits.
    ASSERT_TRUE(IniYaz(ini, QStringLiteral("Connect"), QStringLiteral("Host"), QStringLiteral("x")));
    EXPECT_EQ(QFileInfo(yol()).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup
                                                 | QFileDevice::WriteOther),
              QFileDevice::Permissions());
    // The owner's read and write bits plus group read are set by hand; a rewrite must keep them.
    const auto paylasilan = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(yol(), paylasilan));
    ASSERT_TRUE(IniYaz(ini, QStringLiteral("Connect"), QStringLiteral("Host"), QStringLiteral("y")));
    // The User bits are masked out, so the comparison checks only the owner and group bits in
    // paylasilan.
    EXPECT_EQ(QFileInfo(yol()).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), paylasilan);
}
#endif

// Each input is refused: a newline in a value, ']' in a section, '=' in a key, an empty section or
// key, a key starting with ';', and a key containing '/'. Since every write fails, the file is
// never created.
TEST_F(IniDosyasiTest, IniYazRefusesWhatCannotBeStored)
{
    const struct { const char16_t *bolum, *anahtar, *deger; } girdiler[] = {
        {u"Connect", u"Host", u"iki\nsatir"}, {u"Con]nect", u"Host", u"x"}, {u"Connect", u"Ho=st", u"x"},
        {u"", u"Host", u"x"}, {u"Connect", u"", u"x"}, {u"Connect", u";Host", u"x"}, {u"Connect", u"a/b", u"x"},
    };
    for (const auto &g : girdiler)
        EXPECT_FALSE(IniYaz(ini, QString::fromUtf16(g.bolum), QString::fromUtf16(g.anahtar), QString::fromUtf16(g.deger)))
            << QString::fromUtf16(g.anahtar).toStdString();
    EXPECT_FALSE(QFile::exists(yol()));

    // A program folder that cannot exist: its parent is a file.
    dosyaYaz("dosya");
    ProgramKlasoru::ayarla(yol());
    EXPECT_FALSE(IniYaz(ini, QStringLiteral("Connect"), QStringLiteral("Host"), QStringLiteral("x")));
}

#ifndef Q_OS_WIN
// The machine-wide store is redirected into the temporary folder; on Windows it is the registry.
TEST_F(IniDosyasiTest, KayitDefterineYazWritesUnderSoftware)
{
    // Where the store lives now (the test run redirects it), to put it back afterwards.
    const QString eskiYol = QFileInfo(QSettings(QSettings::NativeFormat, QSettings::SystemScope, QStringLiteral("x"))
                                          .fileName()).absolutePath();
    // Redirects the system-scope native store into the temporary folder for the rest of the test.
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, m_klasor.dosya(QStringLiteral("sistem")));

    // The key is given with backslashes, as a registry path.
    const QString anahtar = QStringLiteral("Microsoft\\MSSQLServer\\Client\\ConnectTo");
    EXPECT_TRUE(KayitDefterineYaz(anahtar, QStringLiteral("10.0.0.5,2500"), QStringLiteral("DBMSSOCN,10.0.0.5,2500")));
    {
        // The reader is opened with "SOFTWARE" as the organization. The value is found under
        // slash-separated groups ending in the value name, so each backslash became a group
        // separator, and the commas in the value name are kept.
        QSettings okuyucu(QSettings::NativeFormat, QSettings::SystemScope, QStringLiteral("SOFTWARE"));
        EXPECT_EQ(okuyucu.value(QStringLiteral("Microsoft/MSSQLServer/Client/ConnectTo/10.0.0.5,2500")).toString(),
                  QStringLiteral("DBMSSOCN,10.0.0.5,2500"));
    }
    // An empty value name is refused.
    EXPECT_FALSE(KayitDefterineYaz(anahtar, QString(), QStringLiteral("x")));

    // Not writable: the store's folder would have to live below a regular file.
    dosyaYaz("dosya");
    // The store's path now runs below a regular file, so the write must fail.
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, yol() + QStringLiteral("/alt"));
    EXPECT_FALSE(KayitDefterineYaz(anahtar, QStringLiteral("a"), QStringLiteral("b")));

    // Restores the path saved at the start, so later tests see the run's own location.
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, eskiYol);
}
#endif
