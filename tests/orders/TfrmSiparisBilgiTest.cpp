/*
 * Checks the order-information dialog, where a customer picks a shipping type and, when the
 * setting is on, whether balance is tracked. SetUp replaces the shipping types with three rows,
 * one of them (PLS) not shown to customers. It also records an ARAS order for ZS001 at 10.06.2026
 * 11:00 and opens a customer session as ZS001. The tests drive the dialog directly, through
 * SiparisBilgisiSor with a scripted modal driver, and with an empty type table, where the combo
 * becomes free text cut to fifty characters. The helpers find widgets by object name, so renaming
 * a widget breaks them.
 */
#include "PencereSurucu.h"
#include "appdb/prosedurler/SiparisBilgiProsedurleri.h"
#include "orders/TfrmSiparisBilgi.h"
#include "session/OturumluTest.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest/QTest>

namespace {

// Every attempt to confirm without a real choice must show exactly this text, spelling included.
const QString Uyari = QStringLiteral("Lüften Sevk Şeklini seçiniz...");

// The shipping dialog of customer ZS001, whose last order went with ARAS.
class TfrmSiparisBilgiTest : public OturumluTest
{
protected:
    void SetUp() override
    {
        OturumluTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        carileriEkle(std::initializer_list<EkCari>{{"ZS001", "Sevkli Oto", nullptr}});
        // Emptying the table first makes the three rows below the whole list, whatever the
        // engine's fixture held.
        calistir("DELETE FROM tb_sevktipi");
        calistir("INSERT INTO tb_sevktipi (SEVK_TIPI, SEVK_ACIKLAMA, SEVK_DETAY, MUSTERI_GORUR, PLASIYER_GORUR, SIRA)"
                 " VALUES ('ARAS', 'Aras Kargo', '1-2 iş günü', TRUE, TRUE, 1),"
                 " ('GEL AL', 'Depodan Teslim', 'Müşteri alır', TRUE, TRUE, 2),"
                 " ('PLS', 'Plasiyer Aracı', '', FALSE, TRUE, 3)");
        // This order is the source of the "last used" texts: the type ARAS and the date
        // 10.06.2026.
        calistir("INSERT INTO tb_siparis (cari_kodu, tarih, SEVKFIRMA) VALUES ('ZS001', :T, 'ARAS')",
                 {{"T", QDateTime(QDate(2026, 6, 10), QTime(11, 0))}});
        musteriOturumu(QStringLiteral("ZS001"));
    }

