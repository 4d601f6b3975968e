#pragma once

// Registers the one-product reads behind the search grid's tooltips: qp_TedarikciStokAciklama,
// qp_GetStokBilgi and qp_StokDigerSepetMiktar. Each answers for a single product through its
// key or an index on the stock code, as often as the mouse rests on a cell.
void aramaIpucuProsedurleriniKaydet();
