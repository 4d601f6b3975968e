#include "OdemeSunucusu.h"
#include "PencereSurucu.h"
#include "app/TfrmListeMain.h"
#include "appdb/DemoDunyaliMotorTesti.h"
#include "finance/SanalPosSayfasi.h"
#include "session/Oturum.h"
#include "session/TProgramUser.h"
#include "settings/TProperties.h"
#include "ui/WebGorunum.h"

#include <QTabWidget>
#include <QToolButton>
#include <QWebEngineView>

namespace {

// The shell's way to the virtual-POS page: from order placement with a recorded request, and
// from the toolbar.
class TfrmListeMainSanalPosTest : public DemoDunyaliMotorTesti
{
protected:
    int istekSayisi()
    {
        return satirlar("SELECT COUNT(*) FROM tb_snlps_odeme WHERE SIPARIS_NOT = 'DIREK POS'").value(0).value(0).toInt();
    }
};

TEST_P(TfrmListeMainSanalPosTest, OrderPlacementAndTheToolbarBringThePaymentTabToFront)
{
    OdemeSunucusu sunucu{QStringLiteral(DORVEX_SOURCE_DIR)};
    if (!sunucu.calisiyor())
        GTEST_SKIP() << "the payment page server could not be started";
    Oturum oturum(baglanti().ayarlar());
    oturum.dbSirket().ac();
    TProgramUser &u = oturum.kullanici();
    u.CariKodu = QStringLiteral("C0001");
    u.KullaniciKodu = QStringLiteral("C0001");
    u.TerninalNo = 1;
    Sorgu giris(oturum.dbSirket(), "INSERT INTO tb_oturum (kullanici_kodu, is_plasiyer, cari_kodu, terminal_no)"
                                   " VALUES ('C0001', :P, 'C0001', 1)");
    giris.bagla("P", false);
    giris.calistir();
    oturum.dbSirket().setOturumNo(satirlar("SELECT MAX(oturum_id) FROM tb_oturum").value(0).value(0).toLongLong());
    oturum.ayarlar().SanalPosUrl = sunucu.adres();

    TfrmListeMain pencere(oturum);
    pencere.show();
    SanalPosSayfasi *sayfa = pencere.sanalPosSayfasi();
    ASSERT_NE(sayfa, nullptr);
    ASSERT_EQ(sayfa->parentWidget(), pencere.isAlani()->findChild<QWidget *>("tabSanalPOS"));
    QTabWidget *sekmeler = sayfa->sekmeler();
    const auto nerede = [&] {
        return pencere.isAlani()->currentWidget()->objectName() + "/" + sekmeler->currentWidget()->objectName();
    };
    const int once = istekSayisi();
    // The second payment system is looked for once the login has run.
    EXPECT_TRUE(pencere.baslangicSirasi().adlar().contains(QStringLiteral("15. DigerSanalPos")));

    // Request 0: nothing moves.
    pencere.sanalPosaYonlendir(0);
    EXPECT_EQ(nerede(), "tabArama/tabPosDuyuru");

    // An order's request: the page on its payment tab with that request, no request of its own.
    pencere.sanalPosaYonlendir(4711);
    EXPECT_EQ(nerede(), "tabSanalPOS/tabPos");
    EXPECT_TRUE(pencere.findChild<QToolButton *>("btnSanalPos")->isChecked());
    EXPECT_EQ(sayfa->web()->gorunum()->url(), QUrl(sunucu.adres() + "Home/IndexNewLite?SiparisOnNo=4711"));
    EXPECT_EQ(istekSayisi(), once);
    EXPECT_EQ(sayfa->atlamaBayragi(), 0);

    // The toolbar button from another page: the payment tab, shown with a request of its own.
    pencere.sayfaAc(QStringLiteral("tabArama"));
    sekmeler->setCurrentIndex(0);
    pencere.btnSanalPosClick();
    EXPECT_EQ(nerede(), "tabSanalPOS/tabPos");
    EXPECT_EQ(istekSayisi(), once + 1);
    const int no = satirlar("SELECT MAX(ODEME_NO) FROM tb_snlps_odeme").value(0).value(0).toInt();
    EXPECT_EQ(sayfa->web()->gorunum()->url(), QUrl(sunucu.adres() + QStringLiteral("Home/IndexNewLite?SiparisOnNo=%1").arg(no)));
    EXPECT_TRUE(m_mesajlar.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Motorlar, TfrmListeMainSanalPosTest, ::testing::ValuesIn(MotorlarListesi()), MotorTestAdi());

} // namespace
