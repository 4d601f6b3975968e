#include "session/OturumluTest.h"
#include "PencereSurucu.h"
#include "finance/TarayiciYakalayici.h"
#include "appdb/CariHareketFiksturu.h"
#include "common/DisAdresler.h"
#include "common/Kodlama.h"
#include "finance/FinansSayfasi.h"
#include "session/Oturum.h"
#include "session/TProgramUser.h"
#include "settings/TProperties.h"
#include "ui/KabukAc.h"
#include "ui/izgara/Izgara.h"
#include "ui/izgara/IzgaraModeli.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QUrlQuery>
#include <functional>
#include <memory>

namespace {

namespace F = CariHareketFiksturu;

// Acts on every modal window of the name that opens while it lives (closing it, unless the
// action ends it otherwise) and counts them: a window that should not open fails the test
// instead of hanging it, and nothing lingers into the next test.
class ModalSurucu
{
public:
    explicit ModalSurucu(const QString &ad, std::function<void(QWidget *)> eylem = {})
    {
        m_zaman.setInterval(10);
        QObject::connect(&m_zaman, &QTimer::timeout, [this, ad, eylem] {
            QWidget *p = QApplication::activeModalWidget();
            if (!p || p->objectName() != ad)
                return;
            ++m_sayi;
            if (eylem)
                eylem(p);
            if (p->isVisible())
                p->close();
        });
        m_zaman.start();
    }
    int sayi() const { return m_sayi; }

private:
    QTimer m_zaman;
    int m_sayi = 0;
};

// The Finance page on the hand-worked account of CariHareketFiksturu, the customer ZC001
// logged in at terminal 1. Addresses handed to the browser are caught, not opened.
class FinansSayfasiTest : public OturumluTest
{
protected:
    void SetUp() override
    {
        OturumluTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_tarayici = std::make_unique<TarayiciYakalayici>();
        F::kur(baglanti());
        musteriOturumu(QString::fromLatin1(F::Cari));
        TProgramUser &k = m_oturum->kullanici();
        k.TerninalNo = 1;
        k.Cariisim = QString::fromUtf8(F::CariIsim);
        k.CariAdres = QStringLiteral("Sanayi Sitesi 4. Blok No: 12");
        k.CariIl = QStringLiteral("ANKARA");
        k.CariIlce = QStringLiteral("YENİMAHALLE");
        k.CariTel = QStringLiteral("0 (312) 555 12 34");
        F::girisYap(m_oturum->dbSirket(), F::Cari, false);
        m_sayfa = std::make_unique<FinansSayfasi>(*m_oturum);
        m_sayfa->resize(1200, 700);
    }
    void TearDown() override
    {
        m_sayfa.reset();
        m_tarayici.reset();
        OturumluTest::TearDown();
    }

    template <typename T = QWidget>
    T *bul(const char *ad) { return m_sayfa->findChild<T *>(QLatin1String(ad)); }
    QString kutu(const char *ad) { return bul<QLineEdit>(ad)->text(); }
    IzgaraModeli *hareketler() { return m_sayfa->hareketIzgarasi()->model(); }
    void getir() { bul<QPushButton>("btnCariHesap")->click(); }
    int satirBul(const QString &belge)
    {
        for (int r = 0; r < hareketler()->rowCount(); ++r)
            if (hareketler()->deger(r, QStringLiteral("BELGE_NO")).toString() == belge)
                return r;
        return -1;
    }
    int kolon(const char *alan) { return hareketler()->kolonSirasi(QLatin1String(alan)); }
    void ciftTikla(const QString &belge, const char *alan)
    {
        m_sayfa->grdCarihareketViewCellDblClick(hareketler()->index(satirBul(belge), kolon(alan)));
    }

