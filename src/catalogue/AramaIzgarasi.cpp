/*
 * Builds the product search grid: text, figure and icon columns, row colours chosen from each
 * row's search style, and a product count under the stock code that is supplied from outside
 * rather than read from the rows. Tooltips and icon texts that need more than the cell's value are
 * handed callables that ask the AramaIpucuKaynagi source. A header click only emits a sort
 * request; the page answers with siralamayiAyarla, which draws the indicator, or
 * siralamayiSifirla, which hides it. ekle records each column's position under its name in
 * m_kolonlar. Catalogue view points the picture column at the product picture and fixes tall rows.
 */
#include "catalogue/AramaIzgarasi.h"

#include "ui/urun/AramaIpuclari.h"
#include "ui/urun/AramaSatirStilleri.h"
#include "ui/urun/AramaSatiri.h"
#include "ui/Simgeler.h"
#include "ui/izgara/IzgaraModeli.h"

#include <QHeaderView>
#include <QPixmapCache>
#include <QStyle>
#include <QTableView>

namespace {

const QString TamSayi = QStringLiteral(",0.;-,0.");
const QString Tutar = QStringLiteral(",0.00;-,0.00");
const QString TutarTL = QStringLiteral(",0.00 TL;-,0.00 TL");

// The list-view picture width is the class's own, so setKatalogGorunum can put back exactly the
// width kolonlariKur set.
constexpr int ListeResimGenisligi = AramaIzgarasi::ListeResimGenisligi;
constexpr int KatalogResimGenisligi = 200;
constexpr int KatalogSatirYuksekligi = 150;

// Base of every column helper: the field name is read as Latin-1 and the caption as UTF-8, so
// captions such as "ÜRÜN ADI" keep their Turkish letters.
IzgaraKolonu metinKolonu(const char *alan, const char *baslik, int genislik)
{
    IzgaraKolonu k;
    k.alan = QLatin1String(alan);
    k.baslik = QString::fromUtf8(baslik);
    k.genislik = genislik;
    return k;
}

IzgaraKolonu sayiKolonu(const char *alan, const char *baslik, int genislik, const QString &bicim)
{
    IzgaraKolonu k = metinKolonu(alan, baslik, genislik);
    k.bicim = bicim;
    return k;
}

// An icon-only, centred column whose cell shows what the given function draws from the value, not
// the value as text.
IzgaraKolonu simgeKolonu(const char *alan, const char *baslik, int genislik, IzgaraKolonu::SimgeFonksiyonu simge)
{
    IzgaraKolonu k = metinKolonu(alan, baslik, genislik);
    k.simge = std::move(simge);
    k.yalnizSimge = true;
    k.hizalama = Qt::AlignCenter;
    return k;
}

// An icon shown for the value 1 only.
IzgaraKolonu::SimgeFonksiyonu birIse(QPixmap (*simge)())
{
    // A value that is not a number counts as 0 through value_or, so it shows no icon.
    return [simge](const QVariant &d) { return sayiDegeri(d).value_or(0) == 1 ? simge() : QPixmap(); };
}

// The words of an icon shown for the value 1 only.
std::function<QString(const QVariant &)> birIseMetin(const QString &metin)
{
    return [metin](const QVariant &d) { return sayiDegeri(d).value_or(0) == 1 ? metin : QString(); };
}

// The picture column: the picture icon for IMG in list view, the product picture itself
// (STOK_IMG, JPEG bytes) in catalogue view. Decoded pictures are cached by their bytes.
QPixmap resimSimgesi(const QVariant &deger)
{
    // A byte array is the catalogue picture; any other value is the list-view IMG flag, where any
    // nonzero number shows the picture icon.
    if (deger.typeId() == QMetaType::QByteArray) {
        const QByteArray jpeg = deger.toByteArray();
        // The key joins the hash of the bytes with their length, so rows sharing one JPEG reuse
        // one scaled pixmap while the cache holds it.
        const QString anahtar = QStringLiteral("arama-resim-%1-%2").arg(qHash(jpeg)).arg(jpeg.size());
        QPixmap resim;
        // On a cache hit, find fills resim and decoding is skipped; bytes that do not decode leave
        // an empty pixmap, which is returned and not cached.
        if (!QPixmapCache::find(anahtar, &resim) && resim.loadFromData(jpeg)) {
            // Scaled once to fit 190 by 140 while keeping the aspect ratio: a 400 by 200 JPEG
            // becomes 190 by 95.
            resim = resim.scaled(KatalogResimGenisligi - 10, KatalogSatirYuksekligi - 10, Qt::KeepAspectRatio,
                                 Qt::SmoothTransformation);
            QPixmapCache::insert(anahtar, resim);
        }
        return resim;
    }
    return sayiDegeri(deger).value_or(0) != 0 ? Simgeler::resim() : QPixmap();
}

} // namespace

