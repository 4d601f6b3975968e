/*
 * Drives the TfrmGirisEkrani login dialog on a private copy of the demo program folder set up by
 * GirisTestOrtami. pencere builds and shows a dialog over the fixture's Oturum and records every
 * code sent with musteriGirisYapti. gir fills the code and password and presses btnEvet. Results
 * are read from the captured messages, the dialog's visibility, the SurecBayraklari flags and keys
 * in Ayarlar.ini. kurulumYaz must run before pencere, because a dialog that is already built does
 * not pick up a new terminal or login mode.
 */
#include "GirisTestOrtami.h"
#include "common/Kodlama.h"
#include "PencereSurucu.h"
#include "login/TfrmGirisEkrani.h"

#include <QApplication>
#include <QKeyEvent>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class TfrmGirisEkraniTest : public GirisTestOrtami
{
protected:
    std::unique_ptr<TfrmGirisEkrani> pencere()
    {
        // The dialog has no parent, so the returned unique_ptr owns it, and each test destroys it
        // at scope end.
        auto p = std::make_unique<TfrmGirisEkrani>(*m_oturum, nullptr);
        // Each successful customer login adds its code here; representative logins and failed
        // logins add nothing.
        QObject::connect(p.get(), &TfrmGirisEkrani::musteriGirisYapti, [this](const QString &kod) { m_yuklenenler << kod; });
        p->show();
        return p;
    }

    static void gir(TfrmGirisEkrani &p, const QString &kod, const QString &sifre)
    {
        p.findChild<QLineEdit *>("edtKullaniciKodu")->setText(kod);
        p.findChild<QLineEdit *>("edtKullaniciSifre")->setText(sifre);
        p.findChild<QPushButton *>("btnEvet")->click();
    }

    QStringList m_yuklenenler;
};

TEST_F(TfrmGirisEkraniTest, ShowsItsControlsAndTheInstallationValues)
{
    // Terminal 4 written to Kurulum.ini must appear in the label.
    kurulumYaz(4, TDataListeModul::Musteri);
    auto p = pencere();
    EXPECT_EQ(p->findChild<QLabel *>("lblTerminal")->text(), "Terminal : 4");
    EXPECT_TRUE(p->findChild<QLabel *>("lblVersiyon")->text().startsWith("Versiyon: "));
    EXPECT_EQ(p->findChild<QPushButton *>("btnEvet")->text(), "Giriş");
    EXPECT_TRUE(p->findChild<QPushButton *>("btnEvet")->isDefault());
    EXPECT_EQ(p->findChild<QPushButton *>("btnHayir")->text(), "Vazgeç");
    EXPECT_EQ(p->findChild<QCheckBox *>("chkSifre")->text(), "Şifremi Hatırla");
    EXPECT_EQ(p->findChild<QLineEdit *>("edtKullaniciSifre")->echoMode(), QLineEdit::Password);
    // The logo label has a fixed size and must hold a picture.
    EXPECT_EQ(p->findChild<QLabel *>("ImageLogo")->size(), QSize(362, 356));
    EXPECT_FALSE(p->findChild<QLabel *>("ImageLogo")->pixmap().isNull());
    // Local-network connection is a representative workstation's choice only.
    EXPECT_TRUE(p->findChild<QCheckBox *>("chkLocal")->isHidden());
    kurulumYaz(1, TDataListeModul::Plasiyer);
    // A fresh dialog is needed: the representative mode written just above shows chkLocal only in
    // a dialog built afterwards.
    EXPECT_FALSE(pencere()->findChild<QCheckBox *>("chkLocal")->isHidden());
}

// One login scenario: mesaj is the single expected warning, acikKalir says whether the dialog
// stays visible, and oturumAcik and ilkSifre are the expected SurecBayraklari flags.
struct GirisDurumu
{
    const char *ad;
    const char *kod;
    const char *sifre;
    int terminal;
    bool veritabaniYok;
    const char *mesaj; // empty: no message
    bool acikKalir;
    bool oturumAcik;
    bool ilkSifre;
};

