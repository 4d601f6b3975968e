/*
 * Checks the demo world builder on each engine. It covers the small world's row counts against
 * demoOlculeri, the documented logins and customer states, every stock state and the application
 * data, and the refusal of a second build or of a database without schema. Reproducibility is
 * tested by hashing tables with ozet, which writes values in one form whatever the engine returns,
 * and comparing either two builds on the same engine or a PostgreSQL build against a SQLite one.
 * The fixture builds the schema before the world on a fixed reference day. ikinciVeritabani opens
 * a second database, which TearDown drops on PostgreSQL.
 */
#include "appdb/SemaKurucu.h"
#include "appdb/UygulamaVeritabani.h"
#include "demo/DemoDunyasi.h"
#include "common/Kodlama.h"
#include "common/Surum.h"
#include "data/MotorTesti.h"
#include "data/Sorgu.h"
#include "data/VeritabaniHatasi.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QElapsedTimer>
#include <QImage>
#include <QSet>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>

namespace {

// A fixed "today", so that two builds compare equal even across midnight.
const QDate referansGunu(2025, 3, 14);

// Returns the first column of the first row as an integer; used for COUNT and MAX queries.
qint64 sayi(Baglanti &b, const QString &sql)
{
    Sorgu q(b, sql);
    q.ac();
    return q.kayit().value(0).toLongLong();
}

// A digest of tables read row by row in key order, with every value written the same way
// whatever the engine returns (PostgreSQL booleans and timestamps, SQLite 0/1 and text).
QByteArray ozet(Baglanti &b, const QList<QPair<QString, QString>> &tablolar)
{
    // Each table's lowercase name goes into the hash before its rows, so the same rows in another
    // table give a different digest.
    QCryptographicHash h(QCryptographicHash::Sha256);
    for (const auto &[tablo, sira] : tablolar) {
        // The ORDER BY columns fix the row order, which engines may otherwise return differently.
        Sorgu q(b, QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(tablo, sira));
        q.ac();
        h.addData(tablo.toLower().toUtf8());
        // The current row is hashed before advancing, and the loop goes on while sonraki() reports
        // another row; an empty table adds only its name.
        for (bool var = !q.bos(); var; var = q.sonraki()) {
            const QSqlRecord r = q.kayit();
            QStringList adlar;
            for (int i = 0; i < r.count(); ++i)
                adlar << r.fieldName(i).toLower();
            // Columns are hashed in sorted lowercase-name order, so neither column order nor name
            // case (PostgreSQL folds unquoted names to lower case) changes the digest.
            adlar.sort();
            for (const QString &ad : std::as_const(adlar)) {
                const QVariant d = r.value(ad);
                QString metin;
                // Nulls get a marker distinct from an empty string, and booleans become 1/0 like
                // SQLite's integers. Doubles use 17 significant digits, enough to round-trip
                // exactly. Date-times are written to the millisecond, and blobs reduce to their
                // MD5 hex.
                if (d.isNull())
                    metin = QStringLiteral("<null>");
                else if (d.typeId() == QMetaType::Bool)
                    metin = d.toBool() ? QStringLiteral("1") : QStringLiteral("0");
                else if (d.typeId() == QMetaType::Double)
                    metin = QString::number(d.toDouble(), 'g', 17);
                else if (d.typeId() == QMetaType::QDateTime)
                    metin = d.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
                else if (d.typeId() == QMetaType::QDate)
                    metin = d.toDate().toString(Qt::ISODate);
                else if (d.typeId() == QMetaType::QByteArray)
                    metin = QString::fromLatin1(QCryptographicHash::hash(d.toByteArray(), QCryptographicHash::Md5).toHex());
                else
                    metin = d.toString();
                // Writing each value as name=value plus a newline keeps neighbouring values from
                // running together into the same text.
                h.addData((ad + QLatin1Char('=') + metin + QLatin1Char('\n')).toUtf8());
            }
        }
    }
    return h.result().toHex();
}

// Each pair gives a table and its ORDER BY: a key unique per row, with two columns where one is
// not unique.
const QList<QPair<QString, QString>> ozetTablolari{
    {"tb_ayarlar", "AYAR_ID"},           {"tb_carisabit", "cari_kod"},
    {"tb_plasiyer", "plasiyer_giris_kodu"}, {"TB_STOKSABIT", "STOK_KODU"},
    {"TBLSTOKPH", "STOK_KODU, DEPO_KODU"}, {"tb_stokoem", "STOK_KODU, OEM_NO"},
    {"tb_kosuliskonto", "INCKEYNO"},     {"TBLSTHAR", "INCKEYNO"},
    {"TBLCAHAR", "INC_KEY_NUMBER"},      {"TBLMCEK", "INCKEYNO"},
    {"tb_siparis", "siparis_no"},        {"tb_sepet", "inckeyno"},
    {"TBLEVRAK", "INCKEYNO"},
};

class DemoDunyasiTest : public MotorTesti
{
protected:
    void SetUp() override
    {
        UygulamaVeritabani::hazirla();
        MotorTesti::SetUp();
    }