AramaIzgarasi::AramaIzgarasi(AramaIpucuKaynagi kaynak, QWidget *parent)
    : Izgara(parent), m_kaynak(std::move(kaynak))
{
    setObjectName("grdArama");
    // The fonts of the campaign rows and the cost column, made once rather than per painted cell.
    m_maliyetYazisi = gorunum()->font();
    m_maliyetYazisi.setBold(true);
    m_kampanyaYazisi = m_maliyetYazisi;
    m_kampanyaYazisi.setPixelSize(13);
    gorunum()->setObjectName("grdAramaView");
    gorunum()->horizontalHeader()->setFixedHeight(35);
    gorunum()->setShowGrid(true);
    gorunum()->setStyleSheet(QStringLiteral("QTableView { gridline-color: #ebebeb; }")); // 15461355
    kolonlariKur();
    // The number of products found, under the stock code: from the count made beside the
    // grid, never by reading every row.
    ToplamOgesi adet;
    // Lower-case stok_kodu, as the stock code column's field is written.
    adet.alan = QStringLiteral("stok_kodu");
    adet.tur = ToplamTuru::Adet;
    adet.bicim = IzgaraBicimi(QStringLiteral(",0"));
    adet.okumadan = true;
    toplamEkle(adet);
    QHeaderView *baslik = gorunum()->horizontalHeader();
    baslik->setSectionsClickable(true);
    // Hidden until siralamayiAyarla confirms an order, since a click only asks for one.
    baslik->setSortIndicatorShown(false);
    connect(baslik, &QHeaderView::sectionClicked, this, &AramaIzgarasi::baslikTiklandi);
    model()->setSunucudaAkis(true); // a broad search finds a good part of the catalogue
    // Two screens of rows per read: every row carries its prices and stock, worked out as
    // it is read, so a smaller block shows the first screen sooner.
    model()->setBlokBoyu(64);
    // Each row's style comes from aramaSatirStili. Sirali keeps the default style; the other
    // styles fill the background, and the campaign style also sets the bold 13-pixel font.
    model()->setSatirStili([this](const IzgaraSatiri &satir) {
        HucreStili s;
        switch (aramaSatirStili(izgaraSatiri(satir))) {
        case AramaSatirStili::Sirali:
            break;
        case AramaSatirStili::Kampanya:
            s.arkaPlan = m_ayarlar.kampanyaRengi;
            s.yaziTipi = m_kampanyaYazisi;
            break;
        case AramaSatirStili::Renk1:
            // A colour left unset in the settings (an invalid QColor) falls back to a fixed light
            // tone for each style.
            s.arkaPlan = m_ayarlar.renk1.isValid() ? m_ayarlar.renk1 : QColor(255, 244, 214);
            break;
        case AramaSatirStili::Renk2:
            s.arkaPlan = m_ayarlar.renk2.isValid() ? m_ayarlar.renk2 : QColor(222, 238, 255);
            break;
        case AramaSatirStili::Renk3:
            s.arkaPlan = m_ayarlar.renk3.isValid() ? m_ayarlar.renk3 : QColor(255, 226, 232);
            break;
        }
        return s;
    });
}

