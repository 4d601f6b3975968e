/*
 * Streams a table into an .xlsx file through libxlsxwriter in constant-memory mode. Calls run in
 * the order baslat, then yaz per cell and sonrakiSatir per row, then bitir; vazgec or the
 * destructor abandons the file. The workbook is written to a temporary file beside the target and
 * renamed over it only when everything succeeded. Grid display formats are turned into Excel
 * number formats once per column in baslat and shared through a cache keyed by format text. The
 * first library error is kept until bitir reports it, and LC_NUMERIC is held at "C" from baslat
 * until bitir or vazgec.
 */
#include "ui/excel/ExcelAktarici.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringEncoder>
#include <QTemporaryFile>
#include <algorithm>
#include <clocale>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>
#include <xlsxwriter.h>

namespace {

// Characters Excel shows as they are in a number format; any other text is quoted.
bool excelDuzKarakteri(QChar c)
{
    // For example, a prefix "TL " becomes "\"TL\" ": the letters are quoted and the space is
    // written plain.
    return QStringView(u" -+()/:$").contains(c);
}

void literalEkle(QString &hedef, QStringView metin)
{
    QString tirnakli;
    auto tirnakKapat = [&] {
        if (!tirnakli.isEmpty())
            hedef += u'"' + tirnakli + u'"';
        tirnakli.clear();
    };
    for (QChar c : metin) {
        if (excelDuzKarakteri(c)) {
            tirnakKapat();
            hedef += c;
        } else if (c == u'"') {
            tirnakKapat();
            // A double quote inside literal text closes any open quoted run and is written as \"
            // so Excel shows it literally.
            hedef += u"\\\"";
        } else {
            tirnakli += c;
        }
    }
    tirnakKapat();
}

// One section of a grid number format in Excel's spelling: '0' a digit always written, '#'
// one written when significant, ',' thousands grouping. A point without decimals is dropped,
// as the grid shows no point then.
QString excelSayiBolumu(const IzgaraBicimi::Bolum &b)
{
    QString sonuc;
    literalEkle(sonuc, b.onek);
    if (b.rakamli) {
        const int sifir = b.enAzTamHane;
        if (!b.gruplu) {
            // For example, ungrouped sections give "#" for enAzTamHane 0 and "000" for 3.
            sonuc += sifir == 0 ? QStringLiteral("#") : QString(sifir, u'0');
        } else if (sifir <= 3) {
            // For example, grouped sections give "#,##0" for enAzTamHane 1 and "#,###" for 0, so
            // Excel always sees one grouping comma.
            sonuc += QStringLiteral("#,") + QString(3 - sifir, u'#') + QString(sifir, u'0');
        } else {
            QString tam;
            // For more than three forced digits, commas are inserted every third digit from the
            // right. enAzTamHane 5 traces to "00,000".
            for (int i = 0; i < sifir; ++i) {
                if (i > 0 && i % 3 == 0)
                    tam.prepend(u',');
                tam.prepend(u'0');
            }
            sonuc += tam;
        }
        if (b.enCokOndalik > 0)
            sonuc += u'.' + QString(b.enAzOndalik, u'0') + QString(b.enCokOndalik - b.enAzOndalik, u'#');
    }
    literalEkle(sonuc, b.sonek);
    return sonuc;
}

// Date and time letters of the grid (Qt's "dd.MM.yyyy HH:mm", Delphi's "dd.mm.yyyy hh:nn")
// in Excel's spelling: months and minutes are both 'm' there, Excel tells them apart by
// their neighbours.
QString excelTarihBicimi(QStringView bicim)
{
    QString sonuc;
    for (qsizetype i = 0; i < bicim.size(); ++i) {
        const QChar c = bicim[i];
        // Quoted text is copied inside Excel double quotes. An unterminated quote runs to the end
        // of the pattern.
        if (c == u'\'' || c == u'"') {
            qsizetype son = bicim.indexOf(c, i + 1);
            if (son < 0)
                son = bicim.size();
            sonuc += u'"' + bicim.mid(i + 1, son - i - 1).toString() + u'"';
            i = son;
        } else if (bicim.mid(i, 5).compare(u"am/pm", Qt::CaseInsensitive) == 0) {
            sonuc += u"AM/PM";
            i += 4;
        } else if (bicim.mid(i, 2).compare(u"ap", Qt::CaseInsensitive) == 0) {
            sonuc += u"AM/PM";
            i += 1;
        } else if (QStringView(u"dDyYmMhHsS").contains(c)) {
            // Letters are lowered, so "dd.MM.yyyy HH:mm" becomes "dd.mm.yyyy hh:mm".
            sonuc += c.toLower();
        } else if (c == u'n' || c == u'N') {
            sonuc += u'm';
        } else if (c == u'z' || c == u'Z') {
            // Millisecond letters become Excel's fraction digits, so "hh:mm:ss.zzz" gives
            // "hh:mm:ss.000".
            sonuc += u'0';
        } else if (c.isLetter()) {
            // Any other letter is quoted, so Excel shows it as text instead of reading it as a
            // code.
            literalEkle(sonuc, QStringView(&c, 1));
        } else if (c == u'"') {
            sonuc += u"\\\"";
        } else {
            sonuc += c;
        }
    }
    return sonuc;
}

const QString varsayilanTarih = QStringLiteral("dd.mm.yyyy");
const QString varsayilanTarihSaat = QStringLiteral("dd.mm.yyyy hh:mm:ss");
const QString varsayilanSaat = QStringLiteral("hh:mm:ss");

// Excel keeps at most this many characters in a cell.
constexpr qsizetype EnUzunMetin = 32767;

std::filesystem::path dosyaYolu(const QString &yol)
{
    // Building the path from UTF-16 keeps non-ASCII folder and file names intact for the rename.
    return std::filesystem::path(yol.toStdU16String());
}

} // namespace

