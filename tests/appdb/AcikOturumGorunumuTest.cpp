/*
 * Tests, once per database engine, that the VW_ACIK_OTURUM view lists only the sessions open on
 * the current database, each with its user code. On PostgreSQL the sessions are real connections
 * opened under fixed application names, plus one on another database; on the other engine they are
 * rows inserted into tb_oturum, one of them already logged out. The test checks the first list,
 * ends C002's session, and then polls until the view drops it.
 */
#include "appdb/SemaliMotorTesti.h"
#include "data/Sorgu.h"

#include <QElapsedTimer>
#include <QThread>

namespace {

// VW_ACIK_OTURUM: the sessions open on this database, with the user code of their
// application name ("<code>.t<terminal>.v<version>").
class AcikOturumGorunumuTest : public SemaliMotorTesti
{
protected:
    // "code|application name" of every row, in code order.
    QStringList oturumlar()
    {
        QStringList satirlar;
        // Sorting by code lets the result be compared with a fixed list by plain equality.
        Sorgu q(baglanti(), QStringLiteral("SELECT CARI_KOD, UYGULAMA_ADI FROM VW_ACIK_OTURUM ORDER BY CARI_KOD"));
        for (q.ac(); !q.sonda(); q.sonraki())
            satirlar << q.deger(QStringLiteral("CARI_KOD")).toString() + QLatin1Char('|')
                            + q.deger(QStringLiteral("UYGULAMA_ADI")).toString();
        return satirlar;
    }

    // A server notices a closed connection a moment later.
    bool bekle(const QStringList &beklenen)
    {
        QElapsedTimer sure;
        sure.start();
        // Polls every 50 ms and gives up after 5000 ms; it succeeds only on an exact match.
        while (oturumlar() != beklenen) {
            if (sure.elapsed() > 5000)
                return false;
            QThread::msleep(50);
        }
        return true;
    }
};

TEST_P(AcikOturumGorunumuTest, ListsTheOpenSessionsOfThisDatabaseWithTheirUserCodes)
{
    // On PostgreSQL a session exists only while its connection is open, so these must live until
    // the test ends.
    std::vector<std::unique_ptr<Baglanti>> acik;
    std::unique_ptr<Baglanti> baskaVeritabani;
    if (motor() == Motor::PostgreSQL) {
        for (const char *ad : {"C001.t3.v2.1.0.14", "C002.t1.v2.1.0.14", "P01.T2.v1.0.0.1", "banner"})
            acik.push_back(yeniBaglanti(false, QString::fromLatin1(ad)));
        // C009 is open on the "postgres" database, so it must not appear in the expected lists.
        BaglantiAyarlari baska = ayarlar();
        baska.veritabani = QStringLiteral("postgres");
        baska.uygulamaAdi = QStringLiteral("C009.t1.v1.0.0.1");
        baskaVeritabani = std::make_unique<Baglanti>(baska);
        baskaVeritabani->ac();
    } else {
        Sorgu(baglanti(), QStringLiteral("INSERT INTO tb_oturum (kullanici_kodu, terminal_no, uygulama_adi) VALUES "
                                         "('C001', 3, 'C001.t3.v2.1.0.14'), ('C002', 1, 'C002.t1.v2.1.0.14'), "
                                         "('P01', 2, 'P01.T2.v1.0.0.1'), ('banner', 0, 'banner')"))
            .calistir();
        // C009's cikis_zamani is already set, so the view must leave it out.
        Sorgu(baglanti(), QStringLiteral("INSERT INTO tb_oturum (kullanici_kodu, terminal_no, uygulama_adi, cikis_zamani) "
                                         "VALUES ('C009', 1, 'C009.t1.v1.0.0.1', GETDATE())"))
            .calistir(); // logged out
    }
    // A name without ".t" (the banner thread) is no user; the case of ".t" does not matter.
    EXPECT_EQ(oturumlar(), (QStringList{"C001|C001.t3.v2.1.0.14", "C002|C002.t1.v2.1.0.14", "P01|P01.T2.v1.0.0.1"}));

    // C002 leaves.
    if (motor() == Motor::PostgreSQL)
        acik[1]->kapat();
    else
        Sorgu(baglanti(), QStringLiteral("UPDATE tb_oturum SET cikis_zamani = GETDATE() WHERE kullanici_kodu = 'C002'"))
            .calistir();
    // On failure, prints the last rows seen, joined by commas.
    EXPECT_TRUE(bekle({"C001|C001.t3.v2.1.0.14", "P01|P01.T2.v1.0.0.1"})) << oturumlar().join(u',').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Motorlar, AcikOturumGorunumuTest, ::testing::ValuesIn(MotorlarListesi()), MotorTestAdi());

} // namespace
