/*
 * Tests the report module from value formatting to finished output. bicimle formats single values;
 * pdfYaz writes a layout (Tanim) filled with data (Veri) to a PDF, which pdfOku reads back as the
 * text and size of each page. Yerlesim gives the page count, yazdir sends chosen pages to a
 * QPrinter, and the RaporOnizleme window pages through, zooms and saves. ornekTanim and ornekVeri
 * build the layout and data that most tests share. The RaporPdfTest fixture gives each test a
 * temporary folder, and page content is checked by searching the extracted page text.
 */
#include "PdfMetni.h"
#include "ui/rapor/RaporBicimi.h"
#include "ui/rapor/RaporCizici.h"
#include "ui/rapor/RaporOnizleme.h"

#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using namespace rapor;

// Each case is a value, a format and the expected text: dots group thousands and a comma marks
// decimals. '%2.2n' rounds to two places, so 999.995 gives 1.000,00 and -0.001 gives 0,00 with no
// minus sign. '%g' drops trailing zeros, so 0.1 + 0.2 prints 0,3 and not its binary tail.
// Non-numeric text passes through a number format unchanged, and null or typed-null values give an
// empty string.
TEST(RaporBicimiTest, WritesValuesAsTheLayoutsAsk)
{
    // A date-time at midnight is expected as a date alone under an empty format, while ogleden
    // also shows hours and minutes.
    const QDateTime geceYarisi(QDate(2026, 3, 5), QTime(0, 0));
    const QDateTime ogleden(QDate(2026, 3, 5), QTime(14, 7, 30));
    const struct
    {
        QVariant deger;
        const char *bicim;
        const char *beklenen;
    } durumlar[] = {
        {1234567.891, "%2.2n", "1.234.567,89"},
        {-5000.0, "%2.2n", "-5.000,00"},
        {-12.5, "%2.2n", "-12,50"},
        {0.0, "%2.2n", "0,00"},
        {-0.001, "%2.2n", "0,00"},
        {999.995, "%2.2n", "1.000,00"},
        {qlonglong(42), "%2.2n", "42,00"},
        {QStringLiteral("1234.5"), "%2.2n", "1.234,50"}, // PostgreSQL NUMERIC arrives as text
        {QStringLiteral("yok"), "%2.2n", "yok"},
        {QVariant(), "%2.2n", ""},
        {QVariant(QMetaType::fromType<double>()), "%2.2n", ""},
        {1234.5, "%g", "1234,5"},
        {2.0, "%g", "2"},
        {1234567.0, "%g", "1234567"},
        {-0.125, "%g", "-0,125"},
        {0.1 + 0.2, "%g", "0,3"},
        {-0.0, "%g", "0"},
        {QStringLiteral("7.50"), "%g", "7,5"},
        {QVariant(), "%g", ""},
        {QDate(2026, 3, 5), "", "05.03.2026"},
        {geceYarisi, "", "05.03.2026"},
        {ogleden, "", "05.03.2026 14:07"},
        {QTime(9, 5), "", "09:05"},
        {QStringLiteral("2026-03-05"), "dd.MM.yyyy", "05.03.2026"}, // SQLite keeps dates as text
        {ogleden, "hh:mm", "14:07"},
        {QDate(), "", ""},
        {12.0, "", "12"},
        {2.75, "", "2,75"},
        {7, "", "7"},
        {QStringLiteral("O'Neil \"Oto\" %1"), "", "O'Neil \"Oto\" %1"},
    };
    // The failure message shows the value as text and the format, so the failing case can be found
    // in the table.
    for (const auto &d : durumlar)
        EXPECT_EQ(bicimle(d.deger, QString::fromUtf8(d.bicim)), QString::fromUtf8(d.beklenen))
            << d.deger.toString().toStdString() << " / " << d.bicim;
}

