#include "OldurulenYazici.h"
#include "appdb/DemoDunyaliMotorTesti.h"
#include "data/Baglanti.h"
#include "data/Sorgu.h"
#include "data/VeritabaniHatasi.h"

#include <QHash>
#include <algorithm>
#include <QSqlRecord>
#include <atomic>
#include <mutex>
#include <thread>

namespace {

// Customers of this test: P01 serves the first two and the fourth, P02 the third.
constexpr EkCari AktarimCarileri[] = {
    {"ZA001", "Kaynak Oto", "P01"},
    {"ZA002", "Hedef Oto", "P01"},
    {"ZA003", "Baskasinin Oto", "P02"},
    {"ZA004", "Ikinci Hedef Oto", "P01"},
};

// A representative's session moving a basket back and forth between two customers, pass after
// pass, until the process is killed: ZA001's marked rows to ZA002, then ZA002's back.
const OldurulenYazici::Kayit aktarimYazici{"sepetAktarim", [](Baglanti &db, int tur) {
                                               if (tur == 0) {
                                                   Sorgu o(db, "SELECT MAX(oturum_id) FROM tb_oturum WHERE kullanici_kodu = 'P01'");
                                                   o.ac();
                                                   db.setOturumNo(o.deger(0).toLongLong());
                                               }
                                               Sorgu q(db, "EXEC qp_SepetCariDegisim :EskiCariKod,:YeniCariKod,:PLASIYERKODU,:TumSepet");
                                               q.bagla("EskiCariKod", tur % 2 == 0 ? "ZA001" : "ZA002");
                                               q.bagla("YeniCariKod", tur % 2 == 0 ? "ZA002" : "ZA001");
                                               q.bagla("PLASIYERKODU", "P01");
                                               q.bagla("TumSepet", true);
                                               q.ac();
                                           }};

// One basket row as a test writes it.
struct Satir
{
    const char *cari;
    const char *stok;
    double miktar;
    int onay;
    const char *plasiyermi;
    const char *plasiyerKodu;
    int terminal;
    double cepIsk = 0;
    const char *not_ = "";
};

// qp_SepetCariDegisim: which rows move, what a target row that holds the product becomes,
// who may move, and that a failure or a second mover never loses or doubles a row.
class SepetAktarimProsedurleriTest : public DemoDunyaliMotorTesti
{
protected:
    void SetUp() override
    {
        DemoDunyaliMotorTesti::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        carileriEkle(AktarimCarileri);
        for (const QSqlRecord &r : satirlar("SELECT STOK_KODU FROM TB_STOKSABIT ORDER BY STOK_KODU"))
            if (m_stok.size() < 5)
                m_stok << r.value(0).toString();
    }

    void calistir(const QString &sql, const QVariantMap &p = {})
    {
        Sorgu q(baglanti(), sql);
        for (auto it = p.cbegin(); it != p.cend(); ++it)
            q.bagla(it.key(), it.value());
        q.calistir();
    }

    // s0 … s4 of the products in code order.
    QString stok(const char *ad) const { return m_stok.value(QString::fromLatin1(ad).mid(1).toInt()); }

    void sepetKur(std::initializer_list<Satir> liste)
    {
        calistir("DELETE FROM tb_sepet WHERE cari_kodu LIKE 'ZA%'");
        for (const Satir &s : liste)
            calistir("INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, sp_onay, plasiyermi, plasiyer_kodu,"
                     " terminal_no, cep_isk, sp_not, kayit_id)"
                     " VALUES (:C, :S, :M, :O, :PM, :PK, :T, :I, :N, :PK)",
                     {{"C", s.cari},
                      {"S", stok(s.stok)},
                      {"M", s.miktar},
                      {"O", s.onay},
                      {"PM", s.plasiyermi},
                      {"PK", QString::fromLatin1(s.plasiyerKodu)},
                      {"T", s.terminal},
                      {"I", s.cepIsk},
                      {"N", QString::fromUtf8(s.not_)}});
    }

