/*
 * Tests TfrmResim, the viewer that shows one page per stored picture of a product. SetUp writes
 * picture data into TBLEVRAK under a few test product codes, with a rising SIRA value for each
 * row. RSM-1 gets three files, RSM-2 one, and RSM-4 a GIF, a damaged JPEG and a PNG; RSM-3 and
 * RSM-YOK get none. Tests check page titles and content, the click that toggles stretching, the
 * logging of a damaged picture, and stepping along a result grid through IzgaraResimSatirlari.
 */
#include "session/OturumluTest.h"
#include "GeciciProgramKlasoru.h"
#include "catalogue/TfrmResim.h"
#include "common/HataGunlugu.h"
#include "data/Sorgu.h"
#include "session/Oturum.h"
#include "ui/izgara/Izgara.h"
#include "ui/izgara/IzgaraModeli.h"
#include "ui/izgara/IzgaraServisleri.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <memory>

namespace {

// Encodes a 40×30 single-colour image in the given format; dogalBoyut is later compared with this
// 40×30 size.
QByteArray resimBaytlari(const char *bicim, QColor renk = Qt::darkCyan)
{
    QImage resim(40, 30, QImage::Format_RGB32);
    resim.fill(renk);
    QByteArray veri;
    QBuffer tampon(&veri);
    tampon.open(QIODevice::WriteOnly);
    resim.save(&tampon, bicim);
    return veri;
}

// A 1×1 GIF of two frames (white, black) that loops.
QByteArray ikiKareliGif()
{
    const char gif[] = "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00"
                       "!\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00"
                       "!\xf9\x04\x00\x0a\x00\x00\x00,\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00"
                       "!\xf9\x04\x00\x0a\x00\x00\x00,\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x4c\x01\x00"
                       ";";
    // sizeof counts the literal's closing NUL, hence the minus one; passing the length also keeps
    // the embedded zero bytes, which a plain C string would cut off.
    return QByteArray(gif, sizeof(gif) - 1);
}

class TfrmResimTest : public OturumluTest
{
protected:
    void SetUp() override
    {
        OturumluTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        resimEkle("RSM-1", "a.jpg", resimBaytlari("JPG"));
        resimEkle("RSM-1", "b.png", resimBaytlari("PNG"));
        // A four-byte file: its page must exist but show no picture.
        resimEkle("RSM-1", "c.tif", QByteArray("II*\0", 4));
        resimEkle("RSM-2", "tek.bmp", resimBaytlari("BMP"));
        resimEkle("RSM-4", "hareket.gif", ikiKareliGif());
        // The length is passed explicitly, so the literal's closing NUL is left out.
        resimEkle("RSM-4", "bozuk.jpg", QByteArray("\xff\xd8\xff\xe0 bu bir resim degil", 24));
        resimEkle("RSM-4", "sonra.png", resimBaytlari("PNG"));
    }
    void resimEkle(const QString &kod, const QString &dosya, const QByteArray &bilgi)
    {
        Sorgu q(baglanti(), "INSERT INTO TBLEVRAK (KOD, DOSYAADI, BILGI, SIRA) VALUES (:K, :D, :B, :S)");
        q.bagla("K", kod);
        q.bagla("D", dosya);
        q.bagla("B", bilgi);
        // m_sira gives 1, 2, 3 and so on in insertion order, so each row gets a distinct SIRA.
        q.bagla("S", ++m_sira);
        q.calistir();
    }

    static QStringList basliklar(const TfrmResim &f)
    {
        QStringList b;
        for (int i = 0; i < f.pageResim()->count(); ++i)
            b << f.pageResim()->tabText(i);
        return b;
    }
    static ResimEtiketi *sayfa(const TfrmResim &f, int i)
    {
        // qobject_cast yields null if the page is not a ResimEtiketi.
        return qobject_cast<ResimEtiketi *>(f.pageResim()->widget(i));
    }
    static QString kod(const TfrmResim &f) { return f.findChild<QLineEdit *>("edtKod")->text(); }