// A statement-like layout: a title, four columns, a total under the amount column, and the
// page number at the foot of every page.
Tanim ornekTanim()
{
    // Boxes are in the layout's units, millimetres by the 30 mm column named below; the page-wide
    // boxes are 190 across.
    Tanim t;
    t.baslik = QStringLiteral("Örnek Liste");
    Oge unvan;
    unvan.alanlar = {QStringLiteral("Unvan")};
    unvan.kutu = QRectF(0, 0, 190, 8);
    unvan.kalin = true;
    Oge isim;
    isim.metin = QStringLiteral("Sayın : ");
    isim.alanlar = {QStringLiteral("Isim")};
    isim.kutu = QRectF(0, 10, 150, 6);
    // The title band is 20 high, so the boxes at y 0 (height 8) and y 10 (height 6) both fit
    // inside it.
    t.raporBasligi.yukseklik = 20;
    t.raporBasligi.ogeler = {unvan, isim};
    // Each Kolon is heading, data field, width, alignment and an optional format; only Borç
    // formats its values, with '%2.2n'.
    t.kolonlar = {Kolon{QStringLiteral("Tarih"), QStringLiteral("TARIH"), 25, Qt::AlignLeft, {}},
                  Kolon{QStringLiteral("Belge"), QStringLiteral("BELGE"), 30, Qt::AlignLeft, {}},
                  Kolon{QStringLiteral("Açıklama"), QStringLiteral("ACIKLAMA"), 60, Qt::AlignLeft, {}},
                  Kolon{QStringLiteral("Borç"), QStringLiteral("BORC"), 30, Qt::AlignRight, QStringLiteral("%2.2n")}};
    Oge etiket;
    etiket.metin = QStringLiteral("Toplam");
    // kolon indexes the columns from zero, so 2 is Açıklama and 3 is Borç; these boxes leave x and
    // width at 0.
    etiket.kolon = 2;
    etiket.kutu = QRectF(0, 1, 0, 6);
    etiket.hiza = Qt::AlignRight | Qt::AlignVCenter;
    Oge toplam;
    toplam.alanlar = {QStringLiteral("Toplam")};
    toplam.bicim = QStringLiteral("%2.2n");
    toplam.kolon = 3;
    toplam.kutu = QRectF(0, 1, 0, 6);
    toplam.hiza = Qt::AlignRight | Qt::AlignVCenter;
    t.ozet.yukseklik = 8;
    t.ozet.ogeler = {etiket, toplam};
    Oge sayfa;
    sayfa.tur = Oge::Tur::SayfaNumarasi;
    // %1 takes the page number and %2 the page count, giving text such as 'Sayfa 3 / 7' that the
    // tests search for.
    sayfa.metin = QStringLiteral("Sayfa %1 / %2");
    sayfa.kutu = QRectF(0, 1, 190, 5);
    sayfa.hiza = Qt::AlignRight | Qt::AlignVCenter;
    t.sayfaAltligi.yukseklik = 7;
    t.sayfaAltligi.ogeler = {sayfa};
    return t;
}

QString belgeNo(int i)
{
    // Zero-padded to five digits, so no number is found inside another: B00001 is not part of
    // B00010, as B1 would be part of B10.
    return QStringLiteral("B%1").arg(i, 5, 10, QLatin1Char('0'));
}

Veri ornekVeri(int satirSayisi)
{
    Veri v;
    // Isim holds quotes, a %1 and a bracketed token so the tests can check that values print
    // literally and are not read as placeholders. Toplam prints as 1.234.567,89.
    v.degiskenler = {{QStringLiteral("Unvan"), QStringLiteral("DORVEX OTO YEDEK PARÇA A.Ş.")},
                     {QStringLiteral("Isim"), QStringLiteral("Öz'Yılmaz \"Oto\" Ltd. %1 [Page#]")},
                     {QStringLiteral("Toplam"), 1234567.891}};
    // Row i is dated i days after the first date and owes 100.5 × i, so row 3 owes 301,50 and row
    // 300 owes 30.150,00.
    for (int i = 1; i <= satirSayisi; ++i)
        v.satirlar.append({{QStringLiteral("TARIH"), QDate(2026, 1, 1).addDays(i)},
                           {QStringLiteral("BELGE"), belgeNo(i)},
                           {QStringLiteral("ACIKLAMA"), QStringLiteral("Fatura")},
                           {QStringLiteral("BORC"), 100.5 * i}});
    return v;
}

