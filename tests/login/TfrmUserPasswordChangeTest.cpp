/*
 * Drives the password-change dialog after logging in through the data module as either a customer
 * or a representative. Each test logs in before opening the dialog, so the session's user fields
 * are set when the dialog is built. The dialog's warnings and confirmations are read from the
 * captured m_mesajlar. Stored results are read back from the twelve per-terminal columns of
 * tb_carisabit or from tb_plasiyer.sifre. The tests compare these with Md5Hex of the typed text.
 */
#include "GirisTestOrtami.h"
#include "common/Kodlama.h"
#include "data/Sorgu.h"
#include "login/TfrmUserPasswordChange.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The helpers reach the company database through the session's data module, the same connection
// the dialog writes through.
class TfrmUserPasswordChangeTest : public GirisTestOrtami
{
protected:
    // Logs in through the data module (which opens dbSirket and fills the user).
    void girisYap(const QString &kod, int girisSekli)
    {
        // The terminal number picks which sifreN column a customer's password lives in. Terminal 1
        // is set before the login check, and tests that need another terminal override it
        // afterwards.
        m_oturum->kullanici().TerninalNo = 1;
        ASSERT_EQ(m_oturum->veri().KullaniciGirisTest(kod, "1234", false, girisSekli), TDataListeModul::Basarili);
        m_oturum->kullanici().KullaniciKodu = kod;
        // For a customer, the customer code equals the login code. So the dialog's column update
        // lands on the account that just logged in.
        if (girisSekli == TDataListeModul::Musteri)
            m_oturum->kullanici().CariKodu = kod;
        // Messages raised during login are dropped, so later size checks count only what the
        // dialog itself produced.
        m_mesajlar.clear();
    }

    // With zorunlu true, the dialog is the compulsory first change. It is shown so that the
    // isVisible checks tell whether it has closed.
    std::unique_ptr<TfrmUserPasswordChange> pencere(bool zorunlu)
    {
        auto p = std::make_unique<TfrmUserPasswordChange>(zorunlu, *m_oturum);
        p->show();
        return p;
    }

    // The dialog answers the click synchronously, so its message, focus and close state can be
    // asserted right after this returns.
    static void degistir(TfrmUserPasswordChange &p, const QString &eski, const QString &yeni, const QString &tekrar)
    {
        p.findChild<QLineEdit *>("edtOldPassword")->setText(eski);
        p.findChild<QLineEdit *>("edtNewPassword")->setText(yeni);
        p.findChild<QLineEdit *>("edtConfirmPassword")->setText(tekrar);
        p.findChild<QPushButton *>("btnOk")->click();
    }

    // Returns the twelve columns in order, so index i-1 belongs to terminal i. For example, index
    // 11 is sifre12 for terminal 12.
    QStringList cariSifreleri(const QString &cari)
    {
        Sorgu q(m_oturum->veri().dbSirket(), "select sifre1,sifre2,sifre3,sifre4,sifre5,sifre6,sifre7,sifre8,sifre9,"
                                     "sifre10,sifre11,sifre12 from tb_carisabit where cari_kod=:K");
        q.bagla("K", cari);
        q.ac();
        QStringList sifreler;
        for (int i = 1; i <= 12; ++i)
            sifreler << q.deger(QString("sifre%1").arg(i)).toString();
        return sifreler;
    }

    // Reads the stored password of the representative whose login code is given.
    QString plasiyerSifresi(const QString &kod)
    {
        Sorgu q(m_oturum->veri().dbSirket(), "select sifre from tb_plasiyer where plasiyer_giris_kodu=:K");
        q.bagla("K", kod);
        q.ac();
        return q.deger("sifre").toString();
    }

    // Binds every map entry by its key as a named parameter, then executes the statement.
    void yaz(const QString &sql, const QVariantMap &degerler)
    {
        Sorgu q(m_oturum->veri().dbSirket(), sql);
        for (auto it = degerler.cbegin(); it != degerler.cend(); ++it)
            q.bagla(it.key(), it.value());
        q.calistir();
    }

    // Success means exactly one positive message, a hidden dialog and an Accepted result. On
    // failure, the joined texts of every captured message are printed.
    void basariBekle(const TfrmUserPasswordChange &p)
    {
        ASSERT_EQ(m_mesajlar.size(), 1) << mesajMetinleri().join('|').toStdString();
        EXPECT_EQ(m_mesajlar.first().metin, "Şifreniz başarıyla değiştirildi....");
        EXPECT_EQ(m_mesajlar.first().mesajTuru, MesajTuru::Olumlu);
        EXPECT_FALSE(p.isVisible());
        EXPECT_EQ(p.result(), QDialog::Accepted);
    }
};

