/*
 * Tests the stock-movement windows TfrmStokHareket and TfrmTumStokHareket, the movement detail
 * dialog, and the search page's popup commands that open these windows. SetUp finds the account
 * and product with the most 'C' movements from a fixed year start onward. It logs that account in
 * by filling the session's user record and inserting a tb_oturum row, whose id becomes the
 * connection id. Tests switch between that customer and the office user DESTEK before building a
 * window, because each window reads the session when it is constructed. Expected counts and sums
 * are recomputed from TBLSTHAR. Modal dialogs are answered by callbacks registered before the
 * action that opens them.
 */
#include "session/OturumluTest.h"
#include "PencereSurucu.h"
#include "catalogue/AramaIzgarasi.h"
#include "catalogue/AramaSayfasi.h"
#include "catalogue/TFrmStokHareketDetay.h"
#include "catalogue/TfrmStokHareket.h"
#include "catalogue/TfrmTumStokHareket.h"
#include "data/Baglanti.h"
#include "data/Sorgu.h"
#include "session/Oturum.h"
#include "ui/izgara/Izgara.h"
#include "ui/izgara/IzgaraAltBilgi.h"
#include "ui/izgara/IzgaraBicimi.h"
#include "ui/izgara/IzgaraModeli.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

// The movement windows on the small demo world, driven through their named widgets.
class StokHareketPencereleriTest : public OturumluTest
{
protected:
    void SetUp() override
    {
        OturumluTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The product the customer bought most often this year.
        const auto r = satirlar("SELECT STHAR_CARIKOD, STOK_KODU, COUNT(*) AS N FROM TBLSTHAR WHERE STHAR_GCKOD = 'C'"
                                " AND STHAR_TARIH >= :BAS GROUP BY STHAR_CARIKOD, STOK_KODU ORDER BY N DESC, STOK_KODU",
                                {{"BAS", QDateTime(QDate(2026, 1, 1), QTime(0, 0))}});
        // The demo data must hold at least one such movement; otherwise there is no account or
        // product to open.
        ASSERT_FALSE(r.isEmpty());
        // The first row has the highest count, with ties broken by the smallest product code.
        m_cari = r.first().value(0).toString();
        m_stok = r.first().value(1).toString();
        musteriOl(m_cari);
    }

    // A login of the customer (or of the office user DESTEK) with its session row.
    void oturumAc(const QString &kod, bool plasiyer)
    {
        // A plasiyer row stores an empty QString in place of the account; a customer row stores
        // its own code as both user and account.
        calistir("INSERT INTO tb_oturum (kullanici_kodu, is_plasiyer, cari_kodu) VALUES (:K, :P, :C)",
                 {{"K", kod}, {"P", plasiyer}, {"C", plasiyer ? QString() : kod}});
        // The newest row, found by MAX(oturum_id), becomes the session data's connection id.
        m_oturum->veri().setBaglantiId(satirlar("SELECT MAX(oturum_id) FROM tb_oturum").value(0).value(0).toInt());
    }
    void musteriOl(const QString &kod)
    {
        // Edits the session's user in place, so only windows built after this call see the new
        // customer.
        TProgramUser &u = m_oturum->kullanici();
        u.Plasiyermi = false;
        u.KullaniciTipi = KullaniciTuru::Musteri;
        u.CariKodu = kod;
        // An unknown code gives empty strings: value(0) on an empty result yields a default
        // record, whose value reads as an empty string.
        u.Cariisim = satirlar("SELECT cari_isim FROM tb_carisabit WHERE cari_kod = :K", {{"K", kod}}).value(0).value(0).toString();
        u.AyniCari = satirlar("SELECT AYNICARI FROM tb_carisabit WHERE cari_kod = :K", {{"K", kod}}).value(0).value(0).toString();
        oturumAc(kod, false);
    }
    void yonetimOl()
    {
        TProgramUser &u = m_oturum->kullanici();
        u.Plasiyermi = true;
        u.KullaniciTipi = KullaniciTuru::Yonetim;
        u.PlasiyerKodu.clear();
        oturumAc("DESTEK", true);
    }