class RaporPdfTest : public ::testing::Test
{
protected:
    // The file name is fixed, so a second call in the same test overwrites the first file; after a
    // failed write the error text is reported and the file is still read.
    PdfIcerigi yazVeOku(const Tanim &t, const Veri &v)
    {
        const QString dosya = klasor.filePath(QStringLiteral("rapor.pdf"));
        QString hata;
        EXPECT_TRUE(pdfYaz(t, v, dosya, &hata)) << hata.toStdString();
        return pdfOku(dosya);
    }
    // QTemporaryDir removes the folder and everything in it when the fixture is destroyed.
    QTemporaryDir klasor;
};

TEST_F(RaporPdfTest, LongListRunsOverNumberedPagesInOrder)
{
    const Tanim t = ornekTanim();
    const Veri v = ornekVeri(300);
    const PdfIcerigi pdf = yazVeOku(t, v);
    const int n = int(pdf.sayfalar.size());
    ASSERT_GE(n, 4); // 300 lines of 5 mm cannot share fewer than four A4 pages
    // The pages written must match the count the layout computes, the same count the footer's
    // total shows.
    EXPECT_EQ(n, Yerlesim(t, v).sayfaSayisi());

    for (int s = 0; s < n; ++s) {
        const QString &metin = pdf.sayfalar[s];
        EXPECT_TRUE(icerir(metin, QStringLiteral("Sayfa %1 / %2").arg(s + 1).arg(n))) << "sayfa " << s + 1;
        // The title band is on the first page only and the summary with the grand total on the
        // last only, while the column heads repeat on every page.
        EXPECT_EQ(icerir(metin, QStringLiteral("DORVEX OTO YEDEK PARÇA A.Ş.")), s == 0) << "sayfa " << s + 1;
        EXPECT_TRUE(icerir(metin, QStringLiteral("Açıklama"))) << "column heads on page " << s + 1;
        EXPECT_EQ(icerir(metin, QStringLiteral("1.234.567,89")), s == n - 1) << "sayfa " << s + 1;
    }
    // Every row once, on a page no earlier than the row before it.
    int oncekiSayfa = 0;
    // kac counts the pages that hold a number: a row repeated at a page break gives 2 and a lost
    // row gives 0. bulundugu keeps the page where it was found for the next row's order check.
    for (int i = 1; i <= 300; ++i) {
        int bulundugu = -1, kac = 0;
        for (int s = 0; s < n; ++s)
            if (icerir(pdf.sayfalar[s], belgeNo(i))) {
                ++kac;
                bulundugu = s;
            }
        ASSERT_EQ(kac, 1) << belgeNo(i).toStdString();
        EXPECT_GE(bulundugu, oncekiSayfa) << belgeNo(i).toStdString();
        oncekiSayfa = bulundugu;
    }
    EXPECT_TRUE(icerir(pdf.sayfalar[n - 1], QStringLiteral("30.150,00"))); // the last row's amount
}

TEST_F(RaporPdfTest, EmptyDataStillGivesOnePageWithTitleAndFooter)
{
    // With no rows the loop in ornekVeri adds nothing, yet the title and footer still make exactly
    // one page.
    const PdfIcerigi pdf = yazVeOku(ornekTanim(), ornekVeri(0));
    ASSERT_EQ(pdf.sayfalar.size(), 1);
    EXPECT_TRUE(icerir(pdf.sayfalar[0], QStringLiteral("DORVEX OTO YEDEK PARÇA A.Ş.")));
    EXPECT_TRUE(icerir(pdf.sayfalar[0], QStringLiteral("Sayfa 1 / 1")));
}

TEST_F(RaporPdfTest, PrintsValuesAsTheyAre)
{
    const PdfIcerigi pdf = yazVeOku(ornekTanim(), ornekVeri(3));
    ASSERT_EQ(pdf.sayfalar.size(), 1);
    // The text must appear unchanged: %1 is not filled and [Page#] is not replaced.
    EXPECT_TRUE(icerir(pdf.sayfalar[0], QStringLiteral("Öz'Yılmaz \"Oto\" Ltd. %1 [Page#]"))) << pdf.sayfalar[0].toStdString();
    EXPECT_TRUE(icerir(pdf.sayfalar[0], QStringLiteral("02.01.2026")));
    // The third row's amount: 100.5 × 3 = 301.5, formatted by the column's '%2.2n'.
    EXPECT_TRUE(icerir(pdf.sayfalar[0], QStringLiteral("301,50")));
}

