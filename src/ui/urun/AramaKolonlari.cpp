/*
 * Works out which search-page widgets are shown, as a map from objectName to visibility.
 * aramaKolonDurumu builds the map from a column settings row. It sets each flag's columns from the
 * bayraklar table, then the stock-state and balance columns, which depend on the number of
 * warehouses. From those results it derives the discount panels and the points columns.
 * aramaSurumAyari and aramaYetkileriniUygula then edit the same map in place, so they need a map
 * that aramaKolonDurumu has already filled. A later insert of the same name replaces an earlier
 * one, so the order of the calls decides which rule wins.
 */
#include "ui/urun/AramaKolonlari.h"

#include "session/TDataListeModul.h"
#include "session/TProgramUser.h"

#include <initializer_list>

namespace {

// One settings flag and every widget name it switches together; a discount flag drives its result
// and basket columns and its label and spin box at once.
struct BayrakKolonlari
{
    // Field name looked up in the settings row.
    const char *bayrak;
    std::initializer_list<const char *> kolonlar;
};

// Flags that switch their columns together; the stock-state and balance flags follow the
// number of warehouses and are handled apart.
const BayrakKolonlari bayraklar[] = {
    {"kl_resim", {"grdAramaViewResim"}},
    {"kl_stok_kodu", {"grdAramaViewstokkodu"}},
    {"kl_stok_adi", {"grdAramaViewStokAdi"}},
    {"kl_marka", {"grdAramaViewMarka"}},
    {"kl_arac", {"grdAramaViewArac"}},
    {"kl_birim", {"grdAramaViewBirim", "grdv_Spt_birim"}},
    {"kl_min_siparisadet", {"grdAramaViewMinSipAdet"}},
    {"kl_koliadedi", {"grdAramaViewKoliAdet"}},
    {"kl_TedarikciDurum", {"grdAramaViewFabrikaStok", "grdSepetViewFabrikaStok"}},
    {"kl_liste_fiyati", {"grdAramaViewListeFiyati", "Grdv_Spt_ListeFiyati"}},
    {"kl_kampanya_fiyati", {"grdAramaViewKampanyaFiyati"}},
    {"kl_isk1", {"grdAramaViewIsk1", "grdv_Spt_isk1", "lblGenel1", "numGenel1"}},
    {"kl_isk2", {"grdAramaViewIsk2", "grdv_spt_isk2", "lblGenel2", "numGenel2"}},
    {"kl_isk3", {"grdAramaViewIsk3", "grdv_spt_isk3", "lblGenel3", "numGenel3"}},
    {"kl_isk4", {"grdAramaViewIsk4", "grdv_spt_isk4", "lblSatir1", "numSatir1"}},
    {"kl_isk5", {"grdAramaViewIsk5", "grdv_spt_isk5", "lblSatir2", "numSatir2"}},
    {"kl_isk6", {"grdAramaViewIsk6", "grdv_spt_KmpIsk", "lblSatir3", "numSatir3"}},
    {"kl_isk7", {"grdAramaViewIsk7", "grdv_spt_isk7", "lblSatir4", "numSatir4"}},
    {"kl_net_maliyet", {"grdAramaViewNetMaliyet", "Grdv_Spt_NetFiyat"}},
    {"kl_kdv_dahil_net_maliyet", {"grdAramaViewKDVDahilMaliyet", "grdv_Spt_KDVNetFiyat", "Grdv_Spt_KDVNetToplam"}},
    {"kl_sizin_fiyatiniz", {"grdAramaViewSizinFiat"}},
    {"kl_isk_fiat", {"grdAramaViewIskFiat"}},
    {"kl_muadil", {"grdAramaViewmuadil"}},
    {"kl_tamamlayici", {"grdAramaViewtamamlayici"}},
    {"kl_ureticikodu", {"grdAramaViewUreticiKodu", "grdv_spt_ureticikodu"}},
    {"kl_rafkodu", {"grdAramaViewRafKodu", "grdSepetViewRafKodu"}},
    {"kl_kampanya", {"grdAramaViewKampanya"}},
    {"kl_stoknot", {"grdAramaViewStokNot"}},
    {"kl_dovizfiat", {"grdAramaViewDovizFiat"}},
    {"kl_doviztipi", {"grdAramaViewDovizTipi"}},
};

// The columns of the three warehouses: the first always, the second above one warehouse,
// the third at exactly three.
void depoKolonlari(QHash<QString, bool> &gorunur, int stokDurum, std::initializer_list<const char *> kolonlar)
{
    // Position in the list, 0 to 2. For example, with stokDurum 2 the first column is on, the
    // second is on (2 > 1) and the third is off (2 is not 3). With stokDurum 1, or even 0, only
    // the first column shows.
    int depo = 0;
    for (const char *kolon : kolonlar) {
        const bool acik = depo == 0 || (depo == 1 && stokDurum > 1) || (depo == 2 && stokDurum == 3);
        gorunur.insert(QLatin1String(kolon), acik);
        ++depo;
    }
}

// A name that the map lacks reads false, so an unknown name counts as hidden.
bool hepsiKapali(const QHash<QString, bool> &gorunur, std::initializer_list<const char *> adlar)
{
    for (const char *ad : adlar)
        if (gorunur.value(QLatin1String(ad)))
            return false;
    return true;
}

} // namespace

// An unreadable or null value becomes 0 and hides the columns. The cast truncates, so 2.5 reads as
// 2 and hides them; 1, 3 and -1 show them.
bool kolonBayragiAcik(const QVariant &bayrak)
{
    const int deger = static_cast<int>(sayiDegeri(bayrak).value_or(0));
    return deger != 0 && deger != 2;
}

