/*
 * Tests the data module's login, rights loading, logout, connection loss and presence channel
 * against a real SQLite database built in a temporary program folder. SetUp writes demo settings
 * into that folder and builds the schema through an application connection. It then adds customer
 * C1, representative P01 and a rights row for C1 on terminal 3. Each test logs in through m_modul
 * or through a module of its own. TearDown resets the message catcher and the OturumAcik flag,
 * both of which are process-wide. The last suite repeats a server login on each engine with the
 * settings file and folder made read-only.
 */
#include "GeciciProgramKlasoru.h"
#include "SaltOkunurKimlik.h"
#include "appdb/SemaliMotorTesti.h"
#include "PencereSurucu.h"
#include "appdb/SemaKurucu.h"
#include "appdb/UygulamaVeritabani.h"
#include "common/HataGunlugu.h"
#include "common/IniDosyasi.h"
#include "common/Kodlama.h"
#include "common/Mesajlar.h"
#include "common/SurecBayraklari.h"
#include "data/Sorgu.h"
#include "session/TDataListeModul.h"
#include "data/VarlikKanali.h"
#include "data/VeritabaniHatasi.h"
#include "ui/UygulamaHatasi.h"
#include "session/TProgramUser.h"
#include "settings/TProperties.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The data module on a real SQLite database in a throwaway program folder.
class TDataListeModulTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UygulamaVeritabani::hazirla();
        ASSERT_TRUE(TProperties::DemoAyarlariYaz(m_klasor.yol(), "dorvex", "dorvex", "deneme"));
        m_ayarlar = std::make_unique<TProperties>();
        m_modul = std::make_unique<TDataListeModul>(*m_ayarlar, m_kullanici);

        // The schema is built on a separate connection named kurulum before any login, so the
        // login finds its tables and the rows added below.
        Baglanti kurulum(m_modul->uygulamaBaglantisi("kurulum"));
        kurulum.ac();
        SemaKurucu::kur(kurulum);
        auto yaz = [&](const QString &sql, const QVariantMap &p = {}) {
            Sorgu q(kurulum, sql);
            for (auto it = p.cbegin(); it != p.cend(); ++it)
                q.bagla(it.key(), it.value());
            q.calistir();
        };
        // C1's status B and cargo-limit flag must come back in the user after a customer login;
        // sifre1 and sifre3 both hold the MD5 of 1234.
        yaz("INSERT INTO tb_carisabit (cari_kod, cari_isim, PLASIYER_KODU, KOSUL_KODU, CARI_DURUMU, IS_KARGOLIMIT,"
            " sifre1, sifre3) VALUES ('C1', 'Öztürk Oto', 'P1', 'K1', 'B', TRUE, :S, :S)",
            {{"S", Md5Hex("1234")}});
        // The ERP password is stored through KodYaz, and a representative login must hand back the
        // plain gizli in TicarisetPassword.
        yaz("INSERT INTO tb_plasiyer (plasiyer_giris_kodu, PLASIYER_KODU, sifre, KULLANICITIPI, NETSISADI, NETSISFIFRE,"
            " POS_MESSAGE) VALUES ('P01', 'P1', :S, 1, 'erp01', :N, TRUE)",
            {{"S", Md5Hex("1234")}, {"N", KodYaz("gizli")}});
        // This is the only rights row. Terminal 3 shows quantities but neither equivalents nor
        // ordering, and a rights load for another terminal gets the defaults.
        yaz("INSERT INTO tb_cariyetki (CARI_KOD, TERMINAL_NO, MIKTAR_GOSTERME, MUADIL_GOSTER, SIPARIS_GECME)"
            " VALUES ('C1', 3, TRUE, FALSE, FALSE)");
    }

    void TearDown() override
    {
        // Both are process-wide, so a test that set them would otherwise leave them set for the
        // next one.
        MesajYakalayiciAyarla(nullptr);
        SurecBayraklari::OturumAcik = false;
    }

    GeciciProgramKlasoru m_klasor;
    TProgramUser m_kullanici;
    std::unique_ptr<TProperties> m_ayarlar;
    std::unique_ptr<TDataListeModul> m_modul;
};