    // Looks up a named child; the result is null when no child of that type and name exists.
    template <typename T>
    static T *bul(QWidget *w, const char *ad)
    {
        return w->findChild<T *>(ad);
    }
    // Returns item texts in combo order, so comparisons check the order as well as the content.
    static QStringList ogeler(QComboBox *c)
    {
        QStringList l;
        for (int i = 0; i < c->count(); ++i)
            l << c->itemText(i);
        return l;
    }

    QString m_cari, m_stok;
};

TEST_P(StokHareketPencereleriTest, CustomerWindowShowsTheCustomersMovementsOfTheNewestYear)
{
    // The window opens for the session's customer; "Ürün" is the product name shown with the code.
    TfrmStokHareket p(*m_oturum, m_stok, "Ürün", nullptr);
    EXPECT_EQ(p.windowTitle(), "Cari Bazda Stok Hareket");
    EXPECT_EQ(bul<QLineEdit>(&p, "edtStokKodu")->text(), m_stok);
    EXPECT_EQ(bul<QLineEdit>(&p, "edtCariIsim")->text(), m_oturum->kullanici().Cariisim);
    auto *yil = bul<QComboBox>(&p, "cmbYil");
    // Years are listed newest first and the first one is selected, so the grid starts on the
    // newest year.
    EXPECT_EQ(ogeler(yil), (QStringList{"2026", "2025"}));
    EXPECT_EQ(yil->currentIndex(), 0);

    IzgaraModeli *model = p.izgara()->model();
    QStringList basliklar;
    // Only visible columns are collected; columns the model has but the view hides are ignored.
    for (int k = 0; k < model->columnCount(); ++k)
        if (!p.izgara()->gorunum()->isColumnHidden(k))
            basliklar << model->headerData(k, Qt::Horizontal).toString();
    EXPECT_EQ(basliklar, (QStringList{"Tarih", "Belge No", "Tip", "Fiyat", "Kdv'li Fiyat", "Döviz Tipi", "Döviz Fiyat",
                                      "Şube Kodu", "Depo Kodu", "Giriş Miktarı", "Çıkış Miktarı"}));
    // Fetches every remaining block, so rowCount covers the whole result and not just the first
    // block read.
    model->hepsiniGetir();
    const int adet = satirlar("SELECT COUNT(*) FROM TBLSTHAR WHERE STOK_KODU = :S AND STHAR_CARIKOD = :C"
                              " AND STHAR_TARIH >= :BAS",
                              {{"S", m_stok}, {"C", m_cari}, {"BAS", QDateTime(QDate(2026, 1, 1), QTime(0, 0))}})
                        .value(0).value(0).toInt();
    // The count must match this account's movements of the product from the same year start the
    // fixture used.
    EXPECT_EQ(model->rowCount(), adet);
    // Guards against both sides being zero, which would pass the previous check vacuously.
    EXPECT_GT(adet, 0);
}

TEST_P(StokHareketPencereleriTest, CustomerListHoldsOnlyTheCustomersOwnFirm)
{
    // Without a firm group: the customer alone, and no typing another code in.
    calistir("UPDATE tb_carisabit SET AYNICARI = '' WHERE cari_kod = :C", {{"C", m_cari}});
    // Logs in again so the session's AynıCari picks up the cleared group.
    musteriOl(m_cari);
    {
        TfrmStokHareket p(*m_oturum, m_stok, "Ürün", nullptr);
        auto *cari = bul<QComboBox>(&p, "cmbCariKod");
        EXPECT_EQ(ogeler(cari), QStringList{m_cari});
        // A non-editable combo means no other account code can be typed in.
        EXPECT_FALSE(cari->isEditable());
    }
    // With one: the group's accounts, the current one chosen; choosing another reloads.
    const QString diger = m_cari == "C0002" ? "C0003" : "C0002";
    // Puts the customer and one other account into group GRP-T; diger is chosen so it never equals
    // the customer.
    calistir("UPDATE tb_carisabit SET AYNICARI = 'GRP-T' WHERE cari_kod IN (:A, :B)", {{"A", m_cari}, {"B", diger}});
    musteriOl(m_cari);
    TfrmStokHareket p(*m_oturum, m_stok, "Ürün", nullptr);
    auto *cari = bul<QComboBox>(&p, "cmbCariKod");
    QStringList beklenen{m_cari, diger};
    beklenen.sort();
    QStringList olan = ogeler(cari);
    // Both lists are sorted because the combo's item order is not part of the expectation.
    olan.sort();
    EXPECT_EQ(olan, beklenen);
    EXPECT_EQ(cari->currentText(), m_cari);
    int yuklemeler = 0;
    // Connected after construction, so the window's initial load is not counted; only the change
    // of account must trigger exactly one load.
    QObject::connect(&p, &StokHareketPenceresi::hareketlerYuklendi, [&] { ++yuklemeler; });
    cari->setCurrentText(diger);
    EXPECT_EQ(yuklemeler, 1);
}

