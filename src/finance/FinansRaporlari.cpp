/*
 * Builds the report layouts for the three finance printouts and hands them, with their data, to
 * the preview window or the PDF writer. finansRaporTanimi picks one of three layout builders. The
 * statement and aging layouts share cariRaporu, which puts the customer block on top and a page
 * number at the foot. The invoice layout has its own header, item columns and totals block. Before
 * showing or writing, tamamla adds the invoice amount in words when the caller did not supply it.
 * Positions and sizes are in millimetres within the width left after the margins.
 */
#include "FinansRaporlari.h"

#include "common/TutarYaziyla.h"
#include "ui/rapor/RaporOnizleme.h"

#include <stdexcept>

using rapor::Bant;
using rapor::Kaynak;
using rapor::Kolon;
using rapor::Oge;
using rapor::Tanim;

namespace {

constexpr Qt::Alignment Sol = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment Sag = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment Orta = Qt::AlignHCenter | Qt::AlignVCenter;
// Amount format used by every money column and money total in the three layouts.
const QString Tutar = QStringLiteral("%2.2n");
constexpr double SatirAraligi = 5.5; // mm between the lines of a title block

// A fixed-text item; unlike alan, it has no fields and no source.
Oge etiket(const QString &metin, QRectF kutu, Qt::Alignment hiza = Sol, bool kalin = false)
{
    Oge o;
    o.metin = metin;
    o.kutu = kutu;
    o.hiza = hiza;
    o.kalin = kalin;
    return o;
}

// A data item; several fields can share one box with " / " as the separator, and the source
// defaults to the variables rather than the main record.
Oge alan(const QStringList &alanlar, QRectF kutu, Kaynak kaynak = Kaynak::Degisken, const QString &bicim = {},
         Qt::Alignment hiza = Sol, bool kalin = false)
{
    Oge o;
    o.alanlar = alanlar;
    o.ayirac = QStringLiteral(" / ");
    o.kutu = kutu;
    o.kaynak = kaynak;
    o.bicim = bicim;
    o.hiza = hiza;
    o.kalin = kalin;
    return o;
}

// A total printed under a column of the data band.
Oge kolonAltinda(const QString &ad, int kolon, double y, const QString &bicim, bool kalin = true)
{
    // Only y and height are given: the box has zero x and width and carries the index of its data
    // column in o.kolon, for example 4 for Borç in the statement layout.
    Oge o = alan({ad}, QRectF(0, y, 0, SatirAraligi), Kaynak::Degisken, bicim, Sag, kalin);
    o.kolon = kolon;
    return o;
}

Oge sayfaNumarasi(double genislik)
{
    // The text keeps %1 and %2 as placeholders; the item is marked as a page number and set in 8
    // point.
    Oge o = etiket(QStringLiteral("Sayfa %1 / %2"), QRectF(0, 1, genislik, 5), Sag);
    o.tur = Oge::Tur::SayfaNumarasi;
    o.punto = 8;
    return o;
}

double kullanilanGenislik(const Tanim &t)
{
    // Usable width is a 210 mm page width less the left and right margins of t; with 15 mm on each
    // side it would be 180.
    return 210 - t.kenarlar.left() - t.kenarlar.right();
}

// The customer block both statements open with: the company title across the page, the
// customer's code, name and address on the left, the telephone (and, for the aging, the
// condition code) on the right.
Bant cariBasligi(double genislik, bool kosulIle)
{
    Bant b;
    Oge unvan = alan({QStringLiteral("FirmaUnvan")}, QRectF(0, 0, genislik, 8), Kaynak::Degisken, {}, Orta, true);
    unvan.punto = 13;
    b.ogeler << unvan;
    const double etiketGenisligi = 20;
    // The right-hand block starts 68 mm before the right edge. With a 180 mm width that is 112 mm,
    // so the code and name fields, which stop 2 mm short of it, are 90 mm wide.
    const double sagEtiket = genislik - 68;
    const double ilk = 12;
    const struct
    {
        const char *etiket;
        QStringList alanlar;
    } satirlar[] = {
        {"Kod        :", {QStringLiteral("CariKod")}},
        {"Sayın     :", {QStringLiteral("CariIsim")}},
        {"Adres    :", {QStringLiteral("CariAdres")}},
        {"", {QStringLiteral("CariILCE"), QStringLiteral("CariIL")}},
    };
    for (int i = 0; i < 4; ++i) {
        const double y = ilk + i * SatirAraligi;
        // The fourth line has an empty label, so only its fields are placed, under the address.
        if (*satirlar[i].etiket)
            b.ogeler << etiket(QString::fromUtf8(satirlar[i].etiket), QRectF(0, y, etiketGenisligi, SatirAraligi));
        // The name and the address may run as far as the right-hand block allows.
        b.ogeler << alan(satirlar[i].alanlar,
                         QRectF(etiketGenisligi, y, (i < 2 ? sagEtiket : genislik) - etiketGenisligi - 2, SatirAraligi));
    }
    b.ogeler << etiket(QStringLiteral("Tel  :"), QRectF(sagEtiket, ilk, 14, SatirAraligi));
    b.ogeler << alan({QStringLiteral("CariTEL")}, QRectF(sagEtiket + 14, ilk, genislik - sagEtiket - 14, SatirAraligi));
    // Only the aging layout passes true; its condition code then sits one line below the
    // telephone.
    if (kosulIle) {
        b.ogeler << etiket(QStringLiteral("Koşul :"), QRectF(sagEtiket, ilk + SatirAraligi, 14, SatirAraligi));
        b.ogeler << alan({QStringLiteral("KOSUL")},
                         QRectF(sagEtiket + 14, ilk + SatirAraligi, genislik - sagEtiket - 14, SatirAraligi));
    }
    // Band height covers the title offset, four lines and a 4 mm gap: 12 + 4 × 5.5 + 4 = 38 mm.
    b.yukseklik = ilk + 4 * SatirAraligi + 4;
    return b;
}

Kolon kolon(const char *baslik, const char *ad, double genislik, Qt::Alignment hiza = Sol, const QString &bicim = {})
{
    return Kolon{QString::fromUtf8(baslik), QString::fromLatin1(ad), genislik, hiza, bicim};
}

// A printout about one customer: the customer block on top, the page number at the foot.
Tanim cariRaporu(const QString &baslik, bool kosulIle)
{
    Tanim t;
    t.baslik = baslik;
    const double genislik = kullanilanGenislik(t);
    t.raporBasligi = cariBasligi(genislik, kosulIle);
    t.sayfaAltligi.yukseklik = 7;
    t.sayfaAltligi.ogeler << sayfaNumarasi(genislik);
    return t;
}

Tanim cariHareketTanimi()
{
    Tanim t = cariRaporu(QStringLiteral("Cari Hesap Ekstresi"), false);
    // Column widths add up to 190 mm; the totals below refer to these columns by index 4, 5 and 6.
    t.kolonlar = {kolon("Tarih", "TARIH", 19, Orta),          kolon("Fiş No", "BELGE_NO", 34),
                  kolon("Açıklama", "ACIKLAMA", 41),          kolon("Vade Tarihi", "VADE_TARIHI", 20, Orta),
                  kolon("Borç", "BORC", 25, Sag, Tutar),      kolon("Alacak", "ALACAK", 25, Sag, Tutar),
                  kolon("Bakiye", "BAKIYE", 26, Sag, Tutar)};
    t.ozet.yukseklik = 9;
    t.ozet.ustCizgi = true;
    t.ozet.ogeler << kolonAltinda(QStringLiteral("ToplamBorc"), 4, 1.5, Tutar)
                  << kolonAltinda(QStringLiteral("ToplamAlacak"), 5, 1.5, Tutar)
                  << kolonAltinda(QStringLiteral("Bakiye"), 6, 1.5, Tutar);
    return t;
}

Tanim faturaTanimi()
{
    Tanim t;
    t.baslik = QStringLiteral("Fatura");
    const double genislik = kullanilanGenislik(t);

    // The invoice header on every page: the customer on the left, the document on the right.
    Bant &b = t.sayfaBasligi;
    const double sag = genislik - 60;
    // Invoice header fields come from the main record (Kaynak::Ana), not from the variables the
    // two customer reports use.
    Oge isim = alan({QStringLiteral("CARI_ISIM")}, QRectF(0, 0, sag - 4, 6), Kaynak::Ana, {}, Sol, true);
    isim.punto = 11;
    b.ogeler << isim
             << alan({QStringLiteral("ADRES1")}, QRectF(0, 7, sag - 4, SatirAraligi), Kaynak::Ana)
             << alan({QStringLiteral("ILCE"), QStringLiteral("IL")}, QRectF(0, 7 + SatirAraligi, sag - 4, SatirAraligi),
                     Kaynak::Ana)
             << alan({QStringLiteral("CARI_KOD")}, QRectF(0, 7 + 2 * SatirAraligi, sag - 4, SatirAraligi), Kaynak::Ana)
             << alan({QStringLiteral("FATIRS_NO")}, QRectF(sag, 7, 60, SatirAraligi), Kaynak::Ana, {}, Sag, true)
             << alan({QStringLiteral("TARIH")}, QRectF(sag, 7 + SatirAraligi, 60, SatirAraligi), Kaynak::Ana, {}, Sag);
    // Height is the 7 mm name line, three 5.5 mm lines and a 5 mm gap: 7 + 16.5 + 5 = 28.5 mm.
    b.yukseklik = 7 + 3 * SatirAraligi + 5;

    t.kolonlar = {kolon("Stok Kodu", "STOK_KODU", 28),
                  kolon("Miktar", "STHAR_GCMIK", 14, Sag, QStringLiteral("%g")),
                  kolon("Stok Adı", "STOK_ADI", 56),
                  kolon("İsk.1", "ISK1", 13, Sag, QStringLiteral("%g")),
                  kolon("İsk.2", "STHAR_SATISK2", 13, Sag, QStringLiteral("%g")),
                  kolon("İsk.3", "STRA_SATISK3", 13, Sag, QStringLiteral("%g")),
                  kolon("Brüt Fiyat", "STHAR_BF", 20, Sag, Tutar),
                  kolon("İsk.4", "STRA_SATISK4", 13, Sag, QStringLiteral("%g")),
                  kolon("Tutar", "BRUT_TUTAR", 20, Sag, Tutar)};

    // The totals block at the right, one line each, then the amount in words.
    Bant &o = t.ozet;
    o.ustCizgi = true;
    // Labels start 90 mm, rates 50 mm and amounts 35 mm before the right edge, so each 35 mm
    // amount box ends at the edge.
    const double etiketX = genislik - 90, oranX = genislik - 50, tutarX = genislik - 35;
    double y = 2;
    // Each call appends one line at the current y and advances y by one line; the rate box is
    // added only when a rate field is named.
    const auto toplamSatiri = [&](const QString &etiketMetni, const QString &tutarAlani, const QString &oranAlani = {},
                                  bool kalin = false) {
        o.ogeler << etiket(etiketMetni, QRectF(etiketX, y, 40, SatirAraligi), Sol, kalin);
        if (!oranAlani.isEmpty())
            o.ogeler << alan({oranAlani}, QRectF(oranX, y, 14, SatirAraligi), Kaynak::Ana, QStringLiteral("%g"), Sag);
        o.ogeler << alan({tutarAlani}, QRectF(tutarX, y, 35, SatirAraligi), Kaynak::Ana, Tutar, Sag, kalin);
        y += SatirAraligi;
    };
    toplamSatiri(QStringLiteral("BRÜT TOPLAM"), QStringLiteral("BRUTTUTAR"));
    toplamSatiri(QStringLiteral("SATIR İSKONTO"), QStringLiteral("SAT_ISKT"));
    toplamSatiri(QStringLiteral("İSKONTO"), QStringLiteral("GEN_ISK1T"), QStringLiteral("GEN_ISK1O"));
    toplamSatiri(QStringLiteral("İSKONTO"), QStringLiteral("GEN_ISK2T"), QStringLiteral("GEN_ISK2O"));
    toplamSatiri(QStringLiteral("İSKONTO"), QStringLiteral("GEN_ISK3T"), QStringLiteral("GEN_ISK3O"));
    toplamSatiri(QStringLiteral("ARA TOPLAM"), QStringLiteral("ARATOPLAM"));
    toplamSatiri(QStringLiteral("K.D.V.   "), QStringLiteral("KDV"));
    toplamSatiri(QStringLiteral("GENEL TOPLAM"), QStringLiteral("GENELTOPLAM"), {}, true);
    // After eight lines from y = 2, y is 46. The extra 2 mm puts the amount in words at 48, and
    // the band height becomes 48 + 5.5 + 2 = 55.5 mm.
    y += 2;
    o.ogeler << alan({QStringLiteral("YaziIle")}, QRectF(0, y, genislik, SatirAraligi), Kaynak::Degisken, {}, Sol, true);
    o.yukseklik = y + SatirAraligi + 2;

    t.sayfaAltligi.yukseklik = 7;
    Oge formKodu = etiket(QStringLiteral("P09-FROI"), QRectF(0, 1, 40, 5));
    formKodu.punto = 8;
    t.sayfaAltligi.ogeler << formKodu << sayfaNumarasi(genislik);
    return t;
}

Tanim yaslandirmaTanimi()
{
    Tanim t = cariRaporu(QStringLiteral("Yaşlandırma Raporu"), true);
    t.kolonlar = {kolon("Tarih", "TARIH", 19, Orta),         kolon("Fiş No", "FISNO", 34),
                  kolon("Açıklama", "ACIKLAMA", 48),         kolon("Vade Tarihi", "VADE", 20, Orta),
                  kolon("Tutar", "TUTAR", 26, Sag, Tutar),   kolon("Gün", "GUN", 17, Sag),
                  kolon("Tutar", "TOPLAM", 26, Sag, Tutar)};
    Bant &o = t.ozet;
    o.ustCizgi = true;
    // CariGun is printed twice: as the total under the Gün column, without a format, and again on
    // the labelled line below.
    o.ogeler << kolonAltinda(QStringLiteral("BorcToplami"), 4, 1.5, Tutar)
             << kolonAltinda(QStringLiteral("CariGun"), 5, 1.5, {});
    // The labelled lines start 3 mm below the column totals: 1.5 + 5.5 + 3 = 10. The band then
    // ends at 10 + 11 + 2 = 23 mm.
    const double y = 1.5 + SatirAraligi + 3;
    o.ogeler << etiket(QStringLiteral("Toplam Gecikme Günü               :"), QRectF(0, y, 62, SatirAraligi))
             << alan({QStringLiteral("CariGun")}, QRectF(62, y, 40, SatirAraligi))
             << etiket(QStringLiteral("Kabul Edilebilir Ödeme Tarihi    :"), QRectF(0, y + SatirAraligi, 62, SatirAraligi))
             << alan({QStringLiteral("OdemeTarihi")}, QRectF(62, y + SatirAraligi, 40, SatirAraligi));
    o.yukseklik = y + 2 * SatirAraligi + 2;
    return t;
}

// The invoice's amount in words, when the caller left it to the printout.
rapor::Veri tamamla(FinansRaporu rapor, rapor::Veri veri)
{
    const QString yaziIle = QStringLiteral("YaziIle");
    const QVariant genelToplam = veri.ana.value(QStringLiteral("GENELTOPLAM"));
    // Acts only on the invoice, only when the caller gave no YaziIle variable, and only when
    // GENELTOPLAM is present, not null and convertible to double; otherwise the data is returned
    // as given.
    if (rapor == FinansRaporu::Fatura && !veri.degiskenler.contains(yaziIle) && !genelToplam.isNull()
        && genelToplam.canConvert<double>())
        veri.degiskenler.insert(yaziIle, yaziIleMetni(genelToplam.toDouble()));
    return veri;
}

} // namespace