struct ExcelAktarici::Ic
{
    struct SutunBicimleri
    {
        // A null format pointer makes libxlsxwriter use its default cell format.
        lxw_format *sayi = nullptr;
        lxw_format *tarih = nullptr;
        lxw_format *tarihSaat = nullptr;
        lxw_format *saat = nullptr;
        bool sayisal = false; // texts that read as numbers are written as numbers
    };

    QString dosyaAdi;
    QString geciciAd;
    QString hata;
    lxw_workbook *kitap = nullptr;
    lxw_worksheet *sayfa = nullptr;
    std::vector<lxw_worksheet *> sayfalar;
    lxw_format *baslikBicimi = nullptr;
    QList<Sutun> tanimlar;
    std::vector<SutunBicimleri> bicimler;
    QHash<QString, lxw_format *> bicimOnbellegi;
    // Row 0 of each sheet holds the headers, so data starts at row 1.
    lxw_row_t satir = 1;
    // The highest data row on one sheet. Once satir passes it, yaz opens a new sheet.
    lxw_row_t sayfaSiniri = LXW_ROW_MAX - 1;
    // Only the first failure is kept, so the reason given by bitir is the one that started the
    // trouble.
    lxw_error ilkHata = LXW_NO_ERROR;
    std::string oncekiYerel;
    bool yerelDegisti = false;
    QByteArray geciciKlasor;
    // The encoder is stateless, so each conversion stands alone and no partial character carries
    // over into the next cell.
    QStringEncoder utf8Kodlayici{QStringEncoder::Utf8, QStringConverter::Flag::Stateless};
    QByteArray tampon;

    // A NUL-terminated UTF-8 copy, in a buffer reused from cell to cell.
    const char *utf8(QStringView metin)
    {
        // The buffer only grows, with one extra byte for the NUL. The returned pointer is
        // overwritten by the next utf8 call, so it must be used before that.
        const qsizetype gerekli = utf8Kodlayici.requiredSpace(metin.size()) + 1;
        if (tampon.size() < gerekli)
            tampon.resize(gerekli);
        char *son = utf8Kodlayici.appendToBuffer(tampon.data(), metin);
        *son = '\0';
        return tampon.constData();
    }

    void sonuc(lxw_error hataKodu)
    {
        if (hataKodu != LXW_NO_ERROR && ilkHata == LXW_NO_ERROR)
            ilkHata = hataKodu;
    }

    void yereliKoru()
    {
        const char *simdiki = std::setlocale(LC_NUMERIC, nullptr);
        oncekiYerel = simdiki ? simdiki : "C";
        // Numbers are written into the XML as text by the C library, whose decimal separator
        // follows LC_NUMERIC. The "C" locale keeps a point even where the program's locale uses a
        // comma.
        std::setlocale(LC_NUMERIC, "C");
        yerelDegisti = true;
    }

    void yereliGeriVer()
    {
        if (yerelDegisti)
            std::setlocale(LC_NUMERIC, oncekiYerel.c_str());
        yerelDegisti = false;
    }

