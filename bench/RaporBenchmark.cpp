// A customer statement of 20 A4 pages written as a PDF (the finance printout, laid out and
// painted, then saved whole), one write per repetition. The rows come from the file
// DORVEX_BENCH_RAPOR_DOSYASI when set (TARIH;BELGE_NO;ACIKLAMA;VADE_TARIHI;BORC;ALACAK;BAKIYE a
// line, dates yyyy-MM-dd or dd.MM.yyyy, amounts with a decimal point); otherwise a year of
// invoices and payments is made up, as many as fill 20 pages. Counters: sayfa (pages written),
// satir (rows), dosya_KB. Target: ≤ 2 s.
#include "BenchOrtami.h"

#include "finance/FinansRaporlari.h"
#include "ui/rapor/RaporCizici.h"

#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

// The page count the made-up statement is sized to; ekstre looks for the largest number of rows
// whose layout still needs no more pages than this.
constexpr int HedefSayfa = 20;

// Tries the ISO form first, then the dotted day-first form, on the trimmed text; for example
// "05.03.2026" fails the first pattern and gives 5 March 2026.
QVariant tarihOku(const QString &metin)
{
    for (const char *desen : {"yyyy-MM-dd", "dd.MM.yyyy"}) {
        const QDate tarih = QDate::fromString(metin.trimmed(), QLatin1String(desen));
        if (tarih.isValid())
            return tarih;
    }
    // When neither pattern matches, the result is a null QVariant that still carries the QDate
    // type, so the date column keeps its type.
    return QVariant(QMetaType::fromType<QDate>());
}

// The caller must pass a non-null hata, since both failure paths write to it.
QList<QVariantMap> dosyadanSatirlar(const QString &yol, QString *hata)
{
    QList<QVariantMap> satirlar;
    QFile dosya(yol);
    if (!dosya.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *hata = yol + QStringLiteral(": ") + dosya.errorString();
        return satirlar;
    }
    QTextStream akis(&dosya);
    while (!akis.atEnd()) {
        const QStringList p = akis.readLine().split(u';');
        // A line with fewer than seven fields is skipped without notice, and any fields past the
        // seventh are ignored.
        if (p.size() < 7)
            continue;
        satirlar.append({{QStringLiteral("TARIH"), tarihOku(p[0])},
                         {QStringLiteral("BELGE_NO"), p[1]},
                         {QStringLiteral("ACIKLAMA"), p[2]},
                         {QStringLiteral("VADE_TARIHI"), tarihOku(p[3])},
                         {QStringLiteral("BORC"), p[4].toDouble()},
                         {QStringLiteral("ALACAK"), p[5].toDouble()},
                         {QStringLiteral("BAKIYE"), p[6].toDouble()}});
    }
    // An empty file, or one whose lines are all too short, becomes an error, which cariHareketPdf
    // turns into a skipped benchmark.
    if (satirlar.isEmpty())
        *hata = yol + QStringLiteral(": no row of seven fields");
    return satirlar;
}

// Invoices most days, a payment every fourth movement, amounts of a parts dealer's month.
QList<QVariantMap> uretilenSatirlar(int adet)
{
    static const char *const aciklamalar[] = {"Satış Faturası", "Satış Faturası - Fren ve Debriyaj Parçaları",
                                              "Havale / EFT Tahsilatı", "Çek Tahsilatı (Vadeli)", "Satıştan İade"};
    QList<QVariantMap> satirlar;
    double bakiye = 0;
    // The fixed seed makes every call with the same count yield the same rows, so the rows laid
    // out during the search match the ones finally written.
    quint32 tohum = 20260101;
    for (int i = 0; i < adet; ++i) {
        // Linear congruential step; quint32 arithmetic wraps modulo 2^32.
        tohum = tohum * 1664525u + 1013904223u;
        // Rows with i = 3, 7, 11 and so on are payments, which lower the running balance instead
        // of raising it.
        const bool odeme = i % 4 == 3;
        // The amount is 25000 plus 0 to 1799999, divided by 100, so it ranges from 250.00 to
        // 18249.99.
        const double tutar = double(25000 + tohum % 1800000) / 100.0;
        bakiye += odeme ? -tutar : tutar;
        // Spreads the dates over one year; with 730 rows, row 2 falls one day after 2 January.
        const QDate tarih = QDate(2026, 1, 2).addDays(i * 365 / std::max(1, adet));
        satirlar.append({{QStringLiteral("TARIH"), tarih},
                         {QStringLiteral("BELGE_NO"), QStringLiteral("%1%2").arg(QLatin1String(odeme ? "THS" : "DRV")).arg(i + 1, 9, 10, QLatin1Char('0'))},
                         {QStringLiteral("ACIKLAMA"), QString::fromUtf8(aciklamalar[odeme ? 2 + (tohum >> 8) % 2 : (tohum >> 8) % 2])},
                         {QStringLiteral("VADE_TARIHI"), tarih.addDays(odeme ? 0 : 60)},
                         {QStringLiteral("BORC"), odeme ? 0.0 : tutar},
                         {QStringLiteral("ALACAK"), odeme ? tutar : 0.0},
                         {QStringLiteral("BAKIYE"), bakiye}});
    }
    return satirlar;
}

