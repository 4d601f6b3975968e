/*
 * Runs each fragment of an engine's SQL dialect inside real statements against each engine that
 * MotorlarListesi yields, and checks the rows that come back. The fixture creates and fills a
 * three-row table once the base setup has succeeded. A helper binds named values, runs a query and
 * collects the first column of every row as text. Each test splices a dialect fragment into a SQL
 * template with arg, so the engine's own parser and executor decide the outcome.
 */
#include "appdb/SemaliMotorTesti.h"
#include "data/MotorLehcesi.h"
#include "data/Sorgu.h"
#include "data/VeritabaniHatasi.h"

#include <QStringList>

namespace {

// Every piece of the dialect runs in a real statement on its engine.
class MotorLehcesiTest : public SemaliMotorTesti
{
protected:
    void SetUp() override
    {
        SemaliMotorTesti::SetUp();
        // A skipped or failed base setup leaves no usable connection, so the table is not created.
        if (IsSkipped() || HasFatalFailure())
            return;
        Sorgu(baglanti(), QStringLiteral("CREATE TABLE t_lehce (KOD VARCHAR(20) PRIMARY KEY, SIRA INTEGER)")).calistir();
        // SIRA values 1, 2 and 3 form a known chain, so "the next SIRA exists" holds for AB-100
        // and CD200 only.
        Sorgu(baglanti(), QStringLiteral("INSERT INTO t_lehce (KOD, SIRA) VALUES ('AB-100', 1), ('CD200', 2), ('EF300X', 3)"))
            .calistir();
    }

    const MotorLehcesi &lehce() const { return MotorLehcesi::icin(motor()); }

    QStringList kodlar(const QString &sql, const QVariantMap &degerler = {})
    {
        Sorgu q(baglanti(), sql);
        for (auto it = degerler.cbegin(); it != degerler.cend(); ++it)
            q.bagla(it.key(), it.value());
        QStringList liste;
        // Only column 0 is kept, converted to text, so a COUNT result comes back as "3".
        for (q.ac(); !q.sonda(); q.sonraki())
            liste << q.kayit().value(0).toString();
        return liste;
    }
};

TEST_P(MotorLehcesiTest, IsTheDialectOfItsEngine)
{
    EXPECT_EQ(lehce().motor(), motor());
}

TEST_P(MotorLehcesiTest, SubstringTestFindsThePartAnywhereAndNothingElse)
{
    const struct
    {
        const char *parca;
        QStringList beklenen;
    } durumlar[] = {
        {"AB", {"AB-100"}},
        {"00", {"AB-100", "CD200", "EF300X"}},
        {"0X", {"EF300X"}},
        {"EF300X", {"EF300X"}},
        {"ab", {}}, // the keys are folded already: the test is exact
        {"ZZ", {}},
    };
    // Example: "00" matches all three keys because each contains it somewhere, while "0X" matches
    // only EF300X.
    const QString sql = QStringLiteral("SELECT x.KOD FROM t_lehce x WHERE %1 ORDER BY x.KOD")
                            .arg(lehce().icerir(QStringLiteral("x.KOD"), QStringLiteral(":PARCA")));
    for (const auto &d : durumlar)
        EXPECT_EQ(kodlar(sql, {{QStringLiteral("PARCA"), QString::fromUtf8(d.parca)}}), d.beklenen) << d.parca;
}

TEST_P(MotorLehcesiTest, ExistsChecksTheCorrelatedSubqueryRowByRow)
{
    const QString sql = QStringLiteral("SELECT x.KOD FROM t_lehce x WHERE %1 ORDER BY x.KOD")
                            .arg(lehce().varMi(QStringLiteral("SELECT 1 FROM t_lehce y WHERE y.SIRA = x.SIRA + 1")));
    // A row passes when SIRA + 1 exists: 1 finds 2 and 2 finds 3, but 3 finds nothing.
    EXPECT_EQ(kodlar(sql), (QStringList{"AB-100", "CD200"}));
    const QString yok = QStringLiteral("SELECT x.KOD FROM t_lehce x WHERE NOT %1 ORDER BY x.KOD")
                            .arg(lehce().varMi(QStringLiteral("SELECT 1 FROM t_lehce y WHERE y.SIRA = x.SIRA + 1")));
    EXPECT_EQ(kodlar(yok), (QStringList{"EF300X"}));
}

TEST_P(MotorLehcesiTest, SubqueriesKeptAsWrittenAndLayersKeepTheirRowsInOrder)
{
    // Both endings must leave the inner ORDER BY valid inside a derived table; the outer filter
    // ON_KAT > 10 drops SIRA 1 (10) and keeps 30 and 20 in descending order.
    for (const QString &son : {lehce().katmanSonu(), lehce().yazildigiGibi()}) {
        SCOPED_TRACE(son.toStdString());
        const QString sql = QStringLiteral("SELECT z.KOD FROM (SELECT x.KOD, x.SIRA * 10 AS ON_KAT FROM t_lehce x"
                                           " ORDER BY x.SIRA DESC%1) z WHERE z.ON_KAT > 10")
                                .arg(son);
        EXPECT_EQ(kodlar(sql), (QStringList{"EF300X", "CD200"}));
    }
}

TEST_P(MotorLehcesiTest, RowKeysFindTheirRowsAgain)
{
    const QString x = lehce().satirAnahtari(QStringLiteral("x"), QStringLiteral("KOD"));
    const QString y = lehce().satirAnahtari(QStringLiteral("y"), QStringLiteral("KOD"));
    // Three distinct keys for three rows show that keys tell rows apart, and the IN query shows
    // that a key built through alias y equals the one through alias x for the same row.
    EXPECT_EQ(kodlar(QStringLiteral("SELECT COUNT(DISTINCT %1) FROM t_lehce x").arg(x)), QStringList{"3"});
    EXPECT_EQ(kodlar(QStringLiteral("SELECT x.KOD FROM t_lehce x WHERE %1 IN (SELECT %2 FROM t_lehce y WHERE y.SIRA >= 2)"
                                    " ORDER BY x.KOD")
                         .arg(x, y)),
              (QStringList{"CD200", "EF300X"}));
}

TEST_P(MotorLehcesiTest, RowsReadForUpdateAreLockedAgainstOtherWritersUntilTheTransactionEnds)
{
    std::unique_ptr<Baglanti> diger = yeniBaglanti();
    // A timeout on the second connection makes its blocked update end in an error instead of
    // waiting.
    diger->zamanAsimiAyarla(1);
    Sorgu guncelle(*diger, QStringLiteral("UPDATE t_lehce SET SIRA = 9 WHERE KOD = 'CD200'"));

    baglanti().islemBaslat();
    EXPECT_EQ(kodlar(QStringLiteral("SELECT x.KOD FROM t_lehce x WHERE x.SIRA = 2%1").arg(lehce().guncellemeIcinKilitle())),
              QStringList{"CD200"});
    // While the first transaction holds the lock, the other connection's update of that row must
    // throw.
    EXPECT_THROW(guncelle.calistir(), VeritabaniHatasi);
    baglanti().islemOnayla();

    // After the commit releases the lock, the same statement succeeds and the row moves to SIRA 9.
    guncelle.calistir();
    EXPECT_EQ(kodlar(QStringLiteral("SELECT KOD FROM t_lehce WHERE SIRA = 9")), QStringList{"CD200"});
}

INSTANTIATE_TEST_SUITE_P(Motorlar, MotorLehcesiTest, ::testing::ValuesIn(MotorlarListesi()), MotorTestAdi());

} // namespace
