/*
 * Tests that the three finance printouts (statement, invoice, aging) become PDFs with the expected
 * text, page numbering and paper size. Builder functions make `rapor::Veri` payloads of header
 * variables and rows. The fixture writes each payload with `finansRaporunuPdfYaz` into a temporary
 * folder and reads it back as per-page text through `pdfOku`, and the checks search that text with
 * `icerir` and `kacKez`. Further tests check the report definitions' column order and widths, the
 * amount-in-words text, and the modal preview, which is driven from inside its own event loop.
 */
#include "PdfMetni.h"
#include "finance/FinansRaporlari.h"
#include "ui/rapor/RaporCizici.h"

#include "ui/rapor/RaporOnizleme.h"

#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Both strings hold Turkish letters, and `Musteri` also holds an apostrophe and double quotes, so
// the checks show such characters reach the PDF text as written.
const QString Unvan = QStringLiteral("DORVEX OTOMOTİV YEDEK PARÇA SAN. TİC. A.Ş.");
const QString Musteri = QStringLiteral("Öz'Türk \"Kardeşler\" Oto Yedek Parça");

// Header variables shared by the statement and aging tests; the checks expect `CariILCE` and
// `CariIL` to print together as "SELÇUKLU / KONYA".
QVariantMap cariDegiskenleri()
{
    return {{QStringLiteral("FirmaUnvan"), Unvan},
            {QStringLiteral("CariKod"), QStringLiteral("120.01.0042")},
            {QStringLiteral("CariIsim"), Musteri},
            {QStringLiteral("CariAdres"), QStringLiteral("Sanayi Sitesi 14. Blok No: 7")},
            {QStringLiteral("CariIL"), QStringLiteral("KONYA")},
            {QStringLiteral("CariILCE"), QStringLiteral("SELÇUKLU")},
            {QStringLiteral("CariTEL"), QStringLiteral("0332 251 44 10")}};
}

// The totals and `Bakiye` are fixed and do not depend on the rows, so "-5.000,00" is expected even
// when `satirSayisi` is zero.
rapor::Veri ekstre(int satirSayisi)
{
    rapor::Veri v;
    v.degiskenler = cariDegiskenleri();
    v.degiskenler.insert(QStringLiteral("ToplamBorc"), 1234567.891);
    v.degiskenler.insert(QStringLiteral("ToplamAlacak"), 1239567.891);
    v.degiskenler.insert(QStringLiteral("Bakiye"), -5000.0);
    double bakiye = 0;
    for (int i = 0; i < satirSayisi; ++i) {
        // Every third row (i = 2, 5, 8, …) is a payment; the others are invoices.
        const bool fatura = i % 3 != 2;
        // Example: i = 4 is an invoice with tutar 250.75 + 13.5·4 = 304.75, which the first test
        // expects as "304,75".
        const double tutar = 250.75 + 13.5 * i;
        bakiye += fatura ? tutar : -tutar;
        // Dates step one day per row, so row 0 prints 02.01.2026 and row 4 has due date
        // 05.02.2026. The document number is zero-padded to six digits, so i = 4 gives FAT000005.
        v.satirlar.append({{QStringLiteral("TARIH"), QDate(2026, 1, 2).addDays(i)},
                           {QStringLiteral("BELGE_NO"), QStringLiteral("FAT%1").arg(i + 1, 6, 10, QLatin1Char('0'))},
                           {QStringLiteral("ACIKLAMA"), fatura ? QStringLiteral("Satış Faturası") : QStringLiteral("Havale")},
                           {QStringLiteral("VADE_TARIHI"), QDate(2026, 2, 1).addDays(i)},
                           {QStringLiteral("BORC"), fatura ? QVariant(tutar) : QVariant(0.0)},
                           {QStringLiteral("ALACAK"), fatura ? QVariant(0.0) : QVariant(tutar)},
                           {QStringLiteral("BAKIYE"), bakiye}});
    }
    return v;
}

class FinansRaporlariTest : public ::testing::Test
{
protected:
    // Every call writes to the same rapor.pdf path, so a second call in one test overwrites the
    // first file. `EXPECT_TRUE` is used rather than `ASSERT`, so the file is still read when
    // writing fails, and the error text is streamed with the failure.
    PdfIcerigi yaz(FinansRaporu rapor, const rapor::Veri &v)
    {
        const QString dosya = klasor.filePath(QStringLiteral("rapor.pdf"));
        QString hata;
        EXPECT_TRUE(finansRaporunuPdfYaz(rapor, v, dosya, &hata)) << hata.toStdString();
        return pdfOku(dosya);
    }
    // Each test gets a new fixture, so each test has its own folder, and that folder is removed
    // when the fixture is destroyed.
    QTemporaryDir klasor;
};

