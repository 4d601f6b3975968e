#pragma once

// Registers the reads of the product detail pages: qp_GetStokOEM (a product's OEM numbers)
// and qp_KatalogListesi (the suppliers' web catalogues).
void urunDetayProsedurleriniKaydet();
