/*
 * Tests the settings object built on the program folder's ini file. It covers the fixed appearance
 * and edition values, the connection host that the constructor rewrites unless the entry holds the
 * one accepted cipher text, and the behaviour under a read-only settings file. It also covers the
 * port, engine and credential readers, which throw AyarHatasi naming the Connect key when an entry
 * is damaged. Values are planted through the class's own Sifrele, so reads go through the matching
 * Coz. Several loops remove the file between cases, so each TProperties is constructed over a
 * known state.
 */
#include "GeciciProgramKlasoru.h"
#include "SaltOkunurKimlik.h"
#include "common/Mesajlar.h"
#include "common/IniDosyasi.h"
#include "common/Kodlama.h"
#include "common/ProgramKlasoru.h"
#include "settings/TProperties.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The accepted host entry an installation writes to keep its own server (db.dorvex.local).
// Installations carry this exact text, so it must never change.
const char *const KabulEdilenHost = "znvSo4Svco2j9tLPNxruxdwwF5QnpqvJt37uovQDqfPXO9gxhRzx1F3PK0gn6G++";

// The fixture's temporary folder exists before each test body runs, and SetUp stops the test if
// the folder could not be made. oku and yaz go straight to TProperties::IniDosyasi() and bypass
// the class's readers, so tests can inspect and plant the raw stored text.
class TPropertiesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_klasor.gecerli());
    }

    static QString oku(const char *bolum, const char *anahtar)
    {
        return IniOku(TProperties::IniDosyasi(), bolum, anahtar);
    }
    static void yaz(const char *bolum, const char *anahtar, const QString &deger)
    {
        // An ASSERT inside a void helper returns only from the helper, so a failed write is
        // reported but the calling test goes on.
        ASSERT_TRUE(IniYaz(TProperties::IniDosyasi(), bolum, anahtar, deger));
    }

    GeciciProgramKlasoru m_klasor;
};

TEST_F(TPropertiesTest, AppearanceAndEditionValues)
{
    // No entries have been written, so every value checked here comes from compiled-in defaults or
    // from what the constructor itself writes.
    const TProperties p;
    EXPECT_EQ(p.P_Skin(), "Office2007Pink");
    const struct { QColor deger; QColor beklenen; const char *ad; } renkler[] = {
        {p.P_FormColor(), QColor(244, 241, 234), "FormColor"},
        {p.P_FormTextColor(), QColor(0, 0, 0), "FormTextColor"},
        {p.P_TopBarColorStart(), QColor(159, 0, 0), "TopBarColorStart"},
        {p.P_TopBarColorStop(), QColor(255, 255, 255), "TopBarColorStop"},
        {p.P_TopBarTextColor(), QColor(0, 0, 0), "TopBarTextColor"},
        {p.P_NameBarColorStart(), QColor(255, 255, 255), "NameBarColorStart"},
        {p.P_NameBarColorStop(), QColor(200, 200, 200), "NameBarColorStop"},
        {p.P_NameBarTextColor(), QColor(56, 48, 29), "NameBarTextColor"},
        {p.P_HeaderTextColor(), QColor(0, 0, 0), "HeaderTextColor"},
        {p.P_GridFirstColor(), QColor(255, 255, 255), "GridFirstColor"},
        {p.P_GridNextColor(), QColor(255, 255, 157), "GridNextColor"},
        {p.P_GridCostCoulmn(), QColor(159, 175, 214), "GridCostCoulmn"},
        {p.P_GridKmpColor(), QColor(198, 255, 198), "GridKmpColor"},
        {p.P_GridActiveColor(), QColor(191, 0, 0), "GridActiveColor"},
        {p.P_GridActiveTextColor(), QColor(255, 255, 255), "GridActiveTextColor"},
        {p.P_ComponentsFocusColor(), QColor(242, 242, 242), "ComponentsFocusColor"},
        {p.P_TopBarButtonColorStart(), QColor(255, 237, 191), "TopBarButtonColorStart"},
        {p.P_TopBarButtonColorStop(), QColor(255, 186, 82), "TopBarButtonColorStop"},
    };
    for (const auto &r : renkler)
        EXPECT_EQ(r.deger, r.beklenen) << r.ad;

    EXPECT_EQ(p.CompanyBr(), "Melvo");
    EXPECT_EQ(p.EuroID, 2);
    EXPECT_EQ(p.DolarID, 1);
    EXPECT_TRUE(p.ZEVHost);
    EXPECT_FALSE(p.LocalConnection());
    // 22 characters of the 6-bit encoding carry the 16 key bytes.
    EXPECT_EQ(p.ProgramKey().size(), 22);
    EXPECT_EQ(KodCoz(p.ProgramKey()).size(), 16);
}

