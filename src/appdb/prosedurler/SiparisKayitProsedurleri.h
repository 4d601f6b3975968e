#pragma once

// Registers qp_SiparisKaydetDepo, which turns the marked basket rows of a scope into an order:
//
//   EXEC qp_SiparisKaydetDepo :CARIKOD,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:TUMU,:SIPARISNOT,
//        :SEVKTIPI,:SEVKFIRMA,:NAKLIYE,:SUBEKODU,:DEPOKODU,:MESAJ OUT,:GONDERENID,
//        :ISTEKANAHTARI,:BEKLENENTOPLAM
//
// One transaction. A request key (ISTEKANAHTARI) that names a saved order writes nothing and
// answers with that order, so a request sent twice saves once. Otherwise the customer's saves
// are serialised, the marked rows of the scope (sp_onay 1; the scope as qp_Sepet's) are
// claimed, and what the client believed is checked again: the calling login (never the
// arguments) may order for the customer, has the right to order, the customer is not locked,
// the minimum order amount, the cargo limit (NAKLIYE must be set below it), and the grand total
// the user saw (BEKLENENTOPLAM; NULL: not checked). A refusal raises VeritabaniHatasi with the
// user's text and writes nothing.
//
// The order gets tb_siparis (status "H"), one tb_siparisdetay and one tb_siparis_temp row per
// claimed row, priced to the kuruş as the basket shows it, and the claimed rows leave the
// basket. Rows whose product left the catalogue are not ordered and stay.
//
// MESAJ: " Sipariş No : <n>" (and how many rows stayed behind). One row: SIPARIS_NO, YENI
// (1 written now, 0 found by its request key).
//
//   EXEC qp_SiparisIstekBul :CARIKOD,:ISTEKANAHTARI
//
// One row, SIPARIS_NO: the customer's order saved under the key, 0 when none. It waits for a
// save of the customer still running, so that after a lost connection the answer holds.
void siparisKayitProsedurleriniKaydet();

// What the procedure answers when none of the scope's rows can be ordered.
inline constexpr const char *IsaretliSatirYokMesaji = "Sipariş geçmek için en az bir tane stok işaretlemelisiniz...";
// What it answers when the basket's total is no longer the one the user confirmed.
inline constexpr const char *SepetDegistiMesaji = "Sepet tutarı değişti, lütfen sepeti yenileyip tekrar gönderiniz.";
