#include "appdb/SemaliMotorTesti.h"
#include "data/Sorgu.h"

#include <QDate>
#include <QDateTime>
#include <QSqlRecord>
#include <cmath>
#include <array>
#include <map>
#include <vector>

namespace {

// A movement of a fixture, days relative to today. vade INT_MIN: no due date.
struct Hareket
{
    const char *belge;
    int tarih, vade;
    double borc, alacak;
};
constexpr int VadeYok = -1000000;

// What the aging rule must leave open of a debt (hand-computed), in the order of the rows.
struct Acik
{
    const char *belge;
    double tutar;
    int gun;
};

struct Ornek
{
    const char *cari;
    const char *plasiyer;
    std::vector<Hareket> hareketler;
    std::vector<Acik> acik;
};

// Each customer is one case of the rule: credits pay the debts due first, whatever their
// own date; the open debts are listed by document date.
const std::vector<Ornek> &ornekler()
{
    static const std::vector<Ornek> liste{
        // Partial payment: 600 settles the oldest due debt in part. Balance 1200.
        {"ZY001", "PY1",
         {{"A1", -120, -90, 1000, 0}, {"A2", -40, -20, 500, 0}, {"A3", -5, 25, 300, 0}, {"AO", -30, -30, 0, 600}},
         {{"A1", 400, 90}, {"A2", 500, 20}, {"A3", 300, -25}}},
        // A credit dated before the debits still pays the one due first. Balance 50.
        {"ZY002", "PY1",
         {{"BO", -100, -100, 0, 250}, {"B1", -50, -20, 200, 0}, {"B2", -10, 20, 100, 0}},
         {{"B2", 50, -20}}},
        // A payment larger than every debt: nothing is open. Balance -200.
        {"ZY003", "PY2", {{"C1", -60, -30, 100, 0}, {"C2", -20, -10, 200, 0}, {"CO", -5, -5, 0, 500}}, {}},
        // Nothing due yet; the second more than 60 days ahead.
        {"ZY004", "PY2", {{"D1", -10, 30, 300, 0}, {"D2", -3, 61, 150, 0}}, {{"D1", 300, -30}, {"D2", 150, -61}}},
        // No due date: the document date is due. Balance 400.
        {"ZY005", "PY1",
         {{"E1", -120, VadeYok, 400, 0}, {"E2", -20, -5, 100, 0}, {"EO", -2, -2, 0, 100}},
         {{"E1", 300, 120}, {"E2", 100, 5}}},
        // Same due date and document date: the later entry is the newer debt. Balance 50.
        {"ZY006", "PY2", {{"F1", -30, -10, 100, 0}, {"F2", -30, -10, 100, 0}, {"FO", -1, -1, 0, 150}}, {{"F2", 50, 10}}},
        // The first document is not yet due, a later one is (due dates cross). Balance 700.
        {"ZY007", "PY1", {{"G1", -50, 40, 400, 0}, {"G2", -40, -35, 300, 0}}, {{"G1", 400, -40}, {"G2", 300, 35}}},
    };
    return liste;
}

// SQLite hands dates over as text, PostgreSQL as QDateTime.
QDate gunu(const QVariant &deger)
{
    return deger.metaType().id() == QMetaType::QDateTime ? deger.toDateTime().date()
                                                          : QDate::fromString(deger.toString().left(10), Qt::ISODate);
}

double yuvarla(double x)
{
    return std::round(x * 100) / 100;
}

// The aging procedures on hand-made customers: the rule, the outputs, who may ask, and that
// every place that ages a customer agrees with every other.
class YaslandirmaProsedurleriTest : public SemaliMotorTesti
{
protected:
    void SetUp() override
    {
        SemaliMotorTesti::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const QDate bugun = QDate::currentDate();
        for (const Ornek &o : ornekler()) {
            calistir("INSERT INTO tb_carisabit (cari_kod, cari_isim, PLASIYER_KODU, KOSUL_KODU, ADRES1, IL, ILCE, TEL1,"
                     " BOLGE, VADE_GUNU, CARI_DURUMU) VALUES (:K, :I, :P, 'K07', 'Sanayi Sitesi 4. Blok', 'KONYA',"
                     " 'SELÇUKLU', '0332 111 22 33', :B, 30, :D)",
                     {{"K", o.cari},
                      {"I", QStringLiteral("%1 Oto Yedek Parça").arg(o.cari)},
                      {"P", o.plasiyer},
                      {"B", QString::fromLatin1(o.plasiyer) == "PY1" ? "İç Anadolu" : "Ege"},
                      {"D", QString::fromLatin1(o.cari) == "ZY005" ? "B" : ""}});
            calistir("INSERT INTO TBLCASABIT (CARI_KOD, CARI_ISIM, KULL2S, KULL3S, KULL4S, KULL6S, KULL8S, KULL8N)"
                     " VALUES (:K, 'ERP adı', 'OPS-1', 'SCL-2', 'not', 'MKO-6', 'Limit', 1250.5)",
                     {{"K", o.cari}});
            for (const Hareket &h : o.hareketler)
                calistir("INSERT INTO TBLCAHAR (CARI_KOD, TARIH, VADE_TARIHI, BELGE_NO, ACIKLAMA, BORC, ALACAK)"
                         " VALUES (:C, :T, :V, :B, :A, :BORC, :ALACAK)",
                         {{"C", o.cari},
                          {"T", QDateTime(bugun.addDays(h.tarih), QTime(10, 0))},
                          {"V", h.vade == VadeYok ? QVariant(QMetaType::fromType<QDateTime>())
                                                  : QVariant(QDateTime(bugun.addDays(h.vade), QTime(0, 0)))},
                          {"B", h.belge},
                          {"A", QStringLiteral("%1 belgesi").arg(h.belge)},
                          {"BORC", h.borc},
                          {"ALACAK", h.alacak}});
        }
        calistir("INSERT INTO tb_plasiyer (plasiyer_giris_kodu, PLASIYER_KODU, KULLANICITIPI) VALUES"
                 " ('PY1', 'PY1', 1), ('PY2', 'PY2', 1), ('YON', NULL, 2)");
    }