    // "cari:stok=miktar" of every test basket row, sorted, with the product's test name.
    QStringList sepetler()
    {
        QHash<QString, QString> ad;
        for (int i = 0; i < m_stok.size(); ++i)
            ad.insert(m_stok[i], QStringLiteral("s%1").arg(i));
        QStringList l;
        for (const QSqlRecord &r : satirlar("SELECT cari_kodu, stok_kodu, miktar FROM tb_sepet WHERE cari_kodu LIKE 'ZA%'"))
            l << QStringLiteral("%1:%2=%3")
                     .arg(r.value(0).toString(), ad.value(r.value(1).toString()), QString::number(r.value(2).toDouble()));
        l.sort();
        return l;
    }

    enum class Kim { Yok, Musteri, P01, P02, Destek };
    // An open login of the kind given; its number (0: none).
    qint64 oturum(Kim kim)
    {
        if (kim == Kim::Yok)
            return 0;
        const bool plasiyer = kim != Kim::Musteri;
        const QString kod = kim == Kim::P01 ? "P01" : kim == Kim::P02 ? "P02" : kim == Kim::Destek ? "DESTEK" : "ZA001";
        calistir("INSERT INTO tb_oturum (kullanici_kodu, is_plasiyer, cari_kodu, plasiyer_kodu, terminal_no)"
                 " VALUES (:K, :P, :C, :PK, 1)",
                 {{"K", kod},
                  {"P", plasiyer},
                  {"C", plasiyer ? QVariant(QMetaType::fromType<QString>()) : QVariant(kod)},
                  {"PK", plasiyer && kim != Kim::Destek ? QVariant(kod) : QVariant(QMetaType::fromType<QString>())}});
        return satirlar("SELECT MAX(oturum_id) FROM tb_oturum").value(0).value(0).toLongLong();
    }
    // The test's connection works for a login of the kind given from here on.
    void girisYap(Kim kim) { baglanti().setOturumNo(oturum(kim)); }

    QSqlRecord aktar(const QString &eski, const QString &yeni, const QString &kullanici, bool tumSepet,
                     Baglanti *db = nullptr)
    {
        Sorgu q(db ? *db : baglanti(), "EXEC qp_SepetCariDegisim :EskiCariKod,:YeniCariKod,:PLASIYERKODU,:TumSepet");
        q.bagla("EskiCariKod", eski);
        q.bagla("YeniCariKod", yeni);
        q.bagla("PLASIYERKODU", kullanici);
        q.bagla("TumSepet", tumSepet);
        q.ac();
        return q.kayit();
    }

    // ZA001: s0 marked by P01 at terminal 1, s1 unmarked, s2 marked by the customer, s3 marked
    // by P01 and already in ZA002's basket with a discount and a note.
    void ornekSepet()
    {
        sepetKur({{"ZA001", "s0", 2, 1, "E", "P01", 1},
                  {"ZA001", "s1", 3, 0, "E", "P01", 1},
                  {"ZA001", "s2", 4, 1, "H", "", 0},
                  {"ZA001", "s3", 5, 1, "E", "P01", 1, 7.5, "acil"},
                  {"ZA002", "s3", 20, 0, "H", "", 0, 12, "depodan"}});
    }

    QStringList m_stok;
};

TEST_P(SepetAktarimProsedurleriTest, OnlyTheMarkedRowsOfTheScopeMove)
{
    struct Durum
    {
        bool tumSepet;
        QStringList sonra;
        int aktarilan;
    } durumlar[] = {
        // The login's own marked rows: s0, and s3 added to the target's row.
        {false, {"ZA001:s1=3", "ZA001:s2=4", "ZA002:s0=2", "ZA002:s3=25"}, 2},
        // Every writer's marked rows.
        {true, {"ZA001:s1=3", "ZA002:s0=2", "ZA002:s2=4", "ZA002:s3=25"}, 3},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.tumSepet ? "whole basket" : "own rows");
        ornekSepet();
        girisYap(Kim::P01);
        const QSqlRecord sonuc = aktar("ZA001", "ZA002", "P01", d.tumSepet);
        EXPECT_EQ(sonuc.value("RED").toString(), QString());
        EXPECT_EQ(sonuc.value("AKTARILAN").toInt(), d.aktarilan);
        EXPECT_EQ(sepetler(), d.sonra);

        // The target's row keeps its discount, note and mark; the writer is the mover.
        const QSqlRecord hedef = satirlar("SELECT cep_isk, sp_not, sp_onay, kayit_id, plasiyermi FROM tb_sepet"
                                          " WHERE cari_kodu = 'ZA002' AND stok_kodu = :S",
                                          {{"S", stok("s3")}})
                                     .value(0);
        EXPECT_EQ(hedef.value("cep_isk").toDouble(), 12);
        EXPECT_EQ(hedef.value("sp_not").toString(), QStringLiteral("depodan"));
        EXPECT_EQ(hedef.value("sp_onay").toInt(), 0);
        EXPECT_EQ(hedef.value("kayit_id").toString(), QStringLiteral("P01"));
        EXPECT_EQ(hedef.value("plasiyermi").toString(), QStringLiteral("E"));
        // A row new to the target keeps its own.
        const QSqlRecord yeni = satirlar("SELECT cep_isk, sp_onay FROM tb_sepet WHERE cari_kodu = 'ZA002'"
                                         " AND stok_kodu = :S",
                                         {{"S", stok("s0")}})
                                    .value(0);
        EXPECT_EQ(yeni.value("sp_onay").toInt(), 1);
    }
}

