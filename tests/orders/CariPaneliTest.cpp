/*
 * Runs the customer panel against every database engine in MotorlarListesi, on the demo world plus
 * the customers added by carileriEkle. Each test builds a session with quick customer cards
 * enabled and a CariPaneli on it. The tests drive its four filter buttons and the search field,
 * then read the card codes through CariKartModeli roles. The expected lists come from direct SQL
 * or from the same text folding the search uses. Restriction fragments from PlasiyerCariKisit,
 * statement errors shown through the captured messages, and the cariSecildi signal are checked as
 * well. The last test checks the text format of card amounts.
 */
#include "GeciciProgramKlasoru.h"
#include "appdb/MetinKatlama.h"
#include "appdb/DemoDunyaliMotorTesti.h"
#include "demo/DemoDunyasi.h"
#include "common/Mesajlar.h"
#include "common/Metin.h"
#include "data/Sorgu.h"
#include "session/Oturum.h"
#include "orders/CariKartlari.h"
#include "orders/CariPaneli.h"
#include "settings/TProperties.h"
#include "PencereSurucu.h"

#include <QLineEdit>
#include <QListView>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <memory>

namespace {

// A fragment in the form PlasiyerCariKisit holds. The panel appends such fragments to its
// statement as they are. This one keeps only customers of representative P99, which the cases
// below expect to be ZZ901 and ZZ902.
const QString P99Kisiti = "AND CARI_KOD IN (SELECT cari_kod FROM tb_carisabit WHERE PLASIYER_KODU = 'P99')";

class CariPaneliTest : public DemoDunyaliMotorTesti
{
protected:
    void SetUp() override
    {
        // If the base setup skipped or failed, there is no database to build a session on, so
        // nothing else is set up.
        DemoDunyaliMotorTesti::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        carileriEkle(LiteralCariler);
        m_oturum = std::make_unique<Oturum>(baglanti().ayarlar());
        m_oturum->dbSirket().ac();
        // With this setting off, the panel loads nothing, as WithTheSettingOffNothingLoads checks.
        m_oturum->ayarlar().SepetRehber_HizliCari = true;
        // The 30-day grace period is only the starting value. The overdue test overrides it.
        m_oturum->ayarlar().Vade_GecmisGun = 30;
        m_oturum->kullanici().Plasiyermi = true;
        // The panel is built on the session object, so the session must outlive it.
        m_panel = std::make_unique<CariPaneli>(*m_oturum);
        m_panel->resize(260, 600);
    }
    void TearDown() override
    {
        // The panel is released before the session it was built on, and the message catcher is
        // unhooked before the base tears the database down.
        m_panel.reset();
        m_oturum.reset();
        MesajYakalayiciAyarla(nullptr);
        DemoDunyaliMotorTesti::TearDown();
    }

    QListView *kartGorunumu() const { return m_panel->findChild<QListView *>("cvPersons"); }
    // The filter buttons are found by objectName: btnTumCari, btnSepetCari, btnOnlineCari and
    // btnAraCari.
    QToolButton *dugme(const char *ad) const { return m_panel->findChild<QToolButton *>(ad); }

    void tikla(const char *ad) { dugme(ad)->click(); }

    // Types the text into the search field and presses Enter there.
    void ara(const QString &yazilan)
    {
        auto *alan = m_panel->findChild<QLineEdit *>("edtSepetCari");
        alan->setText(yazilan);
        // Return in the search field is the search trigger that ara tests use, separate from
        // clicking btnAraCari.
        QTest::keyClick(alan, Qt::Key_Return);
    }

    // The codes on the cards, in their order.
    QStringList kartlar() const
    {
        QStringList kodlar;
        const QAbstractItemModel *m = kartGorunumu()->model();
        for (int r = 0; r < m->rowCount(); ++r)
            kodlar << m->index(r, 0).data(CariKartModeli::KodRolu).toString();
        return kodlar;
    }

    QStringList kodlar(const QString &sql)
    {
        QStringList liste;
        Sorgu q(baglanti(), sql);
        // Collects the first column of every row the statement returns.
        for (q.ac(); !q.sonda(); q.sonraki())
            liste << q.kayit().value(0).toString();
        return liste;
    }

    void calistir(const QString &sql)
    {
        Sorgu(baglanti(), sql).calistir();
    }

    // The text of the active filter button.
    QString etkinMod() const
    {
        QStringList etkin;
        for (const char *ad : {"btnTumCari", "btnSepetCari", "btnOnlineCari", "btnAraCari"})
            if (dugme(ad)->isChecked())
                etkin << dugme(ad)->text();
        return etkin.join(',');
    }

