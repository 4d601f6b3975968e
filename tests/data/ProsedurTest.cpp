/*
 * Registers test procedures with ProsedurKaydi for the suite and runs EXEC-style calls through
 * Sorgu on each engine. SetUpTestSuite adds four procedure bodies, TearDownTestSuite removes them
 * by name, and each test's SetUp creates the yazilan table that qp_TestYaz fills. The tests cover
 * arguments by position, literal and name, OUTPUT parameters, the transaction around a writing
 * procedure, temporary tables, nested calls and server-worded errors. The final test uses the
 * registry alone, without a database.
 */
#include "data/MotorTesti.h"
#include "data/Prosedur.h"
#include "data/Sorgu.h"
#include "data/VeritabaniHatasi.h"

namespace {

// Test procedures, registered for this suite only.
class ProsedurTest : public MotorTesti
{
protected:
    // The procedures stay registered for every test of the suite; ekle rejects a name already
    // present in any case with std::logic_error, so each name is added once here.
    static void SetUpTestSuite()
    {
        // qp_TestToplam @A int, @B int, @METIN text, @TOPLAM int OUTPUT, @MESAJ text OUTPUT
        ProsedurKaydi::ekle({QStringLiteral("qp_TestToplam"),
                             {{QStringLiteral("A"), QMetaType::Int},
                              {QStringLiteral("B"), QMetaType::Int},
                              {QStringLiteral("METIN"), QMetaType::QString},
                              {QStringLiteral("TOPLAM"), QMetaType::Int, true},
                              {QStringLiteral("MESAJ"), QMetaType::QString, true}},
                             false,
                             [](ProsedurBaglami &p) {
                                 // The lowercase "b" relies on girdi matching names in any case,
                                 // and "@TOPLAM" here and "TOPLAM" in qp_TestCagiran name the same
                                 // output; the tests' TOPLAM checks depend on both. EK is "null"
                                 // when METIN arrives NULL, so the tests can tell NULL from text.
                                 p.cikti(QStringLiteral("@TOPLAM"), p.girdi(QStringLiteral("A")).toInt() + p.girdi(QStringLiteral("b")).toInt());
                                 // the rows: the arguments as the body received them
                                 p.sonuc(QStringLiteral("SELECT :A AS A, :B AS B, :METIN AS METIN, :EK AS EK"),
                                         {{QStringLiteral("EK"), p.girdi(QStringLiteral("METIN")).isNull() ? QStringLiteral("null") : QStringLiteral("var")}});
                             }});
        // qp_TestYaz @AD text, @HATA bool: writes one row, then fails on request.
        ProsedurKaydi::ekle({QStringLiteral("qp_TestYaz"),
                             {{QStringLiteral("AD"), QMetaType::QString}, {QStringLiteral("HATA"), QMetaType::Bool}},
                             true,
                             [](ProsedurBaglami &p) {
                                 // When HATA is true, the second insert fails on the missing table
                                 // yok_tablo, and WritingProcedureIsOneTransaction expects the
                                 // first insert to be undone with it.
                                 p.calistir(QStringLiteral("INSERT INTO yazilan (ad) VALUES (:AD)"));
                                 if (p.girdi(QStringLiteral("HATA")).toBool())
                                     p.calistir(QStringLiteral("INSERT INTO yok_tablo (ad) VALUES (:AD)"));
                                 p.sonuc(QStringLiteral("SELECT COUNT(*) AS ADET FROM yazilan"));
                             }});
        // qp_TestGecici @N int: rows 1..N through a temporary table.
        ProsedurKaydi::ekle({QStringLiteral("qp_TestGecici"),
                             {{QStringLiteral("N"), QMetaType::Int}},
                             false,
                             [](ProsedurBaglami &p) {
                                 // Dropping first lets a second run on the same connection start
                                 // with an empty table; RowsFromATemporaryTableRunAfterRun calls
                                 // it twice.
                                 p.calistir(QStringLiteral("DROP TABLE IF EXISTS gecici_sayilar"));
                                 p.calistir(QStringLiteral("CREATE TEMPORARY TABLE gecici_sayilar (deger INTEGER)"));
                                 // With N = 3 this inserts 1, 2 and 3, and the descending SELECT
                                 // returns 3, 2, 1, so the first row equals N.
                                 for (int i = 1; i <= p.girdi(QStringLiteral("N")).toInt(); ++i)
                                     p.calistir(QStringLiteral("INSERT INTO gecici_sayilar VALUES (:I)"), {{QStringLiteral("I"), i}});
                                 p.sonuc(QStringLiteral("SELECT deger FROM gecici_sayilar ORDER BY deger DESC"));
                             }});
        // qp_TestCagiran @N int, @TOPLAM int OUTPUT: a procedure calling another.
        ProsedurKaydi::ekle({QStringLiteral("qp_TestCagiran"),
                             {{QStringLiteral("N"), QMetaType::Int}, {QStringLiteral("TOPLAM"), QMetaType::Int, true}},
                             false,
                             [](ProsedurBaglami &p) {
                                 // The inner call returns one row with A = N and B = 2, so TOPLAM
                                 // is N + 2 (40 gives 42), or -1 if no row came back.
                                 QSqlQuery q = p.calistir(QStringLiteral("EXEC qp_TestToplam :N, :IKI, 'ic'"), {{QStringLiteral("IKI"), 2}});
                                 p.cikti(QStringLiteral("TOPLAM"), q.next() ? q.value(0).toInt() + q.value(1).toInt() : -1);
                             }});
    }
    static void TearDownTestSuite()
    {
        // Removing the names keeps them from clashing with later registrations in other suites.
        for (const char *ad : {"qp_TestToplam", "qp_TestYaz", "qp_TestGecici", "qp_TestCagiran"})
            ProsedurKaydi::kaldir(QLatin1String(ad));
    }
    void SetUp() override
    {
        MotorTesti::SetUp();
        // After a skip or a fatal failure in the base SetUp, no connection is open, so baglanti()
        // must not be touched.
        if (!IsSkipped() && !HasFatalFailure())
            Sorgu(baglanti(), QStringLiteral("CREATE TABLE yazilan (ad VARCHAR(50))")).calistir();
    }
    int yazilanSayisi()
    {
        Sorgu q(baglanti(), QStringLiteral("SELECT COUNT(*) FROM yazilan"));
        q.ac();
        // Reads column 0 of the row ac positioned on; COUNT(*) always yields exactly one row.
        return q.sorgu().value(0).toInt();
    }
};

// One call: its SQL, the values bound by name, the expected A and B as the body received them, and
// the expected METIN.
struct Cagri
{
    const char *sql;
    QVariantMap baglanan;
    int a, b;
    QVariant metin; // invalid: NULL
};

TEST_P(ProsedurTest, ArgumentsByPositionLiteralAndName)
{
    // The cases are, in turn: plain placeholders; a doubled quote with "; --" kept inside the
    // literal; no EXEC keyword and METIN omitted, so it arrives NULL; a dbo prefix, a lowercase
    // name, named arguments in any case and a trailing semicolon; and '4' and 5.0 converted to
    // int, an N'' literal, and the OUTPUT bound to :T.
    const Cagri cagrilar[] = {
        {"EXEC qp_TestToplam :X,:Y,:Z", {{"X", 2}, {"Y", 3}, {"Z", "z"}}, 2, 3, QStringLiteral("z")},
        {"exec qp_TestToplam 2, -3, 'O''Brien; --'", {}, 2, -3, QStringLiteral("O'Brien; --")},
        {"qp_TestToplam :X, 7", {{"X", 1}}, 1, 7, QVariant()},
        {"EXECUTE dbo.qp_testtoplam @B = :Y, @a = 4, @METIN = NULL;", {{"Y", 5}}, 4, 5, QVariant()},
        {"EXEC qp_TestToplam '4', 5.0, N'ş', :T OUTPUT", {{"T", 0}}, 4, 5, QStringLiteral("ş")},
    };
    for (const Cagri &c : cagrilar) {
        Sorgu q(baglanti(), QString::fromUtf8(c.sql));
        for (auto it = c.baglanan.cbegin(); it != c.baglanan.cend(); ++it)
            q.bagla(it.key(), it.value());
        q.ac();
        ASSERT_FALSE(q.bos()) << c.sql;
        EXPECT_EQ(q.deger("A").toInt(), c.a) << c.sql;
        EXPECT_EQ(q.deger("b").toInt(), c.b) << c.sql;
        EXPECT_EQ(q.deger("METIN").toString(), c.metin.toString()) << c.sql;
        EXPECT_EQ(q.deger("EK").toString(), c.metin.isValid() ? QStringLiteral("var") : QStringLiteral("null")) << c.sql;
        EXPECT_EQ(q.cikti("@TOPLAM").toInt(), c.a + c.b) << c.sql;
        // The body never sets MESAJ and no call passes it, so it stays null.
        EXPECT_TRUE(q.cikti("MESAJ").isNull()) << c.sql;
    }
}

TEST_P(ProsedurTest, ComponentStyleMatchesBoundNames)
{
    Sorgu q(baglanti());
    // Component style: the procedure is named on its own and the bound @ names are matched to
    // parameters whatever their binding order.
    q.setProsedur(QStringLiteral("qp_TestToplam"));
    q.bagla("@METIN", QStringLiteral("m"));
    q.bagla("@B", 20);
    q.bagla("@A", 22);
    q.bagla("@MESAJ", QStringLiteral("giden"));
    q.setZamanAsimi(90);
    // For this procedure call, calistir returns -1 rather than a row count; TOPLAM is 22 + 20.
    EXPECT_EQ(q.calistir(), -1);
    EXPECT_EQ(q.cikti("TOPLAM").toInt(), 42);
    EXPECT_EQ(q.cikti("@MESAJ").toString(), QStringLiteral("giden")); // in/out, untouched by the body
    // The body's result row can be read after calistir as well as after ac.
    EXPECT_EQ(q.deger("METIN").toString(), QStringLiteral("m"));
}

TEST_P(ProsedurTest, WritingProcedureIsOneTransaction)
{
    Sorgu q(baglanti(), QStringLiteral("EXEC qp_TestYaz :AD, :HATA"));
    q.bagla("AD", QStringLiteral("a"));
    q.bagla("HATA", false);
    q.ac();
    EXPECT_EQ(q.deger("ADET").toInt(), 1);

    q.bagla("AD", QStringLiteral("b"));
    q.bagla("HATA", true);
    try {
        q.ac();
        ADD_FAILURE() << "no error";
    } catch (const VeritabaniHatasi &h) {
        EXPECT_TRUE(h.motorMesaji().contains(QLatin1String("yok_tablo"))) << h.what();
    }
    // Still 1: the 'b' insert was undone along with the failed call, and no transaction was left
    // open.
    EXPECT_EQ(yazilanSayisi(), 1);
    EXPECT_FALSE(baglanti().islemde());

    // Inside the caller's transaction the failed procedure undoes only its own work.
    baglanti().islemBaslat();
    Sorgu(baglanti(), QStringLiteral("INSERT INTO yazilan (ad) VALUES ('once')")).calistir();
    // The 'c' call fails and undoes only its own insert; 'once' stays in the outer transaction.
    EXPECT_THROW(Sorgu(baglanti(), QStringLiteral("EXEC qp_TestYaz 'c', 1")).calistir(), VeritabaniHatasi);
    Sorgu(baglanti(), QStringLiteral("EXEC qp_TestYaz 'd', 0")).calistir();
    baglanti().islemOnayla();
    Sorgu adlar(baglanti(), QStringLiteral("SELECT ad FROM yazilan ORDER BY ad"));
    QStringList kalan;
    for (adlar.ac(); !adlar.sonda(); adlar.sonraki())
        kalan << adlar.deger("ad").toString();
    // Ordered by ad; 'b' and 'c' are absent because their calls failed.
    EXPECT_EQ(kalan, QStringList({"a", "d", "once"}));
}

TEST_P(ProsedurTest, RowsFromATemporaryTableRunAfterRun)
{
    Sorgu q(baglanti(), QStringLiteral("EXEC qp_TestGecici :N"));
    // Running 3 then 2 on the same Sorgu makes the body rebuild its temporary table; the first
    // value equals n because the rows come descending.
    for (int n : {3, 2}) {
        q.bagla("N", n);
        QList<int> degerler;
        for (q.ac(); !q.sonda(); q.sonraki())
            degerler << q.deger("deger").toInt();
        EXPECT_EQ(degerler.size(), n);
        EXPECT_EQ(degerler.value(0), n);
    }
}

TEST_P(ProsedurTest, ProcedureCallsProcedure)
{
    Sorgu q(baglanti(), QStringLiteral("EXEC qp_TestCagiran 40"));
    q.calistir();
    EXPECT_EQ(q.cikti("TOPLAM").toInt(), 42);
    // qp_TestCagiran calls no sonuc, so after calistir there are no rows.
    EXPECT_TRUE(q.bos()); // the outer procedure leaves no rows
}

TEST_P(ProsedurTest, CallErrorsSpeakLikeTheServer)
{
    const struct
    {
        const char *sql;
        const char *mesaj;
    } hatalar[] = {
        {"EXEC qp_Yok 1", "Could not find stored procedure 'qp_Yok'."},
        {"EXEC qp_TestToplam 1, 2, 'x', 3, 'y', 6", "Procedure or function qp_TestToplam has too many arguments specified."},
        {"EXEC qp_TestToplam @C = 1", "@C is not a parameter for procedure qp_TestToplam."},
        {"EXEC qp_TestToplam 'abc'", "Error converting 'abc' to int for parameter @A of qp_TestToplam."},
        {"EXEC qp_TestToplam :YOK", "No value given for parameter :YOK"},
        {"EXEC qp_TestToplam 1 2", "Incorrect syntax near '12' in the call of qp_TestToplam."},
    };
    for (const auto &h : hatalar) {
        try {
            Sorgu(baglanti(), QString::fromUtf8(h.sql)).calistir();
            ADD_FAILURE() << h.sql << ": no error";
        } catch (const VeritabaniHatasi &e) {
            EXPECT_STREQ(e.what(), h.mesaj);
            // Call errors are not reported as connection failures.
            EXPECT_FALSE(e.baglantiHatasi());
        }
    }
}

TEST(ProsedurKaydi, FindsByNameInAnyCaseAndRefusesDuplicates)
{
    // An empty parameter list and an empty body; the procedure is only looked up, never called.
    ProsedurKaydi::ekle({QStringLiteral("qp_KayitDeneme"), {}, false, {}});
    EXPECT_TRUE(ProsedurKaydi::bul(QStringLiteral("QP_KAYITDENEME")));
    EXPECT_TRUE(ProsedurKaydi::adlar().contains(QStringLiteral("qp_KayitDeneme")));
    // The same name in another case counts as a duplicate.
    EXPECT_THROW(ProsedurKaydi::ekle({QStringLiteral("qp_kayitdeneme"), {}, false, {}}), std::logic_error);
    // kaldir returns true when it removed an entry.
    EXPECT_TRUE(ProsedurKaydi::kaldir(QStringLiteral("qp_KayitDeneme")));
    EXPECT_FALSE(ProsedurKaydi::bul(QStringLiteral("qp_KayitDeneme")));
}

// The instances are named SQLite and PostgreSQL; the PostgreSQL ones skip themselves without
// PGHOST.
INSTANTIATE_TEST_SUITE_P(Motorlar, ProsedurTest, ::testing::ValuesIn(MotorlarListesi()), MotorTestAdi());

} // namespace
