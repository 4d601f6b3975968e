/*
 * Exercises qp_OdemeyeYonlendir and qp_OdemeIstekKaydet on each engine. SetUp adds the customers
 * of OdemeCarileri, marks ZO001 as pay-first and keeps the first four active product codes. Tests
 * build baskets with sepetKur, choose a login with girisYap, and read the basket's grand total
 * through sepetGorunumu. That total goes to istek, which calls the request procedure and returns
 * the request number and refusal text. istekSayisi, satirSayisi and sepetler read back what was
 * written, so a test can tell whether a call created a request, reused one or left everything
 * untouched.
 */
#include "appdb/DemoDunyaliMotorTesti.h"
#include "data/Baglanti.h"
#include "data/Sorgu.h"

#include <QSqlRecord>
#include <atomic>
#include <cmath>
#include <mutex>
#include <thread>

namespace {

// Customers of this test: ZO001 must pay first; P01 serves both, P02 neither.
constexpr EkCari OdemeCarileri[] = {
    {"ZO001", "Peşin Oto", "P01"},
    {"ZO002", "Vadeli Oto", "P01"},
};

// One basket row as a test writes it.
struct Satir
{
    int urun; // index into the test's products; -1: a product gone from the catalogue
    double miktar;
    // Written to sp_onay; sepetGorunumu keeps only rows where it is 1.
    int onay;
    double cepIsk = 0;
    double ozelFiyat = 0;
};

struct IstekSonucu
{
    // Stays -1 until istek reads the ODEMENO output. The tests treat 0 as a refusal and a positive
    // value as a request number.
    int no = -1;
    // The RED column of the first result row, empty when the procedure returns no row.
    QString red;
};

// qp_OdemeyeYonlendir and qp_OdemeIstekKaydet: who must pay first, what a request copies of
// the basket, one open request per basket state, and who may ask.
class OdemeProsedurleriTest : public DemoDunyaliMotorTesti
{
protected:
    void SetUp() override
    {
        DemoDunyaliMotorTesti::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        carileriEkle(OdemeCarileri);
        // Only ZO001 is set to pay first; ZO002 keeps what carileriEkle wrote.
        calistir("UPDATE tb_carisabit SET ONODEMELI = :E WHERE cari_kod = 'ZO001'", {{"E", true}});
        // The first four active codes in code order, used by index in every basket.
        for (const QSqlRecord &r : satirlar("SELECT STOK_KODU FROM TB_STOKSABIT WHERE AKTIF = TRUE ORDER BY STOK_KODU"))
            if (m_stok.size() < 4)
                m_stok << r.value(0).toString();
        ASSERT_EQ(m_stok.size(), 4);
    }

    void calistir(const QString &sql, const QVariantMap &p = {})
    {
        Sorgu q(baglanti(), sql);
        for (auto it = p.cbegin(); it != p.cend(); ++it)
            q.bagla(it.key(), it.value());
        q.calistir();
    }

    enum class Kim { Yok, ZO001, ZO002, P01, P02 };
    // Kim::Yok passes 0 as the session number to the fixture connection.
    void girisYap(Kim kim) { baglanti().setOturumNo(oturumAc(kim)); }
    // An open login of the kind given; its number (0: none).
    qint64 oturumAc(Kim kim)
    {
        if (kim == Kim::Yok)
            return 0;
        // Representative logins store their code in plasiyer_kodu and leave cari_kodu null;
        // customer logins do the reverse.
        const bool plasiyer = kim == Kim::P01 || kim == Kim::P02;
        const QString kod = kim == Kim::P01 ? "P01" : kim == Kim::P02 ? "P02" : kim == Kim::ZO001 ? "ZO001" : "ZO002";
        calistir("INSERT INTO tb_oturum (kullanici_kodu, is_plasiyer, cari_kodu, plasiyer_kodu, terminal_no)"
                 " VALUES (:K, :P, :C, :PK, 1)",
                 {{"K", kod},
                  {"P", plasiyer},
                  {"C", plasiyer ? QVariant(QMetaType::fromType<QString>()) : QVariant(kod)},
                  {"PK", plasiyer ? QVariant(kod) : QVariant(QMetaType::fromType<QString>())}});
        // The new login is taken as the highest oturum_id, so logins are opened one at a time on
        // the fixture connection.
        return satirlar("SELECT MAX(oturum_id) FROM tb_oturum").value(0).value(0).toLongLong();
    }

