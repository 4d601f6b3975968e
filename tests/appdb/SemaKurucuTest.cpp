/*
 * Tests SemaKurucu on each engine, starting from an empty database. A first kur installs every
 * described table, column, view and function and records programSurumu in both the application
 * schema and netsis. A second kur changes nothing, and a database cut back to version 1 is brought
 * to the same schema. A newer recorded version is refused with SemaSurumuHatasi and leaves the
 * database as it was. Further tests check that defaults, keys and times come from the database,
 * that ERP tables are usable unqualified from the application connection, and that joins with
 * unqualified columns open. semaGoruntusu renders both schemas' catalogue and version rows as text
 * for before-and-after comparisons.
 */
#include "appdb/AramaSozlugu.h"
#include "appdb/SemaKurucu.h"
#include "appdb/UygulamaVeritabani.h"
#include "appdb/sema/Tablolar.h"
#include "appdb/SemaSozlesmesi.h"
#include "data/MotorTesti.h"
#include "data/Sorgu.h"

#include <QDateTime>
#include <QSqlField>
#include <QSqlRecord>

namespace {

class SemaKurucuTest : public MotorTesti
{
protected:
    void SetUp() override
    {
        // UygulamaVeritabani::hazirla runs before the base SetUp creates the connection.
        UygulamaVeritabani::hazirla();
        MotorTesti::SetUp();
    }

    QSqlRecord kolonlar(Baglanti &b, const QString &nesne)
    {
        // WHERE 1 = 0 returns no rows, but the record still carries the column names, so indexOf
        // can test whether a column exists.
        Sorgu q(b, QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(nesne));
        q.ac();
        return q.kayit();
    }

    // First column of the first row as an integer, used for COUNT queries.
    int sayi(const QString &sql)
    {
        Sorgu q(baglanti(), sql);
        q.ac();
        return q.kayit().value(0).toInt();
    }

