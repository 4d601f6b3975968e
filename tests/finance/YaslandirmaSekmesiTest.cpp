/*
 * Checks the aging tab, the printed aging's data, the regional aging list and the Finance page's
 * special aging check against three customers written in SetUp. Every movement date is an offset
 * from today, so delays and due states come out the same on any run day. girisYap writes a login
 * row and switches the session between a representative and a customer. sekme() creates the tab on
 * first use and keeps it until TearDown, so repeated yukle calls refill the same grid.
 * SurecBayraklari::OturumAcik is set for each test and cleared after it.
 */
#include "session/OturumluTest.h"
#include "GeciciProgramKlasoru.h"
#include "common/HataGunlugu.h"
#include "data/Prosedur.h"
#include "common/SurecBayraklari.h"
#include "finance/BolgeYaslandirmaListesi.h"
#include "finance/FinansSayfasi.h"
#include "finance/YaslandirmaOkumalari.h"
#include "finance/YaslandirmaSekmesi.h"
#include "session/TProgramUser.h"
#include "settings/TProperties.h"
#include "ui/izgara/Izgara.h"
#include "ui/izgara/IzgaraAltBilgi.h"
#include "ui/izgara/IzgaraModeli.h"

#include <QAction>
#include <QFile>
#include <QScopeGuard>
#include <QLineEdit>
#include <QSet>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <memory>

namespace {

// The aging tab, the printed aging's data and the region list on the small demo world, with
// customers of the test whose debts are dated from today.
class YaslandirmaSekmesiTest : public OturumluTest
{
protected:
    void SetUp() override
    {
        OturumluTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // ZT001: an invoice 50 days late, then one due in 20 days. ZT002: the older document
        // is not due yet, the newer one is. ZT003 owes nothing.
        cari("ZT001", "Anadolu Fren Sistemleri");
        cari("ZT002", "Ege Rot Balans");
        cari("ZT003", "Peşin Ödeyen Oto");
        // ZT001 owes 1200.40 + 800 − 200.40 = 1800, and the payment settles F-101 down to 1000;
        // ZT003's 100 is paid back, leaving nothing.
        hareket("ZT001", "F-101", -80, -50, 1200.40, 0);
        hareket("ZT001", "F-102", -10, 20, 800, 0);
        hareket("ZT001", "T-1", -5, -5, 0, 200.40);
        // ZT002's F-201 is older, issued 60 days ago but due in 30 days; F-202 is newer and 10
        // days overdue.
        hareket("ZT002", "F-201", -60, 30, 500, 0);
        hareket("ZT002", "F-202", -30, -10, 250, 0);
        hareket("ZT003", "F-301", -30, -10, 100, 0);
        hareket("ZT003", "T-3", -20, -20, 0, 100);
        // Without this flag the region list reads nothing, as its last test shows.
        SurecBayraklari::OturumAcik = true;
    }
    void TearDown() override
    {
        // Both widgets go before the base ends the session they use.
        m_liste.reset();
        m_sekme.reset();
        SurecBayraklari::OturumAcik = false;
        OturumluTest::TearDown();
    }

    void cari(const char *kod, const char *isim)
    {
        // tb_carisabit holds the address, condition K07 and a 45-day term; the tab adds that term
        // to the weighted document date.
        calistir("INSERT INTO tb_carisabit (cari_kod, cari_isim, PLASIYER_KODU, KOSUL_KODU, ADRES1, IL, ILCE, TEL1, BOLGE,"
                 " VADE_GUNU) VALUES (:K, :I, 'P01', 'K07', 'Organize Sanayi 12. Cadde', 'BURSA', 'NİLÜFER',"
                 " '0224 333 44 55', 'Marmara', 45)",
                 {{"K", kod}, {"I", QString::fromUtf8(isim)}});
        // TBLCASABIT supplies header boxes: KULL2S for OPS, KULL3S for SCL, KULL4S for the note,
        // KULL6S for MKO, and KULL8S and KULL8N for the control text and its 15000 amount.
        calistir("INSERT INTO TBLCASABIT (CARI_KOD, CARI_ISIM, KULL2S, KULL3S, KULL4S, KULL6S, KULL8S, KULL8N)"
                 " VALUES (:K, :I, 'OPS-A', 'SCL-B', 'Ay sonu öder', 'MKÖ-C', 'Limit', 15000)",
                 {{"K", kod}, {"I", QString::fromUtf8(isim)}});
    }
    void hareket(const char *cari, const char *belge, int tarih, int vade, double borc, double alacak)
    {
        // tarih and vade are day offsets from today: F-101 with -80 and -50 was issued 80 days ago
        // and fell due 50 days ago, the 50-day delay the tests expect. Documents carry 11:00 and
        // due dates midnight.
        const QDate bugun = QDate::currentDate();
        calistir("INSERT INTO TBLCAHAR (CARI_KOD, TARIH, VADE_TARIHI, BELGE_NO, ACIKLAMA, BORC, ALACAK)"
                 " VALUES (:C, :T, :V, :B, 'Satış faturası', :BORC, :ALACAK)",
                 {{"C", cari},
                  {"T", QDateTime(bugun.addDays(tarih), QTime(11, 0))},
                  {"V", QDateTime(bugun.addDays(vade), QTime(0, 0))},
                  {"B", belge},
                  {"BORC", borc},
                  {"ALACAK", alacak}});
    }