    void sepetKur(const QString &cari, std::initializer_list<Satir> liste)
    {
        // Deletes the customer's whole basket first, so calling this twice leaves only the second
        // list.
        calistir("DELETE FROM tb_sepet WHERE cari_kodu = :C", {{"C", cari}});
        for (const Satir &s : liste)
            calistir("INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, sp_onay, plasiyermi, plasiyer_kodu,"
                     " terminal_no, cep_isk, OZELFIYAT, kayit_id) VALUES (:C, :S, :M, :O, 'H', '', 1, :I, :OF, :C)",
                     {{"C", cari},
                      {"S", s.urun < 0 ? QStringLiteral("YOK-KATALOG") : m_stok[s.urun]},
                      {"M", s.miktar},
                      {"O", s.onay},
                      {"I", s.cepIsk},
                      {"OF", s.ozelFiyat}});
    }

    // ZO002's basket: marked rows with a cash discount and a special price, an unmarked row
    // and a marked product that left the catalogue.
    void ornekSepet()
    {
        // Five rows: product 0 ×3 marked; product 1 ×2 marked with cash discount 7.5; product 2 ×5
        // unmarked; product 3 ×1 marked with special price 123.45; a missing product ×4 marked.
        // Three marked rows of available products remain in sepetGorunumu.
        sepetKur("ZO002", {{0, 3, 1}, {1, 2, 1, 7.5}, {2, 5, 0}, {3, 1, 1, 0, 123.45}, {-1, 4, 1}});
    }

    // The basket as qp_Sepet lists it for the whole basket: the grand total and the marked
    // rows of available products, "stok=miktar@net".
    std::pair<double, QStringList> sepetGorunumu(const QString &cari)
    {
        // TUMU true lists the whole basket. The four totals are bound as 0.0 and read back with
        // cikti once the rows have been read.
        Sorgu q(baglanti(), "EXEC qp_Sepet :CARIKOD,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:TUMU,"
                            ":BRUTTUTAR,:SATIRISK,:TOPLAMISK,:KDV,:KAYIT_ID");
        q.bagla("CARIKOD", cari);
        q.bagla("PLASIYERMI", "H");
        q.bagla("PLASIYERKODU", "");
        q.bagla("TERMINALNO", 1);
        q.bagla("TUMU", true);
        for (const char *ad : {"BRUTTUTAR", "SATIRISK", "TOPLAMISK", "KDV"})
            q.bagla(ad, 0.0);
        q.bagla("KAYIT_ID", QVariant(QMetaType::fromType<QString>()));
        QStringList satirlar;
        for (q.ac(); !q.sonda(); q.sonraki())
            if (q.deger("sp_onay").toInt() == 1 && q.deger("URUN_YOK").toInt() == 0)
                satirlar << QStringLiteral("%1=%2@%3")
                                .arg(q.deger("stok_kodu").toString())
                                .arg(q.deger("miktar").toDouble())
                                .arg(q.deger("NETMALIYET").toDouble(), 0, 'f', 2);
        satirlar.sort();
        // Grand total is gross minus total discount plus VAT; for example, 100 − 10 + 18 = 108.
        const double genel = q.cikti("BRUTTUTAR").toDouble() - q.cikti("TOPLAMISK").toDouble() + q.cikti("KDV").toDouble();
        return {genel, satirlar};
    }