TEST_F(RaporPdfTest, LongTextIsCutShortButNumbersPrintWhole)
{
    Veri v = ornekVeri(1);
    // About 190 characters in a 60-wide column, so the last word cannot fit. Exactly one ellipsis
    // character must mark where the text is cut.
    v.satirlar[0][QStringLiteral("ACIKLAMA")] =
        QStringLiteral("Başlangıç ") + QStringLiteral("uzun açıklama ").repeated(12) + QStringLiteral("SONKELİME");
    // Wider than the 30 mm column at the row's size: drawn smaller, never cut.
    v.satirlar[0][QStringLiteral("BORC")] = 123456789012.34;
    const PdfIcerigi pdf = yazVeOku(ornekTanim(), v);
    ASSERT_EQ(pdf.sayfalar.size(), 1);
    const QString &metin = pdf.sayfalar[0];
    EXPECT_TRUE(icerir(metin, QStringLiteral("Başlangıç")));
    EXPECT_FALSE(icerir(metin, QStringLiteral("SONKELİME")));
    EXPECT_EQ(kacKez(metin, QString(QChar(0x2026))), 1) << metin.toStdString();
    // Unlike the text, the amount is shrunk rather than cut, and the report total below it still
    // prints in full.
    EXPECT_TRUE(icerir(metin, QStringLiteral("123.456.789.012,34"))) << metin.toStdString();
    EXPECT_TRUE(icerir(metin, QStringLiteral("1.234.567,89"))) << metin.toStdString();
}

TEST_F(RaporPdfTest, PaperFollowsTheLayout)
{
    const struct
    {
        Kagit kagit;
        QSizeF nokta; // width × height in points
    } durumlar[] = {{Kagit::A4Dikey, {595.3, 841.9}}, {Kagit::A5Yatay, {595.3, 419.5}}};
    for (const auto &d : durumlar) {
        Tanim t = ornekTanim();
        t.kagit = d.kagit;
        const PdfIcerigi pdf = yazVeOku(t, ornekVeri(60));
        ASSERT_FALSE(pdf.boylar.isEmpty());
        // Every page carries the paper size, not only the first.
        for (const QSizeF &boy : pdf.boylar) {
            EXPECT_NEAR(boy.width(), d.nokta.width(), 1.5);
            EXPECT_NEAR(boy.height(), d.nokta.height(), 1.5);
        }
        EXPECT_EQ(pdf.sayfalar.size(), Yerlesim(t, ornekVeri(60)).sayfaSayisi());
    }
    // Sixty lines fit one A4 page but not one A5 landscape page.
    Tanim a5 = ornekTanim();
    a5.kagit = Kagit::A5Yatay;
    EXPECT_EQ(Yerlesim(ornekTanim(), ornekVeri(40)).sayfaSayisi(), 1);
    // A5 landscape is about half the height of A4 portrait, so forty rows that fit on one A4 page
    // need more than one A5 page.
    EXPECT_GT(Yerlesim(a5, ornekVeri(40)).sayfaSayisi(), 1);
}

TEST_F(RaporPdfTest, FailureSaysWhyAndLeavesNoFile)
{
    // The folders in the path do not exist, so the write must fail, return false with a message in
    // hata and leave no file behind.
    const QString dosya = klasor.filePath(QStringLiteral("olmayan/klasor/rapor.pdf"));
    QString hata;
    EXPECT_FALSE(pdfYaz(ornekTanim(), ornekVeri(2), dosya, &hata));
    EXPECT_FALSE(hata.isEmpty());
    EXPECT_FALSE(QFile::exists(dosya));
}