TEST_P(StokHareketPencereleriTest, PreviousCodeSwitchesAndBackReloadingEachTime)
{
    // Builds a code from the product code; a later assert expects no movements under it.
    const QString onceki = "ESKI-" + m_stok;
    // Without a previous code the button does nothing.
    {
        TfrmStokHareket p(*m_oturum, m_stok, "Ürün", nullptr);
        QStringList kodlar;
        QObject::connect(&p, &StokHareketPenceresi::hareketlerYuklendi, [&](const QString &k) { kodlar << k; });
        bul<QPushButton>(&p, "btnOncekiKod")->click();
        EXPECT_TRUE(kodlar.isEmpty());
        // gercekKod stays true: the window still shows the product's own code.
        EXPECT_TRUE(p.gercekKod());
    }
    // The previous code is set before the window is built, because the window reads it during
    // construction.
    calistir("UPDATE TB_STOKSABIT SET ONCEKI_KOD = :O WHERE STOK_KODU = :S", {{"O", onceki}, {"S", m_stok}});
    TfrmStokHareket p(*m_oturum, m_stok, "Ürün", nullptr);
    auto *kod = bul<QLineEdit>(&p, "edtStokKodu");
    auto *eski = bul<QLineEdit>(&p, "edtOnceki");
    EXPECT_EQ(eski->text(), onceki);
    // The active code's field carries a graphics effect and the inactive one has none; each click
    // swaps them.
    EXPECT_NE(kod->graphicsEffect(), nullptr);
    EXPECT_EQ(eski->graphicsEffect(), nullptr);
    QStringList kodlar;
    QObject::connect(&p, &StokHareketPenceresi::hareketlerYuklendi, [&](const QString &k) { kodlar << k; });

    bul<QPushButton>(&p, "btnOncekiKod")->click();
    EXPECT_FALSE(p.gercekKod());
    EXPECT_EQ(eski->graphicsEffect() != nullptr, true);
    EXPECT_EQ(kod->graphicsEffect(), nullptr);
    EXPECT_EQ(p.izgara()->model()->rowCount(), 0) << "nothing moved under the previous code";

    bul<QPushButton>(&p, "btnOncekiKod")->click();
    // Two clicks give two loads, in order: first the previous code, then back to the product's own
    // code.
    EXPECT_EQ(kodlar, (QStringList{onceki, m_stok}));
    EXPECT_TRUE(p.gercekKod());
    EXPECT_NE(kod->graphicsEffect(), nullptr);
    EXPECT_EQ(eski->graphicsEffect(), nullptr);
    EXPECT_GT(p.izgara()->model()->rowCount(), 0);
}

TEST_P(StokHareketPencereleriTest, WithoutYearsTheWindowsOpenEmpty)
{
    // With TB_STOKTABLO empty there are no years to offer, so both windows open with an empty year
    // list and no rows.
    calistir("DELETE FROM TB_STOKTABLO");
    // TfrmTumStokHareket is built for the office user; the customer window is built after
    // switching back.
    yonetimOl();
    TfrmTumStokHareket tum(*m_oturum, m_stok, "Ürün", nullptr);
    EXPECT_EQ(bul<QComboBox>(&tum, "cmbYil")->count(), 0);
    EXPECT_EQ(tum.izgara()->model()->rowCount(), 0);
    musteriOl(m_cari);
    TfrmStokHareket cari(*m_oturum, m_stok, "Ürün", nullptr);
    EXPECT_EQ(cari.izgara()->model()->rowCount(), 0);
}

