/*
 * Checks the basket read procedures in SepetOkumalari against direct SQL on tb_sepet, against
 * qp_StokBilgiGetir and against the product card, once for each engine from MotorlarListesi. SetUp
 * clears the baskets of C0001 and C0002, then writes six products into C0001. The customer writes
 * four, the representative writes two, and one more row uses a code the catalogue lacks. C0002
 * also gets one row. Each test reads through a Kapsam that picks the customer's rows, the
 * representative's rows, or the whole basket. The tests rely on the fixed role each index 0..5 of
 * m_urunler gets in SetUp.
 */
#include "appdb/DemoDunyaliMotorTesti.h"
#include "data/Sorgu.h"
#include "orders/SepetOkumalari.h"
#include "orders/SepetYazimlari.h"

#include <QHash>
#include <QSet>
#include <QSqlRecord>
#include <cmath>

namespace {

using SepetOkumalari::Kapsam;

// Two writers fill one customer's basket: the customer at his terminal and a representative.
// The basket procedures are checked against the figures of qp_StokBilgiGetir, the product
// card and the stock table.
class SepetProsedurleriTest : public DemoDunyaliMotorTesti
{
protected:
    void SetUp() override
    {
        DemoDunyaliMotorTesti::SetUp();
        // Stops when the base fixture skipped this engine or already failed, since the connection
        // cannot be relied on then.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Starts both baskets empty, so rows left by an earlier run on the same database cannot
        // change the expected sets.
        yurut("DELETE FROM tb_sepet WHERE cari_kodu IN ('C0001', 'C0002')");
        // A customer whose condition has rows of its own products, and a price multiplier of
        // its own (which the search's net price must not take in).
        yurut("UPDATE tb_carisabit SET kl_carpan = 1.25, kl_iskcarpan = 3 WHERE cari_kod = 'C0001'");
        // The customer's condition code decides which products come first, so the basket holds
        // rows that the condition's own discounts apply to.
        const QString kosul = satirlar("SELECT KOSUL_KODU FROM tb_carisabit WHERE cari_kod = 'C0001'")
                                  .value(0).value(0).toString();
        QStringList urunler;
        for (const QSqlRecord &r : satirlar("SELECT STOK_KODU FROM tb_kosuliskonto WHERE KOSUL_KODU = :K"
                                            " AND STOK_KODU <> '' ORDER BY STOK_KODU",
                                            {{"K", kosul}}))
            urunler << r.value(0).toString();
        // Active, priced products are appended after the condition's products, skipping
        // duplicates, until the list holds eight; ordering by code keeps the choice the same on
        // every run.
        for (const QSqlRecord &r : satirlar("SELECT STOK_KODU FROM TB_STOKSABIT WHERE AKTIF = TRUE"
                                            " AND SATIS_FIAT1 > 0 ORDER BY STOK_KODU"))
            if (urunler.size() < 8 && !urunler.contains(r.value(0).toString()))
                urunler << r.value(0).toString();
        // Each of the indexes 0..5 has its own role below, so fewer than six products ends SetUp
        // fatally.
        ASSERT_GE(urunler.size(), 6);
        // For example, three condition products and five stock products give eight candidates;
        // only the first six are used.
        m_urunler = urunler.mid(0, 6);
        // The customer writes four products (one with a cash discount, one with a special
        // price, one unmarked), the representative two; and a product the catalogue no
        // longer has, and one it has taken off sale.
        yaz(m_urunler[0], 3, musteri);
        // A cash discount of 10 means the listed net price is 90 percent of the search's net
        // price, as the first test computes.
        yaz(m_urunler[1], 2, musteri, 10);
        // A special price of 5.5 replaces the net price outright, whatever the cash discount.
        yaz(m_urunler[2], 5, musteri, 0, 5.5);
        yaz(m_urunler[3], 1, musteri);
        yaz(m_urunler[4], 7, temsilci);
        yaz(m_urunler[5], 4, temsilci);
        yaz("YOK-0001", 9, musteri);
        // Unmarking product 3 keeps it in the list but takes it out of the totals and the
        // coverable amount.
        yurut("UPDATE tb_sepet SET sp_onay = 0 WHERE cari_kodu = 'C0001' AND stok_kodu = :S", {{"S", m_urunler[3]}});
        // Deactivating product 5 after writing it makes it appear as a product that is no longer
        // on sale (URUN_YOK = 1).
        yurut("UPDATE TB_STOKSABIT SET AKTIF = FALSE WHERE STOK_KODU = :S", {{"S", m_urunler[5]}});
        // Another customer's basket holds one of the products.
        yaz(m_urunler[0], 6, {"H", QString(), 0, "C0002"}, 0, 0, "C0002");
    }

