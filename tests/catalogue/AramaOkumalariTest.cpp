/*
 * Runs the search page's small database reads against the demo world on each engine, after adding
 * rows whose answers the test knows. The fixture helpers bind a name-to-value map to an SQL text
 * and run it; urun, sepet and siparisSatiri insert products, basket lines and order lines of the
 * single product ZZ-ACIK. The tests cover the supplier, stock-note and basket lookups, the
 * open-order texts, the exchange rate with its panel text, and the search-log row that
 * aramayiKaydet writes.
 */
#include "appdb/DemoDunyaliMotorTesti.h"
#include "catalogue/AramaOkumalari.h"
#include "common/Metin.h"
#include "ui/izgara/VarsayilanMetin.h"
#include "data/Sorgu.h"
#include "ui/izgara/IzgaraBicimi.h"

#include <QDateTime>
#include <functional>

namespace {

using namespace AramaOkumalari;

// The search page's small reads on the small demo world, with a few products of their own
// whose answers are known: factory stock with and without a note, a note under a code with
// a Turkish letter, baskets of three customers, and open order lines around decoys.
class AramaOkumalariTest : public DemoDunyaliMotorTesti
{
protected:
    void calistir(const QString &sql, const QVariantMap &p)
    {
        // Each map key is bound by name, so keys must match the placeholders without their colon.
        Sorgu q(baglanti(), sql);
        for (auto it = p.cbegin(); it != p.cend(); ++it)
            q.bagla(it.key(), it.value());
        q.calistir();
    }

    // The note is a QVariant so that a null value can be stored, as the ZZ-BOS product does.
    void urun(const char *kod, const char *marka, int fabrika, const QVariant &aciklama)
    {
        calistir("INSERT INTO TB_STOKSABIT (STOK_KODU, MARKA, FABRIKA_STOK, TEDARIKCI_ACIKLAMA)"
                 " VALUES (:K, :M, :F, :A)",
                 {{"K", kod}, {"M", marka}, {"F", fabrika}, {"A", aciklama}});
    }

    void sepet(const char *cari, const char *stok, double miktar)
    {
        calistir("INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar) VALUES (:C, :S, :M)",
                 {{"C", cari}, {"S", stok}, {"M", miktar}});
    }