    // A request with the values of an order of the whole basket; degisen overrides them.
    IstekSonucu istek(const QString &cari, double tutar, const QVariantMap &degisen = {}, Baglanti *db = nullptr)
    {
        // These defaults describe a customer ordering the whole basket with note "Acil", branch
        // "1" and depot "3". Keys in degisen replace them before binding.
        QVariantMap p{{"CARIKOD", cari},     {"PLASIYERMI", "H"},      {"PLASIYERKODU", ""}, {"TERMINALNO", 1},
                      {"TUMU", true},        {"SIPARISNOT", "Acil"},   {"SEVKTIPI", ""},     {"SEVKFIRMA", ""},
                      {"GONDERENID", cari},  {"NAKLIYE", 0.0},         {"SUBEKODU", "1"},    {"DEPOKODU", "3"},
                      {"TUTAR", tutar},      {"ODEMENO", 0}};
        for (auto it = degisen.cbegin(); it != degisen.cend(); ++it)
            p.insert(it.key(), it.value());
        // db lets a thread call through its own connection instead of the fixture's.
        Sorgu q(db ? *db : baglanti(), "EXEC qp_OdemeIstekKaydet :CARIKOD,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:TUMU,"
                            ":SIPARISNOT,:SEVKTIPI,:SEVKFIRMA,:GONDERENID,:NAKLIYE,:SUBEKODU,:DEPOKODU,:TUTAR,:ODEMENO");
        for (auto it = p.cbegin(); it != p.cend(); ++it)
            q.bagla(it.key(), it.value());
        q.ac();
        IstekSonucu s;
        s.no = q.cikti("ODEMENO").toInt();
        s.red = q.bos() ? QString() : q.deger("RED").toString();
        return s;
    }

    // The requests of the test's customers (the demo world has payments of its own).
    int istekSayisi()
    {
        // LIKE 'ZO%' counts only this test's customers.
        return satirlar("SELECT COUNT(*) FROM tb_snlps_odeme WHERE CARI_KOD LIKE 'ZO%'").value(0).value(0).toInt();
    }
    // Counts every payment line in the table, with no customer filter.
    int satirSayisi() { return satirlar("SELECT COUNT(*) FROM tb_snlps_odemesatir").value(0).value(0).toInt(); }

    // Every basket row of the test's customers with all its columns.
    QStringList sepetler()
    {
        QStringList l;
        // Each row is every column joined with '|', in inckeyno order, so any changed value, added
        // row or removed row shows in a comparison.
        for (const QSqlRecord &r : satirlar("SELECT * FROM tb_sepet WHERE cari_kodu LIKE 'ZO%' ORDER BY inckeyno")) {
            QStringList alanlar;
            for (int i = 0; i < r.count(); ++i)
                alanlar << r.value(i).toString();
            l << alanlar.join('|');
        }
        return l;
    }

    QStringList m_stok;
};

TEST_P(OdemeProsedurleriTest, TheCustomerCardDecidesWhoPaysFirst)
{
    struct Durum
    {
        Kim kim;
        const char *cari;
        bool gerekli;
    } durumlar[] = {
        {Kim::ZO001, "ZO001", true},
        {Kim::ZO002, "ZO002", false},
        // A representative's order of a pay-first customer is paid first too.
        {Kim::P01, "ZO001", true},
        {Kim::P01, "ZO002", false},
        // A customer the login may not serve is never let past the payment.
        {Kim::P02, "ZO002", true},
        {Kim::Yok, "ZO002", true},
    };
    // Each case logs in anew. Column 0 is the pay-first flag, and column 1 must return the amount
    // unchanged.
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.cari);
        girisYap(d.kim);
        Sorgu q(baglanti(), "EXEC qp_OdemeyeYonlendir :CARIKOD,:TUTAR,:NAKLIYE,:PLASIYERMI");
        q.bagla("CARIKOD", d.cari);
        q.bagla("TUTAR", 1234.56);
        q.bagla("NAKLIYE", true);
        q.bagla("PLASIYERMI", d.kim == Kim::P01 || d.kim == Kim::P02);
        q.ac();
        ASSERT_FALSE(q.bos());
        EXPECT_EQ(q.deger(0).toBool(), d.gerekli);
        EXPECT_DOUBLE_EQ(q.deger(1).toDouble(), 1234.56);
    }
}