// C0002's password sets the first-password-change flag. An incomplete definition (C0005) and an
// unknown terminal (9) close the dialog without a session, while no database and a wrong password
// keep it open for another try.
const GirisDurumu girisDurumlari[] = {
    {"Success", "C0001", "1234", 1, false, "", false, true, false},
    {"SuccessWithInitialPassword", "C0002", "vqj", 1, false, "", false, true, true},
    {"NoDatabase", "C0001", "1234", 1, true, "Veritabanına bağlanılamadı,Daha sonra tekrar deneyiniz...", true, false,
     false},
    {"IncompleteDefinition", "C0005", "1234", 1, false, "Tanımlamalarınızla ilgili bir problem var. Satıcınızı arayın",
     false, false, false},
    {"WrongPassword", "C0001", "4321", 1, false, "Şifreniz yanlış tekrar deneyiniz...", true, false, false},
    {"UnknownTerminal", "C0001", "1234", 9, false, "Terminal Ayarları bulunamadı...", false, false, false},
};

class TfrmGirisEkraniSonucTest : public TfrmGirisEkraniTest, public ::testing::WithParamInterface<GirisDurumu>
{
};

// Each login result through the real data module on the demo world.
TEST_P(TfrmGirisEkraniSonucTest, ShowsItsMessageAndDecidesWhetherTheDialogStaysOpen)
{
    const GirisDurumu &d = GetParam();
    kurulumYaz(d.terminal, TDataListeModul::Musteri);
    // veritabaniniKopar must run before the dialog is built so that the login meets the
    // unreachable server.
    if (d.veritabaniYok)
        veritabaniniKopar();
    auto p = pencere();
    gir(*p, d.kod, d.sifre);

    // An empty expected message means no message of any kind may have been raised.
    if (QString(d.mesaj).isEmpty()) {
        EXPECT_TRUE(m_mesajlar.isEmpty()) << mesajMetinleri().join('|').toStdString();
    } else {
        ASSERT_EQ(m_mesajlar.size(), 1) << mesajMetinleri().join('|').toStdString();
        EXPECT_EQ(m_mesajlar.first().metin, QString::fromUtf8(d.mesaj));
        // Every login result message is of type Dikkat.
        EXPECT_EQ(m_mesajlar.first().mesajTuru, MesajTuru::Dikkat);
    }
    EXPECT_EQ(p->isVisible(), d.acikKalir);
    EXPECT_EQ(SurecBayraklari::OturumAcik, d.oturumAcik);
    EXPECT_EQ(SurecBayraklari::IlkSifreDegisimi, d.ilkSifre);
    // On success, the session holds the user, exactly one musteriGirisYapti carries the code, and
    // Ayarlar.ini records bayi_kodu and the terminal. On failure, nothing is emitted and no
    // bayi_kodu is written.
    if (d.oturumAcik) {
        EXPECT_EQ(m_oturum->kullanici().KullaniciKodu, d.kod);
        EXPECT_EQ(m_yuklenenler, QStringList{d.kod});
        EXPECT_EQ(IniOku("Ayarlar.ini", "Giris", "bayi_kodu"), d.kod);
        EXPECT_EQ(IniOku("Ayarlar.ini", "Giris", "Terminal"), QString::number(d.terminal));
    } else {
        EXPECT_TRUE(m_yuklenenler.isEmpty());
        EXPECT_TRUE(IniOku("Ayarlar.ini", "Giris", "bayi_kodu").isEmpty());
    }
}

// Each instance is named by the scenario's ad.
INSTANTIATE_TEST_SUITE_P(TfrmGirisEkrani, TfrmGirisEkraniSonucTest, ::testing::ValuesIn(girisDurumlari),
                         [](const ::testing::TestParamInfo<GirisDurumu> &bilgi) { return std::string(bilgi.param.ad); });