    void kur(Baglanti &b, DemoBoyutu boyut = DemoBoyutu::Kucuk)
    {
        // The schema must exist before the world; SemasizVeritabaniReddedilir shows the builder
        // refuses a database without it.
        SemaKurucu::kur(b);
        DemoDunyasiKur(b, boyut, referansGunu);
    }

    // A second, separate database of the same engine, for comparing two builds.
    std::unique_ptr<Baglanti> ikinciVeritabani()
    {
        // Copies the main connection's settings and changes only where the data lives.
        BaglantiAyarlari a = ayarlar();
        if (motor() == Motor::SQLite) {
            // On SQLite, both files go in the fixture's temporary directory, which is removed with
            // the fixture.
            a.veritabani = m_ikinciKlasor.filePath(QStringLiteral("ikinci.db"));
            a.erpVeritabani = m_ikinciKlasor.filePath(QStringLiteral("ikinci-netsis.db"));
        } else {
            // A fresh name per test. QUuid::Id128 writes 32 hex digits with no braces or dashes,
            // so the name needs no quoting.
            m_ikinciPg = QStringLiteral("dorvex_test_") + QUuid::createUuid().toString(QUuid::Id128);
            // Created through the main connection, which TearDown also uses to drop it.
            Sorgu(baglanti(), QStringLiteral("CREATE DATABASE ") + m_ikinciPg).calistir();
            a.veritabani = m_ikinciPg;
        }
        auto b = std::make_unique<Baglanti>(a);
        b->ac();
        // The new PostgreSQL database gets a netsis schema; on SQLite that side is the separate
        // erpVeritabani file instead.
        if (motor() == Motor::PostgreSQL)
            Sorgu(*b, QStringLiteral("CREATE SCHEMA netsis")).calistir();
        return b;
    }

    void TearDown() override
    {
        // Set only when a PostgreSQL database was created; FORCE ends sessions still connected to
        // it, so the drop is not refused.
        if (!m_ikinciPg.isEmpty())
            Sorgu(baglanti(), QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_ikinciPg)).calistir();
        MotorTesti::TearDown();
    }

private:
    // Holds the SQLite files of the second database.
    QTemporaryDir m_ikinciKlasor;
    // Name of the second PostgreSQL database; empty when none was made.
    QString m_ikinciPg;
};

