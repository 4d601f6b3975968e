/*
 * Drives the main window's equivalents-order dialog on each database engine of the demo data. The
 * first test runs a quick search and makes the VAL-007919 row current. It hides one balance column
 * and renames another in the search grid, then triggers the grid's mmMuadilleriniGoster action.
 * The dialog must list exactly the active products of that row's equivalents group and keep the
 * grid's hidden column and caption. The second test opens the dialog from the basket: column
 * visibility follows the basket grid while captions still come from the search grid.
 */
#include "PencereSurucu.h"
#include "app/TfrmListeMain.h"
#include "appdb/DemoDunyaliMotorTesti.h"
#include "catalogue/AramaIzgarasi.h"
#include "catalogue/AramaSayfasi.h"
#include "orders/SepetSayfasi.h"
#include "orders/TfrmMuadilSiparis.h"
#include "session/Oturum.h"
#include "ui/izgara/Izgara.h"
#include "ui/izgara/IzgaraModeli.h"

#include <QAction>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

namespace {

// "Muadillerini Göster" on the search page opens the equivalents order dialog through the
// shell when the settings say MuadilUygulama, with what the search grid shows.
class TfrmListeMainMuadilSiparisTest : public DemoDunyaliMotorTesti
{
};

TEST_P(TfrmListeMainMuadilSiparisTest, TheEquivalentsCommandOpensTheDialogWithTheSearchGridsColumns)
{
    // The session is built on the engine connection's settings, so the window reads the demo
    // database of this engine.
    Oturum oturum(baglanti().ayarlar());
    oturum.dbSirket().ac();
    oturum.kullanici().CariKodu = QStringLiteral("C0001");
    oturum.kullanici().KullaniciKodu = QStringLiteral("C0001");
    oturum.ayarlar().MuadilUygulama = true;
    oturum.ayarlar().StokDurum = 3;
    TfrmListeMain pencere(oturum);
    AramaSayfasi *sayfa = pencere.aramaSayfasi();
    AramaIzgarasi *izgara = sayfa->izgara();

    auto *alan = sayfa->findChild<QLineEdit *>("edtHizliArama");
    alan->setText(QStringLiteral("VAL-007919"));
    // Return in the quick search runs the search before keyClick returns, since the model is read
    // right after.
    QTest::keyClick(alan, Qt::Key_Return);
    IzgaraModeli *model = izgara->model();
    int satir = -1;
    // The last matching row is kept; if none matches, satir stays -1 and the assertion stops the
    // test.
    for (int i = 0; i < model->rowCount(); ++i)
        if (model->deger(i, QStringLiteral("stok_kodu")).toString() == QLatin1String("VAL-007919"))
            satir = i;
    ASSERT_GE(satir, 0);
    // The row's muadil_kod is the group number, compared later as an integer with MUADILID.
    const QString grup = model->deger(satir, QStringLiteral("muadil_kod")).toString();
    // The row is made current before the command is triggered.
    izgara->gorunum()->setCurrentIndex(model->index(satir, 1));
    // kolonSirasi maps the column name to its index in the view.
    izgara->gorunum()->setColumnHidden(izgara->kolonSirasi(QStringLiteral("grdAramaViewBakiye1")), true);
    izgara->setKolonBasligi(QStringLiteral("grdAramaViewBakiye"), QStringLiteral("MERKEZ DEPO"));

    int satirlar_ = -1;
    bool bakiye1Gizli = false;
    QString baslik;
    QStringList urunler;
    // The handler is registered before the trigger because the dialog runs modally; it copies what
    // is checked and rejects, so the trigger returns.
    adiVerilenModalPencere(QStringLiteral("TfrmMuadilSiparis"), [&](QWidget *w) {
        auto *d = static_cast<TfrmMuadilSiparis *>(w);
        QTableWidget *g = d->izgara();
        satirlar_ = g->rowCount();
        bakiye1Gizli = g->isColumnHidden(TfrmMuadilSiparis::Bakiye1);
        baslik = g->horizontalHeaderItem(TfrmMuadilSiparis::Bakiye)->text();
        for (const auto &u : d->urunler())
            urunler << u.stokKodu;
        d->reject();
    });
    izgara->gorunum()->findChild<QAction *>(QStringLiteral("mmMuadilleriniGoster"))->trigger();

    QStringList grubun;
    // The expected products come straight from the database: the active rows carrying the group
    // number.
    for (const QSqlRecord &r : satirlar("SELECT STOK_KODU FROM TB_STOKSABIT WHERE MUADILID = :G AND AKTIF = TRUE",
                                        {{"G", grup.toInt()}}))
        grubun << r.value(0).toString();
    // Both lists are sorted, since only membership is compared, not the dialog's order.
    grubun.sort();
    urunler.sort();
    EXPECT_EQ(satirlar_, grubun.size());
    EXPECT_EQ(urunler, grubun);
    EXPECT_TRUE(bakiye1Gizli);
    EXPECT_EQ(baslik, QStringLiteral("MERKEZ DEPO"));
    // The search itself is left as it was.
    EXPECT_GE(model->rowCount(), satir + 1);
}

// From the basket the dialog shows the balance columns the basket grid shows, under the
// search grid's captions.
TEST_P(TfrmListeMainMuadilSiparisTest, FromTheBasketTheDialogFollowsTheBasketsColumns)
{
    Oturum oturum(baglanti().ayarlar());
    oturum.dbSirket().ac();
    oturum.kullanici().CariKodu = QStringLiteral("C0001");
    oturum.kullanici().KullaniciKodu = QStringLiteral("C0001");
    TfrmListeMain pencere(oturum);
    // No search runs in this test, so the group number is read from the database directly.
    const QString grup = satirlar("SELECT MUADILID FROM TB_STOKSABIT WHERE STOK_KODU = 'VAL-007919'")
                             .value(0)
                             .value(0)
                             .toString();
    pencere.aramaSayfasi()->izgara()->setKolonBasligi(QStringLiteral("grdAramaViewBakiye"), QStringLiteral("MERKEZ DEPO"));
    Izgara *sepet = pencere.sepetSayfasi()->izgara();
    // Hides or shows a basket column by its field name; shown, hidden, shown gives each of the
    // three dialog columns a distinct expectation.
    const auto goster = [sepet](const char *alan, bool gorunur) {
        sepet->gorunum()->setColumnHidden(sepet->model()->kolonSirasi(QLatin1String(alan)), !gorunur);
    };
    goster("STOK_BAKIYE", true);
    goster("STOK_BAKIYE1", false);
    goster("STOK_BAKIYE2", true);

    bool bakiyeGorunur = false, bakiye1Gizli = false, bakiye2Gorunur = false;
    QString baslik;
    adiVerilenModalPencere(QStringLiteral("TfrmMuadilSiparis"), [&](QWidget *w) {
        QTableWidget *g = static_cast<TfrmMuadilSiparis *>(w)->izgara();
        bakiyeGorunur = !g->isColumnHidden(TfrmMuadilSiparis::Bakiye);
        bakiye1Gizli = g->isColumnHidden(TfrmMuadilSiparis::Bakiye1);
        bakiye2Gorunur = !g->isColumnHidden(TfrmMuadilSiparis::Bakiye2);
        baslik = g->horizontalHeaderItem(TfrmMuadilSiparis::Bakiye)->text();
        static_cast<QDialog *>(w)->reject();
    });
    // Called directly; the handler registered above closes the dialog.
    pencere.sepettenMuadilSiparisAc(grup);
    EXPECT_TRUE(bakiyeGorunur);
    EXPECT_TRUE(bakiye1Gizli);
    EXPECT_TRUE(bakiye2Gorunur);
    EXPECT_EQ(baslik, QStringLiteral("MERKEZ DEPO"));
}

// Both tests run once per engine from MotorlarListesi, named by MotorTestAdi.
INSTANTIATE_TEST_SUITE_P(Motorlar, TfrmListeMainMuadilSiparisTest, ::testing::ValuesIn(MotorlarListesi()),
                         MotorTestAdi());

} // namespace
