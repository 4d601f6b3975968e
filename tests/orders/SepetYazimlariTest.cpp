/*
 * Tests SepetYazimlari::yaz, the basket-row writer, on each engine. It covers replacing a row
 * versus changing only its quantity, rewriting a row deleted in the meantime, bounding or refusing
 * out-of-range values, and two connections writing the same product at once. The fixture clears
 * customer C0001's basket and picks the lowest stock code. Every test therefore works on the
 * single row for that customer and product, read back through sepet().
 */
#include "appdb/DemoDunyaliMotorTesti.h"
#include "data/Sorgu.h"
#include "orders/SepetYazimlari.h"

#include <QSqlRecord>
#include <atomic>
#include <cmath>
#include <limits>
#include <mutex>
#include <thread>

namespace {

class SepetYazimlariTest : public DemoDunyaliMotorTesti
{
protected:
    void SetUp() override
    {
        DemoDunyaliMotorTesti::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        yurut(QStringLiteral("DELETE FROM tb_sepet WHERE cari_kodu = :C"), {{"C", cari}});
        // MIN over TB_STOKSABIT gives one fixed product per engine without depending on row order.
        stok = satirlar(QStringLiteral("SELECT MIN(STOK_KODU) FROM TB_STOKSABIT")).value(0).value(0).toString();
    }
    void yurut(const QString &sql, const QVariantMap &degerler)
    {
        Sorgu q(baglanti(), sql);
        for (auto it = degerler.begin(); it != degerler.end(); ++it)
            q.bagla(it.key(), it.value());
        q.calistir();
    }
    QList<QSqlRecord> sepet()
    {
        // inckeyno is read so a test can tell an update of the same row from a delete and
        // re-insert.
        return satirlar(QStringLiteral("SELECT miktar, cep_isk, sp_not, OZELFIYAT, plasiyermi, plasiyer_kodu,"
                                       " terminal_no, kayit_id, sp_onay, inckeyno FROM tb_sepet"
                                       " WHERE cari_kodu = :C AND stok_kodu = :S"),
                        {{"C", cari}, {"S", stok}});
    }
    // Builds a row for the fixture's customer and product. The remaining fields default to no
    // pocket discount, an empty note and no special price.
    SepetSatiri satir(double miktar, double cepIsk = 0, const QString &not_ = {}, double ozel = 0) const
    {
        return {cari, stok, miktar, cepIsk, not_, ozel};
    }

    const QString cari = QStringLiteral("C0001");
    // The customer and representative writers differ in every writer column: plasiyermi,
    // plasiyer_kodu, terminal_no and kayit_id.
    const SepetYazani musteri{QStringLiteral("H"), QString(), 0, QStringLiteral("C0001")};
    const SepetYazani temsilci{QStringLiteral("E"), QStringLiteral("P01"), 1, QStringLiteral("P01")};
    QString stok;
};

TEST_P(SepetYazimlariTest, AddingAgainReplacesTheRowAndItsWriter)
{
    ASSERT_TRUE(SepetYazimlari::yaz(baglanti(), satir(4, 5, QStringLiteral("acil"), 12.5), musteri,
                                    VarOlanSatir::Degistir));
    auto r = sepet();
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0].value("miktar").toDouble(), 4);
    EXPECT_EQ(r[0].value("kayit_id").toString(), QStringLiteral("C0001"));
    // A newly inserted row gets sp_onay 1 and the writer's recorder id.
    EXPECT_EQ(r[0].value("sp_onay").toInt(), 1) << "a new row is marked for ordering";
    const int anahtar = r[0].value("inckeyno").toInt();
    // The mark is cleared by hand so the next write can show that Degistir leaves it alone.
    yurut(QStringLiteral("UPDATE tb_sepet SET sp_onay = 0 WHERE inckeyno = :K"), {{"K", anahtar}});

    // Degistir overwrites quantity, discount, note, special price and every writer column. The key
    // and the mark stay as they were.
    ASSERT_TRUE(SepetYazimlari::yaz(baglanti(), satir(7, 10, QStringLiteral("yeni not"), 0), temsilci,
                                    VarOlanSatir::Degistir));
    r = sepet();
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0].value("inckeyno").toInt(), anahtar);
    EXPECT_EQ(r[0].value("miktar").toDouble(), 7) << "replaced, not added";
    EXPECT_EQ(r[0].value("cep_isk").toDouble(), 10);
    EXPECT_EQ(r[0].value("sp_not").toString(), QStringLiteral("yeni not"));
    EXPECT_EQ(r[0].value("OZELFIYAT").toDouble(), 0);
    EXPECT_EQ(r[0].value("plasiyermi").toString(), QStringLiteral("E"));
    EXPECT_EQ(r[0].value("plasiyer_kodu").toString(), QStringLiteral("P01"));
    EXPECT_EQ(r[0].value("terminal_no").toInt(), 1);
    EXPECT_EQ(r[0].value("kayit_id").toString(), QStringLiteral("P01"));
    EXPECT_EQ(r[0].value("sp_onay").toInt(), 0) << "the mark is the basket page's";

    // The equivalents dialog changes the quantity and the writer only.
    ASSERT_TRUE(SepetYazimlari::yaz(baglanti(), satir(3), musteri, VarOlanSatir::MiktarYalniz));
    r = sepet();
    EXPECT_EQ(r[0].value("miktar").toDouble(), 3);
    EXPECT_EQ(r[0].value("cep_isk").toDouble(), 10);
    EXPECT_EQ(r[0].value("sp_not").toString(), QStringLiteral("yeni not"));
    // MiktarYalniz still records the new writer: kayit_id goes back to the customer, while
    // discount and note keep their values.
    EXPECT_EQ(r[0].value("kayit_id").toString(), QStringLiteral("C0001"));
}

