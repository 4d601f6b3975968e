#include "PencereSurucu.h"
#include "app/TfrmListeMain.h"
#include "login/GirisTestOrtami.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The start sequence of the real window on the small demo world: login, the compulsory
// password change, the settings and the customer.
class BaslangicTest : public GirisTestOrtami
{
protected:
    void SetUp() override
    {
        GirisTestOrtami::SetUp();
        m_pencere = std::make_unique<TfrmListeMain>();
        m_veri = std::make_unique<TDataListeModul>(m_pencere->ayarlar(), m_pencere->kullanici());
        m_pencere->veriModuluAyarla(m_veri.get());
    }

    // Types a code and a password into the login dialog once it is open and presses "Giriş".
    static void girisYap(const QString &kod, const QString &sifre)
    {
        sonrakiModalPencere([kod, sifre](QWidget *giris) {
            giris->findChild<QLineEdit *>("edtKullaniciKodu")->setText(kod);
            giris->findChild<QLineEdit *>("edtKullaniciSifre")->setText(sifre);
            giris->findChild<QPushButton *>("btnEvet")->click();
        });
    }

    std::unique_ptr<TfrmListeMain> m_pencere;
    std::unique_ptr<TDataListeModul> m_veri;
};

TEST_F(BaslangicTest, CustomerLogsInAndTheWindowShowsTheCustomer)
{
    girisYap("C0001", "1234");
    m_pencere->show();
    ASSERT_TRUE(kosulBekle([&] { return m_pencere->baslatildi(); }, 15000));
    EXPECT_TRUE(SurecBayraklari::OturumAcik);
    EXPECT_EQ(m_pencere->kullanici().CariKodu, "C0001");
    EXPECT_FALSE(m_pencere->findChild<QLabel *>("lblMusteriAdi")->text().isEmpty());
    EXPECT_EQ(m_pencere->findChild<QLabel *>("pnlDurum0")->text(), "Kodu : C0001");
    EXPECT_EQ(m_pencere->windowTitle(), m_pencere->ayarlar().Company) << "the settings table was loaded";
    EXPECT_GT(m_veri->baglantiId(), 0);
}

TEST_F(BaslangicTest, CancelledLoginEndsTheProgramWithoutQuestions)
{
    sonrakiModalDugme("btnHayir");
    m_pencere->show();
    EXPECT_TRUE(kosulBekle([&] { return !m_pencere->isVisible(); }, 15000));
    EXPECT_FALSE(SurecBayraklari::OturumAcik);
    EXPECT_FALSE(m_pencere->baslatildi());
    for (const MesajOlayi &olay : m_mesajlar)
        EXPECT_NE(olay.tur, MesajOlayi::Tur::Soru) << olay.metin.toStdString();
}

TEST_F(BaslangicTest, InitialPasswordForcesTheChangeBeforeTheWindowIsUsed)
{
    girisYap("C0002", "vqj");
    QString goruldu;
    // After the login the compulsory change opens; the new password is typed there.
    adiVerilenModalPencere("TfrmUserPasswordChange", [&goruldu](QWidget *pencere) {
        goruldu = pencere->objectName();
        pencere->findChild<QLineEdit *>("edtOldPassword")->setText("vqj");
        pencere->findChild<QLineEdit *>("edtNewPassword")->setText("Yeni.2026");
        pencere->findChild<QLineEdit *>("edtConfirmPassword")->setText("Yeni.2026");
        pencere->findChild<QPushButton *>("btnOk")->click();
    });
    m_pencere->show();
    ASSERT_TRUE(kosulBekle([&] { return m_pencere->baslatildi(); }, 20000));
    EXPECT_EQ(goruldu, "TfrmUserPasswordChange");
    EXPECT_TRUE(SurecBayraklari::IlkSifreDegisimi);
}

} // namespace