    // Declared before the session and panel, so it is destroyed after them, and the program folder
    // exists for as long as TProperties can write Ayarlar.ini.
    GeciciProgramKlasoru m_klasor; // TProperties writes Ayarlar.ini into the program folder
    std::unique_ptr<Oturum> m_oturum;
    std::unique_ptr<CariPaneli> m_panel;
};

TEST_P(CariPaneliTest, EveryModeListsItsCustomersSortedByCode)
{
    // Ara's expectation from the folding the database applies: the typed text in its
    // legacy letter form, found anywhere in the code followed by the name.
    QList<std::pair<QString, QString>> cariler;
    {
        Sorgu q(baglanti(), "SELECT cari_kod, cari_isim FROM tb_carisabit");
        for (q.ac(); !q.sonda(); q.sonraki())
            cariler.append({q.kayit().value(0).toString(), q.kayit().value(1).toString()});
    }
    // The search is mirrored in the test. The typed text goes through TurkceHarfCevir and then
    // engChange, and it must occur in engChange of code followed by name. The result is sorted to
    // match the panel's code order.
    auto icerenler = [&](const QString &yazilan) {
        QStringList liste;
        for (const auto &[kod, isim] : cariler)
            if (engChange(kod + isim).contains(engChange(TurkceHarfCevir(yazilan))))
                liste << kod;
        liste.sort();
        return liste;
    };

    const QStringList hepsi = kodlar("SELECT cari_kod FROM tb_carisabit ORDER BY cari_kod");
    const QStringList sepettekiler = kodlar("SELECT cari_kod FROM tb_carisabit WHERE cari_kod IN "
                                            "(SELECT cari_kodu FROM tb_sepet) ORDER BY cari_kod");
    // Between two customers and all but two, the basket list differs from the full list in both
    // size and content, so Sepet and Tümü cannot be confused.
    ASSERT_GT(sepettekiler.size(), 1);
    ASSERT_LT(sepettekiler.size(), hepsi.size() - 1);

    const struct
    {
        const char *dugme;
        const char *yazilan;
        QStringList beklenen;
        const char *mod;
    } durumlar[] = {
        {"btnSepetCari", "", sepettekiler, "Sepet"},
        {"btnTumCari", "", hepsi, "Tümü"},
        {"btnAraCari", "oto", icerenler("oto"), "Ara"},
        {"btnAraCari", "YILDIRIM", icerenler("YILDIRIM"), "Ara"},
        {"btnAraCari", "şubesi", icerenler("şubesi"), "Ara"},
        {"btnAraCari", "C001", icerenler("C001"), "Ara"},
        {"btnOnlineCari", "", {}, "Online"}, // nobody has logged in
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(std::string(d.dugme) + " " + d.yazilan);
        // The text is set before every click. Modes other than Ara must ignore it, and Ara must
        // use it.
        m_panel->findChild<QLineEdit *>("edtSepetCari")->setText(QString::fromUtf8(d.yazilan));
        tikla(d.dugme);
        EXPECT_EQ(kartlar(), d.beklenen);
        EXPECT_EQ(etkinMod(), QString::fromUtf8(d.mod));
        // A search expectation that matched nobody or everybody would not show that filtering
        // happened, so both extremes are excluded.
        if (QString::fromUtf8(d.mod) == "Ara") {
            EXPECT_GT(d.beklenen.size(), 0);
            EXPECT_LT(d.beklenen.size(), hepsi.size());
        }
    }
    EXPECT_TRUE(m_mesajlar.isEmpty()) << m_mesajlar.value(0).metin.toStdString();
}

TEST_P(CariPaneliTest, CardsCarryTheViewsFiguresWithOverdueFromTheGracePeriodSetting)
{
    // Balances straight from the ERP movements, names and conditions from the master.
    QHash<QString, CariKarti> beklenen;
    Sorgu q(baglanti(), "SELECT c.cari_kod, c.cari_isim, c.KOSUL_KODU, "
                        "(SELECT SUM(h.BORC - h.ALACAK) FROM TBLCAHAR h WHERE h.CARI_KOD = c.cari_kod) "
                        "FROM tb_carisabit c");
    for (q.ac(); !q.sonda(); q.sonraki()) {
        const QSqlRecord r = q.kayit();
        beklenen.insert(r.value(0).toString(),
                        {r.value(0).toString(), r.value(1).toString(), r.value(2).toString(), r.value(3).toDouble(), 0});
    }

    // Sets the grace days, reloads through Tümü, and checks every card's name, condition and
    // balance. It also checks that each card's overdue amount lies between 0 and its positive
    // balance. The sum of overdue amounts is returned.
    auto gecikmeler = [&](int vadeGun) {
        m_oturum->ayarlar().Vade_GecmisGun = vadeGun;
        tikla("btnTumCari");
        double toplam = 0;
        const QAbstractItemModel *m = kartGorunumu()->model();
        EXPECT_EQ(m->rowCount(), beklenen.size());
        for (int r = 0; r < m->rowCount(); ++r) {
            const QModelIndex i = m->index(r, 0);
            const CariKarti &b = beklenen.value(i.data(CariKartModeli::KodRolu).toString());
            EXPECT_EQ(i.data(CariKartModeli::IsimRolu).toString(), b.isim);
            EXPECT_EQ(i.data(CariKartModeli::KosulKoduRolu).toString(), b.kosulKodu);
            EXPECT_NEAR(i.data(CariKartModeli::BakiyeRolu).toDouble(), b.bakiye, 0.005) << b.kod.toStdString();
            const double gecikme = i.data(CariKartModeli::GecikmeRolu).toDouble();
            EXPECT_GE(gecikme, 0);
            // A negative balance caps overdue at 0, within half a cent.
            EXPECT_LE(gecikme, qMax(0.0, b.bakiye) + 0.005) << b.kod.toStdString();
            toplam += gecikme;
        }
        return toplam;
    };
    // Zero days counts every open movement as due, while 3650 days counts far fewer. So the first
    // total must be larger and above zero.
    const double vadesiz = gecikmeler(0);
    const double uzunVade = gecikmeler(3650);
    EXPECT_GT(vadesiz, uzunVade) << "a longer grace period leaves less overdue";
    EXPECT_GT(vadesiz, 0);
}

TEST_P(CariPaneliTest, AraWithAnEmptyFieldChangesNothing)
{
    tikla("btnSepetCari");
    const QStringList once = kartlar();
    ASSERT_FALSE(once.isEmpty());
    // A new basket that a reload would show.
    const QString yeni = kodlar("SELECT cari_kod FROM tb_carisabit WHERE cari_kod NOT IN "
                                "(SELECT cari_kodu FROM tb_sepet) ORDER BY cari_kod").value(0);
    ASSERT_FALSE(yeni.isEmpty());
    // A new basket row for a customer not yet in the basket is invisible until the panel reloads.
    calistir("INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar) VALUES ('" + yeni + "', 'X1', 1)");

    // With an empty field, neither Return nor the Ara button reloads or switches mode. The cards
    // and the Sepet button both stay as they were.
    ara("");
    EXPECT_EQ(kartlar(), once);
    tikla("btnAraCari");
    EXPECT_EQ(kartlar(), once);
    EXPECT_EQ(etkinMod(), "Sepet");
    EXPECT_EQ(m_panel->mod(), CariPaneli::Mod::Sepet);

    // A real reload does pick up the new basket row, so the unchanged list above is not a stale
    // database.
    tikla("btnSepetCari");
    EXPECT_TRUE(kartlar().contains(yeni)) << "the basket added above is visible to a reload";
}

TEST_P(CariPaneliTest, TypedTextIsFoundLiterallyAndInEitherLetterForm)
{
    const struct
    {
        const char *yazilan;
        QStringList kodlar;
    } durumlar[] = {
        {"O'Neil", {"ZZ901"}},
        {"%50", {"ZZ901"}},
        {"0_O", {"ZZ901"}},
        {"%", {"ZZ901"}},
        {"o'neil %50_oto", {"ZZ901"}},
        {"kaşıkçıoğlu", {"ZZ904"}},
        {"KAŞIKÇIOĞLU", {"ZZ904"}},
        {"kuşdili", {"ZZ905"}},
        {"KuÞdýlý", {"ZZ905"}},
        {"zz905kuş", {"ZZ905"}}, // the code and the name are searched as one text
        {"ONeil", {"ZZ902", "ZZ903"}},
    };
    for (const auto &d : durumlar) {
        ara(QString::fromUtf8(d.yazilan));
        EXPECT_EQ(kartlar(), d.kodlar) << d.yazilan;
        // The check fails if the typed text appears anywhere in the panel's statement.
        EXPECT_EQ(m_panel->sorgu().sql.contains(QString::fromUtf8(d.yazilan)), false)
            << "typed text never becomes SQL: " << d.yazilan;
    }
    EXPECT_EQ(etkinMod(), "Ara");
    EXPECT_TRUE(m_mesajlar.isEmpty()) << m_mesajlar.value(0).metin.toStdString();
}

TEST_P(CariPaneliTest, RestrictionFragmentsApplyOnceAndAnEmptyOneRestrictsNothing)
{
    const QStringList hepsi = kodlar("SELECT cari_kod FROM tb_carisabit ORDER BY cari_kod");
    const struct
    {
        QStringList kisitlar;
        QStringList beklenen;
    } durumlar[] = {
        {{P99Kisiti}, {"ZZ901", "ZZ902"}},
        {{P99Kisiti, P99Kisiti}, {"ZZ901", "ZZ902"}}, // a second login of the same representative
        {{P99Kisiti, "AND CARI_KOD <> 'ZZ902'"}, {"ZZ901"}},
        {{""}, hepsi},
        {{}, hepsi},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.kisitlar.join(" | ").toStdString());
        m_oturum->kullanici().PlasiyerCariKisit = d.kisitlar;
        // Each case loads twice to show that a reload does not stack the fragments again.
        for (int yukleme = 0; yukleme < 2; ++yukleme) {
            tikla("btnTumCari");
            EXPECT_EQ(kartlar(), d.beklenen);
            const QString sql = m_panel->sorgu().sql;
            for (const QString &k : d.kisitlar)
                if (!k.isEmpty()) {
                    EXPECT_EQ(sql.count(k), 1) << sql.toStdString();
                }
            // The fragments stay before the final ordering clause.
            EXPECT_TRUE(sql.endsWith("\nORDER BY CARI_KOD")) << sql.toStdString();
        }
    }
    m_oturum->kullanici().PlasiyerCariKisit = {P99Kisiti};
    ara("ONeil");
    // The restriction also applies to Ara. "ONeil" alone finds ZZ902 and ZZ903, but only ZZ902 is
    // left under P99.
    EXPECT_EQ(kartlar(), (QStringList{"ZZ902"}));
}