    std::unique_ptr<FinansSayfasi> m_sayfa;
    std::unique_ptr<TarayiciYakalayici> m_tarayici;
};

TEST_P(FinansSayfasiTest, TheStatementTabItsGridAndItsButtons)
{
    QTabWidget *sekmeler = bul<QTabWidget>("pgcFinans");
    ASSERT_EQ(sekmeler->count(), 2);
    EXPECT_EQ(sekmeler->widget(0)->objectName(), "tabCariHareket");
    EXPECT_EQ(sekmeler->tabText(0), "Cari Hareket");
    EXPECT_EQ(sekmeler->widget(1)->objectName(), "tabYaslandirma");
    EXPECT_FALSE(sekmeler->isTabVisible(1));
    const QStringList basliklar = {"Tarih", "Belge No", "Açıklama", "Plasiyer Kodu", "Vade Tarihi", "Borç", "Alacak",
                                   "Bakiye", "E-Belge", "Kargo Nerede"};
    for (int i = 0; i < basliklar.size(); ++i)
        EXPECT_EQ(hareketler()->headerData(i, Qt::Horizontal).toString(), basliklar[i]);
    QTableView *gorunum = bul<QTableView>("grdCarihareketView");
    for (const char *gizli : {"UUID", "TIP", "KARGOHTML", "HAREKET_TURU"})
        EXPECT_TRUE(gorunum->isColumnHidden(kolon(gizli))) << gizli;
    for (const auto &[ad, metin] : {std::pair{"btnCariHesap", "Cari Hesap Getir"}, {"btnCariPrint", "Cari Hesap Yazdır"},
                                    {"btnOncekiSene", "Önceki Sene "}, {"btnYaslandirma", "Yaşlandırma Hesapla"}})
        EXPECT_EQ(bul<QPushButton>(ad)->text(), QString::fromUtf8(metin));
    // "Yaşlandırma Hesapla" asks for the customer's aging printout with his open debts.
    QSignalSpy rapor(m_sayfa.get(), &FinansSayfasi::raporIstendi);
    bul<QPushButton>("btnYaslandirma")->click();
    ASSERT_EQ(rapor.size(), 1);
    EXPECT_EQ(rapor[0][0].value<FinansRaporu>(), FinansRaporu::Yaslandirma);
    const auto veri = rapor[0][1].value<rapor::Veri>();
    EXPECT_EQ(veri.degiskenler.value("CariKod").toString(), F::Cari);
    EXPECT_FALSE(veri.satirlar.isEmpty());
}

// The totals and which side the balance is on, for a debit, an exactly settled and a credit
// balance; a customer without movements shows zeros.
TEST_P(FinansSayfasiTest, LoadingShowsRowsTotalsAndTheBalanceSide)
{
    struct Durum
    {
        const char *ad;
        double ekAlacak; // a payment added before loading
        const char *borc, *alacak, *bakiye, *taraf;
    };
    const Durum durumlar[] = {
        {"debit balance", 0, "2.000,50", "700,00", "1.300,50", "Borç Bakiye"},
        {"settled exactly", 1300.50, "2.000,50", "2.000,50", "0,00", "Alacak Bakiye"},
        {"credit balance", 99.50, "2.000,50", "2.100,00", "99,50", "Alacak Bakiye"},
    };
    int satir = 5;
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        if (d.ekAlacak > 0) {
            F::hareket(baglanti(), F::gun(F::yil(), 3, 2), F::gun(F::yil(), 3, 2), "TAHSILAT9", "L", 0, d.ekAlacak);
            ++satir;
        }
        getir();
        EXPECT_EQ(hareketler()->rowCount(), satir);
        EXPECT_EQ(kutu("numBorcToplami"), d.borc);
        EXPECT_EQ(kutu("numAlacakToplami"), d.alacak);
        EXPECT_EQ(kutu("numBakiye"), d.bakiye);
        EXPECT_EQ(bul<QGroupBox>("grpBakiye")->title(), d.taraf);
        // The latest movement is the focused row.
        EXPECT_EQ(bul<QTableView>("grdCarihareketView")->currentIndex().row(), satir - 1);
    }
    EXPECT_EQ(hareketler()->data(hareketler()->index(0, kolon("BAKIYE"))).toString(), "300,00");
    EXPECT_EQ(hareketler()->data(hareketler()->index(0, kolon("TARIH"))).toString(),
              QString("20.12.%1").arg(F::yil() - 1));

