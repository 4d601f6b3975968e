/*
 * Drives the real main window through its start sequence on the demo world and checks what the
 * user ends up with. Each test first queues answers for the modal dialogs it expects (login,
 * password change, customer lookup) with the timer helpers of PencereSurucu.h, then shows the
 * window or clicks a button and waits with kosulBekle for baslatildi() or for the window to close.
 * A dialog runs its own event loop and blocks the caller, so its answer must already be queued
 * when it opens. Database state is changed or checked over separate connections from
 * uygulamaBaglantisi("test") or over dbSirket(), and shown messages are read through the fixture's
 * recorded message list.
 */
#include "PencereSurucu.h"
#include "YetkiKaydedenSayfa.h"
#include "app/TfrmListeMain.h"
#include "catalogue/AramaIzgarasi.h"
#include "catalogue/AramaSayfasi.h"
#include "ui/izgara/IzgaraModeli.h"
#include "login/GirisAdimlari.h"
#include "login/GirisTestOrtami.h"

#include "data/Sorgu.h"
#include "ui/izgara/IzgaraBicimi.h"
#include "session/Oturum.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTcpServer>
#include <QTcpSocket>
#include <QToolBar>
#include <QToolButton>
#include "data/VarlikKanali.h"
#include <QTimer>

namespace {

// The start sequence of the real window on the small demo world: login, the compulsory
// password change, the settings and the customer.
class BaslangicTest : public GirisTestOrtami
{
protected:
    void SetUp() override
    {
        // The base SetUp comes first because it creates m_oturum, which the window and the login
        // steps below dereference.
        GirisTestOrtami::SetUp();
        m_pencere = std::make_unique<TfrmListeMain>(*m_oturum);
        // The preloader is passed as a lambda, so it is read when the step runs and not now; the
        // last lambda is how the steps load the customer a login or a lookup chose.
        girisAdimlariniEkle(m_pencere->baslangicSirasi(), *m_oturum, [this] { return m_pencere->preloader(); },
                            m_pencere.get(), [this](const QString &kod) { m_pencere->MusteriYukle(kod); });
        // A raw pointer into the session; it stays valid only while m_oturum lives, which outlasts
        // every test body.
        m_veri = &m_oturum->veri();
    }

    // Types a code and a password into the login dialog once it is open and presses "Giriş".
    static void girisYap(const QString &kod, const QString &sifre)
    {
        // The action runs once a modal window is active, polled every 10 ms up to 200 times; the
        // fields are found by object name inside whatever dialog that is.
        sonrakiModalPencere([kod, sifre](QWidget *giris) {
            giris->findChild<QLineEdit *>("edtKullaniciKodu")->setText(kod);
            giris->findChild<QLineEdit *>("edtKullaniciSifre")->setText(sifre);
            giris->findChild<QPushButton *>("btnEvet")->click();
        });
    }

    // What the customer lookup showed when it opened and was searched with empty fields.
    struct RehberGorunumu
    {
        QString baslik;
        QStringList kodlar;
        QSet<QString> plasiyerler; // the "Pls Kodu" column, when the lookup has one
    };

    // Answers the next customer lookup: lists everything, then picks `kod` by typing it
    // into the code field and pressing Enter twice; an empty code cancels.
    static void rehberdenSec(const QString &kod, RehberGorunumu *gorunum)
    {
        // Matched by object name and polled up to 1500 times at 10 ms, so the login dialog or any
        // earlier modal window is skipped until the lookup is the active one.
        adiVerilenModalPencere("TBaseRehberForm", [kod, gorunum](QWidget *rehber) {
            auto *izgara = rehber->findChild<QTableView *>("grdRehber");
            // Searching with empty fields lists every customer the lookup allows, so the rows read
            // below are the whole offer.
            rehber->findChild<QPushButton *>("btnBul")->click();
            const QAbstractItemModel *m = izgara->model();
            gorunum->baslik = rehber->windowTitle();
            // Column 0 is taken as the customer code; the "Pls Kodu" column is found by header
            // text on every row, so plasiyerler stays empty when no column has that header.
            for (int r = 0; r < m->rowCount(); ++r) {
                gorunum->kodlar << m->index(r, 0).data().toString();
                for (int c = 0; c < m->columnCount(); ++c)
                    if (m->headerData(c, Qt::Horizontal).toString() == "Pls Kodu")
                        gorunum->plasiyerler << m->index(r, c).data().toString();
            }
            // With an empty code the listing is still recorded before cancelling, so a test can
            // check what was offered.
            if (kod.isEmpty()) {
                rehber->findChild<QPushButton *>("btnIptal")->click();
                return;
            }
            auto *alan = rehber->findChild<QLineEdit *>("cari_kod");
            alan->setFocus(); // as a user clicks into the field: Enter there searches
            alan->setText(kod);
            // Enter in the code field searches for that code; the second Enter, on the grid, picks
            // its current row and should close the lookup.
            QTest::keyClick(alan, Qt::Key_Return);
            QTest::keyClick(izgara, Qt::Key_Return);
            if (rehber->isVisible()) // the pick failed: fail the test, do not hang it
                rehber->findChild<QPushButton *>("btnIptal")->click();
        });
    }