TEST_P(OdemeProsedurleriTest, AnOrderRequestCopiesTheMarkedRowsAsTheBasketPricesThem)
{
    ornekSepet();
    girisYap(Kim::ZO002);
    // The total and the three marked rows, taken before the request so the copy can be compared
    // with them.
    const auto [genel, gorunum] = sepetGorunumu("ZO002");
    ASSERT_GT(genel, 0);
    ASSERT_EQ(gorunum.size(), 3);
    const QStringList oncekiSepet = sepetler();

    const IstekSonucu s = istek("ZO002", genel);
    EXPECT_EQ(s.red, QString());
    ASSERT_GT(s.no, 0);

    const QSqlRecord baslik = satirlar("SELECT * FROM tb_snlps_odeme WHERE ODEME_NO = :N", {{"N", s.no}}).value(0);
    EXPECT_EQ(baslik.value("CARI_KOD").toString(), "ZO002");
    EXPECT_EQ(baslik.value("DURUM").toString(), "B");
    EXPECT_EQ(baslik.value("SIPARIS_NOT").toString(), "Acil");
    EXPECT_EQ(baslik.value("GONDEREN_ID").toString(), "ZO002");
    EXPECT_EQ(baslik.value("SUBE_KODU").toString(), "1");
    EXPECT_EQ(baslik.value("DEPO_KODU").toString(), "3");
    // Only the signature's length is checked.
    EXPECT_EQ(baslik.value("SEPET_IMZA").toString().size(), 64);
    // 0.005 is half a kuruş, the same margin the refusal test allows.
    EXPECT_LT(std::abs(baslik.value("TUTAR").toDouble() - genel), 0.005);

    QStringList kopya;
    for (const QSqlRecord &r : satirlar("SELECT stok_kodu, miktar, netfiyat FROM tb_snlps_odemesatir WHERE ODEME_NO = :N",
                                        {{"N", s.no}}))
        kopya << QStringLiteral("%1=%2@%3")
                     .arg(r.value(0).toString())
                     .arg(r.value(1).toDouble())
                     .arg(r.value(2).toDouble(), 0, 'f', 2);
    kopya.sort();
    EXPECT_EQ(kopya, gorunum);
    // Each line's rates lead from the list price to the net, as an order line's do.
    for (const QSqlRecord &r : satirlar("SELECT liste_fiat, netfiyat, isk1, isk2, isk3, isk4, isk5, isk6"
                                        " FROM tb_snlps_odemesatir WHERE ODEME_NO = :N",
                                        {{"N", s.no}})) {
        // Applies the six rates in turn: list price 200 with isk1 10 and isk2 5 gives 200 × 0.90 ×
        // 0.95 = 171.
        double fiyat = r.value(0).toDouble();
        for (int i = 2; i < 8; ++i)
            fiyat *= (100 - r.value(i).toDouble()) / 100;
        EXPECT_NEAR(fiyat, r.value(1).toDouble(), 1e-6);
    }
    // The request never touches the basket.
    EXPECT_EQ(sepetler(), oncekiSepet);
}

