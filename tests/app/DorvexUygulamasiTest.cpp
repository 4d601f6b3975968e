/*
 * Checks the program-wide error path. The first test needs qApp to be a DorvexUygulamasi. It
 * expects exceptions thrown from a clicked slot and from a timer callback to reach the handler set
 * by HataIsleyiciAyarla, with the sender and the decoded message, while the window stays up. The
 * second test binds a TfrmListeMain as the error target and expects UygulamaHatasi to open a
 * TfrmHata owned by it. That dialog carries the caption, the customer lines and the mail settings,
 * the preloader is hidden, and the decrypted mail password is starred out of the message and kept
 * out of the report.
 */
#include "GeciciProgramKlasoru.h"
#include "common/HataTestYardimcilari.h"
#include "app/DorvexUygulamasi.h"
#include "app/TfrmListeMain.h"
#include "app/UygulamaHatasiBaglantisi.h"
#include "ui/YardimciPencereler.h"
#include "common/IniDosyasi.h"
#include "ui/TfrmHata.h"
#include "ui/UygulamaHatasi.h"
#include "data/VeritabaniHatasi.h"
#include "session/Oturum.h"
#include "settings/TProperties.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(DorvexUygulamasiTest, AnErrorEscapingAnyEventHandlerReachesTheHandler)
{
    if (!qobject_cast<DorvexUygulamasi *>(qApp))
        GTEST_SKIP() << "the test program's application object is a plain QApplication";
    QList<std::pair<QString, QString>> gelen; // sender class, message
    // The handler captures the local list by reference, so it is reset to nullptr before the test
    // returns; otherwise a later error would write into a destroyed list.
    HataIsleyiciAyarla([&](QObject *gonderen, const std::exception_ptr &hata) {
        gelen.append({gonderen->metaObject()->className(), YakalananHata::coz(hata).mesaj});
    });

    QPushButton dugme("Bul");
    QObject::connect(&dugme, &QPushButton::clicked, [] { throw VeritabaniHatasi("no such table: tb_x"); });
    dugme.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dugme));
    // The click makes the slot throw during event delivery, so the first entry's sender is the
    // button itself.
    QTest::mouseClick(&dugme, Qt::LeftButton);
    // A zero-delay single shot throws from the event loop instead of from a signal; it only runs
    // once control is back in the loop inside kosulBekle, so it becomes the second entry.
    QTimer::singleShot(0, &dugme, [] { throw std::runtime_error("zamanlayıcı"); });
    EXPECT_TRUE(kosulBekle([&] { return gelen.size() == 2; }));
    HataIsleyiciAyarla(nullptr);

    ASSERT_EQ(gelen.size(), 2);
    EXPECT_EQ(gelen[0], std::make_pair(QString("QPushButton"), QString("no such table: tb_x")));
    EXPECT_EQ(gelen[1].second, "zamanlayıcı");
    // The button still being shown after both throws means neither error ended the program.
    EXPECT_TRUE(dugme.isVisible()) << "the program goes on";
}

TEST(DorvexUygulamasiTest, MainWindowGivesTheHandlerItsCaptionCustomerAndSecrets)
{
    GeciciProgramKlasoru klasor;
    // The password is written encrypted with TProperties::Sifrele; the dialog is expected to hold
    // it decrypted in posta.sifre.
    const QString sifreli = TProperties().Sifrele("Posta.Sifresi");
    IniYaz("Ayarlar.ini", "Mail", "Pass", sifreli);
    IniYaz("Ayarlar.ini", "Mail", "Host", "smtp.melvo.local");

    Oturum oturum;
    TfrmListeMain pencere(oturum);
    TfrmPreloader bekleme;
    // The preloader is registered as a helper window and shown before the error, so the check
    // inside the dialog shows that the error path hid it.
    pencere.yardimciPencereleriAyarla(&bekleme, nullptr);
    pencere.setWindowTitle("Melvo Oto");
    pencere.ayarlar().Company = "Melvo Oto";
    pencere.kullanici().CariKodu = "C0001";
    pencere.kullanici().Cariisim = "Öztürk Oto";
    UygulamaHatasiniBagla(pencere);
    bekleme.goster();

    QMap<QString, QString> goruldu;
    ModalYedekKapatici yedek;
    const auto surucu = korumaliModalPencere("TfrmHata", [&](QWidget *w) {
        auto *p = static_cast<TfrmHata *>(w);
        goruldu["sahip"] = p->parentWidget() == &pencere ? "ana pencere" : "başka";
        goruldu["baslik"] = p->findChild<QLineEdit *>("edtBASLIK")->text();
        goruldu["memo"] = p->findChild<QPlainTextEdit *>("memHATA")->toPlainText();
        goruldu["bekleme"] = bekleme.isVisible() ? "görünür" : "gizli";
        goruldu["rapor"] = [&] {
            QStringList r;
            p->RaporOlustur(r);
            return r.join('\n');
        }();
        goruldu["posta"] = p->posta.sunucu + " " + p->posta.sifre + " " + p->posta.gonderenAdi;
        p->findChild<QPushButton *>("btnDEVAM")->click();
    }, 500);
    // No sender is given, yet the dialog is expected to be parented to the bound main window.
    UygulamaHatasi(nullptr, std::make_exception_ptr(std::runtime_error("AUTH failed for Posta.Sifresi")));
    UygulamaHatasiKaldir();
    EXPECT_FALSE(yedek.calisti());

    EXPECT_EQ(goruldu["sahip"], "ana pencere");
    EXPECT_EQ(goruldu["baslik"], "Melvo Oto");
    EXPECT_EQ(goruldu["bekleme"], "gizli");
    EXPECT_TRUE(goruldu["memo"].endsWith("AUTH failed for ****"));
    EXPECT_TRUE(goruldu["rapor"].contains("<b>Melvo Oto Dorvex<b>"));
    EXPECT_TRUE(goruldu["rapor"].contains("<b>C0001 - Öztürk Oto<b>"));
    EXPECT_FALSE(goruldu["rapor"].contains("Posta.Sifresi"));
    // The sender name is the settings' company followed by " - Dorvex".
    EXPECT_EQ(goruldu["posta"], "smtp.melvo.local Posta.Sifresi Melvo Oto - Dorvex");
}

} // namespace
