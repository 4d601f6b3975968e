/*
 * Tests the export of grids to Excel by writing real .xlsx files into a temporary folder and
 * reading them back. zipUyesi pulls one XML part out of the archive, stilBicimleri maps style
 * indexes to number format codes, and sayfaOku combines shared strings, styles and sheet cells
 * into a Sayfa keyed by zero-based row and column. The fixture answers the save dialog with
 * m_secilen through ExcelDosyaSeciciAyarla and records messages, then clears both hooks in
 * TearDown. Helper models and classes supply lazily fetched rows, a decimal-comma numeric locale
 * and a counter of shown windows. With these, the tests check row order, value types, formats,
 * sheet splitting, failures and cancelling.
 */
#include "IzgaraVeriTesti.h"
#include "PencereSurucu.h"
#include "common/Mesajlar.h"
#include "ui/excel/ExcelAktarici.h"
#include "ui/izgara/Izgara.h"
#include "ui/izgara/IzgaraModeli.h"
#include "ui/izgara/IzgaraRolleri.h"
#include "ui/excel/SaveToExcel.h"

#include <QAbstractTableModel>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QHeaderView>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QThread>
#include <QXmlStreamReader>
#include <clocale>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

// ---- Reading an .xlsx back: a zip of XML parts ----------------------------------------

QByteArray zipUyesi(const QString &zip, const QString &uye)
{
    // Prefers the unzip tool, whose -p option writes the member to standard output; otherwise
    // python3's zipfile module does the same.
    QProcess p;
    if (!QStandardPaths::findExecutable("unzip").isEmpty()) {
        p.start("unzip", {"-p", zip, uye});
    } else {
        p.start("python3", {"-c", "import sys, zipfile; sys.stdout.buffer.write(zipfile.ZipFile(sys.argv[1]).read(sys.argv[2]))",
                            zip, uye});
    }
    p.waitForFinished(30000);
    // A non-zero exit gives an empty array, and the XML readers then find no elements in it.
    return p.exitCode() == 0 ? p.readAllStandardOutput() : QByteArray();
}

struct Hucre
{
    std::string tur;   // the cell's t attribute; "n" (number) when absent
    std::string deger; // <v>, or the text of an inline or shared string
    std::string bicim; // the number format code of the cell's style; empty for General
};

std::string birlestir(const QStringList &liste)
{
    return liste.join(" | ").toStdString();
}

// One worksheet of a written file, cells by (row, column), both from 0.
struct Sayfa
{
    // Only cells that appear in the sheet XML are keys. satirSayisi and sutunSayisi are one past
    // the largest row and column index seen.
    QMap<std::pair<int, int>, Hucre> hucreler;
    int satirSayisi = 0;
    int sutunSayisi = 0;

    // A missing cell gives a default Hucre, so it reads as an empty value in satir and sutun.
    Hucre hucre(int satir, int sutun) const { return hucreler.value({satir, sutun}); }
    // A row's values, "a | b | c".
    std::string satir(int r) const
    {
        QStringList s;
        for (int c = 0; c < sutunSayisi; ++c)
            s << QString::fromStdString(hucre(r, c).deger);
        return birlestir(s);
    }
    // A column's values under the caption row, "a | b | c".
    std::string sutun(int c) const
    {
        QStringList s;
        // Starts at row 1 to skip the caption row.
        for (int r = 1; r < satirSayisi; ++r)
            s << QString::fromStdString(hucre(r, c).deger);
        return birlestir(s);
    }
};

// Leading letters form a base-26 column with A as 1, and the digits that follow are a one-based
// row; both are then made zero-based. For example, "AB12" gives column 1*26+2 = 28 and row 12,
// returned as {11, 27}.
std::pair<int, int> hucreAdresi(QStringView ad)
{
    int sutun = 0;
    qsizetype i = 0;
    for (; i < ad.size() && ad[i].isLetter(); ++i)
        sutun = sutun * 26 + (ad[i].unicode() - 'A' + 1);
    return {ad.mid(i).toInt() - 1, sutun - 1};
}

// Number format codes by cell style index, built-in formats included.
QList<QString> stilBicimleri(const QByteArray &xml)
{
    // Starts with built-in format codes that a writer may refer to by id without declaring them;
    // declared numFmt elements add entries or replace them.
    QMap<int, QString> kodlar{{1, "0"}, {2, "0.00"}, {3, "#,##0"}, {4, "#,##0.00"}, {14, "m/d/yy"}, {22, "m/d/yy h:mm"}};
    QList<QString> stiller;
    QXmlStreamReader r(xml);
    // Only xf elements inside cellXfs are cell styles, so xf elements in other lists must not be
    // counted among the indexes.
    bool hucreStilleri = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == u"numFmt")
            kodlar[r.attributes().value("numFmtId").toInt()] = r.attributes().value("formatCode").toString();
        else if (r.isStartElement() && r.name() == u"cellXfs")
            hucreStilleri = true;
        else if (r.isEndElement() && r.name() == u"cellXfs")
            hucreStilleri = false;
        else if (hucreStilleri && r.isStartElement() && r.name() == u"xf")
            stiller << kodlar.value(r.attributes().value("numFmtId").toInt());
    }
    return stiller;
}

