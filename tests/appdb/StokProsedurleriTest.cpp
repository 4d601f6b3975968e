/*
 * Checks the stock procedures qp_StokBilgiGetir and qp_BekleyenSiparisMiktar, and the shared price
 * fragment UrunRakamlari::fiyatlar, on each engine in MotorlarListesi. The checks compare them
 * with figures the fixture works out itself from the demo tables. beklenenFiyat rebuilds a
 * customer's price from the product card, the condition discount rows and the running campaigns,
 * and beklenenStok rebuilds the per-depot stock states. fiyatlariKarsilastir then holds both the
 * procedure row and the fragment row against the rebuilt price. Tests that change tb_kampanya or
 * the order tables write through calistir first, so every expected figure is worked out after the
 * writes.
 */
#include "appdb/DemoDunyaliMotorTesti.h"
#include "demo/DemoDunyasi.h"
#include "appdb/prosedurler/StokProsedurleri.h"
#include "data/Sorgu.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <array>
#include <cmath>
#include <optional>

namespace {

// The product procedures on the small demo world, checked against figures worked out here
// from the tables themselves.
class StokProsedurleriTest : public DemoDunyaliMotorTesti
{
protected:

    // The first column of the first row (invalid when there is no row).
    QVariant deger(const QString &sql, const QVariantMap &p = {}) { return satirlar(sql, p).value(0).value(0); }

    // Collects the first column of every row as text, in the query's own order; a query with no
    // rows gives an empty list.
    QStringList kodlar(const QString &sql, const QVariantMap &p = {})
    {
        QStringList liste;
        for (const QSqlRecord &r : satirlar(sql, p))
            liste << r.value(0).toString();
        return liste;
    }

    // Runs a statement that returns nothing, binding each map entry by its key onto the Sorgu
    // before running it.
    void calistir(const QString &sql, const QVariantMap &p = {})
    {
        Sorgu q(baglanti(), sql);
        for (auto it = p.cbegin(); it != p.cend(); ++it)
            q.bagla(it.key(), it.value());
        q.calistir();
    }

    // Gives nullopt when the procedure returns no row, which the unknown-product test relies on;
    // more than one row fails the check, but the first row is still returned.
    std::optional<QSqlRecord> stokBilgi(const QString &stok, const QString &cari)
    {
        const auto r = satirlar("EXEC qp_StokBilgiGetir :STOK_KODU,:CARIKOD", {{"STOK_KODU", stok}, {"CARIKOD", cari}});
        if (r.isEmpty())
            return std::nullopt;
        EXPECT_EQ(r.size(), 1);
        return r.first();
    }

    // The shared price fragment as a list procedure uses it, for one product.
    QSqlRecord fiyat(const QString &stok, const QString &cari)
    {
        // The fragment is built with a filter on one product code, and the customer is bound as
        // CARIKOD; if no row comes back, value(0) gives an empty record after the failed check.
        const auto r = satirlar(UrunRakamlari::fiyatlar("s.STOK_KODU = :STOK"), {{"STOK", stok}, {"CARIKOD", cari}});
        EXPECT_EQ(r.size(), 1) << stok.toStdString();
        return r.value(0);
    }

    // No row at all is read as a pending quantity of zero.
    double bekleyen(const QString &stok, const QString &cari)
    {
        const auto r =
            satirlar("EXEC qp_BekleyenSiparisMiktar :STOKKODU,:CARIKODU", {{"STOKKODU", stok}, {"CARIKODU", cari}});
        return r.isEmpty() ? 0.0 : r.first().value(0).toDouble();
    }

