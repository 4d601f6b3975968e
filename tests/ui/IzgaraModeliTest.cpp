/*
 * Tests IzgaraModeli, a table model over a query opened with ac, which reads rows in blocks of
 * VarsayilanBlokBoyu or a size set with setBlokBoyu. Each column comes from kolonEkle and carries
 * a field name, header, width and format, and may add icon, style and tooltip functions. Each test
 * runs once per database engine on the IzgaraVeriTesti fixture, which supplies the connection,
 * queries and doldur for filling urun. The tests follow the order the model needs: columns first,
 * then ac, then fetchMore, hepsiniGetir, sonaAtla or sort, and kapat to release the result.
 */
#include "IzgaraVeriTesti.h"

#include "data/VeritabaniHatasi.h"
#include "ui/izgara/IzgaraModeli.h"
#include "ui/izgara/IzgaraRolleri.h"
#include "ui/Simgeler.h"

#include <QBrush>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

namespace {

// Gives every test the same five columns in the same order. The tests address cells by position (2
// is TUTAR, 3 ZAMAN, 4 KOD), so reordering kolonlar breaks them.
class IzgaraModeliTest : public IzgaraVeriTesti
{
protected:
    // NO, AD, TUTAR (amount), ZAMAN (date) and KOD (stock state icon).
    static void kolonlar(IzgaraModeli &model)
    {
        // The field is written "no" here while tests read "NO" and "no" alike, so the tests expect
        // field lookup to ignore case.
        model.kolonEkle({"no", "No", 50});
        model.kolonEkle({"Ad", "Ürün", 150});
        IzgaraKolonu tutar{"TUTAR", "Tutar", 80, ",0.00;-,0.00"};
        model.kolonEkle(tutar);
        model.kolonEkle({"ZAMAN", "Zaman", 80, "dd.MM.yyyy HH:mm"});
        IzgaraKolonu kod{"KOD", "Stok", 40};
        // The icon is made from the cell's code through Simgeler::stokDurumu. With yalnizSimge
        // set, the cell shows the picture with no display text, centred, as checked further down.
        kod.simge = metinKoduSimgesi(Simgeler::stokDurumu);
        kod.yalnizSimge = true;
        kod.ipucu = "Stok durumu";
        model.kolonEkle(kod);
    }
};

TEST_P(IzgaraModeliTest, ReadsRowsInBlocksAsTheyAreAskedForAndAllAtOnceForExporters)
{
    doldur(1000);
    IzgaraModeli model;
    kolonlar(model);
    QSignalSpy sifirlama(&model, &IzgaraModeli::modelReset);
    QSignalSpy eklenen(&model, &IzgaraModeli::rowsInserted);

    // ac resets the model once and reads only the first block, so rowCount is one block while
    // canFetchMore still reports more rows.
    model.ac(sorgu());
    EXPECT_EQ(sifirlama.size(), 1);
    EXPECT_EQ(model.rowCount(), IzgaraModeli::VarsayilanBlokBoyu);
    EXPECT_TRUE(model.canFetchMore({}));
    // PostgreSQL hands the result over whole and says how big it is; SQLite reads as it goes.
    EXPECT_EQ(model.bilinenSatirSayisi(), motor() == Motor::PostgreSQL ? 1000 : -1);

    // Each fetchMore appends one block and emits one rowsInserted whose first and last rows are
    // VarsayilanBlokBoyu and twice that minus one.
    model.fetchMore({});
    EXPECT_EQ(model.rowCount(), 2 * IzgaraModeli::VarsayilanBlokBoyu);
    ASSERT_EQ(eklenen.size(), 1);
    EXPECT_EQ(eklenen.at(0).at(1).toInt(), IzgaraModeli::VarsayilanBlokBoyu);
    EXPECT_EQ(eklenen.at(0).at(2).toInt(), 2 * IzgaraModeli::VarsayilanBlokBoyu - 1);

    // After hepsiniGetir the count is known from the rows read, and a further fetchMore adds
    // nothing.
    model.hepsiniGetir();
    EXPECT_EQ(model.rowCount(), 1000);
    EXPECT_FALSE(model.canFetchMore({}));
    EXPECT_EQ(model.bilinenSatirSayisi(), 1000);
    for (int s : {0, 255, 256, 511, 999})
        EXPECT_EQ(model.deger(s, "NO").toInt(), s + 1) << s;
    model.fetchMore({});
    EXPECT_EQ(model.rowCount(), 1000);

    // A reload replaces the rows; a block size of its own.
    model.setBlokBoyu(4);
    model.ac(sorgu("SELECT * FROM urun WHERE NO > 990 ORDER BY NO DESC"));
    EXPECT_EQ(sifirlama.size(), 2);
    EXPECT_EQ(model.rowCount(), 4);
    EXPECT_EQ(model.deger(0, "no").toInt(), 1000);
    model.hepsiniGetir();
    EXPECT_EQ(model.rowCount(), 10);

    // An empty result gives a known count of 0 rather than -1.
    model.ac(sorgu("SELECT * FROM urun WHERE NO < 0"));
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_FALSE(model.canFetchMore({}));
    EXPECT_EQ(model.bilinenSatirSayisi(), 0);

    model.ac(sorgu());
    // kapat drops both the rows and the query, so sorgu() is nullptr afterwards.
    model.kapat();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_FALSE(model.canFetchMore({}));
    EXPECT_EQ(model.sorgu(), nullptr);
}

// The end of a long result by its known count: the last block by a statement of its own,
// the rows between read forward only when looked at or when all are asked for.
TEST_P(IzgaraModeliTest, TheEndComesAtOnceByTheKnownCountAndTheRowsBetweenWhenLookedAt)
{
    doldur(1000);
    int sonSorgulari = 0;
    // Given a count, the statement returns the last adet rows in ascending NO. The counter shows
    // whether sonaAtla used it.
    auto sonSatirlar = [&](int adet) {
        ++sonSorgulari;
        return sorgu(QStringLiteral("SELECT * FROM (SELECT * FROM urun ORDER BY NO DESC LIMIT %1) x ORDER BY NO").arg(adet));
    };
    // Jumping needs both a count and a statement; otherwise sonaAtla reads forward. In the last
    // case the count is 1200 but the table has 1000 rows. The jump makes 1200 rows, with NO 991 to
    // 1000 at rows 1190 to 1199, and hepsiniGetir then settles at 1000.
    const struct
    {
        const char *ad;
        qint64 sayi;      // the count given to the model (-1: none)
        bool sonIfadesi;  // a statement for the last rows
        bool atlar;       // the last block comes alone
        int satir;        // rows once everything is read
    } durumlar[] = {
        {"count and statement", 1000, true, true, 1000},
        {"no count", -1, true, false, 1000},
        {"no statement", 1000, false, false, 1000},
        {"counted before rows were deleted", 1200, true, true, 1000},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        sonSorgulari = 0;
        IzgaraModeli model;
        kolonlar(model);
        // Streaming leaves the count unknown, so setToplamSatirSayisi supplies it, or -1 for none.
        model.setSunucudaAkis(true); // the count is not known from the statement then
        model.setBlokBoyu(10);
        QTableView gorunum;
        gorunum.setModel(&model);
        // The second argument of ac is the last-rows statement; nullptr means there is none.
        model.ac(sorgu(), d.sonIfadesi ? IzgaraModeli::SonSatirlarSorgusu(sonSatirlar) : nullptr);
        model.setToplamSatirSayisi(d.sayi);
        EXPECT_EQ(model.bilinenSatirSayisi(), d.sayi);
        EXPECT_TRUE(model.sonaAtla());
        EXPECT_EQ(sonSorgulari, d.atlar ? 1 : 0);
        // boslukVar reports unread rows between the first block and the jumped-to end.
        EXPECT_EQ(model.boslukVar(), d.atlar);
        const int son = model.rowCount() - 1;
        if (d.atlar) {
            EXPECT_EQ(model.rowCount(), d.sayi);
            EXPECT_EQ(model.deger(son, "NO").toInt(), 1000);
            EXPECT_EQ(model.deger(son - 9, "NO").toInt(), 991);
            EXPECT_FALSE(model.canFetchMore({}));
            // A row between, looked at: empty at first, read up to its block at the next turn.
            const QModelIndex orta = model.index(503, 0);
            EXPECT_FALSE(model.data(orta).isValid());
            EXPECT_FALSE(model.deger(503, "NO").isValid());
            QCoreApplication::processEvents();
            EXPECT_EQ(model.deger(503, "NO").toInt(), 504);
            EXPECT_EQ(model.deger(509, "NO").toInt(), 510);
            EXPECT_FALSE(model.deger(510, "NO").isValid());
            EXPECT_TRUE(model.boslukVar());
        }
        // hepsiniGetir fills the gap. Every row must then hold NO in order, and the known count
        // becomes the real 1000 even where 1200 was given. A second sonaAtla returns true and
        // changes nothing.
        model.hepsiniGetir();
        EXPECT_FALSE(model.boslukVar());
        ASSERT_EQ(model.rowCount(), d.satir);
        for (int s = 0; s < d.satir; ++s)
            ASSERT_EQ(model.deger(s, "NO").toInt(), s + 1) << s;
        EXPECT_EQ(model.bilinenSatirSayisi(), d.satir);
        EXPECT_TRUE(model.sonaAtla());
        EXPECT_EQ(model.rowCount(), d.satir);
    }
}

// A view reads no further than it shows: scrolling to the end asks for the next block.
TEST_P(IzgaraModeliTest, TheViewReadsMoreOnlyWhenScrolledToTheEnd)
{
    doldur(1000);
    IzgaraModeli model;
    kolonlar(model);
    QTableView gorunum;
    gorunum.resize(400, 300);
    gorunum.setModel(&model);
    model.ac(sorgu());
    // Once the window is exposed and laid out, the view has asked for nothing past the first
    // block, since it fills only 300 pixels.
    gorunum.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&gorunum));
    QCoreApplication::processEvents();
    EXPECT_EQ(model.rowCount(), IzgaraModeli::VarsayilanBlokBoyu);

    // Scrolling to the bottom lets the view call fetchMore. The ten-round bound keeps the loop
    // finite if it never does.
    for (int tur = 0; tur < 10 && model.canFetchMore({}); ++tur) {
        gorunum.verticalScrollBar()->setValue(gorunum.verticalScrollBar()->maximum());
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(model.rowCount(), 1000);
}