TEST_F(TDataListeModulTest, CustomerLoginFillsTheUserAndTheConnectionCarriesItsName)
{
    m_kullanici.TerninalNo = 3;
    // Pages hold the connection from before the login: the login changes its settings, not
    // the object.
    Baglanti *oncesi = &m_modul->dbSirket();
    // Terminal 3 has a rights row, so the login succeeds; the same Baglanti object stays in place
    // and is left open.
    EXPECT_EQ(m_modul->KullaniciGirisTest("C1", "1234", false, TDataListeModul::Musteri), TDataListeModul::Basarili);
    EXPECT_EQ(&m_modul->dbSirket(), oncesi);
    EXPECT_TRUE(oncesi->acikMi());
    EXPECT_EQ(m_kullanici.KullaniciTipi, KullaniciTuru::Musteri);
    EXPECT_FALSE(m_kullanici.Plasiyermi);
    EXPECT_EQ(m_kullanici.Durumu, "B");
    EXPECT_EQ(m_kullanici.CariPlasiyerKodu, "P1");
    EXPECT_TRUE(m_kullanici.KargoLimitAktif);
    // A positive id means the login wrote a session row, and LogoutClosesTheSession reads that row
    // back by this id.
    EXPECT_GT(m_modul->baglantiId(), 0);
    // The connection's application name carries the customer code and terminal. The write-refusal
    // test picks out the login's connection by this C1. prefix.
    EXPECT_TRUE(m_modul->dbSirket().uygulamaAdi().startsWith("C1.t3.v"));

    EXPECT_EQ(m_modul->KullaniciGirisTest("C1", "yanlış", false, TDataListeModul::Musteri),
              TDataListeModul::SifreYanlis);
    // Terminal 7 has no rights row for C1, which this customer login reports as SatirYok even with
    // the right password.
    m_kullanici.TerninalNo = 7;
    EXPECT_EQ(m_modul->KullaniciGirisTest("C1", "1234", false, TDataListeModul::Musteri), TDataListeModul::SatirYok);
}

TEST_F(TDataListeModulTest, RepresentativeLoginUsesTerminalOneAndCollectsRestrictions)
{
    // A representative login puts the user on terminal 1 whatever terminal it held before.
    m_kullanici.TerninalNo = 5;
    ASSERT_EQ(m_modul->KullaniciGirisTest("P01", "1234", false, TDataListeModul::Plasiyer), 0);
    EXPECT_EQ(m_kullanici.TerninalNo, 1);
    EXPECT_TRUE(m_kullanici.Plasiyermi);
    EXPECT_EQ(m_kullanici.PlasiyerKodu, "P01");
    EXPECT_EQ(m_kullanici.TicarisetPassword, "gizli");
    EXPECT_TRUE(m_kullanici.PosMessage);
    ASSERT_EQ(m_kullanici.PlasiyerCariKisit.size(), 1);
    // The restriction is kept as an SQL fragment starting with AND.
    EXPECT_TRUE(m_kullanici.PlasiyerCariKisit.first().startsWith("AND"));

    // A second login on the same user adds a second restriction, so the list grows with each login
    // on that user.
    ASSERT_EQ(m_modul->KullaniciGirisTest("P01", "1234", false, TDataListeModul::Plasiyer), 0);
    EXPECT_EQ(m_kullanici.PlasiyerCariKisit.size(), 2) << "never cleared within a run";

    // A wrong password takes nothing into the user: no ERP account, no restriction.
    TProgramUser baska;
    // A fresh module and user keep the earlier successful logins from filling the fields checked
    // below.
    TDataListeModul yanlis(*m_ayarlar, baska);
    EXPECT_EQ(yanlis.KullaniciGirisTest("P01", "yanlış", false, TDataListeModul::Plasiyer), TDataListeModul::SifreYanlis);
    EXPECT_TRUE(baska.TicarisetUser.isEmpty());
    EXPECT_TRUE(baska.TicarisetPassword.isEmpty());
    EXPECT_TRUE(baska.PlasiyerCariKisit.isEmpty());
    EXPECT_FALSE(baska.Plasiyermi);
    EXPECT_EQ(yanlis.baglantiId(), 0);
}

TEST_F(TDataListeModulTest, UnreachableDatabaseIsResultOne)
{
    IniYaz("Ayarlar.ini", "Connect", "Engine", "postgresql");
    // Connect values are written through Sifrele, so the port is stored encoded like the rest.
    IniYaz("Ayarlar.ini", "Connect", "Port", m_ayarlar->Sifrele("9")); // nothing listens on port 9
    EXPECT_EQ(m_modul->KullaniciGirisTest("C1", "1234", false, TDataListeModul::Musteri), TDataListeModul::BaglantiYok);
}