TEST_P(CariPaneliTest, WithTheSettingOffNothingLoads)
{
    m_oturum->ayarlar().SepetRehber_HizliCari = false;
    // A statement would fail on this fragment: no message proves none ran.
    m_oturum->kullanici().PlasiyerCariKisit = {"AND YOK_BOYLE_KOLON = 1"};
    tikla("btnTumCari");
    tikla("btnSepetCari");
    ara("oto");
    // A direct load call is refused as well, not only the buttons.
    m_panel->CariPaneliYukle();
    EXPECT_TRUE(kartlar().isEmpty());
    EXPECT_TRUE(m_mesajlar.isEmpty());
}

TEST_P(CariPaneliTest, AStatementErrorIsShownAndTheOldCardsStay)
{
    tikla("btnSepetCari");
    const QStringList once = kartlar();
    ASSERT_FALSE(once.isEmpty());
    m_oturum->kullanici().PlasiyerCariKisit = {"AND YOK_BOYLE_KOLON = 1"};
    tikla("btnTumCari");
    EXPECT_EQ(kartlar(), once);
    // The failed load leaves both the cards and the checked button from the last good load.
    EXPECT_EQ(etkinMod(), "Sepet") << "the buttons show the filter of the cards on screen";
    ASSERT_EQ(m_mesajlar.size(), 1);
    EXPECT_TRUE(m_mesajlar[0].metin.startsWith("Hata : ")) << m_mesajlar[0].metin.toStdString();
    // "Hata : " is seven characters, so a length above 8 means at least two characters of reason
    // follow the prefix.
    EXPECT_GT(m_mesajlar[0].metin.size(), 8);
    EXPECT_EQ(m_mesajlar[0].mesajTuru, MesajTuru::Dikkat);
}

