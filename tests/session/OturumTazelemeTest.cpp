/*
 * Checks the online-session list against the data module's keep-alive, once on each engine. SetUp
 * adds customers C1 and C2 whose password is the MD5 of 1234. girisYap logs one of them in through
 * its own TDataListeModul. bekle polls the VW_ACIK_OTURUM view until it lists exactly the expected
 * codes. After C2's connection is closed, every session is aged by ten minutes, so only C1's own
 * refresh can keep it in the list.
 */
#include "GeciciProgramKlasoru.h"
#include "appdb/SemaliMotorTesti.h"
#include "common/Kodlama.h"
#include "data/Sorgu.h"
#include "session/TDataListeModul.h"
#include "session/TProgramUser.h"
#include "settings/TProperties.h"

#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

namespace {

// The online list (VW_ACIK_OTURUM) and the data module's keep-alive: a program that runs
// stays listed, one that ended without logging out drops out, on every engine.
class OturumTazelemeTest : public SemaliMotorTesti
{
protected:
    void SetUp() override
    {
        SemaliMotorTesti::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const char *kod : {"C1", "C2"}) {
            Sorgu q(baglanti(), "INSERT INTO tb_carisabit (cari_kod, cari_isim, PLASIYER_KODU, KOSUL_KODU, sifre1) VALUES (:K, :K, 'P1', 'K1', :S)");
            q.bagla("K", QString::fromLatin1(kod));
            q.bagla("S", Md5Hex("1234"));
            q.calistir();
        }
        m_ayarlar = std::make_unique<TProperties>();
    }

    // A program that logged a customer in on this database.
    struct Program
    {
        TProgramUser kullanici;
        std::unique_ptr<TDataListeModul> veri;
    };
    // Each program gets its own user on terminal 1 and its own module, and the login must succeed
    // for the later list checks to mean anything.
    std::unique_ptr<Program> girisYap(const QString &kod)
    {
        auto p = std::make_unique<Program>();
        p->kullanici.TerninalNo = 1;
        p->veri = std::make_unique<TDataListeModul>(*m_ayarlar, p->kullanici, ayarlar());
        EXPECT_EQ(p->veri->KullaniciGirisTest(kod, "1234", false, TDataListeModul::Musteri), TDataListeModul::Basarili);
        return p;
    }

    QStringList listelenenler()
    {
        QStringList kodlar;
        Sorgu q(baglanti(), "SELECT CARI_KOD FROM VW_ACIK_OTURUM ORDER BY CARI_KOD");
        for (q.ac(); !q.sonda(); q.sonraki())
            kodlar << q.deger("CARI_KOD").toString();
        return kodlar;
    }

    // Polls every 50 ms and returns false after about five seconds, so a list that never matches
    // fails the test instead of hanging it.
    bool bekle(const QStringList &beklenen)
    {
        QElapsedTimer sure;
        sure.start();
        while (listelenenler() != beklenen) {
            if (sure.elapsed() > 5000)
                return false;
            QThread::msleep(50);
        }
        return true;
    }

    GeciciProgramKlasoru m_klasor;
    std::unique_ptr<TProperties> m_ayarlar;
};

TEST_P(OturumTazelemeTest, TheKeepAliveKeepsARunningProgramOnlineAndAnEndedOneDropsOut)
{
    auto calisan = girisYap("C1");
    auto biten = girisYap("C2");
    ASSERT_TRUE(bekle({"C1", "C2"}));

    // C2's program ends without a logout (a crash, a power cut); ten minutes pass.
    biten->veri->dbSirket().kapat();
    // Backdates every session row, C1's included; without the OturumuTazele call below, C1 would
    // drop out as well.
    Sorgu(baglanti(), "UPDATE tb_oturum SET son_gorulme = DATEADD(minute, -10, GETDATE())").calistir();
    // C1's keep-alive ticks meanwhile.
    calisan->veri->KontrolBaslat();
    EXPECT_EQ(calisan->veri->tmrOturum()->interval(), TDataListeModul::KontrolAraligi);
    calisan->veri->OturumuTazele();
    EXPECT_TRUE(bekle({"C1"})) << listelenenler().join(',').toStdString();
    calisan->veri->KontrolDurdur();
    EXPECT_FALSE(calisan->veri->tmrOturum()->isActive());
}

INSTANTIATE_TEST_SUITE_P(Motorlar, OturumTazelemeTest, ::testing::ValuesIn(MotorlarListesi()), MotorTestAdi());

} // namespace
