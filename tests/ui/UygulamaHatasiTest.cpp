/*
 * Tests the application error handler. A lost database connection is retried quietly, with no
 * window and no log line. Any other escaped error is logged, has hidden values masked, and is
 * shown in a modal error window whose fields the tests read back. SetUp installs the handler with
 * a main window, a wait-window hider, a reconnect counter and a hidden-value list, and TearDown
 * removes it, so each test starts from its own program folder. hataGoster drives the modal window
 * through korumaliModalPencere, and ModalYedekKapatici reports through calisti() whether it had to
 * close a window by force. Free tests cover connection-text detection, class-name and message
 * extraction, and dispatch when no handler is set.
 */
#include "GeciciProgramKlasoru.h"
#include "common/HataTestYardimcilari.h"
#include "common/HataGunlugu.h"
#include "common/Mesajlar.h"
#include "common/Surum.h"
#include "ui/UygulamaHatasi.h"
#include "data/VeritabaniHatasi.h"
#include "settings/TProperties.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Returns the error log's non-empty lines, or an empty list when the log cannot be opened (for
// instance when no error was logged yet). Splitting on '\n' alone keeps any '\r' at a line's end.
QStringList gunlukSatirlari()
{
    QFile f(HataGunlugu::dosyaYolu());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
}

// The handler with a stand-in main window and wait window in a throwaway program folder.
class UygulamaHatasiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The object name and title set here are what the log line's form field and the error
        // window's title field are expected to show. The wait window is shown so tests can check
        // that the handler hides it.
        m_anaPencere.setObjectName("TfrmListeMain");
        m_anaPencere.setWindowTitle("Melvo Oto");
        m_anaPencere.resize(400, 300);
        m_anaPencere.show();
        m_anaPencere.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_anaPencere));
        m_bekleme.show();

        UygulamaHatasiOrtami o;
        o.anaPencere = &m_anaPencere;
        // The hider and the reconnect check capture this fixture. TearDown removes the handler
        // before the members are destroyed, so the lambdas never run on a dead fixture.
        o.beklemePenceresiniKapat = [this] { m_bekleme.hide(); };
        // Counts reconnect attempts and reports success, so a connection error counts as recovered
        // with no window.
        o.baglantiKontrol = [this] {
            ++m_yenidenBaglanma;
            return true;
        };
        // Any occurrence of this value in an error text is expected to be masked out of both the
        // window and the log.
        o.gizliDegerler = [] { return QStringList{"Gizli.123"}; };
        UygulamaHatasiKur(std::move(o));
    }
    void TearDown() override { UygulamaHatasiKaldir(); }

    // Raises the error through the handler; returns what the error window showed, by field,
    // after pressing "Devam".
    QMap<QString, QString> hataGoster(const std::exception_ptr &hata)
    {
        QMap<QString, QString> goruldu;
        m_anaPencere.activateWindow(); // the user works in the main window
        EXPECT_TRUE(QTest::qWaitForWindowActive(&m_anaPencere));
        ModalYedekKapatici yedek;
        // The driver must be armed before UygulamaHatasi is called, because that call blocks in
        // the modal loop. The callback reads the fields while the window is still open, and its
        // continue click ends the loop.
        const auto surucu = korumaliModalPencere("TfrmHata", [&](QWidget *p) {
            for (const char *ad : {"edtZAMAN", "edtBASLIK", "edtSINIF", "edtGONDEREN", "edtVersiyon"})
                goruldu[ad] = p->findChild<QLineEdit *>(ad)->text();
            goruldu["memHATA"] = p->findChild<QPlainTextEdit *>("memHATA")->toPlainText();
            // Records whether the wait window was still visible while the error window was up.
            goruldu["bekleme"] = m_bekleme.isVisible() ? "görünür" : "gizli";
            p->findChild<QPushButton *>("btnDEVAM")->click();
        }, 300);
        // Blocks until the error window closes. m_dugme is the sender whose class name the
        // window's sender field is expected to show.
        UygulamaHatasi(&m_dugme, hata);
        EXPECT_FALSE(yedek.calisti()) << "the error window had to be closed by force";
        return goruldu;
    }

    GeciciProgramKlasoru m_klasor;
    QWidget m_anaPencere;
    QWidget m_bekleme;
    QPushButton m_dugme;
    // Raised by the reconnect callback; it stays 0 unless a connection error reaches the handler.
    int m_yenidenBaglanma = 0;
};

