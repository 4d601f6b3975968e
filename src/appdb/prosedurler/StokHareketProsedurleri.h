#pragma once

// Registers qp_GetCariStokHareket and qp_GetStokHareket: the ERP stock movements (TBLSTHAR)
// of one product in one year of TB_STOKTABLO (YIL is its SIRKET value).
//
// Every row: the movement's own columns (STHAR_TARIH, FISNO, STHAR_HTUR, STHAR_NF, STHAR_BF,
// STHAR_KDV, the currency, branch, warehouse, discounts, dispatch note, STHAR_GCKOD ...),
// KDVLI (the net price with VAT), CLC_GIRIS_MIK and CLC_CIKIS_MIK (the quantity in or out,
// both positive, the other 0), BAKIYE (in minus out), YBAKIYE (the balance after the row:
// what the movements before the year left, plus the year's rows up to this one, by date and
// entry order, which is also the order of the rows) and ACIKLAMA (the other party's name,
// else the movement's text).
//
// Who may see what is decided by the calling login (OturumSahibi), not by PLASIYERKODU,
// which is the caller's word and selects nothing: qp_GetCariStokHareket answers only for a
// customer the login may see, qp_GetStokHareket (every customer's prices) only for
// management. Anything else gets no rows.
void stokHareketProsedurleriniKaydet();
