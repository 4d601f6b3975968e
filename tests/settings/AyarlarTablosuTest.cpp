/*
 * Tests how one tb_ayarlar row is applied to the settings and to the window switches, and how the
 * program-off flags are read. kayit builds an in-memory record from column name and value pairs.
 * uygula copies a base TProperties made once per test, applies the record with
 * AyarlarKaydiniUygula, and can hand back the EkranAyarlari that call returns. The bitKolonlari
 * and metinKolonlari tables map each column to its field through a pointer to member. The
 * crosstalk tests and the empty-record test walk every listed column, so adding a row to a table
 * puts its column under all of those checks.
 */
#include "GeciciProgramKlasoru.h"
#include "common/Kodlama.h"
#include "common/ProgramKlasoru.h"
#include "settings/AyarlarTablosu.h"
#include "settings/TProperties.h"

#include <QSqlField>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

using Kolonlar = std::vector<std::pair<QString, QVariant>>;

// An in-memory tb_ayarlar row; an invalid QVariant is a NULL column.
QSqlRecord kayit(const Kolonlar &kolonlar)
{
    QSqlRecord r;
    for (const auto &[ad, deger] : kolonlar) {
        // A NULL still needs a typed field, so an invalid QVariant gets a string field whose value
        // stays null; {RENK2, QVariant()} therefore reads as a NULL RENK2.
        QSqlField alan(ad, deger.isValid() ? deger.metaType() : QMetaType(QMetaType::QString));
        alan.setValue(deger);
        r.append(alan);
    }
    return r;
}

// evetKolonu marks the columns that hold E/H text instead of a bit; the crosstalk test turns those
// on with E and the others with true.
struct BitKolonu { const char *kolon; bool TProperties::*alan; bool evetKolonu = false; };
const BitKolonu bitKolonlari[] = {
    {"DOVIZ_ISVISIBLE", &TProperties::DovizVisible},
    {"HDOKUM_ISPASSWORD", &TProperties::IsHesapPassword},
    {"ISIRSALIYE", &TProperties::IsIrsaliye},
    {"FATURA_KILIT", &TProperties::FaturaKilit},
    {"ISSEPETSORGU", &TProperties::IsSepetSorgu},
    {"ISPRINTCHECK", &TProperties::IsPrintCheck},
    {"TUM_KILIT", &TProperties::TumKilit},
    {"ISMINSIPARIS", &TProperties::MinSiparisGelsin},
    {"ISPLSCHANGE", &TProperties::IsPlasiyerChange},
    {"IS_SIPARISLIMIT", &TProperties::SiparisLimitAktif},
    {"IS_KARGOLIMIT", &TProperties::KargoLimitAktif},
    {"IRSALIYE_OZELDIZAYN", &TProperties::IrsaliyeOzelBasim},
    {"KDVDAHIL", &TProperties::KdvDahil},
    {"ISSIPARISBAKIYE", &TProperties::SiparisBakiyeGorunsun},
    {"WEBOEM", &TProperties::WebOem},
    {"VADE_UYARI", &TProperties::Vade_UyariSistemi},
    {"ISBAKIYETAKIBI", &TProperties::BakiyeTakibi},
    {"ISKALEMNOT", &TProperties::KalemNot},
    {"COKLUCARI", &TProperties::CokluCari},
    {"IS_PROJE", &TProperties::ProjeAktif},
    {"IS_AKTARIM", &TProperties::AktarimAktif},
    {"MUADILVARYOK", &TProperties::MuadilVarYok},
    {"EKRAN_KARARTMA", &TProperties::EkrarKarartma},
    {"MUADIL_AYRIEKRAN", &TProperties::MuadilUygulama},
    {"YOKSA_MUADILGOSTER", &TProperties::YoksaMuadilGoster},
    {"IS_COKLUSUBE", &TProperties::IsCokluSube},
    {"PUAN_AKTIF", &TProperties::PuanUygulamasi},
    {"PUAN_URUN", &TProperties::PuanDeger},
    {"MUADILCOKLUEKLEME", &TProperties::MuadilCokluEkleme},
    {"SIPARIS_DEGISIM", &TProperties::SiparisDegisim},
    {"SIPARIS_ISKONTODEGISTIREMESIN", &TProperties::SiparisIskontoDegistiremesin},
    {"SANALPOS_EXTERNAL", &TProperties::PosExternal},
    {"IADE_AKTIF", &TProperties::IadeAktif},
    {"CEKSENET_BUGUN_UYARI", &TProperties::CekSenetBugunUyari},
    {"SEPET_HIZLICARI", &TProperties::SepetRehber_HizliCari},
    {"AYLIKBORC_GOSTER", &TProperties::AylikBorcGoster},
    {"ISKAMPANYA", &TProperties::KampanyaSekmesi},
    {"IS_YOLDASIPMIKTARI", &TProperties::YoldaSiparisMiktari},
    {"NETSISAKTARIM_YAZDIRMA", &TProperties::NetsisAktarim_Yazdirma},
    {"NETSISAKTARIM_HATAGEC", &TProperties::NetsisAktarim_HataGec},
    {"SANALPOS_ISACTIVE", &TProperties::SanalPos},
    // "E"/"H" text columns.
    {"SERIOTOGELSIN", &TProperties::SeriOtomatik, true},
    {"MUHASEBEONAY", &TProperties::MuhasebeOnay, true},
    {"YASLANDIRMACIKSIN", &TProperties::Yaslandirma, true},
    {"ALTBANNER", &TProperties::FooterIsActive, true},
    {"MUADILGELSIN", &TProperties::MuadilGelsin, true},
    {"SIPARIS_UYARISI", &TProperties::SiparisUyarisi, true},
};