void AramaIzgarasi::baslikTiklandi(int kolon)
{
    // The field is read from the model at click time, because the picture column's field changes
    // between IMG and STOK_IMG with the view.
    const QString alan = model()->kolon(kolon).alan;
    // The purchase/basket icons and the picture itself have no order.
    if (alan.compare(QLatin1String("STOKICON"), Qt::CaseInsensitive) == 0
        || alan.compare(QLatin1String("STOK_IMG"), Qt::CaseInsensitive) == 0) {
        return;
    }
    // Descending is asked only when this field is already sorted ascending. A first click on a
    // field, or a click on one sorted descending, asks for ascending.
    emit siralamaIstendi(alan, alan == m_siralamaAlani && !m_siralamaAzalan);
}

void AramaIzgarasi::siralamayiAyarla(const QString &alan, bool azalan)
{
    // Kept so that the next header click can tell whether to ask for descending.
    m_siralamaAlani = alan;
    m_siralamaAzalan = azalan;
    QHeaderView *baslik = gorunum()->horizontalHeader();
    baslik->setSortIndicator(model()->kolonSirasi(alan), azalan ? Qt::DescendingOrder : Qt::AscendingOrder);
    baslik->setSortIndicatorShown(true);
}

void AramaIzgarasi::siralamayiSifirla()
{
    // With no field remembered, the next click on any column asks for ascending.
    m_siralamaAlani.clear();
    m_siralamaAzalan = false;
    gorunum()->horizontalHeader()->setSortIndicatorShown(false);
}

void AramaIzgarasi::setAyarlar(const AramaIzgaraAyarlari &ayarlar)
{
    m_ayarlar = ayarlar;
    // Repaints the visible cells, because the row and cost styles read m_ayarlar whenever they are
    // painted.
    gorunum()->viewport()->update();
}

int AramaIzgarasi::ekle(const char *ad, IzgaraKolonu kolon)
{
    // A column is never narrower than its caption: a 52-pixel discount column widens if "İSK1 %"
    // needs more room.
    kolon.genislik = qMax(kolon.genislik, baslikGenisligi(kolon.baslik));
    // Only columns without a tooltip of their own take the caption as tooltip. Their positions are
    // remembered so that setKolonBasligi can keep caption and tooltip together.
    const bool baslikIpucu = kolon.ipucu.isEmpty();
    if (baslikIpucu)
        kolon.ipucu = kolon.baslik; // the header names the column while the mouse is over it
    const int sira = kolonEkle(kolon);
    // Records the position under the grdAramaView... name that column states and kolonSirasi
    // lookups use.
    m_kolonlar.insert(QLatin1String(ad), sira);
    if (baslikIpucu)
        m_baslikIpuclari.insert(sira);
    return sira;
}

int AramaIzgarasi::baslikGenisligi(const QString &baslik) const
{
    // An empty caption asks for no width, so the captionless picture column keeps its own width.
    if (baslik.isEmpty())
        return 0;
    const QHeaderView *basliklar = gorunum()->horizontalHeader();
    const int kenar = basliklar->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, basliklar);
    // The text width plus the style's header margin on both sides and 4 spare pixels: a 100-pixel
    // caption with a 3-pixel margin needs 110.
    return basliklar->fontMetrics().horizontalAdvance(baslik) + 2 * kenar + 4;
}

QString AramaIzgarasi::satirStokKodu(const IzgaraSatiri &satir) const
{
    return satir.deger(QStringLiteral("stok_kodu")).toString();
}

QString AramaIzgarasi::stokKodu(int satir) const
{
    // Negative or past-the-end rows give an empty code.
    if (satir < 0 || satir >= model()->rowCount())
        return {};
    return model()->deger(satir, QStringLiteral("stok_kodu")).toString();
}