Sayfa sayfaOku(const QString &dosya, int no = 1)
{
    Sayfa sayfa;
    const QList<QString> stiller = stilBicimleri(zipUyesi(dosya, "xl/styles.xml"));
    QStringList ortakMetinler;
    QXmlStreamReader om(zipUyesi(dosya, "xl/sharedStrings.xml"));
    // Each si element starts a new shared string and its t texts are appended to it, which joins
    // rich-text runs into one value.
    while (!om.atEnd()) {
        om.readNext();
        if (om.isStartElement() && om.name() == u"si")
            ortakMetinler << QString();
        else if (om.isStartElement() && om.name() == u"t" && !ortakMetinler.isEmpty())
            ortakMetinler.last() += om.readElementText();
    }

    QXmlStreamReader r(zipUyesi(dosya, QString("xl/worksheets/sheet%1.xml").arg(no)));
    std::pair<int, int> adres;
    QString tur, deger, bicim;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == u"c") {
            adres = hucreAdresi(r.attributes().value("r"));
            // A missing t attribute means a number.
            tur = r.attributes().hasAttribute("t") ? r.attributes().value("t").toString() : QString("n");
            const int stil = r.attributes().value("s").toInt();
            // A missing s attribute gives style 0, and an index past the style list leaves the
            // format empty.
            bicim = stil < stiller.size() ? stiller[stil] : QString();
            deger.clear();
        } else if (r.isStartElement() && (r.name() == u"v" || r.name() == u"t")) {
            // Collects the text of v, or of t for inline strings, until the cell closes.
            deger += r.readElementText();
        } else if (r.isEndElement() && r.name() == u"c") {
            // For a shared-string cell the value is an index into ortakMetinler; an index out of
            // range gives an empty string.
            if (tur == u"s")
                deger = ortakMetinler.value(deger.toInt());
            sayfa.hucreler[adres] = {tur.toStdString(), deger.toStdString(), bicim.toStdString()};
            sayfa.satirSayisi = qMax(sayfa.satirSayisi, adres.first + 1);
            sayfa.sutunSayisi = qMax(sayfa.sutunSayisi, adres.second + 1);
        }
    }
    return sayfa;
}

// ---- Models the exporter meets -----------------------------------------------------------

// A statement's rows arriving in batches, as the program's lazy grid model delivers them.
class ParcaliModel : public QAbstractTableModel
{
public:
    // toplam rows in all, arriving parca rows per fetchMore call, with an optional sleep in each
    // fetch so that an export takes long.
    ParcaliModel(int toplam, int parca, int gecikmeMs = 0) : m_toplam(toplam), m_parca(parca), m_gecikme(gecikmeMs) {}

    // Reports only the rows fetched so far, so a reader sees all toplam rows only by calling
    // fetchMore until canFetchMore turns false.
    int rowCount(const QModelIndex &ust = {}) const override { return ust.isValid() ? 0 : m_yuklu; }
    int columnCount(const QModelIndex &ust = {}) const override { return ust.isValid() ? 0 : 2; }
    QVariant data(const QModelIndex &i, int rol) const override
    {
        // Records how many rows were loaded at the first data call, which shows whether writing
        // began before loading finished.
        if (ilkOkumadaYuklu < 0)
            ilkOkumadaYuklu = m_yuklu;
        if (rol == IzgaraRolleri::HamDeger || rol == Qt::DisplayRole)
            return i.column() == 0 ? QVariant(i.row()) : QVariant(QString("Satır %1").arg(i.row()));
        return {};
    }
    QVariant headerData(int bolum, Qt::Orientation yon, int rol) const override
    {
        if (yon == Qt::Horizontal && rol == Qt::DisplayRole)
            return bolum == 0 ? "No" : "Ad";
        return {};
    }
    bool canFetchMore(const QModelIndex &ust) const override { return !ust.isValid() && m_yuklu < m_toplam; }
    void fetchMore(const QModelIndex &ust) override
    {
        if (ust.isValid())
            return;
        if (m_gecikme)
            QThread::msleep(m_gecikme);
        // Caps the last batch: with 1000 rows in batches of 64, fifteen fetches load 960 rows and
        // the sixteenth loads rows 960 to 999, 40 rows.
        const int son = qMin(m_toplam, m_yuklu + m_parca);
        beginInsertRows({}, m_yuklu, son - 1);
        m_yuklu = son;
        endInsertRows();
    }

