#include "OzelPgSunucusu.h"
#include "appdb/SemaKurucu.h"
#include "appdb/SiparisKaydiDunyasi.h"
#include "appdb/UygulamaVeritabani.h"
#include "appdb/prosedurler/SiparisKayitProsedurleri.h"
#include "demo/DemoDunyasi.h"
#include "orders/SiparisKaydi.h"

namespace {

using SiparisKaydi::Durum;

SiparisKaydi::Istek istek(const QString &cari, const QString &anahtar)
{
    SiparisKaydi::Istek i;
    i.kapsam = {cari, QStringLiteral("H"), QString(), 1, true};
    i.siparisNotu = QStringLiteral("Cuma teslim");
    i.bakiyeTakibi = QStringLiteral("BYOK");
    i.sevkFirma = QStringLiteral("MNG");
    i.subeKodu = QStringLiteral("1");
    i.depoKodu = 2;
    i.gonderenId = cari;
    i.istekAnahtari = anahtar;
    return i;
}

// SiparisKaydi::kaydet against the procedure: what each outcome says.
class SiparisKaydiTest : public SiparisKaydiDunyasi
{
};

TEST_P(SiparisKaydiTest, SavedRefusedAndRepeatedSayWhatHappened)
{
    sepetKur("ZS001", buyukSepet(5));
    girisYap(Kim::ZS001);

    // A total the user did not see: refused with the server's words, nothing written.
    SiparisKaydi::Istek i = istek(QStringLiteral("ZS001"), SiparisKaydi::yeniIstekAnahtari());
    i.beklenenToplam = 1.0;
    const QStringList once = durum();
    const SiparisKaydi::Sonuc red = SiparisKaydi::kaydet(baglanti(), i);
    EXPECT_EQ(red.durum, Durum::Kaydedilmedi);
    EXPECT_EQ(red.mesaj, QString::fromUtf8(SepetDegistiMesaji));
    EXPECT_EQ(red.siparisNo, 0);
    EXPECT_EQ(durum(), once);

    i.beklenenToplam.reset();
    const SiparisKaydi::Sonuc ilk = SiparisKaydi::kaydet(baglanti(), i);
    ASSERT_EQ(ilk.durum, Durum::Kaydedildi) << ilk.mesaj.toStdString();
    EXPECT_GT(ilk.siparisNo, 0);
    EXPECT_FALSE(ilk.oncedenKayitli);
    EXPECT_EQ(ilk.mesaj, QStringLiteral(" Sipariş No : %1").arg(ilk.siparisNo));
    EXPECT_EQ(satirlar("SELECT COUNT(*) FROM tb_siparisdetay WHERE siparis_no = :N", {{"N", ilk.siparisNo}})
                  .value(0).value(0).toInt(),
              5);

    // The same request again (a double click, a retry): the same order, nothing new.
    sepetKur("ZS001", buyukSepet(5));
    const QStringList dolu = durum();
    const SiparisKaydi::Sonuc tekrar = SiparisKaydi::kaydet(baglanti(), i);
    EXPECT_EQ(tekrar.durum, Durum::Kaydedildi);
    EXPECT_TRUE(tekrar.oncedenKayitli);
    EXPECT_EQ(tekrar.siparisNo, ilk.siparisNo);
    EXPECT_EQ(durum(), dolu);

    // The long time-out lasts for the save only.
    if (motor() == Motor::PostgreSQL) {
        const QString once = satirlar("SHOW statement_timeout").value(0).value(0).toString();
        SiparisKaydi::kaydet(baglanti(), istek(QStringLiteral("ZS001"), SiparisKaydi::yeniIstekAnahtari()));
        EXPECT_EQ(satirlar("SHOW statement_timeout").value(0).value(0).toString(), once);
    }
}

INSTANTIATE_TEST_SUITE_P(Motorlar, SiparisKaydiTest, ::testing::ValuesIn(MotorlarListesi()), MotorTestAdi());

// The database server stops between the user's confirmation and the save, and comes back:
// the program says clearly that it does not know, loses nothing, saves nothing twice, and
// goes on over the same connection object once the server is back.
TEST(SiparisKaydiSunucuTest, AServerGoneAndBackLosesOrDoublesNothing)
{
    if (OzelPgSunucusu::binKlasoru().isEmpty())
        GTEST_SKIP() << "no PostgreSQL binaries";
    OzelPgSunucusu sunucu;
    QString hata;
    ASSERT_TRUE(sunucu.baslat(&hata)) << hata.toStdString();

    BaglantiAyarlari a;
    a.motor = Motor::PostgreSQL;
    a.sunucu = QStringLiteral("127.0.0.1");
    a.port = sunucu.port();
    a.kullanici = QStringLiteral("postgres");
    a.veritabani = QStringLiteral("postgres");
    a.erpVeritabani = QStringLiteral("netsis");
    a.uygulamaAdi = QStringLiteral("dorvex_tests");
    {
        Baglanti bakim(a);
        bakim.ac();
        Sorgu(bakim, "CREATE DATABASE dorvex").calistir();
    }
    a.veritabani = QStringLiteral("dorvex");
    UygulamaVeritabani::hazirla();
    {
        Baglanti kurulum(a);
        kurulum.ac();
        Sorgu(kurulum, "CREATE SCHEMA netsis").calistir();
        SemaKurucu::kur(kurulum);
        SemaKurucu::gorunumleriHazirla(kurulum);
        DemoDunyasiKur(kurulum, DemoBoyutu::Kucuk, QDate(2026, 6, 15));
    }
    // A separate connection for looking and filling, reopened after every restart.
    auto bak = [&](const QString &sql) {
        Baglanti b(a);
        b.ac();
        Sorgu q(b, sql);
        q.ac();
        return q.deger(0);
    };
    auto sepetDoldur = [&] {
        Baglanti b(a);
        b.ac();
        Sorgu(b, "DELETE FROM tb_sepet WHERE cari_kodu = 'C0001'").calistir();
        Sorgu(b, "INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, terminal_no, kayit_id)"
                 " SELECT 'C0001', STOK_KODU, 2, 'H', 1, 'C0001' FROM TB_STOKSABIT WHERE AKTIF = TRUE"
                 " AND SATIS_FIAT1 > 0 AND STOK_KODU < 'ZZZ' ORDER BY STOK_KODU LIMIT 30")
            .calistir();
    };
    // The orders of this test: those with a request key (the world's own have none).
    const auto siparisSayisi = [&] { return bak("SELECT COUNT(*) FROM tb_siparis WHERE ISTEK_ANAHTARI IS NOT NULL").toInt(); };
    const auto sepettekiler = [&] { return bak("SELECT COUNT(*) FROM tb_sepet WHERE cari_kodu = 'C0001'").toInt(); };

    Baglanti db(a);
    db.ac();
    {
        Sorgu o(db, "INSERT INTO tb_oturum (kullanici_kodu, is_plasiyer, cari_kodu, terminal_no)"
                    " VALUES ('C0001', FALSE, 'C0001', 1) RETURNING oturum_id");
        o.ac();
        db.setOturumNo(o.deger(0).toLongLong());
    }
    sepetDoldur();

    // Gone before the save: not known, and after the server is back, nothing was written.
    sunucu.durdur();
    const SiparisKaydi::Sonuc kayip = SiparisKaydi::kaydet(db, istek(QStringLiteral("C0001"), SiparisKaydi::yeniIstekAnahtari()));
    EXPECT_EQ(kayip.durum, Durum::Bilinmiyor);
    EXPECT_EQ(kayip.mesaj, QString::fromUtf8(SiparisKaydi::BilinmiyorMesaji));
    ASSERT_TRUE(sunucu.baslat(&hata)) << hata.toStdString();
    EXPECT_EQ(siparisSayisi(), 0);
    EXPECT_EQ(sepettekiler(), 30);

    // Back: a new request saves over the same connection object.
    const SiparisKaydi::Sonuc yeni = SiparisKaydi::kaydet(db, istek(QStringLiteral("C0001"), SiparisKaydi::yeniIstekAnahtari()));
    ASSERT_EQ(yeni.durum, Durum::Kaydedildi) << yeni.mesaj.toStdString();
    EXPECT_FALSE(yeni.oncedenKayitli);
    EXPECT_EQ(siparisSayisi(), 1);
    EXPECT_EQ(sepettekiler(), 0);

    // Saved, then the server goes before the user knows it: the same request once the server
    // is back names that order and writes nothing, though the basket was filled again.
    sepetDoldur();
    const QString anahtar = SiparisKaydi::yeniIstekAnahtari();
    const SiparisKaydi::Sonuc kaydedilen = SiparisKaydi::kaydet(db, istek(QStringLiteral("C0001"), anahtar));
    ASSERT_EQ(kaydedilen.durum, Durum::Kaydedildi);
    sunucu.durdur();
    EXPECT_EQ(SiparisKaydi::kaydet(db, istek(QStringLiteral("C0001"), anahtar)).durum, Durum::Bilinmiyor);
    // Still away: asked again, still not known.
    EXPECT_EQ(SiparisKaydi::kaydet(db, istek(QStringLiteral("C0001"), anahtar)).durum, Durum::Bilinmiyor);
    ASSERT_TRUE(sunucu.baslat(&hata)) << hata.toStdString();
    sepetDoldur();
    const SiparisKaydi::Sonuc gercek = SiparisKaydi::kaydet(db, istek(QStringLiteral("C0001"), anahtar));
    EXPECT_EQ(gercek.durum, Durum::Kaydedildi) << gercek.mesaj.toStdString();
    EXPECT_TRUE(gercek.oncedenKayitli);
    EXPECT_EQ(gercek.siparisNo, kaydedilen.siparisNo);
    EXPECT_EQ(siparisSayisi(), 2);
    EXPECT_EQ(sepettekiler(), 30);
}

} // namespace
