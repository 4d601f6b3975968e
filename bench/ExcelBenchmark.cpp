// Excel export of a product list (texts, whole numbers, amounts, dates; 40 columns): the
// grid's "Excel'e Aktar" (SaveToExcel with the save dialog answered, progress window
// included) against a bare libxlsxwriter loop writing the same cells with the same formats
// in constant-memory mode, side by side in each repetition.
//
// Manual time = the grid's export. Counters: ciplak_ms (the bare loop), oran (grid / bare),
// and the peak memory each adds above what the process held before it (ciplak_tepe_MB,
// izgara_tepe_MB; Linux, -1 elsewhere): flat memory shows as the same figure for 10,000 and
// 100,000 rows.
#include "BenchOrtami.h"

#include "ui/izgara/IzgaraRolleri.h"
#include "ui/excel/SaveToExcel.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QStringEncoder>
#include <QTableView>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <vector>
#include <xlsxwriter.h>

namespace {

// sutunlar must have exactly this many entries, and this is also the row stride of the model's
// flat cell vector.
constexpr int SutunSayisi = 40;

// Decides how the model fills each column after the first twelve, and which libxlsxwriter call
// ciplakYaz uses for it.
enum class Tur { Metin, Tamsayi, Tutar, Tarih, TarihSaat };

// bicim is the grid format code returned for IzgaraRolleri::Bicim. ciplakYaz matches these strings
// exactly to pick an Excel format, and an empty one gives no number format except on date columns.
struct SutunTanimi
{
    const char *baslik;
    Tur tur;
    const char *bicim;
};

// Columns 0 to 11 are texts, 12 to 19 whole numbers, 20 to 33 amounts, 34 to 38 dates and 39 a
// date with time; the model's constructor relies on the first twelve being texts.
const SutunTanimi sutunlar[SutunSayisi] = {
    {"Stok Kodu", Tur::Metin, ""},          {"Ürün Adı", Tur::Metin, ""},
    {"Marka", Tur::Metin, ""},              {"Araç", Tur::Metin, ""},
    {"Birim", Tur::Metin, ""},              {"Üretici Kodu", Tur::Metin, ""},
    {"Raf Kodu", Tur::Metin, ""},           {"Kampanya", Tur::Metin, ""},
    {"Döviz Tipi", Tur::Metin, ""},         {"Stok Durumu", Tur::Metin, ""},
    {"Muadil", Tur::Metin, ""},             {"Grup", Tur::Metin, ""},
    {"Min Sip. Adet", Tur::Tamsayi, ""},    {"Koli Adet", Tur::Tamsayi, ""},
    {"Bakiye", Tur::Tamsayi, ",0;-,0"},     {"Depo 1", Tur::Tamsayi, ",0;-,0"},
    {"Depo 2", Tur::Tamsayi, ",0;-,0"},     {"Depo 3", Tur::Tamsayi, ",0;-,0"},
    {"Sipariş", Tur::Tamsayi, ""},          {"Yoldaki", Tur::Tamsayi, ""},
    {"Liste Fiyatı", Tur::Tutar, ",0.00 TL;-,0.00 TL"},
    {"Kampanya Fiyatı", Tur::Tutar, ",0.00 TL;-,0.00 TL"},
    {"İsk. 1", Tur::Tutar, ",0.00;-,0.00"}, {"İsk. 2", Tur::Tutar, ",0.00;-,0.00"},
    {"İsk. 3", Tur::Tutar, ",0.00;-,0.00"}, {"İsk. 4", Tur::Tutar, ",0.00;-,0.00"},
    {"İsk. 5", Tur::Tutar, ",0.00;-,0.00"}, {"İsk. 6", Tur::Tutar, ",0.00;-,0.00"},
    {"İsk. 7", Tur::Tutar, ",0.00;-,0.00"}, {"Net Maliyet", Tur::Tutar, ",0.00;-,0.00"},
    {"KDV Dahil Net Maliyet", Tur::Tutar, ",0.00;-,0.00"},
    {"Sizin Fiyatınız", Tur::Tutar, ",0.00 TL;-,0.00 TL"},
    {"İsk. Fiyat", Tur::Tutar, "###,##0.00"},
    {"Döviz Fiyatı", Tur::Tutar, "#,###.##"},
    {"Son Alış", Tur::Tarih, "dd.MM.yyyy"}, {"Son Satış", Tur::Tarih, "dd.MM.yyyy"},
    {"Kayıt Tarihi", Tur::Tarih, "dd.MM.yyyy"}, {"Kampanya Bitiş", Tur::Tarih, "dd.MM.yyyy"},
    {"Sayım", Tur::Tarih, "dd.MM.yyyy"},    {"Güncelleme", Tur::TarihSaat, "dd.MM.yyyy HH:mm"},
};

// The list in memory, as the grid's model holds it once every row is loaded.
class UrunListesi : public QAbstractTableModel
{
public:
    // Fills rows × 40 variants row by row from the row number alone, so lists of the same size
    // always hold the same data.
    explicit UrunListesi(int satirSayisi) : m_satir(satirSayisi)
    {
        static const char *const markalar[] = {"BOSCH", "MANN", "VALEO", "SACHS", "FEBI", "MAHLE", "NGK", "TRW"};
        static const char *const parcalar[] = {"Fren Balatası Ön", "Yağ Filtresi", "Hava Filtresi", "Buji Takımı",
                                               "Debriyaj Seti", "Amortisör Arka", "Silecek Süpürgesi", "Rot Başı"};
        static const char *const araclar[] = {"Fiat Doblo 1.3", "Renault Clio IV", "Ford Focus III", "VW Passat B8"};
        QStringList marka, parca, arac;
        for (auto *m : markalar)
            marka << QString::fromUtf8(m);
        for (auto *p : parcalar)
            parca << QString::fromUtf8(p);
        for (auto *a : araclar)
            arac << QString::fromUtf8(a);
        const QDate ilkTarih(2020, 1, 1);
        // Reserved up front, so the 4,000,000 variants of the 100,000-row list are allocated once.
        m_hucreler.reserve(size_t(satirSayisi) * SutunSayisi);
        for (int r = 0; r < satirSayisi; ++r) {
            // Example: row 1 gives 7919 % 100000 = 7919, so 10 + 79.19 = 89.19. The prices stay
            // between 10 and 1009.99.
            const double fiyat = 10.0 + (r * 7919 % 100000) / 100.0;
            for (int c = 0; c < SutunSayisi; ++c) {
                switch (c) {
                // Each case builds one of the text columns; column 7 is empty on four rows out of
                // five, and ciplakYaz leaves those cells blank.
                case 0: m_hucreler.emplace_back(QString("ST%1").arg(r, 7, 10, QChar('0'))); break;
                case 1: m_hucreler.emplace_back(parca[r % parca.size()] + QString(" %1").arg(r % 997)); break;
                case 2: m_hucreler.emplace_back(marka[r % marka.size()]); break;
                case 3: m_hucreler.emplace_back(arac[r % arac.size()]); break;
                case 4: m_hucreler.emplace_back(QStringLiteral("ADET")); break;
                case 5: m_hucreler.emplace_back(QString("%1-%2").arg(marka[r % marka.size()]).arg(r * 31 % 100000)); break;
                case 6: m_hucreler.emplace_back(QString("A-%1-%2").arg(r % 40).arg(r % 7)); break;
                case 7: m_hucreler.emplace_back(r % 5 == 0 ? QStringLiteral("Bahar Kampanyası") : QString()); break;
                case 8: m_hucreler.emplace_back(r % 3 == 0 ? QStringLiteral("EUR") : QStringLiteral("TL")); break;
                case 9: m_hucreler.emplace_back(r % 4 == 0 ? QStringLiteral("2KRT") : QStringLiteral("1VAR")); break;
                case 10: m_hucreler.emplace_back(QString("M%1").arg(r % 5000)); break;
                case 11: m_hucreler.emplace_back(QString("GRUP %1").arg(r % 60)); break;
                default:
                    // Whole numbers run from -20 to 479, so the negative part of the formats is
                    // exercised: row 1, column 12 gives 15 % 500 - 20 = -5. Amounts shrink by 1.3%
                    // per column after column 20, so column 33 holds 0.831 of fiyat. Dates fall
                    // within 2000 days after 1 January 2020, and date-times take hour r % 24 and
                    // minute r % 60 with zero seconds.
                    if (sutunlar[c].tur == Tur::Tamsayi)
                        m_hucreler.emplace_back((r * (c + 3)) % 500 - 20);
                    else if (sutunlar[c].tur == Tur::Tutar)
                        m_hucreler.emplace_back(fiyat * (1.0 - (c - 20) * 0.013));
                    else if (sutunlar[c].tur == Tur::Tarih)
                        m_hucreler.emplace_back(ilkTarih.addDays((r + c * 37) % 2000));
                    else
                        m_hucreler.emplace_back(QDateTime(ilkTarih.addDays(r % 2000), QTime(r % 24, r % 60)));
                }
            }
        }
    }