    // The statement run again: the rows loaded so far are gone.
    void yenile()
    {
        // A reset tells views and proxies that every index is gone, which an export in progress
        // has to cope with.
        beginResetModel();
        m_yuklu = 0;
        endResetModel();
    }

    mutable int ilkOkumadaYuklu = -1; // rows loaded when the first cell was read

private:
    int m_toplam, m_parca, m_gecikme, m_yuklu = 0;
};

// Both ends are included, and a negative step counts down, so sayilar(499, 0, -1) lists 499 down
// to 0.
std::string sayilar(int ilk, int son, int adim = 1)
{
    QStringList s;
    for (int i = ilk; adim > 0 ? i <= son : i >= son; i += adim)
        s << QString::number(i);
    return birlestir(s);
}

// The folder's file names, "a | b"; a leftover temporary file would show here.
std::string dosyalar(const QString &klasor)
{
    // Sorted by name and including folders, so a leftover directory or temporary file changes the
    // text.
    return birlestir(QDir(klasor).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name));
}

// Counts how often a window of the given name is shown while the object lives.
class PencereSayaci : public QObject
{
public:
    // Filters every event of the application, so windows created deep inside the export are
    // counted as well; the destructor removes the filter.
    explicit PencereSayaci(const QString &ad) : m_ad(ad) { qApp->installEventFilter(this); }
    ~PencereSayaci() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject *nesne, QEvent *olay) override
    {
        if (olay->type() == QEvent::Show && nesne->objectName() == m_ad)
            ++gosterilme;
        // Never consumes the event.
        return false;
    }
    int gosterilme = 0;

private:
    QString m_ad;
};

// The dialog hook records the parent window and filter the export asked with and returns
// m_secilen; an empty m_secilen acts as a dialog closed without a choice. Every message is
// recorded and answered with true.
class ExcelAktariciTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_klasor.isValid());
        ExcelDosyaSeciciAyarla([this](QWidget *ust, const QString &filtre) {
            m_sorulanUst = ust;
            m_filtre = filtre;
            return m_secilen;
        });
        MesajYakalayiciAyarla([this](const MesajOlayi &olay) {
            m_mesajlar << olay;
            return true;
        });
    }
    void TearDown() override
    {
        ExcelDosyaSeciciAyarla(nullptr);
        MesajYakalayiciAyarla(nullptr);
    }

    QString yol(const QString &ad) const { return m_klasor.filePath(ad); }

    // Exports the grid as the user would, the save dialog answered with `ad`.
    bool kaydet(QTableView &grid, const QString &ad)
    {
        m_secilen = yol(ad);
        return SaveToExcel(&grid);
    }

    QTemporaryDir m_klasor;
    QString m_secilen;
    QWidget *m_sorulanUst = nullptr;
    QString m_filtre;
    QList<MesajOlayi> m_mesajlar;
};

// ---- Formats ------------------------------------------------------------------------------

TEST(ExcelBicimiTest, IzgaraBicimleriExcelBicimineCevrilir)
{
    // Each case pairs a grid format with the expected Excel code and a date flag. The cases show
    // these rules: a leading comma becomes #,##0, runs of # shrink, literal text and % are quoted,
    // a trailing dot is dropped, and MM, nn and HH become mm, mm and hh.
    const struct
    {
        const char *izgara;
        const char *excel;
        bool tarih;
    } durumlar[] = {
        {",0.00;-,0.00", "#,##0.00;-#,##0.00", false},
        {",0.00 TL;-,0.00 TL", "#,##0.00 \"TL\";-#,##0.00 \"TL\"", false},
        {",0.;-,0.", "#,##0;-#,##0", false},
        {",0;-,0", "#,##0;-#,##0", false},
        {",0.0000;-,0.0000", "#,##0.0000;-#,##0.0000", false},
        {"###,##0.00", "#,##0.00", false},
        {"###,###,##0.00", "#,##0.00", false},
        {"###,##0", "#,##0", false},
        {"#,###.##", "#,###.##", false},
        {"#,##0.", "#,##0", false},
        {"##.0000", "#.0000", false},
        {"0", "0", false},
        {"00", "00", false},
        {"0.00%", "0.00\"%\"", false},
        {"#,##0.00 'TL'", "#,##0.00 \"TL\"", false},
        {"0 \"a;b\";-0", "0 \"a;b\";-0", false},
        {"#,##0.00;;Sıfır", "#,##0.00;;\"Sıfır\"", false},
        {"0,000,000", "0,000,000", false},
        {"dd.MM.yyyy", "dd.mm.yyyy", true},
        {"dd.mm.yyyy", "dd.mm.yyyy", true},
        {"dd.MM.yyyy HH:mm", "dd.mm.yyyy hh:mm", true},
        {"hh:nn:ss", "hh:mm:ss", true},
        {"", "", false},
    };
    for (const auto &d : durumlar) {
        const auto [excel, tarih] = ExcelAktarici::excelBicimi(QString::fromUtf8(d.izgara));
        EXPECT_EQ(excel, QString::fromUtf8(d.excel)) << d.izgara;
        EXPECT_EQ(tarih, d.tarih) << d.izgara;
    }
}