// The text counterpart of BitKolonu: each column and the QString field it must fill.
struct MetinKolonu { const char *kolon; QString TProperties::*alan; };
const MetinKolonu metinKolonlari[] = {
    {"teccat_adres", &TProperties::katalogAdresi},
    {"VTSUNUCU_ADRES", &TProperties::vtHostName},
    {"VTSUNUCU_USER", &TProperties::vtUserName},
    {"vtsunucu_dbase", &TProperties::AktarimSirketi},
    {"WEBADRESI", &TProperties::websiteadresi},
    {"SERINO", &TProperties::SeriNo},
    {"VERSIYON", &TProperties::Versiyon},
    {"ISK1NAME", &TProperties::IskKolon1},
    {"ISK2NAME", &TProperties::IskKolon2},
    {"ISK3NAME", &TProperties::IskKolon3},
    {"ISK4NAME", &TProperties::IskKolon4},
    {"ISK5NAME", &TProperties::IskKolon5},
    {"ISK6NAME", &TProperties::IskKolon6},
    {"ISK7NAME", &TProperties::IskKolon7},
    {"KMPISKONTOSU", &TProperties::KmpIskontosu},
    {"CEPISKNAME", &TProperties::CepIsk},
    {"FATURA_MESAJ", &TProperties::FaturaMesaj},
    {"TUM_MESAJ", &TProperties::TumMesaj},
    {"PRG_BASLIK", &TProperties::Company},
    {"SIPARIS_LIMITMESAJ", &TProperties::SiparisLimitMesaj},
    {"KARGO_LIMITMESAJ", &TProperties::KargoLimitMesaj},
    {"VADE_MESAJ", &TProperties::Vade_Mesaj},
    {"PROJE_KODU", &TProperties::ProjeKodu},
    {"AKTARIM_TIPI", &TProperties::AktarimTipi},
    {"DEK_SERINO", &TProperties::DekSeriNo},
    {"IADEURL", &TProperties::IadeUrl},
    {"STOKBAKIYECAPTION1", &TProperties::StokDurumCaption},
    {"STOKBAKIYECAPTION2", &TProperties::StokDurumCaption1},
    {"STOKBAKIYECAPTION3", &TProperties::StokDurumCaption2},
    {"STOKBAKIYECAPTION4", &TProperties::StokDurumCaption3},
    {"KAMPANYA_ADRES", &TProperties::KampanyaWeAdres},
    {"DUYURU_ADRES", &TProperties::DuyuruWebAdres},
    {"SANALPOS_WEB_ADRESYENI", &TProperties::SanalPosUrl},
};

class AyarlarTablosuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_klasor.gecerli());
        // One base per test, built once the folder is checked; every uygula call starts from a
        // copy, so applications never see each other's values.
        m_taban = std::make_unique<TProperties>();
    }

    // Fresh settings with the row applied.
    TProperties uygula(const Kolonlar &kolonlar, EkranAyarlari *ekran = nullptr) const
    {
        TProperties a = *m_taban;
        // The returned window settings are copied out only when the caller passes somewhere to put
        // them.
        const EkranAyarlari e = AyarlarKaydiniUygula(kayit(kolonlar), a);
        if (ekran)
            *ekran = e;
        return a;
    }

    GeciciProgramKlasoru m_klasor;
    std::unique_ptr<TProperties> m_taban;
};