rapor::Veri ekstre(QString *hata)
{
    rapor::Veri v;
    v.degiskenler = {{QStringLiteral("FirmaUnvan"), QStringLiteral("DORVEX OTOMOTİV YEDEK PARÇA SAN. TİC. A.Ş.")},
                     {QStringLiteral("CariKod"), QStringLiteral("120.01.0042")},
                     {QStringLiteral("CariIsim"), QStringLiteral("Öz'Türk Kardeşler Oto Yedek Parça Ltd. Şti.")},
                     {QStringLiteral("CariAdres"), QStringLiteral("Karatay Sanayi Sitesi 14. Blok No: 7")},
                     {QStringLiteral("CariIL"), QStringLiteral("KONYA")},
                     {QStringLiteral("CariILCE"), QStringLiteral("KARATAY")},
                     {QStringLiteral("CariTEL"), QStringLiteral("0332 251 44 10")}};
    const QString dosya = qEnvironmentVariable("DORVEX_BENCH_RAPOR_DOSYASI");
    if (!dosya.isEmpty()) {
        v.satirlar = dosyadanSatirlar(dosya, hata);
    } else {
        // As many made-up rows as fill the pages: the most that still lay out on 20.
        const rapor::Tanim tanim = finansRaporTanimi(FinansRaporu::CariHareket);
        int adet = 1;
        // Doubles adet while twice its count still fits; if 1024 rows is the first count over 20
        // pages, the loop ends with adet = 512.
        while (rapor::Yerlesim(tanim, {v.degiskenler, uretilenSatirlar(adet * 2), {}}).sayfaSayisi() <= HedefSayfa)
            adet *= 2;
        // From here on, adet always fits within HedefSayfa and ust always exceeds it.
        int ust = adet * 2; // more than 20 pages
        while (ust - adet > 1) {
            const int orta = (adet + ust) / 2;
            (rapor::Yerlesim(tanim, {v.degiskenler, uretilenSatirlar(orta), {}}).sayfaSayisi() <= HedefSayfa ? adet : ust) = orta;
        }
        v.satirlar = uretilenSatirlar(adet);
    }
    // The totals are summed from the rows, and Bakiye is worked out as debit minus credit rather
    // than taken from any row's BAKIYE.
    double borc = 0, alacak = 0;
    for (const QVariantMap &s : std::as_const(v.satirlar)) {
        borc += s.value(QStringLiteral("BORC")).toDouble();
        alacak += s.value(QStringLiteral("ALACAK")).toDouble();
    }
    v.degiskenler.insert(QStringLiteral("ToplamBorc"), borc);
    v.degiskenler.insert(QStringLiteral("ToplamAlacak"), alacak);
    v.degiskenler.insert(QStringLiteral("Bakiye"), borc - alacak);
    return v;
}

void cariHareketPdf(benchmark::State &durum)
{
    QString hata;
    const rapor::Veri veri = ekstre(&hata);
    // Static so that both error paths hand SkipWithError a string that outlives this function.
    static std::string neden; // the library keeps the pointer
    if (!hata.isEmpty()) {
        neden = hata.toStdString();
        durum.SkipWithError(neden.c_str());
        return;
    }
    // The folder and the PDF in it are removed when klasor goes out of scope, after the file size
    // has been read below.
    QTemporaryDir klasor;
    const QString dosya = klasor.filePath(QStringLiteral("ekstre.pdf"));
    // The page counter comes from a separate layout made before the loop, outside the measured
    // time.
    const int sayfa = rapor::Yerlesim(finansRaporTanimi(FinansRaporu::CariHareket), veri).sayfaSayisi();
    for (auto _ : durum) {
        QElapsedTimer saat;
        saat.start();
        // Only the PDF write is timed, and every repetition writes to the same path.
        const bool tamam = finansRaporunuPdfYaz(FinansRaporu::CariHareket, veri, dosya, &hata);
        const double sn = double(saat.nsecsElapsed()) / 1e9;
        if (!tamam) {
            neden = hata.toStdString();
            durum.SkipWithError(neden.c_str());
            // Stops iterating after the first failed write.
            break;
        }
        durum.SetIterationTime(sn);
    }
    durum.counters["sayfa"] = sayfa;
    durum.counters["satir"] = double(veri.satirlar.size());
    // The size is taken from the file left by the last write.
    durum.counters["dosya_KB"] = double(QFile(dosya).size()) / 1024.0;
}

} // namespace

BENCHMARK(cariHareketPdf)->Name("raporPdf/CariHareket/20sayfa")->Apply([](benchmark::internal::Benchmark *b) {
    tekTekOlc(b, 5, true);
});