// ---- The grid as the user sees it ----------------------------------------------------------

// A small product list: code, price (shown as text with a currency format), date, a hidden
// cost column and a quantity; the quantity dragged to the front.
struct UrunIzgarasi
{
    // grid is declared after model, so it is destroyed first and never outlives its model.
    QStandardItemModel model{0, 5};
    QTableView grid;

    UrunIzgarasi()
    {
        const char *basliklar[] = {"Stok Kodu", "Fiyat", "Tarih", "Maliyet", "Adet"};
        for (int c = 0; c < 5; ++c)
            model.setHeaderData(c, Qt::Horizontal, QString::fromUtf8(basliklar[c]));
        // Formats are carried as header data under IzgaraRolleri::Bicim; only the price and date
        // columns have one.
        model.setHeaderData(1, Qt::Horizontal, ",0.00 TL;-,0.00 TL", IzgaraRolleri::Bicim);
        model.setHeaderData(2, Qt::Horizontal, "dd.MM.yyyy", IzgaraRolleri::Bicim);
        satirEkle("FR-001 <Ön> & \"Arka\"", 1250.5, QDate(2024, 3, 15), 900.0, 4);
        // The second row has a text beginning with =, a negative price and an invalid date.
        satirEkle("=1+1 Balata Şişe İğne", -0.25, QDate(), 0.1, 12);
        grid.setModel(&model);
        // The hidden cost column and the quantity moved to visual position 0 test that the export
        // follows the view's layout.
        grid.setColumnHidden(3, true);
        grid.horizontalHeader()->moveSection(4, 0);
        grid.show();
    }

    void satirEkle(const char *kod, double fiyat, QDate tarih, double maliyet, int adet)
    {
        QList<QStandardItem *> satir;
        const QVariant hamlar[] = {QString::fromUtf8(kod), fiyat, tarih, maliyet, adet};
        for (const QVariant &ham : hamlar) {
            auto *oge = new QStandardItem;
            // What a person reads differs from the value on purpose: the file gets the value.
            oge->setData(ham.typeId() == QMetaType::QString ? ham : QVariant("gösterim " + ham.toString()), Qt::DisplayRole);
            // An invalid date gets no HamDeger, which leaves the exported cell empty.
            if (ham.isValid() && !(ham.typeId() == QMetaType::QDate && !ham.toDate().isValid()))
                oge->setData(ham, IzgaraRolleri::HamDeger);
            satir << oge;
        }
        model.appendRow(satir);
    }
};

TEST_F(ExcelAktariciTest, SaveToExcelGorunenSutunlariSirasiylaVeDegerleriTuruyleYazar)
{
    UrunIzgarasi u;
    PencereSayaci ilerleme("ExcelIlerleme");

    // The dialog is answered with a .xls name, and the file is expected under .xlsx.
    ASSERT_TRUE(kaydet(u.grid, "rapor.xls"));

    EXPECT_EQ(m_filtre, "Excel  (*.xls)");
    EXPECT_EQ(m_sorulanUst, u.grid.window());
    EXPECT_EQ(dosyalar(m_klasor.path()), "rapor.xlsx") << "the .xls name becomes .xlsx, nothing else is left";
    EXPECT_TRUE(m_mesajlar.isEmpty());

    const Sayfa s = sayfaOku(yol("rapor.xlsx"));
    ASSERT_EQ(s.satirSayisi, 3);
    EXPECT_EQ(s.satir(0), "Adet | Stok Kodu | Fiyat | Tarih");
    // 15 March 2024 is written as serial 45366, and no "gösterim" display text appears anywhere,
    // so the raw values are what gets exported.
    EXPECT_EQ(s.satir(1), "4 | FR-001 <Ön> & \"Arka\" | 1250.5 | 45366");
    EXPECT_EQ(s.satir(2), "12 | =1+1 Balata Şişe İğne | -0.25 | ");

    EXPECT_EQ(s.hucre(1, 0).tur, "n");
    EXPECT_EQ(s.hucre(1, 1).tur, "inlineStr");
    EXPECT_EQ(s.hucre(2, 1).tur, "inlineStr") << "a text starting with = is not a formula";
    EXPECT_EQ(s.hucre(1, 2).tur, "n");
    EXPECT_EQ(s.hucre(1, 2).bicim, "#,##0.00 \"TL\";-#,##0.00 \"TL\"");
    EXPECT_EQ(s.hucre(1, 3).tur, "n");
    EXPECT_EQ(s.hucre(1, 3).bicim, "dd.mm.yyyy");
    EXPECT_FALSE(s.hucreler.contains({2, 3})) << "an empty date leaves the cell empty";
    EXPECT_EQ(ilerleme.gosterilme, 0) << "a short export shows no progress window";
}