// Each switch reaches its own field and no other one.
TEST_F(AyarlarTablosuTest, EveryFlagColumnSetsOnlyItsField)
{
    const int n = int(std::size(bitKolonlari));
    // Turns on one column at a time and reads every field, so for DOVIZ_ISVISIBLE only
    // DovizVisible may be true. This relies on the base leaving every listed field false, which
    // EmptyRecordKeepsDefaults checks.
    for (int i = 0; i < n; ++i) {
        const QVariant acik = bitKolonlari[i].evetKolonu ? QVariant(QStringLiteral("E")) : QVariant(true);
        const TProperties a = uygula({{bitKolonlari[i].kolon, acik}});
        for (int j = 0; j < n; ++j)
            EXPECT_EQ(a.*bitKolonlari[j].alan, i == j) << "set " << bitKolonlari[i].kolon << ", read "
                                                      << bitKolonlari[j].kolon;
    }
}

TEST_F(AyarlarTablosuTest, EveryTextColumnSetsOnlyItsField)
{
    const int n = int(std::size(metinKolonlari));
    for (int i = 0; i < n; ++i) {
        // The value carries its column's name, so a field filled from the wrong column shows that
        // column in the failure.
        const QString deger = QStringLiteral("değer ") + metinKolonlari[i].kolon;
        const TProperties a = uygula({{metinKolonlari[i].kolon, deger}});
        for (int j = 0; j < n; ++j)
            EXPECT_EQ(a.*metinKolonlari[j].alan, i == j ? deger : QString())
                << "set " << metinKolonlari[i].kolon << ", read " << metinKolonlari[j].kolon;
    }
}

TEST_F(AyarlarTablosuTest, BitValueForms)
{
    // Bit columns take true, non-zero numbers and the texts true, TRUE and 1. E, the yes of the
    // text columns, counts as off here, as do empty text and NULL.
    const struct { QVariant deger; bool beklenen; } durumlar[] = {
        {true, true}, {false, false}, {1, true}, {0, false}, {qlonglong(1), true},
        {"true", true}, {"TRUE", true}, {"1", true}, {"false", false}, {"0", false},
        {"", false}, {"E", false}, {QVariant(), false},
    };
    for (const auto &d : durumlar)
        EXPECT_EQ(uygula({{"EKRAN_KARARTMA", d.deger}}).EkrarKarartma, d.beklenen) << d.deger.toString().toStdString();
}

TEST_F(AyarlarTablosuTest, YesColumnsAreOnOnlyForCapitalE)
{
    // Only an exact capital E turns a yes column on; lower case, the full word and H all stay off.
    const struct { QVariant deger; bool beklenen; } durumlar[] = {
        {"E", true}, {"e", false}, {"Evet", false}, {"H", false}, {"", false}, {QVariant(), false},
    };
    for (const auto &d : durumlar)
        EXPECT_EQ(uygula({{"SERIOTOGELSIN", d.deger}}).SeriOtomatik, d.beklenen) << d.deger.toString().toStdString();
    // Engines that fold names to lower case still match.
    EXPECT_TRUE(uygula({{"seriotogelsin", "E"}}).SeriOtomatik);
}

TEST_F(AyarlarTablosuTest, AgingFollowsOnlyYaslandirmaCiksin)
{
    // YASLANDIRMA has no effect: 1 with H stays off, and 0 with E turns on.
    EXPECT_FALSE(uygula({{"YASLANDIRMA", 1}, {"YASLANDIRMACIKSIN", "H"}}).Yaslandirma);
    EXPECT_TRUE(uygula({{"YASLANDIRMA", 0}, {"YASLANDIRMACIKSIN", "E"}}).Yaslandirma);
}

TEST_F(AyarlarTablosuTest, BannerRepeatIsAtLeastHundredForAllThreeStrips)
{
    // Values under 100 rise to 100 and larger ones pass unchanged, whether number or text; NULL
    // also gives 100. One column sets all three strip counters.
    const struct { QVariant deger; int beklenen; } durumlar[] = {
        {0, 100}, {40, 100}, {99, 100}, {100, 100}, {250, 250}, {"250", 250}, {QVariant(), 100},
    };
    for (const auto &d : durumlar) {
        const TProperties a = uygula({{"BANNER_TEKRAR", d.deger}});
        EXPECT_EQ(a.BannerLeftTekrar, d.beklenen) << d.deger.toString().toStdString();
        EXPECT_EQ(a.BannerRightTekrar, d.beklenen);
        EXPECT_EQ(a.FootherTekrar, d.beklenen);
    }
}