    // Logs the session in: a representative (P01, YONETIM) or a customer on his own account.
    void girisYap(const QString &kod, bool plasiyer, const QString &plasiyerKodu = QString())
    {
        TProgramUser &u = m_oturum->kullanici();
        // A representative gets PlasiyerKodu and no CariKodu, a customer the reverse;
        // CariPlasiyerKodu takes plasiyerKodu either way.
        u.Plasiyermi = plasiyer;
        u.KullaniciKodu = kod;
        u.PlasiyerKodu = plasiyer ? plasiyerKodu : QString();
        u.CariPlasiyerKodu = plasiyerKodu;
        u.CariKodu = plasiyer ? QString() : kod;
        // Absent values are written as typed NULL strings, so YONETIM, called without a code, gets
        // a NULL plasiyer_kodu.
        calistir("INSERT INTO tb_oturum (kullanici_kodu, is_plasiyer, cari_kodu, plasiyer_kodu, terminal_no)"
                 " VALUES (:K, :P, :C, :PK, 1)",
                 {{"K", kod},
                  {"P", plasiyer},
                  {"C", plasiyer ? QVariant(QMetaType::fromType<QString>()) : QVariant(kod)},
                  {"PK", plasiyerKodu.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(plasiyerKodu)}});
        // The newest row is the login just written.
        m_oturum->dbSirket().setOturumNo(satirlar("SELECT MAX(oturum_id) FROM tb_oturum").value(0).value(0).toLongLong());
    }

    YaslandirmaSekmesi &sekme()
    {
        // Built and shown on first use only.
        if (!m_sekme) {
            m_sekme = std::make_unique<YaslandirmaSekmesi>(*m_oturum);
            m_sekme->resize(1100, 500);
            m_sekme->show();
        }
        return *m_sekme;
    }
    QString kutu(const char *ad) { return sekme().findChild<QLineEdit *>(ad)->text(); }
    IzgaraModeli *model() { return sekme().izgara()->model(); }
    QColor arkaPlan(int satir)
    {
        // Column 0's background stands for the whole row's colour.
        return model()->data(model()->index(satir, 0), Qt::BackgroundRole).value<QColor>();
    }