TEST_P(DemoDunyasiTest, KucukDunyaOlculereUyar)
{
    QStringList adimlar;
    int sonYuzde = -1;
    bool geriGitmedi = true;
    SemaKurucu::kur(baglanti());
    // The progress callback records each distinct step name once and tracks whether the percentage
    // ever goes back.
    DemoDunyasiKur(baglanti(), DemoBoyutu::Kucuk, referansGunu, [&](const QString &adim, int yuzde) {
        if (!adimlar.contains(adim))
            adimlar << adim;
        // Stays false from the first decrease on, e.g. 40 reported after 45.
        geriGitmedi = geriGitmedi && yuzde >= sonYuzde;
        sonYuzde = yuzde;
    });
    EXPECT_GE(adimlar.size(), 5);
    EXPECT_TRUE(geriGitmedi);
    EXPECT_EQ(sonYuzde, 100);

    Baglanti &b = baglanti();
    const DemoOlculeri o = demoOlculeri(DemoBoyutu::Kucuk);
    // Both product tables hold one row per product.
    EXPECT_EQ(sayi(b, "SELECT COUNT(*) FROM TB_STOKSABIT"), o.urun);
    EXPECT_EQ(sayi(b, "SELECT COUNT(*) FROM TBLSTSABIT"), o.urun);
    EXPECT_EQ(sayi(b, "SELECT COUNT(*) FROM tb_carisabit"), o.musteri);
    EXPECT_EQ(sayi(b, "SELECT COUNT(*) FROM TBLCASABIT WHERE CARI_KOD LIKE 'C%'"), o.musteri);
    // KULLANICITIPI 1 counts representatives and 2 counts support and management logins.
    EXPECT_EQ(sayi(b, "SELECT COUNT(*) FROM tb_plasiyer WHERE KULLANICITIPI = 1"), o.plasiyer);
    EXPECT_EQ(sayi(b, "SELECT COUNT(*) FROM TB_PLSKAYIT"), o.plasiyer);
    EXPECT_EQ(sayi(b, "SELECT COUNT(*) FROM tb_plasiyer WHERE KULLANICITIPI = 2"), o.destek);
    EXPECT_EQ(sayi(b, "SELECT COUNT(*) FROM tb_ayarlar"), 1);
    EXPECT_EQ(sayi(b, "SELECT COUNT(*) FROM TB_SUBELER"), 3);
    EXPECT_EQ(sayi(b, "SELECT COUNT(*) FROM TB_DOVIZ WHERE DOVIZ_ID IN (1, 2) AND DOVIZ_DEGER > 1"), 2);
    // A year of history in proportion to the customers.
    EXPECT_GT(sayi(b, "SELECT COUNT(*) FROM TBLSTHAR"), o.musteri * 20);
    EXPECT_GT(sayi(b, "SELECT COUNT(*) FROM TBLFATUIRS WHERE FTIRSIP = '1'"), o.musteri * 5);
    EXPECT_GT(sayi(b, "SELECT COUNT(*) FROM TBLCAHAR WHERE ALACAK > 0"), o.musteri);
    EXPECT_GT(sayi(b, "SELECT COUNT(*) FROM TBLMCEK"), 0);
    // Every product's codes are unique and every brand exists.
    EXPECT_EQ(sayi(b, "SELECT COUNT(DISTINCT KOD_ANAHTARI) FROM TB_STOKSABIT"), o.urun);
    EXPECT_EQ(sayi(b, "SELECT COUNT(*) FROM TB_STOKSABIT s WHERE NOT EXISTS "
                      "(SELECT 1 FROM tb_marka m WHERE m.MARKA = s.MARKA)"),
              0);

    // The settings the program reads at login.
    Sorgu ayar(b, "SELECT * FROM tb_ayarlar");
    ayar.ac();
    EXPECT_EQ(ayar.deger("PRG_BASLIK").toString(), "Dorvex B2B");
    // VERSIYON must equal the running program's version.
    EXPECT_EQ(ayar.deger("VERSIYON").toString(), ProgramSurumu());
    EXPECT_EQ(ayar.deger("ISK1NAME").toString(), "İsk.1");
    EXPECT_EQ(ayar.deger("ISK7NAME").toString(), "İsk.7");
    EXPECT_EQ(ayar.deger("STOKBAKIYECAPTION4").toString(), "Depo 3");
    EXPECT_EQ(ayar.deger("BANNER_TEKRAR").toInt(), 100);
    EXPECT_EQ(ayar.deger("vtsunucu_dbase").toString(), "netsis");
}

