/*
 * Holds fixed column and footer sets for the desk report grids, looks them up by grid view name
 * and applies them to an Izgara. The table is built once into a function-local static, so the
 * pointers raporIzgarasi returns stay valid for the program's life. Each entry becomes a plain or
 * money column, date kinds get a date format, and the footers all share one format.
 */
#include "ui/izgara/RaporKolonlari.h"

#include "ui/izgara/Izgara.h"
#include "ui/izgara/IzgaraModeli.h"
#include "ui/izgara/IzgaraServisleri.h"

namespace {

using T = RaporKolonu::Tur;

QList<RaporIzgarasi> izgaralar()
{
    // Each entry lists the view names that share it, then the columns as caption, field, width and
    // kind (text when the kind is omitted). Last come the footers as field, text and kind,
    // optionally followed by the field of the column to write under.
    return {
        {{"grdPrimView", "grdPlsPrimView"},
         {{"Tipi", "TIPI", 100},
          {"Belge No", "BELGE_NO", 100},
          {"Tarih", "TARIH", 100, T::Tarih},
          {"Vade", "VADE_TARIHI", 100, T::Tarih},
          {"Cari Kod", "CARI_KOD", 100},
          {"Cari İsim", "CARI_ISIM", 250},
          {"Açıklama", "ACIKLAMA", 150},
          {"Tutar", "TUTAR", 100, T::Para},
          {"Prim", "PRIM", 100, T::Para}},
         {{"TUTAR", "Toplam", ToplamTuru::Toplam}, {"PRIM", "Toplam", ToplamTuru::Toplam}}},
        {{"grdPlsSanalPOSView"},
         {{"Cari Kod", "cari_kod", 100},
          {"Cari İsim", "cari_isim", 300},
          {"Plasiyer", "PLASIYER_KODU", 100},
          {"Tarih", "ISLEMTARIHI", 140, T::TarihSaat},
          {"Banka", "BANKAADI", 120},
          {"Taksit", "TAKSITSAYISI", 40},
          {"Kart Sahibi", "KARTUZERINDEKIISIM", 100},
          {"3D", "IS3D", 40},
          {"Tutar", "TUTAR", 80, T::Para}},
         {{"TUTAR", "Toplam", ToplamTuru::Toplam}}},
        {{"grdIrsaliyeView"},
         {{"Tarih", "TARIH", 100, T::Tarih},
          {"Belge No", "FATIRS_NO", 100},
          {"Sevk Tipi", "ACIK4", 200},
          {"Cari Kod", "CARI_KODU", 140},
          {"Cari İsim", "CARI_ISIM", 300},
          {"Plasiyer Kodu", "PLA_KODU", 100},
          {"Sevk No", "ACIKLAMA", 60},
          {"Kalem Adedi", "FATKALEM_ADEDI", 50},
          {"Genel toplam", "GENELTOPLAM", 120, T::Para}},
         {{"GENELTOPLAM", "Toplam", ToplamTuru::Toplam}, {"TARIH", "Adet", ToplamTuru::Adet}}},
        {{"grdYaslandirmaHesapView"},
         {{"Tarih", "tarih", 80, T::Tarih},
          {"Fiş No", "fisno", 120},
          {"Açıklama", "aciklama", 400},
          {"Vade Tarihi", "vade", 80, T::Tarih},
          {"Tutar", "tutar", 120, T::Para},
          {"Gün", "gun", 60},
          {"Bakiye", "TOPLAM", 120, T::Para},
          {"Ortalama", "ORTALAMA", 60, T::Para}},
         {{"Tutar", "Tutar", ToplamTuru::Toplam}, {"telafi", "Gün", ToplamTuru::EnBuyuk, "gun"}}},
    };
}

} // namespace

const QList<RaporIzgarasi> &raporIzgaralari()
{
    static const QList<RaporIzgarasi> liste = izgaralar();
    return liste;
}

const RaporIzgarasi *raporIzgarasi(const QString &gorunum)
{
    // The search runs in table order and the first set naming the view wins; for example,
    // grdPrimView and grdPlsPrimView both get the first set.
    for (const RaporIzgarasi &r : raporIzgaralari())
        if (r.gorunumler.contains(gorunum))
            return &r;
    return nullptr;
}

bool RaporKolonlariOlustur(Izgara &izgara, const QString &gorunum)
{
    const RaporIzgarasi *r = raporIzgarasi(gorunum);
    if (!r)
        return false;
    for (const RaporKolonu &k : r->kolonlar) {
        if (k.tur == T::Para) {
            ParaKolonuEkle(izgara, k.baslik, k.alan, k.genislik);
            continue;
        }
        const int sira = KolonEkle(izgara, k.baslik, k.alan, k.genislik);
        // Metin columns keep no format. Tarih gets the date-only format and TarihSaat gets date
        // with hours and minutes.
        if (k.tur != T::Metin)
            izgara.model()->setKolonBicimi(sira, k.tur == T::Tarih ? QStringLiteral("dd.MM.yyyy")
                                                                   : QStringLiteral("dd.MM.yyyy HH:mm"));
    }
    for (const RaporToplami &t : r->toplamlar)
        izgara.toplamEkle({t.alan, t.metin, t.tur, RaporToplamBicimi, t.kolonAlani});
    return true;
}
