#pragma once
#include "ui/urun/UrunIpucuOkumalari.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

class Baglanti;
class Sorgu;

// The small reads of the product search page: the filter lists, the lookups behind the grid's
// tooltips, the information strip's product note, the exchange-rate panel and the search log. Each reads
// or writes one row for one product or one search, on the application-database connection;
// database errors reach the caller.
namespace AramaOkumalari {

// The filter lists of the criteria panel: the suppliers (qp_Marka), the vehicle brands and
// the models of one brand.
QStringList tedarikciler(Baglanti &db);
QStringList aracMarkalari(Baglanti &db);
QStringList aracModelleri(Baglanti &db, const QString &marka);
// The main categories and the sub-categories under one, opened: value and text per row.
std::unique_ptr<Sorgu> anaKategoriler(Baglanti &db);
std::unique_ptr<Sorgu> altKategoriler(Baglanti &db, const QString &anaKategori);

// The product's note for the "Not" tooltip (qp_GetStokBilgi); empty when it has none.
QString stokBilgisi(Baglanti &db, const QString &stokKodu);
// The quantity of the product in other customers' baskets than cariKodu
// (qp_StokDigerSepetMiktar), as the database gives it; "0" when there is no row.
QVariant digerSepetMiktari(Baglanti &db, const QString &stokKodu, const QString &cariKodu);

// The lookups behind the stock-state and factory-stock tooltips, shared with the basket.
using UrunIpucuOkumalari::acikAlisSiparisi;
using UrunIpucuOkumalari::acikSatisSiparisi;
using UrunIpucuOkumalari::acikSiparisIpucu;
using UrunIpucuOkumalari::tedarikciStokAciklamasi;

// The information strip's product note: the stock code is converted to the ERP's letter
// forms (TurkceHarfCevir) before the lookup; empty when the product has none.
QString urunNotu(Baglanti &db, const QString &stokKodu);

// The quick-search text with its misspelled words put right by the names of the products
// (qp_AramaDuzeltme); empty when there is nothing to put right.
QString aramaDuzeltmesi(Baglanti &db, const QString &metin);

// The rate of a currency (TB_DOVIZ); 0 when the currency is unknown.
double dovizKuru(Baglanti &db, int dovizId);
// A rate as the exchange-rate panel shows it: "##.0000", Turkish decimal comma, so 0 reads
// ",0000".
QString kurMetni(double kur);

// One row of the search log (TB_ARAMA); the database numbers it and stamps its time.
struct AramaKaydi
{
    QString kullId;        // the representative's code for a representative, else the customer's
    int terminalNo = 0;
    QString kisit;         // the search description
    int sonuc = 0;         // rows found
    double aktifSure = 0;  // minutes the main window has been active (TimeToMinute)
    int loginId = 0;       // the login's connection number
};
void aramayiKaydet(Baglanti &db, const AramaKaydi &kayit);

} // namespace AramaOkumalari