TEST_P(SepetAktarimProsedurleriTest, WhoMayNotMoveMovesNothing)
{
    struct Durum
    {
        const char *ne;
        Kim kim;
        const char *yeni;
        const char *kullanici;
        const char *red;
    } durumlar[] = {
        {"a customer the representative does not serve", Kim::P01, "ZA003", "P01",
         "ZA003 kodlu cariye sepet aktarma yetkiniz yok."},
        {"a source the representative does not serve", Kim::P02, "ZA003", "P02",
         "ZA003 kodlu cariye sepet aktarma yetkiniz yok."},
        {"an unknown customer", Kim::P01, "ZZ999", "P01", "ZZ999 kodlu cariye sepet aktarma yetkiniz yok."},
        {"a user code that is not the login's", Kim::P01, "ZA002", "P02", "Sepet aktarma yetkiniz yok."},
        {"a customer login", Kim::Musteri, "ZA002", "ZA001", "Sepet aktarma yetkiniz yok."},
        {"no login", Kim::Yok, "ZA002", "P01", "Sepet aktarma yetkiniz yok."},
        {"the same customer", Kim::P01, "ZA001", "P01", "Yeni cari Kod girmelisiniz."},
        {"no customer", Kim::P01, "", "P01", "Yeni cari Kod girmelisiniz."},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ne);
        ornekSepet();
        const QStringList once = sepetler();
        girisYap(d.kim);
        const QSqlRecord sonuc = aktar("ZA001", d.yeni, d.kullanici, true);
        EXPECT_EQ(sonuc.value("RED").toString(), QString::fromUtf8(d.red));
        EXPECT_EQ(sonuc.value("AKTARILAN").toInt(), 0);
        EXPECT_EQ(sepetler(), once);
    }
    // Office staff serve every customer.
    ornekSepet();
    girisYap(Kim::Destek);
    EXPECT_EQ(aktar("ZA001", "ZA003", "destek", true).value("AKTARILAN").toInt(), 3);
}

// The second row would overflow the target's quantity: the first row, already moved, goes
// back, and both baskets are as they were.
TEST_P(SepetAktarimProsedurleriTest, AFailureHalfWayLeavesBothBasketsAsTheyWere)
{
    sepetKur({{"ZA001", "s0", 2, 1, "E", "P01", 1},
              {"ZA001", "s3", 5, 1, "E", "P01", 1},
              {"ZA002", "s3", 1e7 - 1, 1, "E", "P01", 1}});
    const QStringList once = sepetler();
    girisYap(Kim::P01);
    EXPECT_THROW(aktar("ZA001", "ZA002", "P01", false), VeritabaniHatasi);
    EXPECT_EQ(sepetler(), once);
    EXPECT_FALSE(baglanti().islemde());
}