    m_oturum->kullanici().CariKodu = QString::fromLatin1(F::BosCari);
    F::girisYap(m_oturum->dbSirket(), F::BosCari, false);
    getir();
    EXPECT_EQ(hareketler()->rowCount(), 0);
    for (const char *ad : {"numBorcToplami", "numAlacakToplami", "numBakiye"})
        EXPECT_EQ(kutu(ad), "0,00") << ad;
    EXPECT_TRUE(m_mesajlar.isEmpty());
}

// The monthly debt is read only with AylikBorcGoster; another customer empties the grid.
TEST_P(FinansSayfasiTest, MonthlyDebtOnlyWithItsSettingAndACustomerSwitchClears)
{
    getir();
    EXPECT_EQ(m_sayfa->aylikBorcIzgarasi()->model()->sorgu(), nullptr) << "qp_GetAylikBorc ran with the setting off";
    m_oturum->ayarlar().AylikBorcGoster = true;
    getir();
    EXPECT_EQ(m_sayfa->aylikBorcIzgarasi()->model()->rowCount(), 3);
    EXPECT_EQ(m_sayfa->aylikBorcIzgarasi()->model()->data(m_sayfa->aylikBorcIzgarasi()->model()->index(0, 1)).toString(),
              "600,00");

    m_sayfa->musteriSecildi();
    EXPECT_EQ(hareketler()->rowCount(), 0);
    EXPECT_EQ(m_sayfa->aylikBorcIzgarasi()->model()->rowCount(), 0);
    for (const char *ad : {"numBorcToplami", "numAlacakToplami", "numBakiye"})
        EXPECT_EQ(kutu(ad), "0,00") << ad;
}

// Double clicks: the e-document and the tracking page only on "Getir", with encoded query
// values; an address from the database that is no web address is refused; an invoice row
// opens the invoice detail, a payment row nothing.
TEST_P(FinansSayfasiTest, DrillDownPerColumn)
{
    getir();
    ciftTikla(F::Fatura, "EBELGE");
    ciftTikla("DEVIR", "EBELGE");
    ciftTikla(F::Fatura, "KARGO");
    ciftTikla(F::EskiFatura, "KARGO");
    ciftTikla(F::KodluFatura, "KARGO");
    ciftTikla("TAHSILAT1", "KARGO");
    const QList<QUrl> beklenen = {
        QUrl("https://portal.example/home/index?MusteriId=104729&uuid=uuid-zc-1&Tip=EFATURA"),
        QUrl("https://kargo.example/iactive/mngkargo_gonderitakip.asp?txtSiparisNo=123456&musterino=123456789"),
        QUrl("https://kargo.example/iactive/mngkargo_gonderitakip.asp?txtSiparisNo=1%2B%26%3D%209&musterino=123456789"),
    };
    EXPECT_EQ(m_tarayici->acilanlar, beklenen);
    EXPECT_EQ(QUrlQuery(m_tarayici->acilanlar.value(2)).queryItemValue("txtSiparisNo", QUrl::FullyDecoded), "1+&= 9");

    // The tracking address as the database gives it: anything but http(s) stays shut.
    for (const char *kotu : {"file:///etc/passwd", "javascript:alert(document.cookie)"}) {
        m_tarayici->acilanlar.clear();
        DisAdresler::adresleriAyarla({QStringLiteral("https://portal.example"), QString::fromLatin1(kotu), "1"});
        getir();
        ASSERT_TRUE(hareketler()->deger(satirBul(F::Fatura), "KARGOHTML").toString().startsWith(kotu));
        ciftTikla(F::Fatura, "KARGO");
        EXPECT_TRUE(m_tarayici->acilanlar.isEmpty()) << kotu;
    }

    // An invoice row: the invoice detail of that document, modal, with the customer's name.
    m_sayfa->setMusteriAdiKaynagi([] { return QStringLiteral("ZC001 - O'Neil Oto"); });
    QString numara, isim;
    {
        ModalSurucu surucu("TFrmFaturaDetay", [&](QWidget *p) {
            numara = p->findChild<QLineEdit *>("edtNumara")->text();
            isim = p->findChild<QLineEdit *>("edtCariIsim")->text();
        });
        ciftTikla(F::Fatura, "BELGE_NO");
        EXPECT_EQ(surucu.sayi(), 1);
    }
    EXPECT_EQ(numara, F::Fatura);
    EXPECT_EQ(isim, "ZC001 - O'Neil Oto");

    // A payment row and an opening balance open nothing (a dialog would be closed and told).
    ModalSurucu bekci("TFrmFaturaDetay");
    ciftTikla("TAHSILAT1", "TARIH");
    ciftTikla("DEVIR", "BORC");
    kosulBekle([] { return false; }, 300);
    EXPECT_EQ(bekci.sayi(), 0);
}

