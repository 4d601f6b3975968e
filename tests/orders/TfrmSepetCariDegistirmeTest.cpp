/*
 * Checks the dialog that moves a representative's basket rows from one customer to another, once
 * per database engine. SetUp adds customers ZB001 and ZB002 under representative P01 and ZB003
 * under P02, and puts one basket row on ZB001. It then opens a session row and makes the logged-in
 * user representative P01 standing on ZB001. The first test types a target code, clicks the change
 * button, and checks the messages, who owns the row afterwards and whether the dialog was
 * accepted. The second checks how a typed code is looked up under the user's customer filter.
 */
#include "data/Baglanti.h"
#include "data/Sorgu.h"
#include "orders/TfrmSepetCariDegistirme.h"
#include "session/OturumluTest.h"

#include <QLineEdit>
#include <QPushButton>
#include <memory>

namespace {

constexpr EkCari DegisimCarileri[] = {
    {"ZB001", "Kaynak Oto", "P01"},
    {"ZB002", "Hedef Oto", "P01"},
    {"ZB003", "Baskasinin Oto", "P02"},
};

// The move dialog of a representative (P01) logged in on the session's connection.
class TfrmSepetCariDegistirmeTest : public OturumluTest
{
protected:
    void SetUp() override
    {
        OturumluTest::SetUp();
        // A skipped engine or a failed base setup leaves no usable connection, so the inserts
        // below must not run.
        if (IsSkipped() || HasFatalFailure())
            return;
        carileriEkle(DegisimCarileri);
        // The lowest stock code is used so the test works on any catalogue. value(0).value(0) is
        // the first column of the first row.
        m_stok = satirlar("SELECT MIN(STOK_KODU) FROM TB_STOKSABIT").value(0).value(0).toString();
        // This is the row that gets moved: ZB001's quantity 3, written by representative P01 on
        // terminal 1.
        calistir("INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, sp_onay, plasiyermi, plasiyer_kodu, terminal_no)"
                 " VALUES ('ZB001', :S, 3, 1, 'E', 'P01', 1)",
                 {{"S", m_stok}});
        calistir("INSERT INTO tb_oturum (kullanici_kodu, is_plasiyer, plasiyer_kodu, terminal_no)"
                 " VALUES ('P01', TRUE, 'P01', 1)");
        // MAX(oturum_id) is the id of the session row just inserted, so the dialog works under
        // that session.
        m_oturum->dbSirket().setOturumNo(satirlar("SELECT MAX(oturum_id) FROM tb_oturum").value(0).value(0).toLongLong());
        TProgramUser &u = m_oturum->kullanici();
        u.KullaniciKodu = QStringLiteral("P01");
        u.Plasiyermi = true;
        u.PlasiyerKodu = QStringLiteral("P01");
        u.TerninalNo = 1;
        u.CariKodu = QStringLiteral("ZB001");
    }
    QString sepetSahibi()
    {
        // LIKE 'ZB%' limits the owner lookup to this test's customers, so other rows for the same
        // stock don't interfere.
        return satirlar("SELECT cari_kodu FROM tb_sepet WHERE stok_kodu = :S AND cari_kodu LIKE 'ZB%'", {{"S", m_stok}})
            .value(0).value(0).toString();
    }

    QString m_stok;
};

TEST_P(TfrmSepetCariDegistirmeTest, MovesAfterTheQuestionOrSaysWhyNot)
{
    struct Durum
    {
        const char *kod;
        QStringList mesajlar;
        const char *sahip;
        bool kapanir;
    } durumlar[] = {
        {"", {"Yeni cari Kod girmelisiniz."}, "ZB001", false},
        {"ZB001", {"Yeni cari Kod girmelisiniz."}, "ZB001", false},
        {"ZB003",
         {"Seçili ürünleri seçilen Cariye aktarılacak eminmisiniz !!...", "ZB003 kodlu cariye sepet aktarma yetkiniz yok."},
         "ZB001",
         false},
        {"ZB002", {"Seçili ürünleri seçilen Cariye aktarılacak eminmisiniz !!..."}, "ZB002", true},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.kod);
        // mesajMetinleri reports everything caught so far, so each case starts with an empty list.
        m_mesajlar.clear();
        TfrmSepetCariDegistirme pencere(*m_oturum, QStringLiteral("ZB001"), QStringLiteral("Kaynak Oto"), false);
        EXPECT_EQ(pencere.windowTitle(), QStringLiteral("Sepette seçili ürünleri Farklı Cariye Aktarma"));
        EXPECT_EQ(pencere.findChild<QLineEdit *>("txtCariKod")->text(), QStringLiteral("ZB001"));
        pencere.yeniKod()->setText(QString::fromLatin1(d.kod));
        pencere.findChild<QPushButton *>("btnDegistir")->click();
        EXPECT_EQ(mesajMetinleri(), d.mesajlar);
        EXPECT_EQ(sepetSahibi(), QString::fromLatin1(d.sahip));
        // Only the ZB002 case accepts. A refused case leaves the dialog unaccepted and the row
        // still on ZB001.
        EXPECT_EQ(pencere.result() == QDialog::Accepted, d.kapanir);
    }
}

TEST_P(TfrmSepetCariDegistirmeTest, TheNewNameIsLookedUpWithinTheUsersCustomers)
{
    struct Durum
    {
        const char *cariPlasiyer;
        const char *kod;
        const char *isim;
    } durumlar[] = {{"", "ZB003", "Baskasinin Oto"},
                    {"P01", "ZB002", "Hedef Oto"},
                    {"P01", "ZB003", ""},
                    {"", "YOK-BOYLE", ""}};
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.kod);
        // An empty CariPlasiyerKodu means no representative filter, so ZB003 is found. With P01,
        // ZB003 (under P02) gives no name.
        m_oturum->kullanici().CariPlasiyerKodu = QString::fromLatin1(d.cariPlasiyer);
        TfrmSepetCariDegistirme pencere(*m_oturum, QStringLiteral("ZB001"), QStringLiteral("Kaynak Oto"), true);
        pencere.yeniKod()->setText(QString::fromLatin1(d.kod));
        // *d.isim != 0 is true exactly when a name is expected, so validation must succeed only
        // when the lookup found a customer.
        EXPECT_EQ(pencere.yeniKodDogrula(), *d.isim != 0);
        EXPECT_EQ(pencere.yeniIsim()->text(), QString::fromLatin1(d.isim));
    }
}

// Runs every test of the suite once for each engine in MotorlarListesi, named by MotorTestAdi.
INSTANTIATE_TEST_SUITE_P(Motorlar, TfrmSepetCariDegistirmeTest, ::testing::ValuesIn(MotorlarListesi()), MotorTestAdi());

} // namespace
