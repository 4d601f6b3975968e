#include "appdb/sema/Tablolar.h"

namespace sema {

namespace {

// The single settings row. Nothing in the program writes it; the loader reads it with
// "select * from tb_ayarlar". "E"/"H" columns are one-letter texts, flags are bits.
Tablo ayarlar()
{
    Tablo t{QStringLiteral("tb_ayarlar"), {tamsayi("AYAR_ID").zorunlu().varsayilanDeger(1)}, {"AYAR_ID"}, {}};
    auto metinler = [&t](std::initializer_list<const char *> adlar, int uzunluk) {
        for (const char *ad : adlar)
            t.kolonlar << metin(QLatin1String(ad), uzunluk);
    };
    auto bitler = [&t](std::initializer_list<const char *> adlar) {
        for (const char *ad : adlar)
            t.kolonlar << bit(QLatin1String(ad)).zorunlu().varsayilanDeger(false);
    };
    auto evetHayir = [&t](std::initializer_list<const char *> adlar) {
        for (const char *ad : adlar)
            t.kolonlar << metin(QLatin1String(ad), 1).varsayilanDeger(QStringLiteral("H"));
    };
    auto tamsayilar = [&t](std::initializer_list<const char *> adlar) {
        for (const char *ad : adlar)
            t.kolonlar << tamsayi(QLatin1String(ad)).zorunlu().varsayilanDeger(0);
    };
    auto ondaliklar = [&t](std::initializer_list<const char *> adlar) {
        for (const char *ad : adlar)
            t.kolonlar << ondalik(QLatin1String(ad)).zorunlu().varsayilanDeger(0.0);
    };

    // Catalogue, ERP server, web and version.
    metinler({"teccat_adres", "WEBADRESI", "IADEURL", "KAMPANYA_ADRES", "DUYURU_ADRES", "SANALPOS_WEB_ADRESYENI"}, 300);
    metinler({"KATALOG_NAME", "VTSUNUCU_USER", "vtsunucu_dbase", "SUBE_ADI"}, 50);
    metinler({"VTSUNUCU_ADRES", "VTSUNUCU_PASSWORD", "PRG_BASLIK"}, 100);
    metinler({"SERINO", "DEK_SERINO", "AKTARIM_TIPI"}, 10);
    metinler({"VERSIYON", "PROJE_KODU"}, 30);
    // Captions.
    metinler({"ISK1NAME", "ISK2NAME", "ISK3NAME", "ISK4NAME", "ISK5NAME", "ISK6NAME", "ISK7NAME", "KMPISKONTOSU",
              "CEPISKNAME", "STOKBAKIYECAPTION1", "STOKBAKIYECAPTION2", "STOKBAKIYECAPTION3", "STOKBAKIYECAPTION4"},
             30);
    // Messages.
    metinler({"FATURA_MESAJ", "TUM_MESAJ", "SIPARIS_LIMITMESAJ", "KARGO_LIMITMESAJ", "VADE_MESAJ",
              "PROGRAMPASSIVE_MESSAGE", "PRG_BILGI"},
             500);

    bitler({"ISKATALOG", "DOVIZ_ISVISIBLE", "HDOKUM_ISPASSWORD", "ISIRSALIYE", "FATURA_KILIT", "ISSEPETSORGU",
            "ISPRINTCHECK", "TUM_KILIT", "ISMINSIPARIS", "ISPLSCHANGE", "IS_SIPARISLIMIT", "IS_KARGOLIMIT",
            "IRSALIYE_OZELDIZAYN", "KDVDAHIL", "ISSIPARISBAKIYE", "WEBOEM", "VADE_UYARI", "ISBAKIYETAKIBI",
            "ISKALEMNOT", "COKLUCARI", "IS_PROJE", "IS_AKTARIM", "MUADILVARYOK", "EKRAN_KARARTMA",
            "MUADIL_AYRIEKRAN", "YOKSA_MUADILGOSTER", "IS_COKLUSUBE", "PUAN_AKTIF", "PUAN_URUN",
            "MUADILCOKLUEKLEME", "SIPARIS_DEGISIM", "SIPARIS_ISKONTODEGISTIREMESIN", "SANALPOS_EXTERNAL",
            "IADE_AKTIF", "CEKSENET_BUGUN_UYARI", "SEPET_HIZLICARI", "AYLIKBORC_GOSTER", "ISKAMPANYA",
            "SEPET_KARSILANABILIR", "IS_YOLDASIPMIKTARI", "NETSISAKTARIM_YAZDIRMA", "NETSISAKTARIM_HATAGEC",
            "KATALOG_GORUNUM", "SANALPOS_ISACTIVE", "YASLANDIRMA", "PROGRAMMUSTERI_ISPASSIVE",
            "PROGRAMPLASIYER_ISPASSIVE"});
    evetHayir({"SERIOTOGELSIN", "MUHASEBEONAY", "YASLANDIRMACIKSIN", "MUSTERIISIM", "YURUYENYAZI", "ALTBANNER",
               "FIYATSEKMESI", "MUADILGELSIN", "SIPARIS_UYARISI", "USTBANNER"});
    tamsayilar({"YAZIHIZI", "YAZI_TEKRAR", "VADE_GECMISGUN", "STOKBAKIYECOLON", "SUBE_KODU", "DEPO_KODU"});
    t.kolonlar << tamsayi("BANNER_SURE").zorunlu().varsayilanDeger(10)
               << tamsayi("BANNER_TEKRAR").zorunlu().varsayilanDeger(100);
    ondaliklar({"SIPARIS_LIMITTUTAR", "KARGO_LIMITTUTAR", "VADE_ALTLIMIT"});
    // Row colours (Delphi colour numbers); NULL keeps the style's own colour.
    t.kolonlar << tamsayi("RENK1") << tamsayi("RENK2") << tamsayi("RENK3") << ikili("POS_IMAGE");
    return t;
}

} // namespace

QList<Tablo> genelTablolari()
{
    QList<Tablo> tablolar;
    tablolar << ayarlar();

    tablolar << Tablo{QStringLiteral("TB_DOVIZ"),
                      {tamsayi("DOVIZ_ID").zorunlu(), metin("DOVIZ_ADI", 20),
                       ondalik("DOVIZ_DEGER").zorunlu().varsayilanDeger(0.0), tarihSaat("GUNCELLEME_ZAMANI").simdi()},
                      {"DOVIZ_ID"}};

    // One row per login; the id is the login's BAGLANTIID. Online = not logged out and
    // seen recently (son_gorulme is refreshed by the presence checks).
    Tablo oturum{QStringLiteral("tb_oturum"),
                 {kimlik("oturum_id"), metin("kullanici_kodu", 35).zorunlu(),
                  bit("is_plasiyer").zorunlu().varsayilanDeger(false), metin("cari_kodu", 35),
                  metin("plasiyer_kodu", 35), tamsayi("terminal_no").zorunlu().varsayilanDeger(0),
                  metin("uygulama_adi", 128), metin("surum", 30), metin("wan_ip", 45), metin("lan_ip", 45),
                  tarihSaat("giris_zamani").zorunlu().simdi(), tarihSaat("son_gorulme").zorunlu().simdi(),
                  tarihSaat("cikis_zamani")}};
    oturum.indeks("ix_oturum_kullanici", {"kullanici_kodu", "giris_zamani"})
        .indeks("ix_oturum_acik", {"cikis_zamani", "son_gorulme"});
    tablolar << oturum;

    // Search log: one row per executed search; ID and ZAMANI come from the database.
    Tablo arama{QStringLiteral("TB_ARAMA"),
                {kimlik("ID"), metin("KULLID", 35), tamsayi("TERMINALNO"), metin("KISIT1"), tamsayi("SONUC"),
                 ondalik("AKTIFSURE"), tamsayi("LOGINID"), tarihSaat("ZAMANI").zorunlu().simdi()}};
    arama.indeks("ix_arama_kullanici", {"KULLID", "ZAMANI"}).indeks("ix_arama_zaman", {"ZAMANI"});
    tablolar << arama;

    // Years of the stock movement windows; SIRKET is the movement source passed as YIL.
    tablolar << Tablo{QStringLiteral("TB_STOKTABLO"), {metin("SIRKET", 30).zorunlu(), tamsayi("YIL").zorunlu()},
                      {"SIRKET"}};

    // Shipping places (branch + warehouse) offered when several branches are in use.
    tablolar << Tablo{QStringLiteral("TB_SUBELER"),
                      {tamsayi("SUBE_KODU").zorunlu(), tamsayi("DEPO_KODU").zorunlu(), metin("SUBE_ADI", 50)},
                      {"SUBE_KODU", "DEPO_KODU"}};

    // ERP warehouses and the stock column of the search grid each one feeds: KOLON 0 is the
    // main balance (stok_bakiye), 1..3 the depot columns (stok_bakiye1..3); NULL: not shown.
    tablolar << Tablo{QStringLiteral("tb_depo"),
                      {tamsayi("DEPO_KODU").zorunlu(), metin("DEPO_ADI", 50),
                       tamsayi("SUBE_KODU").zorunlu().varsayilanDeger(0), tamsayi("KOLON")},
                      {"DEPO_KODU"}};

    // Search robot: a correct word and the wrong forms the search maps to it.
    Tablo robot{QStringLiteral("tb_robot"), {kimlik("inckeyno"), metin("d_kelime", 100), metin("y_kelime")}};
    robot.indeks("ix_robot_kelime", {"d_kelime"});
    tablolar << robot;
    return tablolar;
}

} // namespace sema
