#pragma once

// Registers qp_HizliStok, the product list of the equivalence-group maintenance:
//
//   EXEC qp_HizliStok :METIN,:MARKA,:MUADILID
//
// Every product (active or not: the staff group the whole catalogue) in stock-code order,
// narrowed by what is given (empty means any): METIN, folded like qf_EngChange and split at
// blanks, each word found in the product's code, manufacturer code, name or brand, as written
// (quotes, % and _ are ordinary characters); MARKA the brand; MUADILID an equivalence group
// number (0: the products outside any group; text that is not a number finds nothing).
// The rows come out as they are found, so the first screen of the whole catalogue is there
// at once. Columns: IMG ('1' pictures exist, else '0'), STOK_KODU, STOK_ADI, URETICI_KODU,
// STOK_BAKIYE (all ERP warehouses), SATIS1 (list price), MUADIL_KOD (the group, 0 none),
// MARKA, GRUP_KODU, KOD_1 … KOD_5, KULL1S … KULL8S.
void muadilProsedurleriniKaydet();
