/*
 * Builds the demo catalogue tables in one fixed pass led by urunleriKur: brand and category rows,
 * the vehicle list, then products, and afterwards discount conditions, campaigns and complementary
 * groups that pick among the products already made. Each step writes rows through writers taken
 * from DemoBaglam and ends them with bitir. Each step also leaves state on the context (modeller,
 * urunler, discount chains) that later steps read, so the call order matters. UrunUretici reaches
 * the product target by first writing one slot per universal part type variant, then drawing
 * vehicle slots until the target is met. Random values come from DemoRastgele streams seeded per
 * slot, per product index and per condition, so a product's details depend only on its position.
 */
#include "demo/DemoBaglam.h"

#include "demo/DemoKatalog.h"
#include "demo/DemoRastgele.h"
#include "demo/DemoResim.h"
#include "demo/DemoSozluk.h"

#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QSet>
#include <stdexcept>

// The catalogue: part brands, categories, vehicles, products with their codes, names,
// prices, stock, equivalents, OEM numbers, notes and pictures; then discount conditions,
// campaigns and complementary groups.
//
// Products come in "slots": one part for one application (a part type, a car model and
// engine, a position), made by one to five brands. The brands' products of a slot are
// equivalents of each other (one MUADILID) and share the maker's OEM numbers.
namespace demo {

namespace {

// Seeds for derived streams: slots by slot number, product details and ordering-card figures by
// product index, discount conditions by condition index.
constexpr quint64 tohumSlot = 0x534C4F54ULL;
constexpr quint64 tohumUrunDetay = 0x55524E44ULL;
constexpr quint64 tohumKosul = 0x4B4F53ULL;
constexpr quint64 tohumSiparisKarti = 0x5349504BULL;
// Divisors that turn a kuruş list price into hundredths of the import currency (doviz 1 and 2),
// rounded to nearest; e.g. 19890 kuruş gives (1989000 + 1707) / 3415 = 582.
constexpr qint64 dolarKurus = 3415;
constexpr qint64 euroKurus = 3602;

// Picked by brand number modulo the table's twelve entries, so brands twelve apart share an entry;
// passed to demoResmi.
const quint32 markaRenkleri[] = {0xC8102E, 0x003DA5, 0x009A44, 0xF2A900, 0x6D2077, 0xE35205,
                                 0x00857C, 0x1D1D1B, 0xA6192E, 0x0077C8, 0x7A9A01, 0x5B6770};

// The manufacturer code number `no` of a pattern: the variable places filled, right to
// left, with a scrambled number, so consecutive products do not get consecutive codes. The
// scramble is a bijection of the pattern's capacity (the multiplier shares no factor with
// 2, 5 or 13), so two numbers never give the same code.
QString desendenKod(const char *desen, qint64 no)
{
    QString s = QString::fromUtf8(desen);
    qint64 kapasite = 1;
    // Capacity is the count of distinct fillings: 10 per '#', 26 per '@'; e.g. "@##" gives 2600.
    for (const QChar c : std::as_const(s)) {
        if (c == u'#')
            kapasite *= 10;
        else if (c == u'@')
            kapasite *= 26;
    }
    // A number past the capacity would wrap and repeat an earlier code, so it is rejected by
    // throwing.
    if (no < 0 || no >= kapasite)
        throw std::logic_error("demo: product code pattern is too small");
    // Example with pattern "####" (capacity 10000): no 0 gives 7919, no 1 gives (1000003 + 7919) %
    // 10000 = 7922.
    qint64 v = (no * 1000003 + 7919) % kapasite;
    // The lowest digit of v lands in the rightmost variable place; fixed characters of the pattern
    // are kept as they are.
    for (qsizetype i = s.size() - 1; i >= 0; --i) {
        if (s[i] == u'#') {
            s[i] = QChar(u'0' + int(v % 10));
            v /= 10;
        } else if (s[i] == u'@') {
            s[i] = QChar(u'A' + int(v % 26));
            v /= 26;
        }
    }
    return s;
}

// A pattern's text with random places (OEM numbers; they need not be unique).
QString desendenRastgele(const char *desen, DemoRastgele &r)
{
    QString s = QString::fromUtf8(desen);
    for (QChar &c : s) {
        if (c == u'#')
            c = QChar(u'0' + r.aralik(0, 9));
        else if (c == u'@')
            c = QChar(u'A' + r.aralik(0, 25));
    }
    return s;
}

// Strips spaces, dots, dashes and slashes, giving the form of a manufacturer code used inside
// stock codes.
QString ayraclarsiz(QString s)
{
    s.remove(QLatin1Char(' '));
    s.remove(QLatin1Char('.'));
    s.remove(QLatin1Char('-'));
    s.remove(QLatin1Char('/'));
    return s;
}

// Kuruş rounded to a price ending in ,90 TL.
qint64 fiyatYuvarla(qint64 kurus)
{
    // Drops the kuruş part and appends 90, so 12345 becomes 12390 and 12399 also becomes 12390;
    // anything under 100 kuruş becomes 90.
    return qMax<qint64>(90, (kurus / 100) * 100 + 90);
}

qint64 oran(qint64 kurus, int yuzde)
{
    // Percentage of a kuruş amount, rounded half up: oran(12390, 95) = (1177050 + 50) / 100 =
    // 11771.
    return (kurus * yuzde + 50) / 100;
}

struct Kategoriler
{
    // Parallel lists indexed like parcaTurleri(): the level-1, level-2 and level-3 category code
    // of each part type.
    QStringList kod1, kod2, kod3; // per part type
};

// Level 1 codes come from the Kategori position plus one, two digits. Level 2 and 3 codes extend
// the parent code with a two-digit counter kept per parent, issued the first time a sub name
// appears under it, e.g. "03" → "0302" → "030201".
Kategoriler kategorileriKur(DemoBaglam &b)
{
    const auto turler = parcaTurleri();
    const auto ana = anaKategoriler();
    Kategoriler k;
    QHash<QString, QString> altKodlari;  // "ana|alt" → code
    QHash<QString, QString> alt2Kodlari; // "ana|alt|alt2" → code
    QHash<QString, int> altSayisi, alt2Sayisi;
    auto y = b.yazici(QStringLiteral("tb_kategori"), {"KATEGORI_KODU", "ACIKLAMA", "SEVIYE", "UST_KOD", "SIRA"});
    // Every main category gets a row, even one no part type uses.
    for (int i = 0; i < int(ana.size()); ++i)
        y->ekle({QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')), QString::fromUtf8(ana[size_t(i)]), 1,
                 QVariant(), i + 1});
    for (const ParcaTuru &t : turler) {
        const QString kod1 = QStringLiteral("%1").arg(int(t.kategori) + 1, 2, 10, QLatin1Char('0'));
        const QString altAnahtar = kod1 + QLatin1Char('|') + QString::fromUtf8(t.alt);
        // An empty value marks a new key, since stored codes are never empty.
        QString kod2 = altKodlari.value(altAnahtar);
        if (kod2.isEmpty()) {
            const int sira = ++altSayisi[kod1];
            kod2 = kod1 + QStringLiteral("%1").arg(sira, 2, 10, QLatin1Char('0'));
            altKodlari.insert(altAnahtar, kod2);
            y->ekle({kod2, QString::fromUtf8(t.alt), 2, kod1, sira});
        }
        const QString alt2Anahtar = altAnahtar + QLatin1Char('|') + QString::fromUtf8(t.alt2);
        QString kod3 = alt2Kodlari.value(alt2Anahtar);
        if (kod3.isEmpty()) {
            const int sira = ++alt2Sayisi[kod2];
            kod3 = kod2 + QStringLiteral("%1").arg(sira, 2, 10, QLatin1Char('0'));
            alt2Kodlari.insert(alt2Anahtar, kod3);
            y->ekle({kod3, QString::fromUtf8(t.alt2), 3, kod2, sira});
        }
        k.kod1 << kod1;
        k.kod2 << kod2;
        k.kod3 << kod3;
    }
    y->bitir();
    return k;
}

// The further pictures of a product from its drawing: the middle enlarged twice as a JPEG
// and the whole mirrored as a PNG, both 320×240.
std::pair<QByteArray, QByteArray> ekResimler(const QByteArray &bmp)
{
    // The drawing is decoded from BMP bytes and converted to 32-bit RGB before cropping and
    // scaling.
    QImage resim;
    resim.loadFromData(bmp, "BMP");
    resim = resim.convertToFormat(QImage::Format_RGB32);
    const QSize boyut(2 * demoResimGenisligi, 2 * demoResimYuksekligi);
    const auto yaz = [](const QImage &r, const char *bicim, int kalite) {
        QByteArray veri;
        QBuffer tampon(&veri);
        tampon.open(QIODevice::WriteOnly);
        r.save(&tampon, bicim, kalite);
        return veri;
    };
    // The close-up is a half-width, half-height window starting a quarter in from the left and an
    // eighth down from the top, stretched to twice the drawing's size.
    const QImage yakin = resim.copy(demoResimGenisligi / 4, demoResimYuksekligi / 8, demoResimGenisligi / 2,
                                    demoResimYuksekligi / 2)
                             .scaled(boyut, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage ters = resim.mirrored(true, false).scaled(boyut, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // A quality of -1 leaves the PNG at Qt's default compression.
    return {yaz(yakin, "JPG", 85), yaz(ters, "PNG", -1)};
}

// SIRA numbers brands from 1 in parcaMarkalari() order; KATALOG_ADRES is null when
// demoMarkaKatalogu gives an empty text.
void markalariKur(DemoBaglam &b)
{
    auto y = b.yazici(QStringLiteral("tb_marka"), {"MARKA", "MARKA_ADI", "KATALOG_ADRES", "SIRA", "AKTIF"});
    int sira = 0;
    for (const ParcaMarkasi &m : parcaMarkalari())
    {
        const QString katalog = demoMarkaKatalogu(QString::fromUtf8(m.ad));
        y->ekle({QString::fromUtf8(m.ad), QString::fromUtf8(m.unvan), katalog.isEmpty() ? QVariant() : QVariant(katalog),
                 ++sira, true});
    }
    y->bitir();
}

// Fills b.modeller maker by maker in aracMarkalari() order, so one maker's models sit side by
// side. Each model gets ARAC_ID equal to its 1-based position, which urunYaz relies on when it
// writes model index + 1.
void araclariKur(DemoBaglam &b)
{
    auto y = b.yazici(QStringLiteral("tb_arac"), {"ARAC_ID", "ARAC_MARKA", "ARAC_MODEL"});
    const auto markalar = aracMarkalari();
    for (int i = 0; i < int(markalar.size()); ++i) {
        for (const QString &m : bol(markalar[size_t(i)].modeller)) {
            // Each entry is "model;years"; an open range ending in '-' gets a space before the
            // closing parenthesis, so "2015-" shows as "(2015- )".
            const QString ad = m.section(QLatin1Char(';'), 0, 0), yillar = m.section(QLatin1Char(';'), 1, 1);
            b.modeller.push_back({i, ad, yillar});
            y->ekle({int(b.modeller.size()), trBuyuk(QString::fromUtf8(markalar[size_t(i)].ad)),
                     QStringLiteral("%1 (%2)").arg(ad, yillar.endsWith(QLatin1Char('-')) ? yillar + QLatin1Char(' ') : yillar)});
        }
    }
    y->bitir();
}

// One application of a part: the slot the brands' products fill.
struct Slot
{
    // Index into parcaTurleri().
    int tur = 0;
    QString varyant;
    int model = -1;          // -1 universal
    QString motor;
    QList<int> markalar;     // brand indexes
    QList<int> uyanModeller; // models the part fits
    // OEM numbers shared by every product of the slot; empty for universal slots.
    QStringList oemler;
    // Written as MUADILID; stays 0 when the slot has a single brand.
    int muadil = 0;
};

// Produces products until the size's product target is met, writing each to the stock tables and
// appending it to b.urunler. It must be built after araclariKur, since its model weights come from
// b.modeller, and hepsi() is what finishes its writers.
class UrunUretici
{
public:
    explicit UrunUretici(DemoBaglam &b, const Kategoriler &k) : m_b(b), m_k(k)
    {
        const auto markalar = parcaMarkalari();
        // One running counter per brand, fed to desendenKod, so a brand's codes never repeat.
        m_markaSayac.assign(markalar.size(), 0);
        for (const ParcaTuru &t : parcaTurleri())
            m_turAgirlik << (t.aracli ? t.agirlik : 0);
        const auto araclar = aracMarkalari();
        for (const DemoBaglam::Model &m : b.modeller) {
            int ayni = 0;
            for (const DemoBaglam::Model &x : b.modeller)
                ayni += x.marka == m.marka ? 1 : 0;
            // A maker's share is spread evenly over its models: weight 10 with 4 models gives 10 *
            // 120 / 4 = 300 each. Counting per model makes this loop quadratic in the model count.
            m_modelAgirlik << araclar[size_t(m.marka)].agirlik * 120 / ayni;
        }
        // Larger sizes get much lower picture and warning rates.
        m_resimOrani = b.buyuk() ? 5 : 300; // per mille
        m_uyariOrani = b.buyuk() ? 3 : 30;  // per mille
        b.urunler.reserve(size_t(b.olcu().urun));

        m_stsabit = b.yazici(QStringLiteral("TB_STOKSABIT"),
                             {"STOK_KODU", "STOK_ADI", "URETICI_KODU", "MARKA", "GRUP_KODU", "KOD_1", "KOD_2", "KOD_3",
                              "KULL1S", "OLCU_BR1", "OLCU_BR2", "BR1_PAYDA", "BR2_PAYDA", "KDV_ORANI", "SATIS_FIAT1",
                              "SATIS_FIAT2", "SATIS_FIAT3", "ALIS_FIAT1", "DOVIZ_TIPI", "DOVIZ_FIAT",
                              "FIYAT_DEGISIM_ZAMANI", "MUADILID", "ONCEKI_KOD", "RAF_KODU", "ASGARI_STOK", "AZAMI_STOK",
                              "YENI", "FABRIKA_STOK", "TEDARIKCI_ACIKLAMA", "RESIM_VAR", "PUAN", "ARAC_MARKA", "AKTIF",
                              "KAYIT_ZAMANI", "ISKONTO_KISIT", "UYARI"});
        m_erp = b.yazici(QStringLiteral("TBLSTSABIT"),
                         {"STOK_KODU", "STOK_ADI", "URETICI_KODU", "GRUP_KODU", "KOD_1", "KOD_2", "KOD_3", "KULL1S",
                          "OLCU_BR1", "OLCU_BR2", "PAYDA_1", "KDV_ORANI", "SATIS_FIAT1", "SATIS_FIAT2", "SATIS_FIAT3",
                          "ALIS_FIAT1", "DOV_TIP", "ASGARI_STOK", "AZAMI_STOK", "SUBE_KODU", "KAYITTARIHI"});
        m_arac = b.yazici(QStringLiteral("tb_stokarac"), {"STOK_KODU", "ARAC_ID"});
        m_oem = b.yazici(QStringLiteral("tb_stokoem"), {"STOK_KODU", "OEM_NO", "MARKA"});
        m_not = b.yazici(QStringLiteral("TBLSTOKBIL"), {"STOK_KODU", "BILGI"});
        m_resim = b.yazici(QStringLiteral("TBLEVRAK"), {"KOD", "DOSYAADI", "BILGI", "SIRA", "KAYITTARIHI"});
        m_fiyat = b.yazici(QStringLiteral("tb_stokfiyatgecmis"), {"STOK_KODU", "DEGISIM_ZAMANI", "ESKI_FIAT", "YENI_FIAT"});
    }

    void hepsi()
    {
        const int hedef = m_b.olcu().urun;
        // Universal parts first (oils, batteries, bulbs): every brand of the family once.
        const auto turler = parcaTurleri();
        // The universal pass also stops once the target is met, checked before each type.
        for (int t = 0; t < int(turler.size()) && tamamMi(hedef) == false; ++t) {
            if (turler[size_t(t)].aracli)
                continue;
            QStringList varyantlar = bol(turler[size_t(t)].varyantlar);
            // A type without variants still gets one slot, with an empty variant.
            if (varyantlar.isEmpty())
                varyantlar << QString();
            for (const QString &v : std::as_const(varyantlar)) {
                Slot s;
                s.tur = t;
                s.varyant = v;
                for (int m = 0; m < int(parcaMarkalari().size()); ++m)
                    if (parcaMarkalari()[size_t(m)].kategoriler & (1u << turler[size_t(t)].kategori))
                        s.markalar << m;
                slotuYaz(s, hedef);
            }
        }
        // Slot number no seeds its own stream, so the n-th vehicle slot is the same on each run; a
        // slot that yields no product moves on to the next number.
        for (quint64 no = 0; !tamamMi(hedef); ++no) {
            DemoRastgele r(DemoRastgele::turet(tohumSlot, no));
            Slot s = aracliSlot(r);
            slotuYaz(s, hedef);
        }
        // Every writer opened in the constructor is finished here, after both passes.
        for (auto *y : {m_stsabit.get(), m_erp.get(), m_arac.get(), m_oem.get(), m_not.get(), m_resim.get(), m_fiyat.get()})
            y->bitir();
    }

private:
    bool tamamMi(int hedef) const { return int(m_b.urunler.size()) >= hedef; }

    // Draws one vehicle-specific slot from r: type, variant, model, sometimes an engine, brands,
    // fitting models and OEM numbers.
    Slot aracliSlot(DemoRastgele &r)
    {
        const auto turler = parcaTurleri();
        const auto araclar = aracMarkalari();
        Slot s;
        s.tur = r.agirlikli(m_turAgirlik);
        const ParcaTuru &t = turler[size_t(s.tur)];
        const QStringList varyantlar = bol(t.varyantlar);
        if (!varyantlar.isEmpty())
            s.varyant = r.sec(varyantlar);
        s.model = r.agirlikli(m_modelAgirlik);
        const DemoBaglam::Model &model = m_b.modeller[size_t(s.model)];
        const AracMarkasi &arac = araclar[size_t(model.marka)];
        // Engines are listed per platform group, so makers sharing a group share engines; four
        // slots in five name one.
        const QStringList motorlar = bol(aracMotorlari(arac.grup).toUtf8().constData());
        if (!motorlar.isEmpty() && r.yuzde(80))
            s.motor = r.sec(motorlar);

        // Brands of the family, drawn by weight without repeats.
        QList<int> aday, agirlik;
        for (int m = 0; m < int(parcaMarkalari().size()); ++m) {
            if (parcaMarkalari()[size_t(m)].kategoriler & (1u << t.kategori)) {
                aday << m;
                agirlik << parcaMarkalari()[size_t(m)].agirlik;
            }
        }
        // Brand count is 1 to 5 with weights 35, 30, 20, 10, 5, capped by how many brands make the
        // family, so a family with no brand gives none.
        const int adet = qMin(int(aday.size()), 1 + r.agirlikli(std::array{35, 30, 20, 10, 5}));
        for (int i = 0; i < adet; ++i) {
            const int secilen = r.agirlikli(agirlik);
            s.markalar << aday[secilen];
            // Zeroing a chosen brand's weight keeps it from being drawn again.
            agirlik[secilen] = 0;
        }

        // Fits: the model, often a sibling of the same maker, sometimes a platform twin.
        s.uyanModeller << s.model;
        if (r.yuzde(35)) {
            // The neighbour index is kept only if it exists and has the same maker, which holds
            // because araclariKur stored each maker's models together.
            const int komsu = s.model + (r.yuzde(50) ? 1 : -1);
            if (komsu >= 0 && komsu < int(m_b.modeller.size()) && m_b.modeller[size_t(komsu)].marka == model.marka)
                s.uyanModeller << komsu;
        }
        if (r.yuzde(15)) {
            // Twins are models of other makers in the same platform group.
            QList<int> ikiz;
            for (int i = 0; i < int(m_b.modeller.size()); ++i) {
                const int mk = m_b.modeller[size_t(i)].marka;
                if (mk != model.marka && araclar[size_t(mk)].grup == arac.grup)
                    ikiz << i;
            }
            if (!ikiz.isEmpty())
                s.uyanModeller << r.sec(ikiz);
        }
        s.oemler << desendenRastgele(arac.oemDesen, r);
        if (r.yuzde(20)) {
            const QString ikinci = desendenRastgele(arac.oemDesen, r);
            // A second OEM number equal to the first is dropped, not redrawn.
            if (ikinci != s.oemler.constFirst())
                s.oemler << ikinci;
        }
        return s;
    }

    // Issues a new equivalence group only for multi-brand slots, then writes one product per brand
    // in order, stopping as soon as the target is reached.
    void slotuYaz(Slot &s, int hedef)
    {
        if (s.markalar.size() > 1)
            s.muadil = ++m_muadilGrup;
        for (const int marka : std::as_const(s.markalar)) {
            if (tamamMi(hedef))
                return;
            urunYaz(s, marka);
        }
    }

    void urunYaz(const Slot &s, int markaNo)
    {
        // The product's index in b.urunler seeds its stream, so its details do not depend on which
        // slot produced it.
        const int i = int(m_b.urunler.size());
        DemoRastgele r(DemoRastgele::turet(tohumUrunDetay, quint64(i)));
        const ParcaTuru &t = parcaTurleri()[size_t(s.tur)];
        const ParcaMarkasi &marka = parcaMarkalari()[size_t(markaNo)];
        const auto araclar = aracMarkalari();
        const QString markaAdi = QString::fromUtf8(marka.ad);

        Urun u;
        u.marka = qint16(markaNo);
        u.tur = qint16(s.tur);
        u.model = qint16(s.model);
        // Post-increment: a brand's first product takes number 0.
        const qint64 sira = m_markaSayac[size_t(markaNo)]++;
        const QString uretici = desendenKod(marka.desen, sira);
        // Stock code is the brand prefix, a dash and the manufacturer code without separators.
        u.kod = QString::fromUtf8(marka.kod) + QLatin1Char('-') + ayraclarsiz(uretici);
        QString ad = QString::fromUtf8(t.ad);
        if (!s.varyant.isEmpty())
            ad += QLatin1Char(' ') + s.varyant;
        int aracFiyat = 1000;
        QString aracMarkasi;
        // Vehicle slots add maker, model and engine to the name, take the maker's price level, and
        // list each distinct maker of the fitting models, upper-cased, for ARAC_MARKA.
        if (s.model >= 0) {
            const DemoBaglam::Model &m = m_b.modeller[size_t(s.model)];
            ad += QLatin1Char(' ') + QString::fromUtf8(araclar[size_t(m.marka)].ad) + QLatin1Char(' ') + m.ad;
            if (!s.motor.isEmpty())
                ad += QLatin1Char(' ') + s.motor;
            aracFiyat = araclar[size_t(m.marka)].fiyatBinde;
            QStringList makeler;
            for (const int mo : s.uyanModeller) {
                const QString mk = trBuyuk(QString::fromUtf8(araclar[size_t(m_b.modeller[size_t(mo)].marka)].ad));
                if (!makeler.contains(mk))
                    makeler << mk;
            }
            aracMarkasi = makeler.join(QStringLiteral(", "));
        }

        // Prices: the family's range, the brand's and the car maker's level, ending in ,90.
        const qint64 taban = r.aralik64(qint64(t.fiyatEnAz) * 100, qint64(t.fiyatEnCok) * 100);
        // Example: base 20000 kuruş, brand level 1100 and car level 900 give 20000 * 1100 / 1000 =
        // 22000, then 22000 * 900 / 1000 = 19800, rounded to 19890.
        u.listeKurus = qint32(fiyatYuvarla(taban * marka.fiyatBinde / 1000 * aracFiyat / 1000));
        // Purchase price is 45 to 65% of list.
        u.alisKurus = qint32(oran(u.listeKurus, r.aralik(45, 65)));
        u.minSiparis = quint16(t.minSiparis);
        u.koli = quint16(t.koli);
        // Minimum stock is one to three packages, plus 2 to 10 pieces for items under 500 TL.
        u.asgari = t.koli * r.aralik(1, 3) + (u.listeKurus < 50000 ? r.aralik(2, 10) : 0);
        qint64 dovizFiat = 0;
        // Only brands priced in USD or EUR get a currency price; TL brands keep 0.
        if (marka.doviz == 1)
            dovizFiat = (qint64(u.listeKurus) * 100 + dolarKurus / 2) / dolarKurus;
        else if (marka.doviz == 2)
            dovizFiat = (qint64(u.listeKurus) * 100 + euroKurus / 2) / euroKurus;

        // Stock: in stock, critical, on its way, at the supplier, none.
        const bool aktif = !r.binde(5);
        // The drawn index is cast to StokDurumu, so the weights follow the enum's order.
        u.durum = aktif ? StokDurumu(r.agirlikli(std::array{55, 10, 8, 7, 20})) : StokDurumu::Yok;
        bool fabrika = false;
        switch (u.durum) {
        case StokDurumu::Var: {
            // Warehouse 1 sometimes gets up to 30% and warehouse 2 sometimes up to 20%; the main
            // warehouse keeps the rest, never less than half.
            const int toplam = u.asgari + r.aralik(1, u.asgari * 4 + 10);
            u.stok[1] = r.yuzde(50) ? toplam * r.aralik(0, 30) / 100 : 0;
            u.stok[2] = r.yuzde(35) ? toplam * r.aralik(0, 20) / 100 : 0;
            u.stok[0] = toplam - u.stok[1] - u.stok[2];
            fabrika = r.yuzde(15);
            break;
        }
        case StokDurumu::Kritik:
            // A critical item holds 1 up to its minimum in a single warehouse, the main one four
            // times in five.
            u.stok[r.yuzde(80) ? 0 : r.aralik(1, 2)] = r.aralik(1, qMax(1, u.asgari));
            fabrika = r.yuzde(25);
            break;
        case StokDurumu::Yolda:
            fabrika = r.yuzde(30);
            break;
        case StokDurumu::Fabrikada:
            fabrika = true;
            break;
        case StokDurumu::Yok:
            if (r.binde(4)) // sold ahead of the receipt: the ERP allows a negative balance
                u.stok[0] = -r.aralik(1, 3);
            break;
        }

        const bool yeni = r.binde(20);
        // New products (2%) were registered within the last 30 days, the rest 60 to 1800 days ago.
        const QDate kayitGunu = m_b.bugun().addDays(yeni ? -r.aralik(1, 30) : -r.aralik(60, 1800));
        QVariant fiyatDegisim;
        // For 4% of products the old price was 88 to 97% of today's; three in ten of those also
        // get an older change 90 to 300 days earlier, each written as a history row.
        if (r.binde(40)) {
            const QDate gun = m_b.bugun().addDays(-r.aralik(0, 45));
            fiyatDegisim = DemoBaglam::zaman(gun, r.aralik(8 * 60, 18 * 60));
            const qint64 eski = fiyatYuvarla(oran(u.listeKurus, r.aralik(88, 97)));
            if (r.yuzde(30)) {
                const qint64 dahaEski = fiyatYuvarla(oran(eski, r.aralik(85, 95)));
                m_fiyat->ekle({u.kod, DemoBaglam::zaman(gun.addDays(-r.aralik(90, 300)), 9 * 60), DemoBaglam::tutar(dahaEski),
                               DemoBaglam::tutar(eski)});
            }
            m_fiyat->ekle({u.kod, fiyatDegisim, DemoBaglam::tutar(eski), DemoBaglam::tutar(u.listeKurus)});
        }
        const bool resim = r.binde(m_resimOrani);
        // Shelf is a letter from the category's enum position, an aisle 01–40 and a level 01–06;
        // e.g. category 2, aisle 7, level 3 gives "C-07-03".
        const QString raf = QStringLiteral("%1-%2-%3")
                                .arg(QChar(u'A' + int(t.kategori)))
                                .arg(r.aralik(1, 40), 2, 10, QLatin1Char('0'))
                                .arg(r.aralik(1, 6), 2, 10, QLatin1Char('0'));
        // 2% carry a previous code from the same pattern with number 999999 − sira, counting down
        // from the top of the six-place minimum capacity.
        const QVariant oncekiKod = r.binde(20) ? QVariant(QString::fromUtf8(marka.kod) + QLatin1Char('-')
                                                          + ayraclarsiz(desendenKod(marka.desen, 999999 - sira)))
                                               : QVariant();
        // Category codes are looked up by part type index.
        const QString kategori1 = m_k.kod1[s.tur], kategori2 = m_k.kod2[s.tur], kategori3 = m_k.kod3[s.tur];
        // A second unit is named only when a package holds more than one piece.
        const QVariant birim2 = t.koli > 1 ? QVariant(QStringLiteral("KOLİ")) : QVariant();
        const QString kayit = DemoBaglam::zaman(kayitGunu, r.aralik(8 * 60, 18 * 60));
        const double liste = DemoBaglam::tutar(u.listeKurus);
        // Price lists 2 and 3 are 95% and 90% of list.
        const double fiat2 = DemoBaglam::tutar(oran(u.listeKurus, 95));
        const double fiat3 = DemoBaglam::tutar(oran(u.listeKurus, 90));
        const double alis = DemoBaglam::tutar(u.alisKurus);
        // The ordering figures of the card come from a stream of their own, so that the rest
        // of the world stays as it was before the card had them.
        DemoRastgele kart(DemoRastgele::turet(tohumSiparisKarti, quint64(i)));
        // The discount limit is 0 or a multiple of 5 from 5 to 20.
        const int iskontoKisit = kart.yuzde(35) ? 5 * kart.aralik(1, 4) : 0;
        const QVariant uyari = kart.binde(m_uyariOrani) ? QVariant(kart.sec(siparisUyarilari())) : QVariant();

        // Values follow the constructor's column order; raf fills both KULL1S and RAF_KODU, and
        // the maximum stock is six times the minimum.
        m_stsabit->ekle({u.kod,
                         ad,
                         uretici,
                         markaAdi,
                         markaAdi.left(20),
                         kategori1,
                         kategori2,
                         kategori3,
                         raf,
                         QString::fromUtf8(t.birim),
                         birim2,
                         double(t.minSiparis),
                         double(t.koli),
                         double(u.kdv),
                         liste,
                         fiat2,
                         fiat3,
                         alis,
                         marka.doviz,
                         DemoBaglam::tutar(dovizFiat),
                         fiyatDegisim,
                         s.muadil,
                         oncekiKod,
                         raf,
                         double(u.asgari),
                         double(u.asgari * 6),
                         yeni,
                         fabrika ? 1 : 0,
                         fabrika ? QVariant(r.sec(tedarikciAciklamalari())) : QVariant(),
                         resim ? 1 : 0,
                         r.yuzde(10) ? double(r.aralik(1, 20)) : 0.0,
                         aracMarkasi.isEmpty() ? QVariant() : QVariant(aracMarkasi),
                         aktif,
                         kayit,
                         iskontoKisit,
                         uyari});
        // The ERP copy has a narrower column set and branch code 0.
        m_erp->ekle({u.kod, ad, uretici, markaAdi.left(20), kategori1, kategori2, kategori3, raf,
                     QString::fromUtf8(t.birim), birim2, double(t.koli), double(u.kdv), liste, fiat2, fiat3, alis,
                     marka.doviz, double(u.asgari), double(u.asgari * 6), 0, kayit});
        // ARAC_ID is model index + 1, matching araclariKur's numbering.
        for (const int mo : s.uyanModeller)
            m_arac->ekle({u.kod, mo + 1});
        // Only vehicle slots have OEM numbers, so s.model is valid here; each row names the slot's
        // main maker, cut to 30 characters.
        for (const QString &oem : s.oemler)
            m_oem->ekle({u.kod, oem,
                         trBuyuk(QString::fromUtf8(araclar[size_t(m_b.modeller[size_t(s.model)].marka)].ad)).left(30)});
        if (r.binde(40))
            m_not->ekle({u.kod, r.sec(urunNotlari())});
        if (resim) {
            // Each category and brand has four drawings, each made once and cached by key; e.g.
            // category 1, brand 3, variant 2 gives (100 + 3) * 4 + 2 = 414.
            const int cesit = int(r.sonraki() % 4);
            const int anahtar = (int(t.kategori) * 100 + markaNo) * 4 + cesit;
            auto bul = m_resimler.constFind(anahtar);
            if (bul == m_resimler.constEnd())
                bul = m_resimler.insert(anahtar, demoResmi(t.kategori, markaRenkleri[size_t(markaNo) % std::size(markaRenkleri)],
                                                           quint64(anahtar)));
            m_resim->ekle({u.kod, u.kod + QStringLiteral(".bmp"), *bul, 1, kayit});
            // Every fourth product of a brand that has a picture has two more, of other
            // types: a close-up as JPG and the part from the other side as PNG.
            if (sira % 4 == 0) {
                // Extra pictures are cached under the same key, so products sharing a drawing
                // share the close-up and the mirrored picture.
                auto ek = m_ekResimler.constFind(anahtar);
                if (ek == m_ekResimler.constEnd())
                    ek = m_ekResimler.insert(anahtar, ekResimler(*bul));
                m_resim->ekle({u.kod, u.kod + QStringLiteral("-2.jpg"), ek->first, 2, kayit});
                m_resim->ekle({u.kod, u.kod + QStringLiteral("-3.png"), ek->second, 3, kayit});
            }
        }

        m_b.urunler.push_back(std::move(u));
        // Progress is reported against the product target.
        m_b.ilerle(i, m_b.olcu().urun);
    }

    // Order warning texts, drawn rarely from the card stream.
    static const QStringList &siparisUyarilari()
    {
        static const QStringList l{
            QStringLiteral("Bu ürün yalnızca orijinal montaj setiyle birlikte kullanılmalıdır. Devam etmek istiyor musunuz?"),
            QStringLiteral("Ürünün model yılı uyumunu şasi numarasından kontrol ediniz. Sepete eklensin mi?"),
            QStringLiteral("Bu üründe iade kabul edilmemektedir. Sipariş vermek istiyor musunuz?"),
            QStringLiteral("Ürün çift olarak takılmalıdır; miktarı buna göre giriniz. Devam edilsin mi?")};
        return l;
    }

    // Supplier texts, written only for products flagged as available at the supplier.
    static const QStringList &tedarikciAciklamalari()
    {
        static const QStringList l{
            QStringLiteral("Tedarikçi stoğunda mevcut; 2-3 iş günü içinde temin edilir."),
            QStringLiteral("Üretici deposunda var; sipariş ile 1 hafta içinde gelir."),
            QStringLiteral("Distribütör stoğunda; ertesi gün sevk edilebilir."),
        };
        return l;
    }

    DemoBaglam &m_b;
    const Kategoriler &m_k;
    std::vector<qint64> m_markaSayac;
    // Draw weights per part type (zero for universal) and per entry of b.modeller.
    QList<int> m_turAgirlik, m_modelAgirlik;
    int m_resimOrani = 0;
    int m_uyariOrani = 0;
    // Last equivalence group issued; groups start at 1.
    int m_muadilGrup = 0;
    // Drawings keyed by the picture key computed in urunYaz.
    QHash<int, QByteArray> m_resimler;
    QHash<int, std::pair<QByteArray, QByteArray>> m_ekResimler; // JPG close-up, PNG mirrored
    std::unique_ptr<TopluYazici> m_stsabit, m_erp, m_arac, m_oem, m_not, m_resim, m_fiyat;
};

// Discount conditions: each condition code has a chain for any brand, chains of its own
// for about half the brands, and a few product rows.
void kosullariKur(DemoBaglam &b)
{
    const auto markalar = parcaMarkalari();
    // Reads b.kosulKodlari and b.urunler, so it runs after the products exist.
    const int kosulSayisi = int(b.kosulKodlari.size());
    const std::array<IskontoZinciri, 6> temel{{{10, 0, 0}, {15, 5, 0}, {20, 5, 0}, {25, 10, 0}, {30, 10, 5}, {5, 0, 0}}};
    b.kosulIskontolari.assign(size_t(kosulSayisi), IskontoZinciri{0, 0, 0});
    // Brand chains form a flat table indexed condition * brand count + brand; brands left without
    // a row stay at {0, 0, 0}.
    b.markaIskontolari.assign(size_t(kosulSayisi) * markalar.size(), IskontoZinciri{0, 0, 0});

    QStringList kolonlar{"KOSUL_KODU", "MARKA", "STOK_KODU"};
    for (int i = 1; i <= 7; ++i)
        kolonlar << QStringLiteral("ORAN%1").arg(i);
    auto y = b.yazici(QStringLiteral("tb_kosuliskonto"), kolonlar);
    auto satir = [&](const QString &kosul, const QString &marka, const QString &stok, const IskontoZinciri &z) {
        // Only three rates are used; ORAN4 to ORAN7 are always written as 0.
        y->ekle({kosul, marka, stok, double(z[0]), double(z[1]), double(z[2]), 0.0, 0.0, 0.0, 0.0});
    };
    const int urunSatiri = b.buyuk() ? 300 : 12;
    for (int k = 0; k < kosulSayisi; ++k) {
        DemoRastgele r(DemoRastgele::turet(tohumKosul, quint64(k)));
        const QString &kosul = b.kosulKodlari[k];
        // Base chains cycle through the six entries: condition 7 gets {15, 5, 0}.
        const IskontoZinciri z0 = temel[size_t(k) % temel.size()];
        b.kosulIskontolari[size_t(k)] = z0;
        // The row with no brand and no stock code holds the chain for any brand.
        satir(kosul, QString(), QString(), z0);
        for (int m = 0; m < int(markalar.size()); ++m) {
            if (!r.yuzde(50))
                continue;
            // A brand's first rate moves the base by −5 to +10 in steps of 5, bounded to 0..60;
            // e.g. base 25 with a draw of 2 gives 35.
            const IskontoZinciri z{qBound(0, z0[0] + 5 * r.aralik(-1, 2), 60), r.sec(std::array{0, 5, 5, 10}),
                                   r.sec(std::array{0, 0, 2, 3})};
            b.markaIskontolari[size_t(k) * markalar.size() + size_t(m)] = z;
            satir(kosul, QString::fromUtf8(markalar[size_t(m)].ad), QString(), z);
        }
        for (int n = 0; n < urunSatiri; ++n) {
            const Urun &u = b.urunler[size_t(r.aralik(0, int(b.urunler.size()) - 1))];
            const QString anahtar = kosul + QLatin1Char('|') + u.kod;
            // A product that already has a row for this condition is skipped, so a condition can
            // end with fewer product rows than urunSatiri.
            if (b.urunIskontolari.contains(anahtar))
                continue;
            // Product rows raise the first rate by 10, capped at 60, keep the second and set the
            // third to 3.
            const IskontoZinciri z{qMin(60, z0[0] + 10), z0[1], 3};
            b.urunIskontolari.insert(anahtar, z);
            satir(kosul, QString(), u.kod, z);
        }
    }
    y->bitir();
}

// Campaigns: net prices on products in stock, percentages on a few brands, and one each of
// an ended, a coming and a switched-off campaign.
void kampanyalariKur(DemoBaglam &b)
{
    // Fixed seed: the same product list gives the same campaign picks each run.
    DemoRastgele r(0x4B4D50ULL);
    auto y = b.yazici(QStringLiteral("tb_kampanya"), {"STOK_KODU", "MARKA", "ACIKLAMA", "ISKONTO_ORANI", "KAMPANYA_FIYATI",
                                                      "BASLANGIC", "BITIS", "AKTIF"});
    const QDate bugun = b.bugun();
    auto zaman = [](const QDate &g, bool son) { return DemoBaglam::zaman(g, son ? 23 * 60 + 59 : 0); };
    const int urunAdedi = b.buyuk() ? 2000 : 25;
    QSet<int> secilen;
    // Only in-stock products, each once; attempts are capped at twenty per wanted campaign, so the
    // loop ends even when few products qualify.
    for (int n = 0, deneme = 0; n < urunAdedi && deneme < urunAdedi * 20; ++deneme) {
        const int i = r.aralik(0, int(b.urunler.size()) - 1);
        const Urun &u = b.urunler[size_t(i)];
        if (u.durum != StokDurumu::Var || secilen.contains(i))
            continue;
        secilen.insert(i);
        ++n;
        // Net price is 75 to 90% of list, rounded to ,90; it started 1 to 20 days ago and ends in
        // 5 to 40 days.
        y->ekle({u.kod, QVariant(), QStringLiteral("Sezon kampanyası: stoklarla sınırlı net fiyat"), 0.0,
                 DemoBaglam::tutar(fiyatYuvarla(oran(u.listeKurus, r.aralik(75, 90)))),
                 zaman(bugun.addDays(-r.aralik(1, 20)), false), zaman(bugun.addDays(r.aralik(5, 40)), true), true});
    }
    const auto markalar = parcaMarkalari();
    // Brand campaigns go to brands whose stock-code prefix is one of these three; a prefix with no
    // brand adds nothing.
    for (const char *kod : {"BSH", "SAC", "TKN"}) {
        for (const ParcaMarkasi &m : markalar) {
            if (qstrcmp(m.kod, kod) != 0)
                continue;
            const int yuzde = r.sec(std::array{5, 10, 15});
            // Once the first arg fills %1, "%%2" becomes a percent sign before the rate, e.g.
            // "%10".
            y->ekle({QVariant(), QString::fromUtf8(m.ad),
                     QStringLiteral("%1 ürünlerinde %%2 ek indirim").arg(QString::fromUtf8(m.ad)).arg(yuzde),
                     double(yuzde), 0.0, zaman(bugun.addDays(-7), false), zaman(bugun.addDays(23), true), true});
        }
    }
    // The last rows need at least one product and two brands; the first two use product 0 with a
    // price of 1 and dates wholly past or wholly ahead.
    const QString ilk = b.urunler.front().kod;
    y->ekle({ilk, QVariant(), QStringLiteral("Geçen ayın kampanyası"), 0.0, 1.0, zaman(bugun.addDays(-60), false),
             zaman(bugun.addDays(-30), true), true});
    y->ekle({ilk, QVariant(), QStringLiteral("Gelecek ayın kampanyası"), 0.0, 1.0, zaman(bugun.addDays(30), false),
             zaman(bugun.addDays(60), true), true});
    // Written with AKTIF false although its dates cover today.
    y->ekle({QVariant(), QString::fromUtf8(markalar[1].ad), QStringLiteral("Durdurulmuş kampanya"), 20.0, 0.0,
             zaman(bugun.addDays(-5), false), zaman(bugun.addDays(25), true), false});
    y->bitir();
}

// Complementary groups per car model: a brake service, a timing-belt job, a periodic
// service and a front suspension set, each from the first product of every member family.
void tamamlayicilariKur(DemoBaglam &b)
{
    const auto turler = parcaTurleri();
    // Finds a part type by its exact name and throws when none matches, so each name below must
    // exist in parcaTurleri().
    auto turNo = [&](const char *ad) {
        for (int i = 0; i < int(turler.size()); ++i)
            if (qstrcmp(turler[size_t(i)].ad, ad) == 0)
                return i;
        throw std::logic_error("demo: unknown part type");
    };
    struct Set
    {
        const char *ad;
        QList<int> turler;
    };
    const QList<Set> setler{
        {"Fren Bakım Seti", {turNo("Fren Balatası Ön"), turNo("Fren Diski Ön"), turNo("Balata Fişi")}},
        {"Triger Değişim Seti", {turNo("Triger Seti"), turNo("Devirdaim Su Pompası"), turNo("V Kayışı")}},
        {"Periyodik Bakım Seti",
         {turNo("Yağ Filtresi"), turNo("Hava Filtresi"), turNo("Polen Filtresi"), turNo("Yakıt Filtresi"),
          turNo("Motor Yağı 5W-30 4 Lt")}},
        {"Ön Süspansiyon Seti", {turNo("Amortisör Ön"), turNo("Amortisör Takozu Ön"), turNo("Helezon Yay")}},
    };

    QHash<qint64, int> ilk; // model * 1000 + part type → first product (universal: model -1)
    for (int i = 0; i < int(b.urunler.size()); ++i) {
        const Urun &u = b.urunler[size_t(i)];
        // E.g. model 12, type 5 gives 12005; universal type 5 gives -995. Keys stay distinct while
        // type indexes stay below 1000.
        const qint64 anahtar = qint64(u.model) * 1000 + u.tur;
        // The lowest product index wins for each key.
        if (!ilk.contains(anahtar))
            ilk.insert(anahtar, i);
    }
    const auto araclar = aracMarkalari();
    auto baslik = b.yazici(QStringLiteral("tb_tamamlayici_urun"), {"tamamlayici_id", "aciklama"});
    auto detay = b.yazici(QStringLiteral("tb_tamamlayici_urundetay"), {"tamamlayici_id", "stok_kodu"});
    int id = 0;
    for (int mo = 0; mo < int(b.modeller.size()); ++mo) {
        for (const Set &s : setler) {
            QStringList uyeler;
            for (const int t : s.turler) {
                // Universal members are looked up under model -1, so the same product joins that
                // set for every model.
                const int model = turler[size_t(t)].aracli ? mo : -1;
                const auto bulunan = ilk.constFind(qint64(model) * 1000 + t);
                if (bulunan != ilk.constEnd())
                    uyeler << b.urunler[size_t(*bulunan)].kod;
            }
            // A set with fewer than two members found for this model is skipped.
            if (uyeler.size() < 2)
                continue;
            const DemoBaglam::Model &m = b.modeller[size_t(mo)];
            // Group ids run from 1 in write order; the text is set name, maker and model.
            baslik->ekle({++id, QStringLiteral("%1 - %2 %3")
                                    .arg(QString::fromUtf8(s.ad), QString::fromUtf8(araclar[size_t(m.marka)].ad), m.ad)});
            for (const QString &kod : std::as_const(uyeler))
                detay->ekle({id, kod});
        }
    }
    baslik->bitir();
    detay->bitir();
}

} // namespace

// Order matters: products need the category codes, araclariKur fills b.modeller for the generator,
// and the later steps pick among b.urunler.
void urunleriKur(DemoBaglam &b)
{
    markalariKur(b);
    const Kategoriler k = kategorileriKur(b);
    araclariKur(b);
    UrunUretici(b, k).hepsi();
    kosullariKur(b);
    kampanyalariKur(b);
    tamamlayicilariKur(b);
}

} // namespace demo