rapor::Tanim finansRaporTanimi(FinansRaporu rapor)
{
    switch (rapor) {
    case FinansRaporu::CariHareket:
        return cariHareketTanimi();
    case FinansRaporu::Fatura:
        return faturaTanimi();
    case FinansRaporu::Yaslandirma:
        return yaslandirmaTanimi();
    }
    // Reached only for a value outside the three cases, giving an empty layout.
    return {};
}

void finansRaporunuGoster(FinansRaporu rapor, const rapor::Veri &veri, QWidget *parent)
{
    // The preview dialog lives on the stack, and exec blocks until it is closed.
    rapor::RaporOnizleme pencere(finansRaporTanimi(rapor), tamamla(rapor, veri), parent);
    pencere.exec();
}

bool finansRaporunuPdfYaz(FinansRaporu rapor, const rapor::Veri &veri, const QString &dosya, QString *hata)
{
    // Returns what pdfYaz returns, with its error text written to hata.
    return rapor::pdfYaz(finansRaporTanimi(rapor), tamamla(rapor, veri), dosya, hata);
}

QString yaziIleMetni(double genelToplam)
{
    const QString onek = QStringLiteral("YALNIZ : ");
    try {
        // When TutarYaziyla throws std::out_of_range, the prefix alone is returned, so the invoice
        // still prints with no amount after it.
        return onek + TutarYaziyla(0, genelToplam);
    } catch (const std::out_of_range &) {
        return onek;
    }
}
