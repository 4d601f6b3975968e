/*
 * Describes the tables of the order flow: the basket, the order header, its lines, the per-line
 * working copy, balance requests on ERP orders and the shipping types. Each table is built as a
 * Tablo, its columns are appended in the order they are declared, and its indexes are added
 * through chained Tablo::indeks calls. siparisTablolari returns the tables in a fixed order.
 * siparisKaydiSemasi returns separate pieces for the order saving instead: a request-key column
 * with its unique index, a basket-signature column with its index, and a table of payment lines.
 */
#include "appdb/sema/Tablolar.h"

namespace sema {

namespace {

// Builds adet rate columns named onek followed by 1..adet, each not NULL with a default of 0.0.
// For example, ("isk", 6) gives isk1..isk6 and ("genel_isk", 3) gives genel_isk1..genel_isk3; an
// adet of 0 or less gives an empty list.
QList<Kolon> oranlar(const char *onek, int adet)
{
    QList<Kolon> liste;
    for (int i = 1; i <= adet; ++i)
        liste << ondalik(QStringLiteral("%1%2").arg(QLatin1String(onek)).arg(i)).zorunlu().varsayilanDeger(0.0);
    return liste;
}

// The basket: one row per product in a customer's basket (the unique key), written from
// any login that works for the customer. New rows are marked for ordering (sp_onay 1) and
// time-stamped by the database.
Tablo sepet()
{
    Tablo t{QStringLiteral("tb_sepet"),
            {kimlik("inckeyno"), metin("cari_kodu", 35).zorunlu(), metin("stok_kodu", 35).zorunlu(),
             ondalik("miktar").zorunlu().varsayilanDeger(0.0),
             metin("plasiyermi", 1).zorunlu().varsayilanDeger(QStringLiteral("H")), metin("plasiyer_kodu", 35),
             tamsayi("terminal_no").zorunlu().varsayilanDeger(0), ondalik("cep_isk").zorunlu().varsayilanDeger(0.0),
             metin("kayit_id", 35), metin("sp_not", 200), ondalik("OZELFIYAT").zorunlu().varsayilanDeger(0.0),
             tamsayi("sp_onay").zorunlu().varsayilanDeger(1), tarihSaat("kayit_zamani").zorunlu().simdi()}};
    // Because of the unique key, inserting a product the customer already has in the basket fails,
    // so adding the same product again has to update the existing row.
    t.indeks("ux_sepet_cari_stok", {"cari_kodu", "stok_kodu"}, Indeks::Tip::Benzersiz)
        .indeks("ix_sepet_stok", {"stok_kodu"});
    return t;
}

// Order header. The order header query joins it with tb_carisabit without qualifying most
// names: no column here may be named like one of the customer card (cari_isim, ADRES1, IL,
// ILCE, CARICARPAN). Status onaylanmis: H waiting, E in the ERP, X transfer failed,
// S deleted.
Tablo siparis()
{
    // siparis_no is the identity column and therefore the primary key, which is why no anahtar is
    // passed to the constructor.
    Tablo t{QStringLiteral("tb_siparis"),
            {kimlik("siparis_no"), metin("cari_kodu", 35).zorunlu(), metin("kayit_carikodu", 35),
             metin("plasiyermi", 1).zorunlu().varsayilanDeger(QStringLiteral("H")), metin("plasiyer_kodu", 35),
             tarihSaat("tarih").zorunlu().simdi(), metin("siparis_not", 500), metin("SEVKTIPI", 10),
             metin("SEVKFIRMA", 50), bit("ISNAKLIYE").zorunlu().varsayilanDeger(false),
             ondalik("NAKLIYE_TUTAR").zorunlu().varsayilanDeger(0.0), tamsayi("SUBE_KODU").zorunlu().varsayilanDeger(0),
             tamsayi("DEPO_KODU").zorunlu().varsayilanDeger(0), metin("kosul_kodu", 12)}};
    // The ten totals are appended after kosul_kodu, each not NULL with a default of 0.0, so a new
    // header starts with every total at zero.
    for (const char *ad : {"brut_toplam", "iskonto", "kdv", "genel_toplam", "genel_isk1o", "genel_isk2o",
                           "genel_isk3o", "genel_isk1t", "genel_isk2t", "genel_isk3t"})
        t.kolonlar << ondalik(QLatin1String(ad)).zorunlu().varsayilanDeger(0.0);
    // The status flags onaylanmis, entegre, muhasebe_onay and kilitli all start at "H".
    t.kolonlar << tarihSaat("vade") << metin("onaylanmis", 1).zorunlu().varsayilanDeger(QStringLiteral("H"))
               << tarihSaat("onay_tarih") << metin("aktaran", 35)
               << metin("entegre", 1).zorunlu().varsayilanDeger(QStringLiteral("H")) << metin("entegre_no", 20)
               << metin("siparis_yanit", 500) << metin("HATAACK")
               << metin("muhasebe_onay", 1).zorunlu().varsayilanDeger(QStringLiteral("H")) << metin("onaylayan", 35)
               << metin("kilitli", 1).zorunlu().varsayilanDeger(QStringLiteral("H")) << metin("kilit_sifre", 50)
               << metin("kilit_aciklama", 150) << metin("kilit_kullanici", 35)
               << tarihSaat("kayit_tarih").zorunlu().simdi();
    t.indeks("ix_siparis_cari", {"cari_kodu", "onaylanmis"})
        .indeks("ix_siparis_durum", {"onaylanmis", "tarih"})
        .indeks("ix_siparis_plasiyer", {"plasiyer_kodu", "tarih"});
    return t;
}

Tablo siparisDetay()
{
    // siparis_no here is a plain not-NULL integer with no constraint linking it to tb_siparis; it
    // is only indexed by ix_siparisdetay_siparis.
    Tablo t{QStringLiteral("tb_siparisdetay"),
            {kimlik("inckeyno"), tamsayi("siparis_no").zorunlu(), tamsayi("SIRA").zorunlu().varsayilanDeger(0),
             metin("cari_kodu", 35), metin("stok_kodu", 35).zorunlu(), ondalik("miktar").zorunlu().varsayilanDeger(0.0),
             ondalik("brutfiyat").zorunlu().varsayilanDeger(0.0), ondalik("netfiyat").zorunlu().varsayilanDeger(0.0),
             ondalik("kdv_orani").zorunlu().varsayilanDeger(0.0)}};
    // This gives nine rate columns: isk1..isk6 followed by genel_isk1..genel_isk3.
    t.kolonlar << oranlar("isk", 6) << oranlar("genel_isk", 3);
    // Unlike in tb_siparis, DEPO_KODU and terminal_no may be NULL here and have no default.
    t.kolonlar << metin("sp_not", 200) << metin("DEGISIKLIK_KODU", 20) << metin("DEGISTIREN_KODU", 35)
               << tarihSaat("DEGISIM_TARIH") << tarihSaat("kayit_tarih").zorunlu().simdi()
               << ondalik("liste_fiat").zorunlu().varsayilanDeger(0.0)
               << tamsayi("doviz_tipi").zorunlu().varsayilanDeger(0) << metin("kosul_kodu", 12)
               << tamsayi("DEPO_KODU") << metin("kayit_id", 35) << metin("gonderen_id", 35) << tamsayi("terminal_no");
    t.indeks("ix_siparisdetay_siparis", {"siparis_no"})
        .indeks("ix_siparisdetay_stok", {"stok_kodu"})
        .indeks("ix_siparisdetay_cari", {"cari_kodu"});
    return t;
}

// Per order line, filled by the order saving; lines leave it when they reach a dispatch note.
Tablo siparisTemp()
{
    // The customer column here is named cari_kod, not cari_kodu, and plasiyermi may be NULL with
    // no default, unlike in tb_sepet and tb_siparis.
    Tablo t{QStringLiteral("tb_siparis_temp"),
            {kimlik("INCKEYNO"), tamsayi("siparis_no").zorunlu(), metin("cari_kod", 35), metin("kayit_carikodu", 35),
             metin("stok_kodu", 35).zorunlu(), metin("plasiyermi", 1), metin("plasiyer_kodu", 35),
             ondalik("miktar").zorunlu().varsayilanDeger(0.0), ondalik("netfiyat").zorunlu().varsayilanDeger(0.0),
             ondalik("brutfiyat").zorunlu().varsayilanDeger(0.0), ondalik("kdv_orani").zorunlu().varsayilanDeger(0.0)}};
    t.kolonlar << oranlar("isk", 6);
    // The general discounts in this table are named genel1_isk..genel3_isk, a different pattern
    // from the genel_isk1..genel_isk3 used in tb_siparisdetay.
    for (const char *ad : {"genel1_isk", "genel2_isk", "genel3_isk", "liste_fiat"})
        t.kolonlar << ondalik(QLatin1String(ad)).zorunlu().varsayilanDeger(0.0);
    t.kolonlar << metin("kosul_kodu", 12) << metin("siparis_not", 500) << metin("kayit_id", 35)
               << metin("gonderen_id", 35);
    // The index leads with siparis_no, so it serves lookups by the order alone as well as by the
    // order and a product.
    t.indeks("ix_siparistemp_siparis", {"siparis_no", "stok_kodu"});
    return t;
}

} // namespace

QList<Tablo> siparisTablolari()
{
    QList<Tablo> tablolar{sepet(), siparis(), siparisDetay(), siparisTemp()};

    // Requests on open ERP order lines: cancel ("IPTAL") or ship ("SEVK"); durum A open,
    // K closed. siparis_no is the ERP order number (TBLSIPATRA.FISNO).
    Tablo bakiye{QStringLiteral("tb_siparisbakiyeislem"),
                 {kimlik("inc_key_no"), metin("cari_kod", 35).zorunlu(), tarihSaat("islem_tarih").zorunlu().simdi(),
                  metin("stok_kodu", 35), metin("siparis_no", 20), ondalik("kalan_miktar").zorunlu().varsayilanDeger(0.0),
                  metin("islem", 10).zorunlu(), metin("durum", 1).zorunlu().varsayilanDeger(QStringLiteral("A")),
                  metin("ACIKLAMA", 200), metin("KAYITID", 35), tamsayi("TERMINALNO"), metin("kapatan_kullanici", 35),
                  tarihSaat("kapatma_tarihi")}};
    // Requests are looked up by customer and state, by ERP order line, and by state and request
    // type.
    bakiye.indeks("ix_bakiyeislem_cari", {"cari_kod", "durum"})
        .indeks("ix_bakiyeislem_siparis", {"siparis_no", "stok_kodu"})
        .indeks("ix_bakiyeislem_durum", {"durum", "islem"});
    tablolar << bakiye;

    // Shipping types offered in the order dialog.
    tablolar << Tablo{QStringLiteral("tb_sevktipi"),
                      {metin("SEVK_TIPI", 10).zorunlu(), metin("SEVK_ACIKLAMA", 100), metin("SEVK_DETAY", 200),
                       bit("MUSTERI_GORUR").zorunlu().varsayilanDeger(true),
                       bit("PLASIYER_GORUR").zorunlu().varsayilanDeger(true), tamsayi("SIRA").zorunlu().varsayilanDeger(0)},
                      {"SEVK_TIPI"}};
    // tb_sevktipi, appended just above, has no identity column; its third constructor argument
    // makes SEVK_TIPI the primary key.
    return tablolar;
}

// The request key and the signature are returned as loose columns and indexes for the caller to
// place. ix_odeme_imza names CARI_KOD and DURUM, which are not among the columns built here.
SiparisKaydiSemasi siparisKaydiSemasi()
{
    SiparisKaydiSemasi s;
    s.istekAnahtari = metin("ISTEK_ANAHTARI", 40);
    s.istekIndeksi = Indeks{QStringLiteral("ux_siparis_istek"), {"ISTEK_ANAHTARI"}, Indeks::Tip::Benzersiz};
    s.sepetImzasi = metin("SEPET_IMZA", 64);
    s.imzaIndeksi = Indeks{QStringLiteral("ix_odeme_imza"), {"CARI_KOD", "SEPET_IMZA", "DURUM"}};

    // Payment lines are tied to their payment by ODEME_NO and carry a line's prices, VAT rate, six
    // isk rates, list price and note.
    Tablo satirlar{QStringLiteral("tb_snlps_odemesatir"),
                   {kimlik("INCKEYNO"), tamsayi("ODEME_NO").zorunlu(), metin("stok_kodu", 35).zorunlu(),
                    ondalik("miktar").zorunlu().varsayilanDeger(0.0), ondalik("brutfiyat").zorunlu().varsayilanDeger(0.0),
                    ondalik("netfiyat").zorunlu().varsayilanDeger(0.0), ondalik("kdv_orani").zorunlu().varsayilanDeger(0.0)}};
    satirlar.kolonlar << oranlar("isk", 6);
    satirlar.kolonlar << ondalik("liste_fiat").zorunlu().varsayilanDeger(0.0) << metin("sp_not", 200);
    satirlar.indeks("ix_odemesatir_odeme", {"ODEME_NO"});
    s.odemeSatirlari = satirlar;
    return s;
}

} // namespace sema