TEST_P(CariPaneliTest, OnlineShowsExactlyTheCustomersConnectedToThisDatabase)
{
    // Sessions are named code.tTerminal.vVersion; a representative's code is no customer.
    std::vector<std::unique_ptr<Baglanti>> oturumlar;
    std::unique_ptr<Baglanti> baskaVeritabani;
    // On PostgreSQL, live connections with application names are opened. The representative P01,
    // the name "banner" and a customer connected to another database must all be ignored. Other
    // engines get tb_oturum rows instead, one of them already logged out.
    if (motor() == Motor::PostgreSQL) {
        oturumlar.push_back(yeniBaglanti(false, "C0007.t1.v1.0.0.1"));
        oturumlar.push_back(yeniBaglanti(false, "C0012.t3.v1.0.0.1"));
        oturumlar.push_back(yeniBaglanti(false, "P01.t1.v1.0.0.1"));
        oturumlar.push_back(yeniBaglanti(false, "banner"));
        BaglantiAyarlari baska = ayarlar();
        baska.veritabani = "postgres";
        baska.uygulamaAdi = "C0009.t1.v1.0.0.1";
        baskaVeritabani = std::make_unique<Baglanti>(baska);
        baskaVeritabani->ac();
    } else {
        calistir("INSERT INTO tb_oturum (kullanici_kodu, cari_kodu, terminal_no, uygulama_adi) VALUES "
                 "('C0007', 'C0007', 1, 'C0007.t1.v1.0.0.1'), ('C0012', 'C0012', 3, 'C0012.t3.v1.0.0.1')");
        calistir("INSERT INTO tb_oturum (kullanici_kodu, is_plasiyer, plasiyer_kodu, terminal_no, uygulama_adi) "
                 "VALUES ('P01', 1, 'P01', 1, 'P01.t1.v1.0.0.1')");
        calistir("INSERT INTO tb_oturum (kullanici_kodu, cari_kodu, terminal_no, uygulama_adi, cikis_zamani) "
                 "VALUES ('C0009', 'C0009', 1, 'C0009.t1.v1.0.0.1', GETDATE())"); // logged out
    }
    tikla("btnOnlineCari");
    EXPECT_EQ(kartlar(), (QStringList{"C0007", "C0012"}));
    EXPECT_TRUE(m_mesajlar.isEmpty()) << m_mesajlar.value(0).metin.toStdString();

    // C0007 leaves.
    if (motor() == Motor::PostgreSQL)
        oturumlar.front()->kapat();
    else
        calistir("UPDATE tb_oturum SET cikis_zamani = GETDATE() WHERE kullanici_kodu = 'C0007'");
    // The reload is retried until only C0012 remains, since the closed session need not disappear
    // from the next read at once.
    EXPECT_TRUE(kosulBekle([&] {
        m_panel->CariPaneliYukle();
        return kartlar() == QStringList{"C0012"};
    })) << kartlar().join(',').toStdString();

    // The restriction fragments also filter the Online list, so excluding C0012 leaves no card.
    m_oturum->kullanici().PlasiyerCariKisit = {"AND CARI_KOD <> 'C0012'"};
    m_panel->CariPaneliYukle();
    EXPECT_TRUE(kartlar().isEmpty());
}