    // Both the login and any lookup answers must be queued before this call, since showing the
    // window starts the sequence that opens them; waits up to 20 s.
    bool baslat()
    {
        m_pencere->show();
        return kosulBekle([&] { return m_pencere->baslatildi(); }, 20000);
    }

    // An exact match against one whole message text, not a substring.
    bool mesajVar(const QString &metin) const { return mesajMetinleri().contains(metin); }

    // The login sessions of a user that were never logged out, read over a fresh connection.
    qint64 acikOturumlar(const QString &kullanici)
    {
        Baglanti baglanti(m_veri->uygulamaBaglantisi("test"));
        baglanti.ac();
        // A count of 1 after a login means the login's own session row is still open.
        Sorgu q(baglanti, "SELECT COUNT(*) FROM tb_oturum WHERE kullanici_kodu = :K AND cikis_zamani IS NULL");
        q.bagla("K", kullanici);
        q.ac();
        return q.kayit().value(0).toLongLong();
    }

    // The administrator's switch for customers in the settings table.
    void programiKapat(bool kapali)
    {
        Baglanti baglanti(m_veri->uygulamaBaglantisi("test"));
        baglanti.ac();
        // No WHERE clause: every settings row is switched, and the message text set here is what
        // the tests later expect to see.
        Sorgu q(baglanti, "UPDATE TB_AYARLAR SET PROGRAMMUSTERI_ISPASSIVE = :P, PROGRAMPASSIVE_MESSAGE = 'Bakımdayız'");
        q.bagla("P", kapali);
        q.calistir();
    }