    lxw_format *bicim(const QString &excelBicimi)
    {
        if (excelBicimi.isEmpty())
            return nullptr;
        // The reference inserts a null entry on first lookup, which is then filled. Columns with
        // the same Excel format text therefore share one lxw_format.
        lxw_format *&f = bicimOnbellegi[excelBicimi];
        if (!f) {
            f = workbook_add_format(kitap);
            format_set_num_format(f, utf8(excelBicimi));
        }
        return f;
    }

    bool sayfaEkle()
    {
        const QString ad = QStringLiteral("Sayfa%1").arg(sayfalar.size() + 1);
        sayfa = workbook_add_worksheet(kitap, utf8(ad));
        if (!sayfa)
            return false;
        sayfalar.push_back(sayfa);
        for (int i = 0; i < tanimlar.size(); ++i) {
            // Widths of zero or less keep the sheet's default column width.
            if (tanimlar[i].genislik > 0)
                sonuc(worksheet_set_column_pixels(sayfa, lxw_col_t(i), lxw_col_t(i), uint32_t(tanimlar[i].genislik), nullptr));
            sonuc(worksheet_write_string(sayfa, 0, lxw_col_t(i), utf8(tanimlar[i].baslik), baslikBicimi));
        }
        // The header row stays frozen while the user scrolls each sheet.
        worksheet_freeze_panes(sayfa, 1, 0);
        // Each new sheet begins writing below its own header row.
        satir = 1;
        return true;
    }

    // Drops the workbook without writing it. libxlsxwriter closes the rows' temporary
    // files only while writing the workbook, so they are closed here.
    void kitabiBirak()
    {
        if (!kitap)
            return;
        for (lxw_worksheet *s : sayfalar) {
            if (s->optimize_tmpfile)
                fclose(s->optimize_tmpfile);
            s->optimize_tmpfile = nullptr;
            s->file = nullptr;
        }
        lxw_workbook_free(kitap);
        kitap = nullptr;
        sayfa = nullptr;
        sayfalar.clear();
    }

    QString ad() const { return QDir::toNativeSeparators(dosyaAdi); }
};

ExcelAktarici::ExcelAktarici(const QString &dosyaAdi) : d(std::make_unique<Ic>())
{
    // The absolute path puts the temporary file in the target's own folder, so the final rename
    // never crosses folders.
    d->dosyaAdi = QFileInfo(dosyaAdi).absoluteFilePath();
}

ExcelAktarici::~ExcelAktarici()
{
    vazgec();
}

void ExcelAktarici::setSayfaSatirSiniri(int satir)
{
    // The value is clamped to a valid range. For example, 0 becomes 1, and setSayfaSatirSiniri(3)
    // gives each sheet a header plus data rows 1 to 3.
    d->sayfaSiniri = lxw_row_t(std::clamp<qint64>(satir, 1, LXW_ROW_MAX - 1));
}

