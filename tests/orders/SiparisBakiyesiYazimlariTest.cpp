/*
 * Tests SiparisBakiyesiYazimlari, which moves an order's remaining balance into the basket.
 * sepeteEkle writes an "IPTAL" record to tb_siparisbakiyeislem and a basket row in one
 * transaction. It refuses when the quantity is invalid or the product is already in the basket.
 * bakiyeyiSepeteEkle wraps it for a session user with a confirmation question and a result
 * message. The fixture clears both tables for C0001 and uses the lowest stock code.
 */
#include "appdb/DemoDunyaliMotorTesti.h"
#include "data/VeritabaniHatasi.h"
#include "orders/SepetYazimlari.h"
#include "orders/SiparisBakiyesiYazimlari.h"
#include "session/Oturum.h"

#include <QSqlRecord>
#include <memory>

namespace {

namespace B = SiparisBakiyesiYazimlari;

class SiparisBakiyesiYazimlariTest : public DemoDunyaliMotorTesti
{
protected:
    void SetUp() override
    {
        DemoDunyaliMotorTesti::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        yurut("DELETE FROM tb_sepet WHERE cari_kodu = 'C0001'");
        yurut("DELETE FROM tb_siparisbakiyeislem WHERE cari_kod = 'C0001'");
        stok = satirlar("SELECT MIN(STOK_KODU) FROM TB_STOKSABIT").value(0).value(0).toString();
    }
    void yurut(const QString &sql)
    {
        Sorgu q(baglanti(), sql);
        q.calistir();
    }
    QList<QSqlRecord> iptaller()
    {
        return satirlar("SELECT cari_kod, islem_tarih, stok_kodu, siparis_no, kalan_miktar, islem, durum, ACIKLAMA,"
                        " KAYITID, TERMINALNO FROM tb_siparisbakiyeislem WHERE cari_kod = 'C0001'");
    }
    QList<QSqlRecord> sepet()
    {
        return satirlar("SELECT miktar, cep_isk, sp_not, OZELFIYAT, kayit_id, plasiyermi FROM tb_sepet"
                        " WHERE cari_kodu = 'C0001' AND stok_kodu = :S",
                        {{"S", stok}});
    }

