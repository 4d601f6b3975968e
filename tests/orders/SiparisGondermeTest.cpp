/*
 * Tests the "Sipariş Gönder" press on a basket page across each database engine, with a
 * SiparisGonderme attached to that page. SetUp gives customer ZG001 three products of quantity 10,
 * a session row, the distributor settings from ayarla() and two shipping places. It also catches
 * every message, answering questions with m_evet. Each test then changes one setting, right or
 * customer flag and calls gonder(). It checks the messages kept, the signals of SiparisGonderme
 * and the counts in tb_siparis, tb_snlps_odeme and tb_sepet. A check that stops must write nothing
 * and leave all three basket rows.
 */
#include "orders/SepetSayfasi.h"
#include "orders/SepetYazimlari.h"
#include "orders/SiparisGonderme.h"
#include "session/OturumluTest.h"
#include "session/TProgramUser.h"
#include "settings/TProperties.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <memory>

namespace {

// "Sipariş Gönder" on the basket page of customer ZG001 (terminal 0, logged in): three
// products worth some thousands, the distributor's rules as the demo world's settings row
// has them (minimum 500, cargo-free from 2,500, both locks on).
class SiparisGondermeTest : public OturumluTest
{
protected:
    void SetUp() override
    {
        OturumluTest::SetUp();
        // A skipped or failed base SetUp leaves no connection, so the rest would only fail on top
        // of it.
        if (IsSkipped() || HasFatalFailure())
            return;
        carileriEkle(std::initializer_list<EkCari>{{"ZG001", "Gonderen Oto", "P01"}});
        // Rows come back in stock-code order, so the first three active products priced 200 or
        // more by SATIS_FIAT1 are taken. At quantity 10 that puts every row at 2,000 or more by
        // that price.
        for (const QSqlRecord &r : satirlar("SELECT STOK_KODU FROM TB_STOKSABIT WHERE AKTIF = TRUE"
                                            " AND SATIS_FIAT1 >= 200 ORDER BY STOK_KODU"))
            if (m_urunler.size() < 3)
                m_urunler << r.value(0).toString();
        // Fewer than three matches would break every later count of 3 basket rows, so the fixture
        // stops here.
        ASSERT_EQ(m_urunler.size(), 3);
        const SepetYazani musteri{"H", QString(), 0, "ZG001"};
        for (const QString &stok : std::as_const(m_urunler))
            ASSERT_TRUE(SepetYazimlari::yaz(baglanti(), {"ZG001", stok, 10, 0, QString(), 0}, musteri,
                                            VarOlanSatir::Degistir));
        // The session row is written first so that its id can be read back just below and set on
        // the company connection.
        calistir("INSERT INTO tb_oturum (kullanici_kodu, is_plasiyer, cari_kodu, terminal_no)"
                 " VALUES ('ZG001', FALSE, 'ZG001', 0)");
        m_oturum->dbSirket().setOturumNo(
            satirlar("SELECT MAX(oturum_id) FROM tb_oturum").value(0).value(0).toLongLong());
        musteriOturumu(QStringLiteral("ZG001"));
        // Terminal 0 matches the session row inserted above and the basket rows written for ZG001.
        m_oturum->kullanici().TerninalNo = 0;

        ayarla();

        // Questions get the test's answer; every message and question is kept.
        MesajYakalayiciAyarla([this](const MesajOlayi &olay) {
            m_mesajlar << olay;
            return olay.tur == MesajOlayi::Tur::Soru ? m_evet : true;
        });
        m_sayfa = std::make_unique<SepetSayfasi>(*m_oturum);
        // The second place has branch code "12", which is two characters long. The saved-order
        // test uses it to see that the whole code is stored, together with depot 3.
        m_sayfa->setSevkiyatYerleri({{QStringLiteral("Merkez"), QStringLiteral("01"), 1, QStringLiteral("0")},
                                     {QStringLiteral("Ostim Şube"), QStringLiteral("123"), 3, QStringLiteral("12")}});
        // Parented to the page, so resetting m_sayfa deletes it too; the raw pointer is only valid
        // while m_sayfa lives.
        m_gonderme = new SiparisGonderme(*m_oturum, *m_sayfa, m_sayfa.get());
        m_sayfa->resize(1300, 700);
        m_sayfa->show();
        m_sayfa->tabSepetShow();
    }
    void TearDown() override
    {
        // The page and its SiparisGonderme child go before the base class tears down the session
        // they hold by reference.
        m_sayfa.reset();
        OturumluTest::TearDown();
    }

