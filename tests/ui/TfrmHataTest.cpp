/*
 * Tests the error report window. SetUp fills its fields the way the error handler does, shows it
 * over a plain main window, and turns every message into a "kind:text" string. The tests check the
 * captions, read-only fields and colors. They check which report lines carry the window's values,
 * and how Devam and Çıkış affect the session flag and the main window. Saving writes the report as
 * HTML with a BOM through a file dialog. Mailing goes through a local SMTP test server, and both a
 * missing server and a refused account keep the window open. TearDown clears the message catcher
 * and the process-wide session flag, so no test leaks into the next.
 */
#include "GeciciProgramKlasoru.h"
#include "common/HataTestYardimcilari.h"
#include "common/HataRaporu.h"
#include "common/Mesajlar.h"
#include "common/SurecBayraklari.h"
#include "ui/TfrmHata.h"

#include <QFile>
#include <QFileDialog>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The error window as the handler fills it, over a stand-in main window; messages are caught.
class TfrmHataTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_anaPencere.setWindowTitle("Melvo Oto");
        m_anaPencere.show();
        // The message kind is stored as its integer: a failed send shows up as "1:Hata
        // gönderilemedi".
        MesajYakalayiciAyarla([this](const MesajOlayi &o) {
            m_mesajlar << QString("%1:%2").arg(static_cast<int>(o.mesajTuru)).arg(o.metin);
            return true;
        });
        m_pencere = std::make_unique<TfrmHata>(&m_anaPencere);
        TfrmHata &p = *m_pencere;
        p.fSenderClassName = "QPushButton";
        p.fClassName = "VeritabaniHatasi";
        p.fCaption = "Melvo Oto";
        p.fVersion = "1.0.0.1";
        // The description uses CRLF line breaks. The memo shows them as LF, while the report line
        // keeps the text unchanged.
        p.fHata = "DİKKAT! Hata Algılandı!\r\nTespit Edilen hata türü : \r\nno such column: stok_kodux";
        p.company = "Melvo Oto";
        p.cariKodu = "C0001";
        p.cariIsim = "Öztürk Oto";
        p.posta.sunucu = "127.0.0.1";
        p.posta.kullanici = "hata@dorvex.local";
        p.posta.sifre = "Gizli.123";
        p.posta.alici = "hata-bildirim@dorvex.local, yedek@dorvex.local";
        p.posta.gonderenAdi = "Melvo Oto - Dorvex";
        p.show();
    }
    void TearDown() override
    {
        MesajYakalayiciAyarla(nullptr);
        // OturumAcik is process-wide and several tests set it, so it is reset after each one.
        SurecBayraklari::OturumAcik = false;
    }

    QPushButton *dugme(const char *ad) { return m_pencere->findChild<QPushButton *>(ad); }
    QStringList rapor() const
    {
        QStringList r;
        // RaporOlustur fills the list one report line per entry; the tests read lines by index and
        // join them with CRLF.
        m_pencere->RaporOlustur(r);
        return r;
    }
    // Presses "Kaydet" and answers the save dialog with the file (or cancels it when empty).
    void kaydet(const QString &dosya, QString *onerilen = nullptr)
    {
        ModalYedekKapatici yedek;
        // Registered before the click because the save dialog is modal and blocks it.
        const auto surucu = korumaliModalPencere("SaveDlg", [&](QWidget *w) {
            auto *dlg = qobject_cast<QFileDialog *>(w);
            if (onerilen)
                *onerilen = dlg->selectedFiles().value(0);
            EXPECT_EQ(dlg->defaultSuffix(), "html");
            EXPECT_EQ(dlg->nameFilters(), QStringList{"*.html (*.html)"});
            EXPECT_FALSE(dlg->testOption(QFileDialog::DontConfirmOverwrite));
            if (dosya.isEmpty()) {
                dlg->reject();
            } else {
                // The name goes into the dialog's own file name field, so the path passes through
                // the dialog's normal handling.
                dlg->findChild<QLineEdit *>("fileNameEdit")->setText(dosya); // typed by the user
                static_cast<QDialog *>(dlg)->accept(); // QFileDialog's own accept, as "Save" does
            }
        });
        dugme("btnKAYDET")->click();
        EXPECT_FALSE(yedek.calisti()) << "the save dialog had to be closed by force";
    }

    GeciciProgramKlasoru m_klasor;
    QWidget m_anaPencere;
    std::unique_ptr<TfrmHata> m_pencere;
    QStringList m_mesajlar;
};