TEST_F(FinansRaporlariTest, StatementPrintsCustomerRowsAndTotals)
{
    const PdfIcerigi pdf = yaz(FinansRaporu::CariHareket, ekstre(5));
    ASSERT_EQ(pdf.sayfalar.size(), 1);
    const QString &metin = pdf.sayfalar[0];
    // The totals 1234567.891 and 1239567.891 must print rounded to two decimals, with dots between
    // thousands and a comma before the decimals: "1.234.567,89".
    for (const QString &beklenen :
         {Unvan, Musteri, QStringLiteral("120.01.0042"), QStringLiteral("SELÇUKLU / KONYA"),
          QStringLiteral("0332 251 44 10"), QStringLiteral("Vade Tarihi"), QStringLiteral("Fiş No"),
          QStringLiteral("FAT000005"), QStringLiteral("02.01.2026"), QStringLiteral("05.02.2026"),
          QStringLiteral("304,75"), QStringLiteral("1.234.567,89"), QStringLiteral("1.239.567,89"),
          QStringLiteral("-5.000,00"), QStringLiteral("Sayfa 1 / 1")})
        EXPECT_TRUE(icerir(metin, beklenen)) << beklenen.toStdString() << "\n" << metin.toStdString();
    // 297 mm is 841.89 points at 72 points per inch, which is the A4 height that the 1.5 tolerance
    // allows for.
    EXPECT_NEAR(pdf.boylar[0].height(), 841.9, 1.5); // A4
}

TEST_F(FinansRaporlariTest, LongStatementNumbersEveryPage)
{
    const PdfIcerigi pdf = yaz(FinansRaporu::CariHareket, ekstre(300));
    const int n = int(pdf.sayfalar.size());
    // 300 rows must spill over at least five pages, so the total in "Sayfa s / n" is checked for
    // real.
    ASSERT_GE(n, 5);
    for (int s = 0; s < n; ++s) {
        EXPECT_TRUE(icerir(pdf.sayfalar[s], QStringLiteral("Sayfa %1 / %2").arg(s + 1).arg(n))) << s + 1;
        // The page footer repeats on every page, but the customer block appears only on page 1.
        EXPECT_EQ(icerir(pdf.sayfalar[s], Musteri), s == 0) << s + 1;
    }
    EXPECT_TRUE(icerir(pdf.sayfalar[0], QStringLiteral("FAT000001")));
    EXPECT_TRUE(icerir(pdf.sayfalar[n - 1], QStringLiteral("FAT000300")));
    // The totals print after the last row, on the final page.
    EXPECT_TRUE(icerir(pdf.sayfalar[n - 1], QStringLiteral("-5.000,00")));
}

// The header amounts agree with one another: 12500 − 1250 = 11250; 5% of that is 562.5; 11250 −
// 562.5 = 10687.5; its 20% tax of 2137.5 brings the total to 12825.
rapor::Veri fatura(int satirSayisi)
{
    rapor::Veri v;
    v.ana = {{QStringLiteral("CARI_ISIM"), Musteri},
             {QStringLiteral("ADRES1"), QStringLiteral("Sanayi Sitesi 14. Blok No: 7")},
             {QStringLiteral("ILCE"), QStringLiteral("SELÇUKLU")},
             {QStringLiteral("IL"), QStringLiteral("KONYA")},
             {QStringLiteral("CARI_KOD"), QStringLiteral("120.01.0042")},
             {QStringLiteral("FATIRS_NO"), QStringLiteral("DRV2026000123")},
             {QStringLiteral("TARIH"), QDate(2026, 4, 17)},
             {QStringLiteral("BRUTTUTAR"), 12500.0},
             {QStringLiteral("SAT_ISKT"), 1250.0},
             {QStringLiteral("GEN_ISK1O"), 5.0},
             {QStringLiteral("GEN_ISK1T"), 562.5},
             {QStringLiteral("GEN_ISK2O"), 0.0},
             {QStringLiteral("GEN_ISK2T"), 0.0},
             {QStringLiteral("GEN_ISK3O"), 0.0},
             {QStringLiteral("GEN_ISK3T"), 0.0},
             {QStringLiteral("ARATOPLAM"), 10687.5},
             {QStringLiteral("KDV"), 2137.5},
             {QStringLiteral("GENELTOPLAM"), 12825.0}};
    // The quantity rises by one per row, so row 2 (BSH-1002) has 4.5, which is expected as "4,5"
    // with no trailing zero.
    for (int i = 0; i < satirSayisi; ++i)
        v.satirlar.append({{QStringLiteral("STOK_KODU"), QStringLiteral("BSH-%1").arg(1000 + i)},
                           {QStringLiteral("STHAR_GCMIK"), 2.5 + i},
                           {QStringLiteral("STOK_ADI"), QStringLiteral("Fren Balatası Ön")},
                           {QStringLiteral("ISK1"), 10.0},
                           {QStringLiteral("STHAR_SATISK2"), 5.0},
                           {QStringLiteral("STRA_SATISK3"), 0.0},
                           {QStringLiteral("STHAR_BF"), 1250.0},
                           {QStringLiteral("STRA_SATISK4"), 0.0},
                           {QStringLiteral("BRUT_TUTAR"), 3125.0}});
    return v;
}

