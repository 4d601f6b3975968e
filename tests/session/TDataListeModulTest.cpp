#include "GeciciProgramKlasoru.h"
#include "PencereSurucu.h"
#include "appdb/SemaKurucu.h"
#include "appdb/UygulamaVeritabani.h"
#include "common/IniDosyasi.h"
#include "common/Kodlama.h"
#include "common/Mesajlar.h"
#include "common/SurecBayraklari.h"
#include "data/Sorgu.h"
#include "session/TDataListeModul.h"
#include "data/VarlikKanali.h"
#include "session/TProgramUser.h"
#include "settings/TProperties.h"

#include <QSignalSpy>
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

        Baglanti kurulum(m_modul->uygulamaBaglantisi("kurulum"));
        kurulum.ac();
        SemaKurucu::kur(kurulum);
        auto yaz = [&](const QString &sql, const QVariantMap &p = {}) {
            Sorgu q(kurulum, sql);
            for (auto it = p.cbegin(); it != p.cend(); ++it)
                q.bagla(it.key(), it.value());
            q.calistir();
        };
        yaz("INSERT INTO tb_carisabit (cari_kod, cari_isim, PLASIYER_KODU, KOSUL_KODU, CARI_DURUMU, IS_KARGOLIMIT,"
            " sifre1, sifre3) VALUES ('C1', 'Öztürk Oto', 'P1', 'K1', 'B', TRUE, :S, :S)",
            {{"S", Md5Hex("1234")}});
        yaz("INSERT INTO tb_plasiyer (plasiyer_giris_kodu, PLASIYER_KODU, sifre, KULLANICITIPI, NETSISADI, NETSISFIFRE,"
            " POS_MESSAGE) VALUES ('P01', 'P1', :S, 1, 'erp01', :N, TRUE)",
            {{"S", Md5Hex("1234")}, {"N", KodYaz("gizli")}});
        yaz("INSERT INTO tb_cariyetki (CARI_KOD, TERMINAL_NO, MIKTAR_GOSTERME, MUADIL_GOSTER, SIPARIS_GECME)"
            " VALUES ('C1', 3, TRUE, FALSE, FALSE)");
    }

    void TearDown() override
    {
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
    EXPECT_EQ(m_modul->KullaniciGirisTest("C1", "1234", false, TDataListeModul::Musteri), TDataListeModul::Basarili);
    EXPECT_EQ(&m_modul->dbSirket(), oncesi);
    EXPECT_TRUE(oncesi->acikMi());
    EXPECT_EQ(m_kullanici.KullaniciTipi, KullaniciTuru::Musteri);
    EXPECT_FALSE(m_kullanici.Plasiyermi);
    EXPECT_EQ(m_kullanici.Durumu, "B");
    EXPECT_EQ(m_kullanici.CariPlasiyerKodu, "P1");
    EXPECT_TRUE(m_kullanici.KargoLimitAktif);
    EXPECT_GT(m_modul->baglantiId(), 0);
    EXPECT_TRUE(m_modul->dbSirket().uygulamaAdi().startsWith("C1.t3.v"));

    EXPECT_EQ(m_modul->KullaniciGirisTest("C1", "yanlış", false, TDataListeModul::Musteri),
              TDataListeModul::SifreYanlis);
    m_kullanici.TerninalNo = 7;
    EXPECT_EQ(m_modul->KullaniciGirisTest("C1", "1234", false, TDataListeModul::Musteri), TDataListeModul::SatirYok);
}

TEST_F(TDataListeModulTest, RepresentativeLoginUsesTerminalOneAndCollectsRestrictions)
{
    m_kullanici.TerninalNo = 5;
    ASSERT_EQ(m_modul->KullaniciGirisTest("P01", "1234", false, TDataListeModul::Plasiyer), 0);
    EXPECT_EQ(m_kullanici.TerninalNo, 1);
    EXPECT_TRUE(m_kullanici.Plasiyermi);
    EXPECT_EQ(m_kullanici.PlasiyerKodu, "P01");
    EXPECT_EQ(m_kullanici.TicarisetPassword, "gizli");
    EXPECT_TRUE(m_kullanici.PosMessage);
    ASSERT_EQ(m_kullanici.PlasiyerCariKisit.size(), 1);
    EXPECT_TRUE(m_kullanici.PlasiyerCariKisit.first().startsWith("AND"));

    ASSERT_EQ(m_modul->KullaniciGirisTest("P01", "1234", false, TDataListeModul::Plasiyer), 0);
    EXPECT_EQ(m_kullanici.PlasiyerCariKisit.size(), 2) << "never cleared within a run";

    // A wrong password takes nothing into the user: no ERP account, no restriction.
    TProgramUser baska;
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
    IniYaz("Ayarlar.ini", "Connect", "Port", m_ayarlar->Sifrele("9")); // nothing listens on port 9
    EXPECT_EQ(m_modul->KullaniciGirisTest("C1", "1234", false, TDataListeModul::Musteri), TDataListeModul::BaglantiYok);
}