TEST_P(DemoDunyasiTest, BelgelenenGirislerVar)
{
    kur(baglanti());
    Baglanti &b = baglanti();
    // Each documented login must exist with the MD5 hex of its documented password.
    for (const DemoGirisi &g : DemoGirisleri) {
        SCOPED_TRACE(g.kullaniciKodu);
        if (!g.plasiyerGirisi) {
            // Customers keep one password column per terminal (sifre plus the number); the login's
            // terminalNo picks the column.
            Sorgu q(b, QStringLiteral("SELECT sifre%1 AS sifre FROM tb_carisabit WHERE cari_kod = :KOD").arg(g.terminalNo));
            q.bagla("KOD", QString::fromUtf8(g.kullaniciKodu));
            q.ac();
            ASSERT_FALSE(q.bos());
            EXPECT_EQ(q.deger("sifre").toString(), Md5Hex(QString::fromUtf8(g.sifre)));
        } else {
            Sorgu q(b, "SELECT sifre, KULLANICITIPI FROM tb_plasiyer WHERE plasiyer_giris_kodu = :KOD");
            q.bagla("KOD", QString::fromUtf8(g.kullaniciKodu));
            q.ac();
            ASSERT_FALSE(q.bos());
            EXPECT_EQ(q.deger("sifre").toString(), Md5Hex(QString::fromUtf8(g.sifre)));
        }
    }

    // C0001: free, with P01 and condition K02.
    Sorgu c1(b, "SELECT CARI_DURUMU, PLASIYER_KODU, KOSUL_KODU FROM tb_carisabit WHERE cari_kod = 'C0001'");
    c1.ac();
    // An empty CARI_DURUMU is the free state; C0003 has B, and C0004 has C as the only customer in
    // that state.
    EXPECT_EQ(c1.deger("CARI_DURUMU").toString(), "");
    EXPECT_EQ(c1.deger("PLASIYER_KODU").toString(), "P01");
    EXPECT_EQ(c1.deger("KOSUL_KODU").toString(), "K02");
    EXPECT_EQ(sayi(b, "SELECT COUNT(*) FROM tb_carisabit WHERE cari_kod = 'C0003' AND CARI_DURUMU = 'B'"), 1);
    EXPECT_EQ(sayi(b, "SELECT COUNT(*) FROM tb_carisabit WHERE cari_kod = 'C0004' AND CARI_DURUMU = 'C'"), 1);
    EXPECT_EQ(sayi(b, "SELECT COUNT(*) FROM tb_carisabit WHERE CARI_DURUMU = 'C'"), 1);
    // C0005 has no representative at all.
    EXPECT_EQ(sayi(b, "SELECT COUNT(*) FROM tb_carisabit WHERE cari_kod = 'C0005' AND PLASIYER_KODU IS NULL"), 1);

    // P01 is a representative whose restriction the login builds, serving about a tenth.
    Sorgu p(b, "SELECT KULLANICITIPI, PLSKISIT, PLASIYER_KODU FROM tb_plasiyer WHERE plasiyer_giris_kodu = 'P01'");
    p.ac();
    EXPECT_EQ(p.deger("KULLANICITIPI").toInt(), 1);
    EXPECT_TRUE(p.deger("PLSKISIT").isNull());
    const qint64 musteri = sayi(b, "SELECT COUNT(*) FROM tb_carisabit");
    const qint64 p01 = sayi(b, "SELECT COUNT(*) FROM tb_carisabit WHERE PLASIYER_KODU = 'P01'");
    // P01 must serve 8% to 12% of customers, checked with integer products instead of division;
    // e.g. with 400 customers, 32 to 48.
    EXPECT_GE(p01 * 100, musteri * 8);
    EXPECT_LE(p01 * 100, musteri * 12);

    // Both management logins have type 2 and both message flags set.
    for (const char *kod : {"DESTEK", "YONETIM"}) {
        Sorgu d(b, "SELECT KULLANICITIPI, SIPARIS_MESSAGE, POS_MESSAGE FROM tb_plasiyer WHERE plasiyer_giris_kodu = :KOD");
        d.bagla("KOD", QString::fromLatin1(kod));
        d.ac();
        EXPECT_EQ(d.deger("KULLANICITIPI").toInt(), 2) << kod;
        EXPECT_TRUE(d.deger("SIPARIS_MESSAGE").toBool()) << kod;
        EXPECT_TRUE(d.deger("POS_MESSAGE").toBool()) << kod;
    }
}

