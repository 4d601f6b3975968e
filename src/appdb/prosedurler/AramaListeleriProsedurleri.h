#pragma once

// Registers the filter lists of the product search: qp_AracMarka, qp_AracModel, qp_Marka,
// qp_AnaKategori and qp_AltKategori. Each offers only what leads to active products,
// alphabetically with the Turkish letters folded to their Latin base.
void aramaListeleriProsedurleriniKaydet();
