/*
 * Opens the invoice detail form on the CariHareketFiksturu account and checks its header boxes,
 * line grid, totals, printout data and its e-document and shipment buttons, plus the tracking
 * dialog on its own. SetUp creates a TarayiciYakalayici first, which fixes the portal and carrier
 * roots and records system-browser calls. It then builds the fixture's products and logs in as the
 * fixture's customer. ac() replaces any earlier form with a new one, sets number, account and date
 * before show(), and sends shipment numbers to m_kargoNolari. The tests read the boxes right after
 * ac() returns.
 */
#include "session/OturumluTest.h"
#include "OdemeSunucusu.h"
#include "PencereSurucu.h"
#include "finance/TarayiciYakalayici.h"
#include "appdb/CariHareketFiksturu.h"
#include "common/DisAdresler.h"
#include "common/TutarYaziyla.h"
#include "finance/TFrmFaturaDetay.h"
#include "finance/TfrmKargoNerede.h"
#include "session/Oturum.h"
#include "session/TProgramUser.h"
#include "settings/TProperties.h"
#include "ui/KabukAc.h"
#include "ui/WebGorunum.h"
#include "ui/izgara/Izgara.h"
#include "ui/izgara/IzgaraModeli.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QWebEngineView>
#include <memory>

namespace {

namespace F = CariHareketFiksturu;

// The invoice detail of the hand-worked account's documents, as the customer ZC001.
class TFrmFaturaDetayTest : public OturumluTest
{
protected:
    void SetUp() override
    {
        OturumluTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Created before any form exists, so every browser call in the tests lands in its list.
        m_tarayici = std::make_unique<TarayiciYakalayici>();
        // The product codes that the line and clipboard expectations compare with.
        m_urunler = F::kur(baglanti());
        musteriOturumu(QString::fromLatin1(F::Cari));
        F::girisYap(m_oturum->dbSirket(), F::Cari, false);
    }
    void TearDown() override
    {
        // Torn down in reverse order of creation, and before the base ends the session.
        m_detay.reset();
        m_tarayici.reset();
        OturumluTest::TearDown();
    }

    TFrmFaturaDetay &ac(const QString &no, const QDateTime &tarih)
    {
        // Assigning a new form destroys the previous one, so a second ac() in a test leaves a
        // single form.
        m_detay = std::make_unique<TFrmFaturaDetay>(*m_oturum);
        m_detay->FaturaNo = no;
        m_detay->CariKodu = QString::fromLatin1(F::Cari);
        // Number and date together pick the document; a wrong day finds nothing, as
        // WithoutLinesOrWithoutDocument shows.
        m_detay->fTarih = tarih;
        // The apostrophe shows that the name reaches edtCariIsim unchanged.
        m_detay->setCariIsim(QStringLiteral("O'Neil Oto"));
        // Shipment numbers are recorded here instead of opening a dialog.
        m_detay->setKargoAcici([this](const QString &no) { m_kargoNolari << no; });
        m_detay->show();
        return *m_detay;
    }
    QString kutu(const char *ad) { return m_detay->findChild<QLineEdit *>(QLatin1String(ad))->text(); }
    QString panel(const char *ad) { return m_detay->findChild<QLabel *>(QLatin1String(ad))->text(); }
    QPushButton *dugme(const char *ad) { return m_detay->findChild<QPushButton *>(QLatin1String(ad)); }
    IzgaraModeli *satirlar() { return m_detay->satirIzgarasi()->model(); }