    QString stok;
    const SepetYazani temsilci{"E", "P01", 1, "P01"};
    // The date is passed in rather than read from the clock, so islem_tarih can be compared
    // exactly.
    const QDate bugun{2026, 6, 15};
};

TEST_P(SiparisBakiyesiYazimlariTest, WritesTheCancelRecordAndTheBasketRowOnce)
{
    // Customer, stock code, order number and remaining quantity. The remaining quantity becomes
    // the basket quantity.
    const SiparisBakiyesi bakiye{"C0001", stok, "S00000042", 7.5};
    EXPECT_FALSE(B::sepetteMi(baglanti(), "C0001", stok));
    ASSERT_EQ(B::sepeteEkle(baglanti(), bakiye, temsilci, bugun), B::Sonuc::Eklendi);
    EXPECT_TRUE(B::sepetteMi(baglanti(), "C0001", stok));
    auto i = iptaller();
    ASSERT_EQ(i.size(), 1);
    EXPECT_EQ(i[0].value("stok_kodu").toString(), stok);
    EXPECT_EQ(i[0].value("siparis_no").toString(), "S00000042");
    EXPECT_EQ(i[0].value("kalan_miktar").toDouble(), 7.5);
    EXPECT_EQ(i[0].value("islem").toString(), "IPTAL");
    EXPECT_EQ(i[0].value("durum").toString(), "A");
    EXPECT_EQ(i[0].value("ACIKLAMA").toString(), "Sepete eklendi.");
    EXPECT_EQ(i[0].value("KAYITID").toString(), "P01");
    EXPECT_EQ(i[0].value("TERMINALNO").toInt(), 1);
    // The record carries midnight of the given date.
    EXPECT_EQ(i[0].value("islem_tarih").toDateTime(), QDateTime(bugun, QTime(0, 0)));
    auto s = sepet();
    ASSERT_EQ(s.size(), 1);
    EXPECT_EQ(s[0].value("miktar").toDouble(), 7.5);
    // The basket row gets this fixed note, with no pocket discount and no special price.
    EXPECT_EQ(s[0].value("sp_not").toString(), "Sipariş Bakiyeden");
    EXPECT_EQ(s[0].value("cep_isk").toDouble(), 0);
    EXPECT_EQ(s[0].value("OZELFIYAT").toDouble(), 0);
    EXPECT_EQ(s[0].value("kayit_id").toString(), "P01");

    // Again (a double click, a second workstation): the basket holds it, nothing is written.
    EXPECT_EQ(B::sepeteEkle(baglanti(), bakiye, temsilci, bugun), B::Sonuc::SepetteVar);
    EXPECT_EQ(iptaller().size(), 1);
    EXPECT_EQ(sepet()[0].value("miktar").toDouble(), 7.5);
    // A zero quantity gives GecersizMiktar even though the product is already in the basket, so
    // the quantity is checked first.
    EXPECT_EQ(B::sepeteEkle(baglanti(), {"C0001", stok, "S1", 0}, temsilci, bugun), B::Sonuc::GecersizMiktar);
}

// Someone else put the product into the basket after the look-up: the line is not cancelled
// and his row stays as he wrote it.
TEST_P(SiparisBakiyesiYazimlariTest, ABasketFilledMeanwhileCancelsNothing)
{
    // The customer writes the row first, at terminal 3, with his own quantity, discount and note.
    ASSERT_TRUE(SepetYazimlari::yaz(baglanti(), {"C0001", stok, 3, 5, "müşteri", 0}, {"H", "", 3, "C0001"},
                                    VarOlanSatir::Degistir));
    // Finding the row already there, the call writes no cancel record and leaves the customer's
    // row unchanged.
    EXPECT_EQ(B::sepeteEkle(baglanti(), {"C0001", stok, "S00000042", 7.5}, temsilci, bugun), B::Sonuc::SepetteVar);
    EXPECT_TRUE(iptaller().isEmpty());
    auto s = sepet();
    ASSERT_EQ(s.size(), 1);
    EXPECT_EQ(s[0].value("miktar").toDouble(), 3);
    EXPECT_EQ(s[0].value("sp_not").toString(), "müşteri");
}

// The basket write fails: the cancel record written before it in the same transaction goes
// with it.
TEST_P(SiparisBakiyesiYazimlariTest, AFailedBasketWriteLeavesNoCancelRecord)
{
    // With the basket table renamed away, the basket write fails after the cancel record has been
    // written.
    yurut("ALTER TABLE tb_sepet RENAME TO tb_sepet_kapali");
    EXPECT_THROW(B::sepeteEkle(baglanti(), {"C0001", stok, "S00000042", 7.5}, temsilci, bugun), VeritabaniHatasi);
    // The error propagates as VeritabaniHatasi, and the connection is not left inside a
    // transaction.
    EXPECT_FALSE(baglanti().islemde());
    // The table is restored before checking, so the queries below can read both tables.
    yurut("ALTER TABLE tb_sepet_kapali RENAME TO tb_sepet");
    EXPECT_TRUE(iptaller().isEmpty());
    EXPECT_TRUE(sepet().isEmpty());
}

TEST_P(SiparisBakiyesiYazimlariTest, TheCommandAsksAndTells)
{
    // A session logged in as the customer. The cancel record's KAYITID therefore becomes C0001, as
    // checked at the end.
    Oturum oturum(baglanti().ayarlar());
    oturum.dbSirket().ac();
    oturum.kullanici().CariKodu = "C0001";
    EXPECT_TRUE(B::bakiyeyiSepeteEkle(oturum, stok, "S00000042", 4));
    // The question comes first, then the result message with the stock code and quantity filled
    // in. The success message shows the question was answered Yes.
    EXPECT_EQ(mesajMetinleri(), (QStringList{"Sipariş bakiyesi sepete eklenecek onaylıyormusunuz",
                                             "Sipariş Bakiyesi " + stok + " Kodlu stok 4 adet olarak eklendi"}));
    // Clears the base fixture's captured messages so the second call's messages stand alone.
    m_mesajlar.clear();
    EXPECT_FALSE(B::bakiyeyiSepeteEkle(oturum, stok, "S00000042", 4));
    // Only the refusal message appears, with no question, so the basket check happens before
    // asking.
    EXPECT_EQ(mesajMetinleri(), QStringList{"Bu ürün daha önce sepete eklenmiş.."});
    EXPECT_EQ(iptaller().size(), 1);
    EXPECT_EQ(iptaller()[0].value("KAYITID").toString(), "C0001");
}

INSTANTIATE_TEST_SUITE_P(Motorlar, SiparisBakiyesiYazimlariTest, ::testing::ValuesIn(MotorlarListesi()), MotorTestAdi());

} // namespace