TEST_F(ExcelAktariciTest, DosyaSecilmezseHicbirSeyYazilmaz)
{
    UrunIzgarasi u;
    // An empty answer from the dialog hook: nothing is written and no message is given.
    m_secilen.clear();
    EXPECT_FALSE(SaveToExcel(&u.grid));
    EXPECT_EQ(dosyalar(m_klasor.path()), "");
    EXPECT_TRUE(m_mesajlar.isEmpty());
}

TEST_F(ExcelAktariciTest, ExportViewToExcelGizliDahilTumAlanlariModelSirasiylaYazar)
{
    UrunIzgarasi u;
    const char *alanlar[] = {"STOK_KODU", "FIYAT", "TARIH", "MALIYET", "ADET"};
    for (int c = 0; c < 5; ++c)
        u.model.setHeaderData(c, Qt::Horizontal, alanlar[c], IzgaraRolleri::Alan);

    // No dialog is used here because the path is passed directly. Hidden columns are included, the
    // columns follow model order, and the captions come from the IzgaraRolleri::Alan header data.
    ASSERT_TRUE(ExportViewToExcel(&u.grid, yol("analiz.xls")));

    EXPECT_EQ(dosyalar(m_klasor.path()), "analiz.xlsx");
    const Sayfa s = sayfaOku(yol("analiz.xlsx"));
    EXPECT_EQ(s.satir(0), "STOK_KODU | FIYAT | TARIH | MALIYET | ADET");
    EXPECT_EQ(s.satir(1), "FR-001 <Ön> & \"Arka\" | 1250.5 | 45366 | 900 | 4");
}

// The program's own grid: icons are written as the words they stand for, a column with a
// picture for a caption under its tooltip, a column without any name not at all.
class IzgaraExcelTest : public IzgaraVeriTesti
{
protected:
    // Clears the dialog hook before the base class's teardown runs.
    void TearDown() override
    {
        ExcelDosyaSeciciAyarla(nullptr);
        IzgaraVeriTesti::TearDown();
    }
};

TEST_P(IzgaraExcelTest, SimgelerAnlamlariylaBasliksizKolonlarYazilmadan)
{
    doldur(4);
    const auto simge = [](const QVariant &) {
        QPixmap p(8, 8);
        p.fill(Qt::red);
        return p;
    };
    // Builds one column. When given a text function, the column shows only an icon, and its
    // exported value is the word that function gives for the raw value.
    const auto kolon = [&](const char *alan, const char *baslik, std::function<QString(const QVariant &)> metin = {}) {
        IzgaraKolonu k;
        k.alan = alan;
        k.baslik = QString::fromUtf8(baslik);
        if (metin) {
            k.simge = simge;
            k.yalnizSimge = true;
            k.simgeMetni = std::move(metin);
        }
        return k;
    };
    Izgara izgara;
    izgara.gorunum()->setObjectName("grdDenemeView");
    izgara.kolonEkle(kolon("AD", "Ürün"));
    izgara.kolonEkle(kolon("KOD", "Durum", [](const QVariant &d) {
        return d.toString() == "1VAR" ? QString("Var") : d.toString() == "5YOK" ? QString("Yok") : QString();
    }));
    // The caption is empty but a tooltip is set, and the tooltip becomes the exported caption. The
    // NO column below has neither and is left out.
    IzgaraKolonu kampanya = kolon("KAMPANYA", "", [](const QVariant &d) {
        return d.toInt() == 1 ? QString("Net Fiyat") : d.toInt() == 2 ? QString("Yüzde") : QString();
    });
    kampanya.ipucu = "Kampanya";
    izgara.kolonEkle(kampanya);
    izgara.kolonEkle(kolon("NO", ""));
    IzgaraKolonu tutar = kolon("TUTAR", "Tutar");
    tutar.bicim = QStringLiteral(",0.00;-,0.00");
    izgara.kolonEkle(tutar);
    izgara.model()->ac(sorgu());
    izgara.show();

    QTemporaryDir klasor;
    ExcelDosyaSeciciAyarla([&](QWidget *, const QString &) { return klasor.filePath("liste.xlsx"); });
    ASSERT_TRUE(SaveToExcel(izgara.gorunum()));

    const Sayfa s = sayfaOku(klasor.filePath("liste.xlsx"));
    ASSERT_EQ(s.satirSayisi, 5);
    EXPECT_EQ(s.satir(0), "Ürün | Durum | Kampanya | Tutar");
    EXPECT_EQ(s.satir(1), "Ürün 1 |  | Net Fiyat | 1.25"); // 2KRT has no word here
    EXPECT_EQ(s.satir(2), "Ürün 2 | Yok | Yüzde | 2.5");
    EXPECT_EQ(s.satir(3), "Ürün 3 |  |  | 3.75");
    EXPECT_EQ(s.satir(4), "Ürün 4 | Var | Net Fiyat | 5");
    EXPECT_EQ(s.hucre(2, 1).tur, "inlineStr");
    EXPECT_EQ(s.hucre(1, 3).tur, "n");
    EXPECT_EQ(s.hucre(1, 3).bicim, "#,##0.00;-#,##0.00");
}