// Settings that name no usable database are refused by the key at fault, on either engine,
// before any connection: never a default database, a default account or a new file.
TEST_F(TDataListeModulTest, UnusableDatabaseSettingsAreRefusedByTheirKey)
{
    // Each case writes one bad value. bozuk-deger cannot be decoded, an encoded empty or blank
    // text counts as empty, and an engine name outside the known ones is refused. An empty motor
    // leaves Engine empty, which covers the other engine.
    const struct { const char *durum; const char *motor; const char *anahtar; QString deger; const char *beklenen; } durumlar[] = {
        {"damaged name", "", "Database", "bozuk-deger", "Connect/Database değeri çözülemedi"},
        {"damaged name", "postgresql", "Database", "bozuk-deger", "Connect/Database değeri çözülemedi"},
        {"damaged login", "postgresql", "UserName", "bozuk-deger", "Connect/UserName değeri çözülemedi"},
        {"damaged password", "postgresql", "Password", "bozuk-deger", "Connect/Password değeri çözülemedi"},
        {"empty name", "postgresql", "Database", m_ayarlar->Sifrele(""), "Connect/Database değeri boş"},
        {"empty login", "postgresql", "UserName", m_ayarlar->Sifrele(" "), "Connect/UserName değeri boş"},
        {"unknown engine", "postgres", "Engine", "postgres", "Connect/Engine değeri 'postgres' tanınmıyor"},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(std::string(d.durum) + " " + d.motor);
        // A folder per case keeps one case's bad key out of the next.
        GeciciProgramKlasoru klasor;
        ASSERT_TRUE(TProperties::DemoAyarlariYaz(klasor.yol(), "dorvex", "dorvex", "deneme"));
        IniYaz("Ayarlar.ini", "Connect", "Engine", d.motor);
        IniYaz("Ayarlar.ini", "Connect", d.anahtar, d.deger);
        TProperties ayarlar;
        TProgramUser kullanici;
        // The error may come from the constructor or from the login, but it must be an AyarHatasi
        // naming the key; reaching ADD_FAILURE means nothing was refused.
        try {
            TDataListeModul modul(ayarlar, kullanici);
            modul.KullaniciGirisTest("C1", "1234", false, TDataListeModul::Musteri);
            ADD_FAILURE() << "no error";
        } catch (const AyarHatasi &e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromUtf8(d.beklenen))) << e.what();
        }
        // A refused setting must leave no database file in the folder.
        EXPECT_TRUE(QDir(klasor.yol()).entryList({"*.db"}, QDir::Files).isEmpty());
    }
}

// The login opens the databases that are there; it never leaves empty files behind, and the
// reason a database cannot be used goes to the error log.
TEST_F(TDataListeModulTest, LoginWithoutAUsableDatabaseFileCreatesNothingAndLogsWhy)
{
    const QString uygulama = m_klasor.dosya("deneme.db");
    const QString erp = m_klasor.dosya("deneme-netsis.db");
    // silinecek lists files removed before the login, bozuk holds bytes written over the
    // application database, and gunlukte is a text the error log must contain.
    const struct { const char *durum; QStringList silinecek; QByteArray bozuk; int sonuc; const char *gunlukte; } durumlar[] = {
        {"no database at all", {uygulama, erp}, {}, TDataListeModul::BaglantiYok, "bulunamadı"},
        {"no ERP database", {erp}, {}, TDataListeModul::ErpVeritabaniYok, "deneme-netsis.db"},
        {"damaged database", {}, QByteArray(8192, 'x'), TDataListeModul::BaglantiYok, "not a database"},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.durum);
        // Both databases are copied aside and put back at the end of the round, so each case
        // starts from SetUp's intact files.
        QTemporaryDir yedek;
        for (const QString &dosya : {uygulama, erp})
            ASSERT_TRUE(QFile::copy(dosya, QDir(yedek.path()).filePath(QFileInfo(dosya).fileName())));
        for (const QString &dosya : d.silinecek)
            ASSERT_TRUE(QFile::remove(dosya));
        if (!d.bozuk.isEmpty()) {
            QFile f(uygulama);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(d.bozuk);
        }
        // The log is removed so the searched text can only come from this round's login.
        QFile::remove(HataGunlugu::dosyaYolu());

        TDataListeModul modul(*m_ayarlar, m_kullanici);
        EXPECT_EQ(modul.KullaniciGirisTest("C1", "1234", false, TDataListeModul::Musteri), d.sonuc);
        // A deleted file still missing after the login shows the login made no empty database in
        // its place.
        for (const QString &dosya : d.silinecek)
            EXPECT_FALSE(QFile::exists(dosya)) << dosya.toStdString();
        QFile gunluk(HataGunlugu::dosyaYolu());
        ASSERT_TRUE(gunluk.open(QIODevice::ReadOnly));
        EXPECT_TRUE(QString::fromUtf8(gunluk.readAll()).contains(QString::fromUtf8(d.gunlukte)));
#ifndef Q_OS_WIN
        // Error texts name customers and servers: the new log is the owner's only.
        EXPECT_EQ(gunluk.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
#endif

        // QFile::copy does not overwrite an existing file, so the damaged or leftover file is
        // removed first.
        for (const QString &dosya : {uygulama, erp}) {
            QFile::remove(dosya);
            ASSERT_TRUE(QFile::copy(QDir(yedek.path()).filePath(QFileInfo(dosya).fileName()), dosya));
        }
    }
}