    void calistir(const QString &sql, const QVariantMap &p = {})
    {
        Sorgu q(baglanti(), sql);
        for (auto it = p.cbegin(); it != p.cend(); ++it)
            q.bagla(it.key(), it.value());
        q.calistir();
    }
    QList<QSqlRecord> satirlar(const QString &sql, const QVariantMap &p = {})
    {
        Sorgu q(baglanti(), sql);
        for (auto it = p.cbegin(); it != p.cend(); ++it)
            q.bagla(it.key(), it.value());
        QList<QSqlRecord> liste;
        for (q.ac(); !q.sonda(); q.sonraki())
            liste << q.kayit();
        return liste;
    }

    // Logs in on the test's connection: a representative's or a customer's login code.
    void girisYap(const QString &kod, bool plasiyer)
    {
        calistir("INSERT INTO tb_oturum (kullanici_kodu, is_plasiyer, cari_kodu, plasiyer_kodu, terminal_no)"
                 " VALUES (:K, :P, :C, :PK, 1)",
                 {{"K", kod},
                  {"P", plasiyer},
                  {"C", plasiyer ? QVariant(QMetaType::fromType<QString>()) : QVariant(kod)},
                  {"PK", plasiyer && kod != "YON" ? QVariant(kod) : QVariant(QMetaType::fromType<QString>())}});
        baglanti().setOturumNo(satirlar("SELECT MAX(oturum_id) FROM tb_oturum").value(0).value(0).toLongLong());
    }