// Runs each case once for every database engine in MotorlarListesi.
INSTANTIATE_TEST_SUITE_P(Motorlar, IzgaraExcelTest, ::testing::ValuesIn(MotorlarListesi()), MotorTestAdi());

TEST(XlsxUzantisiTest, UzantiXlsxOlur)
{
    // In these cases a final .xls gains an x, a name without an extension gets .xlsx, and dots in
    // a folder name or earlier in the file name are kept.
    const struct
    {
        const char *ad, *beklenen;
    } durumlar[] = {
        {"/tmp/rapor.xls", "/tmp/rapor.xlsx"},
        {"/tmp/rapor", "/tmp/rapor.xlsx"},
        {"/tmp/rapor.xlsx", "/tmp/rapor.xlsx"},
        {"/tmp/a.b/rapor", "/tmp/a.b/rapor.xlsx"},
        {"/tmp/mart.2024.xls", "/tmp/mart.2024.xlsx"},
    };
    for (const auto &d : durumlar)
        EXPECT_EQ(xlsxUzantisi(d.ad), d.beklenen);
}

// ---- All rows: lazy, sorted, grouped ------------------------------------------------------

TEST_F(ExcelAktariciTest, ParcaParcaGelenSatirlarinHepsiYazilir)
{
    // 1000 rows in batches of 64. One batch is fetched before the view attaches, so the export
    // starts with 64 rows loaded.
    ParcaliModel model(1000, 64);
    model.fetchMore({});
    QTableView grid;
    grid.setModel(&model);

    ASSERT_TRUE(kaydet(grid, "liste.xlsx"));

    const Sayfa s = sayfaOku(yol("liste.xlsx"));
    EXPECT_EQ(s.satir(0), "No | Ad");
    EXPECT_EQ(s.sutun(0), sayilar(0, 999));
    EXPECT_EQ(s.hucre(1000, 1).deger, "Satır 999");
    EXPECT_LT(model.ilkOkumadaYuklu, 1000) << "rows are written as they arrive, not after loading them all";
}

TEST_F(ExcelAktariciTest, SiralanmisVeGruplanmisGorunumlerTumSatirlariGosterildigiSiradaYazar)
{
    // A sorting proxy over a lazy model: every row, in the proxy's order.
    ParcaliModel kaynak(500, 64);
    // Sorting over a lazy source: the file must hold all 500 rows, not only the loaded ones, in
    // the proxy's order from 499 down to 0.
    QSortFilterProxyModel siralama;
    siralama.setSourceModel(&kaynak);
    siralama.sort(0, Qt::DescendingOrder);
    QTableView sirali;
    sirali.setModel(&siralama);
    ASSERT_TRUE(kaydet(sirali, "sirali.xlsx"));
    EXPECT_EQ(sayfaOku(yol("sirali.xlsx")).sutun(0), sayilar(499, 0, -1));

    // Groups of a tree (brand → products): every member of every group, the group rows
    // themselves and the grid's collapsed state play no part.
    QStandardItemModel agac(0, 2);
    agac.setHorizontalHeaderLabels({"Ürün", "Adet"});
    const std::pair<const char *, QStringList> gruplar[] = {
        {"BOSCH", {"Buji", "Fren Balatası", "Silecek"}}, {"MANN", {"Yağ Filtresi", "Hava Filtresi"}}};
    for (const auto &[marka, urunler] : gruplar) {
        auto *grup = new QStandardItem(marka);
        for (const QString &urun : urunler)
            grup->appendRow({new QStandardItem(urun), new QStandardItem(QString::number(urun.size()))});
        agac.appendRow({grup, new QStandardItem});
    }
    agac.appendRow({new QStandardItem("Gruptan bağımsız"), new QStandardItem("1")});
    QTableView gruplu;
    gruplu.setModel(&agac);
    ASSERT_TRUE(kaydet(gruplu, "gruplu.xlsx"));
    const Sayfa s = sayfaOku(yol("gruplu.xlsx"));
    EXPECT_EQ(s.sutun(0), "Buji | Fren Balatası | Silecek | Yağ Filtresi | Hava Filtresi | Gruptan bağımsız");
    EXPECT_EQ(s.hucre(1, 1).deger, "4");
}