void AramaIzgarasi::kolonlariKur()
{
    IzgaraKolonu resim = simgeKolonu("IMG", "", ListeResimGenisligi, resimSimgesi);
    resim.ipucu = QStringLiteral("Resim");
    // Mirrors resimSimgesi: in catalogue view any non-empty bytes count as a picture, in list view
    // a nonzero flag does.
    resim.simgeMetni = [](const QVariant &d) {
        const bool var = d.typeId() == QMetaType::QByteArray ? !d.toByteArray().isEmpty() : sayiDegeri(d).value_or(0) != 0;
        return var ? QStringLiteral("Resim var") : QString();
    };
    ekle("grdAramaViewResim", resim);

    ekle("grdAramaViewstokkodu", metinKolonu("stok_kodu", "STOK KODU", 150));
    ekle("grdAramaViewStokAdi", metinKolonu("stok_adi", "ÜRÜN ADI", 280));

    IzgaraKolonu not_ = simgeKolonu("STOKNOT", "Not", 34, birIse(Simgeler::stokNotu));
    not_.simgeMetni = birIseMetin(QStringLiteral("Not var"));
    // The row's stock code is read first, and stokNotIpucu is handed a callable for the stock
    // details rather than the details themselves.
    not_.hucreIpucu = [this](const IzgaraSatiri &s) {
        const QString kod = satirStokKodu(s);
        return stokNotIpucu(s.deger(QStringLiteral("STOKNOT")), [&] { return m_kaynak.stokBilgisi(kod); });
    };
    ekle("grdAramaViewStokNot", not_);

    ekle("grdAramaViewUreticiKodu", metinKolonu("uretici_kodu", "ORJİNAL KODU", 120));
    ekle("grdAramaViewMarka", metinKolonu("Marka", "TEDARİKÇİ", 100));
    // The description fields are loaded but start hidden, for the column state to show.
    gizliKolonlarEkle({{"grdAramaViewAciklama", "ACIKLAMA", "AÇIKLAMA"},
                       {"grdAramaViewAciklama1", "ACIKLAMA1", ""},
                       {"grdAramaViewAciklama2", "ACIKLAMA2", ""}});

    // STOKICON holds a text code; the icon, its words and the tooltip are all derived from that
    // code, and the tooltip also gets a callable for the quantity in other baskets.
    IzgaraKolonu alim = simgeKolonu("STOKICON", "Alım / Sepet", 84, metinKoduSimgesi(Simgeler::alimSepet));
    alim.simgeMetni = [](const QVariant &d) { return alimSepetMetni(d.toString()).trimmed(); };
    alim.hucreIpucu = [this](const IzgaraSatiri &s) {
        const QString kod = satirStokKodu(s);
        return alimSepetIpucu(s.deger(QStringLiteral("STOKICON")).toString(),
                              [&] { return m_kaynak.digerSepetMiktari(kod); });
    };
    ekle("grdAramaViewStokIcon", alim);

    ekle("grdAramaViewArac", metinKolonu("arac_marka", "ARAÇ", 120));

    IzgaraKolonu muadil = simgeKolonu("muadil", "MUADİL", 58, [this](const QVariant &d) {
        // With muadilVarYok off, any positive value draws as 1, so 2 shows the same icon as 1;
        // zero and negative values pass unchanged.
        const int deger = static_cast<int>(sayiDegeri(d).value_or(0));
        // Without the in-stock distinction both values draw the same icon.
        return Simgeler::muadil(deger > 0 && !m_ayarlar.muadilVarYok ? 1 : deger);
    });
    muadil.ipucu = QStringLiteral("Muadillerin gelmesi için çif tıklayınız..");
    // The icon text and the tooltip read muadilVarYok when called, so setAyarlar changes them
    // without rebuilding the column.
    muadil.simgeMetni = [this](const QVariant &d) { return muadilIpucu(d, m_ayarlar.muadilVarYok); };
    muadil.hucreIpucu = [this](const IzgaraSatiri &s) {
        return muadilIpucu(s.deger(QStringLiteral("muadil")), m_ayarlar.muadilVarYok);
    };
    ekle("grdAramaViewmuadil", muadil);

    IzgaraKolonu tamamlayici = simgeKolonu("tamamlayici", "T", 30, birIse(Simgeler::tamamlayici));
    tamamlayici.ipucu = QStringLiteral("Tamamlayıcı Ürün");
    tamamlayici.simgeMetni = tamamlayiciIpucu;
    tamamlayici.hucreIpucu = [](const IzgaraSatiri &s) {
        return tamamlayiciIpucu(s.deger(QStringLiteral("tamamlayici")));
    };
    ekle("grdAramaViewtamamlayici", tamamlayici);

    // Starts hidden, so only the column state can show it.
    IzgaraKolonu kmpAciklama = simgeKolonu("KMP_ACIKLAMA", "KMP", 40, birIse(Simgeler::kampanyaAciklama));
    kmpAciklama.gorunur = false;
    kmpAciklama.simgeMetni = birIseMetin(QStringLiteral("Kampanya açıklaması var"));
    ekle("grdAramaViewKampanyaAciklama", kmpAciklama);

    IzgaraKolonu birim = metinKolonu("olcu_br1", "BİRİM", 56);
    birim.hizalama = Qt::AlignCenter;
    ekle("grdAramaViewBirim", birim);
    ekle("grdAramaViewMinSipAdet", sayiKolonu("br1_payda", "MİN. SİP. ADET", 96, TamSayi));
    ekle("grdAramaViewKoliAdet", sayiKolonu("br2_payda", "KOLİ ADET", 72, TamSayi));

    // Each row holds the column name, the field and the caption. Only the first state column gets
    // the tooltip with the representative flag, the on-the-way quantity and open orders; the
    // others use the plain stock-state tooltip.
    const char *durumlar[][3] = {{"grdAramaViewStokDurumu", "stok_durum", "Stok "},
                                 {"grdAramaViewStokDurumu1", "stok_durum1", "2"},
                                 {"grdAramaViewStokDurumu2", "stok_durum2", "3"}};
    for (int i = 0; i < 3; ++i) {
        IzgaraKolonu k = simgeKolonu(durumlar[i][1], durumlar[i][2], 64, metinKoduSimgesi(Simgeler::stokDurumu));
        // In words as a customer reads them, without the open-order lookups of the tooltip.
        k.simgeMetni = [](const QVariant &d) { return ilkStokDurumuIpucu(d.toString(), QStringLiteral("H"), false, {}); };
        const QString alan = QLatin1String(durumlar[i][1]);
        if (i == 0)
            k.hucreIpucu = [this, alan](const IzgaraSatiri &s) {
                const QString kod = satirStokKodu(s);
                return ilkStokDurumuIpucu(s.deger(alan).toString(), m_ayarlar.plasiyermi,
                                          m_ayarlar.yoldaSiparisMiktari,
                                          [&] { return m_kaynak.acikSiparisMetni(kod); });
            };
        else
            k.hucreIpucu = [alan](const IzgaraSatiri &s) { return stokDurumuIpucu(s.deger(alan).toString()); };
        ekle(durumlar[i][0], k);
    }

    // Shows the factory icon only for the value 1; its tooltip asks the source for the supplier's
    // stock description of the row's code.
    IzgaraKolonu fabrika = simgeKolonu("TSTOKDURUM", "Fabrika Stok", 70, birIse(Simgeler::fabrikaStok));
    fabrika.simgeMetni = birIseMetin(QStringLiteral("Fabrika stoğu var"));
    fabrika.hucreIpucu = [this](const IzgaraSatiri &s) {
        const QString kod = satirStokKodu(s);
        return fabrikaStokIpucu(s.deger(QStringLiteral("TSTOKDURUM")),
                                [&] { return m_kaynak.tedarikciStokAciklamasi(kod); });
    };
    ekle("grdAramaViewFabrikaStok", fabrika);

    // Entry and exit quantities are loaded as whole numbers but start hidden.
    for (auto [ad, alan, baslik] : {std::tuple{"grdAramaViewGiris", "GIRISMIK", "GİRİŞ"},
                                    std::tuple{"grdAramaViewCikis", "CIKISMIK", "ÇIKIŞ"}}) {
        IzgaraKolonu k = sayiKolonu(alan, baslik, 60, TamSayi);
        k.gorunur = false;
        ekle(ad, k);
    }

    const char *bakiyeler[][3] = {{"grdAramaViewBakiye", "stok_bakiye", "BAKIYE"},
                                  {"grdAramaViewBakiye1", "stok_bakiye1", "DEPO"},
                                  {"grdAramaViewBakiye2", "stok_bakiye2", "DEPO 3"},
                                  {"grdAramaViewBakiye3", "stok_bakiye3", ""}};
    for (int i = 0; i < 4; ++i) {
        IzgaraKolonu k = sayiKolonu(bakiyeler[i][1], bakiyeler[i][2], 64, TamSayi);
        const bool ilk = i == 0;
        // Only the first balance column is styled as the main one, and every balance cell's style
        // also depends on the row's TSTOKDURUM value.
        k.stil = [ilk](const QVariant &deger, const IzgaraSatiri &s) {
            return bakiyeHucreStili(deger, ilk, s.deger(QStringLiteral("TSTOKDURUM")));
        };
        // The fourth balance column, which has no caption, starts hidden.
        k.gorunur = i < 3;
        ekle(bakiyeler[i][0], k);
    }

    IzgaraKolonu kampanya = simgeKolonu("KAMPANYA", "KMP", 40, sayiKoduSimgesi(Simgeler::kampanya));
    kampanya.hucreIpucu = [](const IzgaraSatiri &s) { return kampanyaIpucu(s.deger(QStringLiteral("KAMPANYA"))); };
    kampanya.simgeMetni = kampanyaIpucu;
    ekle("grdAramaViewKampanya", kampanya);

    ekle("grdAramaViewDovizFiat", sayiKolonu("DOV_FIAT", "DÖVİZ FİYATI", 84, Tutar));
    ekle("grdAramaViewDovizTipi", metinKolonu("DOVIZ_ACIKLAMA", "DÖVİZ TİPİ", 96)); // "ABD Doları" whole

    IzgaraKolonu liste = sayiKolonu("LISTE_FIAT", "LİSTE FİYATI", 90, Tutar);
    // The list-price tooltip is built from the whole row, not just the cell's value.
    liste.hucreIpucu = [](const IzgaraSatiri &s) { return listeFiyatiIpucu(izgaraSatiri(s)); };
    ekle("grdAramaViewListeFiyati", liste);

    ekle("grdAramaViewPuan", sayiKolonu("STOKPUAN", "Puan", 56, TamSayi));
    ekle("grdAramaViewPuanDeger", sayiKolonu("STOKPUANDEGER", "Stok puan Değeri", 80, Tutar));

    const char *iskontolar[][3] = {{"grdAramaViewIsk1", "oran1", "İSK1 %"}, {"grdAramaViewIsk2", "oran2", "İSK2 %"},
                                   {"grdAramaViewIsk3", "oran3", "İSK3 %"}, {"grdAramaViewIsk4", "oran4", "İSK1 %"},
                                   {"grdAramaViewIsk5", "ORAN5", "KMP %"},  {"grdAramaViewIsk6", "ORAN6", "İSK6 %"},
                                   {"grdAramaViewIsk7", "ORAN7", ""}};
    // Every discount rate becomes a 52-pixel whole-number column under the caption given in its
    // row.
    for (const auto &isk : iskontolar)
        ekle(isk[0], sayiKolonu(isk[1], isk[2], 52, TamSayi));

    ekle("grdAramaViewNetMaliyet", sayiKolonu("netmaliyet", "NET MALİYET", 100, TutarTL));
    IzgaraKolonu kdvli = sayiKolonu("KDVNETMALIYET", "KDV DAHİL NET MALİYET", 110, TutarTL);
    // Ignores the cell's value and row: every cell gets the settings' cost colour and the bold
    // font made in the constructor.
    kdvli.stil = [this](const QVariant &, const IzgaraSatiri &) {
        HucreStili s;
        s.arkaPlan = m_ayarlar.maliyetRengi;
        s.yaziTipi = m_maliyetYazisi;
        return s;
    };
    ekle("grdAramaViewKDVDahilMaliyet", kdvli);

    IzgaraKolonu sizin = sayiKolonu("sizin_fiat", "SATIŞ FİYATINIZ", 110, TutarTL);
    // The selling-price tooltip is based on the row's KDVNETMALIYET, not on the selling price
    // itself.
    sizin.hucreIpucu = [](const IzgaraSatiri &s) { return sizinFiatIpucu(s.deger(QStringLiteral("KDVNETMALIYET"))); };
    ekle("grdAramaViewSizinFiat", sizin);
    ekle("grdAramaViewIskFiat", sayiKolonu("ISKFIAT", "İsk. Fiyat", 90, TutarTL));
    ekle("grdAramaViewRafKodu", metinKolonu("raf_kodu", "Raf Kodu", 70));

    // Hidden fields the page reads from a row: the equivalence key, and the picture flag
    // while the picture column shows the picture itself.
    gizliKolonlarEkle({{"grdAramaViewRenk1", "RENK1", "RENK"},
                       {"grdAramaViewMuadilKod", "muadil_kod", "MUADİL KODU"},
                       {"grdAramaViewImg", "IMG", "RESİM"}});
}