// A database file that takes no writes (read-only, as on a full disk) is a fault of the
// login's statement, to be shown and logged; it used to pass for a lost connection, which
// was reopened silently, and the login did nothing at all.
TEST_F(TDataListeModulTest, LoginOnADatabaseThatTakesNoWritesIsAnErrorToReport)
{
    // Only connections whose application name starts with C1., that is the login's own, get
    // query_only, so the session write fails while the setup connection stays writable. The
    // returned id removes the hook below.
    const int kanca = Baglanti::acilisKancasiEkle([](Baglanti &b) {
        if (b.uygulamaAdi().startsWith(QLatin1String("C1.")))
            QSqlQuery(b.db()).exec(QStringLiteral("PRAGMA query_only = ON"));
    });
    m_kullanici.TerninalNo = 3;
    try {
        m_modul->KullaniciGirisTest("C1", "1234", false, TDataListeModul::Musteri);
        ADD_FAILURE() << "the login wrote its session";
    } catch (const VeritabaniHatasi &h) {
        // The failure must reach the caller as a statement error, not as a lost connection.
        EXPECT_FALSE(h.baglantiHatasi()) << h.what();
        // HataKontrol must not treat this error as one it recovers from by reopening.
        EXPECT_FALSE(HataKontrol(YakalananHata::coz(std::current_exception()))) << "no silent reconnect";
    }
    // ADD_FAILURE and EXPECT do not end the test, so the hook is removed on both paths and cannot
    // reach later tests.
    Baglanti::acilisKancasiKaldir(kanca);
}

TEST_F(TDataListeModulTest, DatabaseOfANewerProgramIsRefusedAndLeftAlone)
{
    {
        // The block closes this connection before the login. Version 99 is above what the program
        // accepts, so the login must refuse the database.
        Baglanti b(m_modul->uygulamaBaglantisi("yeni"));
        b.ac();
        Sorgu q(b, "INSERT INTO tb_sema_surumu (SURUM, ACIKLAMA) VALUES (99, 'gelecek')");
        q.calistir();
    }
    QStringList mesajlar;
    // The catcher records each message text so the single update request can be checked.
    MesajYakalayiciAyarla([&](const MesajOlayi &o) {
        mesajlar << o.metin;
        return true;
    });
    m_kullanici.TerninalNo = 3;
    EXPECT_EQ(m_modul->KullaniciGirisTest("C1", "1234", false, TDataListeModul::Musteri), TDataListeModul::BaglantiYok);
    ASSERT_EQ(mesajlar.size(), 1);
    EXPECT_TRUE(mesajlar.first().contains("programı güncelleyiniz"));
    // No session row may be written into a database that was refused.
    Sorgu oturum(m_modul->dbSirket(), "SELECT COUNT(*) FROM tb_oturum");
    oturum.ac();
    EXPECT_EQ(oturum.kayit().value(0).toInt(), 0);
}