TEST_F(TPropertiesTest, ConstructorForcesTheEditionServerUnlessTheAcceptedTextIsThere)
{
    const TProperties anahtar; // only for enciphering the cases
    // Each case gives the stored Host text (a null QString leaves the entry out) and the address
    // that GetHostName and GetServisHost must both report after construction.
    const struct { const char *durum; QString giris; QString beklenenAdres; } durumlar[] = {
        {"missing entry", QString(), "127.0.0.1"},
        {"other server", anahtar.Sifrele("10.1.2.3"), "127.0.0.1"},
        // Same address, other cipher text: only the exact compiled-in text is accepted.
        {"accepted address re-enciphered", anahtar.Sifrele("db.dorvex.local"), "127.0.0.1"},
        {"not enciphered", "db.dorvex.local", "127.0.0.1"},
        {"accepted text", KabulEdilenHost, "db.dorvex.local"},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.durum);
        // Removing the file makes each case start with no entries, because the constructor is
        // where the Host entry is checked and rewritten.
        QFile::remove(TProperties::IniDosyasi());
        if (!d.giris.isNull())
            yaz("Connect", "Host", d.giris);
        const TProperties p;
        EXPECT_EQ(p.GetHostName(), d.beklenenAdres);
        EXPECT_EQ(p.GetServisHost(), d.beklenenAdres);
        // When the text is accepted it must stay exactly as planted; in every other case the
        // constructor must have replaced what was planted.
        if (d.beklenenAdres == "db.dorvex.local")
            EXPECT_EQ(oku("Connect", "Host"), KabulEdilenHost);
        else
            EXPECT_NE(oku("Connect", "Host"), d.giris);
    }
}

TEST_F(TPropertiesTest, LocalConnectionReadsHostLocal)
{
    // The object is not const because SetLocalConnection switches which Connect key the host
    // readers use: Host_Local when on, and the host the constructor wrote when off.
    TProperties p;
    yaz("Connect", "Host_Local", p.Sifrele("192.168.10.5"));
    p.SetLocalConnection(true);
    EXPECT_EQ(p.GetHostName(), "192.168.10.5");
    EXPECT_EQ(p.GetServisHost(), "192.168.10.5");
    p.SetLocalConnection(false);
    EXPECT_EQ(p.GetHostName(), "127.0.0.1");

    // A damaged entry is unreadable, not fatal.
    yaz("Connect", "Host_Local", "bozuk-deger");
    p.SetLocalConnection(true);
    // An undecipherable Host_Local yields an empty string instead of throwing, unlike Port and the
    // credential readers below.
    EXPECT_EQ(p.GetHostName(), QString());
}

TEST_F(TPropertiesTest, Port)
{
    const TProperties p;
    EXPECT_EQ(p.GetPort(), 5432) << "absent entry gives the edition default";

    // The entry is written after p was built and is still picked up, so GetPort reads the file on
    // each call rather than at construction.
    yaz("Connect", "Port", p.Sifrele("1433"));
    EXPECT_EQ(p.GetPort(), 1433);

    // Each damaged form must throw AyarHatasi naming Connect/Port. The forms are plain text, a
    // cipher with its first four characters overwritten, a cipher of a non-number, and a cipher of
    // an empty string.
    const struct { const char *durum; QString deger; } hatalar[] = {
        {"not enciphered", "1433"},
        {"corrupt", p.Sifrele("1433").replace(0, 4, "AAAA")},
        {"enciphered non-number", p.Sifrele("on dört otuz üç")},
        {"enciphered empty", p.Sifrele("")},
    };
    for (const auto &h : hatalar) {
        SCOPED_TRACE(h.durum);
        yaz("Connect", "Port", h.deger);
        try {
            p.GetPort();
            // This line is reached only if GetPort returned normally, which counts as a failure.
            ADD_FAILURE() << "no error";
        } catch (const AyarHatasi &e) {
            EXPECT_NE(std::string(e.what()).find("Connect/Port"), std::string::npos) << e.what();
        }
    }
}