    std::unique_ptr<TfrmListeMain> m_pencere;
    TDataListeModul *m_veri = nullptr;
};

TEST_F(BaslangicTest, CustomerLogsInAndTheWindowShowsTheCustomer)
{
    // Queued before show(), so the login dialog opened by the start sequence is answered as soon
    // as it is active.
    girisYap("C0001", "1234");
    m_pencere->show();
    ASSERT_TRUE(kosulBekle([&] { return m_pencere->baslatildi(); }, 15000));
    EXPECT_TRUE(SurecBayraklari::OturumAcik);
    EXPECT_EQ(m_pencere->kullanici().CariKodu, "C0001");
    EXPECT_FALSE(m_pencere->findChild<QLabel *>("lblMusteriAdi")->text().isEmpty());
    EXPECT_EQ(m_pencere->findChild<QLabel *>("pnlDurum0")->text(), "Kodu : C0001");
    // The window title comes from the Company field, so an equal title shows the settings were
    // read.
    EXPECT_EQ(m_pencere->windowTitle(), m_pencere->ayarlar().Company) << "the settings table was loaded";
    EXPECT_GT(m_veri->baglantiId(), 0);
}

TEST_F(BaslangicTest, CancelledLoginEndsTheProgramWithoutQuestions)
{
    // btnHayir on the login dialog cancels it, which must end the program.
    sonrakiModalDugme("btnHayir");
    m_pencere->show();
    EXPECT_TRUE(kosulBekle([&] { return !m_pencere->isVisible(); }, 15000));
    EXPECT_FALSE(SurecBayraklari::OturumAcik);
    EXPECT_FALSE(m_pencere->baslatildi());
    // Each recorded message is checked: leaving after a cancelled login asks nothing.
    for (const MesajOlayi &olay : m_mesajlar)
        EXPECT_NE(olay.tur, MesajOlayi::Tur::Soru) << olay.metin.toStdString();
}

TEST_F(BaslangicTest, InitialPasswordForcesTheChangeBeforeTheWindowIsUsed)
{
    // The new password is typed into the compulsory change dialog queued below, which must open
    // after this login before the start completes.
    girisYap("C0002", "vqj");
    QString goruldu;
    // After the login the compulsory change opens; the new password is typed there.
    adiVerilenModalPencere("TfrmUserPasswordChange", [&goruldu](QWidget *pencere) {
        goruldu = pencere->objectName();
        // The old password must repeat the one used to log in; new and confirmation match so the
        // change is accepted.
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

TEST_F(BaslangicTest, RepresentativePicksHisCustomerAtStartAndSeesItsLock)
{
    // Both the login and the lookup answers are queued before the start, in the order their
    // dialogs open.
    kurulumYaz(1, TDataListeModul::Plasiyer);
    girisYap("P01", "1234");
    RehberGorunumu gorunum;
    rehberdenSec("C0031", &gorunum); // status B
    ASSERT_TRUE(baslat());

    EXPECT_EQ(gorunum.baslik, "Cari Rehber");
    // Comparing as a set means every listed row carries P01 and no other representative appears.
    EXPECT_EQ(gorunum.plasiyerler, QSet<QString>{"P01"}) << "the login's restriction limits the lookup";
    EXPECT_GT(gorunum.kodlar.size(), 2);
    EXPECT_EQ(m_pencere->kullanici().CariKodu, "C0031");
    EXPECT_EQ(m_pencere->findChild<QLabel *>("pnlDurum0")->text(), "Kodu : C0031");
    EXPECT_TRUE(mesajVar("Müşteri Fatura işlemlerine kilitli"));
    EXPECT_TRUE(m_pencere->dugmeGorunurMu("btnCariRehber"));
    EXPECT_TRUE(m_pencere->findChild<QAction *>("ackCariSecim")->isEnabled());

    // The representative list must hold one row per distinct non-empty representative code of the
    // customer table.
    Sorgu temsilciler(m_veri->dbSirket(), "SELECT COUNT(DISTINCT PLASIYER_KODU) FROM tb_carisabit WHERE PLASIYER_KODU <> ''");
    temsilciler.ac();
    EXPECT_EQ(m_pencere->plasiyerListesi()->rowCount(), temsilciler.kayit().value(0).toInt());

    // The picked customer's representative card; the ASSERT stops the test when no card exists,
    // before the label is compared with an absent value.
    Sorgu kart(m_veri->dbSirket(), "SELECT ACIKLAMA FROM TB_PLSKAYIT WHERE KOD = :K");
    kart.bagla("K", m_pencere->kullanici().CariPlasiyerKodu);
    kart.ac();
    ASSERT_FALSE(kart.bos());
    EXPECT_TRUE(m_pencere->findChild<QWidget *>("grpTemsilci")->isVisible());
    EXPECT_EQ(m_pencere->findChild<QLabel *>("lblTemsilciAdi")->text(), kart.deger("ACIKLAMA").toString());
}

TEST_F(BaslangicTest, RepresentativeWhoPicksNoCustomerEndsTheProgramWithoutQuestionOrLogout)
{
    kurulumYaz(1, TDataListeModul::Plasiyer);
    girisYap("P01", "1234");
    RehberGorunumu gorunum;
    // An empty code lists everything and then cancels the lookup.
    rehberdenSec(QString(), &gorunum);
    m_pencere->show();
    ASSERT_TRUE(kosulBekle([&] { return !m_pencere->isVisible(); }, 20000));
    EXPECT_EQ(gorunum.baslik, "Cari Rehber");
    EXPECT_FALSE(SurecBayraklari::OturumAcik);
    EXPECT_FALSE(m_pencere->baslatildi());
    for (const MesajOlayi &olay : m_mesajlar)
        EXPECT_NE(olay.tur, MesajOlayi::Tur::Soru) << olay.metin.toStdString();
    // One open session row means the login's session was neither closed nor duplicated when the
    // program ended.
    EXPECT_EQ(acikOturumlar("P01"), 1) << "the session is left as it was";
}

// A program switched off for customers ends at the start, and when the search page is shown
// after an administrator has switched it off: the table's message, no question, no logout.
TEST_F(BaslangicTest, AProgramSwitchedOffForCustomersEndsAtTheStart)
{
    // Switched off before the login, so the check happens during the start sequence.
    programiKapat(true);
    girisYap("C0001", "1234");
    m_pencere->show();
    ASSERT_TRUE(kosulBekle([&] { return !m_pencere->isVisible(); }, 15000));
    EXPECT_FALSE(m_pencere->baslatildi());
    EXPECT_FALSE(SurecBayraklari::OturumAcik);
    EXPECT_TRUE(mesajVar("Bakımdayız"));
    // The login's session row stays open: ending here writes no logout.
    EXPECT_EQ(acikOturumlar("C0001"), 1) << "no logout";
}

TEST_F(BaslangicTest, AProgramSwitchedOffMeanwhileEndsWhenTheSearchPageIsShown)
{
    girisYap("C0001", "1234");
    ASSERT_TRUE(baslat());
    // Leaving the search page and showing it again once while the program is on, to show that
    // showing the page alone does not end it.
    m_pencere->sayfaAc("tabSepet");
    m_pencere->sayfaAc("tabArama");
    EXPECT_TRUE(m_pencere->isVisible()) << "the program runs while it is on";
    // The search page is left first so that the next sayfaAc really shows it again after the
    // switch.
    m_pencere->sayfaAc("tabSepet");
    programiKapat(true);
    m_pencere->sayfaAc("tabArama");
    EXPECT_FALSE(m_pencere->isVisible());
    EXPECT_FALSE(SurecBayraklari::OturumAcik);
    EXPECT_TRUE(mesajVar("Bakımdayız"));
}

TEST_F(BaslangicTest, CariRehberChangesTheRepresentativesCustomerOrKeepsIt)
{
    kurulumYaz(1, TDataListeModul::Plasiyer);
    girisYap("P01", "1234");
    RehberGorunumu ilk;
    rehberdenSec("C0001", &ilk);
    ASSERT_TRUE(baslat());
    ASSERT_EQ(m_pencere->kullanici().CariKodu, "C0001");
    QAction *secim = m_pencere->findChild<QAction *>("ackCariSecim");
    // The lookup action answers to both shortcuts.
    EXPECT_TRUE(secim->shortcuts().contains(QKeySequence("Ctrl+F1")));
    EXPECT_TRUE(secim->shortcuts().contains(QKeySequence("Ctrl+1")));

    // The old customer's search does not follow: criteria and rows are cleared, the search
    // page comes to the front.
    auto *hizli = m_pencere->findChild<QLineEdit *>("edtHizliArama");
    hizli->setText("FREN");
    // The search is run directly; the ASSERT makes sure there are rows to clear, otherwise the
    // empty-grid check below would prove nothing.
    m_pencere->aramaSayfasi()->actBulExecute();
    ASSERT_GT(m_pencere->aramaSayfasi()->izgara()->model()->rowCount(), 0);
    // Moving to another page makes the later check that the search page comes to the front
    // meaningful.
    m_pencere->sayfaAc("tabFinans");

    // Only messages from the switch below are counted.
    m_mesajlar.clear();
    RehberGorunumu ikinci;
    rehberdenSec("C0031", &ikinci);
    // The click opens the lookup, which blocks until the handler queued just above picks C0031.
    m_pencere->findChild<QToolButton *>("btnCariRehber")->click();
    EXPECT_EQ(m_pencere->kullanici().CariKodu, "C0031");
    EXPECT_TRUE(hizli->text().isEmpty());
    EXPECT_EQ(m_pencere->aramaSayfasi()->izgara()->model()->rowCount(), 0);
    EXPECT_EQ(m_pencere->isAlani()->currentWidget()->objectName(), "tabArama");
    EXPECT_EQ(ikinci.plasiyerler, QSet<QString>{"P01"});
    EXPECT_TRUE(mesajVar("Müşteri Fatura işlemlerine kilitli"));

    // A cancelled pick keeps the customer, and its lock is shown again.
    m_mesajlar.clear();
    RehberGorunumu iptal;
    rehberdenSec(QString(), &iptal);
    // This time the action is triggered instead of the toolbar button.
    secim->trigger();
    // The lookup did open and list rows before it was cancelled.
    EXPECT_FALSE(iptal.kodlar.isEmpty());
    EXPECT_EQ(m_pencere->kullanici().CariKodu, "C0031");
    EXPECT_TRUE(mesajVar("Müşteri Fatura işlemlerine kilitli"));
}

TEST_F(BaslangicTest, OverdueDebtIsWarnedOnceAtTheStartAndAfterEveryCustomerSelection)
{
    {
        // Every customer is warned (the limit is below any amount), with the distributor's text.
        Baglanti baglanti(m_veri->uygulamaBaglantisi("test"));
        baglanti.ac();
        // A lower limit of -1 makes every customer's amount exceed it; the message text starts
        // with a space, which is why the expected text below joins " TL Dir." and it directly.
        Sorgu q(baglanti, "UPDATE TB_AYARLAR SET VADE_UYARI = TRUE, VADE_ALTLIMIT = -1, VADE_MESAJ = ' Ödeme bekliyoruz.'");
        q.calistir();
    }
    const QString basi = QStringLiteral("Vadesi Geçmiş Ödenmeyen Borç Tutarınız ");
    auto uyari = [&](const QString &cari) {
        // The expected amount is read from the database procedure with the window's past-due day
        // count, then formatted as the warning shows it, with thousands grouping and two decimals.
        Sorgu q(m_veri->dbSirket(), "EXEC qp_VadeKontrolSistemi :CARIKOD,:VADE");
        q.bagla("CARIKOD", cari);
        q.bagla("VADE", m_pencere->ayarlar().Vade_GecmisGun);
        q.ac();
        return basi + IzgaraBicimi("###,##0.00").metin(q.deger("S1").toDouble()) + " TL Dir. Ödeme bekliyoruz.";
    };
    // Only messages starting with the warning's fixed beginning are kept, so other messages do not
    // disturb the count.
    auto uyarilar = [&] {
        QStringList liste;
        for (const QString &m : mesajMetinleri())
            if (m.startsWith(basi))
                liste << m;
        return liste;
    };

    kurulumYaz(1, TDataListeModul::Plasiyer);
    girisYap("P01", "1234");
    RehberGorunumu gorunum;
    rehberdenSec("C0001", &gorunum);
    ASSERT_TRUE(baslat());
    // Exactly one warning after the start, with the amount of the picked customer.
    EXPECT_EQ(uyarilar(), QStringList{uyari("C0001")}) << "once, although the customer was picked before it";

    // After the lock message of the newly picked customer.
    m_mesajlar.clear();
    RehberGorunumu ikinci;
    rehberdenSec("C0031", &ikinci);
    m_pencere->findChild<QToolButton *>("btnCariRehber")->click();
    ASSERT_EQ(m_pencere->kullanici().CariKodu, "C0031");
    EXPECT_EQ(uyarilar(), QStringList{uyari("C0031")});
    // The warning for the newly picked customer comes after its lock message.
    EXPECT_LT(mesajMetinleri().indexOf("Müşteri Fatura işlemlerine kilitli"), mesajMetinleri().indexOf(uyari("C0031")));

    // A cancelled pick warns about the customer kept.
    m_mesajlar.clear();
    RehberGorunumu iptal;
    rehberdenSec(QString(), &iptal);
    m_pencere->findChild<QToolButton *>("btnCariRehber")->click();
    // Cancelling the pick still warns once, for the customer kept.
    EXPECT_EQ(uyarilar(), QStringList{uyari("C0031")});
}

TEST_F(BaslangicTest, RepresentativesCustomerPanelOnTheBasketPageSwitchesTheCustomer)
{
    kurulumYaz(1, TDataListeModul::Plasiyer);
    girisYap("P01", "1234");
    RehberGorunumu gorunum;
    rehberdenSec("C0001", &gorunum);
    ASSERT_TRUE(baslat());
    // The panel depends on this setting, so the test stops when the demo settings have it off.
    ASSERT_TRUE(m_pencere->ayarlar().SepetRehber_HizliCari);

    m_pencere->sayfaAc("tabSepet");
    auto *panel = m_pencere->findChild<QWidget *>("pnlCari");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    auto *kartlar = panel->findChild<QListView *>("cvPersons");
    const QAbstractItemModel *m = kartlar->model();
    QStringList kodlar;
    for (int r = 0; r < m->rowCount(); ++r)
        kodlar << m->index(r, 0).data().toString();
    // Compared as sets: the panel may order the customers differently from the lookup.
    EXPECT_EQ(QSet<QString>(kodlar.cbegin(), kodlar.cend()),
              QSet<QString>(gorunum.kodlar.cbegin(), gorunum.kodlar.cend()))
        << "the panel lists the customers the lookup offers";

    const int satir = kodlar.indexOf("C0031");
    ASSERT_GE(satir, 0);
    // Scrolled into view first so that the row's rectangle lies inside the viewport and the clicks
    // land on it.
    kartlar->scrollTo(m->index(satir, 0));
    const QPoint orta = kartlar->visualRect(m->index(satir, 0)).center();
    m_mesajlar.clear();
    // A click selects the card and the double click picks it as the customer.
    QTest::mouseClick(kartlar->viewport(), Qt::LeftButton, {}, orta);
    QTest::mouseDClick(kartlar->viewport(), Qt::LeftButton, {}, orta);
    EXPECT_EQ(m_pencere->kullanici().CariKodu, "C0031");
    EXPECT_TRUE(mesajVar("Müşteri Fatura işlemlerine kilitli"));
}

TEST_F(BaslangicTest, CustomerWithSeveralAccountsSwitchesAmongThemOnly)
{
    girisYap("C0001", "1234");
    ASSERT_TRUE(baslat());
    ASSERT_TRUE(m_pencere->ayarlar().CokluCari);
    ASSERT_TRUE(m_pencere->dugmeGorunurMu("btnCariRehber"));

    // All accounts sharing the customer's AyniCari value, sorted by code, which is the order the
    // lookup rows are expected in.
    Sorgu grup(m_veri->dbSirket(), "SELECT cari_kod FROM tb_carisabit WHERE AYNICARI = :G ORDER BY cari_kod");
    grup.bagla("G", m_pencere->kullanici().AyniCari);
    QStringList beklenen;
    for (grup.ac(); !grup.sonda(); grup.sonraki())
        beklenen << grup.deger("cari_kod").toString();
    // At least two accounts, so the lookup has more than the current one to offer.
    ASSERT_GT(beklenen.size(), 1);

    RehberGorunumu gorunum;
    rehberdenSec(beklenen.last(), &gorunum);
    m_pencere->findChild<QToolButton *>("btnCariRehber")->click();
    // An exact ordered match: the lookup offers the sibling accounts only.
    EXPECT_EQ(gorunum.kodlar, beklenen);
    EXPECT_EQ(m_pencere->kullanici().CariKodu, beklenen.last());
}

TEST_F(BaslangicTest, CustomerWithoutSiblingAccountsIsNotOfferedTheSelection)
{
    girisYap("C0003", "1234");
    ASSERT_TRUE(baslat());
    // An empty AyniCari means no sibling accounts, so neither the button nor the action is
    // offered.
    EXPECT_TRUE(m_pencere->kullanici().AyniCari.isEmpty());
    EXPECT_FALSE(m_pencere->dugmeGorunurMu("btnCariRehber"));
    EXPECT_FALSE(m_pencere->findChild<QAction *>("ackCariSecim")->isEnabled());
}

// After the login the window fits a 1366×768 screen: nothing the login and the settings
// switched on makes it wider, so the status bar and the right-hand columns stay on screen.
TEST_F(BaslangicTest, AfterTheLoginTheWindowFitsASmallScreen)
{
    girisYap("C0001", "1234");
    ASSERT_TRUE(baslat());
    const QRect alan(0, 0, 1366, 728); // 1366×768 less a task bar
    m_pencere->ekranaSigdir(alan);
    // The window's minimum width must not exceed the 1366-pixel area, otherwise no resize could
    // fit it.
    EXPECT_LE(m_pencere->minimumSizeHint().width(), alan.width());
    EXPECT_TRUE(alan.contains(m_pencere->frameGeometry()))
        << m_pencere->frameGeometry().width() << "x" << m_pencere->frameGeometry().height();
    EXPECT_TRUE(m_pencere->findChild<QWidget *>("stbMain")->isVisible());
    const QRect durum = m_pencere->findChild<QWidget *>("stbMain")->geometry();
    // The status bar's right edge lies inside the window, so none of it is cut off.
    EXPECT_LE(durum.right(), m_pencere->width());
}

// The start announces the user on the presence channel (step 10) and starts the data
// module's keep-alive (step 19): the session's mark always, the channel's ping only where
// the edition has the channel.
TEST_F(BaslangicTest, StartAnnouncesPresenceAndStartsTheKeepAlive)
{
    // Two rounds: with ZEVHost set the presence channel must stay silent; without it a message
    // must arrive.
    for (const bool kanalKapali : {true, false}) {
        SCOPED_TRACE(kanalKapali ? "ZEVHost" : "presence channel");
        // A loopback server on the port given to setVarlikPortu gathers every byte any client
        // sends into gelen.
        QTcpServer sunucu;
        ASSERT_TRUE(sunucu.listen(QHostAddress::LocalHost));
        QByteArray gelen;
        QObject::connect(&sunucu, &QTcpServer::newConnection, [&] {
            QTcpSocket *s = sunucu.nextPendingConnection();
            QObject::connect(s, &QTcpSocket::readyRead, [&gelen, s] { gelen += s->readAll(); });
        });
        // Each round builds its own session and window instead of the fixture's, so the ZEVHost
        // setting and the port apply before the start; the preloader lambda gives nullptr.
        auto oturum = std::make_unique<Oturum>();
        oturum->ayarlar().ZEVHost = kanalKapali;
        oturum->veri().setVarlikPortu(sunucu.serverPort());
        TfrmListeMain pencere(*oturum);
        girisAdimlariniEkle(pencere.baslangicSirasi(), *oturum, [] { return nullptr; }, &pencere,
                            [&pencere](const QString &kod) { pencere.MusteriYukle(kod); });
        girisYap("C0001", "1234");
        pencere.show();
        ASSERT_TRUE(kosulBekle([&] { return pencere.baslatildi(); }, 20000));

        EXPECT_TRUE(oturum->veri().tmrOturum()->isActive());
        EXPECT_EQ(oturum->veri().varlikKanali().tmrKontrol()->isActive(), !kanalKapali);
        if (kanalKapali) {
            // A short wait so that a message sent by mistake would have arrived before gelen is
            // checked.
            QTest::qWait(100);
            EXPECT_TRUE(gelen.isEmpty()) << gelen.toStdString();
        } else {
            // The first bytes on the channel begin with the customer code and the prefix shown.
            EXPECT_TRUE(kosulBekle([&] { return gelen.startsWith("C0001.t1.v"); })) << gelen.toStdString();
        }
        SurecBayraklari::OturumAcik = false; // close without the question
        pencere.close();
        // Closing the window stops both timers, in both rounds.
        EXPECT_FALSE(oturum->veri().tmrOturum()->isActive());
        EXPECT_FALSE(oturum->veri().varlikKanali().tmrKontrol()->isActive());
    }
}

// The start applies the customer's rights to the window and its pages; another account of
// the same customer brings its own.
TEST_F(BaslangicTest, RightsAreAppliedAtTheStartAndAfterAnAccountSwitch)
{
    Baglanti baglanti(m_veri->uygulamaBaglantisi("test"));
    baglanti.ac();
    // C0001's rights row is replaced: no POS use, quantities shown.
    Sorgu(baglanti, "DELETE FROM tb_cariyetki WHERE CARI_KOD = 'C0001'").calistir();
    Sorgu(baglanti, "INSERT INTO tb_cariyetki (CARI_KOD, TERMINAL_NO, POS_KULLANIM, MIKTAR_GOSTERME) VALUES ('C0001', 0, 0, 1)")
        .calistir();
    // A plain widget in the tabSanalPOS slot, so the POS page exists while its button should be
    // hidden.
    m_pencere->sayfaYerlestir("tabSanalPOS", new QWidget);
    // The page placed in tabStok records every set of rights it receives; the last one is the set
    // in force.
    auto *sayfa = new YetkiKaydedenSayfa(*m_veri);
    m_pencere->sayfaYerlestir("tabStok", sayfa);
    girisYap("C0001", "1234");
    ASSERT_TRUE(baslat());
    ASSERT_FALSE(sayfa->alinanlar.isEmpty());
    EXPECT_FALSE(sayfa->alinanlar.last().POS_KULLANIM);
    EXPECT_TRUE(sayfa->alinanlar.last().MIKTAR_GOSTERME);
    EXPECT_FALSE(m_pencere->dugmeGorunurMu("btnSanalPos"));

    // Another account of the same group; its rights row is deleted below, so after the switch it
    // has none.
    Sorgu grup(m_veri->dbSirket(), "SELECT cari_kod FROM tb_carisabit WHERE AYNICARI = :G AND cari_kod <> 'C0001'"
                                   " ORDER BY cari_kod");
    grup.bagla("G", m_pencere->kullanici().AyniCari);
    grup.ac();
    ASSERT_FALSE(grup.bos());
    const QString diger = grup.deger("cari_kod").toString();
    Sorgu sil(baglanti, "DELETE FROM tb_cariyetki WHERE CARI_KOD = :K");
    sil.bagla("K", diger);
    sil.calistir();
    RehberGorunumu gorunum;
    rehberdenSec(diger, &gorunum);
    m_pencere->findChild<QToolButton *>("btnCariRehber")->click();
    ASSERT_EQ(m_pencere->kullanici().CariKodu, diger);
    EXPECT_TRUE(sayfa->alinanlar.last().POS_KULLANIM) << "an account without a rights row has every right";
    EXPECT_FALSE(sayfa->alinanlar.last().MIKTAR_GOSTERME);
}

// Every toolbar button a user sees after the start says what it is and leads somewhere:
// a page with content or an action that opens a window.
TEST_F(BaslangicTest, EveryVisibleToolbarButtonLeadsSomewhereAndSaysWhatItIs)
{
    kurulumYaz(1, TDataListeModul::Plasiyer);
    girisYap("P01", "1234");
    RehberGorunumu gorunum;
    rehberdenSec("C0001", &gorunum);
    ASSERT_TRUE(baslat());

    // Counts the buttons checked, and at least two are required so that a toolbar with nothing
    // visible does not pass.
    int gorulen = 0;
    for (QToolBar *cubuk : m_pencere->findChildren<QToolBar *>()) {
        for (QToolButton *dugme : cubuk->findChildren<QToolButton *>()) {
            // Hidden buttons and the toolbar's own qt_-named buttons are not part of what a user
            // sees.
            if (!dugme->isVisible() || dugme->objectName().startsWith("qt_"))
                continue;
            ++gorulen;
            const std::string ad = dugme->objectName().toStdString();
            EXPECT_FALSE(dugme->toolTip().isEmpty() && dugme->text().isEmpty()) << ad;
            if (dugme->toolButtonStyle() == Qt::ToolButtonIconOnly)
                EXPECT_FALSE(dugme->toolTip().isEmpty()) << ad;

            // Whatever window the button opens is noted and closed.
            QString acilan;
            // Only 50 tries (about 0.5 s): a button that opens nothing leaves this handler to
            // expire rather than catch the next button's window.
            sonrakiModalPencere([&acilan](QWidget *p) {
                acilan = p->objectName();
                if (auto *iptal = p->findChild<QPushButton *>("btnIptal"))
                    iptal->click();
                else
                    p->close();
            }, 50);
            // Starting each click from the search page lets a button that switches pages be told
            // apart by its checked state and the new page's content.
            m_pencere->sayfaAc("tabArama");
            dugme->click();
            QTest::qWait(20);
            QWidget *sayfa = m_pencere->isAlani()->currentWidget();
            // Going to a page counts only when the button is checked and the current page has
            // child widgets.
            const bool sayfayaGitti = dugme->isChecked() && !sayfa->findChildren<QWidget *>().isEmpty();
            // Waits up to 0.7 s for a window the button may open.
            kosulBekle([&] { return !acilan.isEmpty(); }, 700);
            EXPECT_TRUE(sayfayaGitti || !acilan.isEmpty()) << ad << " leads nowhere";
        }
    }
    EXPECT_GE(gorulen, 2);
}

} // namespace

namespace {
// Keys go where a user's keys go: to the widget that has the focus in the active window.
QWidget *odak(QWidget *pencere)
{
    // Making the window active is what lets focusWidget report where its keys would go.
    QApplication::setActiveWindow(pencere);
    return pencere->focusWidget();
}
void tuslar(QWidget *pencere, const QString &metin)
{
    QWidget *w = odak(pencere);
    // A failed ASSERT here records the failure and returns from this helper only, not from the
    // test.
    ASSERT_NE(w, nullptr);
    QTest::keyClicks(w, metin);
}
void tus(QWidget *pencere, Qt::Key tus_, Qt::KeyboardModifiers degistirici = Qt::NoModifier)
{
    QWidget *w = odak(pencere);
    ASSERT_NE(w, nullptr);
    QTest::keyClick(w, tus_, degistirici);
}
} // namespace

// A representative on a laptop screen, without a mouse: logs in, picks a customer, searches,
// switches to another customer and searches again.
TEST_F(BaslangicTest, AKeyboardAloneLogsInSearchesAndSwitchesCustomerOnASmallScreen)
{
    kurulumYaz(1, TDataListeModul::Plasiyer);
    QString ilkMusteri;
    // The whole login is typed: Backtab moves back to the code field and Return steps and submits.
    sonrakiModalPencere([](QWidget *giris) {
        tus(giris, Qt::Key_Backtab); // the dialog opens on the password field
        tuslar(giris, "P01");
        tus(giris, Qt::Key_Return); // on to the password
        tuslar(giris, "1234");
        tus(giris, Qt::Key_Return); // logs in
    });
    adiVerilenModalPencere("TBaseRehberForm", [&ilkMusteri](QWidget *rehber) {
        tus(rehber, Qt::Key_Return); // "Bul" is the default button: the whole list, the focus in the grid
        auto *izgara = rehber->findChild<QTableView *>("grdRehber");
        // The grid's current row after Bul is read before the second Return picks it.
        ilkMusteri = izgara->currentIndex().siblingAtColumn(0).data().toString();
        tus(rehber, Qt::Key_Return); // picks the row
    });
    ASSERT_TRUE(baslat());
    ASSERT_FALSE(ilkMusteri.isEmpty());
    EXPECT_EQ(m_pencere->kullanici().CariKodu, ilkMusteri);

    const QRect alan(0, 0, 1366, 728); // 1366×768 less a task bar
    m_pencere->ekranaSigdir(alan);
    EXPECT_TRUE(alan.contains(m_pencere->frameGeometry()));

    QLineEdit *hizli = m_pencere->aramaSayfasi()->findChild<QLineEdit *>("edtHizliArama");
    ASSERT_NE(hizli, nullptr);
    tus(m_pencere.get(), Qt::Key_F3); // clears and puts the cursor into the quick search, from anywhere
    // F3 must have put the keyboard focus into the quick search field itself.
    ASSERT_EQ(QApplication::focusWidget(), hizli);
    tuslar(m_pencere.get(), "fren");
    tus(m_pencere.get(), Qt::Key_Return);
    IzgaraModeli *model = m_pencere->aramaSayfasi()->izgara()->model();
    // Waits up to 5 s for the quick search to fill the grid.
    ASSERT_TRUE(kosulBekle([&] { return model->rowCount() > 0; }, 5000));

    QString ikinciMusteri;
    adiVerilenModalPencere("TBaseRehberForm", [&ikinciMusteri](QWidget *rehber) {
        tus(rehber, Qt::Key_Return);
        // Down moves off the row the first pick took, so a different customer is picked, as
        // checked below.
        tus(rehber, Qt::Key_Down);
        auto *izgara = rehber->findChild<QTableView *>("grdRehber");
        ikinciMusteri = izgara->currentIndex().siblingAtColumn(0).data().toString();
        tus(rehber, Qt::Key_Return);
    });
    // Ctrl+1, one of the lookup action's shortcuts, opens the lookup answered by the handler
    // queued above.
    tus(m_pencere.get(), Qt::Key_1, Qt::ControlModifier);
    ASSERT_TRUE(kosulBekle([&] { return !ikinciMusteri.isEmpty(); }, 5000));
    ASSERT_NE(ikinciMusteri, ilkMusteri);
    EXPECT_EQ(m_pencere->kullanici().CariKodu, ikinciMusteri);
    EXPECT_TRUE(hizli->text().isEmpty()) << "another customer starts with an empty search";
    EXPECT_EQ(model->rowCount(), 0);

    // The same keys search again for the new customer.
    tus(m_pencere.get(), Qt::Key_F3);
    tuslar(m_pencere.get(), "fren");
    tus(m_pencere.get(), Qt::Key_Return);
    EXPECT_TRUE(kosulBekle([&] { return model->rowCount() > 0; }, 5000));
}
