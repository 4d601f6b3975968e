/*
 * Tests qp_MuadilStok, on each engine, against the demo data. For a group key it must return the
 * group's active products, with the stocked ones first. Each row's prices, status texts, unit
 * divisors, image flag and stock balance must equal what qp_StokBilgiGetir and a direct sum over
 * TBLSTOKPH give for that product and customer. A second test checks the basket digits in
 * STOKICON, and a third checks that keys naming no group return nothing. gruplar picks the largest
 * groups, so each test has enough members to work with.
 */
#include "appdb/DemoDunyaliMotorTesti.h"
#include "data/Sorgu.h"

#include <QSet>
#include <QSqlRecord>

namespace {

// qp_MuadilStok on the small demo world: the group's active products, priced exactly as the
// add-to-basket dialog prices them (qp_StokBilgiGetir), and nothing for a key that is no group.
class MuadilSiparisProsedurleriTest : public DemoDunyaliMotorTesti
{
protected:
    // Binds every map entry by name before running; statements without parameters take the empty
    // map.
    void calistir(const QString &sql, const QVariantMap &p = {})
    {
        Sorgu q(baglanti(), sql);
        for (auto it = p.cbegin(); it != p.cend(); ++it)
            q.bagla(it.key(), it.value());
        q.calistir();
    }
    QList<QSqlRecord> muadilStok(const QString &cari, const QVariant &grup, bool plasiyer = false)
    {
        // ISPLASIYER defaults to false, the customer's own view.
        return satirlar("EXEC qp_MuadilStok :CARIKOD,:MUADILID,:ISPLASIYER",
                        {{"CARIKOD", cari}, {"MUADILID", grup}, {"ISPLASIYER", plasiyer}});
    }
    // The groups with the most active members, largest first.
    QStringList gruplar(int adet)
    {
        QStringList liste;
        // Only groups with at least three active members are considered, ordered by size and then
        // by MUADILID so the pick is repeatable. The first adet are kept, so with adet 3 and only
        // two such groups the list holds two entries.
        for (const QSqlRecord &r : satirlar("SELECT MUADILID FROM TB_STOKSABIT WHERE MUADILID > 0 AND AKTIF = TRUE"
                                            " GROUP BY MUADILID HAVING COUNT(*) >= 3 ORDER BY COUNT(*) DESC, MUADILID"))
            if (liste.size() < adet)
                liste << r.value(0).toString();
        return liste;
    }
};

TEST_P(MuadilSiparisProsedurleriTest, TheGroupsProductsWithTheSearchPrices)
{
    const QStringList grup = gruplar(3);
    ASSERT_EQ(grup.size(), 3) << "the world needs groups of three or more";
    // One member retired: it cannot be ordered, so it is not offered.
    const QString emekli = satirlar("SELECT MAX(STOK_KODU) FROM TB_STOKSABIT WHERE MUADILID = :G", {{"G", grup[0].toInt()}})
                               .value(0).value(0).toString();
    calistir("UPDATE TB_STOKSABIT SET AKTIF = FALSE WHERE STOK_KODU = :S", {{"S", emekli}});

    // Counts every row compared across both customers and all three groups. The final check
    // requires at least 18, so the loops cannot pass on empty results.
    int karsilastirilan = 0;
    // Two customers, because both procedures take the customer code and the prices are compared
    // for each.
    for (const QString &cari : {QStringLiteral("C0001"), QStringLiteral("C0005")}) {
        for (const QString &g : grup) {
            SCOPED_TRACE((cari + " group " + g).toStdString());
            const auto rows = muadilStok(cari, g);
            // The expected members are read straight from the table and compared as sets. Order is
            // checked only by the stocked-first rule below.
            QSet<QString> beklenen;
            for (const QSqlRecord &r : satirlar("SELECT STOK_KODU FROM TB_STOKSABIT WHERE MUADILID = :G AND AKTIF = TRUE",
                                                {{"G", g.toInt()}}))
                beklenen << r.value(0).toString();
            QSet<QString> gelen;
            // Turns true at the first row without a positive balance; any later stocked row fails.
            // For example, balances 5, 0, 3 fail on the third row.
            bool stokluBitti = false;
            for (const QSqlRecord &r : rows) {
                const QString stok = r.value("STOK_KODU").toString();
                gelen << stok;
                // The products with stock come first.
                const bool stoklu = r.value("STOK_BAKIYE").toDouble() > 0;
                EXPECT_FALSE(stoklu && stokluBitti) << stok.toStdString();
                stokluBitti = stokluBitti || !stoklu;

                // value(0) on an empty result gives an empty record, which the next assertion
                // reports.
                const QSqlRecord bilgi = satirlar("EXEC qp_StokBilgiGetir :STOK_KODU,:CARIKOD",
                                                  {{"STOK_KODU", stok}, {"CARIKOD", cari}})
                                             .value(0);
                ASSERT_FALSE(bilgi.isEmpty()) << stok.toStdString();
                EXPECT_NEAR(r.value("NETMALIYET").toDouble(), bilgi.value("NETMALIYET").toDouble(), 1e-9) << stok.toStdString();
                EXPECT_NEAR(r.value("KDVNETMALIYET").toDouble(), bilgi.value("KDVNETMALIYET").toDouble(), 1e-9) << stok.toStdString();
                for (const char *k : {"STOK_DURUM", "STOK_DURUM1", "STOK_DURUM2", "STOK_ADI"})
                    EXPECT_EQ(r.value(k).toString(), bilgi.value(k).toString()) << stok.toStdString() << " " << k;
                // The two procedures name these columns with different case (br1_payda against
                // BR1_PAYDA).
                EXPECT_EQ(r.value("br1_payda").toInt(), bilgi.value("BR1_PAYDA").toInt()) << stok.toStdString();
                EXPECT_EQ(r.value("br2_payda").toInt(), bilgi.value("BR2_PAYDA").toInt()) << stok.toStdString();
                EXPECT_EQ(r.value("IMG").toInt(), bilgi.value("IMG").toInt()) << stok.toStdString();
                // Balance is the entries minus the exits over all of the product's movement rows,
                // or 0 when it has none.
                const double bakiye = satirlar("SELECT COALESCE(SUM(TOP_GIRIS_MIK - TOP_CIKIS_MIK), 0) FROM TBLSTOKPH"
                                               " WHERE STOK_KODU = :S",
                                               {{"S", stok}})
                                          .value(0).value(0).toDouble();
                EXPECT_NEAR(r.value("STOK_BAKIYE").toDouble(), bakiye, 1e-9) << stok.toStdString();
                ++karsilastirilan;
            }
            EXPECT_EQ(gelen, beklenen);
            EXPECT_FALSE(gelen.contains(emekli));
        }
    }
    EXPECT_GE(karsilastirilan, 18);
    // A representative sees the customer's figures.
    EXPECT_EQ(muadilStok("C0001", grup[1], true).size(), muadilStok("C0001", grup[1], false).size());
}

TEST_P(MuadilSiparisProsedurleriTest, TheBasketDigitsSayWhoseBasketHoldsTheProduct)
{
    // value(0) gives an empty string when no group qualifies, which the assertion catches.
    const QString g = gruplar(1).value(0);
    ASSERT_FALSE(g.isEmpty());
    // Active members in code order; uyeler[0] and uyeler[1] exist because the group has at least
    // three.
    const QStringList uyeler = [&] {
        QStringList l;
        for (const QSqlRecord &r : satirlar("SELECT STOK_KODU FROM TB_STOKSABIT WHERE MUADILID = :G AND AKTIF = TRUE"
                                            " ORDER BY STOK_KODU",
                                            {{"G", g.toInt()}}))
            l << r.value(0).toString();
        return l;
    }();
    // Removes these two products from every customer's basket first, so the digits reflect only
    // the two rows inserted next.
    calistir("DELETE FROM tb_sepet WHERE stok_kodu IN (:A, :B)", {{"A", uyeler[0]}, {"B", uyeler[1]}});
    calistir("INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar) VALUES ('C0001', :S, 1)", {{"S", uyeler[0]}});
    calistir("INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar) VALUES ('C0002', :S, 1)", {{"S", uyeler[1]}});
    // The caller is C0001. The product in C0001's basket must show '3' and not '4', and the one in
    // C0002's basket '4' and not '3'; other members are not checked.
    for (const QSqlRecord &r : muadilStok("C0001", g)) {
        const QString stok = r.value("STOK_KODU").toString();
        const QString simge = r.value("STOKICON").toString();
        if (stok == uyeler[0]) {
            EXPECT_TRUE(simge.contains('3')) << simge.toStdString();
            EXPECT_FALSE(simge.contains('4')) << simge.toStdString();
        } else if (stok == uyeler[1]) {
            EXPECT_FALSE(simge.contains('3')) << simge.toStdString();
            EXPECT_TRUE(simge.contains('4')) << simge.toStdString();
        }
    }
}

TEST_P(MuadilSiparisProsedurleriTest, AKeyThatIsNoGroupGivesNoRows)
{
    // 0 is every product outside a group; the rest are no numbers or no groups.
    for (const QVariant &anahtar : {QVariant(QString()), QVariant(QStringLiteral("0")), QVariant(QStringLiteral("-1")),
                                    QVariant(QStringLiteral("abc")), QVariant(QStringLiteral("1 OR 1=1")),
                                    QVariant(QStringLiteral("1'; DELETE FROM tb_sepet; --")),
                                    QVariant(QStringLiteral("999999999"))})
        EXPECT_TRUE(muadilStok("C0001", anahtar).isEmpty()) << anahtar.toString().toStdString();
    // The key is padded with one blank on each side, for example " 17 ".
    EXPECT_FALSE(muadilStok("C0001", QStringLiteral(" %1 ").arg(gruplar(1).value(0))).isEmpty())
        << "blanks around a key do not matter";
}

INSTANTIATE_TEST_SUITE_P(Motorlar, MuadilSiparisProsedurleriTest, ::testing::ValuesIn(MotorlarListesi()), MotorTestAdi());

} // namespace