// Without Kurulum.ini there is no terminal: the login says so once and logs nobody in (it
// used to say it twice and then log a representative in on terminal 0).
TEST_F(TfrmGirisEkraniTest, WithoutInstallationSettingsItSaysSoOnceAndLogsNobodyIn)
{
    // Kurulum.ini is removed before the dialog exists; building the dialog alone must raise one
    // message naming the file.
    ASSERT_TRUE(QFile::remove(m_klasor.dosya(KurulumAyarlari::DosyaAdi)));
    auto p = pencere();
    ASSERT_EQ(m_mesajlar.size(), 1) << mesajMetinleri().join('|').toStdString();
    EXPECT_TRUE(m_mesajlar.first().metin.contains("Kurulum.ini"));
    EXPECT_TRUE(p->findChild<QCheckBox *>("chkLocal")->isHidden()) << "no representative mode made up";

    m_mesajlar.clear();
    // Even a representative code is refused: the dialog stays, no session opens, baglantiId stays
    // 0, and the same single message comes again.
    gir(*p, "P01", "1234");
    EXPECT_TRUE(p->isVisible());
    EXPECT_FALSE(SurecBayraklari::OturumAcik);
    EXPECT_EQ(m_oturum->veri().baglantiId(), 0);
    ASSERT_EQ(m_mesajlar.size(), 1) << mesajMetinleri().join('|').toStdString();
    EXPECT_TRUE(m_mesajlar.first().metin.contains("Kurulum.ini"));
}

// A missing ERP file is said at the login, and the dialog stays for another try; the file is
// not made empty on the way.
TEST_F(TfrmGirisEkraniTest, MissingErpDatabaseIsSaidAtLogin)
{
    // The ERP database files are found by name pattern in the program folder and all removed.
    const QStringList erp = QDir(m_klasor.yol()).entryList({"*-netsis.db*"}, QDir::Files);
    ASSERT_FALSE(erp.isEmpty());
    for (const QString &ad : erp)
        ASSERT_TRUE(QFile::remove(m_klasor.dosya(ad)));
    auto p = pencere();
    gir(*p, "C0001", "1234");
    EXPECT_EQ(mesajMetinleri(), QStringList{"ERP veritabanı bulunamadı, Satıcınızı arayın..."});
    EXPECT_TRUE(p->isVisible());
    EXPECT_FALSE(SurecBayraklari::OturumAcik);
    // After the failed login, no ERP file exists, so the login does not create an empty one.
    EXPECT_TRUE(QDir(m_klasor.yol()).entryList({"*-netsis.db*"}, QDir::Files).isEmpty());
}

TEST_F(TfrmGirisEkraniTest, ResultsTheModuleDoesNotNameCloseTheDialog)
{
    // sonucDavranisi maps a data-module result code to a message and to whether the dialog stays
    // open. Code 3 has a text and closes; 4, 5, 6, 10 and -1 close silently.
    const auto anaMakine = TfrmGirisEkrani::sonucDavranisi(3);
    EXPECT_EQ(anaMakine.mesaj, "Ana makinaya ulaşılamadı... Internet bağlantınızı kontrol edin,yada Satıcı firma ile "
                               "görüşünüz..");
    EXPECT_FALSE(anaMakine.acikKalir);
    for (int sonuc : {4, 5, 6, 10, -1}) {
        EXPECT_TRUE(TfrmGirisEkrani::sonucDavranisi(sonuc).mesaj.isEmpty()) << sonuc;
        EXPECT_FALSE(TfrmGirisEkrani::sonucDavranisi(sonuc).acikKalir) << sonuc;
    }
}

TEST_F(TfrmGirisEkraniTest, RepresentativeModeLogsInWithoutLoadingACustomer)
{
    // In representative mode a correct login closes the dialog and opens the session but sends no
    // musteriGirisYapti.
    kurulumYaz(1, TDataListeModul::Plasiyer);
    auto p = pencere();
    gir(*p, "P01", "1234");
    EXPECT_TRUE(m_mesajlar.isEmpty()) << mesajMetinleri().join('|').toStdString();
    EXPECT_FALSE(p->isVisible());
    EXPECT_TRUE(SurecBayraklari::OturumAcik);
    EXPECT_TRUE(m_yuklenenler.isEmpty());
}