TEST_F(TfrmHataTest, ShowsItsFieldsOnAGreyToolWindow)
{
    TfrmHata &p = *m_pencere;
    EXPECT_EQ(p.windowTitle(), "Hata");
    EXPECT_TRUE(p.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ((p.windowFlags() & Qt::WindowType_Mask), Qt::Tool);
    EXPECT_EQ(p.palette().color(QPalette::Window), QColor(180, 180, 180));
    struct Alan { const char *ad; const char *etiket; QString deger; };
    const Alan alanlar[] = {{"edtBASLIK", "Başlık", "Melvo Oto"},
                            {"edtSINIF", "Sınıf Adı", "VeritabaniHatasi"},
                            {"edtGONDEREN", "Hatayı Gönderen", "QPushButton"},
                            {"edtVersiyon", "Program Versiyonu", "1.0.0.1"},
                            {"edtZAMAN", "Oluşum Zamanı", QString()}};
    QStringList etiketler;
    for (QLabel *l : p.findChildren<QLabel *>())
        etiketler << l->text();
    for (const Alan &a : alanlar) {
        auto *kutu = p.findChild<QLineEdit *>(a.ad);
        ASSERT_NE(kutu, nullptr) << a.ad;
        EXPECT_TRUE(kutu->isReadOnly());
        if (!a.deger.isNull()) {
            EXPECT_EQ(kutu->text(), a.deger);
        }
        EXPECT_TRUE(etiketler.contains(QString::fromUtf8(a.etiket))) << a.etiket;
    }
    EXPECT_TRUE(QRegularExpression(R"(^\d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d$)")
                    .match(p.findChild<QLineEdit *>("edtZAMAN")->text())
                    .hasMatch())
        << p.findChild<QLineEdit *>("edtZAMAN")->text().toStdString();
    EXPECT_TRUE(etiketler.contains("Hata açıklaması"));
    EXPECT_TRUE(p.findChild<QPlainTextEdit *>("memHATA")->isReadOnly());
    EXPECT_EQ(p.findChild<QPlainTextEdit *>("memHATA")->toPlainText(),
              "DİKKAT! Hata Algılandı!\nTespit Edilen hata türü : \nno such column: stok_kodux");
    const char *dugmeler[][2] = {{"btnPOSTA", "Hata Gönder"}, {"btnKAYDET", "Kaydet"}, {"btnDEVAM", "Devam"},
                                 {"btnExit", "Çıkış"}};
    for (const auto &d : dugmeler)
        EXPECT_EQ(dugme(d[0])->text(), QString::fromUtf8(d[1]));

    // The report takes the window's fields, and the description with its own line breaks.
    const QStringList r = rapor();
    EXPECT_EQ(r[14], "<TD Style=\"Color: Navy;\"><b>C0001 - Öztürk Oto<b>");
    EXPECT_EQ(r[21], "<TD Style=\"Color: Navy;\"><B>" + p.findChild<QLineEdit *>("edtZAMAN")->text());
    EXPECT_EQ(r[33], p.fHata);
}

TEST_F(TfrmHataTest, DevamClosesAndTheProgramGoesOn)
{
    SurecBayraklari::OturumAcik = true;
    dugme("btnDEVAM")->click();
    // A short wait of 20 ms before the window's visibility is checked.
    QTest::qWait(20);
    EXPECT_FALSE(m_pencere->isVisible());
    EXPECT_TRUE(m_anaPencere.isVisible());
    EXPECT_TRUE(SurecBayraklari::OturumAcik);
}

TEST_F(TfrmHataTest, CikisEndsTheSessionAndClosesTheMainWindow)
{
    SurecBayraklari::OturumAcik = true;
    dugme("btnExit")->click();
    EXPECT_FALSE(m_pencere->isVisible());
    EXPECT_FALSE(SurecBayraklari::OturumAcik);
    // The main window closes after the click returns, so the test waits on the condition.
    EXPECT_TRUE(kosulBekle([&] { return !m_anaPencere.isVisible(); }));
}

TEST_F(TfrmHataTest, KaydetCancelledKeepsTheWindowAndSavedWritesTheReport)
{
    QString onerilen;
    kaydet(QString(), &onerilen);
    EXPECT_EQ(QFileInfo(onerilen).fileName(), "Hata.html");
    EXPECT_TRUE(m_pencere->isVisible());

    const QString dosya = m_klasor.dosya("rapor.html");
    kaydet(dosya);
    EXPECT_FALSE(m_pencere->isVisible());
    QFile f(dosya);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray icerik = f.readAll();
    // The file starts with the UTF-8 byte order mark; after it come the report lines, each ending
    // in CRLF.
    ASSERT_TRUE(icerik.startsWith("\xEF\xBB\xBF"));
    icerik.remove(0, 3);
    EXPECT_EQ(QString::fromUtf8(icerik), rapor().join("\r\n") + "\r\n");
}

TEST_F(TfrmHataTest, AbsentMailServerLeavesTheWindowOpenForSaving)
{
    // Port 0 lets the system pick a free port; closing the server leaves that port with nobody
    // listening.
    QTcpServer bos; // a port nobody listens on
    ASSERT_TRUE(bos.listen(QHostAddress::LocalHost, 0));
    m_pencere->posta.port = bos.serverPort();
    bos.close();
    dugme("btnPOSTA")->click();
    // A failed send raises exactly one kind-1 message, and the window stays open so the report can
    // still be saved.
    EXPECT_EQ(m_mesajlar, QStringList{"1:Hata gönderilemedi"});
    EXPECT_TRUE(m_pencere->isVisible());

    const QString dosya = m_klasor.dosya("Hata.html");
    kaydet(dosya);
    EXPECT_TRUE(QFile::exists(dosya));
    EXPECT_FALSE(m_pencere->isVisible());
}

TEST_F(TfrmHataTest, ReportIsMailedToTheMakerAndTheWindowCloses)
{
    SmtpTestSunucusu sunucu("hata@dorvex.local", "Gizli.123");
    // The test is skipped when the SMTP test server cannot run here.
    if (!sunucu.eksik().isEmpty())
        GTEST_SKIP() << sunucu.eksik().toStdString();
    m_pencere->posta.port = sunucu.port();
    // The report is taken before the send, since a successful send closes the window.
    const QStringList gonderilen = rapor();
    dugme("btnPOSTA")->click();
    EXPECT_EQ(m_mesajlar, QStringList{"0:Hata başarıyla gönderildi"});
    EXPECT_FALSE(m_pencere->isVisible());

    const QList<QJsonObject> iletiler = sunucu.iletiler();
    ASSERT_EQ(iletiler.size(), 1);
    const QJsonObject &m = iletiler.first();
    EXPECT_EQ(m["kullanici"].toString(), "hata@dorvex.local");
    EXPECT_EQ(m["mail_from"].toString(), "hata@dorvex.local");
    // The comma-separated recipient setting becomes two separate recipients.
    EXPECT_EQ(m["rcpt_tos"].toArray(), QJsonArray({"hata-bildirim@dorvex.local", "yedek@dorvex.local"}));
    EXPECT_EQ(m["from"].toString(), "Melvo Oto - Dorvex <hata@dorvex.local>");
    EXPECT_EQ(m["subject"].toString(), "Hata Kaydı");
    EXPECT_EQ(m["content_type"].toString(), "text/html");
    EXPECT_EQ(m["charset"].toString(), "iso-8859-9");
    EXPECT_FALSE(m["date"].toString().isEmpty());
    // The mailed body is the report lines joined with CRLF, without the trailing CRLF the saved
    // file has.
    const QString govde = m["body"].toString(), beklenen = gonderilen.join("\r\n");
    EXPECT_TRUE(govde == beklenen) << qPrintable(govde) << "\n----\n" << qPrintable(beklenen);
}

TEST_F(TfrmHataTest, MailServerRefusingTheAccountLeavesTheWindowOpen)
{
    // The server expects a different password, so the login is refused.
    SmtpTestSunucusu sunucu("hata@dorvex.local", "başka şifre");
    if (!sunucu.eksik().isEmpty())
        GTEST_SKIP() << sunucu.eksik().toStdString();
    m_pencere->posta.port = sunucu.port();
    dugme("btnPOSTA")->click();
    EXPECT_EQ(m_mesajlar, QStringList{"1:Hata gönderilemedi"});
    EXPECT_TRUE(m_pencere->isVisible());
    // The refused login sends no message at all.
    EXPECT_TRUE(sunucu.iletiler(0, 0).isEmpty());
}

} // namespace