// HataKontrol finds a connection phrase anywhere in the text, with exact case. The closed-dataset
// sentence counts only with lower-case "cannot", the lower-case DBNETLIB prefix does not count,
// and a socket error code without its reason text does not count.
TEST(HataKontrolTest, ConnectionTextsAnywhereInTheMessageCaseSensitive)
{
    struct Durum { const char *mesaj; bool baglanti; };
    const Durum durumlar[] = {
        {"Parametre nesnesi hatalı tanımlanmış. Tutarsız ya da eksik bilgi sağlanmış.", true},
        {"Operation: cannot perform this operation on a closed dataset", true},
        {"[DBNETLIB][ConnectionWrite (send()).]Genel ağ hatası.", true},
        {"Bağlantı başarısız oldu", true},
        {"Socket Error # 10053\r\nSoftware caused connection abort.", true},
        {"Socket Error # 10054 Connection reset by peer.", true},
        {"Cannot perform this operation on a closed dataset", false},
        {"[dbnetlib][connection", false},
        {"Socket Error # 10061", false},
        {"no such column: stok_kodux", false},
    };
    for (const Durum &d : durumlar) {
        EXPECT_EQ(HataKontrol(QString::fromUtf8(d.mesaj)), d.baglanti) << d.mesaj;
        // The same text must give the same answer after being thrown as std::runtime_error and
        // decoded by YakalananHata::coz.
        EXPECT_EQ(HataKontrol(YakalananHata::coz(std::make_exception_ptr(std::runtime_error(d.mesaj)))), d.baglanti);
    }
    // Our own engines' lost connections count as well, whatever their text.
    EXPECT_TRUE(HataKontrol(YakalananHata::coz(std::make_exception_ptr(VeritabaniHatasi("server closed", true)))));
    // A VeritabaniHatasi whose second argument is false is no connection loss, even though it is
    // one of our own error classes.
    EXPECT_FALSE(HataKontrol(YakalananHata::coz(std::make_exception_ptr(VeritabaniHatasi("syntax error", false)))));
}

// coz gives a readable class name and the what() text. A thrown int gets its type name and an
// empty message, because it carries no text.
TEST(HataKontrolTest, ClassNameAndMessageOfAnyError)
{
    struct Durum { std::exception_ptr hata; const char *sinif; const char *mesaj; };
    const Durum durumlar[] = {
        {std::make_exception_ptr(VeritabaniHatasi("no such table: tb_x")), "VeritabaniHatasi", "no such table: tb_x"},
        {std::make_exception_ptr(AyarHatasi("Port değeri geçersiz")), "AyarHatasi", "Port değeri geçersiz"},
        {std::make_exception_ptr(std::out_of_range("index 5")), "std::out_of_range", "index 5"},
        {std::make_exception_ptr(42), "int", ""},
    };
    for (const Durum &d : durumlar) {
        const YakalananHata h = YakalananHata::coz(d.hata);
        EXPECT_EQ(h.sinifAdi, d.sinif);
        EXPECT_EQ(h.mesaj, QString::fromUtf8(d.mesaj));
    }
}

// With no handler set, KacanHatayiIsle rethrows the exception. Once a handler is set, it passes
// the sender through and the exception does not escape.
TEST(HataKontrolTest, WithoutAHandlerAnEscapedErrorGoesOn)
{
    HataIsleyiciAyarla(nullptr);
    EXPECT_THROW(KacanHatayiIsle(nullptr, std::make_exception_ptr(std::runtime_error("x"))), std::runtime_error);

    QObject gonderen;
    QObject *goruldu = nullptr;
    HataIsleyiciAyarla([&](QObject *g, const std::exception_ptr &) { goruldu = g; });
    EXPECT_NO_THROW(KacanHatayiIsle(&gonderen, std::make_exception_ptr(std::runtime_error("x"))));
    EXPECT_EQ(goruldu, &gonderen);
    // Clears the global handler so no later test sees this lambda, whose captured locals die with
    // this test.
    HataIsleyiciAyarla(nullptr);
}

TEST_F(UygulamaHatasiTest, ConnectionErrorReconnectsSilentlyAndWritesNoLogLine)
{
    // The handler is expected to reconnect exactly once, create no log file and hide the wait
    // window.
    ModalYedekKapatici yedek(1000); // a window, which must not open, would be closed by force
    UygulamaHatasi(&m_dugme,
                   std::make_exception_ptr(std::runtime_error("[DBNETLIB][ConnectionRead (recv()).]Genel ağ hatası")));
    EXPECT_FALSE(yedek.calisti()) << "no error window for a lost connection";
    EXPECT_EQ(m_yenidenBaglanma, 1);
    // The program folder is new for each test, so any log file here could only come from this
    // error.
    EXPECT_FALSE(QFile::exists(HataGunlugu::dosyaYolu()));
    EXPECT_FALSE(m_bekleme.isVisible());
}

