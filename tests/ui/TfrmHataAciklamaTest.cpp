/*
 * Tests the window that shows why an order's transfer failed. Setup inserts two orders for one
 * customer: status X with an error text, and status E with none. hataGoster registers a handler
 * only for status X rows, then calls HataGoster. The handler reads the read-only memo, checks the
 * title and button captions, and clicks the named button. A backup closer must not have had to
 * step in. The tests check that Tekrar Dene sets a failed order back to H, that İptal leaves it at
 * X, and that rows other than X, or an empty record, open nothing.
 */
#include "common/HataTestYardimcilari.h"
#include "appdb/SemaliMotorTesti.h"
#include "ui/TfrmHataAciklama.h"
#include "data/Sorgu.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlRecord>

namespace {

// An order whose transfer failed ("X") and one that went through ("E").
class TfrmHataAciklamaTest : public SemaliMotorTesti
{
protected:
    void SetUp() override
    {
        SemaliMotorTesti::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // One prepared statement, rebound and run once per order.
        Sorgu q(baglanti(), "INSERT INTO tb_siparis (cari_kodu, onaylanmis, HATAACK) VALUES (:CARI, :DURUM, :HATA)");
        const struct { const char *durum; const char *hata; } siparisler[] = {
            {"X", "Netsis Uyari Mesajı: Cari hesap kodu bulunamadı"}, {"E", ""}};
        for (const auto &s : siparisler) {
            q.bagla("CARI", QString("C0001"));
            q.bagla("DURUM", QString(s.durum));
            q.bagla("HATA", QString::fromUtf8(s.hata));
            q.calistir();
        }
    }

    // The approval list's row of the order in the given status.
    QSqlRecord satir(const char *durum)
    {
        // Takes the first order with the status; setup creates one order per status.
        Sorgu q(baglanti(), "SELECT SIPARIS_NO, ONAYLANMIS, HATAACK FROM TB_SIPARIS WHERE ONAYLANMIS = :D");
        q.bagla("D", QString(durum));
        q.ac();
        return q.kayit();
    }
    QString durum(int siparisNo)
    {
        Sorgu q(baglanti(), "SELECT ONAYLANMIS FROM TB_SIPARIS WHERE SIPARIS_NO = :NO");
        q.bagla("NO", siparisNo);
        q.ac();
        return q.deger("ONAYLANMIS").toString();
    }
    // Opens the window on the row and presses the button; returns what the memo showed
    // (empty when no window opened).
    QString hataGoster(const QSqlRecord &kayit, const char *dugme, bool *acildi)
    {
        QString goruldu;
        ModalYedekKapatici yedek(8000);
        std::shared_ptr<bool> surucu;
        // Only a failed order gets a handler; for other rows, no window is expected and nothing
        // clicks a button.
        if (kayit.value("ONAYLANMIS").toString() == "X")
            surucu = korumaliModalPencere("TfrmHataAciklama", [&](QWidget *p) {
                EXPECT_EQ(p->windowTitle(), "Hata Açıklama Ekranı");
                auto *memo = p->findChild<QPlainTextEdit *>();
                EXPECT_TRUE(memo->isReadOnly());
                goruldu = memo->toPlainText();
                auto *evet = p->findChild<QPushButton *>("btnEvet");
                EXPECT_EQ(evet->text(), "Tekrar Dene");
                EXPECT_TRUE(evet->isDefault());
                EXPECT_EQ(p->findChild<QPushButton *>("btnHayir")->text(), "İptal");
                p->findChild<QPushButton *>(dugme)->click();
            }, 500);
        *acildi = TfrmHataAciklama::HataGoster(baglanti(), kayit);
        // The backup closer must not have acted: a window left open counts as a failure.
        EXPECT_FALSE(yedek.calisti()) << "the window had to be closed by force";
        return goruldu;
    }
};

TEST_P(TfrmHataAciklamaTest, TekrarDenePutsAFailedOrderBackToWaiting)
{
    const QSqlRecord kayit = satir("X");
    const int no = kayit.value("SIPARIS_NO").toInt();
    bool acildi = false;
    EXPECT_EQ(hataGoster(kayit, "btnHayir", &acildi), "Netsis Uyari Mesajı: Cari hesap kodu bulunamadı");
    EXPECT_TRUE(acildi);
    // Checked in the database, not in the record, which was read before the window opened.
    EXPECT_EQ(durum(no), "X") << "İptal changes nothing";

    hataGoster(kayit, "btnEvet", &acildi);
    EXPECT_EQ(durum(no), "H");
}

TEST_P(TfrmHataAciklamaTest, OnlyAFailedTransferHasAnExplanation)
{
    const QSqlRecord gecen = satir("E");
    bool acildi = true;
    hataGoster(gecen, "btnEvet", &acildi);
    EXPECT_FALSE(acildi);
    EXPECT_EQ(durum(gecen.value("SIPARIS_NO").toInt()), "E");
    // An empty record, without even a status field, must open no window.
    hataGoster(QSqlRecord(), "btnEvet", &acildi); // a closed or empty list
    EXPECT_FALSE(acildi);
}

INSTANTIATE_TEST_SUITE_P(Motorlar, TfrmHataAciklamaTest, ::testing::ValuesIn(MotorlarListesi()), MotorTestAdi());

} // namespace