    // The settings of the test, and the customer, rights and basket as SetUp left them.
    void ayarla()
    {
        TProperties &a = m_oturum->ayarlar();
        a.IsCokluSube = false;
        a.SiparisLimitAktif = true;
        a.SiparisLimitTutar = 500;
        a.SiparisLimitMesaj = QStringLiteral("Minimum sipariş tutarı 500,00 TL'dir.");
        a.KargoLimitTutar = 2500;
        a.KargoLimitMesaj = QStringLiteral("2.500,00 TL altındaki siparişlerinizde kargo ücreti alıcıya aittir.");
        a.FaturaKilit = a.TumKilit = true;
        a.FaturaMesaj = QStringLiteral("Faturalamaya kapalı.");
        a.TumMesaj = QStringLiteral("Tüm işlemlere kapalı.");
    }
    // The table test calls this before every case, so each case starts from the same settings, no
    // rights row, no cargo flag or status, every basket row marked and the first shipping place
    // chosen. SepetYukle then makes the page show what the database now holds.
    void varsayilanaDon()
    {
        ayarla();
        calistir("DELETE FROM tb_cariyetki WHERE CARI_KOD = 'ZG001'");
        calistir("UPDATE tb_carisabit SET IS_KARGOLIMIT = FALSE, CARI_DURUMU = '' WHERE cari_kod = 'ZG001'");
        calistir("UPDATE tb_sepet SET sp_onay = 1 WHERE cari_kodu = 'ZG001'");
        m_sayfa->findChild<QWidget *>("rdoSevkiyatYeri")->findChildren<QAbstractButton *>().at(0)->click();
        m_sayfa->SepetYukle();
    }

    // These counters read the database directly, so they see only what was committed, not what the
    // page shows.
    int sepetSatiri() { return satirlar("SELECT COUNT(*) FROM tb_sepet WHERE cari_kodu = 'ZG001'").value(0).value(0).toInt(); }
    int siparis() { return satirlar("SELECT COUNT(*) FROM tb_siparis WHERE cari_kodu = 'ZG001'").value(0).value(0).toInt(); }
    int odemeIstegi()
    {
        return satirlar("SELECT COUNT(*) FROM tb_snlps_odeme WHERE CARI_KOD = 'ZG001'").value(0).value(0).toInt();
    }

    // Presses "Sipariş Gönder"; the shipping dialog, when it shows, is answered by sevk (or
    // closed without "Tamam" when sevk is negative). Gives whether it showed.
    bool gonder(int sevk = -1)
    {
        // The driver lives as long as the press: a dialog that never opens leaves nothing
        // behind to close the next test's.
        bool goruldu = false;
        // A timeout only fires while an event loop runs, which here is the modal dialog's own loop
        // inside the click. When no dialog opens, the click returns and the timer dies with this
        // frame.
        QTimer surucu;
        surucu.setInterval(10);
        QObject::connect(&surucu, &QTimer::timeout, [&] {
            QWidget *p = QApplication::activeModalWidget();
            // The activeModalWidget check runs every 10 ms until the dialog is up; other modal
            // widgets are ignored.
            if (!p || p->objectName() != QLatin1String("TfrmSiparisBilgi"))
                return;
            goruldu = true;
            // Stopped first so that a second timeout cannot act on the dialog while it closes.
            surucu.stop();
            if (sevk < 0) {
                p->close();
                return;
            }
            // Index 1 picks the second shipping type in the combo; the saved-order test only
            // checks that SEVKFIRMA ends up non-empty.
            p->findChild<QComboBox *>("cmbSevkSekli")->setCurrentIndex(sevk);
            p->findChild<QPushButton *>("btnTamam")->click();
        });
        surucu.start();
        m_sayfa->findChild<QPushButton *>("btnSiparisGonder")->click();
        // Set inside the timer's slot, so it can only be true if the click ran the dialog's event
        // loop.
        return goruldu;
    }

