/*
 * Tests the column settings dialog opened from the search grid. SetUp opens a session on the
 * company database and sets two discount column captions. ac() builds the dialog, counts its
 * kaydedildi signals and shows it, which loads the stored settings row. A customer reads and
 * writes its own tb_carisabit row, and a representative its tb_plasiyer row. A stored value other
 * than 0 or 1 hides that column's row and is kept on save. With no settings row, every box starts
 * undecided, and saving creates no row. Cancel writes nothing and sends no signal.
 */
#include "appdb/DemoDunyaliMotorTesti.h"
#include "demo/DemoDunyasi.h"
#include "data/Sorgu.h"
#include "session/Oturum.h"
#include "settings/TProperties.h"
#include "ui/TfrmKolonAyar.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

class TfrmKolonAyarTest : public DemoDunyaliMotorTesti
{
protected:
    void SetUp() override
    {
        DemoDunyaliMotorTesti::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The session is built from the test connection's settings, and its company database is
        // opened before any dialog uses it.
        m_oturum = std::make_unique<Oturum>(baglanti().ayarlar());
        m_oturum->dbSirket().ac();
        m_oturum->ayarlar().IskKolon1 = "İsk 1";
        m_oturum->ayarlar().IskKolon7 = "KMP %";
    }
    void TearDown() override
    {
        // The session is dropped before the base TearDown, while its database is still there.
        m_oturum.reset();
        DemoDunyaliMotorTesti::TearDown();
    }

    void calistir(const QString &sql)
    {
        Sorgu q(baglanti(), sql);
        q.calistir();
    }

    QVariant deger(const QString &sql)
    {
        Sorgu q(baglanti(), sql);
        q.ac();
        return q.kayit().value(0);
    }

    // The dialog as the search grid opens it, shown (the stored row is read on showing).
    std::unique_ptr<TfrmKolonAyar> ac()
    {
        auto p = std::make_unique<TfrmKolonAyar>(*m_oturum);
        // Counts each save; the grid reloads its columns on this signal.
        QObject::connect(p.get(), &TfrmKolonAyar::kaydedildi, [this] { ++m_yenilemeler; });
        p->show();
        return p;
    }

    static QCheckBox *satir(QWidget *p, const char *ad) { return p->findChild<QCheckBox *>(ad); }

    std::unique_ptr<Oturum> m_oturum;
    int m_yenilemeler = 0;
};

TEST_P(TfrmKolonAyarTest, CustomerSeesHisStoredColumnsAndSavesThemKeepingTheOnesNotOffered)
{
    // 0 shows unchecked and 1 checked, while kl_resim = 2 marks a column not offered, which has no
    // visible row.
    calistir("UPDATE tb_carisabit SET kl_resim = 2, kl_stok_kodu = 0, kl_stok_adi = 1, kl_isk1 = 1 WHERE cari_kod = 'C0001'");
    // Another customer's value, read first to prove the save touches only the session's own row.
    const QVariant baskasi = deger("SELECT kl_stok_kodu FROM tb_carisabit WHERE cari_kod = 'C0002'");
    m_oturum->kullanici().CariKodu = "C0001";
    auto p = ac();

    EXPECT_EQ(p->windowTitle(), "Ayarlar");
    EXPECT_FALSE(satir(p.get(), "st_resim")->isVisible()) << "a column not offered has no row";
    EXPECT_EQ(satir(p.get(), "st_stok_kodu")->checkState(), Qt::Unchecked);
    EXPECT_EQ(satir(p.get(), "st_stok_adi")->checkState(), Qt::Checked);
    EXPECT_EQ(satir(p.get(), "st_isk1")->text(), "İsk 1");
    EXPECT_EQ(satir(p.get(), "st_isk7")->text(), "KMP %");

    // Each click flips a box: kl_stok_kodu goes from 0 to 1 and kl_stok_adi from 1 to 0, as the
    // checks below expect.
    satir(p.get(), "st_stok_kodu")->click();
    satir(p.get(), "st_stok_adi")->click();
    p->findChild<QLineEdit *>("edtBaslik")->setText("BAYİ FİYATI");
    p->findChild<QDoubleSpinBox *>("numCarpan")->setValue(1.25);
    p->findChild<QPushButton *>("btnSepeteEkle")->click();

    EXPECT_FALSE(p->isVisible());
    EXPECT_EQ(m_yenilemeler, 1) << "the search grid reapplies its columns";
    EXPECT_EQ(deger("SELECT kl_resim FROM tb_carisabit WHERE cari_kod = 'C0001'").toInt(), 2);
    EXPECT_EQ(deger("SELECT kl_stok_kodu FROM tb_carisabit WHERE cari_kod = 'C0001'").toInt(), 1);
    EXPECT_EQ(deger("SELECT kl_stok_adi FROM tb_carisabit WHERE cari_kod = 'C0001'").toInt(), 0);
    EXPECT_EQ(deger("SELECT kl_baslik FROM tb_carisabit WHERE cari_kod = 'C0001'").toString(), "BAYİ FİYATI");
    EXPECT_DOUBLE_EQ(deger("SELECT kl_carpan FROM tb_carisabit WHERE cari_kod = 'C0001'").toDouble(), 1.25);
    EXPECT_EQ(deger("SELECT kl_stok_kodu FROM tb_carisabit WHERE cari_kod = 'C0002'"), baskasi);
}