TEST_F(ExcelAktariciTest, DoluSayfaYeniSayfadaBaslikSatiriylaSurer)
{
    // Driven directly rather than through a grid. With a limit of 2 rows per sheet, five rows fill
    // sheets 1, 2 and 3 with 0–1, 2–3 and 4, and each sheet gets its own caption row.
    ExcelAktarici aktarici(yol("sayfalar.xlsx"));
    aktarici.setSayfaSatirSiniri(2);
    ASSERT_TRUE(aktarici.baslat({{"No", "", 0}}));
    for (int i = 0; i < 5; ++i) {
        aktarici.yaz(0, i);
        aktarici.sonrakiSatir();
    }
    ASSERT_TRUE(aktarici.bitir());
    const char *beklenen[] = {"0 | 1", "2 | 3", "4"};
    for (int sayfa = 1; sayfa <= 3; ++sayfa) {
        const Sayfa s = sayfaOku(yol("sayfalar.xlsx"), sayfa);
        EXPECT_EQ(s.hucre(0, 0).deger, "No") << sayfa;
        EXPECT_EQ(s.sutun(0), beklenen[sayfa - 1]) << sayfa;
    }
}

// ---- Numbers and dates under a comma locale -----------------------------------------------

// The C library's numeric locale set to one with a decimal comma, for the life of the object.
class VirgulluYerel
{
public:
    VirgulluYerel()
    {
        // Tries Turkish and then German, each in two spellings, and keeps the first one the system
        // accepts; if none is accepted, m_ad stays empty.
        for (const char *ad : {"tr_TR.UTF-8", "tr_TR.utf8", "de_DE.UTF-8", "de_DE.utf8"}) {
            if (std::setlocale(LC_NUMERIC, ad)) {
                m_ad = ad;
                return;
            }
        }
    }
    // Restores the C locale, not whatever locale was in effect before.
    ~VirgulluYerel() { std::setlocale(LC_NUMERIC, "C"); }
    QString ad() const { return m_ad; }

private:
    QString m_ad;
};

TEST_F(ExcelAktariciTest, SayilarVirgulluYereldeDeNoktaliSayiOlarakYazilir)
{
    VirgulluYerel yerel;
    if (yerel.ad().isEmpty())
        GTEST_SKIP() << "no locale with a decimal comma is installed (tr_TR.UTF-8 or de_DE.UTF-8)";
    // Proves that the locale really writes a comma before checking that the file still gets dots.
    char ornek[16];
    std::snprintf(ornek, sizeof ornek, "%.1f", 1.5);
    ASSERT_STREQ(ornek, "1,5") << "the locale in effect writes a decimal comma";

    QStandardItemModel model(1, 6);
    // A double, a negative, a large double, an int, a date and a date-time; 18:00 is three
    // quarters of a day, hence 45366.75.
    const QVariant degerler[] = {1250.5, -0.25, 1234567.89, 42, QDate(2024, 3, 15), QDateTime(QDate(2024, 3, 15), QTime(18, 0))};
    for (int c = 0; c < 6; ++c) {
        model.setData(model.index(0, c), degerler[c], IzgaraRolleri::HamDeger);
        model.setHeaderData(c, Qt::Horizontal, QString("Değer %1").arg(c + 1)); // a column without a name is left out
    }
    model.setHeaderData(0, Qt::Horizontal, ",0.00;-,0.00", IzgaraRolleri::Bicim);
    QTableView grid;
    grid.setModel(&model);

    ASSERT_TRUE(kaydet(grid, "sayilar.xls"));

    const Sayfa s = sayfaOku(yol("sayilar.xlsx"));
    EXPECT_EQ(s.satir(1), "1250.5 | -0.25 | 1234567.89 | 42 | 45366 | 45366.75");
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(s.hucre(1, c).tur, "n") << c;
    EXPECT_EQ(s.hucre(1, 0).bicim, "#,##0.00;-#,##0.00");
    EXPECT_EQ(s.hucre(1, 4).bicim, "dd.mm.yyyy");
    // Date-time cells get a format with seconds even though no grid format was given.
    EXPECT_EQ(s.hucre(1, 5).bicim, "dd.mm.yyyy hh:mm:ss");
    // The export must leave the comma locale it found, because this object resets the locale only
    // when the test ends.
    EXPECT_EQ(QString(std::setlocale(LC_NUMERIC, nullptr)), yerel.ad()) << "the caller's locale comes back";
}