    // Binds every entry of the map by its parameter name, then runs the statement.
    void yurut(const QString &sql, const QVariantMap &p = {})
    {
        Sorgu q(baglanti(), sql);
        for (auto it = p.cbegin(); it != p.cend(); ++it)
            q.bagla(it.key(), it.value());
        q.calistir();
    }

    // Writes one row through SepetYazimlari as the given writer, passing VarOlanSatir::Degistir
    // for a product already in the basket; the customer defaults to C0001.
    void yaz(const QString &stok, double miktar, const SepetYazani &yazan, double cep = 0, double ozel = 0,
             const QString &cari = QStringLiteral("C0001"))
    {
        ASSERT_TRUE(SepetYazimlari::yaz(baglanti(), {cari, stok, miktar, cep, QString(), ozel}, yazan,
                                        VarOlanSatir::Degistir));
    }

    struct Liste
    {
        QList<QSqlRecord> satirlar;
        SepetOkumalari::Toplamlar toplam;
    };

    // Walks the cursor from ac until sonda, then passes that same query to toplamlar, so the
    // totals describe exactly the rows just listed.
    Liste liste(const Kapsam &k)
    {
        auto q = SepetOkumalari::liste(baglanti(), k);
        Liste l;
        for (q->ac(); !q->sonda(); q->sonraki())
            l.satirlar << q->kayit();
        l.toplam = SepetOkumalari::toplamlar(*q);
        return l;
    }

    // Collects stock codes as a set, so the order of rows does not matter and duplicates merge.
    QSet<QString> kodlar(const QList<QSqlRecord> &satirlar)
    {
        QSet<QString> s;
        for (const QSqlRecord &r : satirlar)
            s << r.value("stok_kodu").toString();
        return s;
    }

    // Reads sp_onay straight from tb_sepet for one customer, bypassing SepetOkumalari; if a stock
    // code appears twice, the last row read wins.
    QHash<QString, int> onaylar(const QString &cari = QStringLiteral("C0001"))
    {
        QHash<QString, int> h;
        for (const QSqlRecord &r : satirlar("SELECT stok_kodu, sp_onay FROM tb_sepet WHERE cari_kodu = :C", {{"C", cari}}))
            h.insert(r.value(0).toString(), r.value(1).toInt());
        return h;
    }

    // The customer scope uses writer type H with no representative code; tumu switches between his
    // own rows and the whole basket.
    Kapsam musteriKapsami(bool tumu) const { return {"C0001", "H", QString(), 0, tumu}; }
    Kapsam temsilciKapsami(bool tumu) const { return {"C0001", "E", "P01", 1, tumu}; }

