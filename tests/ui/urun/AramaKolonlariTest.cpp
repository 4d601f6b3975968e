/*
 * Tests how the search screen's column-settings row becomes widget visibility. butunBayraklar
 * builds a row with every column flag set to one value, plus a caption. aramaKolonDurumu maps the
 * flags, the StokDurum level and two booleans to a map from widget name to visibility and a
 * caption. aramaSurumAyari then applies an edition preset that may change that map in place. The
 * map is read with a default opposite to the expected value, so a missing entry fails just like a
 * wrong one.
 */
#include "ui/urun/AramaKolonlari.h"

#include "session/TProgramUser.h"

#include <gtest/gtest.h>

namespace {

// The caption is set apart from the flags so tests can check that it passes through unchanged.
QVariantMap butunBayraklar(int deger)
{
    QVariantMap satir{{"kl_baslik", QStringLiteral("TAVSİYE FİYAT")}};
    for (const char *b : {"kl_resim", "kl_stok_kodu", "kl_stok_adi", "kl_marka", "KL_ARAC", "kl_TedarikciDurum",
                          "kl_birim", "kl_min_siparisadet", "kl_stok_durumu", "kl_bakiye", "kl_liste_fiyati",
                          "kl_ureticikodu", "kl_stoknot", "kl_isk1", "kl_isk2", "kl_isk3", "kl_isk4", "kl_isk5",
                          "kl_isk6", "kl_isk7", "kl_net_maliyet", "kl_kdv_dahil_net_maliyet", "kl_sizin_fiyatiniz",
                          "kl_isk_fiat", "kl_muadil", "kl_tamamlayici", "kl_kampanya_fiyati", "kl_rafkodu",
                          "kl_kampanya", "kl_dovizfiat", "kl_doviztipi", "KL_KOLIADEDI"})
        satir.insert(QString::fromLatin1(b), deger);
    return satir;
}

// Only these values count as on: 1, 3, -1 and true. 0, 2, the text "2" and null count as off.
TEST(AramaKolonlariTest, FlagValues)
{
    const struct
    {
        QVariant bayrak;
        bool acik;
    } durumlar[] = {{0, false}, {1, true}, {2, false}, {3, true}, {-1, true}, {QVariant(), false},
                    {QStringLiteral("2"), false}, {true, true}};
    for (const auto &d : durumlar)
        EXPECT_EQ(kolonBayragiAcik(d.bayrak), d.acik) << d.bayrak.toString().toStdString();
}

TEST(AramaKolonlariTest, FlagsSwitchTheirColumnsTogether)
{
    // The value 2 counts as off, so only 1 must show the sampled widgets.
    for (const int deger : {0, 1, 2}) {
        const bool acik = deger == 1;
        const AramaKolonDurumu d = aramaKolonDurumu(haritaSatiri(butunBayraklar(deger)), 3, false, false);
        // The sample spans search-grid columns, basket columns, panels and labels, so one flag
        // moves widgets in several places.
        for (const char *kolon : {"grdAramaViewResim", "grdAramaViewArac", "grdAramaViewKoliAdet", "grdv_Spt_birim",
                                  "grdSepetViewFabrikaStok", "grdAramaViewIsk6", "grdv_spt_KmpIsk", "numSatir3",
                                  "lblSatir4", "Grdv_Spt_KDVNetToplam", "grdAramaViewDovizTipi", "pnlGenel1",
                                  "pnlSatir2", "grdAramaViewStokDurumu2", "grdAramaViewBakiye2", "grdv_sb_StokBakiye"})
            EXPECT_EQ(d.gorunur.value(kolon, !acik), acik) << kolon << " flag " << deger;
        // The caption comes from kl_baslik whatever the flag values are.
        EXPECT_EQ(d.sizinFiyatBasligi, QStringLiteral("TAVSİYE FİYAT"));
    }

    // No settings row: everything is hidden and the caption is empty.
    const AramaKolonDurumu yok = aramaKolonDurumu(AramaSatiri(), 3, true, false);
    EXPECT_FALSE(yok.gorunur.value("grdAramaViewstokkodu", true));
    EXPECT_FALSE(yok.gorunur.value("grdAramaViewBakiye", true));
    EXPECT_TRUE(yok.sizinFiyatBasligi.isEmpty());
    // With the third argument true, the points column and tab show even without a settings row,
    // while the points value column stays hidden.
    EXPECT_TRUE(yok.gorunur.value("grdAramaViewPuan"));
    EXPECT_TRUE(yok.gorunur.value("tabPuan"));
    EXPECT_FALSE(yok.gorunur.value("grdAramaViewPuanDeger", true));
}

TEST(AramaKolonlariTest, StripPanelsHideWhenAllTheirBoxesAreHidden)
{
    QVariantMap satir = butunBayraklar(0);
    satir["kl_isk2"] = 1;
    // Only kl_isk2 is on, so the general panels show and the first line panel, whose boxes are all
    // off, is hidden.
    const AramaKolonDurumu d = aramaKolonDurumu(haritaSatiri(satir), 1, false, false);
    EXPECT_TRUE(d.gorunur.value("pnlGenel1"));
    EXPECT_TRUE(d.gorunur.value("pnlGenel2"));
    EXPECT_FALSE(d.gorunur.value("pnlSatir1", true));
    // The seventh discount has its own label outside the line-discount panels.
    satir["kl_isk2"] = 0;
    satir["kl_isk7"] = 1;
    const AramaKolonDurumu d7 = aramaKolonDurumu(haritaSatiri(satir), 1, false, false);
    EXPECT_FALSE(d7.gorunur.value("pnlSatir1", true));
    // The seventh discount's own label shows while the line panel stays hidden.
    EXPECT_TRUE(d7.gorunur.value("numSatir4"));
}

// StokDurum sets how many warehouse columns show. Level 1 shows only the first column, levels 2
// and 4 also the second, and level 3 all three. The stock balance column shows at every level.
TEST(AramaKolonlariTest, WarehouseColumnsFollowStokDurum)
{
    const struct
    {
        int stokDurum;
        bool ikinci, ucuncu;
    } durumlar[] = {{1, false, false}, {2, true, false}, {3, true, true}, {4, true, false}};
    for (const auto &d : durumlar) {
        const AramaKolonDurumu k = aramaKolonDurumu(haritaSatiri(butunBayraklar(1)), d.stokDurum, false, false);
        const auto &g = k.gorunur;
        for (const auto &uclu : {std::array{"grdAramaViewStokDurumu", "grdAramaViewStokDurumu1", "grdAramaViewStokDurumu2"},
                                 std::array{"grdv_Spt_stokdurum", "grdv_Spt_stokdurum1", "grdv_Spt_stokdurum2"},
                                 std::array{"grdAramaViewBakiye", "grdAramaViewBakiye1", "grdAramaViewBakiye2"},
                                 std::array{"Grdv_Spt_Bakiye", "Grdv_Spt_Bakiye1", "Grdv_Spt_Bakiye2"}}) {
            EXPECT_TRUE(g.value(uclu[0])) << uclu[0] << " StokDurum " << d.stokDurum;
            EXPECT_EQ(g.value(uclu[1], !d.ikinci), d.ikinci) << uclu[1] << " StokDurum " << d.stokDurum;
            EXPECT_EQ(g.value(uclu[2], !d.ucuncu), d.ucuncu) << uclu[2] << " StokDurum " << d.stokDurum;
        }
        EXPECT_TRUE(g.value("grdv_sb_StokBakiye"));
    }

    // Hiding touches the three result columns and only the first basket column.
    const AramaKolonDurumu kapali = aramaKolonDurumu(haritaSatiri(butunBayraklar(2)), 3, false, false);
    for (const char *kolon : {"grdAramaViewStokDurumu", "grdAramaViewStokDurumu1", "grdAramaViewStokDurumu2",
                              "grdv_Spt_stokdurum", "grdAramaViewBakiye", "grdAramaViewBakiye1", "grdAramaViewBakiye2",
                              "Grdv_Spt_Bakiye", "grdv_sb_StokBakiye"})
        EXPECT_FALSE(kapali.gorunur.value(kolon, true)) << kolon;
    // When the flags are off, the basket's second and third columns get no entry at all, so they
    // keep whatever state they had.
    for (const char *kolon : {"grdv_Spt_stokdurum1", "grdv_Spt_stokdurum2", "Grdv_Spt_Bakiye1", "Grdv_Spt_Bakiye2"})
        EXPECT_FALSE(kapali.gorunur.contains(kolon)) << kolon;
}

// With the edition name the code expects, the preset shows the view button, sets the quick-search
// width and the VAT-inclusive cost caption, and gives a management representative the
// stock-movement command. It also forces the second balance column shown in the search grid, but
// in the basket only when kl_bakiye is on.
TEST(AramaKolonlariTest, EditionPreset)
{
    TProgramUser plasiyer;
    plasiyer.Plasiyermi = true;
    plasiyer.KullaniciTipi = KullaniciTuru::Yonetim;
    TProgramUser musteri;

    for (const int bakiye : {0, 1}) {
        QVariantMap satir = butunBayraklar(1);
        satir["kl_bakiye"] = bakiye;
        AramaKolonDurumu d = aramaKolonDurumu(haritaSatiri(satir), 1, false, false);
        const AramaSurumAyari a = aramaSurumAyari("Melvo", plasiyer, d);
        EXPECT_TRUE(a.gorunumButonuGorunur);
        EXPECT_EQ(a.hizliAramaGenisligi, 400);
        EXPECT_EQ(a.kdvDahilMaliyetBasligi, QStringLiteral("Net Maliyet (KDV'li)"));
        EXPECT_TRUE(a.stokHareketKomutu);
        EXPECT_TRUE(d.gorunur.value("grdAramaViewBakiye1")) << "kl_bakiye " << bakiye;
        EXPECT_EQ(d.gorunur.value("Grdv_Spt_Bakiye1", !bakiye), bool(bakiye)) << "kl_bakiye " << bakiye;
    }

    AramaKolonDurumu m = aramaKolonDurumu(haritaSatiri(butunBayraklar(1)), 1, false, false);
    // A default user gets no stock-movement command, and both second balance columns are hidden
    // despite the flags being on.
    const AramaSurumAyari am = aramaSurumAyari("Melvo", musteri, m);
    EXPECT_FALSE(am.stokHareketKomutu);
    EXPECT_FALSE(m.gorunur.value("grdAramaViewBakiye1", true));
    EXPECT_FALSE(m.gorunur.value("Grdv_Spt_Bakiye1", true));

    plasiyer.KullaniciTipi = KullaniciTuru::Plasiyer;
    AramaKolonDurumu p1 = aramaKolonDurumu(haritaSatiri(butunBayraklar(1)), 1, false, false);
    // A representative of the plain representative kind loses the stock-movement command.
    EXPECT_FALSE(aramaSurumAyari("Melvo", plasiyer, p1).stokHareketKomutu);

    // Another edition's preset is not part of this program.
    AramaKolonDurumu b = aramaKolonDurumu(haritaSatiri(butunBayraklar(0)), 1, false, false);
    const AramaKolonDurumu once = b;
    // Any other edition name leaves the map unchanged and returns an empty preset.
    const AramaSurumAyari ab = aramaSurumAyari("Baska", plasiyer, b);
    EXPECT_FALSE(ab.gorunumButonuGorunur);
    EXPECT_EQ(ab.hizliAramaGenisligi, 0);
    EXPECT_TRUE(ab.kdvDahilMaliyetBasligi.isEmpty());
    EXPECT_EQ(b.gorunur, once.gorunur);
}

} // namespace
