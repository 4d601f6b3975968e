#pragma once

// Registers the account-statement procedures, all reading the ERP's account movements
// (TBLCAHAR) of one customer:
//
//   EXEC qp_CariHareket :CARIKOD,:TBORC OUT,:TALACAK OUT
//   EXEC qp_CariHareketDokumu :CARIKOD,:TBORC OUT,:TALACAK OUT,:CARIISIM OUT,:CARIADRES OUT,
//                             :CARIL OUT,:CARIILCE OUT,:CARITEL OUT
//   EXEC qp_OncekiSeneCariHareket :CARIKOD
//   EXEC qp_OncekiSeneCariToplam :CARIKOD
//   EXEC qp_GetAylikBorc :CARIKOD
//   EXEC qp_FaturaDetay :CARIKOD,:FTIRSIP,:GCKOD,:BGTIP,:FATIRSNO,:SUBEKODU
//   EXEC qp_eBelgeBilgi :BELGENO
//
// qp_CariHareket: every movement in date order (entry order within a day): TARIH, BELGE_NO,
// ACIKLAMA, PLASIYER_KODU, VADE_TARIHI, BORC, ALACAK, BAKIYE (the running balance, debits
// minus credits up to and including the row), EBELGE ("Getir" when the document has an
// electronic document, TBLEBELGE, whose UUID and TIP follow; '' otherwise), KARGO ("Getir"
// for a sales invoice or dispatch note whose extra field "Kargo" (TBLFATUEK.ACIK2) names a
// shipment; '' otherwise), KARGOHTML (then the carrier's tracking page of the shipment, see
// DisAdresler; '' otherwise) and HAREKET_TURU. TBORC and TALACAK: the sums of all debits
// and credits (0 without movements).
//
// qp_CariHareketDokumu: the same movements for printing (TARIH, BELGE_NO, VADE_TARIHI, BORC,
// ALACAK, BAKIYE, ACIKLAMA), the totals, and the customer's name, address, province,
// district and telephone from his card.
//
// qp_OncekiSeneCariHareket / qp_OncekiSeneCariToplam: the movements of the previous calendar
// year (the balance running from 0 at its first day), and one row of their debit and credit
// sums, by position.
//
// qp_GetAylikBorc: the open debt by the month it fell or falls due. Credits pay the oldest
// debts first (by due date, the movement date where none is given); what each debit still
// owes after that is summed per calendar month of its due date. SURE names the month
// ("01.05.2026 - 31.05.2026"), BORCT the amount; months with nothing open are left out, the
// earliest comes first.
//
// qp_FaturaDetay: the lines of one ERP document (TBLSTHAR by FISNO, STHAR_FTIRSIP,
// STHAR_GCKOD, STHAR_BGTIP, SUBE_KODU and the customer) with the product's name and maker's
// code, NETTUTAR (net price × quantity) and BRUT_TUTAR (gross price × quantity); the line
// discounts as the ERP keeps them.
//
// qp_eBelgeBilgi: TIP and UUID of the electronic document of a sales invoice by its number.
//
// Who may see what is decided by the calling login (OturumSahibi): a customer the login may
// not see gets no rows and zero totals, as one without movements; qp_eBelgeBilgi answers
// only for documents of such customers.
void cariHareketProsedurleriniKaydet();
