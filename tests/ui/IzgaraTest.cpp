/*
 * Exercises the report grid: a table view whose model reads a statement in blocks, a footer that
 * summarises columns, column sets built by desk view name, stored layouts, combo filling helpers
 * and the lookup dialog's grid. The parameterised tests run once per database engine on the
 * product table of IzgaraVeriTesti, where row i has TUTAR = i * 1.25 and ZAMAN = 2026-01-01 00:00
 * plus i hours. Expected texts follow from those formulas, written with dot thousands separators
 * and comma decimals. The plain IzgaraGorunumTest cases check the view's settings and helpers
 * without filling a table.
 */
#include "IzgaraVeriTesti.h"

#include "common/Mesajlar.h"
#include "data/VeritabaniHatasi.h"
#include "ui/izgara/Izgara.h"
#include "ui/izgara/IzgaraAltBilgi.h"
#include "ui/izgara/IzgaraModeli.h"
#include "ui/izgara/IzgaraRolleri.h"
#include "ui/izgara/IzgaraServisleri.h"
#include "ui/PropertiesStore.h"
#include "ui/izgara/RaporKolonlari.h"
#include "ui/rehber/TBaseRehberForm.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QScopeGuard>
#include <QUuid>

namespace {

// Adds nothing to IzgaraVeriTesti; it gives the parameterised tests their own suite name for the
// per-engine instantiation below.
class IzgaraTest : public IzgaraVeriTesti
{
};

// The view's point at the left edge of a header section, in global coordinates.
int baslikSolu(const Izgara &izgara, int kolon)
{
    const QHeaderView *b = izgara.gorunum()->horizontalHeader();
    // sectionViewportPosition is relative to the header's viewport and moves with horizontal
    // scrolling, so mapping it to global coordinates lets it be compared with a footer cell's
    // global left edge.
    return b->mapToGlobal(QPoint(b->sectionViewportPosition(kolon), 0)).x();
}

// Over 1000 rows, the TUTAR total is 1.25 * (1000 * 1001 / 2) = 625625, shown as "625.625". The
// count is 1000. The latest ZAMAN is 1000 hours, or 41 days 16 hours, after 2026-01-01 00:00,
// which gives 11.02.2026 16:00. The largest TUTAR is 1250.
TEST_P(IzgaraTest, FootersSummariseEveryRowOfTheStatementNotOnlyTheRowsRead)
{
    doldur(1000);
    Izgara izgara;
    KolonEkle(izgara, "No", "NO", 60);
    ParaKolonuEkle(izgara, "Tutar", "TUTAR", 120);
    izgara.model()->setKolonBicimi(KolonEkle(izgara, "Zaman", "ZAMAN", 120), "dd.MM.yyyy HH:mm");
    ToplamEkle(izgara, "TUTAR", "Toplam", ToplamTuru::Toplam, "#,###.##");
    ToplamEkle(izgara, "NO", "Adet", ToplamTuru::Adet, "#,###.##");
    ToplamEkle(izgara, "ZAMAN", "Son", ToplamTuru::EnBuyuk, "dd.MM.yyyy HH:mm");
    // Built by hand to give a fifth field, NO, so this item is drawn under column NO (index 0)
    // instead of under TUTAR, as kolonu(3) checks below.
    izgara.toplamEkle({"TUTAR", "En çok", ToplamTuru::EnBuyuk, "#,###.##", "NO"});
    EXPECT_TRUE(izgara.altBilgi()->isVisibleTo(&izgara));

    izgara.model()->ac(sorgu());
    // Opening reads only the first block of rows, not the whole result.
    EXPECT_EQ(izgara.model()->rowCount(), IzgaraModeli::VarsayilanBlokBoyu);
    // A sum needs every row: the footer reads the rest once the event loop runs.
    QCoreApplication::processEvents();
    EXPECT_EQ(izgara.model()->rowCount(), 1000);
    IzgaraAltBilgi *alt = izgara.altBilgi();
    const QStringList beklenen{"625.625", "1.000", "11.02.2026 16:00", "1.250"};
    for (int i = 0; i < beklenen.size(); ++i)
        EXPECT_EQ(alt->degerMetni(i), beklenen[i]) << i;
    // The first item totals TUTAR, the second column added, so it sits under column 1.
    EXPECT_EQ(alt->kolonu(0), 1);
    EXPECT_EQ(alt->kolonu(3), 0) << "drawn under the column it names";

    // A new statement, new summaries; an empty one sums to nothing ("#,###.##" writes no 0).
    izgara.model()->ac(sorgu("SELECT * FROM urun WHERE NO <= 10 ORDER BY NO"));
    // Rows 1..10 sum to 1.25 * 55 = 68.75, shown with a decimal comma.
    EXPECT_EQ(alt->degerMetni(0), "68,75");
    EXPECT_EQ(alt->degerMetni(1), "10");
    izgara.model()->ac(sorgu("SELECT * FROM urun WHERE NO < 0"));
    EXPECT_EQ(alt->degerMetni(0), "");
    EXPECT_EQ(alt->degerMetni(2), "");
}

TEST_P(IzgaraTest, ACountAloneReadsNoRowsWhenTheEngineKnowsTheResultSize)
{
    doldur(1000);
    Izgara izgara;
    KolonEkle(izgara, "No", "NO", 60);
    // The ",0." pattern still groups thousands, so 1000 shows as "1.000".
    ToplamEkle(izgara, "NO", "Adet", ToplamTuru::Adet, ",0.");
    izgara.model()->ac(sorgu());
    EXPECT_EQ(izgara.altBilgi()->degerMetni(0), "1.000");
    // On PostgreSQL the count is known without reading past the first block. The other engines
    // read all 1000 rows to count them.
    EXPECT_EQ(izgara.model()->rowCount(), motor() == Motor::PostgreSQL ? IzgaraModeli::VarsayilanBlokBoyu : 1000);
}

// The footer cells stay under their columns when the view scrolls and columns change width.
TEST_P(IzgaraTest, TheFooterFollowsTheColumnsWidthsAndScrolling)
{
    // Five 150-pixel columns in a 300-pixel-wide grid need a horizontal scroll bar, so a scroll
    // value of 170 moves the columns partly out of view.
    doldur(20);
    Izgara izgara;
    for (const char *alan : {"NO", "AD", "TUTAR", "ZAMAN", "KOD"})
        KolonEkle(izgara, alan, alan, 150);
    ToplamEkle(izgara, "TUTAR", "Toplam", ToplamTuru::Toplam, ",0.00");
    izgara.resize(300, 250);
    izgara.model()->ac(sorgu());
    izgara.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&izgara));
    IzgaraAltBilgi *alt = izgara.altBilgi();
    const auto altSolu = [&](int kolon) { return alt->mapToGlobal(alt->hucre(kolon).topLeft()).x(); };
    EXPECT_EQ(altSolu(2), baslikSolu(izgara, 2));
    izgara.gorunum()->horizontalScrollBar()->setValue(170);
    QCoreApplication::processEvents();
    EXPECT_EQ(altSolu(2), baslikSolu(izgara, 2));
    // Narrowing column 0 from 150 to 40 shifts every later section left by 110 pixels. The footer
    // cell for column 2 must follow it and keep its own 150 width.
    izgara.gorunum()->setColumnWidth(0, 40);
    QCoreApplication::processEvents();
    EXPECT_EQ(altSolu(2), baslikSolu(izgara, 2));
    EXPECT_EQ(alt->hucre(2).width(), 150);
    // The footer's top is not above the view's last pixel row, so it lies below the table rather
    // than over it.
    EXPECT_GT(alt->y(), izgara.gorunum()->geometry().bottom() - 1);
}