    // An order line of ZZ-ACIK: ordered, delivered, on the day of June 2026.
    void siparisSatiri(int sube, const char *gckod, double miktar, double teslim, int gun, const char *yedek6 = "")
    {
        // FISNO and STOK_KODU are fixed, so every line belongs to one receipt of ZZ-ACIK; C_YEDEK6
        // defaults to an empty string, and only the "P" case sets it.
        calistir("INSERT INTO TBLSIPATRA (SUBE_KODU, FISNO, STOK_KODU, STHAR_TARIH, STHAR_GCMIK, STHAR_GCKOD,"
                 " FIRMA_DOVTUT, C_YEDEK6) VALUES (:S, 'ZZ1', 'ZZ-ACIK', :T, :M, :G, :D, :Y)",
                 {{"S", sube}, {"T", QDateTime(QDate(2026, 6, gun), QTime(0, 0))}, {"M", miktar}, {"G", gckod},
                  {"D", teslim}, {"Y", yedek6}});
    }
};

TEST_P(AramaOkumalariTest, LookupsAnswerForOneProductAndNothingWithoutARow)
{
    calistir("INSERT INTO tb_marka (MARKA, MARKA_ADI) VALUES ('ZZM', 'Zet Marka')", {});
    urun("ZZ-FAB", "ZZM", 1, "Tedarikçide 5 adet var");
    urun("ZZ-BOS", "ZZN", 1, QVariant(QMetaType::fromType<QString>())); // brand without a name row, no note
    urun("ZZ-YOK", "ZZM", 0, "Eski tedarikçi notu");                    // the supplier no longer holds it
    calistir("INSERT INTO TBLSTOKBIL (STOK_KODU, BILGI) VALUES ('ZZ-FAB', 'Montajda conta değişmeli')", {});
    // Stored under the ERP's letter form of KAŞIK-1.
    calistir("INSERT INTO TBLSTOKBIL (STOK_KODU, BILGI) VALUES ('KAþIK-1', 'Kaşık notu')", {});
    sepet("ZZC1", "ZZ-FAB", 2);
    sepet("ZZC2", "ZZ-FAB", 3);
    sepet("ZZC3", "ZZ-FAB", 1.5);
    sepet("ZZC1", "ZZ-YOK", 4);

    Baglanti &db = baglanti();
    // A representative's supplier text is prefixed with the brand name ("Zet Marka: "); with no
    // brand-name row and no note it is the bare brand code; with no factory stock it is empty even
    // when a note exists. Other baskets add ZZC2's 3 and ZZC3's 1.5 into "4,5" and leave out
    // ZZC1's own 2; ZZ-YOK lies only in ZZC1's basket, so it gives 0.
    const struct
    {
        const char *ad;
        std::function<QString()> oku;
        QString beklenen;
    } durumlar[] = {
        {"supplier text, customer", [&] { return tedarikciStokAciklamasi(db, "ZZ-FAB", false); },
         "Tedarikçide 5 adet var"},
        {"supplier text, representative", [&] { return tedarikciStokAciklamasi(db, "ZZ-FAB", true); },
         "Zet Marka: Tedarikçide 5 adet var"},
        {"supplier text without a note, customer", [&] { return tedarikciStokAciklamasi(db, "ZZ-BOS", false); }, ""},
        {"supplier text without a note, representative",
         [&] { return tedarikciStokAciklamasi(db, "ZZ-BOS", true); }, "ZZN"},
        {"supplier text, no factory stock", [&] { return tedarikciStokAciklamasi(db, "ZZ-YOK", true); }, ""},
        {"supplier text, unknown product", [&] { return tedarikciStokAciklamasi(db, "ZZ-HIC", true); }, ""},
        {"stock note", [&] { return stokBilgisi(db, "ZZ-FAB"); }, "Montajda conta değişmeli"},
        {"stock note, none", [&] { return stokBilgisi(db, "ZZ-YOK"); }, ""},
        {"other baskets", [&] { return miktarMetni(digerSepetMiktari(db, "ZZ-FAB", "ZZC1")); }, "4,5"},
        {"other baskets, only the own one", [&] { return miktarMetni(digerSepetMiktari(db, "ZZ-YOK", "ZZC1")); }, "0"},
        {"other baskets, in none", [&] { return miktarMetni(digerSepetMiktari(db, "ZZ-HIC", "ZZC1")); }, "0"},
        {"strip note", [&] { return urunNotu(db, "ZZ-FAB"); }, "Montajda conta değişmeli"},
        {"strip note, code in ERP letters", [&] { return urunNotu(db, QStringLiteral("KAŞIK-1")); }, "Kaşık notu"},
        {"strip note, none", [&] { return urunNotu(db, "ZZ-HIC"); }, ""},
    };
    // Comparing as std::string makes gtest print the Turkish texts readably on failure.
    for (const auto &d : durumlar)
        EXPECT_EQ(d.oku().toStdString(), d.beklenen.toStdString()) << d.ad;
}

TEST_P(AramaOkumalariTest, OpenOrderTextsCountWhatIsStillToComeOnBranchZero)
{
    // Purchases: 10 ordered with 4 delivered and 5 with none are open (11). A delivered line,
    // another branch and a line marked P count for nothing, their later dates included.
    siparisSatiri(0, "G", 10, 4, 1);
    siparisSatiri(0, "G", 5, 0, 10);
    siparisSatiri(0, "G", 8, 8, 12);
    siparisSatiri(1, "G", 7, 0, 13);
    siparisSatiri(0, "G", 9, 0, 14, "P");
    // Customers' orders: 3 + (2 - 1) open.
    siparisSatiri(0, "C", 3, 0, 11);
    siparisSatiri(0, "C", 2, 1, 11);

    // 6 still to come from the 10 ordered plus the 5 gives 11; the date shown is that of the
    // day-10 line, the latest open purchase line, since the later lines are delivered, on another
    // branch or marked P.
    const QString alis = QStringLiteral("Siparis Tarihi:10.06.2026 11 Adet");
    // Customer orders: 3 plus 2 ordered less 1 delivered gives 4.
    const QString satis = QStringLiteral("Müşteri Siparişi :4 Adet");
    EXPECT_EQ(acikAlisSiparisi(baglanti(), "ZZ-ACIK"), alis);
    // With "H" as the third argument, no customer-order text is given at all.
    EXPECT_EQ(acikSatisSiparisi(baglanti(), "ZZ-ACIK", "E"), satis);
    EXPECT_EQ(acikSatisSiparisi(baglanti(), "ZZ-ACIK", "H"), QString());
    // The tooltip joins the purchase and sales texts with '\r'; with "H" the sales part is empty,
    // but the separator stays.
    EXPECT_EQ(acikSiparisIpucu(baglanti(), "ZZ-ACIK", "E"), alis + u'\r' + satis);
    EXPECT_EQ(acikSiparisIpucu(baglanti(), "ZZ-ACIK", "H"), alis + u'\r');

    // A product with no order lines gives null texts rather than zero counts.
    EXPECT_EQ(acikAlisSiparisi(baglanti(), "ZZ-HIC"), QString());
    EXPECT_EQ(acikSatisSiparisi(baglanti(), "ZZ-HIC", "E"), QString());
}

TEST_P(AramaOkumalariTest, ExchangeRateAndItsPanelText)
{
    // Currency 1 has the rate 34.15 in the demo world; a currency with no rate row gives 0.0.
    EXPECT_DOUBLE_EQ(dovizKuru(baglanti(), 1), 34.15);
    EXPECT_EQ(dovizKuru(baglanti(), 99), 0.0);

    const struct
    {
        double kur;
        const char *metin;
    } metinler[] = {{34.15, "34,1500"}, {0, ",0000"}, {0.5, ",5000"}, {1234.56789, "1234,5679"}};
    for (const auto &m : metinler)
        EXPECT_EQ(kurMetni(m.kur).toStdString(), m.metin) << m.kur;
}

TEST_P(AramaOkumalariTest, SearchLogRowKeepsEveryValueAndTheDatabaseStampsIt)
{
    // The database stamps ZAMANI, so two seconds of slack on each side allow for the clock
    // reading.
    const QDateTime once = QDateTime::currentDateTime().addSecs(-2);
    const QString kisit = QStringLiteral("[Hızlı Arama]->{FİLTRE} [Kampanya]->{x} ");
    // The fields are user, terminal, restriction text, result count, active minutes and login id;
    // 1:15:40 through TimeToMinute gives 75 minutes, with the seconds dropped.
    aramayiKaydet(baglanti(), {"P07", 3, kisit, 12, double(TimeToMinute(QTime(1, 15, 40))), 4321});

    // LOGINID 4321 picks out this row from the demo world's own search history.
    const auto satir = satirlar("SELECT ID, KULLID, TERMINALNO, KISIT1, SONUC, AKTIFSURE, LOGINID, ZAMANI FROM TB_ARAMA"
                                " WHERE LOGINID = 4321");
    ASSERT_EQ(satir.size(), 1);
    const QSqlRecord &r = satir.first();
    // The caller gives no ID, so the database assigns a positive one.
    EXPECT_GT(r.value("ID").toInt(), 0);
    EXPECT_EQ(r.value("KULLID").toString(), QStringLiteral("P07"));
    EXPECT_EQ(r.value("TERMINALNO").toInt(), 3);
    EXPECT_EQ(r.value("KISIT1").toString(), kisit);
    EXPECT_EQ(r.value("SONUC").toInt(), 12);
    EXPECT_DOUBLE_EQ(r.value("AKTIFSURE").toDouble(), 75.0);
    // ZAMANI goes through IzgaraBicimi::tarihDegeri so that it compares as a QDateTime.
    const QDateTime zaman = IzgaraBicimi::tarihDegeri(r.value("ZAMANI")).toDateTime();
    EXPECT_GE(zaman, once);
    EXPECT_LE(zaman, QDateTime::currentDateTime().addSecs(2));
}

// Each TEST_P runs once per engine in MotorlarListesi, named by MotorTestAdi.
INSTANTIATE_TEST_SUITE_P(Motorlar, AramaOkumalariTest, ::testing::ValuesIn(MotorlarListesi()), MotorTestAdi());

} // namespace