// The dialog was opened on an existing row; meanwhile the row was ordered (deleted). The
// save still puts the product into the basket.
TEST_P(SepetYazimlariTest, ARowGoneWhileTheDialogWasOpenIsWrittenAnew)
{
    ASSERT_TRUE(SepetYazimlari::yaz(baglanti(), satir(2), musteri, VarOlanSatir::Degistir));
    yurut(QStringLiteral("DELETE FROM tb_sepet WHERE cari_kodu = :C"), {{"C", cari}});
    // With no row left to update, MiktarYalniz inserts a new one rather than writing nothing.
    ASSERT_TRUE(SepetYazimlari::yaz(baglanti(), satir(6), musteri, VarOlanSatir::MiktarYalniz));
    const auto r = sepet();
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0].value("miktar").toDouble(), 6);
}

TEST_P(SepetYazimlariTest, ValuesOutOfRangeAreBoundedOrRefused)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Zero, negative, NaN, infinite and 1e9 quantities each return false. The test fixes no exact
    // upper bound, only that 1e9 lies beyond it.
    for (double miktar : {0.0, -3.0, nan, std::numeric_limits<double>::infinity(), 1e9})
        EXPECT_FALSE(SepetYazimlari::yaz(baglanti(), satir(miktar), musteri, VarOlanSatir::Degistir)) << miktar;
    EXPECT_TRUE(sepet().isEmpty());

    // Out-of-range extras are bounded, not refused. A discount of 150 becomes 100, a special price
    // of -5 becomes 0, and a 2000-character note is cut to NotUzunlugu.
    ASSERT_TRUE(SepetYazimlari::yaz(baglanti(), satir(1, 150, QString(2000, QLatin1Char('x')), -5), temsilci,
                                    VarOlanSatir::Degistir));
    auto r = sepet();
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0].value("cep_isk").toDouble(), 100);
    EXPECT_EQ(r[0].value("OZELFIYAT").toDouble(), 0);
    EXPECT_EQ(r[0].value("sp_not").toString().size(), SepetYazimlari::NotUzunlugu);
    // A negative discount is raised to 0, so the clamp works at both ends of 0 to 100.
    ASSERT_TRUE(SepetYazimlari::yaz(baglanti(), satir(1, -20), temsilci, VarOlanSatir::Degistir));
    EXPECT_EQ(sepet()[0].value("cep_isk").toDouble(), 0);
}

// A customer and his representative adding the same product at the same moment, round after
// round: never an error, never a second row. Written one after the other, the later
// quantity stays.
TEST_P(SepetYazimlariTest, TwoLoginsAddingTheSameProductAtOnceLeaveOneRow)
{
    // Twelve rounds give the race several chances to show a duplicate row or an error.
    for (int tur = 0; tur < 12; ++tur) {
        yurut(QStringLiteral("DELETE FROM tb_sepet WHERE cari_kodu = :C"), {{"C", cari}});
        // hazir is a start barrier. Each thread increments it once its connection is open, then
        // spins until both have, so the two writes start as close together as possible.
        std::atomic<int> hazir{0};
        std::string hata;
        std::mutex hataKilidi;
        // A connection belongs to the thread that opened it: each writer opens its own.
        auto yazan = [&](const SepetYazani &kim, double miktar) {
            try {
                auto db = yeniBaglanti();
                ++hazir;
                while (hazir.load() < 2) {
                }
                // The return value is ignored. Each round is judged only by exceptions and the
                // final row.
                SepetYazimlari::yaz(*db, satir(miktar), kim, VarOlanSatir::Degistir);
            } catch (const std::exception &e) {
                std::lock_guard<std::mutex> k(hataKilidi);
                hata = e.what();
                ++hazir;
            }
        };
        std::thread a([&] { yazan(musteri, 1); });
        std::thread b([&] { yazan(temsilci, 2); });
        a.join();
        b.join();
        ASSERT_TRUE(hata.empty()) << "round " << tur << ": " << hata;
        const auto r = sepet();
        ASSERT_EQ(r.size(), 1) << "round " << tur;
        const double m = r[0].value("miktar").toDouble();
        // Either writer may win the race. The row must hold exactly one of the two quantities.
        EXPECT_TRUE(m == 1 || m == 2) << m;
        // The row belongs to whoever wrote the quantity it holds.
        EXPECT_EQ(r[0].value("kayit_id").toString(), m == 1 ? QStringLiteral("C0001") : QStringLiteral("P01"));
    }
    // Written in sequence over two connections, the second write's quantity of 5 is the one that
    // stays.
    auto ikinci = yeniBaglanti();
    SepetYazimlari::yaz(baglanti(), satir(3), musteri, VarOlanSatir::Degistir);
    SepetYazimlari::yaz(*ikinci, satir(5), temsilci, VarOlanSatir::Degistir);
    EXPECT_EQ(sepet()[0].value("miktar").toDouble(), 5);
}

INSTANTIATE_TEST_SUITE_P(Motorlar, SepetYazimlariTest, ::testing::ValuesIn(MotorlarListesi()), MotorTestAdi());

} // namespace
