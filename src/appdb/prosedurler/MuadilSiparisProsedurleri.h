#pragma once

// Registers qp_MuadilStok, the products of the equivalents order dialog:
//
//   EXEC qp_MuadilStok :CARIKOD,:MUADILID,:ISPLASIYER
//
// One row per active product of the equivalence group MUADILID, with the figures the search
// list shows the customer CARIKOD (UrunRakamlari: the same net prices as qp_StokBilgiGetir).
// A group that is not a positive number gives no rows. ISPLASIYER changes nothing: a
// representative sees the customer's figures, as in the search list.
//
// Columns: IMG, STOK_KODU, STOK_ADI, MARKA, URETICI_KODU, br1_payda (minimum order quantity),
// br2_payda (package size), STOKICON (as qp_Liste: 1 bought this year, 2 last year, 3 in this
// customer's basket, 4 in another's), STOK_DURUM, STOK_DURUM1, STOK_DURUM2, STOK_BAKIYE,
// STOK_BAKIYE1, STOK_BAKIYE2, NETMALIYET, KDVNETMALIYET. Products with stock come first, then
// by stock code.
void muadilSiparisProsedurleriniKaydet();