TEST_P(DemoDunyasiTest, HerStokDurumuVeUygulamaKaydiVar)
{
    kur(baglanti());
    Baglanti &b = baglanti();
    QSet<QString> durumlar;
    // Groups the product list view by stock state; each of the five states must occur.
    Sorgu q(b, "SELECT stok_durum, COUNT(*) AS ADET FROM VW_LISTE GROUP BY stok_durum");
    for (q.ac(); !q.sonda(); q.sonraki())
        durumlar << q.deger("stok_durum").toString();
    for (const char *d : {"1VAR", "2KRT", "3YOL", "3TOP", "5YOK"})
        EXPECT_TRUE(durumlar.contains(QString::fromLatin1(d))) << d;

    // Balances differ between the warehouses: some products are only elsewhere than the
    // central one, some are missing from one of the others.
    EXPECT_GT(sayi(b, "SELECT COUNT(*) FROM ZEV_VW_STOKBAKIYE WHERE DEPO1 <= 0 AND (DEPO2 > 0 OR DEPO3 > 0)"), 0);
    EXPECT_GT(sayi(b, "SELECT COUNT(*) FROM ZEV_VW_STOKBAKIYE WHERE DEPO1 > 0 AND DEPO2 <= 0"), 0);
    // Equivalents, OEM numbers, vehicles, complementary groups, open orders of both kinds.
    EXPECT_GT(sayi(b, "SELECT COUNT(DISTINCT MUADILID) FROM TB_STOKSABIT WHERE MUADILID > 0"), 50);
    EXPECT_GT(sayi(b, "SELECT COUNT(*) FROM tb_stokoem"), 1000);
    EXPECT_GT(sayi(b, "SELECT COUNT(*) FROM tb_stokarac"), 1000);
    EXPECT_GT(sayi(b, "SELECT COUNT(*) FROM tb_tamamlayici_urundetay"), 20);
    // Order lines with direction C, type H and STHAR_GCMIK above FIRMA_DOVTUT must exist.
    EXPECT_GT(sayi(b, "SELECT COUNT(*) FROM TBLSIPATRA WHERE STHAR_GCKOD = 'C' AND STHAR_HTUR = 'H' "
                      "AND STHAR_GCMIK > FIRMA_DOVTUT"),
              0);
    EXPECT_GT(sayi(b, "SELECT COUNT(*) FROM VW_MUSTERI_SIPARIS"), 0);
    // The application side: baskets (C0001's too), waiting orders, a cheque due today.
    EXPECT_EQ(sayi(b, "SELECT COUNT(*) FROM tb_sepet WHERE cari_kodu = 'C0001'"), 3);
    EXPECT_GT(sayi(b, "SELECT COUNT(*) FROM VW_SIPARIS_TESLIM"), 0);
    // No order is without a detail line.
    EXPECT_EQ(sayi(b, "SELECT COUNT(*) FROM tb_siparis s WHERE NOT EXISTS "
                      "(SELECT 1 FROM tb_siparisdetay d WHERE d.siparis_no = s.siparis_no)"),
              0);
    // '2025-03-14' is referansGunu; the half-open range catches that day whatever its time part.
    EXPECT_GT(sayi(b, "SELECT COUNT(*) FROM TBLMCEK WHERE CARI_KOD = 'C0001' AND DURUM = 'P' "
                      "AND VADETARIH >= '2025-03-14' AND VADETARIH < '2025-03-15'"),
              0);
    // Movements with direction G dated the reference day.
    EXPECT_GT(sayi(b, "SELECT COUNT(*) FROM TBLSTHAR WHERE STHAR_GCKOD = 'G' "
                      "AND STHAR_TARIH >= '2025-03-14' AND STHAR_TARIH < '2025-03-15'"),
              0);

    // A picture reads as an image, and every product flagged with one has it.
    EXPECT_EQ(sayi(b, "SELECT COUNT(*) FROM TB_STOKSABIT s WHERE RESIM_VAR = 1 AND NOT EXISTS "
                      "(SELECT 1 FROM TBLEVRAK e WHERE e.KOD = s.STOK_KODU)"),
              0);
    // The first stored document: the last three letters of its file name, upper-cased, and its
    // bytes.
    Sorgu resim(b, "SELECT UPPER(RIGHT(DOSYAADI,3)) AS UZANTI, BILGI FROM TBLEVRAK WHERE INCKEYNO = 1");
    resim.ac();
    ASSERT_FALSE(resim.bos());
    // The stored bytes must load as a 160x120 image under a .bmp name.
    const QImage img = QImage::fromData(resim.deger("BILGI").toByteArray());
    EXPECT_FALSE(img.isNull());
    EXPECT_EQ(img.size(), QSize(160, 120));
    EXPECT_EQ(resim.deger("UZANTI").toString(), "BMP");

    // The database hands out keys after the written ones.
    Sorgu(b, "INSERT INTO tb_siparis (cari_kodu) VALUES ('C0001')").calistir();
    // Count equals the highest key only when the written keys run from 1 without gaps and the new
    // row takes the next one.
    EXPECT_EQ(sayi(b, "SELECT COUNT(*) FROM tb_siparis"), sayi(b, "SELECT MAX(siparis_no) FROM tb_siparis"));
}

TEST_P(DemoDunyasiTest, IkinciKurulumReddedilir)
{
    kur(baglanti());
    const qint64 once = sayi(baglanti(), "SELECT COUNT(*) FROM TBLSTHAR");
    // A second build on a built world throws and writes nothing: the movement and customer counts
    // stay as before.
    EXPECT_THROW(DemoDunyasiKur(baglanti(), DemoBoyutu::Kucuk, referansGunu), DemoDunyasiHatasi);
    EXPECT_EQ(sayi(baglanti(), "SELECT COUNT(*) FROM TBLSTHAR"), once);
    EXPECT_EQ(sayi(baglanti(), "SELECT COUNT(*) FROM tb_carisabit"), demoOlculeri(DemoBoyutu::Kucuk).musteri);
}

