/*
 * Checks the SQL functions qf_EngChange, qf_YaslandirmaToplami, qf_EBelge and qf_Icerir, and the
 * search-key columns of TB_STOKSABIT and tb_stokoem, on each engine. SetUp prepares the
 * application database, runs the engine's own set-up, and only then builds the schema through
 * SemaKurucu. The folding test also holds the C++ engChange against the SQL function, so the two
 * foldings must agree.
 */
#include "appdb/MetinKatlama.h"
#include "appdb/SemaKurucu.h"
#include "appdb/UygulamaVeritabani.h"
#include "data/MotorTesti.h"
#include "data/Sorgu.h"

#include <QDateTime>

namespace {

class VeritabaniIslevleriTest : public MotorTesti
{
protected:
    // hazirla runs before the base set-up, and the schema is built only when the engine has not
    // been skipped.
    void SetUp() override
    {
        UygulamaVeritabani::hazirla();
        MotorTesti::SetUp();
        if (!IsSkipped())
            SemaKurucu::kur(baglanti());
    }

    void calistir(const QString &sql, const QVariantMap &degerler = {})
    {
        Sorgu q(baglanti(), sql);
        for (auto it = degerler.begin(); it != degerler.end(); ++it)
            q.bagla(it.key(), it.value());
        q.calistir();
    }

    // Opens the query and gives the first column of the first row, or an invalid QVariant when no
    // row comes back.
    QVariant deger(const QString &sql, const QVariantMap &degerler = {})
    {
        Sorgu q(baglanti(), sql);
        for (auto it = degerler.begin(); it != degerler.end(); ++it)
            q.bagla(it.key(), it.value());
        q.ac();
        return q.bos() ? QVariant() : q.kayit().value(0);
    }