AramaKolonDurumu aramaKolonDurumu(const AramaSatiri &ayar, int stokDurum, bool puanUygulamasi, bool puanDeger)
{
    // With no settings row every field reads invalid, so every flag column is hidden and the
    // caption is empty.
    const auto oku = [&ayar](const char *alan) { return ayar ? ayar(QLatin1String(alan)) : QVariant(); };
    AramaKolonDurumu durum;
    durum.sizinFiyatBasligi = oku("kl_baslik").toString();
    QHash<QString, bool> &g = durum.gorunur;

    for (const BayrakKolonlari &b : bayraklar) {
        const bool acik = kolonBayragiAcik(oku(b.bayrak));
        for (const char *kolon : b.kolonlar)
            g.insert(QLatin1String(kolon), acik);
    }

    // Hiding a warehouse flag hides every result column but only the basket's first one.
    if (kolonBayragiAcik(oku("kl_stok_durumu"))) {
        // The result grid and the basket follow the same warehouse count, each through its own
        // three names.
        depoKolonlari(g, stokDurum, {"grdAramaViewStokDurumu", "grdAramaViewStokDurumu1", "grdAramaViewStokDurumu2"});
        depoKolonlari(g, stokDurum, {"grdv_Spt_stokdurum", "grdv_Spt_stokdurum1", "grdv_Spt_stokdurum2"});
    } else {
        // The basket's second and third stock-state columns are not written here and keep whatever
        // visibility they had.
        for (const char *kolon : {"grdAramaViewStokDurumu", "grdAramaViewStokDurumu1", "grdAramaViewStokDurumu2",
                                  "grdv_Spt_stokdurum"})
            g.insert(QLatin1String(kolon), false);
    }
    if (kolonBayragiAcik(oku("kl_bakiye"))) {
        depoKolonlari(g, stokDurum, {"grdAramaViewBakiye", "grdAramaViewBakiye1", "grdAramaViewBakiye2"});
        depoKolonlari(g, stokDurum, {"Grdv_Spt_Bakiye", "Grdv_Spt_Bakiye1", "Grdv_Spt_Bakiye2"});
        // This column is shown whenever the flag is on, whatever the number of warehouses.
        g.insert(QStringLiteral("grdv_sb_StokBakiye"), true);
    } else {
        // As with stock state, the basket's second and third balance columns are left untouched
        // when the flag is off.
        for (const char *kolon : {"grdAramaViewBakiye", "grdAramaViewBakiye1", "grdAramaViewBakiye2",
                                  "Grdv_Spt_Bakiye", "grdv_sb_StokBakiye"})
            g.insert(QLatin1String(kolon), false);
    }

    // Reads the spin boxes written by the kl_isk flags in the loop above, so it must come after
    // that loop. For example, kl_isk1 0, kl_isk2 1 and kl_isk3 2 leave only numGenel2 on, which
    // shows both general panels.
    const bool genel = !hepsiKapali(g, {"numGenel1", "numGenel2", "numGenel3"});
    const bool satir = !hepsiKapali(g, {"numSatir1", "numSatir2", "numSatir3"});
    g.insert(QStringLiteral("pnlGenel1"), genel);
    g.insert(QStringLiteral("pnlGenel2"), genel);
    g.insert(QStringLiteral("pnlSatir1"), satir);
    g.insert(QStringLiteral("pnlSatir2"), satir);

    // The points columns ignore the settings row and follow the arguments alone.
    g.insert(QStringLiteral("grdAramaViewPuan"), puanUygulamasi);
    g.insert(QStringLiteral("tabPuan"), puanUygulamasi);
    g.insert(QStringLiteral("grdAramaViewPuanDeger"), puanDeger);
    return durum;
}

// Any name other than exactly "Melvo" returns the default values and leaves durum unchanged.
AramaSurumAyari aramaSurumAyari(const QString &surum, const TProgramUser &kullanici, AramaKolonDurumu &durum)
{
    AramaSurumAyari ayar;
    if (surum != QStringLiteral("Melvo"))
        return ayar;
    ayar.gorunumButonuGorunur = true;
    ayar.hizliAramaGenisligi = 400;
    // Beside the column "NET MALİYET" the VAT-inclusive one says that it includes VAT.
    ayar.kdvDahilMaliyetBasligi = QStringLiteral("Net Maliyet (KDV'li)");
    ayar.stokHareketKomutu = kullanici.yonetimMi();
    if (kullanici.Plasiyermi) {
        durum.gorunur.insert(QStringLiteral("grdAramaViewBakiye1"), true);
        // Copies the first result balance column's visibility as it stands at this call; a name
        // missing from the map copies false.
        durum.gorunur.insert(QStringLiteral("Grdv_Spt_Bakiye1"),
                             durum.gorunur.value(QStringLiteral("grdAramaViewBakiye")));
    }
    return ayar;
}

// Each entry only ever writes false, so a granted right keeps what the flags and the edition set.
// The third entry is inverted: a true MIKTAR_GOSTERME hides the first balance columns.
void aramaYetkileriniUygula(const CariYetkileri &yetkiler, AramaKolonDurumu &durum)
{
    const struct
    {
        bool goster;
        std::initializer_list<const char *> kolonlar;
    } yetkiKolonlari[] = {
        {yetkiler.RESIM_GOSTER, {"grdAramaViewResim", "grdSepetViewResim"}},
        {yetkiler.MUADIL_GOSTER, {"grdAramaViewmuadil", "grdv_spt_Muadil"}},
        {!yetkiler.MIKTAR_GOSTERME, {"grdAramaViewBakiye", "Grdv_Spt_Bakiye"}},
    };
    for (const auto &y : yetkiKolonlari)
        if (!y.goster)
            for (const char *kolon : y.kolonlar)
                durum.gorunur.insert(QLatin1String(kolon), false);
}