TEST_F(TDataListeModulTest, DatabaseOfANewerProgramIsRefusedAndLeftAlone)
{
    {
        Baglanti b(m_modul->uygulamaBaglantisi("yeni"));
        b.ac();
        Sorgu q(b, "INSERT INTO tb_sema_surumu (SURUM, ACIKLAMA) VALUES (99, 'gelecek')");
        q.calistir();
    }
    QStringList mesajlar;
    MesajYakalayiciAyarla([&](const MesajOlayi &o) {
        mesajlar << o.metin;
        return true;
    });
    m_kullanici.TerninalNo = 3;
    EXPECT_EQ(m_modul->KullaniciGirisTest("C1", "1234", false, TDataListeModul::Musteri), TDataListeModul::BaglantiYok);
    ASSERT_EQ(mesajlar.size(), 1);
    EXPECT_TRUE(mesajlar.first().contains("programı güncelleyiniz"));
    Sorgu oturum(m_modul->dbSirket(), "SELECT COUNT(*) FROM tb_oturum");
    oturum.ac();
    EXPECT_EQ(oturum.kayit().value(0).toInt(), 0);
}

TEST_F(TDataListeModulTest, RightsOfTheTerminalAndDefaultsWithoutARow)
{
    m_kullanici.TerninalNo = 3;
    ASSERT_EQ(m_modul->KullaniciGirisTest("C1", "1234", false, TDataListeModul::Musteri), 0);
    QSignalSpy yuklendi(m_modul.get(), &TDataListeModul::yetkilerYuklendi);
    m_modul->YetkiYukle("C1", 3);
    EXPECT_EQ(yuklendi.count(), 1);
    EXPECT_TRUE(m_modul->yetkiler().MIKTAR_GOSTERME);
    EXPECT_FALSE(m_modul->yetkiler().MUADIL_GOSTER);
    EXPECT_FALSE(m_kullanici.SiparisGecebilme);
    EXPECT_TRUE(m_kullanici.Aramayapsin);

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
    EXPECT_TRUE(m_modul->BaglantiKontrol()) << "a short outage is survived by reopening";

    QStringList mesajlar;
    MesajYakalayiciAyarla([&](const MesajOlayi &o) {
        mesajlar << o.metin;
        return true;
    });
    SurecBayraklari::OturumAcik = true;
    // The server goes away for good: nothing answers where the settings point any more.
    IniYaz("Ayarlar.ini", "Connect", "Engine", "postgresql");
    IniYaz("Ayarlar.ini", "Connect", "Port", m_ayarlar->Sifrele("9"));
    TDataListeModul kopuk(*m_ayarlar, m_kullanici);
    QSignalSpy kopukSinyal(&kopuk, &TDataListeModul::baglantiKoptu);
    EXPECT_FALSE(kopuk.BaglantiKontrol());
    EXPECT_EQ(mesajlar, QStringList{"Ana Makina ile bağlantı koptu. Daha sonra tekrar deneyiniz"});
    EXPECT_FALSE(SurecBayraklari::OturumAcik);
    EXPECT_EQ(kopukSinyal.count(), 1);
}

TEST_F(TDataListeModulTest, PresenceChannelAnnouncesAndKeepsAlive)
{
    QTcpServer sunucu;
    ASSERT_TRUE(sunucu.listen(QHostAddress::LocalHost));
    QByteArray gelen;
    QObject::connect(&sunucu, &QTcpServer::newConnection, [&] {
        QTcpSocket *s = sunucu.nextPendingConnection();
        QObject::connect(s, &QTcpSocket::readyRead, [&gelen, s] { gelen += s->readAll(); });
    });
    VarlikKanali kanal;
    kanal.ayarla("127.0.0.1", sunucu.serverPort(), "C1.t3.v1.0.0.1");
    EXPECT_TRUE(kanal.duyur());
    EXPECT_TRUE(kosulBekle([&] { return gelen.contains("C1.t3.v1.0.0.1\r\n"); }));
    kanal.tmrKontrol()->setInterval(20);
    kanal.tmrKontrol()->start();
    EXPECT_TRUE(kosulBekle([&] { return gelen.contains("PNG\r\n"); }));
    kanal.kes();
    EXPECT_FALSE(kanal.tmrKontrol()->isActive());

    VarlikKanali kapali;
    kapali.ayarla("127.0.0.1", 9, "C1.t3.v1.0.0.1");
    EXPECT_FALSE(kapali.duyur()) << "errors are swallowed, never shown";
}

TEST_F(TDataListeModulTest, EditionWithoutPresenceServiceAnnouncesNothing)
{
    ASSERT_TRUE(m_ayarlar->ZEVHost);
    m_modul->AppUserKontrol();
    EXPECT_FALSE(m_modul->varlikKanali().bagliMi());
}

} // namespace