    F::Urunler m_urunler;
    std::unique_ptr<TFrmFaturaDetay> m_detay;
    std::unique_ptr<TarayiciYakalayici> m_tarayici;
    QStringList m_kargoNolari;
};

TEST_P(TFrmFaturaDetayTest, HeaderExtraFieldsLinesAndTotals)
{
    // F::gun(year, 2, 5) is 5 February of the fixture's year, the fixture invoice's date.
    ac(F::Fatura, F::gun(F::yil(), 2, 5));
    EXPECT_EQ(m_detay->windowTitle(), "Fatura Detay");
    // Expected box texts by object name; amounts use comma decimals, and 417,08 + 83,42 gives the
    // 500,50 general total.
    const QList<QPair<const char *, QString>> kutular = {
        {"edtNumara", F::Fatura},
        {"edtTarih", QString("05.02.%1").arg(F::yil())},
        {"edtCariKod", F::Cari},
        {"edtCariIsim", "O'Neil Oto"},
        {"edtKod1", "OZ1"},
        {"edtAciklama", "Sipariş: S1"},
        {"edtKosulKodu", "K02"},
        {"edtKoliAdedi", "3 koli"},
        {"edtKargo", "Sevk: MNG Kargo"},
        {"edtBakiyeTakip", "Temsilci: P01"},
        {"edtIstenenSevk", "Acil"},
        {"edtBrutToplam", "370,00"},
        {"edtSatIsk", "25,50"},
        {"edtVadeGun", "30"},
        {"edtVadeTarih", QDate(F::yil(), 2, 5).addDays(30).toString("dd.MM.yyyy")},
        {"edtAraToplam", "417,08"},
        {"edtToplamKdv", "83,42"},
        {"edtGenelToplam", "500,50"},
    };
    // A failing box is reported with its name.
    for (const auto &[ad, beklenen] : kutular)
        EXPECT_EQ(kutu(ad), beklenen) << ad;
    EXPECT_FALSE(m_detay->findChild<QCheckBox *>("chkKdvDahil")->isChecked());
    EXPECT_EQ(m_detay->findChild<QComboBox *>("cmbTipi")->currentText(), "Açık");
    EXPECT_EQ(panel("pnlTopMiktar"), "2");
    EXPECT_EQ(panel("pnlToplamTutar"), "370,00");
    EXPECT_EQ(panel("pnlGenelToplam"), "500,50");
    EXPECT_TRUE(dugme("btnEBelge")->isVisibleTo(m_detay.get()));
    // The tracking button shows only for one CompanyBr() value, so the expectation follows the
    // setting instead of fixing it.
    EXPECT_EQ(dugme("btnKargoNerede")->isVisibleTo(m_detay.get()), m_oturum->ayarlar().CompanyBr() == "Melvo");

    ASSERT_EQ(satirlar()->rowCount(), 2);
    // Locates the column through kolonSirasi, so the check does not depend on column order.
    const auto hucre = [&](int r, const char *alan) {
        return satirlar()->data(satirlar()->index(r, satirlar()->kolonSirasi(QLatin1String(alan)))).toString();
    };
    EXPECT_EQ(hucre(0, "STOK_KODU"), m_urunler.birinci);
    EXPECT_FALSE(hucre(0, "STOK_ADI").isEmpty());
    EXPECT_EQ(hucre(0, "STHAR_SATISK"), "10,00") << "the first discount is the ERP's plain percent";
    EXPECT_EQ(hucre(0, "NETTUTAR"), "200,00");
    EXPECT_EQ(hucre(1, "NETTUTAR"), "100,50");
    // The first discount column's header text.
    EXPECT_EQ(satirlar()->headerData(satirlar()->kolonSirasi("STHAR_SATISK"), Qt::Horizontal).toString(), "1.İsk.");

    // "Kopyala": the focused cell.
    QTableView *gorunum = m_detay->findChild<QTableView *>("grdFaturaSatirView");
    // Row 1, column 0 is the second line's stock code, which the copy action must put on the
    // clipboard.
    gorunum->setCurrentIndex(satirlar()->index(1, 0));
    m_detay->findChild<QAction *>("mmBABS")->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), m_urunler.ikinci);
    EXPECT_TRUE(m_mesajlar.isEmpty());
}

// "Basım Yap": the header, the lines with ISK1 and the amount in words, as typed data; the
// apostrophe of the name arrives as it is.
TEST_P(TFrmFaturaDetayTest, PrintoutData)
{
    ac(F::Fatura, F::gun(F::yil(), 2, 5));
    // raporIstendi carries the report kind and its rapor::Veri, so the test reads the data from
    // the spy and nothing is printed.
    QSignalSpy rapor(m_detay.get(), &TFrmFaturaDetay::raporIstendi);
    dugme("btnBasim")->click();
    // One click, one request.
    ASSERT_EQ(rapor.size(), 1);
    EXPECT_EQ(rapor[0][0].value<FinansRaporu>(), FinansRaporu::Fatura);
    const rapor::Veri veri = rapor[0][1].value<rapor::Veri>();
    EXPECT_EQ(veri.ana.value("CARI_ISIM").toString(), QString::fromUtf8(F::CariIsim));
    EXPECT_EQ(veri.ana.value("FATIRS_NO").toString(), F::Fatura);
    EXPECT_EQ(veri.ana.value("IL").toString(), "ANKARA");
    EXPECT_NEAR(veri.ana.value("GENELTOPLAM").toDouble(), 500.50, 1e-9);
    EXPECT_NEAR(veri.ana.value("ARATOPLAM").toDouble(), 417.08, 1e-9);
    EXPECT_EQ(veri.ana.value("TARIH").toDateTime().date(), QDate(F::yil(), 2, 5));
    ASSERT_EQ(veri.satirlar.size(), 2);
    EXPECT_NEAR(veri.satirlar[0].value("ISK1").toDouble(), 10, 1e-9);
    EXPECT_NEAR(veri.satirlar[0].value("BRUT_TUTAR").toDouble(), 250, 1e-9);
    // The words line is "YALNIZ : " followed by TutarYaziyla(0, 500.50), the general total.
    EXPECT_EQ(veri.degiskenler.value("YaziIle").toString(), "YALNIZ : " + TutarYaziyla(0, 500.50));
}

