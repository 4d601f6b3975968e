#pragma once

// Registers the basket procedures:
//
//   EXEC qp_Sepet :CARIKOD,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:TUMU,
//                 :BRUTTUTAR OUT,:SATIRISK OUT,:TOPLAMISK OUT,:KDV OUT,:KAYIT_ID
//   EXEC qp_SepetKarsilanabilirTutar :CARIKOD,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:TUMU
//   EXEC qp_SepetDelete :CARIKOD,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:TUMU
//   EXEC qp_SepetDeleteID :KEY
//   EXEC qp_StokSepetListesi :STOKKODU
//
// The scope: TUMU true is the customer's whole basket, false the rows the user wrote
// himself (his own plasiyermi, plasiyer_kodu and terminal_no).
//
// qp_Sepet lists the rows of the scope in the order they were put in, priced exactly as the
// product search prices them for the customer (UrunRakamlari). NETMALIYET is what the
// customer pays for one unit: the row's special price when it has one, else the search's
// net price less the row's cash discount. A product no longer in the catalogue (no card, or
// the card is inactive) is listed with URUN_YOK 1 and no prices. The totals count the
// marked rows (sp_onay 1) of available products only: BRUTTUTAR the list prices,
// SATIRISK the discount of the condition chain and campaigns, TOPLAMISK that plus the cash
// discounts and special prices, KDV the VAT of the net amounts.
//
// qp_SepetKarsilanabilirTutar: of the same marked rows, the part the stock covers (each row
// up to the product's balance over all warehouses): TOPLAMTUTAR net, KDVTUTAR its VAT.
//
// qp_StokSepetListesi: every basket that holds the product, newest first, with the
// customer's name.
void sepetProsedurleriniKaydet();

#include <QString>
#include <QVariantMap>
#include <array>

class ProsedurBaglami;

// The basket rows of the scope priced as qp_Sepet lists them (INCKEYNO, stok_kodu, miktar,
// sp_onay, sp_not, URUN_YOK, Liste_fiat, ORAN1 … ORAN7, cep_isk, OZELFIYAT, ARA_NET,
// KDV_ORANI, NETMALIYET, KDVNETMALIYET, NETTOPLAM, KDVLINETTOPLAM, …), as a SELECT for a
// procedure that takes the scope's arguments (CARIKOD, PLASIYERMI, PLASIYERKODU, TERMINALNO,
// TUMU). Every window and every write that prices a basket uses it, so an order and a
// payment request come to the kuruş the basket showed. The values it binds besides the
// procedure's arguments are put into degerler.
QString fiyatliSepetSatirlari(ProsedurBaglami &b, QVariantMap &degerler);

// The six discount rates of an order line (isk1 … isk6) made of a basket row, such that
// liste × Π(1 − isk/100) = net: the condition chain's first five rates (ORAN1 … ORAN5) in
// isk1 … isk5 and the rest (the chain's last two rates and the row's cash discount) folded
// into isk6. A special price or a net-price campaign (tekOran) replaces the chain: one rate
// from the list price to the net. An order and a payment request write their lines alike.
std::array<double, 6> siparisSatirOranlari(double liste, double net, const double zincir[5], bool tekOran);