TEST_F(RaporPdfTest, ReplacesAnExistingFileWhole)
{
    const QString dosya = klasor.filePath(QStringLiteral("rapor.pdf"));
    {
        QFile eski(dosya);
        ASSERT_TRUE(eski.open(QIODevice::WriteOnly));
        // 200000 bytes of 'x', more than this two-row report writes, so any old tail left in the
        // file would show up in the 64-byte search below.
        eski.write(QByteArray(200000, 'x'));
    }
    ASSERT_TRUE(pdfYaz(ornekTanim(), ornekVeri(2), dosya));
    QFile yeni(dosya);
    ASSERT_TRUE(yeni.open(QIODevice::ReadOnly));
    const QByteArray icerik = yeni.readAll();
    EXPECT_TRUE(icerik.startsWith("%PDF"));
    EXPECT_FALSE(icerik.contains(QByteArray(64, 'x')));
    EXPECT_EQ(pdfOku(dosya).sayfalar.size(), 1);
}

TEST_F(RaporPdfTest, PrinterGetsTheChosenPagesOnTheReportsPaper)
{
    Tanim t = ornekTanim();
    t.kagit = Kagit::A5Yatay;
    const Yerlesim yerlesim(t, ornekVeri(100));
    const int n = yerlesim.sayfaSayisi();
    ASSERT_GE(n, 4);
    const struct
    {
        int ilk, son;          // as the print dialog sets them (0: the whole report)
        QList<int> sayfalar;   // the pages that come out
    } durumlar[] = {{0, 0, {}}, {2, 3, {2, 3}}, {3, 999, {}}};
    for (const auto &d : durumlar) {
        const QString dosya = klasor.filePath(QStringLiteral("yazici.pdf"));
        // Each case reuses the same file name, so the previous output is removed first.
        QFile::remove(dosya);
        QPrinter yazici(QPrinter::HighResolution);
        yazici.setOutputFormat(QPrinter::PdfFormat);
        yazici.setOutputFileName(dosya);
        yazici.setPageSize(QPageSize(QPageSize::Letter)); // the report's own paper wins
        yazici.setFromTo(d.ilk, d.son);
        // The same Yerlesim is printed for every case, so page count and numbering stay fixed
        // across the cases.
        ASSERT_TRUE(yazdir(yerlesim, yazici));
        QList<int> beklenen = d.sayfalar;
        if (beklenen.isEmpty())
            for (int s = std::max(1, d.ilk); s <= n; ++s)
                beklenen << s;
        const PdfIcerigi pdf = pdfOku(dosya);
        ASSERT_EQ(pdf.sayfalar.size(), beklenen.size()) << d.ilk << "-" << d.son;
        for (int i = 0; i < beklenen.size(); ++i) {
            // Printed pages keep the report's own numbers and total n: printing pages 2–3 gives
            // 'Sayfa 2 / n', not 'Sayfa 1 / 2'.
            EXPECT_TRUE(icerir(pdf.sayfalar[i], QStringLiteral("Sayfa %1 / %2").arg(beklenen[i]).arg(n)));
            EXPECT_NEAR(pdf.boylar[i].width(), 595.3, 1.5);
            EXPECT_NEAR(pdf.boylar[i].height(), 419.5, 1.5);
        }
    }
}

