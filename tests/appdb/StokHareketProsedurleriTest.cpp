/*
 * Checks qp_GetStokHareket and qp_GetCariStokHareket against movements read straight from TBLSTHAR
 * for one product. SetUp picks the product with the most movements and its three heaviest buyers
 * of the default year. It then regroups them so two share a firm and P02 while the third belongs
 * to P01. tablodan gives the product's movements in date-then-key order, and karsilastir replays
 * them to work out each row's quantities and running balance. girisYap inserts a login of a given
 * kind and sets it on the connection before a procedure call, since the login decides which rows
 * come back.
 */
#include "appdb/DemoDunyaliMotorTesti.h"
#include "data/Baglanti.h"
#include "data/Sorgu.h"

#include <QDateTime>
#include <QHash>
#include <algorithm>
#include <functional>
#include <tuple>
#include <cmath>

namespace {

// One movement as the table holds it.
struct Hareket
{
    qint64 no = 0;
    QDateTime tarih;
    QString gc, cari;
    double miktar = 0;
    // G is an incoming movement and any other code is outgoing, e.g. code C with miktar 5 gives
    // giris 0 and cikis 5.
    double giris() const { return gc == QLatin1String("G") ? miktar : 0; }
    double cikis() const { return gc == QLatin1String("G") ? 0 : miktar; }
};

// The movement procedures on the small demo world, checked against figures worked out here
// from TBLSTHAR, and the login's say over whose movements may be read.
class StokHareketProsedurleriTest : public DemoDunyaliMotorTesti
{
protected:
    void SetUp() override
    {
        DemoDunyaliMotorTesti::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The product moved most often, and the two customers that bought it most.
        QHash<QString, int> adet;
        for (const QSqlRecord &r : satirlar("SELECT STOK_KODU, COUNT(*) FROM TBLSTHAR GROUP BY STOK_KODU"))
            adet[r.value(0).toString()] = r.value(1).toInt();
        // max_element on the hash compares counts; a tie goes to whichever product comes first in
        // hash order.
        m_stok = std::max_element(adet.cbegin(), adet.cend()).key();
        QHash<QString, int> alicilar;
        // Only outgoing C movements of the default year count as purchases.
        for (const Hareket &h : tablodan())
            if (h.gc == QLatin1String("C") && h.tarih.date().year() == 2026)
                ++alicilar[h.cari];
        QList<QPair<int, QString>> sirali;
        for (auto it = alicilar.cbegin(); it != alicilar.cend(); ++it)
            sirali << qMakePair(it.value(), it.key());
        // Sorting the pairs in reverse puts the most purchases first, with ties broken by the
        // higher code.
        std::sort(sirali.rbegin(), sirali.rend());
        ASSERT_GE(sirali.size(), 3) << "the product needs three buyers";
        m_cari = sirali[0].second;
        m_ayniFirma = sirali[1].second;
        m_baskaFirma = sirali[2].second;
        // m_cari and m_ayniFirma are one firm; P01 serves the other firm, P02 the first.
        calistir("UPDATE tb_carisabit SET AYNICARI = '' WHERE AYNICARI = 'GRP-TEST'");
        // The group is cleared first, so only these two accounts share GRP-TEST, whatever an
        // earlier setup left in it.
        calistir("UPDATE tb_carisabit SET AYNICARI = 'GRP-TEST', PLASIYER_KODU = 'P02' WHERE cari_kod IN (:A, :B)",
                 {{"A", m_cari}, {"B", m_ayniFirma}});
        calistir("UPDATE tb_carisabit SET AYNICARI = '', PLASIYER_KODU = 'P01' WHERE cari_kod = :C", {{"C", m_baskaFirma}});
    }

    void calistir(const QString &sql, const QVariantMap &p = {})
    {
        Sorgu q(baglanti(), sql);
        for (auto it = p.cbegin(); it != p.cend(); ++it)
            q.bagla(it.key(), it.value());
        q.calistir();
    }

    QList<Hareket> tablodan()
    {
        QList<Hareket> liste;
        for (const QSqlRecord &r : satirlar("SELECT INCKEYNO, STHAR_TARIH, STHAR_GCKOD, STHAR_GCMIK, STHAR_CARIKOD"
                                            " FROM TBLSTHAR WHERE STOK_KODU = :S",
                                            {{"S", m_stok}}))
            liste << Hareket{r.value(0).toLongLong(), zaman(r.value(1)), r.value(2).toString(), r.value(4).toString(),
                             r.value(3).toDouble()};
        std::sort(liste.begin(), liste.end(),
                  [](const Hareket &a, const Hareket &b) { return std::tie(a.tarih, a.no) < std::tie(b.tarih, b.no); });
        return liste;
    }