// The statement printout of any customer: typed values, the name as it is written; nothing
// for a customer without movements. Last year's: the session's customer, or the message.
TEST_P(FinansSayfasiTest, PrintoutsCarryTypedDataAndTheirNoRowsBehaviour)
{
    QSignalSpy rapor(m_sayfa.get(), &FinansSayfasi::raporIstendi);
    m_sayfa->CariHesapYazdir(QString::fromLatin1(F::Cari));
    ASSERT_EQ(rapor.size(), 1);
    EXPECT_EQ(rapor[0][0].value<FinansRaporu>(), FinansRaporu::CariHareket);
    rapor::Veri veri = rapor[0][1].value<rapor::Veri>();
    EXPECT_EQ(veri.degiskenler.value("CariIsim").toString(), QString::fromUtf8(F::CariIsim));
    EXPECT_EQ(veri.degiskenler.value("CariKod").toString(), F::Cari);
    EXPECT_EQ(veri.degiskenler.value("CariILCE").toString(), "YENİMAHALLE");
    EXPECT_EQ(veri.degiskenler.value("FirmaUnvan").toString(), m_oturum->ayarlar().FirmaUnvan);
    EXPECT_EQ(veri.degiskenler.value("ToplamBorc").metaType().id(), QMetaType::Double);
    EXPECT_NEAR(veri.degiskenler.value("ToplamBorc").toDouble(), 2000.50, 1e-9);
    EXPECT_NEAR(veri.degiskenler.value("ToplamAlacak").toDouble(), 700, 1e-9);
    EXPECT_NEAR(veri.degiskenler.value("Bakiye").toDouble(), 1300.50, 1e-9);
    ASSERT_EQ(veri.satirlar.size(), 5);
    EXPECT_EQ(veri.satirlar[0].value("TARIH").toDate(), QDate(F::yil() - 1, 12, 20));
    EXPECT_EQ(veri.satirlar[0].value("BELGE_NO").toString(), F::EskiFatura);
    EXPECT_NEAR(veri.satirlar[4].value("BAKIYE").toDouble(), 1300.50, 1e-9);

    m_sayfa->CariHesapYazdir(QString::fromLatin1(F::BosCari));
    EXPECT_EQ(rapor.size(), 1);
    EXPECT_TRUE(m_mesajlar.isEmpty());

    bul<QPushButton>("btnOncekiSene")->click();
    ASSERT_EQ(rapor.size(), 2);
    veri = rapor[1][1].value<rapor::Veri>();
    ASSERT_EQ(veri.satirlar.size(), 1);
    EXPECT_EQ(veri.satirlar[0].value("BELGE_NO").toString(), F::EskiFatura);
    EXPECT_NEAR(veri.degiskenler.value("ToplamBorc").toDouble(), 300, 1e-9);
    EXPECT_NEAR(veri.degiskenler.value("Bakiye").toDouble(), 300, 1e-9);
    EXPECT_EQ(veri.degiskenler.value("CariIsim").toString(), QString::fromUtf8(F::CariIsim));
    EXPECT_EQ(veri.degiskenler.value("CariTEL").toString(), "0 (312) 555 12 34");

    m_oturum->kullanici().CariKodu = QString::fromLatin1(F::BosCari);
    bul<QPushButton>("btnOncekiSene")->click();
    EXPECT_EQ(rapor.size(), 2);
    ASSERT_EQ(m_mesajlar.size(), 1);
    EXPECT_EQ(m_mesajlar[0].metin, "Önceki seneden cari hareketi bulunmamaktadır.");
    EXPECT_EQ(m_mesajlar[0].mesajTuru, MesajTuru::Olumlu);
}