void AramaIzgarasi::gizliKolonlarEkle(std::initializer_list<GizliKolon> kolonlar)
{
    for (const GizliKolon &g : kolonlar) {
        // Hidden columns start at 100 pixels, and ekle still widens them to their captions.
        IzgaraKolonu k = metinKolonu(g.alan, g.baslik, 100);
        k.gorunur = false;
        ekle(g.ad, k);
    }
}

bool AramaIzgarasi::kolonGorunur(const QString &kolonAdi) const
{
    // An unknown name gives a negative position and counts as not visible.
    const int sira = kolonSirasi(kolonAdi);
    return sira >= 0 && !gorunum()->isColumnHidden(sira);
}

QString AramaIzgarasi::kolonBasligi(const QString &kolonAdi) const
{
    const int sira = kolonSirasi(kolonAdi);
    // An unknown name gives an empty caption.
    return sira >= 0 ? model()->headerData(sira, Qt::Horizontal).toString() : QString();
}

void AramaIzgarasi::setKolonBasligi(const QString &kolonAdi, const QString &baslik)
{
    const int sira = kolonSirasi(kolonAdi);
    if (sira < 0)
        return;
    model()->setKolonBasligi(sira, baslik);
    // The tooltip follows the new caption only when it was the caption to begin with; a column
    // with a tooltip of its own keeps it.
    if (m_baslikIpuclari.contains(sira))
        model()->setKolonIpucu(sira, baslik);
    // A caption from the settings is never cut: the column widens to it.
    if (gorunum()->columnWidth(sira) < baslikGenisligi(baslik))
        gorunum()->setColumnWidth(sira, baslikGenisligi(baslik));
}