TEST_P(IzgaraTest, ComboBoxesGetValueAndTextFromTheStatementsCurrentRowOn)
{
    doldur(4);
    QComboBox combo;
    // A placeholder item at index 0 that filling must keep, and that stays selected.
    combo.addItem(" ", " ");
    QSignalSpy degisti(&combo, &QComboBox::currentIndexChanged);
    Sorgu q(baglanti(), "SELECT NO, AD FROM urun ORDER BY NO");
    q.ac();
    // Moves the statement to product 2.
    q.sonraki(); // filling starts at the current row
    // Appends rows from the current one to the end after the placeholder, taking the first field
    // as item data and the second as text, which gives 1 + 3 items.
    ComboSorgudanDoldur(&combo, q);
    ASSERT_EQ(combo.count(), 4);
    EXPECT_EQ(combo.itemText(1), "Ürün 2");
    EXPECT_EQ(combo.itemData(1).toInt(), 2);
    EXPECT_EQ(combo.itemText(3), "Ürün 4");
    EXPECT_EQ(combo.currentIndex(), 0);
    // Appending leaves the current index alone, so currentIndexChanged is never emitted.
    EXPECT_TRUE(degisti.isEmpty());

    QComboBox bos;
    Sorgu iki(baglanti(), "SELECT NO, AD FROM urun ORDER BY NO");
    iki.ac();
    // A freshly opened statement stands on its first row, so all four products are added.
    ComboSorgudanDoldur(&bos, iki);
    EXPECT_EQ(bos.count(), 4);
    EXPECT_EQ(bos.currentIndex(), -1) << "filling selects nothing";

    Sorgu tek(baglanti(), "SELECT AD FROM urun");
    tek.ac();
    // A single-field statement gives no second field for the text, and the helper throws.
    EXPECT_THROW(ComboSorgudanDoldur(&bos, tek), VeritabaniHatasi);
}

