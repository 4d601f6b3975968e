/*
 * Exercises the account-statement stored procedures on each engine, against the hand-worked
 * account that CariHareketFiksturu writes into the small demo world. SetUp sets the external
 * addresses, builds the fixture's products and movements, and logs the fixture customer in. Tests
 * that need another viewer call F::girisYap again, and TearDown resets the addresses. cariHareket
 * runs qp_CariHareket and gathers its rows plus the two output totals; the other procedures are
 * read through the base fixture's satirlar. The expected numbers follow from five movements:
 * debits of 300, 1000, 500.50 and 200, and one credit of 700.
 */
#include "appdb/CariHareketFiksturu.h"
#include "appdb/DemoDunyaliMotorTesti.h"
#include "common/DisAdresler.h"
#include "data/Baglanti.h"
#include "data/Sorgu.h"

#include <QElapsedTimer>
#include <algorithm>
#include <limits>

namespace {

namespace F = CariHareketFiksturu;

// The account-statement procedures on the hand-worked account of CariHareketFiksturu, on the
// small demo world, with the customer ZC001 logged in unless a test says otherwise.
class CariHareketProsedurleriTest : public DemoDunyaliMotorTesti
{
protected:
    void SetUp() override
    {
        DemoDunyaliMotorTesti::SetUp();
        // When the base set-up skipped or failed, there is no demo world to add to, so nothing
        // else runs.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The cargo base and the third value show up in the expected KARGOHTML links below, as the
        // link prefix and the musterino parameter, so these exact strings are part of the
        // expectations.
        DisAdresler::adresleriAyarla({QStringLiteral("https://portal.example"), QStringLiteral("https://kargo.example/"),
                                      QStringLiteral("123456789")});
        // Products the fixture creates; DocumentLines checks its line codes against these.
        m_urunler = F::kur(baglanti());
        // Logs in as the fixture customer, not as a representative (the false).
        F::girisYap(baglanti(), F::Cari, false);
    }
    void TearDown() override
    {
        // Clears the addresses set in SetUp before the base tears the world down, so the next test
        // starts without them.
        DisAdresler::adresleriSifirla();
        DemoDunyaliMotorTesti::TearDown();
    }

    // Rows and both output totals of one qp_CariHareket run.
    struct Ekstre
    {
        QList<QSqlRecord> satirlar;
        // Start at -1, so totals that were never read are not mistaken for zero totals.
        double borc = -1, alacak = -1;
    };
    Ekstre cariHareket(const QString &cari)
    {
        // TBORC and TALACAK are output parameters; binding 0.0 types them as double, and their
        // values are read only after every row has been fetched.
        Sorgu q(baglanti(), "EXEC qp_CariHareket :CARIKOD,:TBORC,:TALACAK");
        q.bagla("CARIKOD", cari);
        q.bagla("TBORC", 0.0);
        q.bagla("TALACAK", 0.0);
        Ekstre e;
        for (q.ac(); !q.sonda(); q.sonraki())
            e.satirlar << q.kayit();
        e.borc = q.cikti("TBORC").toDouble();
        e.alacak = q.cikti("TALACAK").toDouble();
        return e;
    }
    // Column names of a record match in any case.
    static QString metin(const QSqlRecord &r, const char *alan) { return r.value(QLatin1String(alan)).toString(); }
    static double sayi(const QSqlRecord &r, const char *alan) { return r.value(QLatin1String(alan)).toDouble(); }