TEST_P(StokHareketPencereleriTest, AllMovementsHaveFooterSumsAndColoursByDirection)
{
    yonetimOl();
    // A product that came in and went out this year.
    const QString stok = satirlar("SELECT STOK_KODU FROM TBLSTHAR WHERE STHAR_TARIH >= :BAS GROUP BY STOK_KODU"
                                  " HAVING MIN(STHAR_GCKOD) = 'C' AND MAX(STHAR_GCKOD) = 'G' ORDER BY STOK_KODU",
                                  {{"BAS", QDateTime(QDate(2026, 1, 1), QTime(0, 0))}})
                             .value(0)
                             .value(0)
                             .toString();
    ASSERT_FALSE(stok.isEmpty());
    TfrmTumStokHareket p(*m_oturum, stok, "Ürün", nullptr);
    EXPECT_EQ(p.windowTitle(), "Stok Hareket");
    IzgaraModeli *model = p.izgara()->model();
    model->hepsiniGetir();
    ASSERT_GT(model->rowCount(), 0);
    double giris = 0, cikis = 0;
    bool girisRengi = false, cikisRengi = false;
    for (int i = 0; i < model->rowCount(); ++i) {
        // Sums the two quantity columns row by row, to compare with the footer below.
        giris += model->deger(i, "CLC_GIRIS_MIK").toDouble();
        cikis += model->deger(i, "CLC_CIKIS_MIK").toDouble();
        const QColor renk = model->index(i, 0).data(Qt::BackgroundRole).value<QColor>();
        // TColor 12566527 is $BFBFFF (blue, green, red): a light red; 12713921 ($C1FFC1) a light green.
        if (model->deger(i, "STHAR_GCKOD").toString() == "G") {
            EXPECT_EQ(renk, QColor(255, 191, 191));
            girisRengi = true;
        } else {
            EXPECT_EQ(renk, QColor(193, 255, 193));
            cikisRengi = true;
        }
    }
    // Both colours must occur, or one branch of the check went untested.
    EXPECT_TRUE(girisRengi && cikisRengi);
    IzgaraAltBilgi *alt = p.izgara()->altBilgi();
    // The footer has three items: the entry sum, the exit sum and their difference.
    ASSERT_EQ(alt->ogeler().size(), 3);
    EXPECT_NEAR(alt->deger(0).toDouble(), giris, 1e-6);
    EXPECT_NEAR(alt->deger(1).toDouble(), cikis, 1e-6);
    // The balance is entries minus exits; for example, 10 in and 4 out shows 6.
    EXPECT_NEAR(alt->deger(2).toDouble(), giris - cikis, 1e-6);
    EXPECT_EQ(alt->kolonu(0), model->kolonSirasi("CLC_GIRIS_MIK"));
    EXPECT_EQ(alt->kolonu(1), model->kolonSirasi("CLC_CIKIS_MIK"));
    // The balance sits under the ACIKLAMA column, whose header is checked next.
    EXPECT_EQ(alt->kolonu(2), model->kolonSirasi("ACIKLAMA"));
    EXPECT_EQ(model->headerData(model->kolonSirasi("ACIKLAMA"), Qt::Horizontal).toString(), "Açıklama");
}