TEST_F(TfrmUserPasswordChangeTest, HasItsCaptionAndControls)
{
    girisYap("C0001", TDataListeModul::Musteri);
    auto p = pencere(false);
    EXPECT_EQ(p->windowTitle(), "Şifre Değiştirme");
    EXPECT_EQ(p->findChild<QLineEdit *>("edtOldPassword")->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(p->findChild<QLineEdit *>("edtNewPassword")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(p->findChild<QLineEdit *>("edtConfirmPassword")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(p->findChild<QPushButton *>("btnOk")->text(), "Tamam");
    EXPECT_EQ(p->findChild<QPushButton *>("btnCancel")->text(), "İptal");
    p->findChild<QPushButton *>("btnCancel")->click();
    EXPECT_FALSE(p->isVisible());
    EXPECT_TRUE(m_mesajlar.isEmpty());
}

// One refused attempt: the three field texts, the expected warning, and the objectName of the
// field that should end up with focus.
struct HataliGiris
{
    const char *eski, *yeni, *tekrar;
    const char *mesaj;
    const char *odak;
};

TEST_F(TfrmUserPasswordChangeTest, InvalidInputIsRefusedWithItsMessageAndFocus)
{
    girisYap("C0001", TDataListeModul::Musteri);
    // This snapshot lets the end of the test prove that none of the refused attempts wrote a
    // column.
    const QStringList onceki = cariSifreleri("C0001");
    // The cases cover each field left empty, a mismatched confirmation, a new password equal to
    // the old one, and a wrong old password. The old password "1234" matches the login.
    const HataliGiris durumlar[] = {
        {"", "yeni1", "yeni1", "Şifre Boş Bırakılamaz", "edtOldPassword"},
        {"1234", "", "yeni1", "Şifre Boş Bırakılamaz", "edtNewPassword"},
        {"1234", "yeni1", "", "Şifre Boş Bırakılamaz", "edtConfirmPassword"},
        {"1234", "yeni1", "yeni2", "Şifreler Uyuşmuyor....", "edtConfirmPassword"},
        {"1234", "1234", "1234", "Aynı Şifreyi koyamazsınız. Farklı şifre yazınız...", "edtNewPassword"},
        {"4321", "yeni1", "yeni1", "Eski şifreniz doğru değil. Tekrar deneyiniz...", "edtOldPassword"},
    };
    auto p = pencere(false);
    // The window is activated so that focus moves made by the dialog show up in focusWidget.
    p->activateWindow();
    for (const HataliGiris &d : durumlar) {
        SCOPED_TRACE(std::string(d.eski) + "/" + d.yeni + "/" + d.tekrar);
        m_mesajlar.clear();
        // Focus is parked on Cancel before each attempt. That way, focus found on the expected
        // field afterwards was put there by the dialog, not left over from the previous case.
        p->findChild<QPushButton *>("btnCancel")->setFocus();
        degistir(*p, d.eski, d.yeni, d.tekrar);
        ASSERT_EQ(m_mesajlar.size(), 1);
        EXPECT_EQ(m_mesajlar.first().metin, QString::fromUtf8(d.mesaj));
        EXPECT_EQ(m_mesajlar.first().mesajTuru, MesajTuru::Dikkat);
        ASSERT_NE(p->focusWidget(), nullptr);
        EXPECT_EQ(p->focusWidget()->objectName(), d.odak);
        EXPECT_TRUE(p->isVisible());
    }
    // All six attempts left every terminal column as it was.
    EXPECT_EQ(cariSifreleri("C0001"), onceki);
}

TEST_F(TfrmUserPasswordChangeTest, Terminal12ChangesOnlyItsOwnColumn)
{
    girisYap("C0001", TDataListeModul::Musteri);
    // Terminal 12 is set after login, so the dialog reads and writes sifre12 only.
    m_oturum->kullanici().TerninalNo = 12;
    auto p = pencere(false);

    // The hash comparison is exact: the same digest in lower case does not match.
    yaz("update tb_carisabit set sifre12=:S where cari_kod='C0001'", {{"S", Md5Hex("on2").toLower()}});
    degistir(*p, "on2", "yeni12", "yeni12");
    ASSERT_EQ(m_mesajlar.size(), 1);
    EXPECT_EQ(m_mesajlar.first().metin, "Eski şifreniz doğru değil. Tekrar deneyiniz...");
    m_mesajlar.clear();

    // Storing the digest in Md5Hex's own form makes "on2" the valid old password for terminal 12.
    yaz("update tb_carisabit set sifre12=:S where cari_kod='C0001'", {{"S", Md5Hex("on2")}});
    const QStringList onceki = cariSifreleri("C0001");
    degistir(*p, "on2", "yeni12", "yeni12");
    basariBekle(*p);

    QStringList beklenen = onceki;
    // Only the twelfth column (index 11) changes. The other eleven must equal the snapshot taken
    // just before the successful change.
    beklenen[11] = Md5Hex("yeni12");
    EXPECT_EQ(cariSifreleri("C0001"), beklenen);
}

TEST_F(TfrmUserPasswordChangeTest, UserType3ChangesTheCurrentCustomersTerminalPassword)
{
    kurulumYaz(1, TDataListeModul::Plasiyer);
    girisYap("P01", TDataListeModul::Plasiyer);
    // With the EkTur3 type, the dialog works on the session's current customer, C0003, instead of
    // the logged-in representative P01.
    m_oturum->kullanici().KullaniciTipi = KullaniciTuru::EkTur3;
    m_oturum->kullanici().CariKodu = "C0003";
    m_oturum->kullanici().TerninalNo = 1;
    const QString plasiyerOnce = plasiyerSifresi("P01");
    const QStringList onceki = cariSifreleri("C0003");

    auto p = pencere(false);
    // The old password "1234" is checked against C0003's terminal-1 column (TerninalNo is 1), not
    // against P01's own password.
    degistir(*p, "1234", "yeni3", "yeni3");
    basariBekle(*p);

    QStringList beklenen = onceki;
    beklenen[0] = Md5Hex("yeni3");
    EXPECT_EQ(cariSifreleri("C0003"), beklenen);
    // The representative's own password is left untouched by this path.
    EXPECT_EQ(plasiyerSifresi("P01"), plasiyerOnce);
}

TEST_F(TfrmUserPasswordChangeTest, RepresentativeChangesItsOwnPassword)
{
    kurulumYaz(1, TDataListeModul::Plasiyer);
    girisYap("P01", TDataListeModul::Plasiyer);
    // The login itself must have set the Plasiyer type, since that type sends the dialog to
    // tb_plasiyer instead of the customer columns.
    ASSERT_EQ(m_oturum->kullanici().KullaniciTipi, KullaniciTuru::Plasiyer);
    const QStringList cariOnce = cariSifreleri("C0001");

    auto p = pencere(false);
    // The new password includes a hyphen and Turkish letters.
    degistir(*p, "1234", "Yeni-Şifre", "Yeni-Şifre");
    basariBekle(*p);
    EXPECT_EQ(plasiyerSifresi("P01"), Md5Hex("Yeni-Şifre"));
    EXPECT_EQ(cariSifreleri("C0001"), cariOnce);
    // The new password logs in.
    EXPECT_EQ(m_oturum->veri().KullaniciGirisTest("P01", "Yeni-Şifre", false, TDataListeModul::Plasiyer),
              TDataListeModul::Basarili);
}

// A compulsory change is refused by Cancel, by Escape and by close(), and only a successful change
// clears zorunlu.
TEST_F(TfrmUserPasswordChangeTest, CompulsoryChangeCannotBeClosedUntilItSucceeds)
{
    girisYap("C0001", TDataListeModul::Musteri);
    auto p = pencere(true);
    const QString uyari = "İlk şifreyi kesinlikle değiştirmeniz gerekiyor...";

    // Each of the three ways out raises one warning, which is why exactly three messages are
    // expected below.
    p->findChild<QPushButton *>("btnCancel")->click();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(p.get(), &esc);
    p->close();
    ASSERT_EQ(m_mesajlar.size(), 3);
    for (const MesajOlayi &o : std::as_const(m_mesajlar)) {
        EXPECT_EQ(o.metin, uyari);
        EXPECT_EQ(o.mesajTuru, MesajTuru::Dikkat);
    }
    EXPECT_TRUE(p->isVisible());
    EXPECT_TRUE(p->zorunlu());

    m_mesajlar.clear();
    degistir(*p, "1234", "yeni", "yeni");
    basariBekle(*p);
    EXPECT_FALSE(p->zorunlu());
    // first() is sifre1, the column for terminal 1 that girisYap set.
    EXPECT_EQ(cariSifreleri("C0001").first(), Md5Hex("yeni"));
}

// A keyboard-only user: Enter moves from field to field to "Tamam", and Enter there
// confirms the change (the compulsory one included, which cannot be left otherwise).
TEST_F(TfrmUserPasswordChangeTest, EnterOnTamamConfirmsTheChange)
{
    girisYap("C0001", TDataListeModul::Musteri);
    auto p = pencere(true);
    // The dialog is made the active window so key events move focus and focusWidget reports it.
    QApplication::setActiveWindow(p.get());
    auto *eski = p->findChild<QLineEdit *>("edtOldPassword");
    eski->setFocus();
    const std::pair<const char *, const char *> yazilanlar[] = {
        {"edtOldPassword", "1234"}, {"edtNewPassword", "klavye"}, {"edtConfirmPassword", "klavye"}};
    // Each step first checks that focus sits on the expected field, then types there. Return then
    // moves focus on, so after the third field it rests on btnOk.
    for (const auto &[alan, metin] : yazilanlar) {
        ASSERT_NE(p->focusWidget(), nullptr);
        ASSERT_EQ(p->focusWidget()->objectName(), alan);
        QTest::keyClicks(p->focusWidget(), metin);
        QTest::keyClick(p->focusWidget(), Qt::Key_Return);
    }
    ASSERT_NE(p->focusWidget(), nullptr);
    EXPECT_EQ(p->focusWidget()->objectName(), "btnOk");
    // Return on btnOk is the only key step left, and it must confirm the compulsory change.
    QTest::keyClick(p->focusWidget(), Qt::Key_Return);
    basariBekle(*p);
    EXPECT_FALSE(p->zorunlu());
    EXPECT_EQ(cariSifreleri("C0001").first(), Md5Hex("klavye"));
}

}