TEST_F(TDataListeModulTest, RightsOfTheTerminalAndDefaultsWithoutARow)
{
    m_kullanici.TerninalNo = 3;
    ASSERT_EQ(m_modul->KullaniciGirisTest("C1", "1234", false, TDataListeModul::Musteri), 0);
    // The spy is attached before YetkiYukle so the single yetkilerYuklendi emission is counted.
    QSignalSpy yuklendi(m_modul.get(), &TDataListeModul::yetkilerYuklendi);
    // Terminal 3's row turns MIKTAR_GOSTERME on and MUADIL_GOSTER off, and SIPARIS_GECME off makes
    // the user's SiparisGecebilme false.
    m_modul->YetkiYukle("C1", 3);
    EXPECT_EQ(yuklendi.count(), 1);
    EXPECT_TRUE(m_modul->yetkiler().MIKTAR_GOSTERME);
    EXPECT_FALSE(m_modul->yetkiler().MUADIL_GOSTER);
    EXPECT_FALSE(m_kullanici.SiparisGecebilme);
    EXPECT_TRUE(m_kullanici.Aramayapsin);

    // The second module works on the same user, so SiparisGecebilme turning back to true shows
    // that the defaults are written and not merely left over.
    TDataListeModul baska(*m_ayarlar, m_kullanici);
    ASSERT_EQ(baska.KullaniciGirisTest("C1", "1234", false, TDataListeModul::Musteri), 0);
    baska.YetkiYukle("C1", 1); // no row for terminal 1
    EXPECT_TRUE(m_kullanici.SiparisGecebilme);
    EXPECT_FALSE(baska.yetkiler().MIKTAR_GOSTERME);
    EXPECT_TRUE(baska.yetkiler().HAREKET_GORME);
}

TEST_F(TDataListeModulTest, LogoutClosesTheSession)
{
    m_kullanici.TerninalNo = 1;
    ASSERT_EQ(m_modul->KullaniciGirisTest("C1", "1234", false, TDataListeModul::Musteri), 0);
    // Logout stamps cikis_zamani on the session row the login opened, and the row is found by
    // baglantiId.
    m_modul->Logout();
    Sorgu q(m_modul->dbSirket(), "SELECT cikis_zamani FROM tb_oturum WHERE oturum_id = :ID");
    q.bagla("ID", m_modul->baglantiId());
    q.ac();
    ASSERT_FALSE(q.bos());
    EXPECT_FALSE(q.deger("cikis_zamani").isNull());
}

TEST_F(TDataListeModulTest, LostConnectionEndsTheSessionWithItsMessage)
{
    m_kullanici.TerninalNo = 1;
    ASSERT_EQ(m_modul->KullaniciGirisTest("C1", "1234", false, TDataListeModul::Musteri), 0);
    // With the server still reachable the check passes.
    EXPECT_TRUE(m_modul->BaglantiKontrol()) << "a short outage is survived by reopening";

    QStringList mesajlar;
    MesajYakalayiciAyarla([&](const MesajOlayi &o) {
        mesajlar << o.metin;
        return true;
    });
    // Set by hand so the check below can be seen clearing it.
    SurecBayraklari::OturumAcik = true;
    // The server goes away for good: nothing answers where the settings point any more.
    IniYaz("Ayarlar.ini", "Connect", "Engine", "postgresql");
    IniYaz("Ayarlar.ini", "Connect", "Port", m_ayarlar->Sifrele("9"));
    // Built after the settings change, this module's connection points where nothing answers,
    // while m_modul keeps its own connection.
    TDataListeModul kopuk(*m_ayarlar, m_kullanici);
    QSignalSpy kopukSinyal(&kopuk, &TDataListeModul::baglantiKoptu);
    EXPECT_FALSE(kopuk.BaglantiKontrol());
    // A lost connection gives exactly one message, clears OturumAcik and emits baglantiKoptu once.
    EXPECT_EQ(mesajlar, QStringList{"Ana Makina ile bağlantı koptu. Daha sonra tekrar deneyiniz"});
    EXPECT_FALSE(SurecBayraklari::OturumAcik);
    EXPECT_EQ(kopukSinyal.count(), 1);
}