bool ExcelAktarici::baslat(const QList<Sutun> &sutunlar)
{
    // Starting again first drops any unfinished workbook and its temporary file.
    vazgec();
    d->hata.clear();
    d->ilkHata = LXW_NO_ERROR;
    if (sutunlar.size() > LXW_COL_MAX) {
        d->hata = QStringLiteral("\"%1\" dosyası yazılamadı: Excel en çok %2 sütun alır.").arg(d->ad()).arg(LXW_COL_MAX);
        return false;
    }

    const QFileInfo hedef(d->dosyaAdi);
    // QTemporaryFile fills in the XXXXXX part to give a unique name. The file is kept and closed
    // because libxlsxwriter opens it again by name.
    QTemporaryFile gecici(hedef.absoluteDir().filePath(hedef.fileName() + QStringLiteral(".XXXXXX.tmp")));
    gecici.setAutoRemove(false);
    if (hedef.isDir() || !gecici.open()) {
        d->hata = QStringLiteral("\"%1\" dosyası oluşturulamadı: klasör bulunamadı ya da klasöre yazma izniniz yok.").arg(d->ad());
        return false;
    }
    d->geciciAd = gecici.fileName();
    gecici.close();

    d->yereliKoru();
    d->geciciKlasor = QFile::encodeName(QDir::toNativeSeparators(QDir::tempPath()));
    lxw_workbook_options secenekler{};
    // In constant-memory mode rows are flushed to temporary files as they are written. Cells must
    // therefore arrive row by row, in order.
    secenekler.constant_memory = LXW_TRUE;
    // The options keep only a pointer to the folder name, so its bytes are held in d for the
    // workbook's whole life.
    secenekler.tmpdir = d->geciciKlasor.data();
#ifdef Q_OS_WIN
    const QByteArray yol = d->geciciAd.toUtf8(); // libxlsxwriter opens UTF-8 names on Windows
#else
    const QByteArray yol = QFile::encodeName(d->geciciAd);
#endif
    d->kitap = workbook_new_opt(yol.constData(), &secenekler);
    if (d->kitap) {
        d->baslikBicimi = workbook_add_format(d->kitap);
        format_set_bold(d->baslikBicimi);
        d->tanimlar = sutunlar;
        d->bicimler.assign(size_t(sutunlar.size()), {});
        for (int i = 0; i < sutunlar.size(); ++i) {
            const auto [excel, tarihMi] = excelBicimi(sutunlar[i].bicim);
            Ic::SutunBicimleri &b = d->bicimler[size_t(i)];
            // Date columns use the grid pattern for dates, date-times and times alike. All other
            // columns get the default patterns for values of those types.
            b.tarih = d->bicim(tarihMi ? excel : varsayilanTarih);
            b.tarihSaat = d->bicim(tarihMi ? excel : varsayilanTarihSaat);
            b.saat = d->bicim(tarihMi ? excel : varsayilanSaat);
            b.sayi = tarihMi ? nullptr : d->bicim(excel);
            // Only columns with a number format try to read text values as numbers.
            b.sayisal = !tarihMi && !excel.isEmpty();
        }
    }
    // A partly built workbook is released through vazgec, which also deletes the temporary file.
    if (!d->kitap || !d->sayfaEkle()) {
        d->hata = QStringLiteral("\"%1\" dosyası oluşturulamadı: geçici dosyalar yazılamıyor.").arg(d->ad());
        vazgec();
        return false;
    }
    return true;
}

void ExcelAktarici::yaz(int sutun, const QVariant &deger)
{
    // Bad column indexes and null variants write nothing, and the cell stays empty.
    if (!d->kitap || sutun < 0 || size_t(sutun) >= d->bicimler.size() || !deger.isValid())
        return;
    // The new sheet is opened only when a value is written past the limit, so a trailing
    // sonrakiSatir never leaves an empty sheet behind.
    if (d->satir > d->sayfaSiniri && !d->sayfaEkle()) {
        d->sonuc(LXW_ERROR_CREATING_TMPFILE);
        return;
    }
    lxw_worksheet *s = d->sayfa;
    const lxw_row_t r = d->satir;
    const auto c = lxw_col_t(sutun);
    const Ic::SutunBicimleri &b = d->bicimler[size_t(sutun)];

    switch (deger.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Double:
    case QMetaType::Float: {
        const double sayi = deger.toDouble();
        // NaN and infinite values are skipped, leaving the cell empty.
        if (std::isfinite(sayi))
            d->sonuc(worksheet_write_number(s, r, c, sayi, b.sayi));
        return;
    }
    case QMetaType::Bool:
        d->sonuc(worksheet_write_boolean(s, r, c, deger.toBool(), nullptr));
        return;
    case QMetaType::QDate: {
        const QDate tarih = deger.toDate();
        if (!tarih.isValid())
            return;
        if (tarih.year() < 1900) { // before Excel's calendar: kept as text
            d->sonuc(worksheet_write_string(s, r, c, d->utf8(tarih.toString(u"dd.MM.yyyy")), nullptr));
            return;
        }
        lxw_datetime t{tarih.year(), tarih.month(), tarih.day(), 0, 0, 0.0};
        d->sonuc(worksheet_write_datetime(s, r, c, &t, b.tarih));
        return;
    }
    case QMetaType::QDateTime: {
        const QDateTime an = deger.toDateTime();
        if (!an.isValid())
            return;
        const QDate tarih = an.date();
        const QTime saat = an.time();
        if (tarih.year() < 1900) {
            d->sonuc(worksheet_write_string(s, r, c, d->utf8(an.toString(u"dd.MM.yyyy HH:mm:ss")), nullptr));
            return;
        }
        lxw_datetime t{tarih.year(), tarih.month(), tarih.day(), saat.hour(), saat.minute(),
                       saat.second() + saat.msec() / 1000.0};
        d->sonuc(worksheet_write_datetime(s, r, c, &t, b.tarihSaat));
        return;
    }
    case QMetaType::QTime: {
        const QTime saat = deger.toTime();
        if (saat.isValid())
            d->sonuc(worksheet_write_number(s, r, c, saat.msecsSinceStartOfDay() / 86400000.0, b.saat));
        return;
    }
    case QMetaType::QString: {
        const QString &metin = *static_cast<const QString *>(deger.constData());
        if (metin.isEmpty())
            return;
        if (b.sayisal) { // a number column whose driver gave the value as text
            bool sayiMi = false;
            const double sayi = metin.toDouble(&sayiMi);
            if (sayiMi && std::isfinite(sayi)) {
                d->sonuc(worksheet_write_number(s, r, c, sayi, b.sayi));
                return;
            }
        }
        // Text is cut to 32767 UTF-16 units, Excel's cell limit.
        d->sonuc(worksheet_write_string(s, r, c, d->utf8(QStringView(metin).left(EnUzunMetin)), nullptr));
        return;
    }
    // Binary and graphic values have no cell form and are skipped.
    case QMetaType::QByteArray:
    case QMetaType::QPixmap:
    case QMetaType::QImage:
    case QMetaType::QIcon:
    case QMetaType::QColor:
        return;
    default:
        // Any other type that converts to text is written as a string, cut to the same length
        // limit.
        if (deger.canConvert<QString>()) {
            const QString metin = deger.toString();
            if (!metin.isEmpty())
                d->sonuc(worksheet_write_string(s, r, c, d->utf8(QStringView(metin).left(EnUzunMetin)), nullptr));
        }
        return;
    }
}