    static QComboBox *sevk(QWidget *p) { return p->findChild<QComboBox *>("cmbSevkSekli"); }
    static QString metin(QWidget *p, const char *ad) { return p->findChild<QLineEdit *>(ad)->text(); }
    static void tamam(QWidget *p) { p->findChild<QPushButton *>("btnTamam")->click(); }
};

TEST_P(TfrmSiparisBilgiTest, OffersTheTypesAndConfirmsOnlyARealChoice)
{
    m_oturum->ayarlar().BakiyeTakibi = true;
    TfrmSiparisBilgi pencere(*m_oturum);
    EXPECT_EQ(pencere.windowTitle(), QStringLiteral("Sipariş Bilgi"));
    EXPECT_EQ(pencere.findChild<QGroupBox *>("grpSevkSekli")->title(), QStringLiteral("Sevkiyat Şekli"));
    QComboBox *kutu = sevk(&pencere);
    ASSERT_NE(kutu, nullptr);
    EXPECT_FALSE(kutu->isEditable());
    // 3 = the prompt row plus ARAS and GEL AL. PLS has MUSTERI_GORUR FALSE, so a customer session
    // never lists it.
    ASSERT_EQ(kutu->count(), 3) << "the first row, then the customer's two types";
    auto *liste = qobject_cast<QTableView *>(kutu->view());
    ASSERT_NE(liste, nullptr);
    QStringList basliklar;
    for (int k = 0; k < liste->model()->columnCount(); ++k)
        basliklar << liste->model()->headerData(k, Qt::Horizontal).toString();
    // The drop-down is a table view, so its model's horizontal headers name the three columns
    // shown per type.
    EXPECT_EQ(basliklar, (QStringList{"Sevk Tipi", "Açıklama", "Detay"}));

    // Opens on the first row, which tells the last order.
    EXPECT_EQ(kutu->currentIndex(), 0);
    EXPECT_EQ(kutu->currentText(), QString::fromUtf8(SevkTipiSeciniz));
    EXPECT_EQ(metin(&pencere, "txtAciklama"), QStringLiteral("Sevk şeklini listeden seçiniz"));
    // Before any choice, the detail shows the last order's type and date, taken from the row
    // inserted in SetUp.
    EXPECT_EQ(metin(&pencere, "txtDetay"), QStringLiteral("ARAS - 10.06.2026"));
    tamam(&pencere);
    EXPECT_EQ(mesajMetinleri(), QStringList{Uyari});
    // The prompt row is not a choice: the warning appears and the dialog is not accepted.
    EXPECT_EQ(pencere.result(), int(QDialog::Rejected)) << "stays open";

    // Choosing a type shows its description and when it was last used.
    kutu->setCurrentIndex(1);
    EXPECT_EQ(metin(&pencere, "txtAciklama"), QStringLiteral("Aras Kargo – 1-2 iş günü"));
    // ARAS was used on the inserted order, so its date shows. GEL AL was never used, so its detail
    // below is empty.
    EXPECT_EQ(metin(&pencere, "txtDetay"), QStringLiteral("10.06.2026"));
    kutu->setCurrentIndex(2);
    EXPECT_EQ(metin(&pencere, "txtAciklama"), QStringLiteral("Depodan Teslim – Müşteri alır"));
    EXPECT_EQ(metin(&pencere, "txtDetay"), QString());

    // Balance tracking: shown with the setting, the first item preselected.
    auto *bakiye = pencere.findChild<QComboBox *>("cmbBakiyeTakibi");
    EXPECT_FALSE(pencere.findChild<QGroupBox *>("grpBakiyeTakibi")->isHidden());
    EXPECT_EQ(pencere.findChild<QGroupBox *>("grpBakiyeTakibi")->title(), QStringLiteral("Bakiye Takibi"));
    EXPECT_EQ(bakiye->currentText(), QStringLiteral("BAKİYE TAKİBİ VAR"));
    EXPECT_EQ(bakiye->itemText(1), QStringLiteral("BAKİYE TAKİBİ YAPILMASIN"));
    bakiye->setCurrentIndex(1);
    // The earlier warning is cleared so the empty check below sees only messages from this
    // confirmation.
    m_mesajlar.clear();
    tamam(&pencere);
    EXPECT_TRUE(m_mesajlar.isEmpty());
    EXPECT_EQ(pencere.result(), int(QDialog::Accepted));
    EXPECT_EQ(pencere.secim().sevkFirma, QStringLiteral("GEL AL"));
    // Index 1 of the balance combo maps to the stored code BYOK, and index 0 to BVAR (see the next
    // test).
    EXPECT_EQ(pencere.secim().bakiyeTakibi, QStringLiteral("BYOK"));
}

TEST_P(TfrmSiparisBilgiTest, BalanceTrackingFollowsTheSetting)
{
    const struct
    {
        bool takip;
        int secilen;
        const char *beklenen;
    } durumlar[] = {{true, 0, "BVAR"}, {true, 1, "BYOK"}, {false, 0, ""}, {false, 1, ""}};
    for (const auto &d : durumlar) {
        SCOPED_TRACE(std::to_string(d.takip) + " " + std::to_string(d.secilen));
        m_oturum->ayarlar().BakiyeTakibi = d.takip;
        TfrmSiparisBilgi pencere(*m_oturum);
        EXPECT_EQ(pencere.findChild<QGroupBox *>("grpBakiyeTakibi")->isHidden(), !d.takip);
        pencere.findChild<QComboBox *>("cmbBakiyeTakibi")->setCurrentIndex(d.secilen);
        sevk(&pencere)->setCurrentIndex(1);
        tamam(&pencere);
        // An ASSERT, so secim() is never read from a dialog that did not accept.
        ASSERT_EQ(pencere.result(), int(QDialog::Accepted));
        EXPECT_EQ(pencere.secim().sevkFirma, QStringLiteral("ARAS"));
        EXPECT_EQ(pencere.secim().bakiyeTakibi, QString::fromLatin1(d.beklenen));
    }
}

TEST_P(TfrmSiparisBilgiTest, WithoutTypesTheShippingIsWrittenInAndKeptToFiftyCharacters)
{
    // The types are deleted after SetUp but before the dialog is built, so the dialog sees none
    // and offers free text.
    calistir("DELETE FROM tb_sevktipi");
    TfrmSiparisBilgi pencere(*m_oturum);
    QComboBox *kutu = sevk(&pencere);
    ASSERT_TRUE(kutu->isEditable());
    EXPECT_EQ(kutu->count(), 0);
    const struct
    {
        QString yazilan;
        bool kabul;
        QString sevkFirma;
    } durumlar[] = {
        {QString(), false, QString()},
        {QStringLiteral("   "), false, QString()},
        {QStringLiteral("Ambar: Öztürk Nakliyat"), true, QStringLiteral("Ambar: Öztürk Nakliyat")},
        {QString(60, QChar(u'Ş')), true, QString(50, QChar(u'Ş'))},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.yazilan.toStdString());
        m_mesajlar.clear();
        // The same dialog is reused, so a previous case's Accepted result is cleared before each
        // try.
        pencere.setResult(QDialog::Rejected);
        kutu->lineEdit()->setText(d.yazilan);
        tamam(&pencere);
        // An accepted text raises no message at all. A refused one raises only the warning.
        EXPECT_EQ(mesajMetinleri(), d.kabul ? QStringList() : QStringList{Uyari});
        EXPECT_EQ(pencere.result() == QDialog::Accepted, d.kabul);
        if (d.kabul) {
            EXPECT_EQ(pencere.secim().sevkFirma, d.sevkFirma);
        }
    }
}

