/*
 * Keeps a single fixed catalogue that pairs each table or view name with the column names it must
 * carry, covering application tables (tb_…), views (VW_…, vw_…) and ERP tables (TBL…, STHAR,
 * SIPATRA and others). A plain struct holds one name and its columns, and one inline function
 * builds the whole list once and hands out that same object on every call. Names are stored
 * exactly as they are spelled, with mixed case, because nothing here folds or normalises case. Any
 * matching against a real schema's catalogue has to choose its own case rule.
 */
#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// The columns the program's statements read and write, per table and view of the
// application and the ERP database: the schema must offer at least these.
struct NesneKolonlari
{
    // Table or view name in the spelling used by the statements. Case varies from entry to entry,
    // for example tb_ayarlar beside TB_DOVIZ and TBLSTHAR, so the exact text matters to any code
    // that compares it.
    QString nesne;
    // Columns that object must have, written with the case the statements use, for example
    // "cari_kod" beside "PLASIYER_KODU" in the same entry. The same column names may recur under
    // different objects: the kl_… set appears under both tb_carisabit and tb_plasiyer. Nothing
    // checks a list for duplicates.
    QStringList kolonlar;
};

// Returns a const reference to one function-local static list. C++ guarantees that list is
// initialised exactly once, on the first call, even when threads call at the same time. Every
// caller sees the same object, which lives until program exit, so the reference stays valid after
// any test fixture that read it is gone.
inline const QList<NesneKolonlari> &semaSozlesmesi()
{
    // Each inner brace pair aggregate-initialises one NesneKolonlari: first the name, then the
    // column list, with string literals converting to QString. Entries with the same name are kept
    // side by side as separate items, not merged. Adding a table means adding one more line here,
    // and adding a column means appending it to that object's inner list.
    static const QList<NesneKolonlari> liste{
        {"tb_ayarlar", {"teccat_adres", "ISKATALOG", "KATALOG_NAME", "VTSUNUCU_ADRES", "VTSUNUCU_USER", "VTSUNUCU_PASSWORD", "vtsunucu_dbase", "WEBADRESI", "SERINO", "VERSIYON", "YAZIHIZI", "ISK1NAME", "ISK2NAME", "ISK3NAME", "ISK4NAME", "ISK5NAME", "ISK6NAME", "ISK7NAME", "KMPISKONTOSU", "CEPISKNAME", "DOVIZ_ISVISIBLE", "HDOKUM_ISPASSWORD", "ISIRSALIYE", "FATURA_KILIT", "ISSEPETSORGU", "ISPRINTCHECK", "FATURA_MESAJ", "TUM_KILIT", "TUM_MESAJ", "PRG_BASLIK", "ISMINSIPARIS", "ISPLSCHANGE", "IS_SIPARISLIMIT", "IS_KARGOLIMIT", "SIPARIS_LIMITMESAJ", "KARGO_LIMITMESAJ", "SIPARIS_LIMITTUTAR", "KARGO_LIMITTUTAR", "IRSALIYE_OZELDIZAYN", "KDVDAHIL", "ISSIPARISBAKIYE", "WEBOEM", "BANNER_SURE", "BANNER_TEKRAR", "YAZI_TEKRAR", "VADE_UYARI", "VADE_ALTLIMIT", "VADE_GECMISGUN", "VADE_MESAJ", "ISBAKIYETAKIBI", "ISKALEMNOT", "COKLUCARI", "PROJE_KODU", "IS_PROJE", "AKTARIM_TIPI", "DEK_SERINO", "IS_AKTARIM", "MUADILVARYOK", "EKRAN_KARARTMA", "MUADIL_AYRIEKRAN", "YOKSA_MUADILGOSTER", "PRG_BILGI", "IS_COKLUSUBE", "PUAN_AKTIF", "PUAN_URUN", "MUADILCOKLUEKLEME", "SIPARIS_DEGISIM", "SIPARIS_ISKONTODEGISTIREMESIN", "SANALPOS_EXTERNAL", "IADE_AKTIF", "CEKSENET_BUGUN_UYARI", "IADEURL", "SEPET_HIZLICARI", "AYLIKBORC_GOSTER", "STOKBAKIYECOLON", "STOKBAKIYECAPTION1", "STOKBAKIYECAPTION2", "STOKBAKIYECAPTION3", "STOKBAKIYECAPTION4", "ISKAMPANYA", "KAMPANYA_ADRES", "DUYURU_ADRES", "SEPET_KARSILANABILIR", "IS_YOLDASIPMIKTARI", "NETSISAKTARIM_YAZDIRMA", "NETSISAKTARIM_HATAGEC", "KATALOG_GORUNUM", "RENK1", "RENK2", "RENK3", "SANALPOS_ISACTIVE", "SANALPOS_WEB_ADRESYENI", "SERIOTOGELSIN", "MUHASEBEONAY", "YASLANDIRMACIKSIN", "YASLANDIRMA", "MUSTERIISIM", "YURUYENYAZI", "POS_IMAGE", "ALTBANNER", "FIYATSEKMESI", "MUADILGELSIN", "SIPARIS_UYARISI", "USTBANNER", "PROGRAMMUSTERI_ISPASSIVE", "PROGRAMPLASIYER_ISPASSIVE", "PROGRAMPASSIVE_MESSAGE", "SUBE_KODU", "DEPO_KODU", "SUBE_ADI"}},
        {"TB_DOVIZ", {"DOVIZ_ID", "DOVIZ_DEGER"}},
        {"tb_carisabit", {"cari_kod", "cari_isim", "PLASIYER_KODU", "KOSUL_KODU", "CARICARPAN", "ADRES1", "IL", "ILCE", "sifre1", "sifre2", "sifre3", "sifre4", "sifre5", "sifre6", "sifre7", "sifre8", "sifre9", "sifre10", "sifre11", "sifre12", "kl_baslik", "kl_carpan", "kl_iskcarpan", "kl_resim", "kl_stok_kodu", "kl_stok_adi", "kl_marka", "kl_arac", "kl_TedarikciDurum", "kl_birim", "kl_min_siparisadet", "kl_stok_durumu", "kl_bakiye", "kl_liste_fiyati", "kl_ureticikodu", "kl_stoknot", "kl_isk1", "kl_isk2", "kl_isk3", "kl_isk4", "kl_isk5", "kl_isk6", "kl_isk7", "kl_net_maliyet", "kl_kdv_dahil_net_maliyet", "kl_sizin_fiyatiniz", "kl_isk_fiat", "kl_muadil", "kl_tamamlayici", "kl_kampanya_fiyati", "kl_rafkodu", "kl_kampanya", "kl_dovizfiat", "kl_doviztipi", "KL_KOLIADEDI"}},
        {"tb_plasiyer", {"plasiyer_giris_kodu", "sifre", "kl_baslik", "kl_carpan", "kl_iskcarpan", "kl_resim", "kl_stok_kodu", "kl_stok_adi", "kl_marka", "kl_arac", "kl_TedarikciDurum", "kl_birim", "kl_min_siparisadet", "kl_stok_durumu", "kl_bakiye", "kl_liste_fiyati", "kl_ureticikodu", "kl_stoknot", "kl_isk1", "kl_isk2", "kl_isk3", "kl_isk4", "kl_isk5", "kl_isk6", "kl_isk7", "kl_net_maliyet", "kl_kdv_dahil_net_maliyet", "kl_sizin_fiyatiniz", "kl_isk_fiat", "kl_muadil", "kl_tamamlayici", "kl_kampanya_fiyati", "kl_rafkodu", "kl_kampanya", "kl_dovizfiat", "kl_doviztipi", "KL_KOLIADEDI"}},
        {"TB_PLSKAYIT", {"KOD", "ACIKLAMA", "CEPTEL", "EMAIL"}},
        {"tb_sepet", {"inckeyno", "cari_kodu", "stok_kodu", "miktar", "plasiyermi", "plasiyer_kodu", "terminal_no", "cep_isk", "kayit_id", "sp_not", "OZELFIYAT", "sp_onay", "kayit_zamani"}},
        {"TB_ARAMA", {"ID", "KULLID", "TERMINALNO", "KISIT1", "SONUC", "AKTIFSURE", "LOGINID", "ZAMANI"}},
        {"TB_STOKSABIT", {"STOK_KODU", "stok_adi", "MUADILID", "ONCEKI_KOD", "alis_fiat1"}},
        {"tb_tamamlayici_urun", {"tamamlayici_id", "aciklama"}},
        {"tb_tamamlayici_urundetay", {"tamamlayici_id", "stok_kodu"}},
        {"TB_STOKTABLO", {"SIRKET", "YIL"}},
        {"TB_SUBELER", {"SUBE_KODU", "DEPO_KODU", "SUBE_ADI"}},
        {"tb_stoktakiplistesi", {"INCKEYNO", "CARI_KODU", "STOK_KODU", "MIKTAR", "onay", "KAYIT_ZAMANI", "PLASIYER_KODU"}},
        {"tb_siparis", {"siparis_no", "cari_kodu", "kayit_carikodu", "plasiyermi", "plasiyer_kodu", "tarih", "siparis_not", "SEVKTIPI", "SEVKFIRMA", "ISNAKLIYE", "NAKLIYE_TUTAR", "SUBE_KODU", "DEPO_KODU", "kosul_kodu", "brut_toplam", "iskonto", "kdv", "genel_toplam", "genel_isk1o", "genel_isk2o", "genel_isk3o", "genel_isk1t", "genel_isk2t", "genel_isk3t", "vade", "onaylanmis", "onay_tarih", "aktaran", "entegre", "entegre_no", "siparis_yanit", "HATAACK", "muhasebe_onay", "onaylayan", "kilitli", "kilit_sifre", "kilit_aciklama", "kilit_kullanici", "kayit_tarih"}},
        {"tb_siparisdetay", {"inckeyno", "siparis_no", "cari_kodu", "stok_kodu", "miktar", "brutfiyat", "netfiyat", "kdv_orani", "isk1", "isk2", "isk3", "isk4", "isk5", "isk6", "genel_isk1", "genel_isk2", "genel_isk3", "sp_not", "DEGISIKLIK_KODU", "DEGISTIREN_KODU", "DEGISIM_TARIH", "kayit_tarih", "liste_fiat", "doviz_tipi", "kosul_kodu", "kayit_id", "gonderen_id", "terminal_no"}},
        {"tb_siparis_temp", {"siparis_no", "cari_kod", "kayit_carikodu", "stok_kodu", "plasiyermi", "plasiyer_kodu", "miktar", "netfiyat", "brutfiyat", "kdv_orani", "isk1", "isk2", "isk3", "isk4", "isk5", "isk6", "genel1_isk", "genel2_isk", "genel3_isk", "liste_fiat", "kosul_kodu", "siparis_not", "kayit_id", "gonderen_id"}},
        {"tb_siparisbakiyeislem", {"inc_key_no", "cari_kod", "islem_tarih", "stok_kodu", "siparis_no", "kalan_miktar", "islem", "durum", "ACIKLAMA", "KAYITID", "TERMINALNO", "kapatan_kullanici", "kapatma_tarihi"}},
        {"TB_TAHSILATLISTESI", {"TL_INCKEYNO", "TL_CARIKOD", "TL_TARIH", "TL_TAHSILATSEKLI", "TL_VADE", "TL_MIKTAR", "TL_NOT", "TL_KAYDEDEN"}},
        {"TB_ZIYARET", {"cari_kod", "tarih", "giristarih", "cikistarih", "notlar"}},
        {"tb_snlps_DigerOdemeSistemleri", {"ISAKTIF", "SISTEM_ADI", "URL"}},
        {"TB_BANNER", {"INCKEYNO", "RESIM", "ARAMATEXT", "MARKA", "LINK", "ISLINK", "BASLAMA_ZAMANI", "BITIS_ZAMANI", "KONUM"}},
        {"TB_FOOTER", {"INCKEYNO", "RESIM", "ARAMATEXT", "MARKA", "LINK", "ISLINK", "BASLAMA_ZAMANI", "BITIS_ZAMANI"}},
        {"tb_reklamdetay", {"reklam_id", "terminal_no", "musteri_id", "GOSTERIM_ZAMANI"}},
        {"TB_ISTEKSIKAYET", {"CARI_KOD", "KAYITID", "MESSAGE"}},
        {"tb_robot", {"inckeyno", "d_kelime", "y_kelime"}},
        {"VW_CARI", {"cari_kod", "cari_isim", "adres1", "il", "ilce", "tel1", "cari_durumu", "AYNICARI", "IS_KARGOLIMIT", "KOSUL_KODU"}},
        {"VW_CARIBAKIYE", {"CARI_KOD", "CARI_ISIM", "KOSUL_KODU", "BAKIYE", "tel1", "il", "ilce", "BAKIYE_R", "PLASIYER_KODU", "GRUBU"}},
        {"VW_ACIK_OTURUM", {"CARI_KOD", "UYGULAMA_ADI"}},
        {"VW_LISTE", {"stok_kodu", "stok_adi", "stok_durum", "MARKA", "URETICI_KODU", "STOK_BAKIYE", "grup_kodu", "kod_1", "kod_2", "MUADIL_GRUP"}},
        {"VW_MARKA", {"MARKA"}},
        {"vw_tamamlayici_grupstok", {"stok_kodu", "aciklama", "tamamlayici_id"}},
        {"vw_pls_aciksepet", {"cari_kodu", "cari_isim", "ilce", "il", "PLASIYER_KODU", "KALEMADET", "TUTAR"}},
        {"vw_musteri_aciksepet", {"cari_kodu", "cari_isim", "ilce", "il", "PLASIYER_KODU", "GRUBU", "KAYITTARIH", "KALEMADET", "TUTAR"}},
        {"VW_SIPARIS_TESLIM", {"sipno", "cari_kod", "cari_isim", "Tarih"}},
        {"VW_MUSTERI_SIPARIS", {"FATIRS_NO", "CARI_KOD", "CARI_ISIM", "TARIH"}},
        {"TBLSTOKBIL", {"STOK_KODU", "BILGI"}},
        {"TBLEVRAK", {"KOD", "DOSYAADI", "BILGI"}},
        {"TBLSIPATRA", {"STOK_KODU", "SUBE_KODU", "FISNO", "STHAR_TARIH", "STHAR_TESTAR", "STHAR_GCMIK", "STHAR_GCMIK2", "FIRMA_DOVTUT", "FIRMA_DOVMAL", "STHAR_MALFISK", "KKMALF", "STHAR_HTUR", "STHAR_GCKOD", "L_YEDEK9", "C_YEDEK6", "STHAR_FTIRSIP", "STHAR_ACIKLAMA", "STHAR_CARIKOD", "STRA_SIPKONT", "STHAR_BF", "STHAR_NF", "STHAR_SATISK", "STHAR_SATISK2", "STRA_SATISK3", "STRA_SATISK4", "STRA_SATISK5", "STRA_SATISK6", "INCKEYNO", "DEPO_KODU", "KOSULKODU", "EKALAN1", "VADE_TARIHI", "STHAR_ODEGUN"}},
        {"TBLSIPAMAS", {"FATIRS_NO", "FTIRSIP", "CARI_KODU", "TIPI", "KOD2", "ACIKLAMA", "UPDATE_KODU", "TARIH"}},
        {"tblcahar", {"cari_kod", "borc", "alacak"}},
        {"TBLFATUEK", {"FATIRSNO", "CKOD", "FKOD", "SUBE_KODU", "ACIK1", "ACIK2", "ACIK3", "ACIK4", "ACIK5", "ACIK6", "ACIK7", "ACIK8", "ACIK9", "ACIK10", "ACIK11", "ACIK12", "ACIK13", "ACIK14"}},
        {"TBLFATUIRS", {"FATIRS_NO", "CARI_KODU", "TARIH", "FTIRSIP", "SUBE_KODU", "KDV", "GENELTOPLAM", "FATKALEM_ADEDI", "BRUTTUTAR", "KDV_DAHILMI", "TIPI", "KOD1", "KOD2", "ACIKLAMA", "KAYITTARIHI", "KOSULKODU", "SAT_ISKT", "GEN_ISK1T", "GEN_ISK1O", "GEN_ISK2T", "GEN_ISK2O", "GEN_ISK3T", "GEN_ISK3O", "FAT_ALTM1", "FAT_ALTM2", "ODEMEGUNU", "ODEMETARIHI"}},
        {"TBLSFATUPRM", {"SUBE_KODU", "C_YEDEK16"}},
        {"TBLSTHAR", {"STHAR_SIPNUM", "STHAR_FTIRSIP", "FISNO", "STHAR_CARIKOD", "STHAR_HTUR", "STHAR_GCKOD", "STOK_KODU", "STHAR_GCMIK", "EKALAN"}},
        {"TBLCASABIT", {"CARI_KOD", "CARI_ISIM", "CARI_ADRES", "CARI_TEL", "PLASIYER_KODU", "CARI_IL", "CARI_ILCE"}},
        {"TBLSTSABIT", {"STOK_KODU", "URETICI_KODU", "STOK_ADI", "GRUP_KODU", "KULL1S"}},
        {"TBLSTSABITEK", {"STOK_KODU"}},
        {"ZEV_VW_STOKSABIT", {"STOK_KODU", "STOK_ADI", "STOK_BAKIYE"}},
        {"ZEV_VW_STOKBAKIYE", {"STOK_KODU", "DEPO1"}},
        {"SIPATRA", {"FISNO", "STOK_KODU", "STRA_SIPKONT", "STHAR_ACIKLAMA", "STHAR_GCKOD", "STHAR_HTUR", "YEDEK17"}},
        {"STHAR", {"STHAR_SIPNUM", "STOK_KODU", "STRA_SIPKONT", "STHAR_GCKOD", "STHAR_SIP_TURU"}},
        {"tb_oturum", {"oturum_id", "kullanici_kodu", "terminal_no", "uygulama_adi", "wan_ip", "lan_ip", "giris_zamani",
                       "son_gorulme", "cikis_zamani", "is_plasiyer"}},
    };
    // The static outlives this call, so returning it by reference neither copies the list nor
    // leaves a dangling reference.
    return liste;
}