TEST_P(OdemeProsedurleriTest, OneOpenRequestPerBasketState)
{
    ornekSepet();
    girisYap(Kim::ZO002);
    const double genel = sepetGorunumu("ZO002").first;
    const IstekSonucu ilk = istek("ZO002", genel);
    ASSERT_GT(ilk.no, 0);
    // Counts taken after the first request, to show the repeat press writes nothing.
    const int istekler = istekSayisi(), kopyalar = satirSayisi();

    // Pressed again: the open request, nothing written.
    EXPECT_EQ(istek("ZO002", genel).no, ilk.no);
    EXPECT_EQ(istekSayisi(), istekler);
    EXPECT_EQ(satirSayisi(), kopyalar);

    // Another basket state: a quantity, a note of the order, the rows of the user only.
    struct Degisim
    {
        const char *ad;
        std::function<void()> yap;
        QVariantMap degisen;
    } degisimler[] = {
        {"quantity", [&] { calistir("UPDATE tb_sepet SET miktar = miktar + 1 WHERE cari_kodu = 'ZO002' AND sp_onay = 1"
                                    " AND stok_kodu = :S", {{"S", m_stok[0]}}); }, {}},
        {"note", [] {}, {{"SIPARISNOT", "Yarın teslim"}}},
        {"scope", [] {}, {{"TUMU", false}}},
    };
    QSet<int> numaralar{ilk.no};
    for (const Degisim &d : degisimler) {
        SCOPED_TRACE(d.ad);
        d.yap();
        // The total is re-read after each change, so the request is not refused for a changed
        // total.
        const double tutar = sepetGorunumu("ZO002").first;
        const IstekSonucu yeni = istek("ZO002", tutar, d.degisen);
        EXPECT_EQ(yeni.red, QString());
        EXPECT_FALSE(numaralar.contains(yeni.no)) << yeni.no;
        numaralar.insert(yeni.no);
        EXPECT_EQ(istek("ZO002", tutar, d.degisen).no, yeni.no);
    }

    // Once paid, the same basket state is a new request.
    calistir("UPDATE tb_snlps_odeme SET DURUM = 'O' WHERE CARI_KOD = 'ZO002'");
    const IstekSonucu odenmis = istek("ZO002", sepetGorunumu("ZO002").first);
    EXPECT_GT(odenmis.no, 0);
    EXPECT_FALSE(numaralar.contains(odenmis.no));
}

TEST_P(OdemeProsedurleriTest, ADirectPaymentIsAlwaysANewRequestWithoutLines)
{
    ornekSepet();
    girisYap(Kim::P01);
    // A direct payment: note "DIREK POS", representative flag, no whole-basket scope, blank branch
    // and depot, and a sender that is not the login.
    const QVariantMap direk{{"SIPARISNOT", "DIREK POS"}, {"PLASIYERMI", "E"}, {"TUMU", false}, {"SUBEKODU", ""},
                            {"DEPOKODU", ""},           {"GONDERENID", "baskasi"}};
    const IstekSonucu a = istek("ZO001", 0, direk);
    const IstekSonucu b = istek("ZO001", 0, direk);
    ASSERT_GT(a.no, 0);
    ASSERT_GT(b.no, 0);
    EXPECT_NE(a.no, b.no);
    // No lines at all, even though ZO002 has marked rows in its basket.
    EXPECT_EQ(satirSayisi(), 0);
    for (const QSqlRecord &r : satirlar("SELECT TUTAR, GONDEREN_ID, SEPET_IMZA FROM tb_snlps_odeme WHERE CARI_KOD = 'ZO001'")) {
        EXPECT_EQ(r.value(0).toDouble(), 0.0);
        // Who asked is the login, whatever the call says.
        EXPECT_EQ(r.value(1).toString(), "P01");
        // Direct requests carry no basket signature.
        EXPECT_TRUE(r.value(2).isNull());
    }
}