TEST_F(TPropertiesTest, CredentialsComeEncipheredFromAyarlarIni)
{
    // Writes the demo settings into the fixture folder; the three credential values are stored
    // enciphered, as the Coz checks below show.
    ASSERT_TRUE(TProperties::DemoAyarlariYaz(m_klasor.yol(), "dorvex", "gizli-Şifre", "dorvexdb"));
    {
        // A short-lived object supplies the cipher for the mail password before the object under
        // test is built.
        const TProperties yazan;
        yaz("Mail", "Pass", yazan.Sifrele("posta123"));
    }
    const TProperties p;
    // UserName returns the stored cipher text unchanged: it equals the raw entry, differs from the
    // plain name, and Coz turns it back.
    EXPECT_EQ(p.UserName(), oku("Connect", "UserName"));
    EXPECT_NE(p.UserName(), "dorvex");
    EXPECT_EQ(p.Coz(p.UserName()), "dorvex");
    EXPECT_EQ(p.Coz(p.Password()), "gizli-Şifre");
    EXPECT_EQ(p.Coz(p.DataBase()), "dorvexdb");
    // The error report decodes the mail password with the 6-bit decoding.
    EXPECT_EQ(KodCoz(p.EmailPass()), "posta123");

    // The flag starts true so that the check below proves Coz sets it to false on undecipherable
    // input.
    bool gecerli = true;
    EXPECT_EQ(p.Coz("bozuk", &gecerli), QString());
    EXPECT_FALSE(gecerli);
}

TEST_F(TPropertiesTest, EngineIsOneOfTheKnownNames)
{
    // nullptr means no Engine entry. Absence, an empty value and "sqlite" in other casing or with
    // spaces all mean SQLite, while near-miss names must throw instead of falling back.
    const struct { const char *deger; std::optional<Motor> beklenen; } durumlar[] = {
        {nullptr, Motor::SQLite}, {"", Motor::SQLite}, {"sqlite", Motor::SQLite}, {" SQLite ", Motor::SQLite},
        {"postgresql", Motor::PostgreSQL}, {"PostgreSQL", Motor::PostgreSQL},
        // A misspelt server engine must not quietly become a local file.
        {"postgres", std::nullopt}, {"mysql", std::nullopt}, {"pgsql", std::nullopt},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.deger ? d.deger : "absent");
        QFile::remove(TProperties::IniDosyasi());
        if (d.deger)
            yaz("Connect", "Engine", d.deger);
        const TProperties p;
        if (d.beklenen) {
            EXPECT_EQ(p.VeritabaniMotoru(), *d.beklenen);
            continue;
        }
        try {
            p.VeritabaniMotoru();
            ADD_FAILURE() << "no error";
        } catch (const AyarHatasi &e) {
            const QString mesaj = QString::fromUtf8(e.what());
            // The message must name both the key and the rejected value.
            EXPECT_TRUE(mesaj.contains("Connect/Engine") && mesaj.contains(d.deger)) << e.what();
        }
    }
}