TEST_P(TfrmSiparisBilgiTest, AskingGivesTheChoiceOnlyWhenConfirmed)
{
    m_oturum->ayarlar().BakiyeTakibi = true;
    // Enter on a chosen type confirms.
    adiVerilenModalPencere("TfrmSiparisBilgi", [](QWidget *p) {
        sevk(p)->setCurrentIndex(1);
        // Enter on the combo confirms, so index 1 (ARAS) comes back with the balance default BVAR.
        QTest::keyClick(sevk(p), Qt::Key_Return);
    });
    // nullptr is passed as the parent widget.
    std::optional<SiparisBilgisi> secim = SiparisBilgisiSor(*m_oturum, nullptr);
    ASSERT_TRUE(secim.has_value());
    EXPECT_EQ(secim->sevkFirma, QStringLiteral("ARAS"));
    EXPECT_EQ(secim->bakiyeTakibi, QStringLiteral("BVAR"));

    // Enter on the first row is refused; closing the window then cancels.
    adiVerilenModalPencere("TfrmSiparisBilgi", [](QWidget *p) {
        // Enter on the prompt row only shows the warning. The close that follows is what ends the
        // dialog without a value.
        QTest::keyClick(sevk(p), Qt::Key_Return);
        p->close();
    });
    m_mesajlar.clear();
    EXPECT_FALSE(SiparisBilgisiSor(*m_oturum, nullptr).has_value());
    EXPECT_EQ(mesajMetinleri(), QStringList{Uyari});

    // Escape cancels a real choice too.
    adiVerilenModalPencere("TfrmSiparisBilgi", [](QWidget *p) {
        sevk(p)->setCurrentIndex(2);
        // Escape rejects even after a real type was selected, so no value is returned.
        QTest::keyClick(p, Qt::Key_Escape);
    });
    EXPECT_FALSE(SiparisBilgisiSor(*m_oturum, nullptr).has_value());
}

// Runs every test of the suite once for each engine in MotorlarListesi, named by MotorTestAdi.
INSTANTIATE_TEST_SUITE_P(Motorlar, TfrmSiparisBilgiTest, ::testing::ValuesIn(MotorlarListesi()), MotorTestAdi());

} // namespace
