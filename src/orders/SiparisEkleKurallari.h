#pragma once
#include <QString>
#include <optional>

// The arithmetic of the add-to-basket dialog, apart from its widgets: the closing check
// (quantity, minimum-order multiple, cash-discount limit), the package proposal and the
// coupling of the discounted price with the cash discount.
namespace SiparisEkleKurallari {

// A number typed into one of the dialog's fields: the Turkish form ("12,5") or a point
// ("12.5"), spaces around it ignored; nothing for an empty or non-numeric text.
std::optional<double> sayiOku(const QString &metin);
// A figure as the dialog's fields show it, with two decimals ("8,75", "10,00").
QString fiyatMetni(double deger);

// Whether a package proposal is due for quantity miktar with koliAdedi pieces a package:
// the package holds at least 2, the quantity is not exactly one package, its rounded-up
// value is not a whole number of packages, and it is at least half a package.
bool koliOnerisiGerekli(double miktar, int koliAdedi);
// The quantity rounded up to whole packages.
double koliyeTamamla(double miktar, int koliAdedi);

// Whether the quantity rounded up is a multiple of the minimum order quantity rounded up. A
// minimum of 0 or below counts as 1: such a product is ordered in any whole number.
bool minimumunKati(double miktar, double minimum);

// The price after a cash discount of iskonto percent (kept within 0-100), to 2 decimals.
double iskontoluFiyat(double netFiyat, double iskonto);
// The cash discount that gives the price, to 2 decimals and within 0-100; nothing when the
// net price is 0 or below (no discount can be derived from it).
std::optional<double> fiyattanIskonto(double netFiyat, double fiyat);

// What the dialog knows when "Sepete Ekle" is pressed.
struct KapanisGirdisi
{
    std::optional<double> miktar; // nothing: the quantity field holds no number
    double minimum = 0;           // minimum order quantity
    int koliAdedi = 0;            // package size
    double iskonto = 0;           // the discount field
    double kayitliIskonto = 0;    // the discount of the basket row when the dialog opened
    int iskontoKisit = 0;         // the product's highest cash discount
    bool cepIskKisit = false;     // the user is held to that limit
};

enum class Kapanis {
    Yaz,                // write the row
    MiktarGecersiz,     // no quantity, 0 or below, or beyond what a basket row takes: no message
    MinimumunKatiDegil, // "Sipariş miktarı minimum adedin katları olmak zorunda"
    IskontoSiniri,      // "En Fazla Yapabileceğiniz iskonto N dır."
};

struct KapanisKarari
{
    Kapanis sonuc = Kapanis::MiktarGecersiz;
    bool koliSorusu = false; // with Yaz: ask whether to round up to whole packages
};

// The check, in the dialog's order. The discount limit holds for a discount the user set:
// the stored discount of a row written back unchanged (its field may not even be shown)
// is not refused.
KapanisKarari kapanis(const KapanisGirdisi &girdi);

QString minimumMesaji();
QString iskontoSiniriMesaji(int iskontoKisit);
QString koliSorusu(int koliAdedi, const QString &birim);

} // namespace SiparisEkleKurallari
