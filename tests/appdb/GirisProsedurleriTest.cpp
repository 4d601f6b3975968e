/*
 * Runs the login, logout and customer-rights procedures on every engine in MotorlarListesi. SetUp
 * seeds three customers and four representatives, with passwords stored as MD5 hex. The giris
 * helper binds the seven login parameters, hashing the plain password first, and returns the
 * single answer row or nullopt. sayi counts rows afterwards so the tests can check the side
 * effects in tb_oturum.
 */
#include "appdb/SemaliMotorTesti.h"
#include "common/Kodlama.h"
#include "data/Sorgu.h"

#include <optional>

namespace {

// The seven named parameters are bound by name in giris, so the order here only has to match the
// procedure's signature.
const char *const LoginIfadesi =
    "EXEC qp_LoginKontrolNew :GIRISKODU,:PASS,:TERMINALNO,:ISPLASIYER,:ISKONTROL,:WANIP,:LANIP";

// A small world of logins: customers with terminal passwords, representatives, staff.
class GirisProsedurleriTest : public SemaliMotorTesti
{
protected:
    // If the base SetUp skipped the engine or failed, there is no usable connection, so the
    // inserts must not run.
    void SetUp() override
    {
        SemaliMotorTesti::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // C1 has a password for terminal 1 (sifre1) and one for terminal 12 (sifre12). Terminal 5
        // has none, so logging in there gives no answer row.
        calistir("INSERT INTO tb_carisabit (cari_kod, cari_isim, PLASIYER_KODU, KOSUL_KODU, CARI_DURUMU, sifre1, sifre12)"
                 " VALUES ('C1', 'Öztürk Oto', 'P1', 'K1', 'B', :S1, :S12)",
                 {{"S1", Md5Hex("1234")}, {"S12", Md5Hex("on iki")}});
        // C2 has a NULL representative, which gives result code 2 in ResultCodes.
        calistir("INSERT INTO tb_carisabit (cari_kod, cari_isim, PLASIYER_KODU, KOSUL_KODU, sifre1)"
                 " VALUES ('C2', 'Temsilcisiz Ltd', NULL, 'K1', :S)", {{"S", Md5Hex("1234")}});
        // The doubled quote stores O'NEIL, and the restriction test expects the fragment to quote
        // it correctly.
        calistir("INSERT INTO tb_carisabit (cari_kod, cari_isim, PLASIYER_KODU, KOSUL_KODU, sifre1)"
                 " VALUES ('C3', 'Şahin Yedek Parça', 'O''NEIL', 'K1', :S)", {{"S", Md5Hex("1234")}});
        // P01 logs in as representative P1, the owner of C1. NETSISFIFRE is stored through KodYaz,
        // and ProfileColumns reads it back with KodCoz.
        calistir("INSERT INTO tb_plasiyer (plasiyer_giris_kodu, PLASIYER_KODU, sifre, KULLANICITIPI, NETSISADI,"
                 " NETSISFIFRE) VALUES ('P01', 'P1', :S, 1, 'erp01', :N)",
                 {{"S", Md5Hex("1234")}, {"N", KodYaz("gizli")}});
        calistir("INSERT INTO tb_plasiyer (plasiyer_giris_kodu, PLASIYER_KODU, sifre, KULLANICITIPI)"
                 " VALUES ('ONEIL', 'O''NEIL', :S, 1)", {{"S", Md5Hex("1234")}});
        // DESTEK has an empty representative code and user type 2, so its restriction fragment is
        // empty and it sees all three customers.
        calistir("INSERT INTO tb_plasiyer (plasiyer_giris_kodu, PLASIYER_KODU, sifre, KULLANICITIPI, SIPARIS_MESSAGE)"
                 " VALUES ('DESTEK', '', :S, 2, TRUE)", {{"S", Md5Hex("1234")}});
        // ESKI is inactive, and its login answers exactly like a wrong password (code 7).
        calistir("INSERT INTO tb_plasiyer (plasiyer_giris_kodu, PLASIYER_KODU, sifre, KULLANICITIPI, AKTIF)"
                 " VALUES ('ESKI', 'P9', :S, 1, FALSE)", {{"S", Md5Hex("1234")}});
    }

    // Binds every map entry by key, then executes without reading any result.
    void calistir(const QString &sql, const QVariantMap &p = {})
    {
        Sorgu q(baglanti(), sql);
        for (auto it = p.cbegin(); it != p.cend(); ++it)
            q.bagla(it.key(), it.value());
        q.calistir();
    }

    // Returns the first column of the first row as an int; used here for COUNT(*).
    int sayi(const QString &sql)
    {
        Sorgu q(baglanti(), sql);
        q.ac();
        return q.kayit().value(0).toInt();
    }

    struct Cevap
    {
        int sonuc;
        int baglantiId;
        QString plsKisit;
        QSqlRecord satir;
    };