// Two representatives' sessions move the same basket at once, to two customers: every row
// lands in exactly one of them, with its quantity, and nothing is lost.
// The program killed at any moment of a move: every product is in exactly one of the two
// baskets with its whole quantity; nothing lost, nothing doubled.
TEST_P(SepetAktarimProsedurleriTest, AMoveKilledHalfWayLosesOrDoublesNothing)
{
    sepetKur({{"ZA001", "s0", 1, 1, "E", "P01", 1},
              {"ZA001", "s1", 2, 1, "E", "P01", 1},
              {"ZA001", "s2", 3, 1, "E", "P01", 1},
              {"ZA001", "s3", 4, 1, "E", "P01", 1},
              {"ZA001", "s4", 5, 1, "E", "P01", 1}});
    oturum(Kim::P01);
    const QStringList once = sepetler();
    const auto urunler = [](const QStringList &satirlar) {
        QStringList l;
        for (const QString &s : satirlar)
            l << s.mid(s.indexOf(QLatin1Char(':')) + 1);
        l.sort();
        return l;
    };
    int bozuk = 0;
    const int gecis = OldurulenYazici::oldurerekCalistir(yeniBaglanti()->ayarlar(), "sepetAktarim", 8, [&] {
        const QStringList simdi = sepetler();
        if (urunler(simdi) != urunler(once))
            ++bozuk;
        // Each pass moves the whole basket: the rows are all on one side.
        const bool hepsiBirYerde = std::all_of(simdi.begin(), simdi.end(), [&](const QString &s) {
            return s.left(5) == simdi.constFirst().left(5);
        });
        if (!hepsiBirYerde)
            ++bozuk;
    });
    EXPECT_EQ(bozuk, 0) << "rows lost, doubled or split between the baskets";
    EXPECT_GT(gecis, 0) << "the writer never completed a move: nothing was tested";
}

TEST_P(SepetAktarimProsedurleriTest, TwoMovesAtOnceMoveEachRowOnce)
{
    for (int tur = 0; tur < 8; ++tur) {
        SCOPED_TRACE(tur);
        sepetKur({{"ZA001", "s0", 1, 1, "E", "P01", 1},
                  {"ZA001", "s1", 2, 1, "E", "P01", 1},
                  {"ZA001", "s2", 3, 1, "E", "P01", 1},
                  {"ZA001", "s3", 4, 1, "E", "P01", 1},
                  {"ZA001", "s4", 5, 0, "E", "P01", 1}});
        std::atomic<int> hazir{0};
        std::mutex kilit;
        QStringList hatalar;
        int toplam = 0;
        // The logins are made here: a connection belongs to the thread that opened it, and
        // each mover opens its own.
        const qint64 oturumlar[] = {oturum(Kim::P01), oturum(Kim::P01)};
        auto tasiyan = [&](const QString &hedef, qint64 oturumNo) {
            try {
                auto db = yeniBaglanti();
                db->setOturumNo(oturumNo);
                ++hazir;
                while (hazir.load() < 2) {
                }
                const int adet = aktar("ZA001", hedef, "P01", true, db.get()).value("AKTARILAN").toInt();
                std::lock_guard<std::mutex> k(kilit);
                toplam += adet;
            } catch (const std::exception &e) {
                std::lock_guard<std::mutex> k(kilit);
                hatalar << QString::fromUtf8(e.what());
                ++hazir;
            }
        };
        std::thread a([&] { tasiyan(QStringLiteral("ZA002"), oturumlar[0]); });
        std::thread b([&] { tasiyan(QStringLiteral("ZA004"), oturumlar[1]); });
        a.join();
        b.join();
        ASSERT_TRUE(hatalar.isEmpty()) << hatalar.join('\n').toStdString();
        EXPECT_EQ(toplam, 4);
        QHash<QString, int> kacKez;
        double miktar = 0;
        for (const QString &s : sepetler()) {
            const QString urun = s.section(':', 1).section('=', 0, 0);
            ++kacKez[urun];
            miktar += s.section('=', 1).toDouble();
            if (urun != QLatin1String("s4"))
                EXPECT_FALSE(s.startsWith(QLatin1String("ZA001"))) << s.toStdString();
        }
        for (const char *u : {"s0", "s1", "s2", "s3", "s4"})
            EXPECT_EQ(kacKez.value(QLatin1String(u)), 1) << u;
        EXPECT_EQ(miktar, 15);
    }
}

INSTANTIATE_TEST_SUITE_P(Motorlar, SepetAktarimProsedurleriTest, ::testing::ValuesIn(MotorlarListesi()), MotorTestAdi());

} // namespace
