/*
 * Checks IfadeCevir, which rewrites T-SQL text for a given engine. The first tests look at the
 * rewritten text only. Literals, parameters and numeric sums must stay as written, while dbo.
 * prefixes, NOLOCK hints and comments are dropped. No :: cast may appear for PostgreSQL, deep
 * nesting must stay fast, and forms that cannot be rewritten throw VeritabaniHatasi.
 * IfadeCevirSonucTest then runs T-SQL through Sorgu on every engine and compares the results with
 * SQL Server's values. Its cases cover date arithmetic, string functions, case-insensitive LIKE,
 * the current local time, bound date-times and ERP tables read with lock hints.
 */
#include "data/IfadeCevirici.h"
#include "data/MotorTesti.h"
#include "data/Sorgu.h"
#include "data/VeritabaniHatasi.h"

#include <QDateTime>
#include <QElapsedTimer>

namespace {

// --- The text itself: what must never change -------------------------------------------

TEST(IfadeCevir, LiteralsParametersAndNumericSumsStayAsWritten)
{
    // The quoted text holds function names, a dbo. prefix, a lock hint and a :Y marker, all of
    // which must pass through untouched because they sit inside a literal. 'O''Brien' checks that
    // a doubled quote does not end the literal.
    const QString tsql = QStringLiteral("SELECT 'ISNULL(a,b) + GETDATE() dbo.x WITH(NOLOCK) :Y', a + b, :CARI_KOD, "
                                        "'O''Brien' FROM t WHERE x = :X");
    for (Motor m : MotorlarListesi()) {
        const QString s = IfadeCevir(tsql, m);
        EXPECT_TRUE(s.contains(QLatin1String("'ISNULL(a,b) + GETDATE() dbo.x WITH(NOLOCK) :Y'"))) << qPrintable(s);
        EXPECT_TRUE(s.contains(QLatin1String("a + b"))) << qPrintable(s);
        EXPECT_TRUE(s.contains(QLatin1String(":CARI_KOD"))) << qPrintable(s);
        EXPECT_TRUE(s.contains(QLatin1String("x = :X"))) << qPrintable(s);
        EXPECT_TRUE(s.contains(QLatin1String("'O''Brien'"))) << qPrintable(s);
    }
}

TEST(IfadeCevir, DropsOwnerPrefixLockHintsAndComments)
{
    // The apostrophes in the line comment and in the block comment would add to the quote count.
    // Only the two quotes of the '' argument remain once both comments are gone.
    const QString tsql = QStringLiteral("SELECT dbo.qf_EngChange(A,'') FROM TBLSTHAR WITH(NOLOCK) -- don't\n"
                                        "JOIN T2 WITH (NOLOCK) ON 1=1 /* it's */");
    for (Motor m : MotorlarListesi()) {
        const QString s = IfadeCevir(tsql, m);
        EXPECT_FALSE(s.contains(QLatin1String("dbo."), Qt::CaseInsensitive)) << qPrintable(s);
        EXPECT_FALSE(s.contains(QLatin1String("NOLOCK"))) << qPrintable(s);
        EXPECT_EQ(s.count(u'\''), 2) << qPrintable(s); // comments gone, only the '' argument left
        EXPECT_TRUE(s.contains(QLatin1String("qf_EngChange(A,'')"))) << qPrintable(s);
    }
}

TEST(IfadeCevir, NeverProducesPostgreSqlCastOperator)
{
    // CAST to BIT and VARCHAR, date arithmetic, SUBSTRING with PATINDEX and RIGHT share one
    // statement. The PostgreSQL output must hold no :: anywhere.
    const QString tsql = QStringLiteral(
        "SELECT CAST((CASE WHEN ISNULL(K,'') = '' THEN 0 ELSE 1 END) AS BIT), DATEADD(dd, 0, DATEDIFF(dd, 0, GETDATE())), "
        "SUBSTRING(p,0,PATINDEX('%.t%',p)), RIGHT(d,3), CAST(x AS VARCHAR(10)) + 'a' "
        "FROM T1 INNER JOIN T2 ON spid = session_id");
    EXPECT_FALSE(IfadeCevir(tsql, Motor::PostgreSQL).contains(QLatin1String("::")));
}

// Nested REPLACE calls fold a name into a sort key; each level must be adapted once.
QString IcIceReplace(const QString &ic)
{
    // With two levels, ISNULL(ad,'') becomes REPLACE(ISNULL(ad,''),'a','') and then
    // REPLACE(REPLACE(ISNULL(ad,''),'a',''),'b',''). Twenty levels use the letters a to t.
    QString tsql = QStringLiteral("ISNULL(%1,'')").arg(ic);
    for (int i = 0; i < 20; ++i)
        tsql = QStringLiteral("REPLACE(%1,'%2','')").arg(tsql, QChar(u'a' + i));
    return tsql;
}

TEST(IfadeCevir, DeeplyNestedCallsAdaptInLinearTime)
{
    QElapsedTimer sure;
    sure.start();
    for (Motor m : MotorlarListesi())
        IfadeCevir(IcIceReplace(QStringLiteral("ad")), m);
    // One second for both engines fails a rewrite whose cost grows steeply with nesting depth.
    EXPECT_LT(sure.elapsed(), 1000);
}

TEST(IfadeCevir, RefusesWhatItCannotAdapt)
{
    // These are a PATINDEX pattern with an underscore, a PATINDEX pattern given as a parameter,
    // DATEADD in milliseconds and ISNULL with one argument. Each must throw on every engine
    // instead of giving some other text.
    for (const char *tsql : {"SELECT PATINDEX('%a_b%', x)", "SELECT PATINDEX(:P, x)", "SELECT DATEADD(ms, 1, GETDATE())",
                             "SELECT ISNULL(a)"})
        for (Motor m : MotorlarListesi())
            EXPECT_THROW(IfadeCevir(QString::fromLatin1(tsql), m), VeritabaniHatasi) << tsql;
}

// --- Results on the engines ---------------------------------------------------------------

struct Durum
{
    const char *tsql;
    // The type of beklenen picks the comparison made in ayni.
    QVariant beklenen; // QString, int (any integer), bool or QDateTime
};

// Builds a QDateTime with no explicit zone, so it is local time.
QDateTime zaman(int y, int a, int g, int s = 0, int d = 0, int sn = 0)
{
    return QDateTime(QDate(y, a, g), QTime(s, d, sn));
}

// Values follow SQL Server. DATEADD(month, 1, '2024-01-31') clips to the month's last day,
// 2024-02-29. SUBSTRING from 0 for 3 counts the absent position 0, giving 'AB'. LEN ignores
// trailing spaces, so 'ab  ' gives 2. DATEDIFF counts boundaries crossed: 23:59:59 to 00:00:01 the
// next day is 1 day, but 00:00:00 to 23:59:59 on one date is 0. Day 0 is 1900-01-01, so 1900-01-11
// gives 10. Weeks start on Sunday: Saturday 2024-01-06 to Sunday 2024-01-07 is 1.
const Durum durumlar[] = {
    {"SELECT ISNULL(NULL, 'x')", QStringLiteral("x")},
    {"SELECT ISNULL('a', 'x')", QStringLiteral("a")},
    {"SELECT 'ISNULL(a,b) + GETDATE()'", QStringLiteral("ISNULL(a,b) + GETDATE()")},
    {"SELECT N'şİğ'", QStringLiteral("şİğ")},
    {"SELECT 'O''Brien' + ';' + 'x'", QStringLiteral("O'Brien;x")},
    {"SELECT 2 + 3", 5},
    {"SELECT CAST(7 AS VARCHAR(10)) + 'x'", QStringLiteral("7x")},
    {"SELECT CAST('12' AS INT) + 1", 13},
    {"SELECT UPPER(RIGHT('resim.jpg', 3))", QStringLiteral("JPG")},
    {"SELECT RIGHT('ABC_K2', 2)", QStringLiteral("K2")},
    {"SELECT RIGHT('ABC', 5)", QStringLiteral("ABC")},
    {"SELECT RIGHT('ABC', 0)", QStringLiteral("")},
    {"SELECT LEFT('ABCDEF', 2)", QStringLiteral("AB")},
    {"SELECT SUBSTRING('ABCDEF', 0, 3)", QStringLiteral("AB")},
    {"SELECT SUBSTRING('ABCDEF', 2, 3)", QStringLiteral("BCD")},
    {"SELECT SUBSTRING('ABCDEF', -1, 3)", QStringLiteral("A")},
    {"SELECT SUBSTRING('ABCDEF', 0, 0)", QStringLiteral("")},
    {"SELECT PATINDEX('%.t%', 'C001.T3.v2.1.0.14')", 5},
    {"SELECT PATINDEX ('%.t%', 'banner')", 0},
    {"SELECT SUBSTRING('C001.t3.v2',0,PATINDEX ('%.t%','C001.t3.v2'))", QStringLiteral("C001")},
    {"SELECT LEN('ab  ')", 2},
    {"SELECT CHARINDEX('C', 'ABCD')", 3},
    {"SELECT CASE WHEN 'Abc' LIKE 'aB%' THEN 1 ELSE 0 END", 1},
    {"SELECT CASE WHEN 'Abc' NOT LIKE 'aB%' THEN 1 ELSE 0 END", 0},
    {"SELECT CAST((CASE WHEN ISNULL(NULL,'') = '' THEN 0 ELSE 1 END) AS BIT)", false},
    {"SELECT CAST(5 AS BIT)", true},
    {"SELECT DATEADD(month, 1, '2024-01-31')", zaman(2024, 2, 29)},
    {"SELECT DATEADD(mm, 1, '2023-01-31 10:30:15')", zaman(2023, 2, 28, 10, 30, 15)},
    {"SELECT DATEADD(m, -1, '2024-03-31')", zaman(2024, 2, 29)},
    {"SELECT DATEADD(yy, 1, '2024-02-29')", zaman(2025, 2, 28)},
    {"SELECT DATEADD(quarter, 1, '2024-11-30')", zaman(2025, 2, 28)},
    {"SELECT DATEADD(dd, -1, '2024-03-01')", zaman(2024, 2, 29)},
    {"SELECT DATEADD(day, 1, '2024-12-31 23:00:00')", zaman(2025, 1, 1, 23)},
    {"SELECT DATEADD(hh, 2, '2024-12-31 23:00:00')", zaman(2025, 1, 1, 1)},
    {"SELECT DATEADD(mi, 90, '2024-01-01')", zaman(2024, 1, 1, 1, 30)},
    {"SELECT DATEADD(ss, -1, '2024-01-01')", zaman(2023, 12, 31, 23, 59, 59)},
    {"SELECT DATEADD(dd, 0, DATEDIFF(dd, 0, '2024-05-06 13:45:00'))", zaman(2024, 5, 6)},
    {"SELECT DATEADD(dd, DATEDIFF(dd, 0, '2024-05-06 13:45:00'), 1)", zaman(2024, 5, 7)},
    {"SELECT DATEDIFF(dd, 0, '1900-01-11')", 10},
    {"SELECT DATEDIFF(day, '2024-12-31 23:59:59', '2025-01-01 00:00:01')", 1},
    {"SELECT DATEDIFF(d, '2024-01-01 00:00:00', '2024-01-01 23:59:59')", 0},
    {"SELECT DATEDIFF(month, '2024-01-31', '2024-02-01')", 1},
    {"SELECT DATEDIFF(mm, '2024-03-01', '2023-12-31')", -3},
    {"SELECT DATEDIFF(year, '2024-12-31', '2025-01-01')", 1},
    {"SELECT DATEDIFF(yyyy, '2025-01-01', '2024-12-31')", -1},
    {"SELECT DATEDIFF(q, '2024-03-31', '2024-04-01')", 1},
    {"SELECT DATEDIFF(week, '2024-01-06', '2024-01-07')", 1},
    {"SELECT DATEDIFF(wk, '2024-01-07', '2024-01-13')", 0},
    {"SELECT DATEDIFF(hh, '2024-01-01 10:59:59', '2024-01-01 11:00:00')", 1},
    {"SELECT DATEDIFF(hour, '2024-01-31 23:30:00', '2024-02-01 00:10:00')", 1},
    {"SELECT DATEDIFF(mi, '2024-01-01 10:00:59', '2024-01-01 10:01:00')", 1},
    {"SELECT DATEDIFF(n, '2024-12-31 23:59:00', '2025-01-01 00:01:00')", 2},
    {"SELECT DATEDIFF(ss, '2024-01-01 10:00:00', '2024-01-01 10:01:00')", 60},
    {"SELECT YEAR('2024-05-06') * 100 + MONTH('2024-05-06')", 202405},
    {"SELECT DAY(DATEADD(dd, 1, '2024-02-28'))", 29},
};

::testing::AssertionResult ayni(const QVariant &gercek, const QVariant &beklenen)
{
    // Date-times compare exactly, booleans by truth value, and any integer width as long long.
    // Anything else compares as text, and a null result always fails, so a NULL can never pass for
    // the empty text.
    bool esit;
    switch (beklenen.metaType().id()) {
    case QMetaType::QDateTime: esit = gercek.toDateTime() == beklenen.toDateTime(); break;
    case QMetaType::Bool: esit = gercek.toBool() == beklenen.toBool(); break;
    case QMetaType::Int: esit = gercek.toLongLong() == beklenen.toLongLong(); break;
    default: esit = !gercek.isNull() && gercek.toString() == beklenen.toString();
    }
    if (esit)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << qPrintable(gercek.toString()) << " ("
                                         << gercek.metaType().name() << "), expected " << qPrintable(beklenen.toString());
}

class IfadeCevirSonucTest : public MotorTesti
{
protected:
    QVariant tekDeger(const QString &tsql)
    {
        Sorgu q(baglanti(), tsql);
        q.ac();
        // Gives a null QVariant when the query returns no row, otherwise the first column.
        return q.bos() ? QVariant() : q.sorgu().value(0);
    }
    void sorgula(const char *sql) { Sorgu(baglanti(), QString::fromUtf8(sql)).calistir(); }
};

TEST_P(IfadeCevirSonucTest, GivesSqlServersValues)
{
    for (const Durum &d : durumlar) {
        try {
            // Each row catches its own VeritabaniHatasi, so one statement an engine rejects does
            // not hide the rest. The report also prints h.ifade().
            EXPECT_TRUE(ayni(tekDeger(QString::fromUtf8(d.tsql)), d.beklenen)) << d.tsql;
        } catch (const VeritabaniHatasi &h) {
            ADD_FAILURE() << d.tsql << ": " << h.what() << "\n" << qPrintable(h.ifade());
        }
    }
}

TEST_P(IfadeCevirSonucTest, DeeplyNestedCallsKeepTheirMeaning)
{
    // Every level removes one letter; ISNULL of a NULL gives the empty text, not NULL.
    EXPECT_EQ(tekDeger("SELECT " + IcIceReplace(QStringLiteral("'abcdefghijklmnopqrstuvwxyz'"))).toString(),
              QStringLiteral("uvwxyz"));
    // toString of a null QVariant is also empty, so the isNull check is what shows ISNULL turned
    // the innermost NULL into empty text.
    EXPECT_EQ(tekDeger("SELECT " + IcIceReplace(QStringLiteral("NULL"))).toString(), QString());
    EXPECT_FALSE(tekDeger("SELECT " + IcIceReplace(QStringLiteral("NULL"))).isNull());
}

TEST_P(IfadeCevirSonucTest, NowIsLocalTime)
{
    // The window runs from two seconds before the call to three seconds after it. GETDATE must
    // give local time to fall inside it.
    const QDateTime once = QDateTime::currentDateTime().addSecs(-2);
    const QDateTime simdi = tekDeger(QStringLiteral("SELECT GETDATE()")).toDateTime();
    EXPECT_TRUE(simdi >= once && simdi <= once.addSecs(5)) << qPrintable(simdi.toString(Qt::ISODateWithMs));
    // The midnight idiom must equal the local start of today.
    EXPECT_EQ(tekDeger(QStringLiteral("SELECT DATEADD(dd, 0, DATEDIFF(dd, 0, GETDATE()))")).toDateTime(),
              QDate::currentDate().startOfDay());
}

// The banner count: bound date-times, GETDATE and the today-at-midnight idiom compare right.
TEST_P(IfadeCevirSonucTest, BannerWindowComparesBoundAndComputedDates)
{
    sorgula("CREATE TABLE TB_BANNER (BASLAMA_ZAMANI TIMESTAMP, BITIS_ZAMANI TIMESTAMP, KONUM INTEGER)");
    const QDateTime simdi = QDateTime::currentDateTime();
    const QDateTime bugun = QDate::currentDate().startOfDay();
    const std::pair<QDateTime, QDateTime> satirlar[] = {
        {simdi.addDays(-1), bugun.addMSecs(500)}, // ends today: shown
        {simdi.addDays(-2), bugun.addSecs(-60)},  // ended yesterday
        {simdi.addSecs(3600), simdi.addDays(3)},  // starts later
    };
    for (const auto &[bas, bit] : satirlar) {
        Sorgu ekle(baglanti(), QStringLiteral("INSERT INTO TB_BANNER (BASLAMA_ZAMANI, BITIS_ZAMANI, KONUM) VALUES (:B, :E, 1)"));
        ekle.bagla("B", bas);
        ekle.bagla("E", bit);
        ekle.calistir();
    }
    // Bound date-times are compared with GETDATE and the midnight idiom. Only the first row
    // passes: it started yesterday and ends half a second after today's midnight.
    Sorgu q(baglanti(), QStringLiteral("SELECT Count(*) FROM TB_BANNER WHERE BASLAMA_ZAMANI <=GETDATE() "
                                       "AND BITIS_ZAMANI>=DATEADD(dd, 0, DATEDIFF(dd, 0, GETDATE())) AND KONUM =:KONUM"));
    q.bagla("KONUM", 1);
    q.ac();
    EXPECT_EQ(q.sorgu().value(0).toInt(), 1);
}

TEST_P(IfadeCevirSonucTest, StringSumIsConcatenationBeforeLike)
{
    sorgula("CREATE TABLE TB_CARISABIT (CARI_KOD VARCHAR(20), CARI_ISIM VARCHAR(100), SAYI INTEGER)");
    sorgula("INSERT INTO TB_CARISABIT VALUES ('C001', 'Ahmet Oto', 1), ('C002', 'Mehmet', 2)");
    // For text columns, + must become concatenation. 'C001' + 'Ahmet Oto' gives 'C001Ahmet Oto',
    // which matches '%01ahm%' despite the case difference. SAYI + SAYI stays numeric addition,
    // giving 2.
    Sorgu q(baglanti(), QStringLiteral("SELECT CARI_KOD, SAYI + SAYI AS IKI FROM TB_CARISABIT WHERE CARI_KOD + CARI_ISIM LIKE :ARA"));
    q.bagla("ARA", QStringLiteral("%01ahm%"));
    q.ac();
    ASSERT_FALSE(q.bos());
    EXPECT_EQ(q.deger("CARI_KOD").toString(), QStringLiteral("C001"));
    EXPECT_EQ(q.deger("IKI").toInt(), 2);
    // No second row, so 'C002Mehmet' did not match.
    EXPECT_FALSE(q.sonraki());
}

TEST_P(IfadeCevirSonucTest, ErpTableReadWithoutLocksByItsErpName)
{
    auto erp = yeniBaglanti(true);
    // The ERP table is created through the ERP connection only.
    Sorgu(*erp, QStringLiteral("CREATE TABLE TBLSTHAR (STHAR_SIPNUM VARCHAR(15), STHAR_FTIRSIP CHAR(1), FISNO VARCHAR(15), "
                               "STHAR_CARIKOD VARCHAR(15), DOSYAADI VARCHAR(50))"))
        .calistir();
    Sorgu(*erp, QStringLiteral("INSERT INTO TBLSTHAR VALUES ('S2', '3', 'F1', 'C1', 'a.jpg'), ('S1', '3', 'F1', 'C1', 'b.png'), "
                               "('S1', '3', 'F1', 'C1', 'c'), ('S9', '3', 'F2', 'C1', 'd')"))
        .calistir();
    // s71 keeps WITH(NOLOCK) and runs unchanged on both connections. FISNO excludes S9, and GROUP
    // BY folds the two S1 rows, leaving S1 and S2.
    const QString s71 = QStringLiteral("SELECT STHAR_SIPNUM FROM TBLSTHAR WITH(NOLOCK) WHERE STHAR_FTIRSIP='3'  AND  FISNO=:FISNO "
                                       "AND STHAR_CARIKOD=:STHAR_CARIKOD GROUP BY STHAR_SIPNUM ORDER BY STHAR_SIPNUM");
    for (Baglanti *b : {&baglanti(), erp.get()}) {
        Sorgu q(*b, s71);
        q.bagla("FISNO", QStringLiteral("F1"));
        q.bagla("STHAR_CARIKOD", QStringLiteral("C1"));
        QStringList siparisler;
        // ac() starts the result, and sonda() turns true once sonraki() has passed the last row.
        for (q.ac(); !q.sonda(); q.sonraki())
            siparisler << q.deger("STHAR_SIPNUM").toString();
        EXPECT_EQ(siparisler, QStringList({"S1", "S2"}));
    }
    // The application connection reads the ERP table by its plain name. ORDER BY DOSYAADI gives
    // a.jpg, b.png and c, and RIGHT('c', 3) keeps 'c' whole, upper-cased to 'C'.
    Sorgu uzanti(baglanti(), QStringLiteral("SELECT UPPER(RIGHT(DOSYAADI,3)) AS UZANTI FROM TBLSTHAR  WHERE FISNO=:KOD ORDER BY DOSYAADI"));
    uzanti.bagla("KOD", QStringLiteral("F1"));
    QStringList uzantilar;
    for (uzanti.ac(); !uzanti.sonda(); uzanti.sonraki())
        uzantilar << uzanti.deger("uzanti").toString();
    EXPECT_EQ(uzantilar, QStringList({"JPG", "PNG", "C"}));
}

INSTANTIATE_TEST_SUITE_P(Motorlar, IfadeCevirSonucTest, ::testing::ValuesIn(MotorlarListesi()), MotorTestAdi());

} // namespace