    // Reads both a typed date-time and text whose first 19 characters are in yyyy-MM-dd HH:mm:ss
    // form; NULL gives an invalid date-time, which the campaign filter treats as an open bound.
    static QDateTime zaman(const QVariant &v)
    {
        if (v.isNull())
            return {};
        if (v.metaType().id() == QMetaType::QDateTime)
            return v.toDateTime();
        return QDateTime::fromString(v.toString().left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }

    // The level at which a discount row matched, where a lower value wins: a product row beats a
    // brand row, which beats a general row, and Yok means no row matched.
    enum class Kaynak { Urun, Marka, Genel, Yok };

    // liste is SATIS_FIAT1, net is the price after all seven rates and any campaign price, and
    // kdvli is net with VAT; oran holds ORAN1 to ORAN7; kampanya is 1 when a campaign price set
    // the net, 2 when only a campaign percentage applied, and 0 otherwise.
    struct Fiyat
    {
        double liste = 0, net = 0, kdvli = 0;
        std::array<double, 7> oran{};
        int kampanya = 0;
        Kaynak kaynak = Kaynak::Yok;
    };

    // The customer's price worked out from the product card, the condition rows and the
    // campaigns, without the procedure's SQL.
    Fiyat beklenenFiyat(const QString &stok, const QString &cari)
    {
        const QSqlRecord urun = satirlar("SELECT SATIS_FIAT1, KDV_ORANI, MARKA FROM TB_STOKSABIT WHERE STOK_KODU = :S",
                                         {{"S", stok}}).value(0);
        const QString marka = urun.value("MARKA").toString();
        const QString kosul =
            deger("SELECT KOSUL_KODU FROM tb_carisabit WHERE cari_kod = :C", {{"C", cari}}).toString();
        Fiyat f;
        f.liste = urun.value("SATIS_FIAT1").toDouble();

        std::optional<QSqlRecord> secilen;
        for (const QSqlRecord &r : satirlar("SELECT * FROM tb_kosuliskonto WHERE KOSUL_KODU = :K", {{"K", kosul}})) {
            const QString rs = r.value("STOK_KODU").toString(), rm = r.value("MARKA").toString();
            Kaynak k = Kaynak::Yok;
            // A row matches at product level only when it names this product and no brand. It
            // matches at brand level when it names no product but the product's own non-empty
            // brand, and generally when it names neither. A row naming both a product and a brand
            // never matches.
            if (rs == stok && rm.isEmpty())
                k = Kaynak::Urun;
            else if (rs.isEmpty() && rm == marka && !marka.isEmpty())
                k = Kaynak::Marka;
            else if (rs.isEmpty() && rm.isEmpty())
                k = Kaynak::Genel;
            // The comparison is strict, so the first row found at the best level is kept and a
            // later row of the same level does not replace it; a general row followed by a product
            // row ends on the product row.
            if (k != Kaynak::Yok && (f.kaynak == Kaynak::Yok || int(k) < int(f.kaynak))) {
                f.kaynak = k;
                secilen = r;
            }
        }
        // With no matching row every rate is zero, so before campaigns the net equals the list
        // price.
        for (int i = 0; i < 7; ++i)
            f.oran[size_t(i)] = secilen ? secilen->value(QStringLiteral("ORAN%1").arg(i + 1)).toDouble() : 0.0;

        // Campaigns are judged against the current clock, which is why the campaign test writes
        // dates relative to now.
        const QDateTime simdi = QDateTime::currentDateTime();
        double kmpOran = 0, kmpFiat = 0;
        for (const QSqlRecord &k : satirlar("SELECT * FROM tb_kampanya")) {
            const QDateTime bas = zaman(k.value("BASLANGIC")), bit = zaman(k.value("BITIS"));
            // A campaign that is inactive, has not started yet or has already ended is skipped; a
            // missing start or end leaves that side open.
            if (!k.value("AKTIF").toBool() || (bas.isValid() && bas > simdi) || (bit.isValid() && bit < simdi))
                continue;
            const QString ks = k.value("STOK_KODU").toString();
            const bool buUrun = ks == stok, buMarka = ks.isEmpty() && k.value("MARKA").toString() == marka;
            // The highest percentage among this product's and this brand's campaigns wins. A
            // campaign price counts only when the campaign names this product, and the lowest
            // positive price is kept.
            if ((buUrun || buMarka) && k.value("ISKONTO_ORANI").toDouble() > 0)
                kmpOran = qMax(kmpOran, k.value("ISKONTO_ORANI").toDouble());
            const double kf = k.value("KAMPANYA_FIYATI").toDouble();
            if (buUrun && kf > 0 && (kmpFiat == 0 || kf < kmpFiat))
                kmpFiat = kf;
        }
        // A campaign percentage replaces the fifth rate, whatever the condition row held there.
        if (kmpOran > 0)
            f.oran[4] = kmpOran;

        // Rates are applied one after another, not summed: list 100 with rates 10 and 5 gives 100
        // × 0.90 = 90, then 90 × 0.95 = 85.5.
        f.net = f.liste;
        for (const double o : f.oran)
            f.net = f.net * (100 - o) / 100;
        // A campaign price is used only when it undercuts the discounted net; otherwise the flag
        // still marks 2 if a percentage campaign applied.
        if (kmpFiat > 0 && kmpFiat < f.net) {
            f.net = kmpFiat;
            f.kampanya = 1;
        } else {
            f.kampanya = kmpOran > 0 ? 2 : 0;
        }
        // VAT goes on top of the net: a net of 85.5 with KDV_ORANI 20 gives 102.6.
        f.kdvli = f.net * (100 + urun.value("KDV_ORANI").toDouble()) / 100;
        return f;
    }

    // durum is VW_LISTE's state for the whole stock; depo holds the states of depot columns 1 to
    // 3.
    struct Stok
    {
        QString durum;
        std::array<QString, 3> depo;
    };

    // The depot states from the warehouse totals and the depot columns of tb_depo; the
    // state of the whole stock is VW_LISTE's.
    Stok beklenenStok(const QString &stok)
    {
        // Maps each depot code to its column; depots without a column get 0 from value() and add
        // only to the total.
        QHash<int, int> kolon;
        for (const QSqlRecord &d : satirlar("SELECT DEPO_KODU, KOLON FROM tb_depo WHERE KOLON IS NOT NULL"))
            kolon.insert(d.value(0).toInt(), d.value(1).toInt());
        double toplam = 0;
        std::array<double, 3> bakiye{};
        for (const QSqlRecord &p : satirlar("SELECT DEPO_KODU, TOP_GIRIS_MIK - TOP_CIKIS_MIK FROM TBLSTOKPH"
                                            " WHERE STOK_KODU = :S", {{"S", stok}})) {
            // toplam adds up every depot's balance, with or without a column.
            toplam += p.value(1).toDouble();
            const int k = kolon.value(p.value(0).toInt(), 0);
            if (k >= 1 && k <= 3)
                bakiye[size_t(k - 1)] += p.value(1).toDouble();
        }
        const double asgari =
            deger("SELECT ASGARI_STOK FROM TB_STOKSABIT WHERE STOK_KODU = :S", {{"S", stok}}).toDouble();
        Stok s;
        s.durum = deger("SELECT stok_durum FROM VW_LISTE WHERE stok_kodu = :S", {{"S", stok}}).toString();
        // A column above the minimum and positive is 1VAR, positive but not above the minimum is
        // 2KRT, and empty while the stock as a whole is positive is 5YOK. With no stock anywhere,
        // the column repeats the view's state. Example: minimum 5 with balances 8, 3 and 0 (total
        // 11) gives 1VAR, 2KRT and 5YOK.
        for (size_t d = 0; d < 3; ++d)
            s.depo[d] = bakiye[d] > asgari && bakiye[d] > 0 ? "1VAR"
                        : bakiye[d] > 0                      ? "2KRT"
                        : toplam > 0                         ? "5YOK"
                                                             : s.durum;
        return s;
    }

    // Checks the procedure's list, net and VAT-added prices, then the fragment's seven rates,
    // campaign flag and net; a missing procedure row ends this helper through the assertion, and
    // the caller carries on.
    void fiyatlariKarsilastir(const QString &stok, const QString &cari, const Fiyat &f)
    {
        SCOPED_TRACE(QStringLiteral("%1 for %2").arg(stok, cari).toStdString());
        const auto satir = stokBilgi(stok, cari);
        ASSERT_TRUE(satir.has_value());
        EXPECT_DOUBLE_EQ(satir->value("LISTE_FIAT").toDouble(), f.liste);
        // Nets are compared with a tolerance because the chained multiplications may round
        // differently in SQL.
        EXPECT_NEAR(satir->value("NETMALIYET").toDouble(), f.net, 1e-9);
        EXPECT_NEAR(satir->value("KDVNETMALIYET").toDouble(), f.kdvli, 1e-9);
        const QSqlRecord parca = fiyat(stok, cari);
        for (int i = 0; i < 7; ++i)
            EXPECT_DOUBLE_EQ(parca.value(QStringLiteral("ORAN%1").arg(i + 1)).toDouble(), f.oran[size_t(i)]) << i + 1;
        EXPECT_EQ(parca.value("KAMPANYA").toInt(), f.kampanya);
        EXPECT_NEAR(parca.value("NETMALIYET").toDouble(), f.net, 1e-9);
    }
};

TEST_P(StokProsedurleriTest, FiguresAgreeWithTheTablesForCustomersOfEveryKind)
{
    // C0001 has condition K02; another condition; C0005 has none; an unknown customer.
    const QString baskaKosul =
        kodlar("SELECT cari_kod FROM tb_carisabit WHERE KOSUL_KODU IS NOT NULL AND KOSUL_KODU <> 'K02'"
               " ORDER BY cari_kod").value(0);
    // Without a second condition the four kinds of customer would not all be covered.
    ASSERT_FALSE(baskaKosul.isEmpty());
    const QStringList cariler{"C0001", baskaKosul, "C0005", "ZZ999"};

    // Every 97th product, and the products with a row of their own in some condition.
    QStringList urunler = kodlar("SELECT STOK_KODU FROM TB_STOKSABIT ORDER BY STOK_KODU");
    // More than 1000 products makes the step of 97 pick at least eleven of them (indices 0 to
    // 970).
    ASSERT_GT(urunler.size(), 1000);
    QStringList ornek;
    for (qsizetype i = 0; i < urunler.size(); i += 97)
        ornek << urunler[i];
    // Adds the products that have a product-level row in C0001's or the other customer's
    // condition, so that Kaynak::Urun is reached; a product picked twice only repeats the same
    // checks.
    ornek << kodlar("SELECT STOK_KODU FROM tb_kosuliskonto k JOIN tb_carisabit c ON c.KOSUL_KODU = k.KOSUL_KODU"
                    " WHERE k.STOK_KODU <> '' AND c.cari_kod IN ('C0001', :C)", {{"C", baskaKosul}});

    // Collects the discount levels the sample reached; it is checked against all four levels at
    // the end.
    QSet<int> kaynaklar;
    for (const QString &cari : cariler) {
        for (const QString &stok : std::as_const(ornek)) {
            const Fiyat f = beklenenFiyat(stok, cari);
            kaynaklar.insert(int(f.kaynak));
            fiyatlariKarsilastir(stok, cari, f);
        }
    }

    // Stock and card figures do not depend on the customer.
    QSet<QString> depoDurumlari;
    for (const QString &stok : std::as_const(ornek)) {
        SCOPED_TRACE(stok.toStdString());
        const Stok s = beklenenStok(stok);
        const auto satir = stokBilgi(stok, "C0001");
        ASSERT_TRUE(satir.has_value());
        EXPECT_EQ(satir->value("STOK_DURUM").toString(), s.durum);
        EXPECT_EQ(satir->value("STOK_DURUM1").toString(), s.depo[0]);
        EXPECT_EQ(satir->value("STOK_DURUM2").toString(), s.depo[1]);
        depoDurumlari << s.depo[0] << s.depo[1];

        const QSqlRecord kart = satirlar("SELECT * FROM TB_STOKSABIT WHERE STOK_KODU = :S", {{"S", stok}}).value(0);
        EXPECT_EQ(satir->value("STOK_ADI").toString(), kart.value("STOK_ADI").toString());
        EXPECT_EQ(satir->value("OLCU_BR1").toString(), kart.value("OLCU_BR1").toString());
        EXPECT_DOUBLE_EQ(satir->value("BR1_PAYDA").toDouble(), kart.value("BR1_PAYDA").toDouble());
        EXPECT_DOUBLE_EQ(satir->value("BR2_PAYDA").toDouble(), kart.value("BR2_PAYDA").toDouble());
        // TSTOKDURUM comes from the card's FABRIKA_STOK, and IMG from RESIM_VAR.
        EXPECT_EQ(satir->value("TSTOKDURUM").toInt(), kart.value("FABRIKA_STOK").toInt());
        EXPECT_EQ(satir->value("IMG").toInt(), kart.value("RESIM_VAR").toInt());
    }
    // The sample reaches every level of the discount rule and several depot states.
    EXPECT_EQ(kaynaklar, (QSet<int>{int(Kaynak::Urun), int(Kaynak::Marka), int(Kaynak::Genel), int(Kaynak::Yok)}));
    // At least three distinct states across depot columns 1 and 2 show that the sample takes more
    // than one branch of the depot rule.
    EXPECT_GE(depoDurumlari.size(), 3);
}

TEST_P(StokProsedurleriTest, RunningCampaignsChangeThePrice)
{
    // Five products of five brands and C0001's prices for them with no campaign at all.
    const QStringList urunler =
        kodlar("SELECT MIN(STOK_KODU) FROM TB_STOKSABIT GROUP BY MARKA ORDER BY MIN(STOK_KODU)").mid(0, 5);
    // mid(0, 5) gives fewer than five codes when there are fewer brands, and the assertion stops
    // the test then.
    ASSERT_EQ(urunler.size(), 5);
    const QString cari = "C0001";
    // Removing every campaign first makes once hold campaign-free prices, which the campaign
    // prices below are derived from.
    calistir("DELETE FROM tb_kampanya");
    QList<Fiyat> once;
    for (const QString &u : urunler)
        once << beklenenFiyat(u, cari);

    // dun is this moment yesterday and yarin is this moment tomorrow, so a campaign from dun to
    // yarin is running now.
    const QDateTime dun = QDateTime::currentDateTime().addDays(-1), yarin = dun.addDays(2);
    // Each sampled product has a brand of its own, so the brand campaign reaches only the third
    // product.
    const QString marka = deger("SELECT MARKA FROM TB_STOKSABIT WHERE STOK_KODU = :S", {{"S", urunler[2]}}).toString();
    struct Durum
    {
        const char *ad;
        QVariant stok, marka;
        double oran, fiyat;
        bool aktif;
        QDateTime bas, bit;
        int kampanya; // expected for the product of the same index
    };
    // Each row targets the product at its own index. A net of 37.46 gives a price of
    // round(1873)/100 = 18.73, which undercuts it, so the flag is 1. Twice the net rounded up
    // gives ceil(74.92) = 75, which loses, so the flag is 0. The 12 percent brand campaign has no
    // end and gives 2. The switched-off and ended campaigns give 0.
    const Durum durumlar[] = {
        {"net price below the customer's", urunler[0], {}, 0, std::round(once[0].net * 50) / 100, true, dun, yarin, 1},
        {"net price above the customer's", urunler[1], {}, 0, std::ceil(once[1].net * 2), true, dun, yarin, 0},
        {"percentage on the brand", {}, marka, 12, 0, true, dun, {}, 2},
        {"switched off", urunler[3], {}, 30, 0, false, dun, yarin, 0},
        {"ended yesterday", urunler[4], {}, 30, 0, true, dun.addDays(-5), dun, 0},
    };
    // A missing product, brand or end date is written as a typed NULL, so the campaign filter sees
    // an open bound or an empty code.
    for (const Durum &d : durumlar)
        calistir("INSERT INTO tb_kampanya (STOK_KODU, MARKA, ACIKLAMA, ISKONTO_ORANI, KAMPANYA_FIYATI, BASLANGIC,"
                 " BITIS, AKTIF) VALUES (:S, :M, 'Test', :O, :F, :B, :E, :A)",
                 {{"S", d.stok.isValid() ? d.stok : QVariant(QMetaType::fromType<QString>())},
                  {"M", d.marka.isValid() ? d.marka : QVariant(QMetaType::fromType<QString>())},
                  {"O", d.oran},
                  {"F", d.fiyat},
                  {"B", d.bas},
                  {"E", d.bit.isValid() ? QVariant(d.bit) : QVariant(QMetaType::fromType<QDateTime>())},
                  {"A", d.aktif}});

    // The expected price is worked out again after the inserts, and its campaign flag must first
    // match the row's own expectation.
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(durumlar[i].ad);
        const Fiyat f = beklenenFiyat(urunler[i], cari);
        EXPECT_EQ(f.kampanya, durumlar[i].kampanya);
        fiyatlariKarsilastir(urunler[i], cari, f);
    }
    // Direct checks on the fragment: product 0's net is the campaign price, product 2's fifth rate
    // is the brand percentage, and product 1's net has not changed.
    EXPECT_DOUBLE_EQ(fiyat(urunler[0], cari).value("NETMALIYET").toDouble(), durumlar[0].fiyat);
    EXPECT_DOUBLE_EQ(fiyat(urunler[2], cari).value("ORAN5").toDouble(), 12.0);
    EXPECT_NEAR(fiyat(urunler[1], cari).value("NETMALIYET").toDouble(), once[1].net, 1e-9);
}

TEST_P(StokProsedurleriTest, UnknownProductGivesNoRow)
{
    // An unknown code, an empty code and a code holding a quote and a comment marker all give no
    // row.
    EXPECT_FALSE(stokBilgi("YOK-0000", "C0001").has_value());
    EXPECT_FALSE(stokBilgi("", "C0001").has_value());
    EXPECT_FALSE(stokBilgi("' OR 1=1 --", "C0001").has_value());
}

TEST_P(StokProsedurleriTest, PendingQuantityCountsOnlyWhatIsStillOpen)
{
    const QString stok = "TEST-BEKLEYEN", cari = "C0001";
    // Checked before any order rows are written.
    EXPECT_DOUBLE_EQ(bekleyen(stok, cari), 0.0) << "no order at all";

    struct ErpSatiri
    {
        const char *ad;
        const char *fisNo, *cari, *gcKod, *htur, *yedek6;
        double miktar, teslim;
        bool sayilir;
    };
    // Only open customer-order lines of C0001 count: 10 − 4 = 6 and 3 − 0 = 3. Lines with HTUR K,
    // another customer, C_YEDEK6 P, the order whose header is written below, GC code G, or full
    // delivery do not count.
    const ErpSatiri erp[] = {
        {"partly delivered", "TS0000000000001", "C0001", "C", "H", nullptr, 10, 4, true},
        {"second open line of the order", "TS0000000000001", "C0001", "C", "H", nullptr, 3, 0, true},
        {"closed line", "TS0000000000001", "C0001", "C", "K", nullptr, 5, 0, false},
        {"another customer's", "TS0000000000002", "C0002", "C", "H", nullptr, 7, 0, false},
        {"reserved line", "TS0000000000001", "C0001", "C", "H", "P", 11, 0, false},
        {"order closed from the ERP side", "TS0000000000003", "C0001", "C", "H", nullptr, 13, 0, false},
        {"supplier order", "TS0000000000004", "C0001", "G", "H", nullptr, 17, 0, false},
        {"delivered in full", "TS0000000000001", "C0001", "C", "H", nullptr, 19, 19, false},
    };
    // Only order TS0000000000003 gets a header; its one line is expected not to count.
    calistir("INSERT INTO TBLSIPAMAS (SUBE_KODU, FTIRSIP, FATIRS_NO, CARI_KODU, UPDATE_KODU)"
             " VALUES (0, '6', 'TS0000000000003', 'C0001', 'Y')");
    double beklenen = 0;
    for (const ErpSatiri &s : erp) {
        calistir("INSERT INTO TBLSIPATRA (FISNO, STHAR_FTIRSIP, STOK_KODU, STHAR_GCMIK, FIRMA_DOVTUT, STHAR_GCKOD,"
                 " STHAR_HTUR, STHAR_ACIKLAMA, STHAR_CARIKOD, C_YEDEK6)"
                 " VALUES (:F, '6', :S, :M, :T, :G, :H, :C, :C, :Y)",
                 {{"F", s.fisNo}, {"S", stok}, {"M", s.miktar}, {"T", s.teslim}, {"G", s.gcKod}, {"H", s.htur},
                  {"C", s.cari}, {"Y", s.yedek6 ? QVariant(s.yedek6) : QVariant(QMetaType::fromType<QString>())}});
        // An ERP line counts with what is still undelivered, not its whole quantity.
        if (s.sayilir)
            beklenen += s.miktar - s.teslim;
    }

    struct UygulamaSiparisi
    {
        int no;
        const char *durum;
        double miktar;
        bool sayilir;
    };
    // Application orders in states H and X count with their whole quantity, 2 + 1 = 3; states E
    // and S do not.
    const UygulamaSiparisi siparisler[] = {
        {900001, "H", 2, true}, {900002, "X", 1, true}, {900003, "E", 23, false}, {900004, "S", 29, false}};
    for (const UygulamaSiparisi &s : siparisler) {
        calistir("INSERT INTO tb_siparis (siparis_no, cari_kodu, onaylanmis) VALUES (:N, :C, :D)",
                 {{"N", s.no}, {"C", cari}, {"D", s.durum}});
        calistir("INSERT INTO tb_siparisdetay (siparis_no, cari_kodu, stok_kodu, miktar) VALUES (:N, :C, :S, :M)",
                 {{"N", s.no}, {"C", cari}, {"S", stok}, {"M", s.miktar}});
        if (s.sayilir)
            beklenen += s.miktar;
    }
    // 6 + 3 + 3 = 12; the assertion holds the table's own arithmetic, so a changed row shows up
    // here first.
    ASSERT_EQ(beklenen, 12.0);
    EXPECT_DOUBLE_EQ(bekleyen(stok, cari), beklenen);
    // The other customer's line of 7 counts only when asked for that customer.
    EXPECT_DOUBLE_EQ(bekleyen(stok, "C0002"), 7.0);
    EXPECT_DOUBLE_EQ(bekleyen("TEST-BASKA", cari), 0.0);
}

INSTANTIATE_TEST_SUITE_P(Motorlar, StokProsedurleriTest, ::testing::ValuesIn(MotorlarListesi()), MotorTestAdi());

} // namespace