    // Noon of a day relative to today, so that the test does not depend on the hour.
    static QDateTime gun(int fark) { return QDateTime(QDate::currentDate().addDays(fark), QTime(12, 0)); }
};

TEST_P(VeritabaniIslevleriTest, EngChangeHarfBicimleriniVeBuyukluguKatlar)
{
    const struct
    {
        QVariant girdi;
        const char *beklenen;
    } ornekler[] = {
        {QStringLiteral("ŞİŞLİ"), "SISLI"},
        {QStringLiteral("şişli"), "SISLI"},
        {QStringLiteral("ÞÝÞLÝ"), "SISLI"}, // legacy look-alikes of the old code page
        {QStringLiteral("þýþlý"), "SISLI"},
        {QStringLiteral("ısı"), "ISI"},
        {QStringLiteral("IĞDIR"), "IGDIR"},
        {QStringLiteral("ğ/Ğ/ð/Ð"), "G/G/G/G"},
        {QStringLiteral("çöü ÇÖÜ"), "COU COU"},
        {QStringLiteral("kâr Hâlâ"), "KAR HALA"},
        {QStringLiteral("ÂLÂ îmâl Îzmit ûmit Ûsküdar"), "ALA IMAL IZMIT UMIT USKUDAR"}, // each circumflex letter
        {QStringLiteral("i\u0307stanbul"), "ISTANBUL"}, // a decomposed dotted i
        {QStringLiteral("ab-12/x'y"), "AB-12/X'Y"},
        {QStringLiteral("café"), "CAFé"}, // other letters stay as they are on every engine
        {QStringLiteral(""), ""},
        {QVariant(QMetaType::fromType<QString>()), ""}, // NULL
    };
    // One prepared Sorgu is rebound for each sample and closed after reading, so that it can be
    // opened again.
    Sorgu q(baglanti(), QStringLiteral("SELECT dbo.qf_EngChange(:M, '') AS K"));
    for (const auto &o : ornekler) {
        q.bagla(QStringLiteral("M"), o.girdi);
        q.ac();
        EXPECT_EQ(q.deger(QStringLiteral("K")).toString(), QString::fromUtf8(o.beklenen)) << o.girdi.toString().toStdString();
        q.kapat();
        // The C++ folding is compared only for non-NULL input; the SQL side also gets NULL and
        // must give an empty text.
        if (!o.girdi.isNull()) {
            EXPECT_EQ(engChange(o.girdi.toString()), QString::fromUtf8(o.beklenen));
        }
    }
}

TEST_P(VeritabaniIslevleriTest, LookupFiltresiEskiHarfBicimiyleBulur)
{
    // Both sides are folded, so the legacy code-page pattern finds the name written with Turkish
    // letters, and only that row.
    calistir(QStringLiteral("INSERT INTO tb_carisabit (cari_kod, cari_isim) VALUES ('C1', 'ŞİŞLİ OTO'), ('C2', 'ISPARTA OTO')"));
    // The lookup dialog's filter: typed text after TurkceHarfCevir, both sides folded.
    Sorgu q(baglanti(), QStringLiteral("select cari_kod from VW_CARIBAKIYE where 1=1\n"
                                       " and dbo.qf_EngChange(cari_isim,'') LIKE dbo.qf_EngChange('%þiþli%','')\n"
                                       " ORDER BY cari_kod"));
    q.ac();
    ASSERT_FALSE(q.bos());
    EXPECT_EQ(q.deger(QStringLiteral("cari_kod")).toString(), QStringLiteral("C1"));
    // Exactly one customer matches.
    EXPECT_FALSE(q.sonraki());
}

TEST_P(VeritabaniIslevleriTest, YaslandirmaToplamiVadesiGecmisBorcuVerir)
{
    // Balance 160: an old debt of 100 (due 60 days ago), 50 due 5 days ago, a payment of 30,
    // and 40 booked 800 days ago with a due date still ahead. The payment settles the debt due
    // first: 70 of the 100 stays open, the 50 and the 40 are open in full.
    const struct
    {
        QDateTime tarih, vade;
        double borc, alacak;
    } hareketler[] = {{gun(-90), gun(-60), 100, 0}, {gun(-20), gun(-5), 50, 0}, {gun(-10), gun(-10), 0, 30},
                      {gun(-800), gun(10), 40, 0}};
    for (const auto &h : hareketler)
        calistir(QStringLiteral("INSERT INTO TBLCAHAR (CARI_KOD, TARIH, VADE_TARIHI, BORC, ALACAK) VALUES ('C1', :T, :V, :B, :A)"),
                 {{QStringLiteral("T"), h.tarih}, {QStringLiteral("V"), h.vade}, {QStringLiteral("B"), h.borc},
                  {QStringLiteral("A"), h.alacak}});

    const struct
    {
        const char *cari;
        double bakiye;
        int vadeGun, ustGun;
        double beklenen;
    } ornekler[] = {
        {"C1", 160, 30, 720, 70},  // the 50 is within its 30 days of grace
        {"C1", 160, 30, 0, 70},    // no scan bound: the future-dated 40 is not overdue either
        {"C1", 160, 0, 720, 120},  // no grace: the 70 and the 50; the 40 is not due yet
        {"C1", 160, 3, 720, 120},  // the 50 is 5 days late
        {"C1", 160, 0, 60, 50},    // the 100 was booked 90 days ago, beyond the bound
        {"C1", 20, 30, 720, 0},    // the balance is all young debt
        {"C1", 0, 30, 720, 0},
        {"C1", -15, 30, 720, 0},
        {"C9", 100, 30, 720, 0},   // no debt booked: nothing is overdue
    };
    // One prepared query is rebound for each sample: customer, balance, days of grace and scan
    // bound in days.
    Sorgu q(baglanti(), QStringLiteral("SELECT dbo.qf_YaslandirmaToplami(:C, :B, :V, :U) AS G"));
    for (const auto &o : ornekler) {
        q.bagla(QStringLiteral("C"), QString::fromLatin1(o.cari));
        q.bagla(QStringLiteral("B"), o.bakiye);
        q.bagla(QStringLiteral("V"), o.vadeGun);
        q.bagla(QStringLiteral("U"), o.ustGun);
        q.ac();
        EXPECT_DOUBLE_EQ(q.deger(QStringLiteral("G")).toDouble(), o.beklenen)
            << o.cari << " " << o.bakiye << " " << o.vadeGun << " " << o.ustGun;
        q.kapat();
    }

    // As the customer panel calls it, with the balance of the view.
    calistir(QStringLiteral("INSERT INTO tb_carisabit (cari_kod, cari_isim) VALUES ('C1', 'BİR')"));
    Sorgu panel(baglanti(), QStringLiteral("SELECT CARI_KOD,CARI_ISIM,KOSUL_KODU,BAKIYE,dbo.qf_YaslandirmaToplami(CARI_KOD,"
                                           "BAKIYE,:VADE,720) as GECIKME from VW_CARIBAKIYE WHERE 1=1\nORDER BY CARI_KOD"));
    panel.bagla(QStringLiteral("VADE"), 30);
    panel.ac();
    // The view's balance is 100 + 50 + 40 − 30 = 160, and with 30 days of grace and a bound of 720
    // it gives the same 70 as the first sample.
    EXPECT_DOUBLE_EQ(panel.deger(QStringLiteral("BAKIYE")).toDouble(), 160.0);
    EXPECT_DOUBLE_EQ(panel.deger(QStringLiteral("GECIKME")).toDouble(), 70.0);
}

TEST_P(VeritabaniIslevleriTest, EBelgeFaturaninElektronikBelgesiniSayar)
{
    calistir(QStringLiteral("INSERT INTO TBLEBELGE (BELGE_NO, CARI_KODU, FTIRSIP, TIP, UUID) "
                            "VALUES ('F0001', 'C1', '1', 'EFATURA', '8f6c0a52-0d3b-4b8e-9f1e-2a7c1b9d4e11')"));
    const struct
    {
        const char *belge, *cari;
        int beklenen;
    } ornekler[] = {{"F0001", "C1", 1}, {"F0001", "C2", 0}, {"F0002", "C1", 0}};
    // A match needs both the document number and the customer: the inserted pair gives 1, and
    // changing either one gives 0.
    for (const auto &o : ornekler)
        EXPECT_EQ(deger(QStringLiteral("SELECT dbo.qf_EBelge(:NO, :KOD) AS EBELGEMI"),
                        {{QStringLiteral("NO"), QString::fromLatin1(o.belge)}, {QStringLiteral("KOD"), QString::fromLatin1(o.cari)}})
                      .toInt(),
                  o.beklenen)
            << o.belge << " " << o.cari;
}

TEST_P(VeritabaniIslevleriTest, AramaAnahtarlariSatirlaBirlikteGuncellenir)
{
    // The keys are filled when the row is written. The search key joins code, maker code, name and
    // brand with spaces, folded to plain capitals. The code key strips punctuation from code and
    // maker code and joins them with '|': AB-12.3/4 becomes AB1234 and x-9 becomes X9.
    calistir(QStringLiteral("INSERT INTO TB_STOKSABIT (STOK_KODU, STOK_ADI, URETICI_KODU, MARKA) "
                            "VALUES ('AB-12.3/4', 'Şanzıman Yağı', 'x-9', 'Ünal')"));
    const QString anahtar = QStringLiteral("SELECT ARAMA_ANAHTARI FROM TB_STOKSABIT WHERE STOK_KODU = 'AB-12.3/4'");
    const QString kod = QStringLiteral("SELECT KOD_ANAHTARI FROM TB_STOKSABIT WHERE STOK_KODU = 'AB-12.3/4'");
    EXPECT_EQ(deger(anahtar).toString(), QStringLiteral("AB-12.3/4 X-9 SANZIMAN YAGI UNAL"));
    EXPECT_EQ(deger(kod).toString(), QStringLiteral("AB1234|X9"));

    calistir(QStringLiteral("UPDATE TB_STOKSABIT SET STOK_ADI = 'Fren Diski', URETICI_KODU = NULL WHERE STOK_KODU = 'AB-12.3/4'"));
    // A NULL maker code leaves an empty slot: two spaces in the search key and nothing after the
    // '|'.
    EXPECT_EQ(deger(anahtar).toString(), QStringLiteral("AB-12.3/4  FREN DISKI UNAL"));
    EXPECT_EQ(deger(kod).toString(), QStringLiteral("AB1234|"));
    // A hand-written key is put right again.
    calistir(QStringLiteral("UPDATE TB_STOKSABIT SET ARAMA_ANAHTARI = 'x' WHERE STOK_KODU = 'AB-12.3/4'"));
    EXPECT_EQ(deger(anahtar).toString(), QStringLiteral("AB-12.3/4  FREN DISKI UNAL"));

    calistir(QStringLiteral("INSERT INTO tb_stokoem (STOK_KODU, OEM_NO) VALUES ('AB-12.3/4', 'a 12-ş.7')"));
    // The OEM key folds the number and drops spaces and punctuation: a 12-ş.7 becomes A12S7.
    EXPECT_EQ(deger(QStringLiteral("SELECT OEM_ANAHTARI FROM tb_stokoem")).toString(), QStringLiteral("A12S7"));
}

// The search's substring check on SQLite answers as instr(text, part) > 0 does.
TEST_P(VeritabaniIslevleriTest, IcerirInstrGibiCevaplar)
{
    if (baglanti().motor() != Motor::SQLite)
        GTEST_SKIP() << "a SQLite function";
    // A typed NULL text for the NULL samples.
    const QVariant bos(QMetaType::fromType<QString>());
    const struct
    {
        QVariant metin, parca;
        QVariant beklenen; // invalid: NULL
    } ornekler[] = {
        {QStringLiteral("FEB-017186 DEBRIYAJ SETI"), QStringLiteral("DEBRIYAJ"), 1},
        {QStringLiteral("FEB-017186 DEBRIYAJ SETI"), QStringLiteral("SETI"), 1},
        {QStringLiteral("FEB-017186 DEBRIYAJ SETI"), QStringLiteral("SETİ"), 0},
        {QStringLiteral("ŞANZIMAN YAĞI"), QStringLiteral("YAĞ"), 1},
        {QStringLiteral("ŞANZIMAN YAĞI"), QStringLiteral("YAG"), 0},
        {QStringLiteral("AB"), QStringLiteral("ABC"), 0},
        {QStringLiteral("ABC"), QStringLiteral(""), 1},
        {QStringLiteral("%_["), QStringLiteral("_"), 1},
        {bos, QStringLiteral("A"), QVariant()},
        {QStringLiteral("A"), bos, QVariant()},
    };
    // The samples cover case (SETİ is not SETI), no folding (YAG is not in YAĞI), an empty part
    // (found), wildcard characters taken literally, and NULL on either side, which gives NULL.
    for (const auto &o : ornekler) {
        const QVariantMap p{{QStringLiteral("M"), o.metin}, {QStringLiteral("P"), o.parca}};
        const QVariant sonuc = deger(QStringLiteral("SELECT qf_Icerir(:M, :P)"), p);
        const std::string durum = o.metin.toString().toStdString() + " / " + o.parca.toString().toStdString();
        EXPECT_EQ(sonuc.isNull(), !o.beklenen.isValid()) << durum;
        if (o.beklenen.isValid()) {
            EXPECT_EQ(sonuc.toInt(), o.beklenen.toInt()) << durum;
            // Every non-NULL answer must also equal SQLite's built-in instr test on the same two
            // values.
            EXPECT_EQ(sonuc.toInt(), deger(QStringLiteral("SELECT instr(:M, :P) > 0"), p).toInt()) << durum;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Motorlar, VeritabaniIslevleriTest, ::testing::ValuesIn(MotorlarListesi()), MotorTestAdi());

} // namespace