    int m_sira = 0;
};

TEST_P(TfrmResimTest, JpgPngAndTifGiveThreePagesTheThirdEmpty)
{
    TfrmResim f(*m_oturum, "RSM-1", "Üç resimli ürün", nullptr);
    f.show();
    EXPECT_EQ(kod(f), "RSM-1");
    EXPECT_EQ(f.findChild<QLineEdit *>("edtIsim")->text(), "Üç resimli ürün");
    // There is one page per stored file, each titled by its position.
    ASSERT_EQ(basliklar(f), (QStringList{"Resim 1", "Resim 2", "Resim 3"}));
    EXPECT_TRUE(sayfa(f, 0)->resimVar());
    EXPECT_TRUE(sayfa(f, 1)->resimVar());
    // The TIF row still gets a page, but nothing is shown on it.
    EXPECT_FALSE(sayfa(f, 2)->resimVar());
    EXPECT_EQ(f.pageResim()->currentIndex(), 0);
    EXPECT_EQ(sayfa(f, 0)->dogalBoyut(), QSize(40, 30));
    EXPECT_EQ(sayfa(f, 0)->contextMenuPolicy(), Qt::NoContextMenu);

    // A click switches between the natural size and stretched to the page.
    EXPECT_FALSE(sayfa(f, 0)->gerili());
    QTest::mouseClick(sayfa(f, 0), Qt::LeftButton);
    EXPECT_TRUE(sayfa(f, 0)->gerili());
    QTest::mouseClick(sayfa(f, 0), Qt::LeftButton);
    EXPECT_FALSE(sayfa(f, 0)->gerili());
}

TEST_P(TfrmResimTest, DamagedPictureLeavesItsPageEmptyAndIsLoggedWithoutAWindow)
{
    // Created first and kept for the whole test, before the window logs anything.
    GeciciProgramKlasoru klasor;
    TfrmResim f(*m_oturum, "RSM-4", "GIF ve bozuk JPG", nullptr);
    f.show();
    ASSERT_EQ(f.pageResim()->count(), 3);
    EXPECT_TRUE(sayfa(f, 0)->resimVar());
    EXPECT_TRUE(sayfa(f, 0)->canli()); // the GIF's animation runs
    EXPECT_FALSE(sayfa(f, 1)->resimVar());
    EXPECT_TRUE(sayfa(f, 2)->resimVar()); // the pictures after it are still shown
    // The damaged picture raises no message box, so m_mesajlar stays empty.
    EXPECT_TRUE(m_mesajlar.isEmpty());

    QFile gunluk(HataGunlugu::dosyaYolu());
    ASSERT_TRUE(gunluk.open(QIODevice::ReadOnly));
    const QString metin = QString::fromUtf8(gunluk.readAll());
    EXPECT_TRUE(metin.contains("RSM-4")) << metin.toStdString();
    // The log names the product and the picture's position: "2. resmi" for the second file.
    EXPECT_TRUE(metin.contains("2. resmi")) << metin.toStdString();
}

TEST_P(TfrmResimTest, ProductWithoutPicturesShowsNoPage)
{
    TfrmResim f(*m_oturum, "RSM-YOK", "", nullptr);
    f.show();
    // A code with no stored files gives no pages at all.
    EXPECT_EQ(f.pageResim()->count(), 0);
}

TEST_P(TfrmResimTest, OpenedWithoutAResultTheButtonsDoNothing)
{
    TfrmResim f(*m_oturum, "RSM-1", "Üç resimli ürün", nullptr);
    f.show();
    // With no row source (nullptr), both step buttons leave the code and the pages unchanged.
    f.findChild<QPushButton *>("btnIleri")->click();
    f.findChild<QPushButton *>("btnGeri")->click();
    EXPECT_EQ(kod(f), "RSM-1");
    EXPECT_EQ(f.pageResim()->count(), 3);
}

TEST_P(TfrmResimTest, StepsAlongTheGridStayingOnItsEnds)
{
    // A result of three products read two rows at a time: "İleri" reads the next block.
    Izgara izgara;
    KolonEkle(izgara, "Kod", "stok_kodu", 100);
    KolonEkle(izgara, "Ad", "stok_adi", 100);
    // With a block size of 2, the model holds only two of the three rows until more are fetched.
    izgara.model()->setBlokBoyu(2);
    izgara.model()->ac(std::make_unique<Sorgu>(
        baglanti(), "SELECT K AS stok_kodu, A AS stok_adi FROM (SELECT 'RSM-1' AS K, 'Bir' AS A UNION ALL "
                    "SELECT 'RSM-2', 'İki' UNION ALL SELECT 'RSM-3', 'Üç') x ORDER BY K"));
    ASSERT_EQ(izgara.model()->rowCount(), 2);
    // Row 0 is current in column 1; stepping must keep that column.
    izgara.gorunum()->setCurrentIndex(izgara.model()->index(0, 1));
    IzgaraResimSatirlari satirlar(izgara.gorunum(), izgara.model());

    TfrmResim f(*m_oturum, "RSM-1", "Bir", &satirlar);
    f.show();
    auto *ileri = f.findChild<QPushButton *>("btnIleri");
    auto *geri = f.findChild<QPushButton *>("btnGeri");

    geri->click(); // on the first row: stays, reloads
    EXPECT_EQ(kod(f), "RSM-1");
    EXPECT_EQ(f.pageResim()->count(), 3);

    ileri->click();
    EXPECT_EQ(kod(f), "RSM-2");
    EXPECT_EQ(f.findChild<QLineEdit *>("edtIsim")->text(), "İki");
    EXPECT_EQ(basliklar(f), QStringList{"Resim 1"});
    // The grid's current index follows the viewer to row 1 and keeps column 1.
    EXPECT_EQ(izgara.gorunum()->currentIndex().row(), 1);
    EXPECT_EQ(izgara.gorunum()->currentIndex().column(), 1);

    ileri->click(); // past the rows read so far
    EXPECT_EQ(kod(f), "RSM-3");
    // RSM-3 has no stored pictures, so the viewer shows no page.
    EXPECT_EQ(f.pageResim()->count(), 0);
    ileri->click(); // the last row: stays
    EXPECT_EQ(kod(f), "RSM-3");
    EXPECT_EQ(izgara.gorunum()->currentIndex().row(), 2);

    geri->click();
    geri->click();
    EXPECT_EQ(kod(f), "RSM-1");
    EXPECT_EQ(f.pageResim()->count(), 3);
    EXPECT_EQ(izgara.gorunum()->currentIndex().row(), 0);
}

TEST_P(TfrmResimTest, EscapeClosesTheViewer)
{
    TfrmResim f(*m_oturum, "RSM-2", "İki", nullptr);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QTest::keyClick(&f, Qt::Key_Escape);
    // Escape hides the viewer; the check is on visibility, not on destruction.
    EXPECT_FALSE(f.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Motorlar, TfrmResimTest, ::testing::ValuesIn(MotorlarListesi()), MotorTestAdi());

} // namespace