TEST_F(FinansRaporlariTest, InvoicePrintsHeaderLinesTotalsWordsAndFormCode)
{
    rapor::Veri v = fatura(3);
    // The caller supplies the amount-in-words here as the `YaziIle` variable, built by the same
    // function that `YaziIleTest` checks.
    v.degiskenler.insert(QStringLiteral("YaziIle"), yaziIleMetni(12825.0));
    const PdfIcerigi pdf = yaz(FinansRaporu::Fatura, v);
    ASSERT_EQ(pdf.sayfalar.size(), 1);
    const QString &metin = pdf.sayfalar[0];
    for (const QString &beklenen :
         {Musteri, QStringLiteral("DRV2026000123"), QStringLiteral("17.04.2026"), QStringLiteral("SELÇUKLU / KONYA"),
          QStringLiteral("BSH-1002"), QStringLiteral("4,5"), QStringLiteral("BRÜT TOPLAM"), QStringLiteral("12.500,00"),
          QStringLiteral("SATIR İSKONTO"), QStringLiteral("1.250,00"), QStringLiteral("562,50"),
          QStringLiteral("ARA TOPLAM"), QStringLiteral("10.687,50"), QStringLiteral("2.137,50"),
          QStringLiteral("GENEL TOPLAM"), QStringLiteral("12.825,00"),
          QStringLiteral("YALNIZ : ONİKİBİNSEKİZYÜZYİRMİBEŞ.TL / .KR"), QStringLiteral("P09-FROI"),
          QStringLiteral("Sayfa 1 / 1")})
        EXPECT_TRUE(icerir(metin, beklenen)) << beklenen.toStdString() << "\n" << metin.toStdString();
    EXPECT_EQ(kacKez(metin, QStringLiteral("İSKONTO")), 4); // "SATIR İSKONTO" and three discount lines
}

TEST_F(FinansRaporlariTest, InvoiceHeaderAndFormCodeRepeatOnEveryPage)
{
    // 120 rows span at least two pages. The invoice number, form code and footer are checked on
    // every page, and the grand total only on the last.
    const PdfIcerigi pdf = yaz(FinansRaporu::Fatura, fatura(120));
    const int n = int(pdf.sayfalar.size());
    ASSERT_GE(n, 2);
    for (int s = 0; s < n; ++s) {
        EXPECT_TRUE(icerir(pdf.sayfalar[s], QStringLiteral("DRV2026000123"))) << s + 1;
        EXPECT_TRUE(icerir(pdf.sayfalar[s], QStringLiteral("P09-FROI"))) << s + 1;
        EXPECT_TRUE(icerir(pdf.sayfalar[s], QStringLiteral("Sayfa %1 / %2").arg(s + 1).arg(n))) << s + 1;
        EXPECT_EQ(icerir(pdf.sayfalar[s], QStringLiteral("GENEL TOPLAM")), s == n - 1) << s + 1;
    }
    // Left to the printout, the words follow the grand total.
    EXPECT_TRUE(icerir(pdf.sayfalar[n - 1], QStringLiteral("YALNIZ : ONİKİBİNSEKİZYÜZYİRMİBEŞ.TL")));
}