TEST_F(AyarlarTablosuTest, NumbersAndEncodedPassword)
{
    // Numbers may arrive as int, long long or text, and the KodYaz-encoded server password must
    // come out decoded in vtPassword.
    const TProperties a = uygula({
        {"YAZIHIZI", 3},
        {"BANNER_SURE", "12"},
        {"YAZI_TEKRAR", qlonglong(7)},
        {"VADE_GECMISGUN", 45},
        {"STOKBAKIYECOLON", 2},
        {"SIPARIS_LIMITTUTAR", 1250.5},
        {"KARGO_LIMITTUTAR", "750.25"}, // numeric columns may come back as text
        {"VADE_ALTLIMIT", 10},
        {"VTSUNUCU_PASSWORD", KodYaz("Netsis!23")},
    });
    EXPECT_EQ(a.YaziHizi, 3);
    EXPECT_EQ(a.BannerSure, 12);
    EXPECT_EQ(a.YYaziTekrar, 7);
    EXPECT_EQ(a.Vade_GecmisGun, 45);
    EXPECT_EQ(a.StokDurum, 2);
    EXPECT_DOUBLE_EQ(a.SiparisLimitTutar, 1250.5);
    EXPECT_DOUBLE_EQ(a.KargoLimitTutar, 750.25);
    EXPECT_DOUBLE_EQ(a.Vade_AltLimit, 10.0);
    EXPECT_EQ(a.vtPassword, "Netsis!23");
}

TEST_F(AyarlarTablosuTest, WindowSwitches)
{
    // The length is given explicitly, and posResmi must hand back exactly these bytes.
    const QByteArray resim("\x89PNG\r\n\x1a\n...", 11);
    EkranAyarlari e;
    // With KATALOG_GORUNUM on, the view button offers the list view with tag 1 and the search uses
    // qp_ListeNew. BANNER_SURE 12 gives 12000 ms for both the footer and the banner.
    const TProperties a = uygula({
        {"ISKATALOG", true}, {"KATALOG_NAME", "E-Katalog"}, {"PRG_BILGI", "Destek: 0212 000 00 00"},
        {"SEPET_KARSILANABILIR", 1}, {"KATALOG_GORUNUM", true},
        {"RENK1", 0x0000FF}, {"RENK2", QVariant()}, {"RENK3", qlonglong(0x00FF8000)},
        {"IADE_AKTIF", true}, {"SANALPOS_EXTERNAL", true}, {"IS_COKLUSUBE", true},
        {"ISKAMPANYA", true}, {"AYLIKBORC_GOSTER", true},
        {"MUSTERIISIM", "E"}, {"YURUYENYAZI", "E"}, {"POS_IMAGE", resim},
        {"BANNER_SURE", 12}, {"ALTBANNER", "E"}, {"FIYATSEKMESI", "E"}, {"USTBANNER", "E"},
    }, &e);
    EXPECT_TRUE(e.katalogButonuGorunur);
    EXPECT_EQ(e.katalogButonBasligi, "E-Katalog");
    EXPECT_EQ(e.durumCubuguBilgisi, "Destek: 0212 000 00 00");
    EXPECT_TRUE(e.karsilanabilirToplamlarGorunur);
    EXPECT_TRUE(e.katalogGorunum);
    EXPECT_EQ(e.gorunumButonBasligi, "Liste Görünüm");
    EXPECT_EQ(e.gorunumButonTag, 1);
    EXPECT_EQ(e.aramaProseduru, "qp_ListeNew");
    EXPECT_EQ(e.renk1, QColor(255, 0, 0)); // TColor is 0x00BBGGRR
    EXPECT_FALSE(e.renk2.has_value());
    EXPECT_EQ(e.renk3, QColor(0, 128, 255));
    EXPECT_TRUE(e.iadeButonuGorunur);
    EXPECT_TRUE(e.posGizle);
    EXPECT_TRUE(e.sevkiyatYeriGorunur);
    EXPECT_TRUE(e.kampanyaButonuGorunur);
    EXPECT_TRUE(e.aylikCariGorunur);
    EXPECT_TRUE(e.musteriAdiGorunur);
    EXPECT_TRUE(e.yuruyenYaziAktif);
    EXPECT_EQ(e.posResmi, resim);
    EXPECT_TRUE(e.footerAktif);
    EXPECT_TRUE(a.FooterIsActive);
    EXPECT_EQ(e.footerAraligiMs, 12000);
    EXPECT_TRUE(e.iskontoPaneliGorunur);
    EXPECT_TRUE(e.bannerAktif);
    EXPECT_EQ(e.bannerAraligiMs, 12000);

    // "e" is not "E"; a system-colour reference (negative TColor) keeps the default colour.
    uygula({{"BANNER_SURE", 12}, {"ALTBANNER", "e"}, {"USTBANNER", "Evet"}, {"RENK1", -16777211}}, &e);
    // With the footer off, its interval is 0 even though BANNER_SURE is still 12.
    EXPECT_FALSE(e.footerAktif);
    EXPECT_EQ(e.footerAraligiMs, 0);
    EXPECT_FALSE(e.bannerAktif);
    EXPECT_FALSE(e.renk1.has_value());
}

