/*
 * Tests TfrmMusteriBilgi, which shows a TProgramUser's customer card in read-only line edits with
 * centred text and closes on Escape or btnTamam. The dialog is built once, and the user object is
 * changed after it is hidden. The second show still displays the new values, so the dialog reads
 * the same object each time it is shown.
 */
#include "login/TfrmMusteriBilgi.h"
#include "session/TProgramUser.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(TfrmMusteriBilgiTest, ShowsTheCurrentCustomersCardReadOnlyAndCloses)
{
    TProgramUser kullanici;
    kullanici.CariTel = "0 (312) 555 12 34";
    kullanici.Cariisim = "KAŞIKÇI OTO YEDEK PARÇA LTD.";
    kullanici.CariAdres = "Sanayi Sitesi 12. Sokak No: 4";
    kullanici.CariIl = "ANKARA";
    kullanici.CariIlce = "YENİMAHALLE";

    TfrmMusteriBilgi pencere(kullanici);
    EXPECT_EQ(pencere.windowTitle(), "Müşteri Bilgileri");
    pencere.show();
    const std::pair<const char *, const char *> kutular[] = {{"edtTelefon", "0 (312) 555 12 34"},
                                                            {"edtUnvan", "KAŞIKÇI OTO YEDEK PARÇA LTD."},
                                                            {"edtAdres", "Sanayi Sitesi 12. Sokak No: 4"},
                                                            {"edtIlIlce", "ANKARA / YENİMAHALLE"}};
    for (const auto &[ad, metin] : kutular) {
        auto *kutu = pencere.findChild<QLineEdit *>(ad);
        ASSERT_NE(kutu, nullptr) << ad;
        EXPECT_EQ(kutu->text(), QString::fromUtf8(metin)) << ad;
        EXPECT_TRUE(kutu->isReadOnly()) << ad;
        EXPECT_EQ(kutu->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter) << ad;
    }
    // The window must be exposed before the Escape key is sent, or the key press may not reach it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pencere));
    QTest::keyClick(&pencere, Qt::Key_Escape);
    EXPECT_FALSE(pencere.isVisible());

    // Shown again after a customer switch: the new customer's card.
    kullanici.Cariisim = "DİĞER MÜŞTERİ";
    // With both city and district empty, only the " / " separator remains in edtIlIlce.
    kullanici.CariIl.clear();
    kullanici.CariIlce.clear();
    pencere.show();
    EXPECT_EQ(pencere.findChild<QLineEdit *>("edtUnvan")->text(), "DİĞER MÜŞTERİ");
    EXPECT_EQ(pencere.findChild<QLineEdit *>("edtIlIlce")->text(), " / ");
    pencere.findChild<QPushButton *>("btnTamam")->click();
    EXPECT_FALSE(pencere.isVisible());
}

} // namespace