// The desk grids' column sets on a statement with their fields: amounts, dates, footers.
TEST_P(IzgaraTest, DeskColumnSetsShowAmountsDatesAndTheirFooters)
{
    doldur(12);
    Izgara izgara;
    ASSERT_TRUE(RaporKolonlariOlustur(izgara, "grdIrsaliyeView"));
    // The aliases map product fields onto the names the invoice set expects. GENELTOPLAM is TUTAR
    // * 1000, so amounts reach thousands.
    izgara.model()->ac(sorgu("SELECT ZAMAN AS TARIH, AD AS FATIRS_NO, KOD AS ACIK4, KOD AS CARI_KODU, AD AS CARI_ISIM, "
                             "KOD AS PLA_KODU, AD AS ACIKLAMA, NO AS FATKALEM_ADEDI, TUTAR * 1000 AS GENELTOPLAM "
                             "FROM urun ORDER BY NO"));
    const IzgaraModeli *m = izgara.model();
    // TARIH is product 1's ZAMAN, 01:00 on 2026-01-01, shown by the set's date-only format.
    EXPECT_EQ(m->index(0, 0).data().toString(), "01.01.2026");
    // Row 12 holds 12 * 1.25 * 1000 = 15000, in the money format.
    EXPECT_EQ(m->index(11, 8).data().toString(), "15.000,00");
    // Summed over 12 rows, GENELTOPLAM is 1.25 * 78 * 1000 = 97500.
    EXPECT_EQ(izgara.altBilgi()->degerMetni(0), "97.500");
    EXPECT_EQ(izgara.altBilgi()->degerMetni(1), "12");
    EXPECT_EQ(izgara.altBilgi()->ogeler().at(1).metin, "Adet");
    EXPECT_EQ(izgara.altBilgi()->kolonu(1), 0);
}

// The lookup's definitions name no types: its number-or-date columns holding dates show them
// as dates on every engine (SQLite keeps them as text).
TEST_P(IzgaraTest, TheLookupShowsItsDateColumnsAsDates)
{
    doldur(3);
    QStringList mesajlar;
    // Any message raised during the search is caught instead of shown, and it fails the assertion
    // below.
    MesajYakalayiciAyarla([&](const MesajOlayi &olay) {
        mesajlar << olay.metin;
        return true;
    });
    // Removes the catcher when the test leaves, including when an ASSERT returns early, so later
    // tests get real message windows.
    const auto yakalayiciyiBirak = qScopeGuard([] { MesajYakalayiciAyarla(nullptr); });
    TBaseRehberForm rehber(baglanti());
    rehber.TableName = "urun where 1=1";
    rehber.ReturnField = "NO";
    rehber.SortField = "NO";
    rehber.TextEditCreate("NO", "No", 40, false);
    rehber.TextEditCreate("AD", "Ad", 100);
    rehber.TextEditCreate("ZAMAN", "Zaman", 100, false);
    rehber.TextEditCreate("TUTAR", "Tutar", 80, false);
    // The four columns keep the order of the TextEditCreate calls, which the indices below rely
    // on.
    rehber.btnBulClick();
    ASSERT_TRUE(mesajlar.isEmpty()) << mesajlar.join('\n').toStdString();
    QTableView *g = rehber.findChild<QTableView *>("grdRehber");
    const QAbstractItemModel *m = g->model();
    ASSERT_EQ(m->rowCount(), 3);
    EXPECT_EQ(m->index(0, 2).data().toString(), "01.01.2026 01:00");
    // The raw-value role holds a QDateTime even where SQLite stores text, so the date is converted
    // and not only reformatted.
    EXPECT_EQ(m->index(0, 2).data(IzgaraRolleri::HamDeger).typeId(), QMetaType::QDateTime);
    // Product 3 has 3 * 1.25 = 3.75.
    EXPECT_EQ(m->index(2, 3).data().toString(), "3,75");
    EXPECT_EQ(m->index(2, 0).data().toString(), "3") << "a number column stays a number";
    g->setCurrentIndex(m->index(1, 0));
    rehber.btnTamamClick();
    // Confirming yields the ReturnField value of the selected row, which is product 2.
    EXPECT_EQ(rehber.ReturnValue, "2");
}

