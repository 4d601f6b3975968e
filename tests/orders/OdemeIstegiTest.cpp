/*
 * Sets up a pay-first customer, ZQ001, with its own session row and two basket lines on terminal
 * 2. Runs on every engine in MotorlarListesi. The tests check that odemeKontrolu asks for the
 * basket's grand total. They check that siparisOdemesiKaydet records one payment request with a
 * header and a line per basket row, and returns the same number when called again. They also check
 * that a request whose amount differs from the basket is refused with a VeritabaniHatasi carrying
 * the database's reason and writes no header.
 */
#include "appdb/DemoDunyaliMotorTesti.h"
#include "data/Baglanti.h"
#include "data/VeritabaniHatasi.h"
#include "orders/OdemeIstegi.h"

#include <QSqlRecord>

namespace {

// One extra customer, ZQ001, under representative P01, added on top of the demo world.
constexpr EkCari IstekCarileri[] = {{"ZQ001", "Peşin Ödeme Oto", "P01"}};

// The order path's payment calls as the order placement makes them, as the customer ZQ001.
class OdemeIstegiTest : public DemoDunyaliMotorTesti
{
protected:
    void SetUp() override
    {
        DemoDunyaliMotorTesti::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        carileriEkle(IstekCarileri);
        // ONODEMELI true marks ZQ001 as pay-first, so odemeKontrolu must report that payment is
        // needed.
        yaz("UPDATE tb_carisabit SET ONODEMELI = :E WHERE cari_kod = 'ZQ001'", {{"E", true}});
        yaz("INSERT INTO tb_oturum (kullanici_kodu, is_plasiyer, cari_kodu, terminal_no) VALUES ('ZQ001', :P, 'ZQ001', 2)",
            {{"P", false}});
        // The connection is tagged with the highest session id, the row just inserted.
        baglanti().setOturumNo(satirlar("SELECT MAX(oturum_id) FROM tb_oturum").value(0).value(0).toLongLong());
        const QList<QSqlRecord> urunler = satirlar("SELECT STOK_KODU FROM TB_STOKSABIT WHERE AKTIF = TRUE ORDER BY STOK_KODU");
        ASSERT_GE(urunler.size(), 2);
        // Two active products with quantities 2 and 3 on terminal 2, not as a representative. The
        // request should carry one line for each.
        for (int i = 0; i < 2; ++i)
            yaz("INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, sp_onay, plasiyermi, plasiyer_kodu, terminal_no,"
                " kayit_id) VALUES ('ZQ001', :S, :M, 1, 'H', '', 2, 'ZQ001')",
                {{"S", urunler[i].value(0)}, {"M", i + 2}});
    }

    void yaz(const QString &sql, const QVariantMap &p)
    {
        Sorgu q(baglanti(), sql);
        for (auto it = p.cbegin(); it != p.cend(); ++it)
            q.bagla(it.key(), it.value());
        q.calistir();
    }

    SiparisOdemesi istek(double tutar)
    {
        SiparisOdemesi o;
        // The same scope as genelToplam reads: customer ZQ001, 'H' as in the basket rows, no
        // representative code, terminal 2.
        o.kapsam = {QStringLiteral("ZQ001"), QStringLiteral("H"), QString(), 2, false};
        o.siparisNotu = QStringLiteral("Kapıya teslim");
        o.nakliye = true;
        o.subeKodu = QStringLiteral("1");
        o.depoKodu = 3;
        o.gonderenId = QStringLiteral("ZQ001");
        o.tutar = tutar;
        return o;
    }

    double genelToplam()
    {
        auto q = SepetOkumalari::liste(baglanti(), {QStringLiteral("ZQ001"), QStringLiteral("H"), QString(), 2, false});
        q->ac();
        return SepetOkumalari::toplamlar(*q).genelToplam();
    }
};

TEST_P(OdemeIstegiTest, AnOrderOfAPayFirstCustomerBecomesOneRequest)
{
    const double genel = genelToplam();
    ASSERT_GT(genel, 0);
    const OdemeKontrolu kontrol = odemeKontrolu(baglanti(), QStringLiteral("ZQ001"), genel, true, false);
    EXPECT_TRUE(kontrol.odemeGerekli);
    EXPECT_DOUBLE_EQ(kontrol.tutar, genel);

    const int no = siparisOdemesiKaydet(baglanti(), istek(kontrol.tutar));
    ASSERT_GT(no, 0);
    // A second identical request returns the existing number instead of adding one.
    EXPECT_EQ(siparisOdemesiKaydet(baglanti(), istek(kontrol.tutar)), no);
    const QSqlRecord baslik = satirlar("SELECT * FROM tb_snlps_odeme WHERE ODEME_NO = :N", {{"N", no}}).value(0);
    EXPECT_EQ(baslik.value("SIPARIS_NOT").toString(), "Kapıya teslim");
    // The true nakliye flag is stored as 1, and depoKodu 3 comes back as the text "3".
    EXPECT_EQ(baslik.value("NAKLIYE").toDouble(), 1.0);
    EXPECT_EQ(baslik.value("DEPO_KODU").toString(), "3");
    EXPECT_EQ(baslik.value("TERMINAL_NO").toInt(), 2);
    EXPECT_FALSE(baslik.value("TUMU").toBool());
    EXPECT_EQ(satirlar("SELECT COUNT(*) FROM tb_snlps_odemesatir WHERE ODEME_NO = :N", {{"N", no}}).value(0).value(0).toInt(),
              2);
}

TEST_P(OdemeIstegiTest, ARefusedRequestThrowsTheDatabasesReason)
{
    const double genel = genelToplam();
    try {
        // The basket total plus 1 is a changed total, which the database refuses.
        siparisOdemesiKaydet(baglanti(), istek(genel + 1));
        FAIL() << "a changed total was accepted";
    } catch (const VeritabaniHatasi &h) {
        EXPECT_EQ(h.motorMesaji(), "Sepet tutarı değişti, lütfen sepeti yenileyip tekrar gönderiniz.");
    }
    // The refused request left no header for ZQ001.
    EXPECT_EQ(satirlar("SELECT COUNT(*) FROM tb_snlps_odeme WHERE CARI_KOD = 'ZQ001'").value(0).value(0).toInt(), 0);
}

INSTANTIATE_TEST_SUITE_P(Motorlar, OdemeIstegiTest, ::testing::ValuesIn(MotorlarListesi()), MotorTestAdi());

} // namespace