    static QDateTime zaman(const QVariant &v)
    {
        // An engine may return the date as a QDateTime or as text. Text is cut to its first 19
        // characters and read as yyyy-MM-dd HH:mm:ss, dropping any fraction.
        if (v.metaType().id() == QMetaType::QDateTime)
            return v.toDateTime();
        return QDateTime::fromString(v.toString().left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }

    // A login of the kind given; the connection works for it from here on.
    enum class Kim { Yok, Musteri, KapaliMusteri, Plasiyer01, Plasiyer02, Yonetim };
    void girisYap(Kim kim)
    {
        if (kim == Kim::Yok) {
            baglanti().setOturumNo(0);
            return;
        }
        // Management logs in as a representative with no plasiyer_kodu.
        const bool plasiyer = kim == Kim::Plasiyer01 || kim == Kim::Plasiyer02 || kim == Kim::Yonetim;
        const QString kod = kim == Kim::Plasiyer01 ? "P01" : kim == Kim::Plasiyer02 ? "P02" : kim == Kim::Yonetim ? "DESTEK" : m_cari;
        calistir("INSERT INTO tb_oturum (kullanici_kodu, is_plasiyer, cari_kodu, plasiyer_kodu, terminal_no)"
                 " VALUES (:K, :P, :C, :PK, 1)",
                 {{"K", kod},
                  {"P", plasiyer},
                  {"C", plasiyer ? QVariant(QMetaType::fromType<QString>()) : QVariant(kod)},
                  {"PK", plasiyer && kim != Kim::Yonetim ? QVariant(kod) : QVariant(QMetaType::fromType<QString>())}});
        const qint64 no = satirlar("SELECT MAX(oturum_id) FROM tb_oturum").value(0).value(0).toLongLong();
        // A closed customer login is a real login given an exit time, so the procedures see one
        // that has ended.
        if (kim == Kim::KapaliMusteri)
            calistir("UPDATE tb_oturum SET cikis_zamani = GETDATE() WHERE oturum_id = :N", {{"N", no}});
        baglanti().setOturumNo(no);
    }

    // PLASIYERKODU goes in null, so whose rows come back is left to the login.
    QList<QSqlRecord> cariHareketleri(const QString &cari, const QString &yil = "2026")
    {
        return satirlar("EXEC qp_GetCariStokHareket :STOKKODU,:CARIKOD,:YIL,:PLASIYERKODU",
                        {{"STOKKODU", m_stok}, {"CARIKOD", cari}, {"YIL", yil}, {"PLASIYERKODU", QVariant(QMetaType::fromType<QString>())}});
    }
    QList<QSqlRecord> tumHareketler(const QString &yil = "2026")
    {
        // PLASIYERKODU is P01 even for management, yet P01 himself gets no rows in the permission
        // test. The argument therefore does not widen what a login sees.
        return satirlar("EXEC qp_GetStokHareket :STOKKODU,:SUBEKODU,:YIL,:PLASIYERKODU",
                        {{"STOKKODU", m_stok}, {"SUBEKODU", 0}, {"YIL", yil}, {"PLASIYERKODU", QStringLiteral("P01")}});
    }

    // The rows against the table's movements of the year that secili picks: the same
    // movements in date order, quantities in and out, the row's balance and the balance
    // after it (what the years before left, plus the year so far).
    void karsilastir(const QList<QSqlRecord> &satirlar_, int yil, const std::function<bool(const Hareket &)> &secili)
    {
        // Movements of earlier years fold into the opening balance, and later years are skipped.
        // For example, an opening balance of 10 followed by 4 in and 3 out gives YBAKIYE 14 on the
        // first row and 11 on the second.
        double bakiye = 0;
        QList<Hareket> yilin;
        for (const Hareket &h : tablodan()) {
            if (!secili(h))
                continue;
            if (h.tarih.date().year() < yil)
                bakiye += h.giris() - h.cikis();
            else if (h.tarih.date().year() == yil)
                yilin << h;
        }
        // Counts must match before rows are compared by position.
        ASSERT_EQ(satirlar_.size(), yilin.size());
        ASSERT_FALSE(yilin.isEmpty()) << "nothing to compare";
        for (int i = 0; i < yilin.size(); ++i) {
            const QSqlRecord &r = satirlar_[i];
            const Hareket &h = yilin[i];
            bakiye += h.giris() - h.cikis();
            SCOPED_TRACE(i);
            EXPECT_EQ(r.value("INCKEYNO").toLongLong(), h.no);
            EXPECT_DOUBLE_EQ(r.value("CLC_GIRIS_MIK").toDouble(), h.giris());
            EXPECT_DOUBLE_EQ(r.value("CLC_CIKIS_MIK").toDouble(), h.cikis());
            // BAKIYE is the row's own net quantity; YBAKIYE is the cumulative one.
            EXPECT_DOUBLE_EQ(r.value("BAKIYE").toDouble(), h.giris() - h.cikis());
            EXPECT_NEAR(r.value("YBAKIYE").toDouble(), bakiye, 1e-6);
            EXPECT_EQ(r.value("STHAR_GCKOD").toString(), h.gc);
            // KDVLI is the net price with tax: STHAR_NF 100 and STHAR_KDV 20 give 120.
            EXPECT_NEAR(r.value("KDVLI").toDouble(),
                        r.value("STHAR_NF").toDouble() * (100 + r.value("STHAR_KDV").toDouble()) / 100, 1e-6);
        }
    }

    QString m_stok, m_cari, m_ayniFirma, m_baskaFirma;
};

TEST_P(StokHareketProsedurleriTest, AllMovementsOfAYearWithRunningBalance)
{
    girisYap(Kim::Yonetim);
    for (int yil : {2026, 2025}) {
        SCOPED_TRACE(yil);
        // Both the default year and the year before must match the table.
        karsilastir(tumHareketler(QString::number(yil)), yil, [](const Hareket &) { return true; });
    }
    const auto satirlar_ = tumHareketler();
    bool girisVar = false, cikisVar = false;
    for (const QSqlRecord &r : satirlar_)
        (r.value("STHAR_GCKOD").toString() == "G" ? girisVar : cikisVar) = true;
    EXPECT_TRUE(girisVar && cikisVar) << "the product should have come in and gone out";
}

TEST_P(StokHareketProsedurleriTest, CustomerMovementsAreThatCustomersOnly)
{
    girisYap(Kim::Musteri);
    const QString cari = m_cari;
    karsilastir(cariHareketleri(cari), 2026, [cari](const Hareket &h) { return h.cari == cari; });
}

TEST_P(StokHareketProsedurleriTest, AYearNotInTheTableGivesNoRows)
{
    girisYap(Kim::Yonetim);
    EXPECT_TRUE(tumHareketler("1999").isEmpty());
    girisYap(Kim::Musteri);
    EXPECT_TRUE(cariHareketleri(m_cari, "1999").isEmpty());
}

// Whose movements a login may read: a customer his own firm's, a representative the
// customers he serves, management anybody's; every product's full list management only.
TEST_P(StokHareketProsedurleriTest, TheLoginDecidesWhoseMovementsComeBack)
{
    enum class Liste { Cari, Tum };
    enum class Hedef { Kendi, AyniFirma, BaskaFirma, Yok };
    struct Durum
    {
        const char *ad;
        Kim kim;
        Liste liste;
        Hedef hedef;
        bool gorur;
    };
    const Durum durumlar[] = {
        {"customer, own code", Kim::Musteri, Liste::Cari, Hedef::Kendi, true},
        {"customer, own firm's other account", Kim::Musteri, Liste::Cari, Hedef::AyniFirma, true},
        {"customer, another firm", Kim::Musteri, Liste::Cari, Hedef::BaskaFirma, false},
        {"customer, no code", Kim::Musteri, Liste::Cari, Hedef::Yok, false},
        {"logged-out customer, own code", Kim::KapaliMusteri, Liste::Cari, Hedef::Kendi, false},
        {"nobody logged in", Kim::Yok, Liste::Cari, Hedef::Kendi, false},
        {"representative, his customer", Kim::Plasiyer01, Liste::Cari, Hedef::BaskaFirma, true},
        {"representative, another's customer", Kim::Plasiyer01, Liste::Cari, Hedef::Kendi, false},
        {"other representative, his customer", Kim::Plasiyer02, Liste::Cari, Hedef::Kendi, true},
        {"management, any customer", Kim::Yonetim, Liste::Cari, Hedef::BaskaFirma, true},
        {"customer, every movement", Kim::Musteri, Liste::Tum, Hedef::Kendi, false},
        {"representative, every movement", Kim::Plasiyer01, Liste::Tum, Hedef::Kendi, false},
        {"management, every movement", Kim::Yonetim, Liste::Tum, Hedef::Kendi, true},
        {"nobody, every movement", Kim::Yok, Liste::Tum, Hedef::Kendi, false},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        girisYap(d.kim);
        // Hedef::Yok sends an empty customer code, which must return nothing.
        const QString cari = d.hedef == Hedef::Kendi       ? m_cari
                             : d.hedef == Hedef::AyniFirma ? m_ayniFirma
                             : d.hedef == Hedef::BaskaFirma ? m_baskaFirma
                                                            : QString();
        const auto satirlar_ = d.liste == Liste::Cari ? cariHareketleri(cari) : tumHareketler();
        EXPECT_EQ(!satirlar_.isEmpty(), d.gorur);
        // Rows of a customer list must all belong to the customer asked for, even for management.
        for (const QSqlRecord &r : satirlar_)
            if (d.liste == Liste::Cari)
                EXPECT_EQ(r.value("STHAR_CARIKOD").toString(), cari);
    }
}

INSTANTIATE_TEST_SUITE_P(Motorlar, StokHareketProsedurleriTest, ::testing::ValuesIn(MotorlarListesi()), MotorTestAdi());

} // namespace