TEST_P(OdemeProsedurleriTest, RefusedRequestsWriteNothing)
{
    ornekSepet();
    // ZO001's only row is unmarked, which gives the "no marked rows" case.
    sepetKur("ZO001", {{0, 1, 0}});
    girisYap(Kim::ZO002);
    const double genel = sepetGorunumu("ZO002").first;
    const QStringList oncekiSepet = sepetler();

    struct Durum
    {
        const char *ad;
        Kim kim;
        const char *cari;
        double tutar;
        QVariantMap degisen;
        const char *red;
    } durumlar[] = {
        {"total changed", Kim::ZO002, "ZO002", genel + 0.01, {},
         "Sepet tutarı değişti, lütfen sepeti yenileyip tekrar gönderiniz."},
        {"total changed down", Kim::ZO002, "ZO002", genel - 0.006, {},
         "Sepet tutarı değişti, lütfen sepeti yenileyip tekrar gönderiniz."},
        {"no marked rows", Kim::ZO001, "ZO001", 0, {}, "Sipariş geçmek için en az bir tane stok işaretlemelisiniz..."},
        {"another customer", Kim::ZO001, "ZO002", genel, {}, "ZO002 kodlu cari için ödeme isteği kaydetme yetkiniz yok."},
        {"not his representative", Kim::P02, "ZO002", genel, {{"PLASIYERMI", "E"}},
         "ZO002 kodlu cari için ödeme isteği kaydetme yetkiniz yok."},
        {"no login", Kim::Yok, "ZO002", genel, {}, "ZO002 kodlu cari için ödeme isteği kaydetme yetkiniz yok."},
        {"direct, no login", Kim::Yok, "ZO002", 0, {{"SIPARISNOT", "DIREK POS"}},
         "ZO002 kodlu cari için ödeme isteği kaydetme yetkiniz yok."},
        {"posing as a representative", Kim::ZO002, "ZO002", genel, {{"PLASIYERMI", "E"}},
         "Ödeme isteği oturumunuzla uyuşmuyor."},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        girisYap(d.kim);
        const IstekSonucu s = istek(d.cari, d.tutar, d.degisen);
        EXPECT_EQ(s.no, 0);
        EXPECT_EQ(s.red, QString::fromUtf8(d.red));
        // Zero after every case means no case wrote a request or a line.
        EXPECT_EQ(istekSayisi(), 0);
        EXPECT_EQ(satirSayisi(), 0);
    }
    EXPECT_EQ(sepetler(), oncekiSepet);

    // Within half a kuruş the client's total is the server's.
    girisYap(Kim::ZO002);
    EXPECT_GT(istek("ZO002", genel + 0.004).no, 0);
}

TEST_P(OdemeProsedurleriTest, TwoPressesAtOnceFindOneRequest)
{
    ornekSepet();
    // Each round adds one to every quantity, so the basket state is new and exactly one new
    // request is expected.
    for (int tur = 0; tur < 4; ++tur) {
        SCOPED_TRACE(tur);
        calistir("UPDATE tb_sepet SET miktar = miktar + 1 WHERE cari_kodu = 'ZO002'");
        girisYap(Kim::ZO002);
        const double genel = sepetGorunumu("ZO002").first;
        const int once = istekSayisi();
        // The logins are made here: a connection belongs to the thread that opened it.
        const qint64 oturumlar[] = {oturumAc(Kim::ZO002), oturumAc(Kim::ZO002)};
        // Each thread opens its own connection, increments hazir and spins until both are ready,
        // so the two istek calls start as close together as possible. The catch also increments
        // hazir so that the other thread does not spin forever.
        std::atomic<int> hazir{0};
        std::mutex kilit;
        QStringList hatalar;
        // Each thread writes only its own slot; the slots are read after both joins.
        int numaralar[2] = {-1, -1};
        auto basan = [&](int i) {
            try {
                auto db = yeniBaglanti();
                db->setOturumNo(oturumlar[i]);
                ++hazir;
                while (hazir.load() < 2) {
                }
                numaralar[i] = istek("ZO002", genel, {}, db.get()).no;
            } catch (const std::exception &e) {
                // The mutex guards hatalar, the only value both threads write.
                std::lock_guard<std::mutex> k(kilit);
                hatalar << QString::fromUtf8(e.what());
                ++hazir;
            }
        };
        std::thread a(basan, 0);
        std::thread b(basan, 1);
        a.join();
        b.join();
        ASSERT_TRUE(hatalar.isEmpty()) << hatalar.join('\n').toStdString();
        EXPECT_GT(numaralar[0], 0);
        // Both presses must get the same number, and the count must rise by exactly one.
        EXPECT_EQ(numaralar[0], numaralar[1]);
        EXPECT_EQ(istekSayisi(), once + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Motorlar, OdemeProsedurleriTest, ::testing::ValuesIn(MotorlarListesi()), MotorTestAdi());

} // namespace