TEST_P(StokHareketPencereleriTest, DetailOpensForRepresentativesOnly)
{
    yonetimOl();
    {
        TfrmTumStokHareket p(*m_oturum, m_stok, "Ürün", nullptr);
        QString netFiyat, brutFiyat, fisNo;
        bool acildi = false;
        // Registered before the double-click: the dialog is modal, and the callback must close it
        // so the double-click call returns.
        adiVerilenModalPencere("TFrmStokHareketDetay", [&](QWidget *w) {
            acildi = true;
            netFiyat = bul<QLineEdit>(w, "edtNetFiyat")->text();
            brutFiyat = bul<QLineEdit>(w, "edtBrutFiyat")->text();
            fisNo = bul<QLineEdit>(w, "edtFisNo")->text();
            bul<QPushButton>(w, "btnTamam")->click();
        });
        // The expected values are read using row 0's INCKEYNO, so the detail must show the first
        // row.
        p.grdHareketDblClick();
        EXPECT_TRUE(acildi);
        const QSqlRecord ilk = satirlar("SELECT STHAR_BF, FISNO FROM TBLSTHAR WHERE INCKEYNO = :N",
                                        {{"N", p.izgara()->model()->deger(0, "INCKEYNO")}})
                                   .value(0);
        EXPECT_FALSE(netFiyat.isEmpty());
        EXPECT_EQ(fisNo, ilk.value("FISNO").toString());
        // The gross price must equal STHAR_BF formatted by IzgaraBicimi with the pattern
        // ",0.00;-,0.00".
        EXPECT_EQ(brutFiyat, IzgaraBicimi(",0.00;-,0.00").metin(ilk.value("STHAR_BF")));
    }
    musteriOl(m_cari);
    TfrmStokHareket p(*m_oturum, m_stok, "Ürün", nullptr);
    ASSERT_GT(p.izgara()->model()->rowCount(), 0);
    bool acildi = false;
    // The callback would record and close any modal window that opened, so a wrongly opened window
    // cannot block the test.
    sonrakiModalPencere(
        [&](QWidget *w) {
            acildi = true;
            w->close();
        },
        0);
    p.grdHareketDblClick(); // a customer: nothing opens
    // The short wait gives a queued dialog the chance to appear before the flag is checked.
    QTest::qWait(30);
    EXPECT_FALSE(acildi);
}

TEST_P(StokHareketPencereleriTest, PopupCommandsOpenTheWindowsForTheFocusedRow)
{
    // The setting is changed before the page is built; surumAyariniUygula then applies it.
    m_oturum->ayarlar().StokDurum = 3;
    AramaSayfasi sayfa(*m_oturum);
    sayfa.resize(1200, 700);
    sayfa.show();
    sayfa.surumAyariniUygula();
    auto *cariBazda = sayfa.findChild<QAction *>("mnItemArama_StokHareket");
    auto *tum = sayfa.findChild<QAction *>("mmStokHareket");
    ASSERT_TRUE(cariBazda && tum);
    EXPECT_EQ(cariBazda->text(), "Cari Bazda Stok Hareket");
    EXPECT_EQ(cariBazda->shortcut(), QKeySequence("Ctrl+W"));
    EXPECT_EQ(tum->shortcut(), QKeySequence("Ctrl+Q"));
    EXPECT_FALSE(tum->isVisible()) << "a customer does not get every movement";
    EXPECT_FALSE(tum->isEnabled());

    // No result: nothing opens.
    cariBazda->trigger();
    // With no result, no modal window becomes active.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    auto *hizli = sayfa.findChild<QLineEdit *>("edtHizliArama");
    hizli->setText(m_stok);
    QTest::keyClick(hizli, Qt::Key_Return);
    ASSERT_GT(sayfa.izgara()->model()->rowCount(), 0);
    // Both windows must open on this product, the first row of the result.
    const QString odak = sayfa.izgara()->stokKodu(0);
    QString gorulen;
    adiVerilenModalPencere("TfrmStokHareket", [&](QWidget *w) {
        gorulen = bul<QLineEdit>(w, "edtStokKodu")->text();
        // Rejecting the dialog ends its modal loop, so trigger returns.
        static_cast<QDialog *>(w)->reject();
    });
    cariBazda->trigger();
    EXPECT_EQ(gorulen, odak);

    yonetimOl();
    // Reapplied after the user changes, so the command's visibility follows the new user type.
    sayfa.surumAyariniUygula();
    EXPECT_TRUE(tum->isVisible());
    gorulen.clear();
    adiVerilenModalPencere("TfrmTumStokHareket", [&](QWidget *w) {
        gorulen = bul<QLineEdit>(w, "edtStokKodu")->text();
        bul<QPushButton>(w, "btnTamam")->click();
    });
    tum->trigger();
    EXPECT_EQ(gorulen, odak);
}

INSTANTIATE_TEST_SUITE_P(Motorlar, StokHareketPencereleriTest, ::testing::ValuesIn(MotorlarListesi()), MotorTestAdi());

} // namespace