TEST_F(TfrmGirisEkraniTest, VazgecClosesWithoutTouchingTheDatabase)
{
    veritabaniniKopar(); // any database access would show the connection message
    auto p = pencere();
    p->findChild<QLineEdit *>("edtKullaniciKodu")->setText("C0001");
    p->findChild<QPushButton *>("btnHayir")->click();
    EXPECT_FALSE(p->isVisible());
    // Vazgeç rejects the dialog; the typed code alone triggers nothing.
    EXPECT_EQ(p->result(), QDialog::Rejected);
    EXPECT_TRUE(m_mesajlar.isEmpty());
    EXPECT_FALSE(SurecBayraklari::OturumAcik);
}

TEST_F(TfrmGirisEkraniTest, RememberedPasswordComesBackAndIsStoredEnciphered)
{
    {
        // The first dialog lives only inside this block, and the stored values are read after it
        // ends.
        auto p = pencere();
        p->findChild<QCheckBox *>("chkSifre")->setChecked(true);
        gir(*p, "C0001", "1234");
        ASSERT_FALSE(p->isVisible());
    }
    // The password must be stored neither as plain text nor as KodYaz's form of it. PassChk is
    // "-1" for checked, and "local" is "0" because chkLocal stayed unticked.
    const QString sakli = IniOku("Ayarlar.ini", "Giris", "Pass");
    EXPECT_FALSE(sakli.isEmpty());
    EXPECT_FALSE(sakli.contains("1234"));
    EXPECT_NE(sakli, KodYaz("1234"));
    EXPECT_FALSE(sakli.contains(KodYaz("1234")));
    EXPECT_EQ(IniOku("Ayarlar.ini", "Giris", "PassChk"), "-1");
    EXPECT_EQ(IniOku("Ayarlar.ini", "Giris", "local"), "0");

    // A new dialog restores the tick, the code and the deciphered password.
    auto ikinci = pencere();
    EXPECT_TRUE(ikinci->findChild<QCheckBox *>("chkSifre")->isChecked());
    EXPECT_EQ(ikinci->findChild<QLineEdit *>("edtKullaniciKodu")->text(), "C0001");
    EXPECT_EQ(ikinci->findChild<QLineEdit *>("edtKullaniciSifre")->text(), "1234");

    // Unchecked at close: the stored password is erased.
    ikinci->findChild<QCheckBox *>("chkSifre")->setChecked(false);
    // Closing with the box unticked clears Pass and sets PassChk to "0", so the next dialog's
    // password field is empty.
    ikinci->findChild<QPushButton *>("btnHayir")->click();
    EXPECT_TRUE(IniOku("Ayarlar.ini", "Giris", "Pass").isEmpty());
    EXPECT_EQ(IniOku("Ayarlar.ini", "Giris", "PassChk"), "0");
    EXPECT_TRUE(pencere()->findChild<QLineEdit *>("edtKullaniciSifre")->text().isEmpty());
}

TEST_F(TfrmGirisEkraniTest, CloseRequestsWhileALoginRunsAreIgnored)
{
    // Inside the musteriGirisYapti handler the login is still running: a second Giriş click and
    // reject() must both do nothing. When the login returns, the dialog closes as Accepted after
    // exactly one login.
    auto p = pencere();
    int girisler = 0;
    QObject::connect(p.get(), &TfrmGirisEkrani::musteriGirisYapti, [&](const QString &) {
        ++girisler;
        // Still inside the login: neither a second "Giriş" nor a cancel may act.
        p->findChild<QPushButton *>("btnEvet")->click();
        p->reject();
        EXPECT_TRUE(p->isVisible());
    });
    gir(*p, "C0001", "1234");
    EXPECT_EQ(girisler, 1);
    EXPECT_FALSE(p->isVisible());
    EXPECT_EQ(p->result(), QDialog::Accepted);
    EXPECT_TRUE(SurecBayraklari::OturumAcik);
}

