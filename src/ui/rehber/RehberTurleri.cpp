/*
 * Holds the lookup definitions, indexed by TRehberListType value. From them it builds, during
 * static initialization, one search statement per kind with every field filled. rehberTanimi
 * builds the list on its first call and serves pointers into it. The position of each append in
 * tanimlar is what a kind's enum value looks up, so the two orders must stay the same.
 */
#include "ui/rehber/RehberTurleri.h"

#include "data/IfadeKatalogu.h"
#include "ui/rehber/RehberIfadesi.h"

#include <memory>
#include <vector>

namespace {

// These are the stock columns shared by rbStok and rbMuadil; rbMuadil appends MUADIL_GRUP to them.
QList<RehberAlani> stokAlanlari()
{
    return {{"stok_kodu", "Stok Kodu", 80, true},
            {"stok_adi", "Stok Adı", 200, true},
            {"grup_kodu", "Grup Kodu", 80, true},
            {"kod_1", "Kod 1", 80, true},
            {"kod_2", "Kod 2", 80, true}};
}

// Shared by rbPlsAcikSepet (100, 400) and rbTumAcikSepet (80, 300), which differ only in the
// widths of the code and name columns.
QList<RehberAlani> acikSepetAlanlari(int kodGenisligi, int isimGenisligi)
{
    return {{"cari_kodu", "Cari Kod", kodGenisligi, true},
            {"cari_isim", "Cari İsim", isimGenisligi, true},
            {"ilce", "ilçe", 100, true},
            {"il", "İl", 100, true},
            {"PLASIYER_KODU", "Pls Kodu", 40, true},
            {"KALEMADET", "Adedi", 40, false},
            {"TUTAR", "Tutarı", 60, false}};
}

// There are eleven appends, one per enumerator, in enum order: rbCari is index 0 and rbMarka index
// 10, so the list's size equals RehberTuruSayisi. The fields are ad, baslik, tableName,
// returnField, sortField, focusField, dialog width and the columns.
QList<RehberTanimi> tanimlar()
{
    QList<RehberTanimi> t;
    t << RehberTanimi{"rbCari", "Cari Rehber", "VW_CARIBAKIYE where 1=1", "cari_kod", "cari_kod", "cari_isim", 1080,
                      {{"cari_kod", "Cari Kodu", 120, true},
                       {"cari_isim", "Cari İsim", 200, true},
                       {"tel1", "Telefon", 80, true},
                       {"il", "İl", 80, true},
                       {"ilce", "İlçe", 80, true},
                       {"BAKIYE_R", "Bakiye", 100, false},
                       {"PLASIYER_KODU", "Pls Kodu", 60, true},
                       {"Kosul_Kodu", "Koşul Kodu", 60, true},
                       {"GRUBU", "Grup Kodu", 60, true}}};
    t << RehberTanimi{"rbStok", "Stok Rehber", "vw_liste where 1=1", "stok_kodu", "stok_kodu", "", 800, stokAlanlari()};
    t << RehberTanimi{"rbPlsAcikSepet", "Plasiyer Açık Sepet Rehberi", "vw_pls_aciksepet where 1=1", "cari_kodu",
                      "cari_kodu", "", 1100, acikSepetAlanlari(100, 400)};
    t << RehberTanimi{"rbTumAcikSepet", "Tüm Plasiyer Açık Sepet Rehberi", "vw_pls_aciksepet where 1=1", "cari_kodu",
                      "cari_kodu", "", 950, acikSepetAlanlari(80, 300)};
    t << RehberTanimi{"rbMusteriAcikSepet", "Tüm Açık Sepet Rehberi", "vw_musteri_aciksepet where 1=1", "cari_kodu",
                      "cari_kodu", "", 1120,
                      {{"cari_kodu", "Cari Kod", 80, true},
                       {"cari_isim", "Cari İsim", 300, true},
                       {"ilce", "ilçe", 100, true},
                       {"il", "İl", 100, true},
                       {"PLASIYER_KODU", "Pls Kodu", 60, true},
                       {"GRUBU", "Grup Kodu", 60, true},
                       {"KAYITTARIH", "Son Ekleme", 80, false},
                       {"KALEMADET", "Adedi", 40, false},
                       {"TUTAR", "Tutarı", 70, false}}};
    // "TARIH DESC" is appended after ORDER BY word for word. The focus goes to the "Tarih" field,
    // while the value returned is sipno.
    t << RehberTanimi{"rbBekleyenSip", "Bekleyen Sipariş Rehberi", "VW_SIPARIS_TESLIM where 1=1", "sipno",
                      "TARIH DESC", "Tarih", 700,
                      {{"sipno", "Sipariş No", 120, false},
                       {"cari_kod", "Cari Kodu", 100, true},
                       {"cari_isim", "Cari İsim", 220, true},
                       {"Tarih", "Tarih", 100, false}}};
    t << RehberTanimi{"rbMusteriSiparis", "Müşteri Sipariş Rehberi", "VW_MUSTERI_SIPARIS where 1=1", "FATIRS_NO",
                      "TARIH DESC", "TARIH", 700,
                      {{"FATIRS_NO", "Sipariş No", 120, true},
                       {"CARI_KOD", "Cari Kodu", 100, true},
                       {"CARI_ISIM", "Cari İsim", 220, true},
                       {"TARIH", "Tarih", 100, false}}};
    t << RehberTanimi{"rbMuadil", "Muadil Rehberi", "vw_liste where 1=1", "MUADIL_GRUP", "MUADIL_GRUP", "stok_adi", 800,
                      stokAlanlari() << RehberAlani{"MUADIL_GRUP", "Muadil Grup", 80, false}};
    t << RehberTanimi{"rbTamamlayici", "Tamamlayıcı Rehberi", "TB_TAMAMLAYICI_URUN WHERE 1=1", "TAMAMLAYICI_ID",
                      "TAMAMLAYICI_ID", "ACIKLAMA", 500,
                      {{"TAMAMLAYICI_ID", "Tamamlayıcı ID", 100, false}, {"ACIKLAMA", "Tamamlayıcı Grubu", 300, true}}};
    t << RehberTanimi{"rbMusteri", "Cari Rehber", "VW_CARI where 1=1", "cari_kod", "cari_kod", "cari_isim", 580,
                      {{"cari_kod", "Cari Kodu", 80, true},
                       {"cari_isim", "Cari İsim", 200, true},
                       {"KOSUL_KODU", "Koşul Kodu", 80, true}}};
    // An empty sortField means no ORDER BY line. The only field, MARKA, also takes the focus.
    t << RehberTanimi{"rbMarka", "Marka Rehberi", "VW_MARKA where 1=1", "MARKA", "", "MARKA", 700,
                      {{"MARKA", "MARKA", 300, true}}};
    return t;
}

// Every kind's search with every field filled, so that the catalogue test runs each
// view, column and conversion of the lookups on every engine.
std::vector<std::unique_ptr<Ifade>> aramaIfadeleri()
{
    std::vector<std::unique_ptr<Ifade>> ifadeler;
    // This relies on rehberTanimi giving a definition for every value from 0 to RehberTuruSayisi -
    // 1. That holds only while tanimlar has an entry for each enumerator.
    for (int tur = 0; tur < RehberTuruSayisi; ++tur) {
        const RehberTanimi *t = rehberTanimi(tur);
        RehberArama arama{{}, t->tableName, {}, t->sortField};
        for (const RehberAlani &a : t->alanlar)
            arama.alanlar.append({a.alan, QStringLiteral("1"), a.metin});
        const RehberSorgusu s = rehberSorgusuKur(arama);
        // Catalogue names take the form "TRehber.rbCari".
        ifadeler.push_back(std::make_unique<Ifade>(("TRehber." + t->ad).toUtf8().constData(),
                                                   s.sql.toUtf8().constData(), s.degerler));
    }
    return ifadeler;
}

// This is a namespace-scope object, built before main. Its first call to rehberTanimi is what
// constructs the function-local definition list.
const std::vector<std::unique_ptr<Ifade>> tumAramalar = aramaIfadeleri();

} // namespace

const RehberTanimi *rehberTanimi(int tur)
{
    // A function-local static, constructed once on the first call. Negative values and values at
    // or past the list's size give nullptr.
    static const QList<RehberTanimi> liste = tanimlar();
    return tur >= 0 && tur < liste.size() ? &liste.at(tur) : nullptr;
}
