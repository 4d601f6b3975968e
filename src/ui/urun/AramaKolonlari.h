#pragma once
#include "ui/urun/AramaSatiri.h"

#include <QHash>
#include <QString>

class TProgramUser;
struct CariYetkileri;

// Which columns of the search grid (and the basket, order-balance grid and information strip
// columns switched with them) a user sees, from the column settings row of tb_carisabit (a
// customer) or tb_plasiyer (a sales representative). The result names widgets by their
// objectName; a widget it does not name keeps its visibility.
struct AramaKolonDurumu
{
    QHash<QString, bool> gorunur;
    QString sizinFiyatBasligi; // caption of grdAramaViewSizinFiat (kl_baslik)
};

// A kl_ flag shows its columns when it is neither 0 nor 2 (null reads 0).
bool kolonBayragiAcik(const QVariant &bayrak);

// ayar: the column settings row, or null when there is none (every flag reads 0). stokDurum:
// the number of warehouses shown (StokDurum); the second stock-state and balance columns
// follow it above 1, the third at exactly 3. "Puan" and "Stok puan Değeri" and the points
// tab follow the settings PuanUygulamasi and PuanDeger.
AramaKolonDurumu aramaKolonDurumu(const AramaSatiri &ayar, int stokDurum, bool puanUygulamasi, bool puanDeger);

// What the edition preset does to the search page beyond column visibility.
struct AramaSurumAyari
{
    bool gorunumButonuGorunur = false; // btnGorunum
    int hizliAramaGenisligi = 0;       // width of edtHizliArama; 0 leaves it
    QString kdvDahilMaliyetBasligi;    // caption of grdAramaViewKDVDahilMaliyet; empty leaves it
    bool stokHareketKomutu = false;    // popup command mmStokHareket ("Stok Hareket")
};

// Applies the edition preset keyed by the edition name (FCompanyBr) after the flags: "Melvo"
// shows the second balance column to a sales representative whatever the flags say and gives
// the basket's second balance column the first result balance column's visibility. Other
// editions change nothing.
AramaSurumAyari aramaSurumAyari(const QString &surum, const TProgramUser &kullanici, AramaKolonDurumu &durum);

// The rights of a customer terminal over the columns the state names: a withheld right hides
// its result and basket columns whatever the column settings say; a granted one leaves them
// to the settings. (The equivalents menu command follows MUADIL_GOSTER on the page.)
void aramaYetkileriniUygula(const CariYetkileri &yetkiler, AramaKolonDurumu &durum);