// The password gate: a customer gives his terminal's password once per visit of the page; a
// wrong one is told and the prompt stays, cancelling sends him to the search page; a
// representative is never asked.
TEST_P(FinansSayfasiTest, PasswordGate)
{
    m_oturum->ayarlar().IsHesapPassword = true;
    F::calistir(baglanti(), "UPDATE tb_carisabit SET sifre1 = :S WHERE cari_kod = :K",
                {{"S", Md5Hex("gizli'1")}, {"K", QString::fromLatin1(F::Cari)}});
    QSignalSpy aramaya(m_sayfa.get(), &FinansSayfasi::aramaSayfasinaDonulmeli);

    // Wrong, then cancelled.
    bool acikKaldi = false;
    QString kullanici;
    {
        ModalSurucu surucu("TfrmNetsisSifre", [&](QWidget *p) {
            kullanici = p->findChild<QLineEdit *>("edtKullaniciAdi")->text();
            p->findChild<QLineEdit *>("edtSifre")->setText("yanlis");
            p->findChild<QPushButton *>("btnTamam")->click();
            acikKaldi = p->isVisible();
            p->findChild<QPushButton *>("btnIptal")->click();
        });
        m_sayfa->show();
        ASSERT_TRUE(kosulBekle([&] { return !aramaya.isEmpty(); }));
        EXPECT_EQ(surucu.sayi(), 1);
    }
    EXPECT_EQ(kullanici, F::Cari);
    EXPECT_TRUE(acikKaldi);
    ASSERT_EQ(m_mesajlar.size(), 1);
    EXPECT_EQ(m_mesajlar[0].metin, "Gridiğiniz bilgiler yanlış tekrar deneyiniz..");
    EXPECT_EQ(m_mesajlar[0].mesajTuru, MesajTuru::Dikkat);
    EXPECT_EQ(m_sayfa->sifreBayragi(), 0);

    // Right: asked once for the visit; a new visit asks again.
    {
        ModalSurucu dogruSifre("TfrmNetsisSifre", [](QWidget *p) {
            p->findChild<QLineEdit *>("edtSifre")->setText("gizli'1");
            p->findChild<QPushButton *>("btnTamam")->click();
        });
        m_sayfa->btnFinansClick();
        ASSERT_TRUE(kosulBekle([&] { return m_sayfa->sifreBayragi() == 1; }));
        EXPECT_EQ(dogruSifre.sayi(), 1);
        bul<QTabWidget>("pgcFinans")->setTabVisible(1, true);
        bul<QTabWidget>("pgcFinans")->setCurrentIndex(1);
        bul<QTabWidget>("pgcFinans")->setCurrentIndex(0);
        kosulBekle([] { return false; }, 200);
        EXPECT_EQ(dogruSifre.sayi(), 1) << "asked twice within one visit";
        m_sayfa->hide(); // the page left
        EXPECT_EQ(m_sayfa->sifreBayragi(), 0);
        m_sayfa->show();
        ASSERT_TRUE(kosulBekle([&] { return m_sayfa->sifreBayragi() == 1; }));
        EXPECT_EQ(dogruSifre.sayi(), 2);
    }
    EXPECT_EQ(aramaya.size(), 1);

    // A representative: never asked.
    m_sayfa->hide();
    m_oturum->kullanici().Plasiyermi = true;
    ModalSurucu bekci("TfrmNetsisSifre");
    m_sayfa->show();
    kosulBekle([] { return false; }, 400);
    EXPECT_EQ(bekci.sayi(), 0);
    EXPECT_EQ(aramaya.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Motorlar, FinansSayfasiTest, ::testing::ValuesIn(MotorlarListesi()), MotorTestAdi());

} // namespace
