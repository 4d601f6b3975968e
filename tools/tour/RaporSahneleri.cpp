/*
 * Builds a hand-made customer statement and registers the report preview over it. Also provides
 * two helpers that render a PDF's first page to a PNG and show that picture in a label.
 * raporPdfSayfasi writes the printout to a temporary PDF, renders it with pdfIlkSayfasiniPngYaz,
 * and loads the PNG back before the temporary folder is removed.
 */
#include "Sahneler.h"

#include "Gezinti.h"
#include "finance/FinansRaporlari.h"
#include "ui/rapor/RaporOnizleme.h"

#include <QDate>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPdfDocument>
#include <QPixmap>
#include <QTemporaryDir>

namespace {

// A dealer's statement of two months, made by hand: invoices, a return, payments.
rapor::Veri ornekEkstre()
{
    rapor::Veri v;
    v.degiskenler = {{"FirmaUnvan", QStringLiteral("DORVEX OTOMOTİV YEDEK PARÇA SAN. TİC. A.Ş.")},
                     {"CariKod", QStringLiteral("120.01.0042")},
                     {"CariIsim", QStringLiteral("Öz'Türk Kardeşler Oto Yedek Parça Ltd. Şti.")},
                     {"CariAdres", QStringLiteral("Karatay Sanayi Sitesi 14. Blok No: 7")},
                     {"CariIL", QStringLiteral("KONYA")},
                     {"CariILCE", QStringLiteral("KARATAY")},
                     {"CariTEL", QStringLiteral("0332 251 44 10")}};
    // In each entry, gun is the day offset from the start date, and vade is the number of days
    // after the entry until it falls due.
    const struct
    {
        int gun;
        const char *belge;
        const char *aciklama;
        int vade;
        double borc, alacak;
    } hareketler[] = {
        {0, "DRV2026000101", "Devir", 0, 18450.30, 0},
        {3, "DRV2026000118", "Satış Faturası", 60, 12825.00, 0},
        {6, "THS2026000021", "Havale / EFT Tahsilatı - Ziraat Bankası", 0, 0, 15000.00},
        {9, "DRV2026000164", "Satış Faturası", 60, 4380.75, 0},
        {12, "DRV2026000171", "Satış Faturası - Fren ve Debriyaj Parçaları Kampanyası", 60, 27612.40, 0},
        {14, "IAD2026000007", "Satıştan İade", 0, 0, 1240.00},
        {20, "CEK2026000012", "Çek Tahsilatı (Vadeli) 30.04.2026", 45, 0, 20000.00},
        {24, "DRV2026000233", "Satış Faturası", 60, 9876.50, 0},
        {31, "DRV2026000260", "Satış Faturası", 60, 2150.00, 0},
        {35, "THS2026000044", "Kredi Kartı Tahsilatı", 0, 0, 10000.00},
        {41, "DRV2026000302", "Satış Faturası", 60, 6540.90, 0},
        {47, "DRV2026000331", "Satış Faturası", 60, 15320.00, 0},
        {52, "THS2026000067", "Havale / EFT Tahsilatı - İş Bankası", 0, 0, 25000.00},
        {58, "DRV2026000377", "Satış Faturası", 60, 3310.25, 0},
    };
    // A running debit and credit give each row its balance so far. Example: the first row gives
    // 18450.30, the second 18450.30 + 12825.00 = 31275.30, and the third 31275.30 − 15000.00 =
    // 16275.30.
    double borc = 0, alacak = 0;
    const QDate bas(2026, 3, 2);
    for (const auto &h : hareketler) {
        borc += h.borc;
        alacak += h.alacak;
        v.satirlar.append({{"TARIH", bas.addDays(h.gun)},
                           {"BELGE_NO", QString::fromLatin1(h.belge)},
                           {"ACIKLAMA", QString::fromUtf8(h.aciklama)},
                           {"VADE_TARIHI", bas.addDays(h.gun + h.vade)},
                           {"BORC", h.borc},
                           {"ALACAK", h.alacak},
                           {"BAKIYE", borc - alacak}});
    }
    // The totals are taken after the loop, so they cover every row, and Bakiye equals the last
    // row's balance.
    v.degiskenler.insert("ToplamBorc", borc);
    v.degiskenler.insert("ToplamAlacak", alacak);
    v.degiskenler.insert("Bakiye", borc - alacak);
    return v;
}

} // namespace

bool pdfIlkSayfasiniPngYaz(const QString &pdf, const QString &png, int genislik)
{
    QPdfDocument belge;
    // Fails when the file cannot be loaded or has no pages.
    if (belge.load(pdf) != QPdfDocument::Error::None || belge.pageCount() < 1)
        return false;
    const QSizeF nokta = belge.pagePointSize(0);
    // The height keeps the page's aspect ratio. For example, a 595×842-point page at width 1000
    // gives qRound(1000 × 842 / 595) = 1415 pixels.
    const QSize boy(genislik, qRound(genislik * nokta.height() / nokta.width()));
    QImage resim(boy, QImage::Format_ARGB32_Premultiplied);
    resim.fill(Qt::white);
    {
        // The page is rendered with a transparent background; put it on paper.
        QPainter ressam(&resim);
        ressam.drawImage(0, 0, belge.render(0, boy));
    }
    return resim.save(png);
}

// The first page of a printout as the PDF file holds it, in a window the tour photographs: its
// upper part at a readable size (the screen is lower than a page).
QWidget *raporPdfSayfasi(FinansRaporu rapor, const rapor::Veri &veri)
{
    auto *etiket = new QLabel;
    etiket->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    etiket->setStyleSheet(QStringLiteral("background: white"));
    // The folder and both files are deleted when the function returns; the pixmap is read into
    // memory before that.
    QTemporaryDir klasor;
    const QString pdf = klasor.filePath("rapor.pdf");
    const QString png = klasor.filePath("sayfa.png");
    QString hata;
    if (!finansRaporunuPdfYaz(rapor, veri, pdf, &hata) || !pdfIlkSayfasiniPngYaz(pdf, png, 1000)) {
        etiket->setText(QStringLiteral("PDF yazılamadı: ") + hata);
        return etiket;
    }
    const QPixmap sayfa(png);
    etiket->setPixmap(sayfa);
    // The width follows the 1000-pixel render, and the height is capped at 740 pixels, so only the
    // upper part of a longer page is shown.
    etiket->resize(sayfa.width(), std::min(sayfa.height(), 740));
    return etiket;
}

void raporSahneleriniEkle()
{
    Gezinti::ekle(QStringLiteral("RaporOnizleme"), [] {
        // The preview gets the statement report's definition and the hand-made data.
        return new rapor::RaporOnizleme(finansRaporTanimi(FinansRaporu::CariHareket), ornekEkstre());
    });
}