TEST_P(IzgaraModeliTest, CellsAnswerTypedValuesFormatsAndFieldNames)
{
    // Row 2 holds nulls and the code 'XXXX', which has no icon.
    Sorgu(baglanti(), "INSERT INTO urun (NO, AD, TUTAR, ZAMAN, KOD) VALUES "
                      "(1, 'Çark', -1234.5, '2026-01-01 05:00:00.000', '1VAR'), (2, NULL, NULL, NULL, 'XXXX')")
        .calistir();
    IzgaraModeli model;
    kolonlar(model);
    // Column 5 reads TUTAR cast to NUMERIC, and its number format is what types that value as a
    // double.
    model.kolonEkle({"TUTAR2", "Tutar (NUMERIC)", 80, ",0.00"});
    model.ac(sorgu("SELECT u.*, CAST(TUTAR AS NUMERIC(18,2)) AS TUTAR2 FROM urun u ORDER BY NO"));
    ASSERT_EQ(model.rowCount(), 2);

    const auto hucre = [&](int satir, int kolon, int rol) { return model.index(satir, kolon).data(rol); };
    EXPECT_EQ(hucre(0, 1, Qt::DisplayRole).toString(), "Çark");
    EXPECT_EQ(hucre(0, 2, Qt::DisplayRole).toString(), "-1.234,50");
    EXPECT_EQ(hucre(0, 2, IzgaraRolleri::HamDeger).typeId(), QMetaType::Double);
    EXPECT_EQ(hucre(0, 2, IzgaraRolleri::HamDeger).toDouble(), -1234.5);
    EXPECT_EQ(hucre(0, 2, IzgaraRolleri::Bicim).toString(), ",0.00;-,0.00");
    EXPECT_EQ(hucre(0, 2, IzgaraRolleri::Alan).toString(), "TUTAR");
    // Number columns align right and text columns align left.
    EXPECT_EQ(hucre(0, 2, Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_EQ(hucre(0, 1, Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignVCenter));
    // PostgreSQL gives NUMERIC as text, SQLite gives dates as text: the formats type them.
    EXPECT_EQ(hucre(0, 5, IzgaraRolleri::HamDeger).typeId(), QMetaType::Double);
    EXPECT_EQ(hucre(0, 5, Qt::DisplayRole).toString(), "-1.234,50");
    EXPECT_EQ(hucre(0, 3, IzgaraRolleri::HamDeger).typeId(), QMetaType::QDateTime);
    EXPECT_EQ(hucre(0, 3, IzgaraRolleri::HamDeger).toDateTime(), zaman(5));
    EXPECT_EQ(hucre(0, 3, Qt::DisplayRole).toString(), "01.01.2026 05:00");
    // Nulls: no value, no text.
    for (int kolon : {1, 2, 3, 5}) {
        EXPECT_FALSE(hucre(1, kolon, IzgaraRolleri::HamDeger).isValid()) << kolon;
        EXPECT_EQ(hucre(1, kolon, Qt::DisplayRole).toString(), "") << kolon;
    }
    // The icon column: the picture of the code, no text, centred; an unknown code draws nothing.
    EXPECT_EQ(hucre(0, 4, Qt::DecorationRole).value<QPixmap>().toImage(), Simgeler::stokDurumu("1VAR").toImage());
    EXPECT_FALSE(hucre(1, 4, Qt::DecorationRole).isValid());
    EXPECT_FALSE(hucre(0, 4, Qt::DisplayRole).isValid());
    EXPECT_EQ(hucre(0, 4, IzgaraRolleri::HamDeger).toString(), "1VAR");
    EXPECT_EQ(hucre(0, 4, Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));

    // The header.
    EXPECT_EQ(model.headerData(2, Qt::Horizontal).toString(), "Tutar");
    EXPECT_EQ(model.headerData(2, Qt::Horizontal, IzgaraRolleri::Bicim).toString(), ",0.00;-,0.00");
    EXPECT_EQ(model.headerData(3, Qt::Horizontal, IzgaraRolleri::Alan).toString(), "ZAMAN");
    EXPECT_EQ(model.headerData(4, Qt::Horizontal, Qt::ToolTipRole).toString(), "Stok durumu");
    EXPECT_FALSE(model.headerData(1, Qt::Horizontal, Qt::ToolTipRole).isValid());
    // Cells are read-only.
    EXPECT_EQ(model.flags(model.index(0, 0)) & Qt::ItemIsEditable, Qt::NoItemFlags);
}

TEST_P(IzgaraModeliTest, AMissingFieldOrAFailingStatementLeavesTheGridEmpty)
{
    doldur(3);
    IzgaraModeli model;
    kolonlar(model);
    model.ac(sorgu());
    ASSERT_EQ(model.rowCount(), 3);
    // No such field exists in urun, so the next ac throws VeritabaniHatasi and the engine message
    // names the field. The model is then left empty, without the three rows it had.
    model.kolonEkle({"YOK_BOYLE", "?", 10});
    try {
        model.ac(sorgu());
        ADD_FAILURE() << "no error";
    } catch (const VeritabaniHatasi &e) {
        EXPECT_TRUE(e.motorMesaji().contains("YOK_BOYLE")) << e.what();
    }
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_FALSE(model.canFetchMore({}));
    // A failing statement leaves the model empty too.
    EXPECT_THROW(model.ac(sorgu("SELECT * FROM olmayan_tablo")), VeritabaniHatasi);
    EXPECT_EQ(model.rowCount(), 0);
}

TEST_P(IzgaraModeliTest, StyleIconAndTooltipFunctionsReachTheRoles)
{
    doldur(8);
    IzgaraModeli model;
    kolonlar(model);
    // Campaign rows bold on yellow; the amount cell green above 5, red otherwise, over it.
    QFont kalin;
    kalin.setBold(true);
    model.setSatirStili([kalin](const IzgaraSatiri &s) {
        return s.deger("kampanya").toInt() > 0 ? HucreStili{Qt::yellow, QColor(), kalin} : HucreStili{};
    });
    // KAMPANYA is added hidden, so it takes no visible place while the row style reads it.
    IzgaraKolonu kampanya{"KAMPANYA", "KMP", 30};
    kampanya.gorunur = false;
    model.kolonEkle(kampanya);
    // A second column on the field TUTAR, with its own format and style; kolonEkle returns its
    // position, b.
    IzgaraKolonu bakiye{"TUTAR", "Bakiye", 60, ",0."};
    bakiye.stil = [](const QVariant &d, const IzgaraSatiri &) {
        return d.toDouble() > 5 ? HucreStili{QColor(0x79, 0xff, 0x79), Qt::black, {}}
                                : HucreStili{QColor(0xff, 0x5b, 0x5b), Qt::white, {}};
    };
    // Only even NO get a tooltip: row 5 (NO 6) gives "Ürün 6", while row 4 (NO 5) returns an empty
    // QString and the role comes back invalid.
    bakiye.hucreIpucu = [](const IzgaraSatiri &s) {
        return s.deger("NO").toInt() % 2 ? QString() : "Ürün " + s.deger("no").toString();
    };
    const int b = model.kolonEkle(bakiye);
    model.ac(sorgu());

    const auto renk = [&](int satir, int kolon, int rol) { return model.index(satir, kolon).data(rol).value<QBrush>().color(); };
    // Row 1 (NO 2, KAMPANYA 2, TUTAR 2.5); row 5 (NO 6, KAMPANYA 0, TUTAR 7.5).
    EXPECT_EQ(renk(1, 1, Qt::BackgroundRole), QColor(Qt::yellow));
    EXPECT_TRUE(model.index(1, 1).data(Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(renk(1, b, Qt::BackgroundRole), QColor(0xff, 0x5b, 0x5b));
    EXPECT_EQ(renk(1, b, Qt::ForegroundRole), QColor(Qt::white));
    EXPECT_TRUE(model.index(1, b).data(Qt::FontRole).value<QFont>().bold()) << "the row's font stays under the cell's colours";
    EXPECT_FALSE(model.index(5, 1).data(Qt::BackgroundRole).isValid());
    EXPECT_FALSE(model.index(5, 1).data(Qt::FontRole).isValid());
    EXPECT_EQ(renk(5, b, Qt::BackgroundRole), QColor(0x79, 0xff, 0x79));
    EXPECT_EQ(renk(5, b, Qt::ForegroundRole), QColor(Qt::black));
    EXPECT_EQ(model.index(5, b).data(Qt::ToolTipRole).toString(), "Ürün 6");
    EXPECT_FALSE(model.index(4, b).data(Qt::ToolTipRole).isValid());
    EXPECT_EQ(model.index(0, 4).data(Qt::DecorationRole).value<QPixmap>().toImage(),
              Simgeler::stokDurumu(kodlar.at(1)).toImage());
}

TEST_P(IzgaraModeliTest, SortingReadsEveryRowAndOrdersByTypedValues)
{
    Sorgu(baglanti(), "INSERT INTO urun (NO, AD, TUTAR, ZAMAN) VALUES (1, 'Dere', 10, '2026-03-01 00:00:00.000'), "
                      "(2, 'Çark', 9.5, '2026-01-01 00:00:00.000'), (3, 'Cam', 100, NULL), "
                      "(4, 'İnce', NULL, '2026-02-01 00:00:00.000'), (5, 'Ilık', 2, '2025-12-31 23:00:00.000')")
        .calistir();
    IzgaraModeli model;
    kolonlar(model);
    // A block size of 2 means only two of the five rows are read before sort, so sort must read
    // the rest itself.
    model.setBlokBoyu(2);
    model.ac(sorgu());
    // The persistent index follows NO 2 through each sort: after sorting by amount it sits at row
    // 2.
    const QPersistentModelIndex izlenen = model.index(1, 0); // NO 2
    const auto sira = [&] {
        QList<int> n;
        for (int s = 0; s < model.rowCount(); ++s)
            n << model.deger(s, "NO").toInt();
        return n;
    };
    model.sort(2, Qt::AscendingOrder);
    EXPECT_EQ(sira(), (QList<int>{4, 5, 2, 1, 3})) << "null first, then 2 < 9.5 < 10 < 100";
    EXPECT_EQ(izlenen.row(), 2);
    model.sort(1, Qt::AscendingOrder);
    EXPECT_EQ(sira(), (QList<int>{3, 2, 1, 5, 4})) << "Cam, Çark, Dere, Ilık, İnce";
    model.sort(3, Qt::DescendingOrder);
    // Descending by date gives March, February, January, then 2025, with NO 3's null date last.
    EXPECT_EQ(sira(), (QList<int>{1, 4, 2, 5, 3}));
    EXPECT_EQ(model.index(izlenen.row(), 0).data().toString(), "2");
}

// A grid that streams reads a PostgreSQL result a block per fetch from a cursor; the
// sequence counts the rows the server has computed.
TEST_P(IzgaraModeliTest, AStreamingGridReadsAHugeResultBlockByBlock)
{
    // On SQLite the rows are already read on demand, so there is no cursor to test.
    if (motor() != Motor::PostgreSQL)
        GTEST_SKIP() << "SQLite reads rows on demand without a cursor";
    // Each computed row calls nextval, so last_value counts the rows the server has computed.
    // After ac it stands at one block plus one.
    Sorgu(baglanti(), "CREATE SEQUENCE sayac").calistir();
    const auto hesaplanan = [&] {
        Sorgu q(baglanti(), "SELECT last_value FROM sayac");
        q.ac();
        return q.deger(0).toLongLong();
    };
    IzgaraModeli model;
    model.kolonEkle({"N", "N", 50});
    model.kolonEkle({"SIRA", "Sıra", 50});
    model.setSunucudaAkis(true);
    const int blok = IzgaraModeli::VarsayilanBlokBoyu;

    model.ac(sorgu("SELECT n, nextval('sayac') AS sira FROM (SELECT generate_series(1, 2000000) AS n) s"));
    EXPECT_EQ(model.rowCount(), blok);
    EXPECT_TRUE(model.canFetchMore({}));
    EXPECT_EQ(model.bilinenSatirSayisi(), -1);
    EXPECT_EQ(hesaplanan(), blok + 1);
    // Another statement on the grid's connection (a tooltip's) while the result is open.
    Sorgu ipucu(baglanti(), "SELECT COUNT(*) FROM urun");
    ipucu.ac();
    EXPECT_EQ(ipucu.deger(0).toInt(), 0);

    model.fetchMore({});
    model.fetchMore({});
    ASSERT_EQ(model.rowCount(), 3 * blok);
    for (int s : {0, blok - 1, blok, 3 * blok - 1}) {
        EXPECT_EQ(model.deger(s, "N").toInt(), s + 1) << s;
        EXPECT_EQ(model.deger(s, "sira").toInt(), s + 1) << s;
    }
    EXPECT_EQ(hesaplanan(), 3 * blok + 1);

    // Left alone, the read gives its transaction back; scrolling on goes on from its row.
    const auto islemdeBekleyen = [&] {
        Sorgu q(baglanti(), "SELECT COUNT(*) FROM pg_stat_activity WHERE datname = current_database()"
                            " AND state = 'idle in transaction'");
        q.ac();
        return q.deger(0).toInt();
    };
    // The open read holds one session idle in transaction.
    EXPECT_EQ(islemdeBekleyen(), 1);
    // With the wait at 1 ms, the 50 ms pause lets the model end that transaction. canFetchMore
    // stays true, and the next fetchMore continues from row 4 * blok.
    model.setAkisBeklemesi(1);
    model.fetchMore({});
    ASSERT_EQ(model.rowCount(), 4 * blok);
    QTest::qWait(50);
    EXPECT_EQ(islemdeBekleyen(), 0);
    EXPECT_TRUE(model.canFetchMore({}));
    model.fetchMore({});
    ASSERT_EQ(model.rowCount(), 5 * blok);
    for (int s : {4 * blok - 1, 4 * blok, 5 * blok - 1})
        EXPECT_EQ(model.deger(s, "N").toInt(), s + 1) << s;
    model.setAkisBeklemesi(IzgaraModeli::VarsayilanAkisBeklemesiMs);

    // Replacing the result reads nothing more of it.
    const qint64 okunmus = hesaplanan();
    model.ac(sorgu("SELECT n, 0 AS sira FROM (SELECT generate_series(1, 3000) AS n) s"));
    EXPECT_EQ(hesaplanan(), okunmus);
    EXPECT_EQ(model.rowCount(), blok);
    model.hepsiniGetir();
    EXPECT_EQ(model.rowCount(), 3000);
    EXPECT_EQ(model.deger(2999, "N").toInt(), 3000);
    EXPECT_EQ(model.bilinenSatirSayisi(), 3000);
    EXPECT_FALSE(model.canFetchMore({}));

    // An error in a later block surfaces from the fetch that meets it.
    model.ac(sorgu("SELECT n, 100 / (400 - n) AS sira FROM (SELECT generate_series(1, 1000) AS n) s"));
    EXPECT_EQ(model.rowCount(), blok);
    EXPECT_THROW(model.fetchMore({}), VeritabaniHatasi);
    EXPECT_FALSE(model.canFetchMore({}));
    EXPECT_EQ(model.deger(blok, "N").toInt(), blok + 1) << "the rows before the failing block stay";
    EXPECT_EQ(model.rowCount(), blok + 1);

    model.kapat();
    EXPECT_EQ(model.rowCount(), 0);
}

// Runs every test once for each engine in MotorlarListesi, naming each run with MotorTestAdi.
INSTANTIATE_TEST_SUITE_P(Motorlar, IzgaraModeliTest, ::testing::ValuesIn(MotorlarListesi()), MotorTestAdi());

} // namespace
