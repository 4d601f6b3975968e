#pragma once
#include <QString>

class Baglanti;

// The figures of the product being put into the basket. Created with the main window; the
// add-to-basket entry sets StokKodu and GonderimYeri, fills the rest from the product
// procedure and the customer's basket, and the dialog reads and changes them.
class TStokBilgi
{
public:
    QString StokKodu, StokAdi;
    double ListeFiat = 0, NetFiat = 0, KdvliNetFiyat = 0; // list, net, net with VAT
    QString StokDurum, StokDurum1, StokDurum2;            // stock state codes of the three stock columns
    int FabrikaDurum = 0;                                 // 1: the factory has stock
    int MinSiparis = 0;                                   // minimum order quantity (first unit's divisor)
    bool Yeni = false;                                    // not yet in the customer's basket
    int Image = 0;                                        // 1: pictures exist
    int KoliAdedi = 0;                                    // box quantity (second unit's divisor)
    QString Birim;
    double SiparisMiktar = 0;                             // quantity already in the basket
    double CepIsk = 0;                                    // cash discount already given
    int IskontoKisit = 0;                                 // highest cash discount, percent
    int KayitNumarasi = 0;                                // inckeyno of the basket row
    QString GonderimYeri;                                 // "liste" (a product list) or "sepet"
    QString SatirNot;
    QString Uyari;                                        // warning asked before adding
    double OzelFiyat = 0;                                 // special price of the basket row

    // The product's figures for the customer; an unknown product changes nothing and gives
    // false.
    bool BilgiGetir(Baglanti &db, const QString &cariKodu);
    // The product's row in the customer's basket, if any. Adding again from a product list
    // shows who put it there and how many.
    void SepetKotrol(Baglanti &db, const QString &cariKodu);
    // The quantity of the product still open on the customer's earlier orders.
    double SiparisKontrol(Baglanti &db, const QString &sCariKod) const;
};