// Four equal rows of 4562.6 add up cumulatively to 18250.4, the same as `BorcToplami`. The delay
// days run 31, 30, 29, 28, so the last row prints "28". The last row is YSL4 with due date
// 2026-04-01 + 21 days = 22.04.2026.
TEST_F(FinansRaporlariTest, AgingPrintsConditionDelayAndPaymentDate)
{
    rapor::Veri v;
    v.degiskenler = cariDegiskenleri();
    v.degiskenler.insert(QStringLiteral("KOSUL"), QStringLiteral("K60"));
    v.degiskenler.insert(QStringLiteral("CariGun"), 47);
    v.degiskenler.insert(QStringLiteral("BorcToplami"), 18250.4);
    v.degiskenler.insert(QStringLiteral("OdemeTarihi"), QDate(2026, 6, 30));
    double toplam = 0;
    for (int i = 0; i < 4; ++i) {
        toplam += 4562.6;
        v.satirlar.append({{QStringLiteral("TARIH"), QDate(2026, 3, 1).addDays(7 * i)},
                           {QStringLiteral("FISNO"), QStringLiteral("YSL%1").arg(i + 1)},
                           {QStringLiteral("ACIKLAMA"), QStringLiteral("Satış Faturası")},
                           {QStringLiteral("VADE"), QDate(2026, 4, 1).addDays(7 * i)},
                           {QStringLiteral("TUTAR"), 4562.6},
                           {QStringLiteral("ADAT"), 1000.0},
                           {QStringLiteral("GUN"), 31.0 - i},
                           {QStringLiteral("TOPLAM"), toplam}});
    }
    const PdfIcerigi pdf = yaz(FinansRaporu::Yaslandirma, v);
    ASSERT_EQ(pdf.sayfalar.size(), 1);
    const QString &metin = pdf.sayfalar[0];
    for (const QString &beklenen :
         {Unvan, Musteri, QStringLiteral("K60"), QStringLiteral("YSL4"), QStringLiteral("22.04.2026"),
          QStringLiteral("4.562,60"), QStringLiteral("18.250,40"), QStringLiteral("28"), QStringLiteral("Toplam Gecikme Günü"),
          QStringLiteral("Kabul Edilebilir Ödeme Tarihi"), QStringLiteral("30.06.2026"), QStringLiteral("Sayfa 1 / 1")})
        EXPECT_TRUE(icerir(metin, beklenen)) << beklenen.toStdString() << "\n" << metin.toStdString();
    EXPECT_EQ(kacKez(metin, QStringLiteral("47")), 2); // under the day column and on the delay line

    // A customer's own printout: no condition code, and a payment date the server left empty.
    v.degiskenler.insert(QStringLiteral("KOSUL"), QString());
    v.degiskenler.insert(QStringLiteral("OdemeTarihi"), QDate());
    const PdfIcerigi bos = yaz(FinansRaporu::Yaslandirma, v);
    ASSERT_EQ(bos.sayfalar.size(), 1);
    // An empty condition code and an invalid `QDate` must print nothing, rather than the values
    // from the first write.
    EXPECT_FALSE(icerir(bos.sayfalar[0], QStringLiteral("K60")));
    EXPECT_FALSE(icerir(bos.sayfalar[0], QStringLiteral("30.06.2026")));
}

TEST_F(FinansRaporlariTest, EmptyStatementStillPrintsItsHeadAndFoot)
{
    // With zero rows there is still one page, carrying the customer block and the footer.
    const PdfIcerigi pdf = yaz(FinansRaporu::CariHareket, ekstre(0));
    ASSERT_EQ(pdf.sayfalar.size(), 1);
    EXPECT_TRUE(icerir(pdf.sayfalar[0], Musteri));
    EXPECT_TRUE(icerir(pdf.sayfalar[0], QStringLiteral("Sayfa 1 / 1")));
}