    // Runs the login; no answer row gives nullopt.
    std::optional<Cevap> giris(const QString &kod, const QString &sifre, int terminal, bool plasiyer,
                               bool kontrol = false)
    {
        Sorgu q(baglanti(), LoginIfadesi);
        q.bagla("GIRISKODU", kod);
        // Callers pass plain text; hashing here makes it comparable with the MD5 hex values SetUp
        // stored.
        q.bagla("PASS", Md5Hex(sifre));
        q.bagla("TERMINALNO", terminal);
        q.bagla("ISPLASIYER", plasiyer);
        q.bagla("ISKONTROL", kontrol);
        q.bagla("WANIP", QString());
        q.bagla("LANIP", QStringLiteral("10.0.0.5"));
        q.ac();
        // An empty result is how the procedure answers an unconfigured or out-of-range terminal (5
        // and 13 in ResultCodes).
        if (q.bos())
            return std::nullopt;
        return Cevap{q.deger("SONUC").toInt(), q.deger("BAGLANTIID").toInt(), q.deger("PLSKISIT").toString(),
                     q.kayit()};
    }
};

TEST_P(GirisProsedurleriTest, ResultCodes)
{
    // A beklenen of 0 means success, 7 a rejected login, 2 a customer without a representative,
    // and -1 no row at all.
    struct Durum
    {
        const char *ad;
        QString kod, sifre;
        int terminal;
        bool plasiyer;
        int beklenen; // -1: no answer row
    };
    const Durum durumlar[] = {
        {"customer, right password", "C1", "1234", 1, false, 0},
        {"customer, wrong password", "C1", "4321", 1, false, 7},
        {"terminal 12 has its own password", "C1", "on iki", 12, false, 0},
        {"terminal 12 does not take terminal 1's", "C1", "1234", 12, false, 7},
        {"terminal without a password is not set up", "C1", "1234", 5, false, -1},
        {"terminal outside 1..12", "C1", "1234", 13, false, -1},
        {"unknown customer answers like a wrong password", "YOK", "1234", 1, false, 7},
        {"customer without a representative", "C2", "1234", 1, false, 2},
        {"representative", "P01", "1234", 3, true, 0},
        {"representative, wrong password", "P01", "x", 1, true, 7},
        {"staff", "DESTEK", "1234", 1, true, 0},
        {"staff, wrong password", "DESTEK", "4321", 1, true, 7},
        {"retired representative", "ESKI", "1234", 1, true, 7},
        {"quotes and comment marks are data", "X'; DROP TABLE tb_sepet;--", "1234", 1, false, 7},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        const auto cevap = giris(d.kod, d.sifre, d.terminal, d.plasiyer);
        if (d.beklenen < 0) {
            EXPECT_FALSE(cevap.has_value());
            continue;
        }
        ASSERT_TRUE(cevap.has_value());
        EXPECT_EQ(cevap->sonuc, d.beklenen);
        // A positive session id must appear exactly when the code is 0, so every failure leaves
        // baglantiId at 0 or below.
        EXPECT_EQ(cevap->baglantiId > 0, d.beklenen == 0) << "only a successful login opens a session";
        // For code 7, every profile column must be empty or zero, so a failed login can't tell an
        // unknown account from a known one.
        if (d.beklenen == 7) {
            // A wrong password learns nothing of the account.
            for (const char *alan : {"PLSKODU", "NETSISADI", "NETSISFIFRE", "PLSKISIT", "CARIDURUM", "IADEYETKI"})
                EXPECT_TRUE(cevap->satir.value(alan).toString().isEmpty()) << alan;
            for (const char *alan : {"KULLANICITIPI", "ISK_ISACTIVE", "SIPARIS_MESSAGE", "POS_MESSAGE", "IS_KARGOLIMIT"})
                EXPECT_EQ(cevap->satir.value(alan).toInt(), 0) << alan;
        }
    }
    // The COUNT on tb_sepet must still run and return 0 after the login code that contained the
    // DROP text.
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM tb_sepet"), 0) << "tb_sepet still exists";
    // The logins with code 0 are C1 on terminal 1, C1 on terminal 12, P01 and DESTEK, so exactly
    // four sessions exist.
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM tb_oturum"), 4) << "the four successful logins, no other";
}

TEST_P(GirisProsedurleriTest, ProfileColumns)
{
    const auto musteri = giris("C1", "1234", 1, false);
    ASSERT_TRUE(musteri);
    EXPECT_EQ(musteri->satir.value("CARIDURUM").toString(), "B");
    EXPECT_EQ(musteri->satir.value("PLSKODU").toString(), "P1");

    const auto plasiyer = giris("P01", "1234", 1, true);
    ASSERT_TRUE(plasiyer);
    EXPECT_EQ(plasiyer->satir.value("KULLANICITIPI").toInt(), 1);
    EXPECT_EQ(KodCoz(plasiyer->satir.value("NETSISFIFRE").toString()), "gizli");
    EXPECT_EQ(plasiyer->satir.value("NETSISADI").toString(), "erp01");

    const auto destek = giris("DESTEK", "1234", 1, true);
    ASSERT_TRUE(destek);
    EXPECT_EQ(destek->satir.value("KULLANICITIPI").toInt(), 2);
    EXPECT_TRUE(destek->satir.value("SIPARIS_MESSAGE").toBool());
    EXPECT_TRUE(destek->plsKisit.isEmpty()) << "management sees every customer";
}

// The fragment is appended after "WHERE 1 = 1 ", so it must be empty or start with AND. P01 (P1)
// matches only C1, ONEIL only C3, and DESTEK all three customers.
TEST_P(GirisProsedurleriTest, RestrictionFragmentSelectsTheRepresentativesCustomers)
{
    struct Durum { const char *kod; int musteriSayisi; };
    // O'NEIL's code carries an apostrophe: the fragment must quote it.
    for (const Durum &d : {Durum{"P01", 1}, Durum{"ONEIL", 1}, Durum{"DESTEK", 3}}) {
        SCOPED_TRACE(d.kod);
        const auto cevap = giris(d.kod, "1234", 1, true);
        ASSERT_TRUE(cevap);
        EXPECT_TRUE(cevap->plsKisit.isEmpty() || cevap->plsKisit.startsWith("AND"));
        EXPECT_EQ(sayi("SELECT COUNT(*) FROM VW_CARIBAKIYE WHERE 1 = 1 " + cevap->plsKisit), d.musteriSayisi);
    }
}

TEST_P(GirisProsedurleriTest, SessionsAreDistinctAndLogoutClosesOnlyItsOwn)
{
    // Two identical logins must open two sessions with distinct ids.
    const auto birinci = giris("C1", "1234", 1, false);
    const auto ikinci = giris("C1", "1234", 1, false);
    ASSERT_TRUE(birinci && ikinci);
    EXPECT_NE(birinci->baglantiId, ikinci->baglantiId);

    // With ISKONTROL true, the password is checked (code 0) but no session is opened, so tb_oturum
    // still holds just two rows.
    const auto kontrol = giris("C1", "1234", 1, false, true);
    ASSERT_TRUE(kontrol);
    EXPECT_EQ(kontrol->sonuc, 0);
    EXPECT_EQ(kontrol->baglantiId, 0) << "a check logs nobody in";
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM tb_oturum"), 2);

    // Logging out the first session sets its cikis_zamani, and only the second session stays open.
    Sorgu cikis(baglanti(), "exec qp_Logout :ID");
    cikis.bagla("ID", birinci->baglantiId);
    cikis.calistir();
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM tb_oturum WHERE cikis_zamani IS NULL"), 1);
    EXPECT_EQ(sayi(QString("SELECT COUNT(*) FROM tb_oturum WHERE cikis_zamani IS NULL AND oturum_id = %1")
                       .arg(ikinci->baglantiId)),
              1);
}

TEST_P(GirisProsedurleriTest, RightsOfATerminalBeforeTheCustomersGeneralRow)
{
    // C1 gets a general row on terminal 0 and a specific row on terminal 2. Terminal 1 has no row
    // of its own, so it should get the terminal 0 values.
    calistir("INSERT INTO tb_cariyetki (CARI_KOD, TERMINAL_NO, MIKTAR_GOSTERME, POS_KULLANIM) VALUES ('C1', 0, TRUE, TRUE)");
    calistir("INSERT INTO tb_cariyetki (CARI_KOD, TERMINAL_NO, MIKTAR_GOSTERME, POS_KULLANIM) VALUES ('C1', 2, FALSE, FALSE)");
    auto yetki = [&](const QString &cari, int terminal) -> std::optional<QSqlRecord> {
        Sorgu q(baglanti(), "EXEC qp_CariYetkiGetir :CARIKOD,:TERMINALNO");
        q.bagla("CARIKOD", cari);
        q.bagla("TERMINALNO", terminal);
        q.ac();
        if (q.bos())
            return std::nullopt;
        return q.kayit();
    };
    const auto genel = yetki("C1", 1);
    ASSERT_TRUE(genel);
    EXPECT_TRUE(genel->value("MIKTAR_GOSTERME").toBool());
    const auto ozel = yetki("C1", 2);
    ASSERT_TRUE(ozel);
    // On terminal 2, the terminal-specific row wins over the general row's TRUE values.
    EXPECT_FALSE(ozel->value("MIKTAR_GOSTERME").toBool());
    EXPECT_FALSE(ozel->value("POS_KULLANIM").toBool());
    EXPECT_TRUE(ozel->value("SIPARIS_GECME").toBool());
    // C2 has no rights rows at all, and the procedure then returns no row.
    EXPECT_FALSE(yetki("C2", 1).has_value()) << "no row: the client keeps every right";
}

// Instantiates each test once per engine, named through MotorTestAdi.
INSTANTIATE_TEST_SUITE_P(Motorlar, GirisProsedurleriTest, ::testing::ValuesIn(MotorlarListesi()), MotorTestAdi());

} // namespace