    // These writers match the two scopes above, so own-rows scopes find exactly the rows each of
    // them wrote.
    const SepetYazani musteri{QStringLiteral("H"), QString(), 0, QStringLiteral("C0001")};
    const SepetYazani temsilci{QStringLiteral("E"), QStringLiteral("P01"), 1, QStringLiteral("P01")};
    QStringList m_urunler;
};

TEST_P(SepetProsedurleriTest, ListsTheScopeAtTheSearchPricesAndTotalsTheMarkedRowsOnly)
{
    const struct
    {
        const char *durum;
        Kapsam kapsam;
        QList<int> urunler; // indexes into m_urunler
        bool yokDahil;      // the product gone from the catalogue is listed
    } durumlar[] = {
        {"the customer's own rows", musteriKapsami(false), {0, 1, 2, 3}, true},
        {"the representative's own rows", temsilciKapsami(false), {4, 5}, false},
        {"the whole basket, as the customer", musteriKapsami(true), {0, 1, 2, 3, 4, 5}, true},
        {"the whole basket, as the representative", temsilciKapsami(true), {0, 1, 2, 3, 4, 5}, true},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.durum);
        const Liste l = liste(d.kapsam);
        QSet<QString> beklenen;
        for (int i : d.urunler)
            beklenen << m_urunler[i];
        if (d.yokDahil)
            beklenen << "YOK-0001";
        EXPECT_EQ(kodlar(l.satirlar), beklenen);

        double brut = 0, isk = 0, kdv = 0, karsilanan = 0, karsilananKdv = 0;
        for (const QSqlRecord &r : l.satirlar) {
            const QString stok = r.value("stok_kodu").toString();
            SCOPED_TRACE(stok.toStdString());
            // Both the missing code and the deactivated product 5 must be flagged and carry no net
            // price; they are left out of every total.
            const bool yok = stok == "YOK-0001" || stok == m_urunler[5];
            EXPECT_EQ(r.value("URUN_YOK").toInt(), yok ? 1 : 0);
            if (yok) {
                EXPECT_TRUE(r.value("NETMALIYET").isNull());
                continue;
            }
            // The price the search shows this customer, to the last digit.
            const QSqlRecord bilgi = satirlar("EXEC qp_StokBilgiGetir :STOK_KODU,:CARIKOD",
                                              {{"STOK_KODU", stok}, {"CARIKOD", "C0001"}})
                                         .value(0);
            const double liste = bilgi.value("LISTE_FIAT").toDouble();
            const double aramaNet = bilgi.value("NETMALIYET").toDouble();
            // The VAT rate is derived as the VAT-inclusive net price divided by the net price; for
            // example, 120 / 100 gives 1.2.
            const double kdvOrani = bilgi.value("KDVNETMALIYET").toDouble() / aramaNet;
            const double cep = r.value("cep_isk").toDouble(), ozel = r.value("OZELFIYAT").toDouble();
            // For example, a search net price of 80 with a cash discount of 10 gives 80 * 90 / 100
            // = 72, while a special price of 5.5 gives 5.5.
            const double net = ozel > 0 ? ozel : aramaNet * (100 - cep) / 100;
            EXPECT_DOUBLE_EQ(r.value("Liste_fiat").toDouble(), liste);
            // Only rows without any discount or special price must match the search's figure
            // exactly, not just within tolerance.
            if (cep == 0 && ozel == 0)
                EXPECT_EQ(r.value("NETMALIYET").toDouble(), aramaNet) << "the search's net price, unrounded";
            EXPECT_NEAR(r.value("NETMALIYET").toDouble(), net, 1e-9);
            EXPECT_NEAR(r.value("KDVNETMALIYET").toDouble(), net * kdvOrani, 1e-9);
            const double miktar = r.value("miktar").toDouble();
            EXPECT_NEAR(r.value("NETTOPLAM").toDouble(), net * miktar, 1e-9);
            // Unmarked rows are checked for their prices, but they are left out of the totals.
            if (r.value("sp_onay").toInt() != 1)
                continue;
            // The gross total is counted at list price, and the discount as list price minus net
            // price, so gross minus discount plus VAT is the grand total.
            brut += liste * miktar;
            isk += (liste - net) * miktar;
            kdv += net * (kdvOrani - 1) * miktar;
            // A negative stock balance counts as zero; the coverable quantity is the smaller of
            // stock and quantity, so a balance of 2 against a quantity of 5 covers 2 * net.
            const double bakiye = std::max(0.0, r.value("STOK_BAKIYE").toDouble());
            karsilanan += std::min(bakiye, miktar) * net;
            karsilananKdv += std::min(bakiye, miktar) * net * (kdvOrani - 1);
        }
        EXPECT_NEAR(l.toplam.brut, brut, 1e-6);
        EXPECT_NEAR(l.toplam.toplamIsk, isk, 1e-6);
        EXPECT_NEAR(l.toplam.kdv, kdv, 1e-6);
        EXPECT_NEAR(l.toplam.genelToplam(), brut - isk + kdv, 1e-6);
        EXPECT_GT(l.toplam.brut, 0);

        // The coverable amount is read separately for the same scope and must equal the sum built
        // in the loop.
        const auto k = SepetOkumalari::karsilanabilir(baglanti(), d.kapsam);
        ASSERT_TRUE(k.has_value());
        EXPECT_NEAR(k->toplam, karsilanan, 1e-6);
        EXPECT_NEAR(k->kdv, karsilananKdv, 1e-6);
    }
}