TEST_F(FinansRaporlariTest, PreviewShowsTheInvoiceWithItsWordsAndSavesIt)
{
    // The preview is modal: looked at, saved and closed from inside its own event loop.
    const QString dosya = klasor.filePath(QStringLiteral("onizleme.pdf"));
    QString baslik, sayfa;
    bool kaydedildi = false;
    // A zero-delay timer fires only once an event loop runs. Here that is the preview's modal loop
    // inside `finansRaporunuGoster`, so by then the preview is the active modal widget.
    QTimer::singleShot(0, [&] {
        auto *pencere = qobject_cast<rapor::RaporOnizleme *>(QApplication::activeModalWidget());
        if (!pencere)
            return;
        baslik = pencere->windowTitle();
        if (auto *etiket = pencere->findChild<QLabel *>(QStringLiteral("lblSayfa")))
            sayfa = etiket->text();
        kaydedildi = pencere->pdfOlarakKaydet(dosya);
        // Rejecting ends the modal loop, so `finansRaporunuGoster` returns and the checks below
        // run.
        pencere->reject();
    });
    // Without a window to find the timer would leave exec() waiting: close whatever is modal.
    QTimer bekci;
    QObject::connect(&bekci, &QTimer::timeout, [] {
        if (QWidget *w = QApplication::activeModalWidget())
            w->close();
    });
    // The 3 s watchdog is never stopped. It stops being a risk only because `bekci` is destroyed
    // when the test returns.
    bekci.start(3000);
    finansRaporunuGoster(FinansRaporu::Fatura, fatura(2), nullptr);
    EXPECT_EQ(baslik, QStringLiteral("Fatura"));
    EXPECT_EQ(sayfa, QStringLiteral("1 / 1"));
    // The saved file is read only when saving succeeded; otherwise `pdfOku` would be given a file
    // that does not exist.
    ASSERT_TRUE(kaydedildi);
    const PdfIcerigi pdf = pdfOku(dosya);
    ASSERT_EQ(pdf.sayfalar.size(), 1);
    EXPECT_TRUE(icerir(pdf.sayfalar[0], QStringLiteral("YALNIZ : ONİKİBİNSEKİZYÜZYİRMİBEŞ.TL / .KR")));
}

TEST(FinansRaporTanimiTest, EveryPrintoutIsA4WithItsColumns)
{
    // Lists, for each report, its columns' field names in printed order; the definition must match
    // this order exactly.
    const struct
    {
        FinansRaporu rapor;
        QStringList alanlar;
    } durumlar[] = {
        {FinansRaporu::CariHareket,
         {"TARIH", "BELGE_NO", "ACIKLAMA", "VADE_TARIHI", "BORC", "ALACAK", "BAKIYE"}},
        {FinansRaporu::Fatura,
         {"STOK_KODU", "STHAR_GCMIK", "STOK_ADI", "ISK1", "STHAR_SATISK2", "STRA_SATISK3", "STHAR_BF", "STRA_SATISK4",
          "BRUT_TUTAR"}},
        {FinansRaporu::Yaslandirma, {"TARIH", "FISNO", "ACIKLAMA", "VADE", "TUTAR", "GUN", "TOPLAM"}},
    };
    for (const auto &d : durumlar) {
        const rapor::Tanim t = finansRaporTanimi(d.rapor);
        EXPECT_EQ(t.kagit, rapor::Kagit::A4Dikey);
        QStringList alanlar;
        double genislik = 0;
        for (const rapor::Kolon &k : t.kolonlar) {
            alanlar << k.alan;
            genislik += k.genislik;
        }
        EXPECT_EQ(alanlar, d.alanlar);
        // The sum of the column widths is compared with 210, the A4 portrait width in millimetres,
        // less both side margins. The 1e-9 allows for rounding in the floating-point sum.
        EXPECT_LE(genislik, 210 - t.kenarlar.left() - t.kenarlar.right() + 1e-9); // the columns fit the paper
        // All three definitions must use the same light grey fill for column headers.
        EXPECT_EQ(t.kolonBasligiDolgu, QColor(0xE4, 0xE4, 0xE4));
    }
}

TEST(YaziIleTest, WritesTheAmountInWordsAfterYalniz)
{
    // The expected form is "YALNIZ : " then the lira words joined without spaces, ".TL / ", the
    // kuruş words, ".KR " and a trailing space. So 1234.5 gives fifty kuruş, and 0.0 leaves both
    // word parts empty.
    const struct
    {
        double tutar;
        const char *beklenen;
    } durumlar[] = {
        {1234.5, "YALNIZ : BİNİKİYÜZOTUZDÖRT.TL / ELLİ.KR "},
        {12825.0, "YALNIZ : ONİKİBİNSEKİZYÜZYİRMİBEŞ.TL / .KR "},
        {0.0, "YALNIZ : .TL / .KR "},
        {-10.0, "YALNIZ : "},  // no words for a negative amount rather than a crash
        {1e15, "YALNIZ : "},
    };
    for (const auto &d : durumlar)
        EXPECT_EQ(yaziIleMetni(d.tutar), QString::fromUtf8(d.beklenen)) << d.tutar;
}

} // namespace