    struct Cagri
    {
        QList<QSqlRecord> satirlar;
        std::map<QString, QVariant> ciktilar;
    };
    Cagri cagir(const char *prosedur, const QString &cari, QStringList ciktiAdlari)
    {
        Sorgu q(baglanti());
        q.setProsedur(QString::fromLatin1(prosedur));
        q.bagla("CARIKOD", cari);
        Cagri c;
        for (q.ac(); !q.sonda(); q.sonraki())
            c.satirlar << q.kayit();
        for (const QString &ad : ciktiAdlari)
            c.ciktilar[ad] = q.cikti(ad);
        return c;
    }
    Cagri rapor(const QString &cari)
    {
        return cagir("qp_GetYaslandirma", cari,
                     {"GECIKMEGUN", "ODEMEVADE", "CARIISIM", "CARIADRES", "CARIL", "CARIILCE", "CARITEL", "CARIKOSULKOD"});
    }
    Cagri sekme(const QString &cari)
    {
        return cagir("qp_GetYaslandirmaRNK", cari,
                     {"GECIKMEGUN", "ODEMEVADE", "CARIISIM", "CARIKOSULKOD", "KULL2S", "KULL3S", "KULL4S", "KULL6S",
                      "KULL8S", "KULL8N"});
    }
    QList<QSqlRecord> bolge(const QVariant &plasiyer)
    {
        return satirlar("EXEC qp_BolgeYaslandirmaListesi :PLASIYERKODU", {{"PLASIYERKODU", plasiyer}});
    }
    double yaslandirmaToplami(const QString &cari, double bakiye, int vade, int ust)
    {
        return satirlar("SELECT dbo.qf_YaslandirmaToplami(:C, :B, :V, :U) AS G",
                        {{"C", cari}, {"B", bakiye}, {"V", vade}, {"U", ust}})
            .value(0)
            .value("G")
            .toDouble();
    }
    double bakiye(const QString &cari)
    {
        return satirlar("SELECT BAKIYE FROM VW_CARIBAKIYE WHERE CARI_KOD = :C", {{"C", cari}}).value(0).value(0).toDouble();
    }
};

TEST_P(YaslandirmaProsedurleriTest, CreditsPayTheDebtsDueFirst)
{
    girisYap("YON", true);
    for (const Ornek &o : ornekler()) {
        SCOPED_TRACE(o.cari);
        const Cagri r = rapor(o.cari);
        const Cagri s = sekme(o.cari);
        ASSERT_EQ(r.satirlar.size(), qsizetype(o.acik.size()));
        ASSERT_EQ(s.satirlar.size(), qsizetype(o.acik.size()));
        double toplam = 0;
        for (size_t i = 0; i < o.acik.size(); ++i) {
            const Acik &a = o.acik[i];
            const QSqlRecord &rs = r.satirlar[int(i)];
            const QSqlRecord &ss = s.satirlar[int(i)];
            toplam += a.tutar;
            EXPECT_EQ(rs.value("FISNO").toString(), QString::fromLatin1(a.belge));
            EXPECT_EQ(rs.value("ACIKLAMA").toString(), QStringLiteral("%1 belgesi").arg(a.belge));
            EXPECT_DOUBLE_EQ(rs.value("TUTAR").toDouble(), a.tutar) << a.belge;
            EXPECT_EQ(rs.value("GUN").toInt(), a.gun) << a.belge;
            EXPECT_DOUBLE_EQ(rs.value("ADAT").toDouble(), a.tutar * a.gun) << a.belge;
            EXPECT_NEAR(rs.value("TOPLAM").toDouble(), toplam, 0.001) << a.belge;
            EXPECT_EQ(gunu(rs.value("VADE")), QDate::currentDate().addDays(-a.gun)) << a.belge;
            EXPECT_EQ(gunu(ss.value("vade")), QDate::currentDate().addDays(-a.gun)) << a.belge;

            EXPECT_EQ(ss.value("fisno").toString(), QString::fromLatin1(a.belge));
            EXPECT_DOUBLE_EQ(ss.value("tutar").toDouble(), a.tutar) << a.belge;
            EXPECT_EQ(ss.value("gun").toInt(), a.gun) << a.belge;
            EXPECT_NEAR(ss.value("TOPLAM").toDouble(), toplam, 0.001) << a.belge;
            EXPECT_EQ(ss.value("Kirmizimi").toBool(), a.gun >= 0) << a.belge;
            EXPECT_EQ(ss.value("telafi").toInt(), std::max(a.gun, 0)) << a.belge;
        }
    }
}

TEST_P(YaslandirmaProsedurleriTest, OutputsDescribeTheCustomerAndTheDelay)
{
    girisYap("PY1", true);
    const QDate bugun = QDate::currentDate();
    // ZY001: due are 400 × 90 and 500 × 20 days → (36000 + 10000) / 900 = 51.1 → 51. The
    // open debts' average document date: (400 × -120 + 500 × -40 + 300 × -5) / 1200 = -57.9
    // → -58, plus the customer's 30 days.
    Cagri r = rapor("ZY001");
    EXPECT_EQ(r.ciktilar["GECIKMEGUN"].toInt(), 51);
    EXPECT_EQ(r.ciktilar["ODEMEVADE"].toDate(), bugun.addDays(-58 + 30));
    EXPECT_EQ(r.ciktilar["CARIISIM"].toString(), "ZY001 Oto Yedek Parça");
    EXPECT_EQ(r.ciktilar["CARIADRES"].toString(), "Sanayi Sitesi 4. Blok");
    EXPECT_EQ(r.ciktilar["CARIL"].toString(), "KONYA");
    EXPECT_EQ(r.ciktilar["CARIILCE"].toString(), "SELÇUKLU");
    EXPECT_EQ(r.ciktilar["CARITEL"].toString(), "0332 111 22 33");
    EXPECT_EQ(r.ciktilar["CARIKOSULKOD"].toString(), "K07");

    Cagri s = sekme("ZY001");
    EXPECT_EQ(s.ciktilar["GECIKMEGUN"].toInt(), 51);
    EXPECT_EQ(s.ciktilar["ODEMEVADE"].toDateTime(), QDateTime(bugun.addDays(-28), QTime(0, 0)));
    EXPECT_EQ(s.ciktilar["KULL2S"].toString(), "OPS-1");
    EXPECT_EQ(s.ciktilar["KULL3S"].toString(), "SCL-2");
    EXPECT_EQ(s.ciktilar["KULL4S"].toString(), "not");
    EXPECT_EQ(s.ciktilar["KULL6S"].toString(), "MKO-6");
    EXPECT_EQ(s.ciktilar["KULL8S"].toString(), "Limit");
    EXPECT_DOUBLE_EQ(s.ciktilar["KULL8N"].toDouble(), 1250.5);
    // The running average of the days: 90, then (36000 + 10000) / 900, then 21000 / 1200.
    const double ortalama[] = {90, 46000.0 / 900, (46000.0 - 7500) / 1200};
    ASSERT_EQ(s.satirlar.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(s.satirlar[i].value("ORTALAMA").toDouble(), yuvarla(ortalama[i]), 0.001) << i;

    // Nothing due yet: no delay; the first row of ZY007 is not due though a later one is.
    EXPECT_EQ(rapor("ZY004").ciktilar["GECIKMEGUN"].toInt(), 0);
    s = sekme("ZY007");
    ASSERT_EQ(s.satirlar.size(), 2);
    EXPECT_FALSE(s.satirlar[0].value("Kirmizimi").toBool());
    EXPECT_TRUE(s.satirlar[1].value("Kirmizimi").toBool());
    EXPECT_EQ(s.ciktilar["GECIKMEGUN"].toInt(), 35);

    // No open debt: no rows, no payment date.
    r = rapor("ZY003");
    EXPECT_TRUE(r.satirlar.isEmpty());
    EXPECT_TRUE(r.ciktilar["ODEMEVADE"].isNull());
}

TEST_P(YaslandirmaProsedurleriTest, OnlyALoginThatMaySeeTheCustomerGetsItsAging)
{
    // No login, another customer, another representative's customer: nothing at all.
    EXPECT_TRUE(rapor("ZY001").satirlar.isEmpty());
    girisYap("ZY002", false);
    EXPECT_TRUE(rapor("ZY001").satirlar.isEmpty());
    EXPECT_TRUE(sekme("ZY001").ciktilar["CARIISIM"].toString().isEmpty());
    EXPECT_EQ(rapor("ZY002").satirlar.size(), 1) << "his own";
    EXPECT_TRUE(bolge(QVariant(QMetaType::fromType<QString>())).isEmpty()) << "a customer lists no region";
    girisYap("PY2", true);
    EXPECT_TRUE(sekme("ZY001").satirlar.isEmpty());
    EXPECT_EQ(sekme("ZY004").satirlar.size(), 2);
}

TEST_P(YaslandirmaProsedurleriTest, RegionListSplitsTheOpenDebtIntoBands)
{
    girisYap("YON", true);
    const QVariant tumu(QMetaType::fromType<QString>());
    const QList<QSqlRecord> hepsi = bolge(tumu);
    QStringList kodlar;
    for (const QSqlRecord &r : hepsi)
        kodlar << r.value("CARI_KOD").toString();
    // By region ("Ege" before "İç Anadolu"), then code; every customer with a balance.
    EXPECT_EQ(kodlar, QStringList({"ZY003", "ZY004", "ZY006", "ZY001", "ZY002", "ZY005", "ZY007"}));

    const std::map<QString, std::array<double, 6>> bantlar{
        {"ZY001", {300, 0, 500, 0, 400, 0}}, {"ZY002", {50, 0, 0, 0, 0, 0}}, {"ZY003", {0, 0, 0, 0, 0, 0}},
        {"ZY004", {450, 0, 0, 0, 0, 0}},     {"ZY005", {0, 100, 0, 0, 0, 300}}, {"ZY006", {0, 50, 0, 0, 0, 0}},
        {"ZY007", {400, 0, 0, 300, 0, 0}}};
    for (const QSqlRecord &r : hepsi) {
        const QString kod = r.value("CARI_KOD").toString();
        SCOPED_TRACE(kod.toStdString());
        for (int i = 0; i < 6; ++i)
            EXPECT_DOUBLE_EQ(r.value(QStringLiteral("S%1").arg(i + 1)).toDouble(), bantlar.at(kod)[size_t(i)]) << i + 1;
        EXPECT_DOUBLE_EQ(r.value("BAKIYE").toDouble(), bakiye(kod));
        EXPECT_EQ(r.value("VADE").toInt(), 30);
        EXPECT_EQ(r.value("KOSUL_KODU").toString(), "K07");
        EXPECT_EQ(r.value("IL").toString(), "KONYA");
        EXPECT_EQ(r.value("KILIT").toString(), kod == "ZY005" ? "Fatura" : "");
        EXPECT_EQ(r.value("KOD_ACIKLAMA").toString(), r.value("PLASIYER_KODU").toString() == "PY1" ? "İç Anadolu" : "Ege");
    }

    // One representative's customers only; a representative's login never sees another's.
    EXPECT_EQ(bolge("PY2").size(), 3);
    girisYap("PY1", true);
    EXPECT_EQ(bolge(tumu).size(), 4) << "his restriction holds with a NULL code";
    EXPECT_TRUE(bolge("PY2").isEmpty());
}

// The customer panel's overdue amount, the overdue warning, the printed aging, the tab and the
// region bands are one rule: for every customer and every grace they agree to the kuruş.
TEST_P(YaslandirmaProsedurleriTest, EveryAgingFigureAgrees)
{
    girisYap("YON", true);
    std::map<QString, QSqlRecord> bolgeler;
    for (const QSqlRecord &r : bolge(QVariant(QMetaType::fromType<QString>())))
        bolgeler[r.value("CARI_KOD").toString()] = r;
    for (const Ornek &o : ornekler()) {
        SCOPED_TRACE(o.cari);
        const QString kod = QString::fromLatin1(o.cari);
        const Cagri r = rapor(kod);
        const Cagri s = sekme(kod);
        const QSqlRecord &b = bolgeler.at(kod);
        double s1den[7] = {0};
        for (int i = 6; i >= 1; --i)
            s1den[i - 1] = s1den[i] + b.value(QStringLiteral("S%1").arg(i)).toDouble();
        double toplam = 0, vadesiGelen = 0;
        for (int i = 0; i < r.satirlar.size(); ++i) {
            toplam += r.satirlar[i].value("TUTAR").toDouble();
            if (s.satirlar[i].value("Kirmizimi").toBool())
                vadesiGelen += s.satirlar[i].value("tutar").toDouble();
            EXPECT_DOUBLE_EQ(s.satirlar[i].value("tutar").toDouble(), r.satirlar[i].value("TUTAR").toDouble());
        }
        const double bak = bakiye(kod);
        EXPECT_NEAR(yaslandirmaToplami(kod, bak, -100000, 0), toplam, 0.005);
        EXPECT_NEAR(s1den[0], toplam, 0.005);
        if (!r.satirlar.isEmpty())
            EXPECT_NEAR(r.satirlar.last().value("TOPLAM").toDouble(), toplam, 0.005);
        EXPECT_NEAR(yaslandirmaToplami(kod, bak, 0, 0), vadesiGelen, 0.005);
        // The band limits as graces: 1, 16, 31, 46 and 91 days.
        const int sinirlar[] = {1, 16, 31, 46, 91};
        for (int i = 0; i < 5; ++i)
            EXPECT_NEAR(yaslandirmaToplami(kod, bak, sinirlar[i], 0), s1den[i + 1], 0.005) << sinirlar[i];
        for (int vade : {0, 20, 31}) {
            const auto uyari = satirlar("EXEC qp_VadeKontrolSistemi :CARIKOD,:VADE", {{"CARIKOD", kod}, {"VADE", vade}});
            ASSERT_EQ(uyari.size(), 1);
            EXPECT_NEAR(uyari[0].value("S1").toDouble(), yaslandirmaToplami(kod, bak, vade, 0), 0.005) << vade;
        }
    }
}

// The bound on the documents counted (the panel's 720 days): a debt booked earlier is left
// out whatever it owes; one within the bound counts with its open amount.
TEST_P(YaslandirmaProsedurleriTest, ScanBoundCountsRecentDocumentsOnly)
{
    const double bak = bakiye("ZY005");
    ASSERT_DOUBLE_EQ(bak, 400);
    EXPECT_DOUBLE_EQ(yaslandirmaToplami("ZY005", bak, 0, 0), 400);
    EXPECT_DOUBLE_EQ(yaslandirmaToplami("ZY005", bak, 0, 120), 400) << "120 days ago is within 120 days";
    EXPECT_DOUBLE_EQ(yaslandirmaToplami("ZY005", bak, 0, 119), 100) << "E1 is older than 119 days";
}

INSTANTIATE_TEST_SUITE_P(Motorlar, YaslandirmaProsedurleriTest, ::testing::ValuesIn(MotorlarListesi()), MotorTestAdi());

} // namespace