    // Every schema object of both databases and the recorded versions, as text.
    QStringList semaGoruntusu()
    {
        // On SQLite, reads sqlite_master of main and netsis with each object's SQL text. On
        // PostgreSQL, reads the relations of public and netsis by relkind, plus their functions
        // with source. Both sort by schema, type and name, so equal schemas give equal lists.
        const QString sql =
            motor() == Motor::SQLite
                ? QStringLiteral("SELECT 'main', type, name, COALESCE(sql, '') FROM main.sqlite_master UNION ALL "
                                 "SELECT 'netsis', type, name, COALESCE(sql, '') FROM netsis.sqlite_master ORDER BY 1, 2, 3")
                : QStringLiteral("SELECT n.nspname, c.relkind::text, c.relname, '' FROM pg_class c "
                                 "JOIN pg_namespace n ON n.oid = c.relnamespace WHERE n.nspname IN ('public', 'netsis') "
                                 "UNION ALL SELECT n.nspname, 'f', p.proname, p.prosrc FROM pg_proc p "
                                 "JOIN pg_namespace n ON n.oid = p.pronamespace WHERE n.nspname IN ('public', 'netsis') "
                                 "ORDER BY 1, 2, 3");
        QStringList satirlar;
        Sorgu q(baglanti(), sql);
        for (q.ac(); !q.sonda(); q.sonraki()) {
            const QSqlRecord r = q.kayit();
            // One line per object: "schema|type|name|sql".
            satirlar << QStringList{r.value(0).toString(), r.value(1).toString(), r.value(2).toString(),
                                    r.value(3).toString()}
                            .join(u'|');
        }
        const QString uygulama = motor() == Motor::SQLite ? QStringLiteral("main") : QStringLiteral("public");
        // Version rows are appended as "schema=SURUM ACIKLAMA", so a changed or extra version also
        // counts as a difference.
        for (const QString &sema : {uygulama, QStringLiteral("netsis")}) {
            Sorgu s(baglanti(), QStringLiteral("SELECT SURUM, ACIKLAMA FROM %1.tb_sema_surumu ORDER BY SURUM").arg(sema));
            for (s.ac(); !s.sonda(); s.sonraki())
                satirlar << sema + QLatin1Char('=') + s.deger(QStringLiteral("SURUM")).toString() + QLatin1Char(' ')
                                + s.deger(QStringLiteral("ACIKLAMA")).toString();
        }
        return satirlar;
    }
};

TEST_P(SemaKurucuTest, BosVeritabanindaHerTabloGorunumVeKolonuKurar)
{
    // On the empty database both recorded versions read as 0.
    EXPECT_EQ(SemaKurucu::uygulamaSurumu(baglanti()), 0);
    EXPECT_EQ(SemaKurucu::erpSurumu(baglanti()), 0);

    SemaKurucu::kur(baglanti());

    EXPECT_EQ(SemaKurucu::uygulamaSurumu(baglanti()), SemaKurucu::programSurumu());
    EXPECT_EQ(SemaKurucu::erpSurumu(baglanti()), SemaKurucu::programSurumu());

    // Every described table with every described column, from the application connection.
    for (const sema::Tablo &t : sema::uygulamaTablolari() + sema::erpTablolari()) {
        const QSqlRecord r = kolonlar(baglanti(), t.ad);
        for (const sema::Kolon &k : t.kolonlar)
            EXPECT_GE(r.indexOf(k.ad), 0) << t.ad.toStdString() << "." << k.ad.toStdString();
    }
    // The columns the statements rely on, tables and views alike.
    for (const NesneKolonlari &n : semaSozlesmesi()) {
        const QSqlRecord r = kolonlar(baglanti(), n.nesne);
        for (const QString &k : n.kolonlar)
            EXPECT_GE(r.indexOf(k), 0) << n.nesne.toStdString() << "." << k.toStdString();
    }
    // A second connection gets the views and functions by itself; the ERP connection sees the
    // ERP views.
    auto ikinci = yeniBaglanti();
    EXPECT_GE(kolonlar(*ikinci, QStringLiteral("VW_LISTE")).indexOf(QStringLiteral("stok_durum")), 0);
    auto erp = yeniBaglanti(true);
    EXPECT_GE(kolonlar(*erp, QStringLiteral("ZEV_VW_STOKBAKIYE")).indexOf(QStringLiteral("DEPO1")), 0);
    // The ERP connection also reaches TBLSIPATRA and its INCKEYNO column.
    EXPECT_GE(kolonlar(*erp, QStringLiteral("TBLSIPATRA")).indexOf(QStringLiteral("INCKEYNO")), 0);
}

TEST_P(SemaKurucuTest, IkinciKurulumHicbirSeyDegistirmez)
{
    SemaKurucu::kur(baglanti());
    const QStringList once = semaGoruntusu();
    // More than 100 lines, so a snapshot that read nothing cannot pass as equal.
    ASSERT_GT(once.size(), 100);

    SemaKurucu::kur(baglanti());
    EXPECT_EQ(semaGoruntusu(), once);
    // A fresh connection (its own views) to an installed database is no different.
    auto ikinci = yeniBaglanti();
    // kur through a second connection after installation must also leave the snapshot unchanged.
    SemaKurucu::kur(*ikinci);
    EXPECT_EQ(semaGoruntusu(), once);
}

TEST_P(SemaKurucuTest, BirinciSurumdekiVeritabaniYeniKurulumlaAyniSemayaYukseltilir)
{
    SemaKurucu::kur(baglanti());
    const QStringList guncel = semaGoruntusu();
    // The database as version 1 left it: no session view, no ordering indexes, no product-card
    // discount limit or warning, no order request key or payment lines, no index of the
    // manufacturer codes, no vocabulary of the product names, version 1 in both parts.
    const QString uygulama = motor() == Motor::SQLite ? QStringLiteral("main") : QStringLiteral("public");
    // Keeps only version 1 in both schemas; every object added since is then dropped below.
    for (const QString &sema : {uygulama, QStringLiteral("netsis")})
        Sorgu(baglanti(), QStringLiteral("DELETE FROM %1.tb_sema_surumu WHERE SURUM > 1").arg(sema)).calistir();
    Sorgu(baglanti(), QStringLiteral("DROP VIEW VW_ACIK_OTURUM")).calistir();
    // Indexes are dropped before the columns and tables they cover, because SQLite refuses to drop
    // a column that an index uses.
    for (const sema::Indeks &i : sema::stokSiralamaIndeksleri())
        Sorgu(baglanti(), QStringLiteral("DROP INDEX %1").arg(i.ad)).calistir();
    for (const sema::Kolon &k : sema::stokKartiSiparisKolonlari())
        Sorgu(baglanti(), QStringLiteral("ALTER TABLE TB_STOKSABIT DROP COLUMN %1").arg(k.ad)).calistir();
    const sema::SiparisKaydiSemasi kayit = sema::siparisKaydiSemasi();
    for (const sema::Indeks &i : {kayit.istekIndeksi, kayit.imzaIndeksi})
        Sorgu(baglanti(), QStringLiteral("DROP INDEX %1").arg(i.ad)).calistir();
    Sorgu(baglanti(), QStringLiteral("ALTER TABLE tb_siparis DROP COLUMN %1").arg(kayit.istekAnahtari.ad)).calistir();
    Sorgu(baglanti(), QStringLiteral("ALTER TABLE tb_snlps_odeme DROP COLUMN %1").arg(kayit.sepetImzasi.ad)).calistir();
    Sorgu(baglanti(), QStringLiteral("DROP TABLE %1").arg(kayit.odemeSatirlari.ad)).calistir();
    Sorgu(baglanti(), QStringLiteral("DROP INDEX ix_stoksabit_uretici_anahtar")).calistir();
    Sorgu(baglanti(), QStringLiteral("DROP INDEX ix_stokoem_oem")).calistir();
    // Triggers are removed before the dictionary table they belong to is dropped.
    for (const QString &sql : AramaSozlugu::tetikleyicileriKaldir(motor()))
        Sorgu(baglanti(), sql).calistir();
    Sorgu(baglanti(), QStringLiteral("DROP TABLE %1").arg(sema::aramaSozluguTablosu().ad)).calistir();
    Sorgu(baglanti(), QStringLiteral("DROP TABLE tb_aramakelime")).calistir();
    // On PostgreSQL the two functions are dropped as well, so the upgrade must create them again.
    if (motor() == Motor::PostgreSQL)
        for (const char *islev : {"trg_aramasozluk()", "qf_aramakelimeleri(text, text)"})
            Sorgu(baglanti(), QStringLiteral("DROP FUNCTION %1").arg(QLatin1String(islev))).calistir();
    // The cut-back database must read as version 1 in both schemas before the upgrade.
    ASSERT_EQ(SemaKurucu::uygulamaSurumu(baglanti()), 1);
    ASSERT_EQ(SemaKurucu::erpSurumu(baglanti()), 1);

    SemaKurucu::kur(baglanti());
    EXPECT_EQ(SemaKurucu::uygulamaSurumu(baglanti()), SemaKurucu::programSurumu());
    EXPECT_EQ(SemaKurucu::erpSurumu(baglanti()), SemaKurucu::programSurumu());
    // After the upgrade the snapshot, including version rows and object definitions, must equal
    // that of a fresh install.
    EXPECT_EQ(semaGoruntusu(), guncel);
}

TEST_P(SemaKurucuTest, YeniSurumluVeritabaniReddedilirVeDokunulmaz)
{
    SemaKurucu::kur(baglanti());
    // One above programSurumu, recorded in the application schema only.
    const int yeni = SemaKurucu::programSurumu() + 1;
    Sorgu ekle(baglanti(), QStringLiteral("INSERT INTO tb_sema_surumu (SURUM, ACIKLAMA) VALUES (:S, 'gelecek')"));
    ekle.bagla(QStringLiteral("S"), yeni);
    ekle.calistir();
    const QStringList once = semaGoruntusu();

    try {
        SemaKurucu::kur(baglanti());
        // Reached only when kur returns instead of throwing.
        FAIL() << "a newer database must be refused";
    } catch (const SemaSurumuHatasi &h) {
        // The message text and the version are both taken from the exception.
        EXPECT_EQ(h.motorMesaji(), QStringLiteral("Veritabanı sürümü (%1) programın desteklediğinden (%2) yeni; "
                                                  "programı güncelleyiniz.")
                                       .arg(yeni)
                                       .arg(SemaKurucu::programSurumu()));
        EXPECT_EQ(h.veritabaniSurumu(), yeni);
    }
    // The refused kur must leave every object and version row as it found them.
    EXPECT_EQ(semaGoruntusu(), once);
}

TEST_P(SemaKurucuTest, YeniSurumluErpVarkenBosUygulamaVeritabaniKurulmaz)
{
    // Only the ERP database carries a newer version: the empty application database must
    // stay empty.
    Sorgu(baglanti(), QStringLiteral("CREATE TABLE netsis.tb_sema_surumu (SURUM integer PRIMARY KEY, ACIKLAMA varchar(200))"))
        .calistir();
    Sorgu(baglanti(), QStringLiteral("INSERT INTO netsis.tb_sema_surumu (SURUM, ACIKLAMA) VALUES (99, 'gelecek')")).calistir();

    EXPECT_THROW(SemaKurucu::kur(baglanti()), SemaSurumuHatasi);
    // The refusal must come before anything is created: the application version stays 0 and no
    // relation exists in main or public.
    EXPECT_EQ(SemaKurucu::uygulamaSurumu(baglanti()), 0);
    const QString tablolar = motor() == Motor::SQLite
                                 ? QStringLiteral("SELECT COUNT(*) FROM main.sqlite_master")
                                 : QStringLiteral("SELECT COUNT(*) FROM pg_class c JOIN pg_namespace n ON n.oid = "
                                                  "c.relnamespace WHERE n.nspname = 'public'");
    EXPECT_EQ(sayi(tablolar), 0);
}

TEST_P(SemaKurucuTest, VarsayilanlarVeKimliklerVeritabanindanGelir)
{
    SemaKurucu::kur(baglanti());
    // Database times are compared with the program clock, with a two-second margin on each side.
    const QDateTime once = QDateTime::currentDateTime().addSecs(-2);

    // The basket insert as the program writes it: no sp_onay, no kayit_zamani, no key.
    for (const char *stok : {"S1", "S2"}) {
        // The column list leaves out sp_onay, kayit_zamani and inckeyno, so their values must come
        // from defaults.
        Sorgu q(baglanti(), QStringLiteral(
                                "insert into tb_sepet\n"
                                "(cari_kodu,stok_kodu,miktar,plasiyermi,plasiyer_kodu,terminal_no,cep_isk,kayit_id,sp_not,OZELFIYAT)\n"
                                "values\n"
                                "(:cari_kodu,:stok_kodu,:miktar,:plasiyermi,:plasiyer_kodu,:terminal_no,:cep_isk,:kayit_id,:sp_not,:OZELFIYAT)"));
        q.bagla(QStringLiteral("cari_kodu"), QStringLiteral("C1"));
        q.bagla(QStringLiteral("stok_kodu"), QString::fromLatin1(stok));
        q.bagla(QStringLiteral("miktar"), 2.0);
        q.bagla(QStringLiteral("plasiyermi"), QStringLiteral("H"));
        q.bagla(QStringLiteral("plasiyer_kodu"), QString());
        q.bagla(QStringLiteral("terminal_no"), QStringLiteral("1"));
        q.bagla(QStringLiteral("cep_isk"), 0.0);
        q.bagla(QStringLiteral("kayit_id"), QStringLiteral("C1"));
        q.bagla(QStringLiteral("sp_not"), QString());
        q.bagla(QStringLiteral("OZELFIYAT"), 0.0);
        // Each insert must report one affected row.
        EXPECT_EQ(q.calistir(), 1);
    }
    // Ordered by stok_kodu, so S1 then S2; the second key being larger shows keys rise in insert
    // order.
    Sorgu sepet(baglanti(), QStringLiteral("SELECT inckeyno, sp_onay, kayit_zamani FROM tb_sepet ORDER BY stok_kodu"));
    sepet.ac();
    const int ilkAnahtar = sepet.deger(QStringLiteral("inckeyno")).toInt();
    EXPECT_GT(ilkAnahtar, 0);
    EXPECT_EQ(sepet.deger(QStringLiteral("sp_onay")).toInt(), 1);
    const QDateTime zaman = sepet.deger(QStringLiteral("kayit_zamani")).toDateTime();
    EXPECT_TRUE(zaman.isValid()) << sepet.deger(QStringLiteral("kayit_zamani")).toString().toStdString();
    EXPECT_GE(zaman, once);
    EXPECT_LE(zaman, QDateTime::currentDateTime().addSecs(2));
    sepet.sonraki();
    EXPECT_GT(sepet.deger(QStringLiteral("inckeyno")).toInt(), ilkAnahtar);

    // The same product twice in a customer's basket is refused.
    EXPECT_THROW(Sorgu(baglanti(), QStringLiteral("insert into tb_sepet (cari_kodu, stok_kodu) values ('C1', 'S1')")).calistir(),
                 VeritabaniHatasi);

    // Seen record: the time of showing comes from the database clock.
    Sorgu reklam(baglanti(),
                 QStringLiteral("insert into tb_reklamdetay(reklam_id,terminal_no,musteri_id) values (:r, :t, :m)"));
    reklam.bagla(QStringLiteral("r"), 7);
    reklam.bagla(QStringLiteral("t"), 1);
    reklam.bagla(QStringLiteral("m"), QStringLiteral("C1"));
    reklam.calistir();
    Sorgu gosterim(baglanti(), QStringLiteral("SELECT GOSTERIM_ZAMANI FROM TB_REKLAMDETAY WHERE REKLAM_ID = 7"));
    gosterim.ac();
    EXPECT_GE(gosterim.deger(QStringLiteral("GOSTERIM_ZAMANI")).toDateTime(), once);

    // Search log, follow list and orders: keys and times filled by the database.
    Sorgu(baglanti(), QStringLiteral("INSERT INTO TB_ARAMA(KULLID,TERMINALNO,KISIT1,SONUC,AKTIFSURE,LOGINID) "
                                     "VALUES('C1', 1, '', 0, 0, 1)"))
        .calistir();
    Sorgu(baglanti(), QStringLiteral("INSERT INTO tb_stoktakiplistesi (CARI_KODU,STOK_KODU,MIKTAR) VALUES ('C1','S1',1)"))
        .calistir();
    Sorgu(baglanti(), QStringLiteral("INSERT INTO tb_siparis (cari_kodu) VALUES ('C1')")).calistir();
    Sorgu kontrol(baglanti(),
                  QStringLiteral("SELECT a.ID, a.ZAMANI, t.INCKEYNO, t.onay, t.KAYIT_ZAMANI, s.siparis_no, s.onaylanmis, "
                                 "s.kilitli, s.tarih FROM TB_ARAMA a, tb_stoktakiplistesi t, tb_siparis s"));
    kontrol.ac();
    EXPECT_GT(kontrol.deger(QStringLiteral("ID")).toInt(), 0);
    EXPECT_GE(kontrol.deger(QStringLiteral("ZAMANI")).toDateTime(), once);
    EXPECT_GT(kontrol.deger(QStringLiteral("INCKEYNO")).toInt(), 0);
    // onay defaults to 0, while onaylanmis and kilitli default to 'H'.
    EXPECT_EQ(kontrol.deger(QStringLiteral("onay")).toInt(), 0);
    EXPECT_GE(kontrol.deger(QStringLiteral("KAYIT_ZAMANI")).toDateTime(), once);
    EXPECT_GT(kontrol.deger(QStringLiteral("siparis_no")).toInt(), 0);
    EXPECT_EQ(kontrol.deger(QStringLiteral("onaylanmis")).toString(), QStringLiteral("H"));
    EXPECT_EQ(kontrol.deger(QStringLiteral("kilitli")).toString(), QStringLiteral("H"));
    EXPECT_GE(kontrol.deger(QStringLiteral("tarih")).toDateTime(), once);
}

TEST_P(SemaKurucuTest, ErpTablolariUygulamaBaglantisindanNitelemesizKullanilir)
{
    SemaKurucu::kur(baglanti());
    // S1 goes into both product tables with a minimum stock of 5.
    Sorgu(baglanti(), QStringLiteral("INSERT INTO TB_STOKSABIT (STOK_KODU, STOK_ADI, MARKA, ASGARI_STOK) "
                                     "VALUES ('S1', 'FREN BALATASI', 'BOSCH', 5)"))
        .calistir();
    Sorgu(baglanti(), QStringLiteral("INSERT INTO TBLSTSABIT (STOK_KODU, STOK_ADI, GRUP_KODU) VALUES ('S1', 'FREN BALATASI', "
                                     "'BOSCH')"))
        .calistir();
    // Depot 1 has 10 in and 7 out, giving 3; depot 2 has 4 in and 0 out, giving 4. The total
    // balance is 7.
    Sorgu(baglanti(), QStringLiteral("INSERT INTO TBLSTOKPH (STOK_KODU, DEPO_KODU, TOP_GIRIS_MIK, TOP_CIKIS_MIK) "
                                     "VALUES ('S1', 1, 10, 7), ('S1', 2, 4, 0)"))
        .calistir();
    Sorgu(baglanti(), QStringLiteral("INSERT INTO TBLSIPAMAS (FTIRSIP, FATIRS_NO, CARI_KODU, TIPI, TARIH) "
                                     "VALUES ('6', 'A0001', 'C1', 2, GETDATE())"))
        .calistir();
    // One open line for C1 with 5 ordered, matched to the header by FISNO, STHAR_FTIRSIP and the
    // customer code.
    Sorgu(baglanti(), QStringLiteral("INSERT INTO TBLSIPATRA (FISNO, STHAR_FTIRSIP, STOK_KODU, STRA_SIPKONT, STHAR_GCMIK, "
                                     "STHAR_GCMIK2, STHAR_GCKOD, STHAR_ACIKLAMA, STHAR_CARIKOD, STHAR_TARIH) "
                                     "VALUES ('A0001', '6', 'S1', 1, 5, 5, 'C', 'C1', 'C1', GETDATE())"))
        .calistir();

    // The open-lines statement joins the product view with the ERP's order tables.
    Sorgu acik(baglanti(),
               QStringLiteral(
                   "SELECT CASE WHEN TBLSIPATRA.STHAR_HTUR = 'K' THEN 'Kapalı' WHEN TBLSIPATRA.STHAR_HTUR = 'H' THEN 'Açık' END "
                   "AS SIPDURUM,TBLSIPATRA.*,(STHAR_SATISK*100000) AS STHAR_SATISK1,TBLSIPAMAS.TIPI,TBLSIPAMAS.KOD2,"
                   "TBLSIPAMAS.ACIKLAMA,VW_LISTE.STOK_ADI,FIRMA_DOVTUT AS TESLIMMIK, CASE WHEN (STHAR_GCMIK-FIRMA_DOVTUT)> "
                   "STOK_BAKIYE THEN STOK_BAKIYE ELSE (STHAR_GCMIK-FIRMA_DOVTUT) END AS KESILECEKMIK,"
                   "(STHAR_GCMIK-FIRMA_DOVTUT) AS KALANMIK,STOK_BAKIYE AS BAKIYE FROM TBLSIPAMAS,VW_LISTE,TBLSIPATRA "
                   "WHERE (TBLSIPATRA.SUBE_KODU =:SUBE_KODU) AND (STHAR_HTUR = 'H') AND (ISNULL(TBLSIPAMAS.UPDATE_KODU ,  '' )  "
                   "<> 'Y') AND ((TBLSIPAMAS.TIPI <> 1) AND (TBLSIPAMAS.TIPI <> 3)) AND (TBLSIPATRA.STOK_KODU = "
                   "VW_LISTE.STOK_KODU) AND (STHAR_GCKOD='C') AND ((((STHAR_GCMIK > FIRMA_DOVTUT) OR (STHAR_MALFISK <> "
                   "FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9<>-1)) OR (((STHAR_GCMIK2 <> FIRMA_DOVTUT) OR (KKMALF <> "
                   "FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9=-1))) AND (TBLSIPATRA.FISNO = TBLSIPAMAS.FATIRS_NO) AND "
                   "(TBLSIPATRA.STHAR_FTIRSIP = TBLSIPAMAS.FTIRSIP) AND (TBLSIPATRA.STHAR_ACIKLAMA = TBLSIPAMAS.CARI_KODU) "
                   "AND ( ISNULL(TBLSIPATRA.C_YEDEK6,  '' ) <> 'P') AND (TBLSIPATRA.FISNO=:FISNO) ORDER BY "
                   "TBLSIPATRA.FISNO,TBLSIPATRA.STRA_SIPKONT"));
    acik.bagla(QStringLiteral("SUBE_KODU"), 0);
    acik.bagla(QStringLiteral("FISNO"), QStringLiteral("A0001"));
    acik.ac();
    ASSERT_FALSE(acik.bos());
    EXPECT_EQ(acik.deger(QStringLiteral("SIPDURUM")).toString(), QStringLiteral("Açık"));
    EXPECT_EQ(acik.deger(QStringLiteral("STOK_ADI")).toString(), QStringLiteral("FREN BALATASI"));
    EXPECT_DOUBLE_EQ(acik.deger(QStringLiteral("BAKIYE")).toDouble(), 7.0);
    // The remaining 5 − 0 is not above the balance of 7, so KESILECEKMIK is 5.
    EXPECT_DOUBLE_EQ(acik.deger(QStringLiteral("KESILECEKMIK")).toDouble(), 5.0);
    acik.kapat();

    // Stock state of the product view: 7 in stock above the minimum of 5.
    Sorgu liste(baglanti(), QStringLiteral("SELECT stok_durum, STOK_BAKIYE FROM VW_LISTE WHERE stok_kodu = 'S1'"));
    liste.ac();
    EXPECT_EQ(liste.deger(QStringLiteral("stok_durum")).toString(), QStringLiteral("1VAR"));
    liste.kapat();

    // Closing a line through the ERP's view, as the order closing does.
    Sorgu(baglanti(), QStringLiteral("UPDATE SIPATRA SET STHAR_HTUR = 'K',YEDEK17 = GETDATE() WHERE FISNO = 'A0001' AND "
                                     "STOK_KODU = 'S1' AND STRA_SIPKONT = 1 AND STHAR_ACIKLAMA = 'C1' AND STHAR_GCKOD = 'C'"))
        .calistir();
    Sorgu kapali(baglanti(), QStringLiteral("SELECT STHAR_HTUR, YEDEK17 FROM TBLSIPATRA WHERE FISNO = 'A0001'"));
    kapali.ac();
    EXPECT_EQ(kapali.deger(QStringLiteral("STHAR_HTUR")).toString(), QStringLiteral("K"));
    EXPECT_FALSE(kapali.deger(QStringLiteral("YEDEK17")).isNull());
    kapali.kapat();
    // VW_MUSTERI_SIPARIS must count zero rows here.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM VW_MUSTERI_SIPARIS")), 0);

    // The ERP connection reads the same rows through its own views.
    auto erp = yeniBaglanti(true);
    Sorgu zev(*erp, QStringLiteral("SELECT STOK_BAKIYE FROM ZEV_VW_STOKSABIT WHERE STOK_KODU = 'S1'"));
    zev.ac();
    ASSERT_FALSE(zev.bos());
    EXPECT_DOUBLE_EQ(zev.deger(QStringLiteral("STOK_BAKIYE")).toDouble(), 7.0);
    Sorgu depo(*erp, QStringLiteral("SELECT DEPO1, DEPO2 FROM ZEV_VW_STOKBAKIYE WHERE STOK_KODU = 'S1'"));
    depo.ac();
    ASSERT_FALSE(depo.bos());
    // DEPO1 and DEPO2 match the per-depot sums of the movements inserted above (3 and 4).
    EXPECT_DOUBLE_EQ(depo.deger(QStringLiteral("DEPO1")).toDouble(), 3.0);
    EXPECT_DOUBLE_EQ(depo.deger(QStringLiteral("DEPO2")).toDouble(), 4.0);
}

// Statements that join two tables (or a table and a view) and name most columns without
// the table: every such name must belong to only one side.
TEST_P(SemaKurucuTest, NitelemesizKolonluBirlesimlerCokAnlamliDegil)
{
    SemaKurucu::kur(baglanti());
    const struct
    {
        const char *ad;
        const char *sql;
    } ifadeler[] = {
        {"tamamlayici", "SELECT  tamamlayici_id,tb_tamamlayici_urundetay.stok_kodu,Stok_adi  FROM tb_tamamlayici_urundetay,"
                        "tb_stoksabit where  tb_tamamlayici_urundetay.stok_kodu=tb_stoksabit.stok_kodu and "
                        "tamamlayici_id=:tamamlayici_id"},
        {"takip", "select inckeyno,vw_liste.stok_kodu,stok_adi,miktar,stok_durum,onay,MARKA,URETICI_KODU from "
                  "tb_stoktakiplistesi,vw_liste where tb_stoktakiplistesi.stok_kodu=vw_liste.stok_kodu \n"
                  "  and cari_kodu=:cari_kodu and stok_durum  IN ('1VAR','2KRT')"},
        {"siparis basligi",
         "select CAST((CASE WHEN ISNULL(TB_CARISABIT.KOSUL_KODU,'') = '' THEN 0 ELSE 1 END) AS BIT) AS ISKOSUL,siparis_no,"
         "cari_kodu,cari_isim,tarih,plasiyermi,tb_siparis.plasiyer_kodu,muhasebe_onay,tb_siparis.kosul_kodu,ISNAKLIYE,\n"
         "tb_carisabit.plasiyer_kodu as kart_plasiyer_kodu,siparis_not,brut_toplam,tb_siparis.iskonto,CARICARPAN,SUBE_KODU,"
         "DEPO_KODU,NAKLIYE_TUTAR,ADRES1,IL,ILCE,\n(tb_siparis.iskonto-genel_isk1t-genel_isk2t-genel_isk3t) as satir_isk,"
         "(brut_toplam-tb_siparis.iskonto) as aratoplam,\nkdv,genel_toplam,vade,genel_isk1t,genel_isk2t,genel_isk3t,"
         "genel_isk1o,genel_isk2o\n,genel_isk3o,kayit_carikodu,SEVKTIPI,SEVKFIRMA from tb_siparis,tb_carisabit where "
         "siparis_no=:siparis_no\nand tb_siparis.cari_kodu=tb_carisabit.cari_kod"},
        {"siparis toplamlari", "select sum(netfiyat*miktar) nettoplam,sum(alis_fiat1*miktar) as alistoplam from "
                               "tb_siparisdetay,tb_stoksabit where siparis_no=:siparis_no \nand "
                               "tb_siparisdetay.stok_kodu=tb_stoksabit.stok_kodu"},
        {"fatura basligi", "SELECT CARI_KOD, CARI_ISIM, ADRES1, IL, ILCE, dbo.qf_EBelge(FATIRS_NO, CARI_KODU) AS EBELGEMI, "
                           "GENELTOPLAM-KDV AS ARATOPLAM, TBLFATUIRS.* FROM TBLFATUIRS JOIN TB_CARISABIT ON CARI_KOD = "
                           "CARI_KODU WHERE FATIRS_NO=:NO AND CARI_KODU=:KOD AND TARIH=:TARIH"},
    };
    for (const auto &i : ifadeler) {
        Sorgu q(baglanti(), QString::fromUtf8(i.sql));
        // Every statement gets every parameter name used by any of them.
        for (const char *ad : {"tamamlayici_id", "siparis_no"})
            q.bagla(QLatin1String(ad), 1);
        for (const char *ad : {"cari_kodu", "NO", "KOD"})
            q.bagla(QLatin1String(ad), QStringLiteral("X"));
        q.bagla(QStringLiteral("TARIH"), QDateTime::currentDateTime());
        // Opening succeeds only if the engine finds every unqualified column in exactly one of the
        // joined objects; a name present on both sides is an ambiguity error.
        EXPECT_NO_THROW(q.ac()) << i.ad;
    }
}

// One instance per engine in MotorlarListesi, named by MotorTestAdi.
INSTANTIATE_TEST_SUITE_P(Motorlar, SemaKurucuTest, ::testing::ValuesIn(MotorlarListesi()), MotorTestAdi());

} // namespace
