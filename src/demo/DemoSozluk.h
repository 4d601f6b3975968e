#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <span>

// The vocabulary of the demo world: what a Turkish spare-parts distributor sells, to whom
// and for which cars. Lists whose items are "|"-separated texts are split by bol().
namespace demo {

enum Kategori {
    Fren,
    Filtre,
    MotorParcasi,
    Suspansiyon,
    Debriyaj,
    Elektrik,
    Sogutma,
    Aydinlatma,
    Egzoz,
    Triger,
    Yag,
    Aku,
    Aksesuar,
    KategoriSayisi
};

// Main category names, in code order ("01" is the first).
std::span<const char *const> anaKategoriler();

struct ParcaTuru
{
    const char *ad;        // "Fren Balatası Ön"
    Kategori kategori;
    const char *alt;       // sub category
    const char *alt2;      // second sub category
    const char *birim;     // OLCU_BR1
    int fiyatEnAz;         // list price range (TL) for an average brand and car
    int fiyatEnCok;
    int koli;              // package size (BR2_PAYDA)
    int minSiparis;        // minimum order quantity (BR1_PAYDA)
    const char *varyantlar; // "|"-separated position or line variants appended to the name; "" none
    bool aracli;           // fits particular vehicles; otherwise universal
    int agirlik;           // share of the catalogue
};
std::span<const ParcaTuru> parcaTurleri();

struct ParcaMarkasi
{
    const char *kod;     // stock-code prefix
    const char *ad;      // MARKA
    const char *unvan;   // MARKA_ADI
    // Manufacturer code pattern: '#' a digit, '@' a letter, anything else itself. At least
    // six variable places, so a brand can carry a million codes.
    const char *desen;
    const char *katalog; // web catalogue
    int fiyatBinde;      // price level, 1000 = average
    int doviz;           // price currency of imports: 0 TL, 1 USD, 2 EUR
    quint32 kategoriler; // bit per Kategori
    int agirlik;
};
std::span<const ParcaMarkasi> parcaMarkalari();

struct AracMarkasi
{
    const char *ad;       // ARAC_MARKA
    int grup;             // makers sharing platforms (parts fit across them)
    const char *oemDesen; // the maker's part number pattern
    int fiyatBinde;       // price level of its parts
    int agirlik;          // share of the Turkish car park
    const char *modeller; // "|"-separated "model;years"
};
std::span<const AracMarkasi> aracMarkalari();
// The engines of a platform group, "|"-separated.
QString aracMotorlari(int grup);

struct Sehir
{
    const char *ad;
    const char *bolge;
    const char *telKodu;
    const char *ilceler; // "|"-separated
    int agirlik;
};
std::span<const Sehir> sehirler();

// Names and words.
const QStringList &erkekAdlari();
const QStringList &kadinAdlari();
const QStringList &soyadlari();
const QStringList &firmaKokleri();     // "Anadolu", "Başkent", ...
const QStringList &isKollari();        // "Oto Yedek Parça", ...
const QStringList &sirketTurleri();    // "Ltd. Şti.", ...
const QStringList &caddeler();
const QStringList &mahalleler();
const QStringList &bankalar();
const QStringList &kargoFirmalari();
const QStringList &urunNotlari();      // product notes (TBLSTOKBIL)

// "a|b|c" → {"a", "b", "c"}; an empty text gives an empty list.
QStringList bol(const char *liste);

// Turkish upper case (i → İ, ı → I) by a fixed mapping, not the locale's, so the world
// does not depend on how Qt was built (ICU or not).
QString trBuyuk(const QString &metin);

// Lower-case ASCII of a text, Turkish letters transliterated, other characters dropped:
// for e-mail addresses and web names.
QString adresAdi(const QString &metin);

} // namespace demo