    std::unique_ptr<YaslandirmaSekmesi> m_sekme;
    std::unique_ptr<BolgeYaslandirmaListesi> m_liste;
};

TEST_P(YaslandirmaSekmesiTest, TabShowsTheOpenDebtsWithTheDueOnesRed)
{
    girisYap("P01", true, "P01");
    // yukle returns whether the first row is overdue.
    ASSERT_TRUE(sekme().yukle("ZT001")) << "the first row is 50 days late";
    ASSERT_EQ(model()->rowCount(), 2);
    // The payment of 200.40 settles part of the invoice due first.
    EXPECT_EQ(model()->deger(0, "fisno").toString(), "F-101");
    // 1200.40 minus the 200.40 payment.
    EXPECT_DOUBLE_EQ(model()->deger(0, "tutar").toDouble(), 1000.0);
    EXPECT_EQ(model()->deger(0, "gun").toInt(), 50);
    EXPECT_DOUBLE_EQ(model()->deger(1, "tutar").toDouble(), 800.0);
    EXPECT_DOUBLE_EQ(model()->deger(1, "TOPLAM").toDouble(), 1800.0);
    // Row 0 is 50 days late and red; row 1 is due in 20 days and plain.
    EXPECT_EQ(arkaPlan(0), YaslandirmaSekmesi::vadeRengi());
    EXPECT_NE(arkaPlan(1), YaslandirmaSekmesi::vadeRengi());
    EXPECT_EQ(YaslandirmaSekmesi::vadeRengi(), QColor(0xFF, 0x77, 0x77));

    EXPECT_EQ(kutu("edtYasKod"), "ZT001");
    EXPECT_EQ(kutu("edtYasUnvan"), "Anadolu Fren Sistemleri");
    EXPECT_EQ(kutu("edtYasAdres"), "Organize Sanayi 12. Cadde");
    EXPECT_EQ(kutu("edtYasIl"), "BURSA");
    EXPECT_EQ(kutu("edtYasIlce"), "NİLÜFER");
    EXPECT_EQ(kutu("edtYasTelefon"), "0224 333 44 55");
    EXPECT_EQ(kutu("edtYasMKO"), "MKÖ-C");
    EXPECT_EQ(kutu("edtYasOPS"), "OPS-A");
    EXPECT_EQ(kutu("edtYasSCL"), "SCL-B");
    EXPECT_EQ(kutu("edtYasNot"), "Ay sonu öder");
    // The delay box shows the first row's days.
    EXPECT_EQ(kutu("edtYasGecikmeGun"), "50");
    // Weighted document date (1000 × -80 + 800 × -10) / 1800 = -48.9 → -49, plus 45 days.
    EXPECT_EQ(kutu("edtYasOdemeVade"), QDate::currentDate().addDays(-4).toString("dd.MM.yyyy"));
    EXPECT_EQ(kutu("edtYasVadeKontrol"), "Limit");
    // 15000 written with dot thousands and comma decimals.
    EXPECT_EQ(kutu("edtYasVadeKontrolTutar"), "15.000,00");

    // Footer: the sum of the amounts and the longest delay under the days.
    IzgaraAltBilgi *alt = sekme().izgara()->altBilgi();
    ASSERT_EQ(alt->ogeler().size(), 2);
    // Footer items: 1000 + 800 = 1800 for the amounts, and the largest delay, 50, under the days
    // column.
    EXPECT_DOUBLE_EQ(alt->deger(0).toDouble(), 1800.0);
    EXPECT_EQ(alt->deger(1).toInt(), 50);
    EXPECT_EQ(alt->kolonu(1), model()->kolonSirasi("gun"));
    // The red flag and the delay are declared with the grid but never shown.
    EXPECT_TRUE(sekme().izgara()->gorunum()->isColumnHidden(model()->kolonSirasi("KirmiziMi")));
    EXPECT_TRUE(sekme().izgara()->gorunum()->isColumnHidden(model()->kolonSirasi("telafi")));
}

TEST_P(YaslandirmaSekmesiTest, OnlyTheFirstRowDecides)
{
    girisYap("P01", true, "P01");
    // Rows run by document date, so F-201, not yet due, comes first and decides false.
    EXPECT_FALSE(sekme().yukle("ZT002")) << "the older document is not due yet";
    ASSERT_EQ(model()->rowCount(), 2);
    EXPECT_NE(arkaPlan(0), YaslandirmaSekmesi::vadeRengi());
    EXPECT_EQ(arkaPlan(1), YaslandirmaSekmesi::vadeRengi()) << "a later row is red all the same";
}

TEST_P(YaslandirmaSekmesiTest, ACustomerWithoutDebtClearsTheHeader)
{
    girisYap("P01", true, "P01");
    ASSERT_TRUE(sekme().yukle("ZT001"));
    ASSERT_EQ(kutu("edtYasUnvan"), "Anadolu Fren Sistemleri");
    // The same tab is refilled, so any box not cleared would still show ZT001's value.
    EXPECT_FALSE(sekme().yukle("ZT003"));
    EXPECT_EQ(model()->rowCount(), 0);
    for (const char *ad : {"edtYasKod", "edtYasUnvan", "edtYasAdres", "edtYasGecikmeGun", "edtYasOdemeVade", "edtYasMKO"})
        EXPECT_TRUE(kutu(ad).isEmpty()) << ad << " still shows " << kutu(ad).toStdString();
}

TEST_P(YaslandirmaSekmesiTest, RedFlagReadsAnyYesNoValue)
{
    // Each case pairs a value with kirmiziMi's answer, where nullopt means unreadable: any nonzero
    // number is yes (2 gives true), a null QVariant is no, and text or dates that are no yes/no
    // give nullopt.
    const struct
    {
        QVariant deger;
        std::optional<bool> beklenen;
    } durumlar[] = {
        {true, true},     {false, false}, {1, true},          {0, false},    {qlonglong(2), true},
        {"1", true},      {"0", false},   {"true", true},     {"f", false},  {QVariant(), false},
        {"belki", std::nullopt},          {QDate(2026, 1, 1), std::nullopt},
    };
    for (const auto &d : durumlar)
        EXPECT_EQ(YaslandirmaSekmesi::kirmiziMi(d.deger), d.beklenen) << d.deger.toString().toStdString();
}

// A flag that is no yes/no draws the rows plain and leaves one line in the error log per
// filling, however often the rows are painted.
TEST_P(YaslandirmaSekmesiTest, AFlagThatCannotBeReadIsLoggedOncePerFilling)
{
    GeciciProgramKlasoru klasor;
    ASSERT_TRUE(klasor.gecerli());
    const std::shared_ptr<const Prosedur> asil = ProsedurKaydi::bul("qp_GetYaslandirmaRNK");
    ASSERT_TRUE(asil);
    // A copy of the registered procedure keeps everything but the body, which returns 'belki' as
    // the flag for every debit row, with fixed days and totals.
    Prosedur bozuk = *asil;
    bozuk.govde = [](ProsedurBaglami &b) {
        b.sonuc("SELECT h.TARIH AS tarih, h.BELGE_NO AS fisno, h.ACIKLAMA AS aciklama, h.VADE_TARIHI AS vade,"
                " h.BORC AS tutar, 5 AS gun, h.BORC AS TOPLAM, 5.0 AS ORTALAMA, 'belki' AS Kirmizimi, 5 AS telafi"
                " FROM TBLCAHAR h WHERE h.CARI_KOD = :CARIKOD AND h.BORC > 0 ORDER BY h.TARIH");
    };
    // Removed before adding, so one procedure stays registered under this name.
    ProsedurKaydi::kaldir("qp_GetYaslandirmaRNK");
    ProsedurKaydi::ekle(bozuk);
    // Puts the original back at scope end, also when an ASSERT returns early, so other tests get
    // the real procedure.
    const auto geriKoy = qScopeGuard([asil] {
        ProsedurKaydi::kaldir("qp_GetYaslandirmaRNK");
        ProsedurKaydi::ekle(*asil);
    });
    // Counts occurrences of KirmiziMi in the error log; a log that cannot be opened counts as 0.
    auto gunlukSatirlari = [] {
        QFile f(HataGunlugu::dosyaYolu());
        if (!f.open(QIODevice::ReadOnly))
            return 0;
        return int(QString::fromUtf8(f.readAll()).count("KirmiziMi"));
    };

    girisYap("P01", true, "P01");
    EXPECT_FALSE(sekme().yukle("ZT001")) << "an unreadable first flag is no red row";
    ASSERT_EQ(model()->rowCount(), 2);
    // Three paints of both rows must add no further log line.
    for (int tekrar = 0; tekrar < 3; ++tekrar) {
        sekme().grab();
        for (int s = 0; s < model()->rowCount(); ++s)
            EXPECT_NE(arkaPlan(s), YaslandirmaSekmesi::vadeRengi());
    }
    EXPECT_EQ(gunlukSatirlari(), 1);
    // A new filling may log once more.
    sekme().yukle("ZT001");
    sekme().grab();
    EXPECT_EQ(gunlukSatirlari(), 2) << "the next filling may log again";
    EXPECT_TRUE(m_mesajlar.isEmpty()) << "no message box per painted row";
}

TEST_P(YaslandirmaSekmesiTest, PrintedAgingNamesTheConditionOnlyForARepresentative)
{
    m_oturum->ayarlar().FirmaUnvan = "Dorvex Otomotiv A.Ş.";
    girisYap("P01", true, "P01");
    // As a representative, so the condition code is filled in.
    std::optional<rapor::Veri> veri = yaslandirmaRaporVerisi(*m_oturum, "ZT001");
    ASSERT_TRUE(veri);
    const QVariantMap &d = veri->degiskenler;
    EXPECT_EQ(d.value("KOSUL").toString(), "K07");
    EXPECT_EQ(d.value("FirmaUnvan").toString(), "Dorvex Otomotiv A.Ş.");
    EXPECT_EQ(d.value("CariKod").toString(), "ZT001");
    EXPECT_EQ(d.value("CariIsim").toString(), "Anadolu Fren Sistemleri");
    EXPECT_EQ(d.value("CariILCE").toString(), "NİLÜFER");
    // The variables keep their types: the delay an int, the debt total a double.
    EXPECT_EQ(d.value("CariGun").metaType().id(), QMetaType::Int);
    EXPECT_EQ(d.value("CariGun").toInt(), 50);
    EXPECT_EQ(d.value("BorcToplami").metaType().id(), QMetaType::Double);
    EXPECT_DOUBLE_EQ(d.value("BorcToplami").toDouble(), 1800.0);
    EXPECT_EQ(d.value("OdemeTarihi").toDate(), QDate::currentDate().addDays(-4));
    ASSERT_EQ(veri->satirlar.size(), 2);
    const QVariantMap &ilk = veri->satirlar[0];
    EXPECT_EQ(ilk.value("FISNO").toString(), "F-101");
    EXPECT_EQ(ilk.value("TARIH").toDateTime().date(), QDate::currentDate().addDays(-80));
    EXPECT_EQ(ilk.value("VADE").toDateTime().date(), QDate::currentDate().addDays(-50));
    EXPECT_DOUBLE_EQ(ilk.value("TUTAR").toDouble(), 1000.0);
    // ADAT is the amount times the days: 1000 × 50 = 50000.
    EXPECT_DOUBLE_EQ(ilk.value("ADAT").toDouble(), 50000.0);
    EXPECT_EQ(ilk.value("GUN").toInt(), 50);

    // The customer printing his own aging does not see his condition code.
    girisYap("ZT001", false);
    veri = yaslandirmaRaporVerisi(*m_oturum, "ZT001");
    ASSERT_TRUE(veri);
    EXPECT_TRUE(veri->degiskenler.value("KOSUL").toString().isEmpty());
    EXPECT_EQ(veri->satirlar.size(), 2);

    // Nothing owed: no data, and the button's positive message.
    EXPECT_FALSE(YaslandirmaRaporu(*m_oturum, "ZT003"));
    girisYap("P01", true, "P01");
    EXPECT_FALSE(YaslandirmaRaporu(*m_oturum, "ZT003"));
    ASSERT_EQ(m_mesajlar.size(), 2);
    EXPECT_EQ(m_mesajlar[1].metin, "Müşterinin borcu bulunmamaktadır.");
    EXPECT_EQ(m_mesajlar[1].mesajTuru, MesajTuru::Olumlu);
    m_mesajlar.clear();
    // With debt the report proceeds and shows no message.
    EXPECT_TRUE(YaslandirmaRaporu(*m_oturum, "ZT001"));
    EXPECT_TRUE(m_mesajlar.isEmpty());
}

TEST_P(YaslandirmaSekmesiTest, RegionListOfTheRepresentativeOrOfEveryone)
{
    // Collects the distinct PLASIYER_KODU values after hepsiniGetir(), so every row is counted.
    auto plasiyerleri = [this] {
        IzgaraModeli *m = m_liste->izgara()->model();
        m->hepsiniGetir();
        QSet<QString> kodlar;
        for (int s = 0; s < m->rowCount(); ++s)
            kodlar << m->deger(s, "PLASIYER_KODU").toString();
        return kodlar;
    };
    girisYap("P01", true, "P01");
    m_liste = std::make_unique<BolgeYaslandirmaListesi>(*m_oturum);
    m_liste->btnYaslandirmaYenileClick();
    IzgaraModeli *m = m_liste->izgara()->model();
    // A representative sees only his own customers.
    EXPECT_EQ(plasiyerleri(), QSet<QString>{"P01"});
    int zt001 = -1;
    for (int s = 0; s < m->rowCount(); ++s)
        if (m->deger(s, "CARI_KOD").toString() == "ZT001")
            zt001 = s;
    ASSERT_GE(zt001, 0);
    // 1000 are 50 days late, 800 due in 20 days.
    EXPECT_DOUBLE_EQ(m->deger(zt001, "S1").toDouble(), 800.0);
    EXPECT_DOUBLE_EQ(m->deger(zt001, "S5").toDouble(), 1000.0);
    EXPECT_DOUBLE_EQ(m->deger(zt001, "BAKIYE").toDouble(), 1800.0);
    // Header of the last bucket.
    EXPECT_EQ(m->headerData(m->kolonSirasi("S6"), Qt::Horizontal).toString(), "[91..9999]");
    EXPECT_EQ(m->kolon(m->kolonSirasi("VADE")).bicim.desen(), ",0.;-,0.");

    // The row menu asks for the focused customer.
    QSignalSpy yaslandirma(m_liste.get(), &BolgeYaslandirmaListesi::yaslandirmaIstendi);
    QSignalSpy hareket(m_liste.get(), &BolgeYaslandirmaListesi::cariHareketIstendi);
    // The menu actions read the focused row, here ZT001's.
    m_liste->izgara()->gorunum()->setCurrentIndex(m->index(zt001, 0));
    m_liste->findChild<QAction *>("mmYalandrmaGster")->trigger();
    m_liste->findChild<QAction *>("mmCariHareketGster")->trigger();
    ASSERT_EQ(yaslandirma.size(), 1);
    EXPECT_EQ(yaslandirma[0][0].toString(), "ZT001");
    ASSERT_EQ(hareket.size(), 1);
    EXPECT_EQ(hareket[0][0].toString(), "ZT001");
    EXPECT_TRUE(m_liste->findChild<QAction *>("actExcelAktar"));

    // Management has no representative code: every representative's customers.
    girisYap("YONETIM", true);
    m_liste->btnYaslandirmaYenileClick();
    // More than one code shows that management's list is not filtered by representative.
    EXPECT_GT(plasiyerleri().size(), 1);
    EXPECT_TRUE(plasiyerleri().contains("P01"));

    // Without a login nothing is read.
    m_liste = std::make_unique<BolgeYaslandirmaListesi>(*m_oturum);
    // A new list with the flag off: refreshing sets no query and shows no rows.
    SurecBayraklari::OturumAcik = false;
    m_liste->btnYaslandirmaYenileClick();
    EXPECT_EQ(m_liste->izgara()->model()->rowCount(), 0);
    EXPECT_EQ(m_liste->izgara()->model()->sorgu(), nullptr);
}

// The special aging check of the Finance page: off, the tab never shows; on, it shows and
// comes to front only for a customer whose first row is due.
TEST_P(YaslandirmaSekmesiTest, SpecialAgingBringsTheTabForwardOnlyForADueFirstRow)
{
    girisYap("P01", true, "P01");
    FinansSayfasi sayfa(*m_oturum);
    QTabWidget *sekmeler = sayfa.sekmeler();
    QWidget *tab = sayfa.findChild<QWidget *>("tabYaslandirma");
    ASSERT_TRUE(tab);
    const auto cari = [&](const char *kod) { m_oturum->kullanici().CariKodu = QString::fromLatin1(kod); };

    // The setting is saved here and restored at scope end, so other tests see it unchanged.
    const bool onceki = m_oturum->ayarlar().OzelYaslandirma;
    const auto geriAl = qScopeGuard([&] { m_oturum->ayarlar().OzelYaslandirma = onceki; });
    // Off: the tab stays hidden for ZT001 even though its first row is overdue.
    m_oturum->ayarlar().OzelYaslandirma = false;
    cari("ZT001");
    EXPECT_FALSE(sayfa.ozelYaslandirma());
    EXPECT_FALSE(sekmeler->isTabVisible(sekmeler->indexOf(tab)));

    m_oturum->ayarlar().OzelYaslandirma = true;
    cari("ZT002");
    // ZT002's first row is not due: the tab shows with ZT002's data but does not come to the
    // front.
    EXPECT_FALSE(sayfa.ozelYaslandirma());
    EXPECT_TRUE(sekmeler->isTabVisible(sekmeler->indexOf(tab)));
    EXPECT_NE(sekmeler->currentWidget(), tab);
    EXPECT_EQ(sayfa.yaslandirmaSekmesi()->findChild<QLineEdit *>("edtYasKod")->text(), "ZT002");

    cari("ZT001");
    // Only CariKodu changed; ZT001's first row is overdue, so the call returns true and the tab
    // becomes current.
    EXPECT_TRUE(sayfa.ozelYaslandirma());
    EXPECT_EQ(sekmeler->currentWidget(), tab);
    EXPECT_EQ(sayfa.yaslandirmaSekmesi()->findChild<QLineEdit *>("edtYasKod")->text(), "ZT001");
}

INSTANTIATE_TEST_SUITE_P(Motorlar, YaslandirmaSekmesiTest, ::testing::ValuesIn(MotorlarListesi()), MotorTestAdi());

} // namespace