TEST_F(TfrmGirisEkraniTest, WrongPasswordCanBeRetried)
{
    auto p = pencere();
    // After a wrong password, the password field must hold the focus with its text selected, ready
    // to be typed over.
    gir(*p, "C0001", "yanlış");
    ASSERT_TRUE(p->isVisible());
    // The user types the password again at once: the field has the focus, its text selected.
    auto *sifre = p->findChild<QLineEdit *>("edtKullaniciSifre");
    EXPECT_EQ(QApplication::focusWidget(), sifre);
    EXPECT_EQ(sifre->selectedText(), "yanlış");
    gir(*p, "C0001", "1234");
    EXPECT_FALSE(p->isVisible());
    EXPECT_TRUE(SurecBayraklari::OturumAcik);
}

// Enter in the code field moves on to the password; Enter in the password field logs in.
TEST_F(TfrmGirisEkraniTest, EnterInThePasswordFieldLogsInAtOnce)
{
    struct Durum
    {
        const char *alan;
        bool girisYapar;
        const char *sonrakiOdak; // where the focus is when the dialog stays open
    };
    const Durum durumlar[] = {
        {"edtKullaniciKodu", false, "edtKullaniciSifre"},
        {"edtKullaniciSifre", true, ""},
    };
    for (const Durum &d : durumlar) {
        // The flag is reset for each case so that one case's login cannot satisfy the next.
        SurecBayraklari::OturumAcik = false;
        auto p = pencere();
        // The window is made active, otherwise setFocus does not move the focus and the key press
        // would go nowhere useful.
        QApplication::setActiveWindow(p.get());
        p->findChild<QLineEdit *>("edtKullaniciKodu")->setText("C0001");
        p->findChild<QLineEdit *>("edtKullaniciSifre")->setText("1234");
        auto *alan = p->findChild<QLineEdit *>(d.alan);
        alan->setFocus();
        QTest::keyClick(alan, Qt::Key_Return);
        EXPECT_EQ(SurecBayraklari::OturumAcik, d.girisYapar) << d.alan;
        EXPECT_EQ(p->isVisible(), !d.girisYapar) << d.alan;
        if (!d.girisYapar) {
            ASSERT_NE(p->focusWidget(), nullptr) << d.alan;
            EXPECT_EQ(p->focusWidget()->objectName(), d.sonrakiOdak) << d.alan;
        }
    }
}

TEST_F(TfrmGirisEkraniTest, PortKontrolOpensThePortCheckWindow)
{
    auto p = pencere();
    QString acilan;
    // acilan is checked below as the name of the window that the link opens; "btnTamam" is the
    // button pressed on it.
    sonrakiModalDugme("btnTamam", &acilan);
    // The signal is emitted directly, with "#" as the link, as if the label's link had been
    // clicked.
    emit p->findChild<QLabel *>("lblPortKontrol")->linkActivated("#");
    EXPECT_EQ(acilan, "TfrmTransfer");
    EXPECT_TRUE(p->isVisible());
}

TEST_F(TfrmGirisEkraniTest, MissingSupportToolIsReported)
{
    // The support tool named in Kurulum.ini does not exist, so the link must raise one Dikkat
    // message naming it.
    IniYaz(KurulumAyarlari::DosyaAdi, "Kurulum", "DestekProgrami", "YokBoyleBirProgram");
    auto p = pencere();
    emit p->findChild<QLabel *>("LinkLabel")->linkActivated("#");
    ASSERT_EQ(m_mesajlar.size(), 1);
    EXPECT_TRUE(m_mesajlar.first().metin.contains("YokBoyleBirProgram"));
    EXPECT_EQ(m_mesajlar.first().mesajTuru, MesajTuru::Dikkat);
}

}