// Runs every TEST_P above once for each engine in MotorlarListesi, naming each run with
// MotorTestAdi.
INSTANTIATE_TEST_SUITE_P(Motorlar, IzgaraTest, ::testing::ValuesIn(MotorlarListesi()), MotorTestAdi());

TEST(IzgaraGorunumTest, AReadOnlyRowGridWhoseColumnsTheServicesBuild)
{
    Izgara izgara;
    QTableView *g = izgara.gorunum();
    EXPECT_EQ(g->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(g->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(g->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_TRUE(g->alternatingRowColors());
    EXPECT_FALSE(g->isSortingEnabled());
    EXPECT_EQ(g->horizontalHeader()->height(), 25);
    EXPECT_FALSE(izgara.altBilgi()->isVisibleTo(&izgara)) << "no footer without summaries";

    // KolonEkle returns the index of the new column.
    EXPECT_EQ(KolonEkle(izgara, "Cari İsim", "CARI_ISIM", 250), 0);
    EXPECT_EQ(ParaKolonuEkle(izgara, "Tutar", "TUTAR", 100), 1);
    IzgaraModeli *m = izgara.model();
    EXPECT_EQ(g->columnWidth(0), 250);
    EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), "Cari İsim");
    EXPECT_EQ(m->headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    // ParaKolonuEkle stores the money pattern under the Bicim role and right-aligns its cells.
    EXPECT_EQ(m->headerData(1, Qt::Horizontal, IzgaraRolleri::Bicim).toString(), ParaBicimi);
    EXPECT_EQ(m->kolon(1).hizalama, Qt::AlignRight | Qt::AlignVCenter);

    // Field names match regardless of case. An unknown field returns false.
    EXPECT_TRUE(izgara.setKolonGorunur("tutar", false));
    EXPECT_TRUE(g->isColumnHidden(1));
    EXPECT_TRUE(izgara.setKolonGorunur("TUTAR", true));
    EXPECT_FALSE(g->isColumnHidden(1));
    EXPECT_FALSE(izgara.setKolonGorunur("YOK", false));
    IzgaraKolonu gizli{"RENK1", "", 10};
    gizli.gorunur = false;
    // A column created invisible is already hidden when kolonEkle returns its index.
    EXPECT_TRUE(g->isColumnHidden(izgara.kolonEkle(gizli)));

    izgara.setSiralanabilir(true);
    EXPECT_TRUE(g->isSortingEnabled());
    EXPECT_EQ(g->horizontalHeader()->sortIndicatorSection(), -1) << "no sorting until a header is clicked";
}

TEST(IzgaraGorunumTest, ExcelItemHandsTheViewToTheExporter)
{
    QTableView *aktarilan = nullptr;
    // The exporter is static and shared by every grid. It is cleared at the end so later tests
    // start without one.
    Izgara::setExcelAktarici([&](QTableView *g) { aktarilan = g; });
    Izgara izgara;
    QAction *eylem = izgara.excelAktarEkle();
    // Asking again returns the existing action instead of adding a second menu item.
    EXPECT_EQ(izgara.excelAktarEkle(), eylem) << "one item";
    EXPECT_EQ(eylem->text(), "Excel'e Aktar");
    EXPECT_TRUE(izgara.gorunum()->actions().contains(eylem));
    // The action is reached through the view's context menu, which is built from the view's
    // actions.
    EXPECT_EQ(izgara.gorunum()->contextMenuPolicy(), Qt::ActionsContextMenu);
    eylem->trigger();
    EXPECT_EQ(aktarilan, izgara.gorunum());

    // The lookup dialog's grid carries the same item.
    aktarilan = nullptr;
    // A connection from default settings is enough to build the dialog and inspect its grid.
    Baglanti baglanti{BaglantiAyarlari{}};
    TBaseRehberForm rehber(baglanti);
    auto *grdRehber = rehber.findChild<QTableView *>("grdRehber");
    ASSERT_TRUE(grdRehber);
    ASSERT_EQ(grdRehber->actions().size(), 1);
    EXPECT_EQ(grdRehber->actions().at(0)->text(), "Excel'e Aktar");
    grdRehber->actions().at(0)->trigger();
    EXPECT_EQ(aktarilan, grdRehber);
    Izgara::setExcelAktarici(nullptr);
    grdRehber->actions().at(0)->trigger(); // no exporter: nothing happens
}

TEST(IzgaraGorunumTest, StoredLayoutKeepsWidthsAndVisibility)
{
    PropertiesStore depo;
    // A unique storage name keeps separate runs from reading each other's saved layout.
    depo.setStorageName("IzgaraTest-" + QUuid::createUuid().toString(QUuid::Id128));
    // Both grids get the same view name and columns, so the restored layout can match the saved
    // one.
    const auto kur = [](Izgara &izgara) {
        izgara.gorunum()->setObjectName("grdDeneme");
        KolonEkle(izgara, "A", "A", 100);
        KolonEkle(izgara, "B", "B", 100);
    };
    {
        Izgara izgara;
        kur(izgara);
        // Registers the grid before it changes, so kaydet saves the 180 width and the hidden B
        // column.
        izgara.duzenDeposunaEkle(depo, true);
        izgara.gorunum()->setColumnWidth(0, 180);
        izgara.setKolonGorunur("B", false);
        depo.kaydet();
    }
    PropertiesStore geri;
    geri.setStorageName(depo.storageName());
    Izgara izgara;
    kur(izgara);
    izgara.duzenDeposunaEkle(geri, true);
    // Restoring after registration applies the saved width and visibility to the new grid.
    geri.geriYukle();
    EXPECT_EQ(izgara.gorunum()->columnWidth(0), 180);
    EXPECT_TRUE(izgara.gorunum()->isColumnHidden(1));
}

TEST(IzgaraGorunumTest, ComboFromListReplacesTheItemsAndSelectsNothing)
{
    QComboBox combo;
    combo.addItems({"eski", "liste"});
    // Replaces the two old items instead of appending to them, and leaves no item selected.
    ComboListedenDoldur(&combo, {"Bir", "İki", "Üç"});
    ASSERT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.itemText(2), "Üç");
    EXPECT_EQ(combo.currentIndex(), -1);
    // An empty list clears the combo.
    ComboListedenDoldur(&combo, {});
    EXPECT_EQ(combo.count(), 0);
}

TEST(IzgaraGorunumTest, EveryDeskGridHasItsColumnSet)
{
    // For each desk view, the table gives the expected column count, footer item count and the
    // field that must carry the money format.
    const struct
    {
        const char *gorunum;
        int kolonlar;
        int toplamlar;
        const char *paraAlani;
    } durumlar[] = {
        {"grdPrimView", 9, 2, "PRIM"},
        {"grdPlsPrimView", 9, 2, "TUTAR"},
        {"grdPlsSanalPOSView", 9, 1, "TUTAR"},
        {"grdIrsaliyeView", 9, 2, "GENELTOPLAM"},
        {"grdYaslandirmaHesapView", 8, 2, "ORTALAMA"},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.gorunum);
        Izgara izgara;
        ASSERT_TRUE(RaporKolonlariOlustur(izgara, d.gorunum));
        const IzgaraModeli *m = izgara.model();
        ASSERT_EQ(m->columnCount(), d.kolonlar);
        ASSERT_EQ(izgara.altBilgi()->ogeler().size(), d.toplamlar);
        // Every header is centred, and every view column is as wide as its model definition.
        for (int k = 0; k < m->columnCount(); ++k) {
            EXPECT_EQ(m->kolon(k).baslikHizalama, Qt::AlignCenter);
            EXPECT_EQ(izgara.gorunum()->columnWidth(k), m->kolon(k).genislik);
        }
        EXPECT_EQ(m->kolon(m->kolonSirasi(d.paraAlani)).bicim.desen(), ParaBicimi);
        // Every footer item of every set uses the same grouping pattern.
        for (const ToplamOgesi &t : izgara.altBilgi()->ogeler())
            EXPECT_EQ(t.bicim.desen(), "#,###.##");
    }
    Izgara yaslandirma;
    RaporKolonlariOlustur(yaslandirma, "grdYaslandirmaHesapView");
    // In the aging set the first item stands under tutar and the second under gun.
    EXPECT_EQ(yaslandirma.altBilgi()->kolonu(0), yaslandirma.model()->kolonSirasi("tutar"));
    EXPECT_EQ(yaslandirma.altBilgi()->kolonu(1), yaslandirma.model()->kolonSirasi("gun"))
        << "the longest delay (telafi, a field without a column of the set) stands under the days";

    Izgara bilinmeyen;
    // An unknown view name returns false and adds no columns.
    EXPECT_FALSE(RaporKolonlariOlustur(bilinmeyen, "grdYok"));
    EXPECT_EQ(bilinmeyen.model()->columnCount(), 0);
}

} // namespace
