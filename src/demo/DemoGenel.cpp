/*
 * Writes the general reference rows of a demo database through DemoBaglam writers. Each table is
 * opened with b.yazici and its column names, filled by ekle calls whose values follow that column
 * order, and closed with bitir. genelTanimlariKur is the entry point: it calls ayarlariKur for the
 * single tb_ayarlar row first, then writes currencies, branches and warehouses, stock-table years,
 * one branch parameter row, shipping types, bank accounts, one other payment system and the search
 * robot's word pairs. The tables are written independently, but some codes must agree by hand
 * across them: branch 0, warehouse 1 and the three balance columns in the settings match the
 * TB_SUBELER and tb_depo rows.
 */
#include "demo/DemoBaglam.h"
#include "demo/DemoKatalog.h"
#include "demo/DemoOdeme.h"

#include "appdb/MetinKatlama.h"
#include "common/Kodlama.h"
#include "common/Surum.h"

// Settings, currencies, branches and warehouses, shipping types, bank accounts, the search
// robot's words: the rows every other area and every login relies on.
namespace demo {

namespace {

// Delphi colour numbers are $00BBGGRR.
int renk(int kirmizi, int yesil, int mavi)
{
    // Red lands in the low byte and blue in the third, so renk(255, 221, 187) is 0xBBDDFF. Inputs
    // are expected in 0–255; a larger value would spill into the next component.
    return (mavi << 16) | (yesil << 8) | kirmizi;
}

// Collects tb_ayarlar's only row as two parallel lists, column names and values, then writes both
// with a single writer. The lists must stay equally long and in the same order, since the writer
// gets kolonlar and the row gets degerler by position.
void ayarlariKur(DemoBaglam &b)
{
    QStringList kolonlar;
    QVariantList degerler;
    // Appending the name and its value in one call is what keeps index i of kolonlar naming index
    // i of degerler.
    auto ekle = [&](const char *kolon, const QVariant &deger) {
        kolonlar << QLatin1String(kolon);
        degerler << deger;
    };
    // Shared base for WEBADRESI and for the campaign and announcement columns, which append their
    // own path to it.
    const QString site = QStringLiteral("https://www.dorvex.com.tr");

    ekle("AYAR_ID", 1);
    ekle("PRG_BASLIK", QStringLiteral("Dorvex B2B"));
    ekle("PRG_BILGI", QStringLiteral("Dorvex Otomotiv Destek Hattı: 0 (216) 555 40 40"));
    ekle("VERSIYON", ProgramSurumu());
    ekle("WEBADRESI", site);
    // A page on the local catalogue server, addressed by demoKatalogAdresi from its port and the
    // page name.
    ekle("teccat_adres", demoKatalogAdresi(QStringLiteral("index.html")));
    ekle("ISKATALOG", true);
    ekle("KATALOG_NAME", QStringLiteral("Katalog"));
    ekle("KATALOG_GORUNUM", false);
    // The ERP the approved orders go to.
    ekle("VTSUNUCU_ADRES", QStringLiteral("127.0.0.1"));
    ekle("VTSUNUCU_USER", QStringLiteral("netsis"));
    // The password goes through KodYaz before it is stored, while the user and database names
    // beside it stay as plain text.
    ekle("VTSUNUCU_PASSWORD", KodYaz(QStringLiteral("netsis")));
    ekle("vtsunucu_dbase", QStringLiteral("netsis"));
    ekle("SERINO", QStringLiteral("A"));
    ekle("DEK_SERINO", QStringLiteral("D"));
    ekle("AKTARIM_TIPI", QStringLiteral("S"));
    ekle("IS_AKTARIM", true);
    ekle("SERIOTOGELSIN", QStringLiteral("E"));
    ekle("MUHASEBEONAY", QStringLiteral("H"));
    ekle("NETSISAKTARIM_YAZDIRMA", false);
    ekle("NETSISAKTARIM_HATAGEC", false);
    ekle("ISIRSALIYE", false);
    ekle("ISPRINTCHECK", false);
    ekle("IRSALIYE_OZELDIZAYN", false);
    ekle("PROJE_KODU", QString());
    ekle("IS_PROJE", false);

    // These are appended directly instead of through ekle because the column names are built with
    // arg: i = 3 writes column ISK3NAME with the caption İsk.3.
    for (int i = 1; i <= 7; ++i) {
        kolonlar << QStringLiteral("ISK%1NAME").arg(i);
        degerler << QStringLiteral("İsk.%1").arg(i);
    }
    ekle("KMPISKONTOSU", QStringLiteral("Kmp.İsk."));
    ekle("CEPISKNAME", QStringLiteral("Cep İsk."));
    // Three balance columns, one for each of the three warehouses genelTanimlariKur writes.
    // Caption 1 heads the first column, and captions 2–4 carry the warehouse names.
    ekle("STOKBAKIYECOLON", 3);
    ekle("STOKBAKIYECAPTION1", QStringLiteral("Stok"));
    ekle("STOKBAKIYECAPTION2", QStringLiteral("Merkez"));
    ekle("STOKBAKIYECAPTION3", QStringLiteral("Depo 2"));
    ekle("STOKBAKIYECAPTION4", QStringLiteral("Depo 3"));
    // Branch 0 and warehouse 1 are the codes of the first TB_SUBELER and tb_depo rows.
    ekle("SUBE_KODU", 0);
    ekle("DEPO_KODU", 1);
    ekle("SUBE_ADI", QStringLiteral("Merkez Depo"));
    ekle("IS_COKLUSUBE", true);

    ekle("DOVIZ_ISVISIBLE", true);
    ekle("KDVDAHIL", false);
    ekle("ISMINSIPARIS", true);
    ekle("ISPLSCHANGE", true);
    ekle("IS_SIPARISLIMIT", true);
    // The message repeats the amount as text, so changing the limit means changing the message as
    // well; the same holds for the shipping limit below.
    ekle("SIPARIS_LIMITTUTAR", 500.0);
    ekle("SIPARIS_LIMITMESAJ", QStringLiteral("Minimum sipariş tutarı 500,00 TL'dir."));
    ekle("IS_KARGOLIMIT", true);
    ekle("KARGO_LIMITTUTAR", 2500.0);
    ekle("KARGO_LIMITMESAJ",
         QStringLiteral("2.500,00 TL altındaki siparişlerinizde kargo ücreti alıcıya aittir."));
    ekle("FATURA_KILIT", true);
    ekle("FATURA_MESAJ", QStringLiteral("Cari hesabınız faturalamaya kapalıdır. Lütfen muhasebe birimimizle görüşünüz."));
    ekle("TUM_KILIT", true);
    ekle("TUM_MESAJ", QStringLiteral("Cari hesabınız kilitlidir; sipariş veremezsiniz. Lütfen satış temsilcinizle "
                                     "görüşünüz."));
    ekle("ISSEPETSORGU", true);
    ekle("ISBAKIYETAKIBI", true);
    ekle("ISKALEMNOT", true);
    ekle("COKLUCARI", true);
    ekle("ISSIPARISBAKIYE", true);
    ekle("SIPARIS_DEGISIM", true);
    ekle("SIPARIS_ISKONTODEGISTIREMESIN", true);
    ekle("SIPARIS_UYARISI", QStringLiteral("E"));
    ekle("SEPET_HIZLICARI", true);
    ekle("SEPET_KARSILANABILIR", true);
    ekle("IS_YOLDASIPMIKTARI", true);

    ekle("VADE_UYARI", true);
    ekle("VADE_ALTLIMIT", 1000.0);
    ekle("VADE_GECMISGUN", 30);
    // Follows the amount directly: its own line.
    ekle("VADE_MESAJ", QStringLiteral("\nLütfen ödemenizi en kısa sürede yapınız."));
    ekle("HDOKUM_ISPASSWORD", false);
    ekle("YASLANDIRMA", true);
    ekle("YASLANDIRMACIKSIN", QStringLiteral("E"));
    ekle("AYLIKBORC_GOSTER", true);
    ekle("CEKSENET_BUGUN_UYARI", true);

    ekle("MUADILVARYOK", true);
    ekle("MUADIL_AYRIEKRAN", true);
    ekle("YOKSA_MUADILGOSTER", true);
    ekle("MUADILCOKLUEKLEME", true);
    ekle("MUADILGELSIN", QStringLiteral("E"));
    ekle("WEBOEM", false);
    ekle("PUAN_AKTIF", false);
    ekle("PUAN_URUN", false);
    ekle("EKRAN_KARARTMA", true);
    ekle("MUSTERIISIM", QStringLiteral("E"));
    ekle("FIYATSEKMESI", QStringLiteral("E"));

    // The ticker runs; the banner strips stay off (the world carries no banner pictures).
    ekle("YURUYENYAZI", QStringLiteral("E"));
    ekle("YAZIHIZI", 5);
    ekle("YAZI_TEKRAR", 3);
    ekle("USTBANNER", QStringLiteral("H"));
    ekle("ALTBANNER", QStringLiteral("H"));
    ekle("BANNER_SURE", 8);
    ekle("BANNER_TEKRAR", 100);
    ekle("ISKAMPANYA", true);
    ekle("KAMPANYA_ADRES", site + QStringLiteral("/kampanyalar"));
    ekle("DUYURU_ADRES", site + QStringLiteral("/duyurular"));

    ekle("SANALPOS_ISACTIVE", true);
    ekle("SANALPOS_WEB_ADRESYENI", demoOdemeAdresi());
    ekle("SANALPOS_EXTERNAL", false);
    ekle("IADE_AKTIF", true);
    ekle("IADEURL", QStringLiteral("https://iade.dorvex.com.tr"));

    ekle("PROGRAMMUSTERI_ISPASSIVE", false);
    ekle("PROGRAMPLASIYER_ISPASSIVE", false);
    ekle("PROGRAMPASSIVE_MESSAGE",
         QStringLiteral("Program bakım çalışması nedeniyle geçici olarak kullanıma kapalıdır."));
    ekle("RENK1", renk(255, 221, 187));
    ekle("RENK2", renk(204, 255, 204));
    ekle("RENK3", renk(204, 229, 255));

    // The whole table is this one row; bitir follows the last ekle, as it does for every table in
    // this file.
    auto y = b.yazici(QStringLiteral("tb_ayarlar"), kolonlar);
    y->ekle(degerler);
    y->bitir();
}

} // namespace

void genelTanimlariKur(DemoBaglam &b)
{
    // Settings come first. Each table after that gets its own writer, which is filled and finished
    // before the next one opens, except for branches and warehouses.
    ayarlariKur(b);

    auto doviz = b.yazici(QStringLiteral("TB_DOVIZ"), {"DOVIZ_ID", "DOVIZ_ADI", "DOVIZ_DEGER"});
    doviz->ekle({1, QStringLiteral("ABD Doları"), DemoBaglam::tutar(3415)});
    doviz->ekle({2, QStringLiteral("Euro"), DemoBaglam::tutar(3602)});
    doviz->bitir();

    const QStringList depoAdlari{QStringLiteral("Merkez Depo"), QStringLiteral("Depo 2 - Ankara"),
                                 QStringLiteral("Depo 3 - İzmir")};
    // Both writers stay open together so that one loop can fill branches and warehouses side by
    // side.
    auto subeler = b.yazici(QStringLiteral("TB_SUBELER"), {"SUBE_KODU", "DEPO_KODU", "SUBE_ADI"});
    auto depolar = b.yazici(QStringLiteral("tb_depo"), {"DEPO_KODU", "DEPO_ADI", "SUBE_KODU", "KOLON"});
    // d runs 1..3 and picks depoAdlari[d - 1], so the list must hold three names; every warehouse
    // row puts the warehouse under branch 0.
    for (int d = 1; d <= 3; ++d) {
        subeler->ekle({0, d, depoAdlari[d - 1]});
        // Warehouse d feeds the grid's balance column d; the first column is the total.
        depolar->ekle({d, depoAdlari[d - 1], 0, d});
    }
    subeler->bitir();
    depolar->bitir();

    auto yillar = b.yazici(QStringLiteral("TB_STOKTABLO"), {"SIRKET", "YIL"});
    // Writes one row per year, from today's year back to the year of the date 365 days ago, newest
    // first, with the year also stored as text in SIRKET. On most days a year Y gives Y and Y−1.
    // On the last day of a leap year, however, 365 days back is still in Y, so only Y is written.
    for (int yil = b.bugun().year(); yil >= b.bugun().addDays(-365).year(); --yil)
        yillar->ekle({QString::number(yil), yil});
    yillar->bitir();

    // Condition pricing is on for the only branch.
    auto prm = b.yazici(QStringLiteral("TBLSFATUPRM"), {"SUBE_KODU", "C_YEDEK16"});
    // Branch code 0 matches every TB_SUBELER row written above.
    prm->ekle({0, QStringLiteral("E")});
    prm->bitir();

    auto sevk = b.yazici(QStringLiteral("tb_sevktipi"),
                         {"SEVK_TIPI", "SEVK_ACIKLAMA", "SEVK_DETAY", "MUSTERI_GORUR", "PLASIYER_GORUR", "SIRA"});
    // What an order records is the short name (SEVK_TIPI): the carrier or the way of delivery.
    const struct
    {
        // The literals stay as UTF-8 bytes here and are converted with QString::fromUtf8 when
        // written, since several of them contain Turkish letters.
        const char *tip, *aciklama, *detay;
        bool musteri, plasiyer;
    } sevkTipleri[] = {
        {"YURTİÇİ", "Yurtiçi Kargo", "Anlaşmalı kargo, ertesi gün teslim", true, true},
        {"ARAS", "Aras Kargo", "Anlaşmalı kargo, 1-2 iş günü", true, true},
        {"MNG", "MNG Kargo", "Alıcı ödemeli gönderilir", true, true},
        {"KENDİ ARAÇ", "Kendi Aracımız", "İstanbul içi, günlük dağıtım planıyla", true, true},
        {"GEL AL", "Depodan Teslim", "Müşteri depodan teslim alır (14:00'e kadar hazır)", true, true},
        {"PLS ARAÇ", "Plasiyer Aracı", "Plasiyer ziyaretinde teslim eder", false, true},
    };
    // The pre-increment in the loop numbers the rows SIRA 1 to 6 in table order.
    int sira = 0;
    // Only the last entry has MUSTERI_GORUR false; all six have PLASIYER_GORUR true.
    for (const auto &t : sevkTipleri)
        sevk->ekle({QString::fromUtf8(t.tip), QString::fromUtf8(t.aciklama), QString::fromUtf8(t.detay), t.musteri,
                    t.plasiyer, ++sira});
    sevk->bitir();

    auto banka = b.yazici(QStringLiteral("tb_bankabilgileri"),
                          {"banka_adi", "subesi", "hesap_no", "iban_no", "aciklama", "SIRA"});
    banka->ekle({QStringLiteral("Ziraat Bankası"), QStringLiteral("Kadıköy Şubesi"), QStringLiteral("1234-56789012"),
                 QStringLiteral("TR12 0001 0012 3400 0056 7890 12"), QStringLiteral("TL hesabı"), 1});
    banka->ekle({QStringLiteral("Türkiye İş Bankası"), QStringLiteral("Ümraniye Ticari Şubesi"),
                 QStringLiteral("1075-0345678"), QStringLiteral("TR45 0006 4000 0011 0750 3456 78"),
                 QStringLiteral("TL hesabı"), 2});
    banka->ekle({QStringLiteral("Garanti BBVA"), QStringLiteral("İkitelli Sanayi Şubesi"),
                 QStringLiteral("0401-6298765"), QStringLiteral("TR78 0006 2000 4010 0006 2987 65"),
                 QStringLiteral("EUR hesabı"), 3});
    banka->bitir();

    auto pos = b.yazici(QStringLiteral("tb_snlps_DigerOdemeSistemleri"), {"SISTEM_ADI", "URL", "ISAKTIF"});
    pos->ekle({QStringLiteral("PAYTR"), QStringLiteral("https://odeme.dorvex.com.tr/paytr"), 0});
    pos->bitir();

    // Search robot: a correct word and the misspellings the search maps to it, folded as
    // the robot window stores them.
    const char *const kelimeler[][2] = {
        {"BALATA", "BALETA"},       {"BALATA", "BLATA"},          {"AMORTİSÖR", "AMORTİZÖR"},
        {"AMORTİSÖR", "AMARTİSÖR"}, {"DEBRİYAJ", "DEBRAYAJ"},     {"DEBRİYAJ", "DEBRİAJ"},
        {"RULMAN", "RULMEN"},       {"TRİGER", "TIRİGER"},        {"FİLTRE", "FİLİTRE"},
        {"RADYATÖR", "RADYETÖR"},   {"ALTERNATÖR", "ALTARNATÖR"}, {"SALINCAK", "SALINCAĞ"},
        {"ROTİL", "ROTIL"},         {"BUJİ", "BUJI"},             {"TERMOSTAT", "TERMOSTAD"},
    };
    auto robot = b.yazici(QStringLiteral("tb_robot"), {"d_kelime", "y_kelime"});
    // The correct word goes to d_kelime and the misspelling to y_kelime, both passed through
    // engChange. A correct word may head several rows, one for each misspelling.
    for (const auto &k : kelimeler)
        robot->ekle({engChange(QString::fromUtf8(k[0])), engChange(QString::fromUtf8(k[1]))});
    robot->bitir();
}

} // namespace demo