// ---- Failures and cancelling -----------------------------------------------------------------

TEST_F(ExcelAktariciTest, YazilamayanHedefMesajVerirVeDosyaBirakmaz)
{
    // A plain file, used below as if it were a folder.
    QFile engel(yol("dosya.txt"));
    ASSERT_TRUE(engel.open(QIODevice::WriteOnly));
    engel.close();
    // A folder carrying the target's .xlsx name, so saving klasor.xls runs into it.
    ASSERT_TRUE(QDir(m_klasor.path()).mkdir("klasor.xlsx"));
    const std::string once = dosyalar(m_klasor.path());

    const struct
    {
        const char *ad;
        const char *neden;
    } durumlar[] = {
        {"yok/rapor.xls", "the folder does not exist"},
        {"dosya.txt/rapor.xls", "the folder is a file"},
        {"klasor.xls", "the target is a folder"},
    };
    UrunIzgarasi u;
    for (const auto &d : durumlar) {
        m_mesajlar.clear();
        EXPECT_FALSE(kaydet(u.grid, d.ad)) << d.neden;
        ASSERT_EQ(m_mesajlar.size(), 1) << d.neden;
        EXPECT_EQ(m_mesajlar[0].mesajTuru, MesajTuru::Dikkat) << d.neden;
        // The message must show the target as it would have been written, with .xlsx and native
        // separators.
        EXPECT_TRUE(m_mesajlar[0].metin.contains(QDir::toNativeSeparators(xlsxUzantisi(yol(d.ad))))) << m_mesajlar[0].metin.toStdString();
        EXPECT_EQ(dosyalar(m_klasor.path()), once) << d.neden;
        // Nothing may be put inside the folder that blocked the target.
        EXPECT_TRUE(QDir(yol("klasor.xlsx")).isEmpty()) << d.neden;
    }
}

TEST_F(ExcelAktariciTest, UzunAktarimIptalEdilirseYaDaListeYenilenirseDosyaKalmaz)
{
    const struct
    {
        const char *ne;
        bool iptal; // else the grid's list is refreshed while the progress window is up
    } durumlar[] = {{"İptal pressed", true}, {"the list refreshed", false}};
    for (const auto &d : durumlar) {
        m_mesajlar.clear();
        // 20000 rows in batches of 50 with a 25 ms sleep each: 400 batches, about ten seconds if
        // left to run.
        ParcaliModel model(20000, 50, 25); // about ten seconds in all
        QTableView grid;
        grid.setModel(&model);
        grid.show();
        PencereSayaci ilerleme("ExcelIlerleme");
        QElapsedTimer saat;
        saat.start();
        qint64 gorundu = -1;
        // Runs once the progress window is open as a modal; it either presses the İptal button or
        // resets the model under the running export.
        adiVerilenModalPencere("ExcelIlerleme", [&](QWidget *pencere) {
            gorundu = saat.elapsed();
            if (!d.iptal) {
                model.yenile();
                return;
            }
            for (auto *dugme : pencere->findChildren<QPushButton *>())
                if (dugme->text() == "İptal")
                    dugme->click();
        });

        EXPECT_FALSE(kaydet(grid, "uzun.xls")) << d.ne;

        EXPECT_EQ(ilerleme.gosterilme, 1) << d.ne;
        EXPECT_GE(gorundu, 400) << d.ne << ": the window waits about half a second before it comes up";
        EXPECT_LT(saat.elapsed(), 5000) << d.ne << ": the export stops";
        EXPECT_EQ(dosyalar(m_klasor.path()), "") << d.ne << ": neither the file nor its temporary copy is left";
        // Cancelling gives no message, while a refreshed list ends the export with exactly one.
        EXPECT_EQ(m_mesajlar.size(), d.iptal ? 0 : 1) << d.ne;
    }
}

} // namespace
