#include "OldurulenYazici.h"
#include "appdb/DemoDunyaliMotorTesti.h"
#include "catalogue/MuadilYazimlari.h"
#include "data/Sorgu.h"

#include <QSet>
#include <QSqlRecord>
#include <atomic>
#include <chrono>
#include <thread>

namespace {

// The products a killed writer merges and takes apart again, pass after pass.
QStringList yazilanKodlar(Baglanti &db)
{
    QStringList k;
    Sorgu q(db, QStringLiteral("SELECT STOK_KODU FROM TB_STOKSABIT ORDER BY STOK_KODU"));
    for (q.ac(); !q.sonda() && k.size() < 40; q.sonraki())
        k << q.deger(0).toString();
    return k;
}

const OldurulenYazici::Kayit muadilYazici{"muadil", [](Baglanti &db, int tur) {
                                              const QStringList kodlar = yazilanKodlar(db);
                                              if (tur % 2 == 0)
                                                  MuadilYazimlari::muadilYap(db, kodlar);
                                              else
                                                  MuadilYazimlari::muadildenCikar(db, kodlar);
                                          }};

class MuadilYazimlariTest : public DemoDunyaliMotorTesti
{
protected:
    // The first n product codes in code order, from the offset on.
    QStringList kodlar(int n, int atla = 0)
    {
        QStringList k;
        for (const QSqlRecord &r : satirlar(QStringLiteral("SELECT STOK_KODU FROM TB_STOKSABIT ORDER BY STOK_KODU")))
            k << r.value(0).toString();
        return k.mid(atla, n);
    }
    int muadilId(const QString &kod)
    {
        return satirlar(QStringLiteral("SELECT MUADILID FROM TB_STOKSABIT WHERE STOK_KODU = :K"), {{"K", kod}})
            .value(0)
            .value(0)
            .toInt();
    }
    // The codes of a group, in code order.
    QStringList grup(int id)
    {
        QStringList k;
        for (const QSqlRecord &r :
             satirlar(QStringLiteral("SELECT STOK_KODU FROM TB_STOKSABIT WHERE MUADILID = :M ORDER BY STOK_KODU"),
                      {{"M", id}}))
            k << r.value(0).toString();
        return k;
    }
    // The product list as qp_HizliStok gives it.
    QStringList liste(const QString &metin, const QString &marka, const QString &muadil)
    {
        auto q = MuadilYazimlari::hizliStokSorgusu(baglanti(), metin, marka, muadil);
        QStringList k;
        for (q->ac(); !q->sonda(); q->sonraki())
            k << q->deger(QStringLiteral("STOK_KODU")).toString();
        return k;
    }
};

TEST_P(MuadilYazimlariTest, TheLargestGroupFortyOneMakesTheThreeProductsFortyTwo)
{
    Sorgu(baglanti(), QStringLiteral("UPDATE TB_STOKSABIT SET MUADILID = 41 WHERE MUADILID > 41")).calistir();
    const QStringList uc = kodlar(3, 5);
    const MuadilYazimlari::MuadilSonucu sonuc = MuadilYazimlari::muadilYap(baglanti(), uc);
    ASSERT_TRUE(sonuc.yapildi());
    EXPECT_EQ(sonuc.muadilId, 42);
    EXPECT_EQ(grup(42), uc);
}

TEST_P(MuadilYazimlariTest, RemovalTakesTheProductsOutOfTheirGroups)
{
    const QStringList iki = kodlar(2, 10);
    const int id = MuadilYazimlari::muadilYap(baglanti(), iki).muadilId;
    ASSERT_EQ(grup(id), iki);
    ASSERT_TRUE(MuadilYazimlari::muadildenCikar(baglanti(), iki).yapildi());
    EXPECT_TRUE(grup(id).isEmpty());
    EXPECT_EQ(muadilId(iki[0]), 0);
    // Again: nothing left to take out, and still no fault.
    EXPECT_TRUE(MuadilYazimlari::muadildenCikar(baglanti(), iki).yapildi());
}

// A product that is gone by the time of the write undoes the whole change: the products
// before it in the selection keep their groups.
TEST_P(MuadilYazimlariTest, AProductGoneHalfWayLeavesNothingChanged)
{
    const QStringList iki = kodlar(2, 20);
    const int once0 = muadilId(iki[0]), once1 = muadilId(iki[1]);
    const QStringList secim{iki[0], QStringLiteral("YOK-BOYLE-BIR-KOD"), iki[1]};

    const MuadilYazimlari::MuadilSonucu yap = MuadilYazimlari::muadilYap(baglanti(), secim);
    EXPECT_FALSE(yap.yapildi());
    EXPECT_EQ(yap.bulunamayanlar, QStringList{QStringLiteral("YOK-BOYLE-BIR-KOD")});
    EXPECT_EQ(muadilId(iki[0]), once0);
    EXPECT_EQ(muadilId(iki[1]), once1);
    EXPECT_TRUE(grup(yap.muadilId).isEmpty()) << "the number taken went unused";

    const int id = MuadilYazimlari::muadilYap(baglanti(), iki).muadilId;
    EXPECT_FALSE(MuadilYazimlari::muadildenCikar(baglanti(), secim).yapildi());
    EXPECT_EQ(grup(id), iki);
    EXPECT_FALSE(baglanti().islemde());
}

// Two staff merging at once: the second waits for the first one's transaction and takes the
// number after it. (Here the first one's transaction is held open on purpose, so that the
// second surely starts while it runs.)
TEST_P(MuadilYazimlariTest, TwoMergesAtOnceNeverShareANumber)
{
    const QStringList a = kodlar(3, 30), b = kodlar(3, 40);
    baglanti().islemBaslat();
    const int idA = MuadilYazimlari::muadilYap(baglanti(), a).muadilId;

    std::atomic<int> idB{-1};
    std::string hata;
    std::thread ikinci([&] {
        try {
            auto db = yeniBaglanti();
            idB = MuadilYazimlari::muadilYap(*db, b).muadilId;
        } catch (const std::exception &e) {
            hata = e.what();
            idB = -2;
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_EQ(idB.load(), -1) << "the second merge did not wait for the first";
    baglanti().islemOnayla();
    ikinci.join();
    ASSERT_TRUE(hata.empty()) << hata;
    EXPECT_NE(idB.load(), idA);
    EXPECT_EQ(grup(idA), a);
    EXPECT_EQ(grup(idB.load()), b);
}

// The program killed in the middle of a merge or a removal: the products are all in one
// group or all in none, never half.
TEST_P(MuadilYazimlariTest, AWriterKilledHalfWayLeavesNoHalfGroup)
{
    const QStringList kodlar = yazilanKodlar(baglanti());
    Sorgu(baglanti(), QStringLiteral("UPDATE TB_STOKSABIT SET MUADILID = 0 WHERE STOK_KODU <= '%1'").arg(kodlar.constLast()))
        .calistir();
    int yarim = 0;
    const int gecis = OldurulenYazici::oldurerekCalistir(yeniBaglanti()->ayarlar(), "muadil", 8, [&] {
        QSet<int> gruplar;
        for (const QString &k : kodlar)
            gruplar << muadilId(k);
        yarim += gruplar.size() > 1 ? 1 : 0;
    });
    EXPECT_EQ(yarim, 0) << "groups left half-made or half-removed";
    EXPECT_GT(gecis, 0) << "the writer never completed a pass: nothing was tested";
}

TEST_P(MuadilYazimlariTest, TheEmptyCriteriaListTheCatalogueInCodeOrder)
{
    const QStringList hepsi = liste(QString(), QString(), QString());
    EXPECT_EQ(hepsi, kodlar(100000));
}

TEST_P(MuadilYazimlariTest, TheCriteriaNarrowTheList)
{
    Sorgu(baglanti(), QStringLiteral("UPDATE TB_STOKSABIT SET MUADILID = 0")).calistir();
    const QStringList grupKodlari = kodlar(2, 3);
    const int id = MuadilYazimlari::muadilYap(baglanti(), grupKodlari).muadilId;
    const QSqlRecord urun =
        satirlar(QStringLiteral("SELECT STOK_KODU, STOK_ADI, MARKA FROM TB_STOKSABIT WHERE STOK_KODU = :K"),
                 {{"K", grupKodlari[0]}})
            .value(0);
    const QString kod = urun.value(0).toString(), marka = urun.value(2).toString();

    EXPECT_EQ(liste(QString(), QString(), QString::number(id)), grupKodlari);
    EXPECT_TRUE(liste(QString(), QString(), QStringLiteral("ABC")).isEmpty()) << "not a group number";
    EXPECT_TRUE(liste(kod, QString(), QString()).contains(kod));
    for (const QString &k : liste(QString(), marka, QString()))
        EXPECT_EQ(satirlar(QStringLiteral("SELECT MARKA FROM TB_STOKSABIT WHERE STOK_KODU = :K"), {{"K", k}})
                      .value(0)
                      .value(0)
                      .toString(),
                  marka);
    // Every word of the text must be found; text is matched as written.
    const QString adKelimesi = urun.value(1).toString().section(QLatin1Char(' '), 0, 0);
    const QStringList ikiKelime = liste(adKelimesi.toLower() + QStringLiteral(" ") + kod, QString(), QString());
    EXPECT_EQ(ikiKelime, QStringList{kod});
    EXPECT_TRUE(liste(QStringLiteral("' OR 1=1 --"), QString(), QString()).isEmpty());
    EXPECT_TRUE(liste(QStringLiteral("V%9"), QString(), QString()).isEmpty()) << "% is no wildcard";
}

INSTANTIATE_TEST_SUITE_P(Motorlar, MuadilYazimlariTest, ::testing::ValuesIn(MotorlarListesi()), MotorTestAdi());

} // namespace