TEST_P(SepetProsedurleriTest, MarkingWritesTheScopeOrOneRowOfTheCustomer)
{
    // Unmarking in the customer's scope leaves the representative's rows marked.
    SepetOkumalari::tumunuOnayla(baglanti(), musteriKapsami(false), false);
    QHash<QString, int> o = onaylar();
    for (int i : {0, 1, 2, 3})
        EXPECT_EQ(o.value(m_urunler[i]), 0) << i;
    EXPECT_EQ(o.value(m_urunler[4]), 1);
    EXPECT_EQ(o.value(m_urunler[5]), 1);
    EXPECT_EQ(onaylar("C0002").value(m_urunler[0]), 1) << "another customer's basket";

    // As the representative over the whole basket, marking reaches the customer's rows too, so
    // every row of C0001 ends up marked.
    SepetOkumalari::tumunuOnayla(baglanti(), temsilciKapsami(true), true);
    o = onaylar();
    for (const QString &s : o.keys())
        EXPECT_EQ(o.value(s), 1) << s.toStdString();

    // One row, by its key, only within the customer's basket.
    const qint64 anahtar = satirlar("SELECT inckeyno FROM tb_sepet WHERE cari_kodu = 'C0001' AND stok_kodu = :S",
                                    {{"S", m_urunler[2]}})
                               .value(0).value(0).toLongLong();
    // This key belongs to C0002's row; satirOnayla given C0001 must refuse it and leave that row
    // marked.
    const qint64 baskaAnahtar = satirlar("SELECT inckeyno FROM tb_sepet WHERE cari_kodu = 'C0002'").value(0).value(0).toLongLong();
    EXPECT_TRUE(SepetOkumalari::satirOnayla(baglanti(), "C0001", anahtar, false));
    EXPECT_FALSE(SepetOkumalari::satirOnayla(baglanti(), "C0001", baskaAnahtar, false));
    o = onaylar();
    EXPECT_EQ(o.value(m_urunler[2]), 0);
    EXPECT_EQ(o.value(m_urunler[1]), 1);
    EXPECT_EQ(onaylar("C0002").value(m_urunler[0]), 1);
    // Unmarking rows keeps them in the basket.
    EXPECT_FALSE(liste(musteriKapsami(true)).satirlar.isEmpty());
}

