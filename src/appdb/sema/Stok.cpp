#include "appdb/sema/Tablolar.h"

namespace sema {

namespace {

// The product master of the application database: the ERP's product card (TBLSTSABIT)
// with the program's own fields, laid out for the product search. Prices and discounts are
// here and in tb_kosuliskonto/tb_kampanya; warehouse balances stay in the ERP (TBLSTOKPH).
// The search reads the two derived keys: ARAMA_ANAHTARI (code, original code, name and
// brand folded like qf_EngChange) and KOD_ANAHTARI (the two codes folded without blanks,
// dashes, dots and slashes, so "12-34 5" finds "12345"; the stock code comes first,
// followed by '|').
Tablo stokSabit()
{
    Tablo t{QStringLiteral("TB_STOKSABIT"),
            {metin("STOK_KODU", 35).zorunlu(), metin("STOK_ADI", 100).zorunlu().varsayilanDeger(QString()),
             metin("URETICI_KODU", 50), metin("MARKA", 30), metin("GRUP_KODU", 20),
             // Category codes: KOD_1 main, KOD_2 sub, KOD_3 second sub category (tb_kategori).
             metin("KOD_1", 20), metin("KOD_2", 20), metin("KOD_3", 20), metin("KOD_4", 20), metin("KOD_5", 20)},
            {"STOK_KODU"}};
    for (int i = 1; i <= 8; ++i)
        t.kolonlar << metin(QStringLiteral("KULL%1S").arg(i), 50);
    t.kolonlar
        << metin("OLCU_BR1", 10).zorunlu().varsayilanDeger(QStringLiteral("ADET")) << metin("OLCU_BR2", 10)
        // Minimum order quantity (first unit) and package size.
        << ondalik("BR1_PAYDA").zorunlu().varsayilanDeger(1.0) << ondalik("BR2_PAYDA").zorunlu().varsayilanDeger(1.0)
        << ondalik("KDV_ORANI").zorunlu().varsayilanDeger(20.0)
        // SATIS_FIAT1 is the list price.
        << ondalik("SATIS_FIAT1").zorunlu().varsayilanDeger(0.0) << ondalik("SATIS_FIAT2").zorunlu().varsayilanDeger(0.0)
        << ondalik("SATIS_FIAT3").zorunlu().varsayilanDeger(0.0) << ondalik("SATIS_FIAT4").zorunlu().varsayilanDeger(0.0)
        << ondalik("ALIS_FIAT1").zorunlu().varsayilanDeger(0.0) << ondalik("ALIS_FIAT2").zorunlu().varsayilanDeger(0.0)
        // Foreign-currency price: TB_DOVIZ id (0 none) and amount.
        << tamsayi("DOVIZ_TIPI").zorunlu().varsayilanDeger(0) << ondalik("DOVIZ_FIAT").zorunlu().varsayilanDeger(0.0)
        << tarihSaat("FIYAT_DEGISIM_ZAMANI")
        // Equivalence group; 0 = none, a new group is MAX + 1.
        << tamsayi("MUADILID").zorunlu().varsayilanDeger(0) << metin("ONCEKI_KOD", 35) << metin("RAF_KODU", 20)
        << ondalik("ASGARI_STOK").zorunlu().varsayilanDeger(0.0) << ondalik("AZAMI_STOK").zorunlu().varsayilanDeger(0.0)
        << bit("YENI").zorunlu().varsayilanDeger(false)
        // Factory (supplier) stock: 1 available at the supplier, 0 not; and its note.
        << tamsayi("FABRIKA_STOK").zorunlu().varsayilanDeger(0) << metin("TEDARIKCI_ACIKLAMA", 200)
        // 1 when pictures exist (TBLEVRAK).
        << tamsayi("RESIM_VAR").zorunlu().varsayilanDeger(0) << ondalik("PUAN").zorunlu().varsayilanDeger(0.0)
        // The vehicle brands of tb_stokarac as one display text.
        << metin("ARAC_MARKA", 200) << bit("AKTIF").zorunlu().varsayilanDeger(true)
        << tarihSaat("KAYIT_ZAMANI").zorunlu().simdi()
        << metin("ARAMA_ANAHTARI", 400).turetilmis(katlaIfadesi(QStringLiteral(
               "{r}STOK_KODU || ' ' || COALESCE({r}URETICI_KODU, '') || ' ' || {r}STOK_ADI || ' ' || "
               "COALESCE({r}MARKA, '')")))
        << metin("KOD_ANAHTARI", 100).turetilmis(
               kodKatlaIfadesi(QStringLiteral("{r}STOK_KODU || '|' || COALESCE({r}URETICI_KODU, '')")));
    // The product search: a word found anywhere in the keys (trigram indexes: both keys, and
    // the codes alone), a code prefix in code order (ix_stoksabit_kod), a broad word by
    // scanning the products in code order over an index that holds the keys
    // (ix_stoksabit_sira: the rows are read only for the matches), and the codes of an
    // equivalence group from its index alone.
    t.indeks("ix_stoksabit_marka", {"MARKA"})
        .indeks("ix_stoksabit_muadil", {"MUADILID", "KOD_ANAHTARI"})
        .indeks("ix_stoksabit_uretici", {"URETICI_KODU"})
        .indeks("ix_stoksabit_kategori", {"KOD_1", "KOD_2", "KOD_3"})
        .indeks("ix_stoksabit_onceki", {"ONCEKI_KOD"})
        .indeks("ix_stoksabit_arama", {"ARAMA_ANAHTARI", "KOD_ANAHTARI"}, Indeks::Tip::Trigram)
        .indeks("ix_stoksabit_kodarama", {"KOD_ANAHTARI"}, Indeks::Tip::Trigram)
        .indeks("ix_stoksabit_kod", {"KOD_ANAHTARI"})
        .indeks("ix_stoksabit_sira", {"STOK_KODU", "ARAMA_ANAHTARI", "KOD_ANAHTARI", "MUADILID"});
    return t;
}

} // namespace

QList<Indeks> stokSiralamaIndeksleri()
{
    // Each in the order of one product-card column as the search orders it (a missing text
    // as an empty one), the stock code breaking ties.
    auto indeks = [](const char *ad, const QString &ifade) {
        return Indeks{QLatin1String(ad), {ifade, QStringLiteral("STOK_KODU")}};
    };
    return {indeks("ix_stoksabit_adi", QStringLiteral("STOK_ADI")),
            indeks("ix_stoksabit_uretici_sira", QStringLiteral("COALESCE(URETICI_KODU, '')")),
            indeks("ix_stoksabit_marka_sira", QStringLiteral("COALESCE(MARKA, '')")),
            indeks("ix_stoksabit_aracmarka_sira", QStringLiteral("COALESCE(ARAC_MARKA, '')")),
            indeks("ix_stoksabit_raf_sira", QStringLiteral("COALESCE(RAF_KODU, '')")),
            indeks("ix_stoksabit_olcu_sira", QStringLiteral("OLCU_BR1")),
            indeks("ix_stoksabit_br1_sira", QStringLiteral("BR1_PAYDA")),
            indeks("ix_stoksabit_br2_sira", QStringLiteral("BR2_PAYDA")),
            indeks("ix_stoksabit_resim_sira", QStringLiteral("RESIM_VAR")),
            indeks("ix_stoksabit_muadil_sira", QStringLiteral("MUADILID")),
            indeks("ix_stoksabit_puan_sira", QStringLiteral("PUAN"))};
}

QList<Kolon> stokKartiSiparisKolonlari()
{
    return {tamsayi("ISKONTO_KISIT").zorunlu().varsayilanDeger(0), metin("UYARI", 200)};
}

Tablo aramaSozluguTablosu()
{
    return Tablo{QStringLiteral("tb_aramasozluk"),
                 {metin("KELIME", 100).zorunlu(), metin("YAZIM", 100).zorunlu(),
                  tamsayi("YAZIM_KESIN").zorunlu().varsayilanDeger(0), tamsayi("ADET").zorunlu().varsayilanDeger(0)},
                 {"KELIME"}};
}

QList<Tablo> stokTablolari()
{
    QList<Tablo> tablolar{stokSabit()};

    // Suppliers (brands of the parts) with their web catalogues.
    tablolar << Tablo{QStringLiteral("tb_marka"),
                      {metin("MARKA", 30).zorunlu(), metin("MARKA_ADI", 100), metin("KATALOG_ADRES", 300),
                       tamsayi("SIRA").zorunlu().varsayilanDeger(0), bit("AKTIF").zorunlu().varsayilanDeger(true)},
                      {"MARKA"}};

    // Product categories: SEVIYE 1 main, 2 sub, 3 second sub; a sub category's code starts
    // with its parent's code ("01" → "0101"), so "01%" finds the subs of "01".
    Tablo kategori{QStringLiteral("tb_kategori"),
                   {metin("KATEGORI_KODU", 20).zorunlu(), metin("ACIKLAMA", 100),
                    tamsayi("SEVIYE").zorunlu().varsayilanDeger(1), metin("UST_KOD", 20),
                    tamsayi("SIRA").zorunlu().varsayilanDeger(0)},
                   {"KATEGORI_KODU"}};
    kategori.indeks("ix_kategori_ust", {"UST_KOD"});
    tablolar << kategori;

    // Vehicle brands and models, and which products fit which model.
    Tablo arac{QStringLiteral("tb_arac"),
               {kimlik("ARAC_ID"), metin("ARAC_MARKA", 50).zorunlu(),
                metin("ARAC_MODEL", 100).zorunlu().varsayilanDeger(QString())}};
    arac.indeks("ux_arac_marka_model", {"ARAC_MARKA", "ARAC_MODEL"}, Indeks::Tip::Benzersiz);
    tablolar << arac;
    Tablo stokArac{QStringLiteral("tb_stokarac"), {metin("STOK_KODU", 35).zorunlu(), tamsayi("ARAC_ID").zorunlu()},
                   {"STOK_KODU", "ARAC_ID"}};
    // The products of a vehicle straight from the index: the model list asks whether any
    // active product fits each model.
    stokArac.indeks("ix_stokarac_arac", {"ARAC_ID", "STOK_KODU"});
    tablolar << stokArac;

    // OEM (vehicle maker) numbers of a product; OEM_ANAHTARI is the folded number without
    // separators, for the search: found anywhere in it, or checked for one product from
    // ix_stokoem_stok alone.
    Tablo oem{QStringLiteral("tb_stokoem"),
              {metin("STOK_KODU", 35).zorunlu(), metin("OEM_NO", 50).zorunlu(), metin("MARKA", 30),
               metin("OEM_ANAHTARI", 60).turetilmis(kodKatlaIfadesi(QStringLiteral("{r}OEM_NO")))},
              {"STOK_KODU", "OEM_NO"}};
    oem.indeks("ix_stokoem_anahtar", {"OEM_ANAHTARI"}, Indeks::Tip::Trigram)
        .indeks("ix_stokoem_stok", {"STOK_KODU", "OEM_ANAHTARI"});
    tablolar << oem;

    // Campaigns: a product (or all products of a brand when STOK_KODU is NULL) on offer.
    Tablo kampanya{QStringLiteral("tb_kampanya"),
                   {kimlik("KAMPANYA_ID"), metin("STOK_KODU", 35), metin("MARKA", 30), metin("ACIKLAMA", 200),
                    ondalik("ISKONTO_ORANI").zorunlu().varsayilanDeger(0.0),
                    ondalik("KAMPANYA_FIYATI").zorunlu().varsayilanDeger(0.0), tarihSaat("BASLANGIC"),
                    tarihSaat("BITIS"), bit("AKTIF").zorunlu().varsayilanDeger(true)}};
    kampanya.indeks("ix_kampanya_stok", {"STOK_KODU"}).indeks("ix_kampanya_marka", {"MARKA"});
    tablolar << kampanya;

    // Discount conditions: the rates of a customer condition code (tb_carisabit.KOSUL_KODU)
    // for a product, else for its brand, else for everything ('' = any).
    Tablo kosul{QStringLiteral("tb_kosuliskonto"),
                {kimlik("INCKEYNO"), metin("KOSUL_KODU", 12).zorunlu().varsayilanDeger(QString()),
                 metin("MARKA", 30).zorunlu().varsayilanDeger(QString()),
                 metin("STOK_KODU", 35).zorunlu().varsayilanDeger(QString())}};
    for (int i = 1; i <= 7; ++i)
        kosul.kolonlar << ondalik(QStringLiteral("ORAN%1").arg(i)).zorunlu().varsayilanDeger(0.0);
    kosul.indeks("ux_kosuliskonto", {"KOSUL_KODU", "MARKA", "STOK_KODU"}, Indeks::Tip::Benzersiz);
    tablolar << kosul;

    // List price history (previous price of the "price changed" list).
    Tablo fiyat{QStringLiteral("tb_stokfiyatgecmis"),
                {kimlik("INCKEYNO"), metin("STOK_KODU", 35).zorunlu(), tarihSaat("DEGISIM_ZAMANI").zorunlu().simdi(),
                 ondalik("ESKI_FIAT"), ondalik("YENI_FIAT")}};
    fiyat.indeks("ix_fiyatgecmis_zaman", {"DEGISIM_ZAMANI"}).indeks("ix_fiyatgecmis_stok", {"STOK_KODU", "DEGISIM_ZAMANI"});
    tablolar << fiyat;

    // Complementary product groups and their members.
    tablolar << Tablo{QStringLiteral("tb_tamamlayici_urun"), {kimlik("tamamlayici_id"), metin("aciklama", 100)}};
    Tablo tamamlayici{QStringLiteral("tb_tamamlayici_urundetay"),
                      {tamsayi("tamamlayici_id").zorunlu(), metin("stok_kodu", 35).zorunlu()},
                      {"tamamlayici_id", "stok_kodu"}};
    tamamlayici.indeks("ix_tamamlayici_stok", {"stok_kodu"});
    tablolar << tamamlayici;

    // Products a customer waits for; onay 1 marks arrivals to put into the basket.
    Tablo takip{QStringLiteral("tb_stoktakiplistesi"),
                {kimlik("INCKEYNO"), metin("CARI_KODU", 35).zorunlu(), metin("STOK_KODU", 35).zorunlu(),
                 ondalik("MIKTAR").zorunlu().varsayilanDeger(0.0), tamsayi("onay").zorunlu().varsayilanDeger(0),
                 tarihSaat("KAYIT_ZAMANI").zorunlu().simdi(), metin("PLASIYER_KODU", 35)}};
    takip.indeks("ix_takip_cari", {"CARI_KODU", "STOK_KODU"}).indeks("ix_takip_stok", {"STOK_KODU"});
    tablolar << takip;
    return tablolar;
}

} // namespace sema