void ExcelAktarici::sonrakiSatir()
{
    // Only the counter moves. Any switch to a new sheet happens on the next yaz.
    ++d->satir;
}

bool ExcelAktarici::bitir()
{
    if (!d->kitap) {
        if (d->hata.isEmpty())
            d->hata = QStringLiteral("\"%1\" dosyası yazılamadı.").arg(d->ad());
        return false;
    }
    lxw_error kapanis = workbook_close(d->kitap); // frees the workbook whatever the outcome
    d->kitap = nullptr;
    d->sayfa = nullptr;
    d->sayfalar.clear();
    // The locale is restored only after workbook_close, because the numbers are formatted while
    // the file is written.
    d->yereliGeriVer();
    if (kapanis == LXW_NO_ERROR)
        kapanis = d->ilkHata;
    if (kapanis != LXW_NO_ERROR) {
        QFile::remove(d->geciciAd);
        d->hata = QStringLiteral("\"%1\" dosyası yazılamadı (%2).").arg(d->ad(), QString::fromUtf8(lxw_strerror(kapanis)));
        return false;
    }
    std::error_code hataKodu;
    std::filesystem::rename(dosyaYolu(d->geciciAd), dosyaYolu(d->dosyaAdi), hataKodu);
    // When the rename fails, the target file is left as it was and only the temporary file is
    // deleted.
    if (hataKodu) {
        QFile::remove(d->geciciAd);
        d->hata = QStringLiteral("\"%1\" dosyası kaydedilemedi: dosya başka bir programda açık ya da yazmaya kapalı olabilir.")
                      .arg(d->ad());
        return false;
    }
    // Clearing the name means a later vazgec, including the destructor's, has no temporary file to
    // delete.
    d->geciciAd.clear();
    return true;
}

void ExcelAktarici::vazgec()
{
    d->kitabiBirak();
    d->yereliGeriVer();
    if (!d->geciciAd.isEmpty())
        QFile::remove(d->geciciAd);
    d->geciciAd.clear();
}

QString ExcelAktarici::hata() const
{
    return d->hata;
}

QString ExcelAktarici::dosyaAdi() const
{
    return d->dosyaAdi;
}

std::pair<QString, bool> ExcelAktarici::excelBicimi(const IzgaraBicimi &bicim)
{
    switch (bicim.tur()) {
    case IzgaraBicimi::Tur::Sayi: {
        QStringList parcalar;
        for (const IzgaraBicimi::Bolum &bolum : bicim.bolumler())
            parcalar << excelSayiBolumu(bolum);
        // Sections are joined with ';' as Excel expects, for example "#,##0.00;-#,##0.00".
        return {parcalar.join(u';'), false};
    }
    case IzgaraBicimi::Tur::Tarih:
    case IzgaraBicimi::Tur::TarihSaat:
        return {excelTarihBicimi(bicim.desen()), true};
    case IzgaraBicimi::Tur::Duz:
        break;
    }
    // Plain columns get no Excel format, which leaves them in libxlsxwriter's default format.
    return {QString(), false};
}