TEST_P(SepetProsedurleriTest, DeletingTakesTheScopeOrOneRowAndCanBeRepeated)
{
    // Only the representative's rows go, so the customer's four rows and the missing-product row
    // remain.
    SepetOkumalari::sil(baglanti(), temsilciKapsami(false));
    EXPECT_EQ(QSet<QString>(onaylar().keyBegin(), onaylar().keyEnd()),
              (QSet<QString>{m_urunler[0], m_urunler[1], m_urunler[2], m_urunler[3], "YOK-0001"}));

    const qint64 anahtar = satirlar("SELECT inckeyno FROM tb_sepet WHERE cari_kodu = 'C0001' AND stok_kodu = :S",
                                    {{"S", m_urunler[1]}})
                               .value(0).value(0).toLongLong();
    SepetOkumalari::satirSil(baglanti(), anahtar);
    SepetOkumalari::satirSil(baglanti(), anahtar); // a second delete finds nothing and fails nothing
    EXPECT_FALSE(onaylar().contains(m_urunler[1]));
    // Products 0, 2 and 3 and YOK-0001 remain.
    EXPECT_EQ(onaylar().size(), 4);

    EXPECT_TRUE(SepetOkumalari::doluMu(baglanti(), "C0001"));
    SepetOkumalari::sil(baglanti(), musteriKapsami(true));
    EXPECT_TRUE(onaylar().isEmpty());
    EXPECT_FALSE(SepetOkumalari::doluMu(baglanti(), "C0001"));
    EXPECT_EQ(onaylar("C0002").size(), 1) << "another customer's basket stays";
    // An empty basket still returns totals, with a gross total of zero.
    const Liste bos = liste(musteriKapsami(true));
    EXPECT_TRUE(bos.satirlar.isEmpty());
    EXPECT_EQ(bos.toplam.brut, 0);
}

TEST_P(SepetProsedurleriTest, ProductBasketsListEveryCustomerHoldingTheProduct)
{
    // C0001 holds product 0 with quantity 3 and C0002 with quantity 6, so exactly those two
    // name/code/quantity strings are expected.
    auto q = SepetOkumalari::urunSepetleri(baglanti(), m_urunler[0]);
    QSet<QString> musteriler;
    for (q->ac(); !q->sonda(); q->sonraki()) {
        EXPECT_EQ(q->deger("STOK_KODU").toString(), m_urunler[0]);
        musteriler << q->deger("CARI_ISIM").toString() + "/" + q->deger("KAYIT_ID").toString() + "/"
                          + q->deger("MIKTAR").toString();
    }
    const auto isim = [this](const char *kod) {
        return satirlar("SELECT cari_isim FROM tb_carisabit WHERE cari_kod = :C", {{"C", kod}}).value(0).value(0).toString();
    };
    EXPECT_EQ(musteriler, (QSet<QString>{isim("C0001") + "/C0001/3", isim("C0002") + "/C0002/6"}));
}

TEST_P(SepetProsedurleriTest, TheRepresentativesOpenBasketLookupIsRestrictedToHisQuotedCode)
{
    // A representative code containing a quote writes one row into C0002, so the restriction text
    // below is tested with quoted input.
    yaz(m_urunler[0], 1, {"E", "P'9", 1, "P'9"}, 0, 0, "C0002");
    const auto musteriler = [this](const QString &kod) {
        QSet<QString> s;
        for (const QSqlRecord &r :
             satirlar("SELECT cari_kodu FROM vw_pls_aciksepet where 1=1\n" + SepetOkumalari::plasiyerSepetKisiti(kod)))
            s << r.value(0).toString();
        return s;
    };
    QSet<QString> p01;
    for (const QSqlRecord &r : satirlar("SELECT cari_kodu FROM tb_sepet WHERE plasiyermi = 'E' AND plasiyer_kodu = 'P01'"))
        p01 << r.value(0).toString();
    ASSERT_TRUE(p01.contains("C0001"));
    EXPECT_EQ(musteriler("P01"), p01);
    EXPECT_EQ(musteriler("P'9"), QSet<QString>{"C0002"});
    // This input must match no basket at all, not widen the lookup to every row.
    EXPECT_TRUE(musteriler("' OR 1=1 --").isEmpty());
}

// Runs every test once for each engine in MotorlarListesi, named by MotorTestAdi.
INSTANTIATE_TEST_SUITE_P(Motorlar, SepetProsedurleriTest, ::testing::ValuesIn(MotorlarListesi()), MotorTestAdi());

} // namespace