TEST_P(CariPaneliTest, DoubleClickOrEnterOnACardEmitsItsCode)
{
    // The current customer's code makes its card the current index after a load.
    m_oturum->kullanici().CariKodu = "C0003";
    m_panel->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_panel.get()));
    tikla("btnTumCari");
    QListView *v = kartGorunumu();
    // More than five rows guarantee that rows 1 and 4 exist.
    ASSERT_GT(v->model()->rowCount(), 5);
    EXPECT_EQ(v->currentIndex().data(CariKartModeli::KodRolu).toString(), "C0003") << "the current customer's card";

    QSignalSpy secilen(m_panel.get(), &CariPaneli::cariSecildi);
    const QModelIndex ikinci = v->model()->index(1, 0);
    // The row is scrolled into view so that its centre point lies inside the viewport for the
    // mouse events.
    v->scrollTo(ikinci);
    const QPoint nokta = v->visualRect(ikinci).center();
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, nokta);
    EXPECT_EQ(secilen.count(), 0) << "a single click only selects";
    QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, nokta);
    ASSERT_EQ(secilen.count(), 1);
    EXPECT_EQ(secilen.takeFirst().at(0).toString(), ikinci.data(CariKartModeli::KodRolu).toString());

    const QModelIndex dorduncu = v->model()->index(4, 0);
    v->setCurrentIndex(dorduncu);
    // Return on the current card emits its code, like a double click.
    QTest::keyClick(v, Qt::Key_Return);
    ASSERT_EQ(secilen.count(), 1);
    EXPECT_EQ(secilen.takeFirst().at(0).toString(), dorduncu.data(CariKartModeli::KodRolu).toString());
}

// Every test above runs once per engine from MotorlarListesi.
INSTANTIATE_TEST_SUITE_P(Motorlar, CariPaneliTest, ::testing::ValuesIn(MotorlarListesi()), MotorTestAdi());

TEST(CariKartTutariTest, AmountsHaveTurkishSeparatorsTwoDecimalsAndAMinus)
{
    const struct
    {
        double tutar;
        const char *metin;
    } durumlar[] = {
        {1234567.891, "1.234.567,89"}, {-1234.5, "-1.234,50"}, {0, "0,00"},        {12.5, "12,50"},
        {999.999, "1.000,00"},         {-0.004, "0,00"},       {-0.006, "-0,01"}, {100, "100,00"},
    };
    for (const auto &d : durumlar)
        EXPECT_EQ(kartTutari(d.tutar), QString::fromUtf8(d.metin)) << d.tutar;
}

} // namespace