// "E-Belge Getir" opens the portal for a sales invoice only; "Kargom Nerede" takes the
// last six characters of the number, or all of a shorter one.
TEST_P(TFrmFaturaDetayTest, ElectronicDocumentAndShipmentNumber)
{
    ac(F::Fatura, F::gun(F::yil(), 2, 5));
    dugme("btnEBelge")->click();
    // The shipment click goes to m_kargoNolari and not the browser, so the list holds only the
    // portal address.
    dugme("btnKargoNerede")->click();
    EXPECT_EQ(m_tarayici->acilanlar, QList<QUrl>{QUrl("https://portal.example/home/index?MusteriId=104729&uuid=uuid-zc-1&Tip=EFATURA")});

    // A dispatch note with an e-dispatch: the button shows, the click does nothing.
    const QDateTime gun = F::gun(F::yil(), 3, 3);
    // A type 3 document A12 on 3 March with an EIRSALIYE row gives a dispatch note that has an
    // e-dispatch.
    F::fatura(baglanti(), "A12", gun, "3", 10, 1);
    F::calistir(baglanti(), "INSERT INTO TBLEBELGE (BELGE_NO, CARI_KODU, FTIRSIP, TIP, UUID) VALUES ('A12', :C, '3',"
                            " 'EIRSALIYE', 'uuid-i')", {{"C", QString::fromLatin1(F::Cari)}});
    // Cleared so that only the second form's calls are counted.
    m_tarayici->acilanlar.clear();
    ac("A12", gun);
    EXPECT_TRUE(dugme("btnEBelge")->isVisibleTo(m_detay.get()));
    dugme("btnEBelge")->click();
    dugme("btnKargoNerede")->click();
    // Nothing reached the browser for the dispatch note.
    EXPECT_TRUE(m_tarayici->acilanlar.isEmpty());
    // 123456 is the first invoice's number cut to its last six characters; A12 is shorter and
    // passes whole.
    EXPECT_EQ(m_kargoNolari, (QStringList{"123456", "A12"}));
}

// A document without lines shows its header and an empty grid; an unknown one shows nothing;
// neither is an error.
TEST_P(TFrmFaturaDetayTest, WithoutLinesOrWithoutDocument)
{
    // EskiFatura, of 20 December last year, has a header but no lines and no e-document row.
    ac(F::EskiFatura, F::gun(F::yil() - 1, 12, 20));
    EXPECT_EQ(kutu("edtNumara"), F::EskiFatura);
    EXPECT_EQ(satirlar()->rowCount(), 0);
    EXPECT_FALSE(dugme("btnEBelge")->isVisibleTo(m_detay.get()));
    EXPECT_EQ(kutu("edtKargo"), "");

    ac(F::Fatura, F::gun(F::yil(), 2, 6)); // another day: no such document
    // The number box stays empty because no document matched.
    EXPECT_EQ(kutu("edtNumara"), "");
    EXPECT_EQ(satirlar()->rowCount(), 0);
    EXPECT_TRUE(m_mesajlar.isEmpty());
}

// The tracking dialog opens the carrier's page of the shipment, the number as a query value:
// the repository's stand-in page on loopback shows it in its title.
TEST_P(TFrmFaturaDetayTest, TrackingDialogShowsTheShipment)
{
    // A server of its own, started for this test alone.
    OdemeSunucusu sunucu{QStringLiteral(DORVEX_SOURCE_DIR)};
    if (!sunucu.calisiyor())
        GTEST_SKIP() << "the demo page server could not be started";
    QString kok = sunucu.adres();
    // chop(1) drops the address's last character, giving a root without the ending separator, like
    // the other roots passed here.
    kok.chop(1);
    // The carrier root now points at the local server; the portal and account stay as
    // TarayiciYakalayici sets them.
    DisAdresler::adresleriAyarla({QStringLiteral("https://portal.example"), kok, QStringLiteral("123456789")});
    TfrmKargoNerede kargo;
    // +, &, = and the space must all be encoded inside a query value; the title shows whether the
    // number arrived unchanged.
    kargo.fKargoNo = QStringLiteral("1+&= 9");
    // The spy is attached before show(), so the first load cannot be missed.
    QSignalSpy bitti(kargo.web()->gorunum(), &QWebEngineView::loadFinished);
    kargo.show();
    ASSERT_TRUE(kosulBekle([&] { return !bitti.isEmpty(); }, 15000));
    EXPECT_TRUE(bitti[0][0].toBool());
    // The title arrives after the load ends, so the test waits for it.
    kosulBekle([&] { return kargo.web()->gorunum()->title() == "Gönderi 1+&= 9"; });
    EXPECT_EQ(kargo.web()->gorunum()->title(), "Gönderi 1+&= 9");
    EXPECT_EQ(kargo.windowTitle(), "Kargom Nerede");
}

// One run per entry of MotorlarListesi().
INSTANTIATE_TEST_SUITE_P(Motorlar, TFrmFaturaDetayTest, ::testing::ValuesIn(MotorlarListesi()), MotorTestAdi());

} // namespace