TEST_F(TPropertiesTest, DamagedCredentialsAreRefusedByName)
{
    using Okuyucu = QString (TProperties::*)() const;
    // Pointers to the three reader methods let one loop check each key. An absent entry gives an
    // empty string, a proper cipher gives the plain value, and plain text or a cipher with its
    // head overwritten throws with Connect/<key> in the message.
    const struct { const char *anahtar; Okuyucu okuyucu; } anahtarlar[] = {
        {"Database", &TProperties::VeritabaniAdi},
        {"UserName", &TProperties::VeritabaniKullanicisi},
        {"Password", &TProperties::VeritabaniSifresi},
    };
    for (const auto &a : anahtarlar) {
        SCOPED_TRACE(a.anahtar);
        QFile::remove(TProperties::IniDosyasi());
        EXPECT_EQ((TProperties().*a.okuyucu)(), QString()) << "absent";
        yaz("Connect", a.anahtar, TProperties().Sifrele("değer"));
        EXPECT_EQ((TProperties().*a.okuyucu)(), "değer");
        for (const QString &bozuk : {QStringLiteral("düz-metin"), TProperties().Sifrele("değer").replace(0, 4, "AAAA")}) {
            yaz("Connect", a.anahtar, bozuk);
            const TProperties p;
            try {
                (p.*a.okuyucu)();
                ADD_FAILURE() << "no error for " << bozuk.toStdString();
            } catch (const AyarHatasi &e) {
                EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString("Connect/%1").arg(a.anahtar))) << e.what();
            }
        }
    }
}

// A read-only Ayarlar.ini (or program folder) is a common installation: the start must not
// need to write it, and a server workstation stays one.
TEST_F(TPropertiesTest, ReadOnlySettingsKeepTheServerWorkstation)
{
    // kabulEdilen plants the accepted host text and uyari plants another server's cipher; adres is
    // the host that both starts must report under read-only access.
    const struct { const char *durum; bool kabulEdilen; bool uyari; const char *adres; } durumlar[] = {
        // Host already as the start leaves it: nothing to write, nothing to say.
        {"default host already there", false, false, "127.0.0.1"},
        {"accepted host", true, false, "db.dorvex.local"},
        // Another server: the start cannot replace it, says so once and uses the default.
        {"other server", false, true, "127.0.0.1"},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.durum);
        // A fresh folder for each case, so the read-only state set below applies to that case
        // alone.
        GeciciProgramKlasoru klasor;
        {
            const TProperties ilk; // writes the default host
            // Engine is written while the file is still writable, so the read-only start below
            // finds PostgreSQL with no Port entry and uses 5432.
            yaz("Connect", "Engine", "postgresql");
            if (d.kabulEdilen)
                yaz("Connect", "Host", KabulEdilenHost);
            else if (d.uyari)
                yaz("Connect", "Host", ilk.Sifrele("10.1.2.3"));
        }
        QList<MesajOlayi> mesajlar;
        MesajYakalayiciAyarla([&](const MesajOlayi &o) {
            mesajlar << o;
            return true;
        });
        {
            // For the life of salt, the settings file and its folder are held read-only, and
            // gecerli tells whether that took effect.
            SaltOkunurKimlik salt({TProperties::IniDosyasi(), klasor.yol()});
            ASSERT_TRUE(salt.gecerli());
            const TProperties p;
            EXPECT_EQ(p.VeritabaniMotoru(), Motor::PostgreSQL);
            EXPECT_EQ(p.GetHostName(), d.adres);
            EXPECT_EQ(p.GetPort(), 5432);
            const TProperties ikinci; // the next start of the same run says nothing new
            EXPECT_EQ(ikinci.GetHostName(), d.adres);
        }
        MesajYakalayiciAyarla(nullptr);
        // Only the other-server case may warn, once over both constructions, and its message type
        // must be Uyari.
        ASSERT_EQ(mesajlar.size(), d.uyari ? 1 : 0);
        if (d.uyari)
            EXPECT_EQ(mesajlar[0].mesajTuru, MesajTuru::Uyari);
    }
}

// With no entries at all, the credential readers give empty strings rather than throwing.
TEST_F(TPropertiesTest, MissingCredentialsAreEmpty)
{
    const TProperties p;
    EXPECT_TRUE(p.UserName().isEmpty());
    EXPECT_TRUE(p.Password().isEmpty());
    EXPECT_TRUE(p.DataBase().isEmpty());
    EXPECT_TRUE(p.EmailPass().isEmpty());
}

} // namespace