TEST_F(TDataListeModulTest, PresenceChannelAnnouncesAndKeepsAlive)
{
    QTcpServer sunucu;
    // The server listens on a free local port and appends everything a client sends to gelen.
    ASSERT_TRUE(sunucu.listen(QHostAddress::LocalHost));
    QByteArray gelen;
    QObject::connect(&sunucu, &QTcpServer::newConnection, [&] {
        QTcpSocket *s = sunucu.nextPendingConnection();
        QObject::connect(s, &QTcpSocket::readyRead, [&gelen, s] { gelen += s->readAll(); });
    });
    VarlikKanali kanal;
    kanal.ayarla("127.0.0.1", sunucu.serverPort(), "C1.t3.v1.0.0.1");
    // The announcement sends the name given to ayarla, ended by CRLF.
    EXPECT_TRUE(kanal.duyur());
    EXPECT_TRUE(kosulBekle([&] { return gelen.contains("C1.t3.v1.0.0.1\r\n"); }));
    // A 20 ms interval makes the PNG keep-alive line arrive within the wait.
    kanal.tmrKontrol()->setInterval(20);
    kanal.tmrKontrol()->start();
    EXPECT_TRUE(kosulBekle([&] { return gelen.contains("PNG\r\n"); }));
    // kes also stops the keep-alive timer.
    kanal.kes();
    EXPECT_FALSE(kanal.tmrKontrol()->isActive());

    VarlikKanali kapali;
    kapali.ayarla("127.0.0.1", 9, "C1.t3.v1.0.0.1");
    // With nothing listening on port 9, the announcement returns false without showing a message.
    EXPECT_FALSE(kapali.duyur()) << "errors are swallowed, never shown";
}

TEST_F(TDataListeModulTest, EditionWithoutPresenceServiceAnnouncesNothing)
{
    // The default settings have ZEVHost set, and there AppUserKontrol must leave the presence
    // channel unconnected.
    ASSERT_TRUE(m_ayarlar->ZEVHost);
    m_modul->AppUserKontrol();
    EXPECT_FALSE(m_modul->varlikKanali().bagliMi());
}

// A server workstation whose program folder and Ayarlar.ini are read-only (a common
// installation) logs in on its server: the start neither needs to write the settings nor
// loses them when it cannot (it fell back to an empty SQLite file here).
class SaltOkunurAyarlarTest : public SemaliMotorTesti
{
};

TEST_P(SaltOkunurAyarlarTest, ServerWorkstationWithReadOnlySettingsLogsIn)
{
    // Only server engines run this case.
    if (motor() == Motor::SQLite)
        GTEST_SKIP() << "a server workstation; the reading of a read-only file itself is IniDosyasiTest's";
    Sorgu musteri(baglanti(), "INSERT INTO tb_carisabit (cari_kod, cari_isim, PLASIYER_KODU, KOSUL_KODU, CARI_DURUMU,"
                              " sifre1) VALUES ('C1', 'Öztürk Oto', 'P1', 'K1', 'B', :S)");
    musteri.bagla("S", Md5Hex("1234"));
    musteri.calistir();

    GeciciProgramKlasoru klasor;
    const BaglantiAyarlari a = ayarlar();
    // The demo settings carry this engine's login, password and database name; Engine and Port
    // then point the program at that server.
    ASSERT_TRUE(TProperties::DemoAyarlariYaz(klasor.yol(), a.kullanici, a.sifre, a.veritabani));
    ASSERT_TRUE(IniYaz("Ayarlar.ini", "Connect", "Engine", "postgresql"));
    ASSERT_TRUE(IniYaz("Ayarlar.ini", "Connect", "Port", TProperties().Sifrele(QString::number(a.port))));
    // Done before the read-only block, so nothing inside it needs to write the file.
    TProperties().GetPort(); // the start has written the server entry once, as an installation leaves it

    QStringList mesajlar;
    MesajYakalayiciAyarla([&](const MesajOlayi &o) {
        mesajlar << o.metin;
        return true;
    });
    {
        // For the rest of the block the settings file and the program folder are read-only, yet
        // the login must succeed on PostgreSQL.
        SaltOkunurKimlik salt({TProperties::IniDosyasi(), klasor.yol()});
        ASSERT_TRUE(salt.gecerli());
        TProperties ayarlar;
        TProgramUser kullanici;
        kullanici.TerninalNo = 1;
        TDataListeModul modul(ayarlar, kullanici);
        EXPECT_EQ(modul.KullaniciGirisTest("C1", "1234", false, TDataListeModul::Musteri), TDataListeModul::Basarili);
        EXPECT_EQ(modul.dbSirket().motor(), Motor::PostgreSQL);
    }
    // The catcher is reset after the block; mesajlar must stay empty, because any shown message
    // means the read-only start complained.
    MesajYakalayiciAyarla(nullptr);
    EXPECT_TRUE(mesajlar.isEmpty()) << mesajlar.join('|').toStdString();
    // No database file may appear in the folder, which shows the settings were not lost in favour
    // of a local file.
    EXPECT_TRUE(QDir(klasor.yol()).entryList({"*.db"}, QDir::Files).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Motorlar, SaltOkunurAyarlarTest, ::testing::ValuesIn(MotorlarListesi()), MotorTestAdi());

} // namespace