// The preview over 300 rows. Navigation buttons, Ctrl key shortcuts, zoom and saving are driven
// through child widgets found by object name.
TEST(RaporOnizlemeTest, PagesThroughZoomsAndSaves)
{
    RaporOnizleme pencere(ornekTanim(), ornekVeri(300));
    pencere.show();
    const int n = pencere.sayfaSayisi();
    ASSERT_GE(n, 4);
    EXPECT_EQ(pencere.windowTitle(), QStringLiteral("Örnek Liste"));
    auto *lblSayfa = pencere.findChild<QLabel *>(QStringLiteral("lblSayfa"));
    auto *ilk = pencere.findChild<QToolButton *>(QStringLiteral("btnIlkSayfa"));
    auto *onceki = pencere.findChild<QToolButton *>(QStringLiteral("btnOncekiSayfa"));
    auto *sonraki = pencere.findChild<QToolButton *>(QStringLiteral("btnSonrakiSayfa"));
    auto *son = pencere.findChild<QToolButton *>(QStringLiteral("btnSonSayfa"));
    auto *resim = pencere.findChild<QLabel *>(QStringLiteral("lblSayfaResmi"));
    ASSERT_TRUE(lblSayfa && ilk && onceki && sonraki && son && resim);

    // The label is one-based: the first page shows '1 / n'.
    const auto sayfaMetni = [n](int s) { return QStringLiteral("%1 / %2").arg(s).arg(n); };
    EXPECT_EQ(lblSayfa->text(), sayfaMetni(1));
    EXPECT_FALSE(ilk->isEnabled());
    EXPECT_FALSE(onceki->isEnabled());
    sonraki->click();
    EXPECT_EQ(lblSayfa->text(), sayfaMetni(2));
    EXPECT_TRUE(onceki->isEnabled());
    son->click();
    EXPECT_EQ(lblSayfa->text(), sayfaMetni(n));
    EXPECT_FALSE(sonraki->isEnabled());
    EXPECT_FALSE(son->isEnabled());
    sonraki->click(); // disabled: nothing moves
    // sayfa() is zero-based, so on the last page it is n - 1 while the label shows n.
    EXPECT_EQ(pencere.sayfa(), n - 1);
    onceki->click();
    EXPECT_EQ(lblSayfa->text(), sayfaMetni(n - 1));
    ilk->click();
    EXPECT_EQ(lblSayfa->text(), sayfaMetni(1));
    pencere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&pencere));
    QWidget *odak = pencere.focusWidget();
    ASSERT_NE(odak, nullptr);
    // A button's key presses it visibly: the click follows a moment later.
    const auto tusla = [&](Qt::Key tus, int beklenen) {
        QTest::keyClick(odak, tus, Qt::ControlModifier);
        // Polls for up to 2000 ms instead of checking at once. Each key goes to the focused widget
        // with Ctrl held.
        EXPECT_TRUE(QTest::qWaitFor([&] { return lblSayfa->text() == sayfaMetni(beklenen); }, 2000))
            << lblSayfa->text().toStdString() << " instead of " << beklenen;
    };
    // Ctrl+End, Ctrl+PageUp, Ctrl+Home and Ctrl+PageDown go to the last, previous, first and next
    // page.
    tusla(Qt::Key_End, n);
    tusla(Qt::Key_PageUp, n - 1);
    tusla(Qt::Key_Home, 1);
    tusla(Qt::Key_PageDown, 2);

    // Zooming changes the picture's size; "Sayfa Genişliği" fits the page to the window again.
    pencere.findChild<QToolButton *>(QStringLiteral("btnSayfaGenisligi"))->click();
    // The fitted scale and picture width are the reference for the zoom steps that follow.
    const double genislik = pencere.olcek();
    const int resimGenisligi = resim->pixmap().width();
    pencere.findChild<QToolButton *>(QStringLiteral("btnBuyut"))->click();
    EXPECT_GT(pencere.olcek(), genislik);
    EXPECT_GT(resim->pixmap().width(), resimGenisligi);
    pencere.findChild<QToolButton *>(QStringLiteral("btnKucult"))->click();
    // One grow step and then two shrink steps are expected to end below the fitted scale.
    pencere.findChild<QToolButton *>(QStringLiteral("btnKucult"))->click();
    EXPECT_LT(pencere.olcek(), genislik);
    pencere.findChild<QToolButton *>(QStringLiteral("btnSayfaGenisligi"))->click();
    // Fitting again gives exactly the first fitted scale, so it depends on the window and not on
    // the zoom before it.
    EXPECT_DOUBLE_EQ(pencere.olcek(), genislik);
    // The page fills the width of the scroll area without a horizontal scroll bar.
    EXPECT_LE(resim->width(), pencere.width());

    QTemporaryDir klasor;
    const QString dosya = klasor.filePath(QStringLiteral("onizleme.pdf"));
    ASSERT_TRUE(pencere.pdfOlarakKaydet(dosya));
    // The saved file holds every page, not only the one on screen.
    EXPECT_EQ(pdfOku(dosya).sayfalar.size(), n);
}

} // namespace
