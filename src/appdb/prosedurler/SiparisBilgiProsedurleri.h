#pragma once

// Registers the two procedures the order placement asks before saving an order:
//
//   EXEC qp_CariSepetSevkTipiGetir :CARIKOD,:TIP
//
// The shipping types the user may choose (tb_sevktipi, by SIRA): those a customer sees
// (MUSTERI_GORUR) or, with TIP true, those a representative sees (PLASIYER_GORUR). When there
// is at least one, a first row SEVK_TIPI = "SEÇİNİZ" stands for "nothing chosen yet": the
// dialog opens on it and refuses it. Its SEVK_ACIKLAMA tells the customer's last order's
// shipping type and date ("KARGO - 12.11.2026", empty when he has none) and its SEVK_DETAY
// asks for a choice. Each type's row carries in SEVK_ACIKLAMA the date of that last order
// when it was placed with this type (else empty), and in SEVK_DETAY the type's description
// and detail. No type to offer: no row at all (the dialog then takes free text).
//
//   EXEC qp_VadeKontrolSistemi :CARIKOD,:VADE
//
// One row, S1 = the customer's overdue amount with VADE days of grace: his balance minus
// the debits still within their grace, credits paying the oldest debts first (the customer
// panel's qf_YaslandirmaToplami, over the whole history). No row for an unknown customer.
void siparisBilgiProsedurleriniKaydet();

// The first row's shipping type: nothing chosen yet.
inline constexpr const char *SevkTipiSeciniz = "SEÇİNİZ";