    F::Urunler m_urunler;
};

// The rows come in date order (entry order within a day) with the running balance, the
// links of each document and the movement type; the totals are the sums.
TEST_P(CariHareketProsedurleriTest, StatementRowsRunningBalanceLinksAndTotals)
{
    const Ekstre e = cariHareket(F::Cari);
    struct Beklenen
    {
        const char *belge;
        double borc, alacak, bakiye;
        const char *ebelge, *kargo, *kargoAdresi, *tur;
    };
    // One entry per expected row, in statement order. The running balance accumulates debit minus
    // credit: 300, +1000 = 1300, +500.50 = 1800.50, -700 = 1100.50, +200 = 1300.50. Only F::Fatura
    // has an e-document (EBELGE). KodluFatura's cargo link carries its order number URL-encoded in
    // the query string.
    const Beklenen beklenen[] = {
        {F::EskiFatura, 300, 0, 300, "", "", "", "B"},
        {"DEVIR", 1000, 0, 1300, "", "", "", "A"},
        {F::Fatura, 500.50, 0, 1800.50, "Getir", "Getir",
         "https://kargo.example/iactive/mngkargo_gonderitakip.asp?txtSiparisNo=123456&musterino=123456789", "B"},
        {"TAHSILAT1", 0, 700, 1100.50, "", "", "", "L"},
        {F::KodluFatura, 200, 0, 1300.50, "", "Getir",
         "https://kargo.example/iactive/mngkargo_gonderitakip.asp?txtSiparisNo=1%2B%26%3D%209&musterino=123456789", "B"},
    };
    // ASSERT, so the indexed loop and the fixed row indexes below never read past the rows.
    ASSERT_EQ(e.satirlar.size(), int(std::size(beklenen)));
    for (int i = 0; i < e.satirlar.size(); ++i) {
        const QSqlRecord &r = e.satirlar[i];
        const Beklenen &b = beklenen[i];
        SCOPED_TRACE(b.belge);
        EXPECT_EQ(metin(r, "BELGE_NO"), QString::fromLatin1(b.belge));
        EXPECT_NEAR(sayi(r, "BORC"), b.borc, 1e-9);
        EXPECT_NEAR(sayi(r, "ALACAK"), b.alacak, 1e-9);
        // Balances are accumulated sums, hence the looser tolerance than for the single amounts.
        EXPECT_NEAR(sayi(r, "BAKIYE"), b.bakiye, 1e-6);
        EXPECT_EQ(metin(r, "EBELGE"), QString::fromLatin1(b.ebelge));
        EXPECT_EQ(metin(r, "KARGO"), QString::fromLatin1(b.kargo));
        EXPECT_EQ(metin(r, "KARGOHTML"), QString::fromLatin1(b.kargoAdresi));
        EXPECT_EQ(metin(r, "HAREKET_TURU"), QString::fromLatin1(b.tur));
        EXPECT_EQ(metin(r, "PLASIYER_KODU"), "P01");
        EXPECT_EQ(metin(r, "ACIKLAMA"), QStringLiteral("Hareket ") + b.belge);
    }
    // Row 2 is F::Fatura, the only row with an e-document; row 1 (DEVIR) has none.
    EXPECT_EQ(metin(e.satirlar[2], "UUID"), "uuid-zc-1");
    EXPECT_EQ(metin(e.satirlar[2], "TIP"), "EFATURA");
    EXPECT_TRUE(metin(e.satirlar[1], "UUID").isEmpty());
    // Dates are compared on their first ten characters (yyyy-MM-dd), whatever time part the engine
    // adds. EskiFatura is dated 20 December of last year.
    EXPECT_EQ(metin(e.satirlar[0], "TARIH").left(10), QString("%1-12-20").arg(F::yil() - 1));
    EXPECT_EQ(metin(e.satirlar[2], "VADE_TARIHI").left(10), QString("%1-03-07").arg(F::yil()));
    // Debits 300 + 1000 + 500.50 + 200 = 2000.50; credits 700.
    EXPECT_NEAR(e.borc, 2000.50, 1e-6);
    EXPECT_NEAR(e.alacak, 700, 1e-6);
}

// No movements, or a customer the login may not see: no rows, totals 0, on every
// procedure of the customer.
TEST_P(CariHareketProsedurleriTest, NoMovementsOrAnotherCustomerGivesNothing)
{
    struct Durum
    {
        const char *ad;
        const char *giris;
        bool plasiyer;
        const char *cari;
    };
    // Three viewers who must see nothing: a customer with no movements looking at himself, the
    // different customer C0002 asking for the fixture customer, and representative P01 logged in
    // as plasiyer.
    const Durum durumlar[] = {
        {"without movements", F::BosCari, false, F::BosCari},
        {"another customer's login", "C0002", false, F::Cari},
        {"a representative who does not serve him", "P01", true, F::Cari},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        // Each case logs in again; a login holds until the next girisYap.
        F::girisYap(baglanti(), d.giris, d.plasiyer);
        const Ekstre e = cariHareket(d.cari);
        EXPECT_TRUE(e.satirlar.isEmpty());
        EXPECT_EQ(e.borc, 0.0);
        EXPECT_EQ(e.alacak, 0.0);
        const QVariantMap cari{{"CARIKOD", QString::fromLatin1(d.cari)}};
        EXPECT_TRUE(satirlar("EXEC qp_GetAylikBorc :CARIKOD", cari).isEmpty());
        EXPECT_TRUE(satirlar("EXEC qp_OncekiSeneCariHareket :CARIKOD", cari).isEmpty());
        const auto toplam = satirlar("EXEC qp_OncekiSeneCariToplam :CARIKOD", cari);
        // The previous-year total still returns one row, with zeros, rather than no row.
        ASSERT_EQ(toplam.size(), 1);
        EXPECT_EQ(toplam[0].value(0).toDouble(), 0.0);
        EXPECT_EQ(toplam[0].value(1).toDouble(), 0.0);
        // Fixed literal arguments '1', 'C', 'F' and branch 0, the same values DocumentLines binds.
        EXPECT_TRUE(satirlar("EXEC qp_FaturaDetay :CARIKOD,'1','C','F',:NO,0",
                             {{"CARIKOD", QString::fromLatin1(d.cari)}, {"NO", QString::fromLatin1(F::Fatura)}})
                        .isEmpty());
    }
    // Management sees every customer.
    F::girisYap(baglanti(), "DESTEK", true);
    // DESTEK also logs in as plasiyer but, as management, sees all five rows of the fixture
    // customer.
    EXPECT_EQ(cariHareket(F::Cari).satirlar.size(), 5);
}

// The printable statement carries the same rows and totals and the customer's card.
TEST_P(CariHareketProsedurleriTest, PrintableStatementWithTheCustomersCard)
{
    // The printable variant adds five customer-card outputs, bound below as empty strings so that
    // they are typed as text.
    Sorgu q(baglanti(), "EXEC qp_CariHareketDokumu :CARIKOD,:TBORC,:TALACAK,:CARIISIM,:CARIADRES,:CARIL,:CARIILCE,:CARITEL");
    q.bagla("CARIKOD", QString::fromLatin1(F::Cari));
    for (const char *ad : {"TBORC", "TALACAK"})
        q.bagla(ad, 0.0);
    for (const char *ad : {"CARIISIM", "CARIADRES", "CARIL", "CARIILCE", "CARITEL"})
        q.bagla(ad, QString());
    QList<double> bakiyeler;
    for (q.ac(); !q.sonda(); q.sonraki())
        bakiyeler << q.deger("BAKIYE").toDouble();
    // Five rows, as in the plain statement; the last running balance is the same 1300.50.
    EXPECT_EQ(bakiyeler.size(), 5);
    EXPECT_NEAR(bakiyeler.value(4), 1300.50, 1e-6);
    EXPECT_NEAR(q.cikti("TBORC").toDouble(), 2000.50, 1e-6);
    EXPECT_NEAR(q.cikti("TALACAK").toDouble(), 700, 1e-6);
    EXPECT_EQ(q.cikti("CARIISIM").toString(), QString::fromUtf8(F::CariIsim));
    EXPECT_EQ(q.cikti("CARIADRES").toString(), "Sanayi Sitesi 4. Blok No: 12");
    EXPECT_EQ(q.cikti("CARIL").toString(), "ANKARA");
    EXPECT_EQ(q.cikti("CARIILCE").toString(), "YENİMAHALLE");
    EXPECT_EQ(q.cikti("CARITEL").toString(), "0 (312) 555 12 34");
}

// Last calendar year: its rows only, the balance running from 0, and its sums.
TEST_P(CariHareketProsedurleriTest, PreviousYearRowsAndTotals)
{
    // A credit of 120 on 1 March last year, inside last year's window.
    F::hareket(baglanti(), F::gun(F::yil() - 1, 3, 1), F::gun(F::yil() - 1, 3, 1), "TAHSILAT0", "D", 0, 120);
    // 31 December two years ago, one day before the window, so it must stay out.
    F::hareket(baglanti(), F::gun(F::yil() - 2, 12, 31), F::gun(F::yil() - 2, 12, 31), "ESKI", "B", 999, 0);
    const QVariantMap cari{{"CARIKOD", QString::fromLatin1(F::Cari)}};
    const auto rows = satirlar("EXEC qp_OncekiSeneCariHareket :CARIKOD", cari);
    // Only TAHSILAT0 and EskiFatura (20 December last year) fall in last year; DEVIR and this
    // year's invoices do not.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(metin(rows[0], "BELGE_NO"), "TAHSILAT0");
    // The balance restarts at 0: TAHSILAT0 gives -120, then EskiFatura's 300 gives 180.
    EXPECT_NEAR(rows[0].value(5).toDouble(), -120, 1e-9); // BAKIYE, by position
    EXPECT_NEAR(rows[1].value(5).toDouble(), 180, 1e-9);
    const auto toplam = satirlar("EXEC qp_OncekiSeneCariToplam :CARIKOD", cari);
    ASSERT_EQ(toplam.size(), 1);
    // Column 0 is last year's debits (300) and column 1 its credits (120).
    EXPECT_NEAR(toplam[0].value(0).toDouble(), 300, 1e-9);
    EXPECT_NEAR(toplam[0].value(1).toDouble(), 120, 1e-9);
}

// The open debt per month of the due date, the credits settling the earliest first.
TEST_P(CariHareketProsedurleriTest, OpenDebtPerDueMonth)
{
    const auto rows = satirlar("EXEC qp_GetAylikBorc :CARIKOD", {{"CARIKOD", QString::fromLatin1(F::Cari)}});
    const int y = F::yil();
    // Open debt is 2000.50 - 700 = 1300.50. March (F::Fatura, due 7 March) keeps its 500.50 and
    // April its 200. So January holds 1300 of debt, and the 700 of credit settling it first leaves
    // 600.
    const QList<QPair<QString, double>> beklenen = {
        {QString("01.01.%1 - 31.01.%1").arg(y), 600.00},
        {QString("01.03.%1 - 31.03.%1").arg(y), 500.50},
        {QString("01.04.%1 - 30.04.%1").arg(y), 200.00},
    };
    ASSERT_EQ(rows.size(), beklenen.size());
    for (int i = 0; i < rows.size(); ++i) {
        // Column 0 is the month as "first day - last day" in dd.MM.yyyy; column 1 is the open
        // amount.
        EXPECT_EQ(rows[i].value(0).toString(), beklenen[i].first);
        EXPECT_NEAR(rows[i].value(1).toDouble(), beklenen[i].second, 1e-6);
    }
    // Paid off entirely: nothing open.
    F::hareket(baglanti(), F::gun(y, 3, 2), F::gun(y, 3, 2), "TAHSILAT2", "L", 0, 1300.50);
    EXPECT_TRUE(satirlar("EXEC qp_GetAylikBorc :CARIKOD", {{"CARIKOD", QString::fromLatin1(F::Cari)}}).isEmpty());
}

// The lines of one document of the customer, with the product card's texts and the line
// amounts; other customers' lines and other document kinds of the same number stay out.
TEST_P(CariHareketProsedurleriTest, DocumentLines)
{
    // All six arguments are bound: the customer, document kind '1', 'C', 'F', the document number
    // and branch 0.
    const auto rows = satirlar("EXEC qp_FaturaDetay :CARIKOD,:FTIRSIP,:GCKOD,:BGTIP,:FATIRSNO,:SUBEKODU",
                               {{"CARIKOD", QString::fromLatin1(F::Cari)}, {"FTIRSIP", "1"}, {"GCKOD", "C"},
                                {"BGTIP", "F"}, {"FATIRSNO", QString::fromLatin1(F::Fatura)}, {"SUBEKODU", 0}});
    ASSERT_EQ(rows.size(), 2);
    // Reads the name from TBLSTSABIT, so the expectation does not hard-code demo names; an unknown
    // code yields an empty string, which the check after it rules out.
    const auto adi = [this](const QString &kod) {
        return satirlar("SELECT STOK_ADI FROM TBLSTSABIT WHERE STOK_KODU = :K", {{"K", kod}}).value(0).value(0).toString();
    };
    struct Beklenen
    {
        QString kod;
        double miktar, net, brut, isk1;
    };
    // Quantity, net, gross and first discount of each line; both lines carry a second discount of
    // 5.
    const Beklenen beklenen[] = {{m_urunler.birinci, 2, 200, 250, 10}, {m_urunler.ikinci, 3, 100.5, 120, 0}};
    for (int i = 0; i < 2; ++i) {
        const QSqlRecord &r = rows[i];
        EXPECT_EQ(metin(r, "STOK_KODU"), beklenen[i].kod);
        EXPECT_EQ(metin(r, "STOK_ADI"), adi(beklenen[i].kod));
        EXPECT_FALSE(metin(r, "STOK_ADI").isEmpty());
        EXPECT_NEAR(sayi(r, "STHAR_GCMIK"), beklenen[i].miktar, 1e-9);
        EXPECT_NEAR(sayi(r, "NETTUTAR"), beklenen[i].net, 1e-9);
        EXPECT_NEAR(sayi(r, "BRUT_TUTAR"), beklenen[i].brut, 1e-9);
        EXPECT_NEAR(sayi(r, "STHAR_SATISK"), beklenen[i].isk1, 1e-9);
        EXPECT_NEAR(sayi(r, "STHAR_SATISK2"), 5, 1e-9);
    }
    // A document without lines of that kind: no rows.
    EXPECT_TRUE(satirlar("EXEC qp_FaturaDetay :CARIKOD,'1','C','F',:NO,0",
                         {{"CARIKOD", QString::fromLatin1(F::Cari)}, {"NO", QString::fromLatin1(F::EskiFatura)}})
                    .isEmpty());
}

// The e-document of a sales invoice, only for a login that may see its customer.
TEST_P(CariHareketProsedurleriTest, ElectronicDocumentOfAnInvoice)
{
    const QVariantMap no{{"BELGENO", QString::fromLatin1(F::Fatura)}};
    auto rows = satirlar("EXEC qp_eBelgeBilgi :BELGENO", no);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(metin(rows[0], "TIP"), "EFATURA");
    EXPECT_EQ(metin(rows[0], "UUID"), "uuid-zc-1");
    // KodluFatura has no e-document, so there is no row.
    EXPECT_TRUE(satirlar("EXEC qp_eBelgeBilgi :BELGENO", {{"BELGENO", QString::fromLatin1(F::KodluFatura)}}).isEmpty());
    // The same invoice number, asked for by another customer's login, gives nothing.
    F::girisYap(baglanti(), "C0002", false);
    EXPECT_TRUE(satirlar("EXEC qp_eBelgeBilgi :BELGENO", no).isEmpty());
}

// A statement of 5,000 movements comes whole, with its totals, well inside 300 ms.
TEST_P(CariHareketProsedurleriTest, FiveThousandMovementsAreQuick)
{
    // A customer of its own, so the 5,000 rows do not mix with the fixture's account.
    F::calistir(baglanti(), "INSERT INTO tb_carisabit (cari_kod, cari_isim) VALUES ('ZC003', 'Toplu Oto')");
    // One transaction around the inserts, so they commit once instead of 5,000 times.
    baglanti().islemBaslat();
    Sorgu ekle(baglanti(), "INSERT INTO TBLCAHAR (CARI_KOD, TARIH, VADE_TARIHI, BELGE_NO, ACIKLAMA, BORC, ALACAK,"
                           " HAREKET_TURU) VALUES ('ZC003', :T, :T, :B, 'Toplu', :BO, :AL, :H)");
    double borc = 0, alacak = 0;
    // Every third movement (i % 3 == 2) is a payment, and amounts run from 10 to 106 by i % 97.
    // borc and alacak sum them as the procedure's totals must.
    for (int i = 0; i < 5000; ++i) {
        const bool odeme = i % 3 == 2;
        const double tutar = 10 + i % 97;
        (odeme ? alacak : borc) += tutar;
        // Three hours apart from 1 January last year: 5,000 rows span 15,000 hours, about 625
        // days. The statement therefore crosses into this year, and date order equals entry order.
        ekle.bagla("T", F::gun(F::yil() - 1, 1, 1).addSecs(3600LL * 3 * i));
        ekle.bagla("B", QString("ZB%1").arg(i, 8, 10, QLatin1Char('0')));
        ekle.bagla("BO", odeme ? 0.0 : tutar);
        ekle.bagla("AL", odeme ? tutar : 0.0);
        ekle.bagla("H", odeme ? "L" : "B");
        ekle.calistir();
    }
    baglanti().islemOnayla();
    // ZC003 is not the logged-in customer; management sees every customer.
    F::girisYap(baglanti(), "DESTEK", true);
    qint64 enAz = std::numeric_limits<qint64>::max();
    Ekstre e;
    // Takes the best of three runs, so a single slow run does not decide the time limit.
    for (int deneme = 0; deneme < 3; ++deneme) {
        QElapsedTimer sure;
        sure.start();
        e = cariHareket("ZC003");
        enAz = std::min(enAz, sure.elapsed());
    }
    ASSERT_EQ(e.satirlar.size(), 5000);
    EXPECT_NEAR(e.borc, borc, 1e-6);
    EXPECT_NEAR(e.alacak, alacak, 1e-6);
    // The final running balance equals total debit minus total credit.
    EXPECT_NEAR(sayi(e.satirlar.last(), "BAKIYE"), borc - alacak, 1e-6);
    EXPECT_LT(enAz, 300) << "ms for 5,000 movements";
}

// One instance per engine in MotorlarListesi, named by MotorTestAdi.
INSTANTIATE_TEST_SUITE_P(Motorlar, CariHareketProsedurleriTest, ::testing::ValuesIn(MotorlarListesi()), MotorTestAdi());

} // namespace