TEST_F(UygulamaHatasiTest, ErrorIsLoggedAndShownAndASecondOneAppended)
{
    auto goruldu = hataGoster(std::make_exception_ptr(VeritabaniHatasi("no such column: stok_kodux")));
    EXPECT_EQ(goruldu["edtBASLIK"], "Melvo Oto");
    EXPECT_EQ(goruldu["edtSINIF"], "VeritabaniHatasi");
    EXPECT_EQ(goruldu["edtGONDEREN"], "QPushButton");
    EXPECT_EQ(goruldu["edtVersiyon"], ProgramSurumu());
    EXPECT_FALSE(goruldu["edtZAMAN"].isEmpty());
    // The window text is a heading line, a type label line and then the message, joined with '\n'.
    EXPECT_EQ(goruldu["memHATA"], "DİKKAT! Hata Algılandı!\nTespit Edilen hata türü : \nno such column: stok_kodux");
    EXPECT_EQ(goruldu["bekleme"], "gizli") << "the wait window never stays over an error";

    goruldu = hataGoster(std::make_exception_ptr(std::runtime_error("birinci satır\r\nikinci satır Gizli.123")));
    EXPECT_EQ(goruldu["edtSINIF"], "std::runtime_error");
    // The hidden value configured in SetUp must not reach the window text.
    EXPECT_FALSE(goruldu["memHATA"].contains("Gizli.123"));

    QFile f(HataGunlugu::dosyaYolu());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString gunluk = QString::fromUtf8(f.readAll());
    const QStringList satirlar = gunluk.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(satirlar.size(), 3) << qPrintable(gunluk); // the second message spans two lines
    // Each log line ends with the form's object name, an empty field, the class name and the
    // message, separated by " : ".
    EXPECT_TRUE(satirlar[0].endsWith(" : TfrmListeMain :  : VeritabaniHatasi : no such column: stok_kodux"));
    // The CRLF inside the message splits the entry over two file lines. The '\r' stays at the end
    // of the first, because the split is only on '\n'.
    EXPECT_TRUE(satirlar[1].endsWith(" : TfrmListeMain :  : std::runtime_error : birinci satır\r"));
    // The masked value becomes four asterisks, and the continuation line gets no prefix.
    EXPECT_EQ(satirlar[2], "ikinci satır ****");
    EXPECT_TRUE(gunluk.endsWith('\n'));
}

// A directory in place of the log file makes the write fail; the error window must still open with
// the full message.
TEST_F(UygulamaHatasiTest, ALogThatCannotBeWrittenNeverHidesTheError)
{
    ASSERT_TRUE(QDir().mkpath(HataGunlugu::dosyaYolu())); // a folder where the file should be
    const auto goruldu = hataGoster(std::make_exception_ptr(std::runtime_error("disk dolu")));
    EXPECT_TRUE(goruldu["memHATA"].endsWith("disk dolu"));
}

// Re-entrancy: a second error raised while the first window is modal is only logged. So exactly
// one window opens, and both errors appear in the log in the order they were raised.
TEST_F(UygulamaHatasiTest, AnErrorWhileTheWindowIsOpenIsOnlyLogged)
{
    int pencereler = 0;
    ModalYedekKapatici yedek;
    const auto surucu = korumaliModalPencere("TfrmHata", [&](QWidget *p) {
        ++pencereler;
        // A timer of the main window fails while the user reads the first error.
        UygulamaHatasi(&m_dugme, std::make_exception_ptr(std::runtime_error("ikinci")));
        p->findChild<QPushButton *>("btnDEVAM")->click();
    }, 300);
    UygulamaHatasi(&m_dugme, std::make_exception_ptr(std::runtime_error("birinci")));
    EXPECT_FALSE(yedek.calisti());
    EXPECT_EQ(pencereler, 1);
    const QStringList satirlar = gunlukSatirlari();
    ASSERT_EQ(satirlar.size(), 2);
    EXPECT_TRUE(satirlar[0].endsWith(": birinci"));
    EXPECT_TRUE(satirlar[1].endsWith(": ikinci"));
}

// With a message catcher installed that returns true, the error goes to it as a warning event and
// no window opens. The text is the same as the window's but joined with CRLF, and the error is
// still logged once.
TEST_F(UygulamaHatasiTest, ScriptedRunsGetTheErrorAsAMessageInsteadOfAWindow)
{
    QList<MesajOlayi> mesajlar;
    MesajYakalayiciAyarla([&](const MesajOlayi &o) {
        mesajlar << o;
        return true;
    });
    ModalYedekKapatici yedek(1000);
    UygulamaHatasi(&m_dugme, std::make_exception_ptr(std::runtime_error("no such table: tb_x")));
    // The catcher is removed before the assertions, so an early return from a failed ASSERT cannot
    // leave it installed for other tests.
    MesajYakalayiciAyarla(nullptr);
    EXPECT_FALSE(yedek.calisti()) << "no window may wait for a click";
    ASSERT_EQ(mesajlar.size(), 1);
    EXPECT_EQ(mesajlar[0].mesajTuru, MesajTuru::Uyari);
    EXPECT_EQ(mesajlar[0].metin, "DİKKAT! Hata Algılandı!\r\nTespit Edilen hata türü : \r\nno such table: tb_x");
    EXPECT_EQ(gunlukSatirlari().size(), 1);
}

} // namespace
