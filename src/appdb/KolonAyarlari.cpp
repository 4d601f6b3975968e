/*
 * Keeps one table of column-setting entries and derives two column lists from it. Each entry pairs
 * a kl_ column name with a satir name, a caption and a sira position. The one entry with a null
 * satir stays out of the dialog lists but still appears in kolonlar.
 */
#include "appdb/KolonAyarlari.h"

#include <algorithm>

namespace KolonAyarlari {

const QList<Bayrak> &bayraklar()
{
    // 32 entries in table order. The 31 with a satir value carry sira 1 to 31, each once. The isk1
    // to isk7 entries have no caption but still reach the dialog, since only satir is tested.
    static const QList<Bayrak> liste{
        {"kl_resim", "st_resim", "Resim", 1},
        {"kl_stok_kodu", "st_stok_kodu", "Stok Kodu", 2},
        {"kl_stok_adi", "st_stok_adi", "Ürün Adı", 3},
        {"kl_marka", "st_Marka", "Marka", 4},
        {"kl_arac", "st_Arac", "Araç", 5},
        {"kl_TedarikciDurum", nullptr, nullptr, 0},
        {"kl_birim", "st_birim", "Birim", 10},
        {"kl_min_siparisadet", "st_minSipAdet", "Min Sip. Adet", 11},
        {"kl_stok_durumu", "st_stok_durumu", "Stok Durumu", 13},
        {"kl_bakiye", "st_bakiye", "Bakiye", 14},
        {"kl_liste_fiyati", "st_liste_fiat", "Liste Fiyatı", 16},
        {"kl_ureticikodu", "st_ureticikodu", "Üretici Kodu", 6},
        {"kl_stoknot", "st_stokNot", "Stok Not", 8},
        {"kl_isk1", "st_isk1", nullptr, 20},
        {"kl_isk2", "st_isk2", nullptr, 21},
        {"kl_isk3", "st_isk3", nullptr, 22},
        {"kl_isk4", "st_isk4", nullptr, 23},
        {"kl_isk5", "st_isk5", nullptr, 24},
        {"kl_isk6", "st_isk6", nullptr, 25},
        {"kl_isk7", "st_isk7", nullptr, 26},
        {"kl_net_maliyet", "st_net_maliyet", "Net Maliyet", 27},
        {"kl_kdv_dahil_net_maliyet", "st_kdv_dahil_net_maliyet", "KDV Dahil Net Maliyet", 28},
        {"kl_sizin_fiyatiniz", "st_sizin_fiat", "Sizin Fiyatınız", 29},
        {"kl_isk_fiat", "st_isk_fiat", "İsk. Fiyat", 30},
        {"kl_muadil", "st_muadil", "Muadil", 7},
        {"kl_tamamlayici", "st_tamamlayici", "Tamamlayıcı ", 9},
        {"kl_kampanya_fiyati", "st_kampanya_fiyati", "Kampanya Fiyatı", 17},
        {"kl_rafkodu", "st_rafkodu", "Raf Kodu", 31},
        {"kl_kampanya", "st_kampanya", "Kampanya", 15},
        {"kl_dovizfiat", "st_dovizfiat", "Döviz Fiyatı", 18},
        {"kl_doviztipi", "st_doviztipi", "Döviz Tipi", 19},
        {"KL_KOLIADEDI", "st_koliadet", "Koli Adet", 12},
    };
    return liste;
}

QList<Bayrak> diyalogBayraklari()
{
    QList<Bayrak> liste;
    for (const Bayrak &b : bayraklar())
        if (b.satir)
            liste << b;
    // std::sort is not stable, but no two dialog entries share a sira, so the order is fully
    // determined.
    std::sort(liste.begin(), liste.end(), [](const Bayrak &a, const Bayrak &b) { return a.sira < b.sira; });
    return liste;
}

QStringList kolonlar()
{
    // The three fixed names come first, then every entry's kolon in table order: 35 names,
    // kl_TedarikciDurum included.
    QStringList liste{QLatin1String(Baslik), QLatin1String(Carpan), QLatin1String(IskontoCarpani)};
    for (const Bayrak &b : bayraklar())
        liste << QLatin1String(b.kolon);
    return liste;
}

QStringList diyalogKolonlari()
{
    // The same three names, then the 31 dialog entries in sira order: 34 names, beginning
    // kl_resim, kl_stok_kodu, kl_stok_adi.
    QStringList liste{QLatin1String(Baslik), QLatin1String(Carpan), QLatin1String(IskontoCarpani)};
    for (const Bayrak &b : diyalogBayraklari())
        liste << QLatin1String(b.kolon);
    return liste;
}

} // namespace KolonAyarlari