    // A flat table: any valid parent has no children.
    int rowCount(const QModelIndex &ust = {}) const override { return ust.isValid() ? 0 : m_satir; }
    int columnCount(const QModelIndex &ust = {}) const override { return ust.isValid() ? 0 : SutunSayisi; }
    QVariant data(const QModelIndex &i, int rol) const override
    {
        // Both roles return the same stored, unformatted variant; every other role returns
        // nothing.
        if (rol == IzgaraRolleri::HamDeger || rol == Qt::DisplayRole)
            return hucre(i.row(), i.column());
        return {};
    }
    QVariant headerData(int bolum, Qt::Orientation yon, int rol) const override
    {
        // Only the horizontal header carries titles and format codes, and row headers are empty.
        if (yon != Qt::Horizontal)
            return {};
        if (rol == Qt::DisplayRole)
            return QString::fromUtf8(sutunlar[bolum].baslik);
        if (rol == IzgaraRolleri::Bicim)
            return QString::fromUtf8(sutunlar[bolum].bicim);
        return {};
    }
    // Row-major lookup: row 2, column 5 is element 2 × 40 + 5 = 85. Returning a reference avoids
    // copying each cell in ciplakYaz.
    const QVariant &hucre(int r, int c) const { return m_hucreler[size_t(r) * SutunSayisi + size_t(c)]; }

private:
    int m_satir;
    std::vector<QVariant> m_hucreler;
};

UrunListesi &liste(int satir)
{
    // One list per row count, built at the first request and kept until the process exits, so
    // building the data never falls inside a timed part and the repetitions of a size share it.
    static std::map<int, std::unique_ptr<UrunListesi>> listeler;
    auto &l = listeler[satir];
    if (!l)
        l = std::make_unique<UrunListesi>(satir);
    return *l;
}

// The same cells straight into libxlsxwriter: the formats the export would choose, texts
// encoded into one reused buffer, nothing else.
bool ciplakYaz(const UrunListesi &liste, const QString &dosya)
{
    lxw_workbook_options secenekler{};
    // Constant-memory mode flushes each row as the next one begins, so rows must be written in
    // ascending order, as the loops below do.
    secenekler.constant_memory = LXW_TRUE;
    lxw_workbook *kitap = workbook_new_opt(QFile::encodeName(dosya).constData(), &secenekler);
    lxw_worksheet *sayfa = workbook_add_worksheet(kitap, nullptr);
    lxw_format *kalin = workbook_add_format(kitap);
    format_set_bold(kalin);
    // Each call adds a new format to the workbook, so the seven formats are made once up front and
    // shared by their columns.
    auto bicim = [kitap](const char *kod) {
        lxw_format *f = workbook_add_format(kitap);
        format_set_num_format(f, kod);
        return f;
    };
    lxw_format *bicimler[SutunSayisi];
    lxw_format *tarih = bicim("dd.mm.yyyy");
    lxw_format *tarihSaat = bicim("dd.mm.yyyy hh:mm");
    // Grid codes become Excel number formats: the TL amounts become #,##0.00 with a quoted TL
    // suffix, and dates use lower-case mm for the month.
    lxw_format *tl = bicim("#,##0.00 \"TL\";-#,##0.00 \"TL\"");
    lxw_format *tutar = bicim("#,##0.00;-#,##0.00");
    lxw_format *adet = bicim("#,##0;-#,##0");
    lxw_format *iskFiyat = bicim("#,##0.00");
    lxw_format *doviz = bicim("#,###.##");
    for (int c = 0; c < SutunSayisi; ++c) {
        const QByteArray b = sutunlar[c].bicim;
        // An exact string match is tried first, then the column type for dates. Whole-number
        // columns with an empty code (12, 13, 18, 19) and every text column get nullptr, the
        // default format.
        bicimler[c] = b == ",0.00 TL;-,0.00 TL" ? tl
            : b == ",0.00;-,0.00"               ? tutar
            : b == ",0;-,0"                     ? adet
            : b == "###,##0.00"                 ? iskFiyat
            : b == "#,###.##"                   ? doviz
            : sutunlar[c].tur == Tur::Tarih     ? tarih
            : sutunlar[c].tur == Tur::TarihSaat ? tarihSaat
                                                : nullptr;
        // Titles take row 0 in bold, so data row r is written to row r + 1.
        worksheet_write_string(sayfa, 0, lxw_col_t(c), sutunlar[c].baslik, kalin);
    }
    // One stateless encoder and one buffer serve every text cell.
    QStringEncoder utf8(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
    QByteArray tampon;
    for (int r = 0; r < liste.rowCount(); ++r) {
        const auto satir = lxw_row_t(r + 1);
        for (int c = 0; c < SutunSayisi; ++c) {
            const QVariant &v = liste.hucre(r, c);
            switch (sutunlar[c].tur) {
            case Tur::Metin: {
                // Reads the QString straight from the variant's storage, without a copy; this
                // holds only because every Metin cell is built as a QString.
                const QString &s = *static_cast<const QString *>(v.constData());
                if (s.isEmpty())
                    break;
                // Makes room for the worst-case UTF-8 length plus one byte. appendToBuffer returns
                // the end of the encoded text, where the terminating zero is stored for the C
                // string API.
                tampon.resize(utf8.requiredSpace(s.size()) + 1);
                *utf8.appendToBuffer(tampon.data(), s) = '\0';
                worksheet_write_string(sayfa, satir, lxw_col_t(c), tampon.constData(), nullptr);
                break;
            }
            case Tur::Tamsayi:
            case Tur::Tutar:
                // Whole numbers and amounts are both written as doubles with the column's format,
                // which may be nullptr.
                worksheet_write_number(sayfa, satir, lxw_col_t(c), v.toDouble(), bicimler[c]);
                break;
            case Tur::Tarih: {
                const QDate d = v.toDate();
                // Dates are written at midnight.
                lxw_datetime t{d.year(), d.month(), d.day(), 0, 0, 0.0};
                worksheet_write_datetime(sayfa, satir, lxw_col_t(c), &t, bicimler[c]);
                break;
            }
            case Tur::TarihSaat: {
                const QDateTime a = v.toDateTime();
                lxw_datetime t{a.date().year(), a.date().month(), a.date().day(), a.time().hour(), a.time().minute(),
                               double(a.time().second())};
                worksheet_write_datetime(sayfa, satir, lxw_col_t(c), &t, bicimler[c]);
                break;
            }
            }
        }
    }
    // Closing writes out the file, and only a clean close counts as success.
    return workbook_close(kitap) == LXW_NO_ERROR;
}

// Peak resident memory (VmHWM) reset to the current size, and read back, in kB; Linux only.
qint64 bellekSatiri(const char *ad)
{
    // Returns -1 when the file cannot be opened or the field is absent. For a line such as "VmRSS:
    // 204800 kB", the text after the field name is trimmed and split at spaces, and the first
    // token, 204800, is returned.
    QFile durum("/proc/self/status");
    if (!durum.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &satir : durum.readAll().split('\n'))
        if (satir.startsWith(ad))
            return satir.mid(qstrlen(ad)).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

bool tepeyiSifirla()
{
    QFile f("/proc/self/clear_refs");
    // Fails where the file is missing or not writable, and olc then reports -1 for memory.
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}

// Runs the work and gives its time in ms and the peak memory it added in MB (-1 unknown).
template<typename Is>
std::pair<double, double> olc(Is is)
{
    // The peak is reset before the current size is read, so the later peak minus this size is what
    // the work added: 200,000 kB before and a peak of 251,200 kB give 50 MB. If any step fails,
    // the memory result is -1.
    const bool sifirlandi = tepeyiSifirla();
    const qint64 once = bellekSatiri("VmRSS:");
    QElapsedTimer saat;
    saat.start();
    is();
    const double ms = double(saat.nsecsElapsed()) / 1e6;
    const qint64 tepe = bellekSatiri("VmHWM:");
    const double ekMB = sifirlandi && once >= 0 && tepe >= 0 ? double(tepe - once) / 1024.0 : -1.0;
    return {ms, ekMB};
}

void excelAktarimi(benchmark::State &durum)
{
    // The row count comes from the Arg this run was registered with.
    const int satirSayisi = int(durum.range(0));
    UrunListesi &model = liste(satirSayisi);
    QTableView grid;
    grid.setModel(&model);
    QTemporaryDir klasor;
    // The save dialog is replaced by a function that returns a path in the temporary folder, so
    // the export runs without a window.
    ExcelDosyaSeciciAyarla([&klasor](QWidget *, const QString &) { return klasor.filePath("izgara.xls"); });
    // Any message during the exports raises the count, and the repetition then counts as failed.
    const int oncekiMesaj = mesajSayisi();

    // Static because each repetition is a single iteration; the count carries across repetitions
    // and both sizes, so the order alternates.
    static int tekrar = 0;
    for (auto _ : durum) {
        bool ciplakTamam = false, izgaraTamam = false;
        std::pair<double, double> ciplak, izgara;
        auto ciplakOlc = [&] { ciplak = olc([&] { ciplakTamam = ciplakYaz(model, klasor.filePath("ciplak.xlsx")); }); };
        auto izgaraOlc = [&] { izgara = olc([&] { izgaraTamam = SaveToExcel(&grid); }); };
        // Turn about, so that neither always runs on a warm cache.
        if (tekrar++ % 2 == 0) {
            ciplakOlc();
            izgaraOlc();
        } else {
            izgaraOlc();
            ciplakOlc();
        }
        const auto [ciplakMs, ciplakMB] = ciplak;
        const auto [izgaraMs, izgaraMB] = izgara;
        // A failed export or any message stops the benchmark with an error instead of reporting a
        // time.
        if (!ciplakTamam || !izgaraTamam || mesajSayisi() != oncekiMesaj) {
            durum.SkipWithError("an export failed");
            break;
        }
        // The grid export is the reported time, in seconds as SetIterationTime expects.
        durum.SetIterationTime(izgaraMs / 1000.0);
        durum.counters["ciplak_ms"] = ciplakMs;
        // Example: a 1,200 ms grid export against a 400 ms bare write gives oran 3.
        durum.counters["oran"] = izgaraMs / ciplakMs;
        durum.counters["ciplak_tepe_MB"] = ciplakMB;
        durum.counters["izgara_tepe_MB"] = izgaraMB;
        durum.counters["dosya_MB"] = double(QFile(klasor.filePath("izgara.xlsx")).size()) / 1048576.0;
    }
    // Removes the replacement chooser once measuring is done.
    ExcelDosyaSeciciAyarla(nullptr);
}
// Two sizes, 10,000 and 100,000 rows, each run as five single-call repetitions on manual time.
BENCHMARK(excelAktarimi)->Arg(10000)->Arg(100000)->Apply([](benchmark::internal::Benchmark *b) { tekTekOlc(b, 5, true); });

} // namespace