TEST_P(DemoDunyasiTest, SemasizVeritabaniReddedilir)
{
    // Without SemaKurucu::kur, the builder throws.
    EXPECT_THROW(DemoDunyasiKur(baglanti(), DemoBoyutu::Kucuk, referansGunu), DemoDunyasiHatasi);
}

TEST_P(DemoDunyasiTest, IkiKurulumAyniVeriyiVerir)
{
    // Same engine, size and day in two separate databases must give equal digests, so the build
    // depends on nothing but these inputs.
    kur(baglanti());
    auto ikinci = ikinciVeritabani();
    kur(*ikinci);
    EXPECT_EQ(ozet(baglanti(), ozetTablolari), ozet(*ikinci, ozetTablolari));
}

// The PostgreSQL world equals the SQLite one.
TEST_P(DemoDunyasiTest, IkiMotorAyniDunyayiKurar)
{
    // Runs only in the PostgreSQL instance, which builds its own SQLite world to compare against.
    if (motor() != Motor::PostgreSQL)
        GTEST_SKIP() << "compares the PostgreSQL world with a SQLite one";
    kur(baglanti());
    QTemporaryDir klasor;
    BaglantiAyarlari a;
    a.motor = Motor::SQLite;
    a.veritabani = klasor.filePath(QStringLiteral("dorvex.db"));
    a.erpVeritabani = klasor.filePath(QStringLiteral("dorvex-netsis.db"));
    Baglanti sqlite(a);
    sqlite.ac();
    kur(sqlite);
    // Compared table by table, so a mismatch names its table.
    for (const auto &tablo : ozetTablolari)
        EXPECT_EQ(ozet(baglanti(), {tablo}), ozet(sqlite, {tablo})) << qPrintable(tablo.first);
}

// Build time of the large world, step by step (run with --gtest_also_run_disabled_tests;
// DORVEX_DEMO_BOYUTU=kucuk times the small one).
TEST_P(DemoDunyasiTest, DISABLED_BuyukDunyaSuresi)
{
    // The large world by default; DORVEX_DEMO_BOYUTU=kucuk picks the small one.
    const DemoBoyutu boyut = qEnvironmentVariable("DORVEX_DEMO_BOYUTU") == QLatin1String("kucuk") ? DemoBoyutu::Kucuk
                                                                                                 : DemoBoyutu::Buyuk;
    QElapsedTimer sure, adimSuresi;
    sure.start();
    adimSuresi.start();
    SemaKurucu::kur(baglanti());
    QString sonAdim;
    // Schema time first; adimSuresi restarts at each printed step.
    printf("  %-40s %7.1f s\n", "Şema", adimSuresi.restart() / 1000.0);
    DemoDunyasiKur(baglanti(), boyut, referansGunu, [&](const QString &adim, int yuzde) {
        // A step's time is printed when a different step name arrives, and the last step's time
        // after the build returns.
        if (adim != sonAdim) {
            if (!sonAdim.isEmpty())
                printf("  %-40s %7.1f s\n", qPrintable(sonAdim), adimSuresi.restart() / 1000.0);
            sonAdim = adim;
        }
        Q_UNUSED(yuzde);
    });
    printf("  %-40s %7.1f s\n", qPrintable(sonAdim), adimSuresi.elapsed() / 1000.0);
    // Total time of schema and world together.
    printf("%s world: %.1f s\n", qPrintable(motorAdi(motor())), sure.elapsed() / 1000.0);
    for (const char *t : {"TB_STOKSABIT", "TBLSTOKPH", "tb_stokoem", "tb_stokarac", "TBLSTHAR", "TBLSIPATRA",
                          "TBLCAHAR", "TBLFATUIRS", "tb_siparisdetay", "TBLEVRAK"})
        printf("  %-16s %9lld rows\n", t, sayi(baglanti(), QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t))));
    fflush(stdout);
    // The only assertion: the product count of the chosen size.
    EXPECT_EQ(sayi(baglanti(), "SELECT COUNT(*) FROM TB_STOKSABIT"), demoOlculeri(boyut).urun);
}

// One instance per engine in MotorlarListesi, named by MotorTestAdi.
INSTANTIATE_TEST_SUITE_P(Motorlar, DemoDunyasiTest, ::testing::ValuesIn(MotorlarListesi()), MotorTestAdi());

} // namespace