    std::unique_ptr<SepetSayfasi> m_sayfa;
    SiparisGonderme *m_gonderme = nullptr;
    QStringList m_urunler;
    bool m_evet = true;
};

TEST_P(SiparisGondermeTest, EachCheckStopsWithItsWordsAndChangesNothing)
{
    struct Durum
    {
        const char *ad;
        std::function<void()> kur;
        bool evet; // the answer to the questions
        QString beklenen;
        MesajOlayi::Tur tur;
    };
    // Each case turns on exactly one stop on top of varsayilanaDon(). The expected text is the
    // last message kept, so an earlier message or question may precede it.
    const QList<Durum> durumlar{
        {"no right to order",
         [this] {
             calistir("INSERT INTO tb_cariyetki (CARI_KOD, TERMINAL_NO, SIPARIS_GECME) VALUES ('ZG001', 0, FALSE)");
         },
         true, QStringLiteral("Terminal Yetkileri Kısıtlanmış Sipariş Gönderme Hakkınız bulunmamaktadır.."),
         MesajOlayi::Tur::Mesaj},
        {"below the minimum",
         [this] { m_oturum->ayarlar().SiparisLimitTutar = 1e9; },
         true, QStringLiteral("Minimum sipariş tutarı 500,00 TL'dir."), MesajOlayi::Tur::Mesaj},
        {"cargo charge refused",
         [this] {
             // The cargo question is only asked of a customer flagged IS_KARGOLIMIT; with a limit
             // of 1e9 the basket is always under it, and answering no stops the press.
             calistir("UPDATE tb_carisabit SET IS_KARGOLIMIT = TRUE WHERE cari_kod = 'ZG001'");
             m_oturum->ayarlar().KargoLimitTutar = 1e9;
         },
         false, QStringLiteral("2.500,00 TL altındaki siparişlerinizde kargo ücreti alıcıya aittir."),
         MesajOlayi::Tur::Soru},
        {"branch not confirmed",
         [this] {
             // The branch question appears only with IsCokluSube on and the second place chosen;
             // its text names that place, "Ostim Şube".
             m_oturum->ayarlar().IsCokluSube = true;
             m_sayfa->findChild<QWidget *>("rdoSevkiyatYeri")->findChildren<QAbstractButton *>().at(1)->click();
         },
         false, QStringLiteral("Sipariş Ostim Şube geçilecek eminmisiniz?"), MesajOlayi::Tur::Soru},
        {"locked for invoicing",
         [this] { calistir("UPDATE tb_carisabit SET CARI_DURUMU = 'B' WHERE cari_kod = 'ZG001'"); },
         true, QStringLiteral("Faturalamaya kapalı."), MesajOlayi::Tur::Mesaj},
        {"locked for everything",
         [this] { calistir("UPDATE tb_carisabit SET CARI_DURUMU = 'C' WHERE cari_kod = 'ZG001'"); },
         true, QStringLiteral("Tüm işlemlere kapalı."), MesajOlayi::Tur::Mesaj},
        {"nothing marked",
         [this] {
             // The minimum is checked before: a basket of nothing is below any minimum.
             m_oturum->ayarlar().SiparisLimitAktif = false;
             calistir("UPDATE tb_sepet SET sp_onay = 0 WHERE cari_kodu = 'ZG001'");
         },
         true, QStringLiteral("Sipariş geçmek için en az bir tane stok işaretlemelisiniz..."), MesajOlayi::Tur::Mesaj},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        varsayilanaDon();
        d.kur();
        // Read by the message catcher, so it must be set before the press.
        m_evet = d.evet;
        // Cleared so constLast() can only be a message of this case's press.
        m_mesajlar.clear();
        EXPECT_FALSE(gonder()) << "no shipping dialog";
        ASSERT_FALSE(m_mesajlar.isEmpty());
        EXPECT_EQ(m_mesajlar.constLast().metin.toStdString(), d.beklenen.toStdString());
        EXPECT_EQ(m_mesajlar.constLast().tur, d.tur);
        EXPECT_EQ(siparis(), 0);
        EXPECT_EQ(odemeIstegi(), 0);
        // Three rows means the refused press neither sent the basket nor emptied it.
        EXPECT_EQ(sepetSatiri(), 3);
    }
}

TEST_P(SiparisGondermeTest, ARepresentativeIsNotHeldByTheMinimum)
{
    TProgramUser &u = m_oturum->kullanici();
    // The user, terminal 1 and the basket rows' plasiyermi, plasiyer_kodu and terminal_no are
    // changed together, so that SepetYukle shows the rows to the representative.
    u.Plasiyermi = true;
    u.PlasiyerKodu = QStringLiteral("P01");
    u.TerninalNo = 1;
    calistir("UPDATE tb_sepet SET plasiyermi = 'E', plasiyer_kodu = 'P01', terminal_no = 1 WHERE cari_kodu = 'ZG001'");
    m_oturum->ayarlar().SiparisLimitTutar = 1e9;
    m_sayfa->SepetYukle();
    // gonder() with no argument closes the dialog without "Tamam", so reaching it is the whole
    // check and no order follows.
    EXPECT_TRUE(gonder()) << "on to the shipping dialog";
    for (const MesajOlayi &m : std::as_const(m_mesajlar))
        EXPECT_NE(m.metin, m_oturum->ayarlar().SiparisLimitMesaj);
    EXPECT_EQ(siparis(), 0) << "closed without Tamam";
    EXPECT_EQ(sepetSatiri(), 3);
}

TEST_P(SiparisGondermeTest, AConfirmedOrderIsSavedWithTheWholeBranchAndTheCargoFlag)
{
    calistir("UPDATE tb_carisabit SET IS_KARGOLIMIT = TRUE WHERE cari_kod = 'ZG001'");
    // The cargo flag and a limit of 1e9 make the cargo question appear; m_evet stays true from
    // SetUp, so it is accepted and ISNAKLIYE should be stored true.
    m_oturum->ayarlar().KargoLimitTutar = 1e9;
    m_oturum->ayarlar().IsCokluSube = true;
    m_sayfa->findChild<QWidget *>("rdoSevkiyatYeri")->findChildren<QAbstractButton *>().at(1)->click();
    m_sayfa->findChild<QLineEdit *>("edtNot")->setText(QStringLiteral("Cuma teslim"));
    // Read before the press, since a saved order empties the basket. It is compared within half a
    // cent with the stored genel_toplam.
    const double toplam = m_sayfa->toplamlar().genelToplam();
    QSignalSpy kaydedilen(m_gonderme, &SiparisGonderme::siparisKaydedildi);

    ASSERT_TRUE(gonder(1));
    ASSERT_EQ(kaydedilen.size(), 1);
    // The order number comes from the signal's first argument and is used both in the success text
    // and in the queries below.
    const qint64 no = kaydedilen.at(0).at(0).toLongLong();
    EXPECT_EQ(m_mesajlar.constLast().metin, QStringLiteral("Sipariş Başarıyla Kaydedildi . Sipariş No : %1").arg(no));
    EXPECT_EQ(m_mesajlar.constLast().mesajTuru, MesajTuru::Olumlu);

    const QList<QSqlRecord> s = satirlar("SELECT SUBE_KODU, DEPO_KODU, ISNAKLIYE, SEVKFIRMA, siparis_not, genel_toplam"
                                         " FROM tb_siparis WHERE siparis_no = :N", {{"N", no}});
    ASSERT_EQ(s.size(), 1);
    // The second shipping place has branch "12" and depot 3, as SetUp gave them.
    EXPECT_EQ(s[0].value(0).toInt(), 12) << "the whole branch code, not its first character";
    EXPECT_EQ(s[0].value(1).toInt(), 3);
    EXPECT_TRUE(s[0].value(2).toBool()) << "the cargo charge the user accepted";
    EXPECT_FALSE(s[0].value(3).toString().isEmpty());
    EXPECT_EQ(s[0].value(4).toString(), QStringLiteral("Cuma teslim"));
    EXPECT_NEAR(s[0].value(5).toDouble(), toplam, 0.005) << "the order is the basket the user saw";
    // Three detail rows, one for each basket product.
    EXPECT_EQ(satirlar("SELECT COUNT(*) FROM tb_siparisdetay WHERE siparis_no = :N", {{"N", no}}).value(0).value(0).toInt(), 3);

    EXPECT_EQ(sepetSatiri(), 0);
    EXPECT_TRUE(m_sayfa->findChild<QLineEdit *>("edtNot")->text().isEmpty()) << "the note went with the order";
    EXPECT_FALSE(m_sayfa->listeDolu()) << "the basket reloaded";
    EXPECT_TRUE(m_sayfa->findChild<QPushButton *>("btnSiparisGonder")->isEnabled());
}

TEST_P(SiparisGondermeTest, ClosingTheShippingDialogOrdersNothing)
{
    // With -1 the dialog is closed, not confirmed; the send button must be enabled again
    // afterwards.
    EXPECT_TRUE(gonder(-1));
    EXPECT_EQ(siparis(), 0);
    EXPECT_EQ(sepetSatiri(), 3);
    EXPECT_TRUE(m_sayfa->findChild<QPushButton *>("btnSiparisGonder")->isEnabled());
}

TEST_P(SiparisGondermeTest, ACustomerWhoPaysFirstGetsOnePaymentRequestAndKeepsTheBasket)
{
    // A customer flagged ONODEMELI takes the payment path: no shipping dialog and no order, but a
    // payment request and a redirect signal carrying its number.
    calistir("UPDATE tb_carisabit SET ONODEMELI = TRUE WHERE cari_kod = 'ZG001'");
    QSignalSpy yonlendirilen(m_gonderme, &SiparisGonderme::odemeyeYonlendir);
    EXPECT_FALSE(gonder()) << "no shipping dialog on this path";
    ASSERT_EQ(yonlendirilen.size(), 1);
    const int no = yonlendirilen.at(0).at(0).toInt();
    EXPECT_GT(no, 0);
    EXPECT_EQ(m_mesajlar.constLast().metin, QStringLiteral("Ödeme için Sanal pos'a yönlendiriliyorsunuz."));
    EXPECT_EQ(odemeIstegi(), 1);
    EXPECT_EQ(siparis(), 0);
    EXPECT_EQ(sepetSatiri(), 3);

    // Pressed again with the same basket: the open request, not a second one.
    EXPECT_FALSE(gonder());
    // The second press reuses the open request: the same number comes back and tb_snlps_odeme
    // still has one row.
    ASSERT_EQ(yonlendirilen.size(), 2);
    EXPECT_EQ(yonlendirilen.at(1).at(0).toInt(), no);
    EXPECT_EQ(odemeIstegi(), 1);
}

// Every test runs once per engine in MotorlarListesi(), named by MotorTestAdi().
INSTANTIATE_TEST_SUITE_P(Motorlar, SiparisGondermeTest, ::testing::ValuesIn(MotorlarListesi()), MotorTestAdi());

} // namespace