// A row without columns: every table-loaded value stays false, 0 or empty (the banner
// counters get their floor of 100) and the edition values are untouched.
TEST_F(AyarlarTablosuTest, EmptyRecordKeepsDefaults)
{
    EkranAyarlari e;
    const TProperties a = uygula({}, &e);
    // Walking the tables covers every listed column here too, so a new row in either table is
    // checked for its empty default.
    for (const auto &b : bitKolonlari)
        EXPECT_FALSE(a.*b.alan) << b.kolon;
    for (const auto &m : metinKolonlari)
        EXPECT_TRUE((a.*m.alan).isEmpty()) << m.kolon;
    EXPECT_EQ(a.vtPassword, QString());
    EXPECT_EQ(a.BannerSure, 0);
    EXPECT_EQ(a.StokDurum, 0);
    EXPECT_EQ(a.SiparisLimitTutar, 0.0);
    EXPECT_EQ(a.BannerLeftTekrar, 100);
    EXPECT_EQ(a.CompanyBr(), "Melvo");
    EXPECT_EQ(a.P_FormColor(), QColor(244, 241, 234));
    EXPECT_TRUE(a.ZEVHost);

    EXPECT_FALSE(e.katalogButonuGorunur);
    EXPECT_FALSE(e.katalogGorunum);
    // Without KATALOG_GORUNUM the search uses qp_Liste and the view button has no caption.
    EXPECT_EQ(e.aramaProseduru, "qp_Liste");
    EXPECT_TRUE(e.gorunumButonBasligi.isEmpty());
    EXPECT_FALSE(e.renk1 || e.renk2 || e.renk3);
    EXPECT_FALSE(e.footerAktif || e.bannerAktif || e.musteriAdiGorunur || e.yuruyenYaziAktif);
    EXPECT_TRUE(e.posResmi.isEmpty());
}

// The program switched off per user type: customers by one flag, representatives by the
// other, management and the further types never.
TEST(ProgramPasifMesajiTest, EachFlagStopsItsOwnUserType)
{
    const QString mesaj = QStringLiteral("Program bakımdadır.");
    const struct
    {
        // The flags are QVariant so text and NULL can be tried: "1" counts as on and NULL as off.
        QVariant musteriPasif, plasiyerPasif;
        int tip;
        bool durur;
    } durumlar[] = {
        {false, false, 0, false}, {true, false, 0, true},  {false, true, 0, false},
        {false, false, 1, false}, {false, true, 1, true},  {true, false, 1, false},
        {true, true, 2, false},   {true, true, 3, false},  {true, true, 4, false},
        {QStringLiteral("1"), false, 0, true}, {QVariant(), QVariant(), 0, false},
    };
    // Only type 0 follows PROGRAMMUSTERI_ISPASSIVE and only type 1 follows
    // PROGRAMPLASIYER_ISPASSIVE; types 2 to 4 run even with both flags on. When a type is stopped,
    // the result is PROGRAMPASSIVE_MESSAGE unchanged.
    for (const auto &d : durumlar) {
        const std::optional<QString> sonuc = ProgramPasifMesaji(
            kayit({{"PROGRAMMUSTERI_ISPASSIVE", d.musteriPasif},
                   {"PROGRAMPLASIYER_ISPASSIVE", d.plasiyerPasif},
                   {"PROGRAMPASSIVE_MESSAGE", mesaj}}),
            d.tip);
        EXPECT_EQ(sonuc.has_value(), d.durur) << d.tip << d.musteriPasif.toString().toStdString()
                                              << d.plasiyerPasif.toString().toStdString();
        if (sonuc)
            EXPECT_EQ(sonuc->toStdString(), mesaj.toStdString());
    }
}

} // namespace