void AramaIzgarasi::kolonDurumunuUygula(const AramaKolonDurumu &durum)
{
    // Names without a column are skipped. True shows a column, false hides it, and columns the
    // state does not name keep their current visibility.
    for (auto it = durum.gorunur.cbegin(); it != durum.gorunur.cend(); ++it) {
        const int sira = kolonSirasi(it.key());
        if (sira >= 0)
            gorunum()->setColumnHidden(sira, !it.value());
    }
    // Without a caption of its own the column keeps the one it has.
    if (!durum.sizinFiyatBasligi.isEmpty())
        setKolonBasligi(QStringLiteral("grdAramaViewSizinFiat"), durum.sizinFiyatBasligi);
}

void AramaIzgarasi::setKatalogGorunum(bool katalog)
{
    // Switching the view changes three things together: the picture column's field, its width and
    // the row height.
    m_katalog = katalog;
    const int sira = kolonSirasi(QStringLiteral("grdAramaViewResim"));
    // One column reads STOK_IMG bytes in catalogue view and the IMG flag in list view;
    // resimSimgesi tells them apart by the value's type.
    model()->setKolonAlani(sira, katalog ? QStringLiteral("STOK_IMG") : QStringLiteral("IMG"));
    gorunum()->setColumnWidth(sira, katalog ? KatalogResimGenisligi : ListeResimGenisligi);
    QHeaderView *satirlar = gorunum()->verticalHeader();
    if (katalog) {
        // Catalogue rows are fixed at 150 pixels to hold the pictures, which are at most 140
        // pixels high.
        satirlar->setSectionResizeMode(QHeaderView::Fixed);
        satirlar->setDefaultSectionSize(KatalogSatirYuksekligi);
    } else {
        // List rows go back to the font height plus 8 pixels, for example 24 for a 16-pixel line.
        satirlar->setDefaultSectionSize(gorunum()->fontMetrics().height() + 8);
    }
}