TEST_P(TfrmKolonAyarTest, RepresentativesColumnsAreHisOwnRow)
{
    calistir("UPDATE tb_plasiyer SET kl_marka = 0 WHERE plasiyer_giris_kodu = 'P01'");
    const QVariant musteri = deger("SELECT kl_marka FROM tb_carisabit WHERE cari_kod = 'C0001'");
    // With Plasiyermi set, the settings come from and go to the representative's row keyed by
    // KullaniciKodu, not the customer's row.
    m_oturum->kullanici().Plasiyermi = true;
    m_oturum->kullanici().KullaniciKodu = "P01";
    m_oturum->kullanici().CariKodu = "C0001";
    auto p = ac();
    EXPECT_EQ(satir(p.get(), "st_Marka")->checkState(), Qt::Unchecked);
    satir(p.get(), "st_Marka")->click();
    p->findChild<QPushButton *>("btnSepeteEkle")->click();
    EXPECT_EQ(deger("SELECT kl_marka FROM tb_plasiyer WHERE plasiyer_giris_kodu = 'P01'").toInt(), 1);
    EXPECT_EQ(deger("SELECT kl_marka FROM tb_carisabit WHERE cari_kod = 'C0001'"), musteri);
}

TEST_P(TfrmKolonAyarTest, UserWithoutASettingsRowSeesUndecidedRowsAndCancelSavesNothing)
{
    // A customer code with no settings row.
    m_oturum->kullanici().CariKodu = "YOK01";
    auto p = ac();
    for (QCheckBox *s : p->findChildren<QCheckBox *>()) {
        EXPECT_TRUE(s->isVisible()) << s->objectName().toStdString();
        EXPECT_EQ(s->checkState(), Qt::PartiallyChecked) << s->objectName().toStdString();
    }
    // 31 check boxes in all, every one visible and undecided when no row exists.
    EXPECT_EQ(p->findChildren<QCheckBox *>().size(), 31);
    p->findChild<QPushButton *>("btnSepeteEkle")->click();
    // Saving without a row creates none, but it still sends kaydedildi once.
    EXPECT_EQ(deger("SELECT COUNT(*) FROM tb_carisabit WHERE cari_kod = 'YOK01'").toInt(), 0);

    m_oturum->kullanici().CariKodu = "C0001";
    auto iptal = ac();
    iptal->findChild<QLineEdit *>("edtBaslik")->setText("DEĞİŞMEMELİ");
    iptal->findChild<QPushButton *>("btnIptal")->click();
    EXPECT_NE(deger("SELECT kl_baslik FROM tb_carisabit WHERE cari_kod = 'C0001'").toString(), "DEĞİŞMEMELİ");
    // The one count comes from the save of the YOK01 dialog above; cancelling adds none.
    EXPECT_EQ(m_yenilemeler, 1) << "only the save reapplies the columns";
}

INSTANTIATE_TEST_SUITE_P(Motorlar, TfrmKolonAyarTest, ::testing::ValuesIn(MotorlarListesi()), MotorTestAdi());

} // namespace
