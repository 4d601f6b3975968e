#pragma once

// Registers the aging procedures. Every figure follows the aging rule (appdb/YaslandirmaKurali.h:
// credits pay the debts due first; a debt's open amount is what the balance still owes of it),
// over the balance of VW_CARIBAKIYE, so that the customer panel's overdue amount, the printed
// aging, the aging tab and the region list agree to the kuruş. A missing due date is the
// document date. GUN is the days past due (DATEDIFF(dd, due date, today)): 0 on the due date,
// negative before it; a debt is due ("Kirmizimi") from its due date on.
//
//   EXEC qp_GetYaslandirma :CARIKOD, :GECIKMEGUN OUT, :ODEMEVADE OUT, :CARIISIM OUT, :CARIADRES OUT,
//        :CARIL OUT, :CARIILCE OUT, :CARITEL OUT, :CARIKOSULKOD OUT
//
// One row per open debt, by document date and entry order: FISNO, ACIKLAMA, VADE, TUTAR (open
// amount), ADAT (open amount × GUN), GUN, TOPLAM (running total of TUTAR), TARIH.
// GECIKMEGUN: the open-amount-weighted average of GUN over the debts that are due, a whole
// number (0 when none is due). ODEMEVADE: the acceptable payment date, the open-amount-weighted
// average document date of the open debts plus the customer's VADE_GUNU (NULL without open
// debt). The customer outputs come from the customer card (tb_carisabit), the ERP card
// (TBLCASABIT) filling what it lacks.
//
//   EXEC qp_GetYaslandirmaRNK :CARIKOD, the outputs above (ODEMEVADE as date-time), then
//        :KULL2S OUT, :KULL3S OUT, :KULL4S OUT, :KULL6S OUT, :KULL8S OUT, :KULL8N OUT
//
// The same rows as tarih, fisno, aciklama, vade, tutar, gun, TOPLAM, ORTALAMA (the weighted
// average of GUN down to this row), Kirmizimi (the debt is due) and telafi (the days it is
// late, 0 while not due); KULL… from the ERP card.
//
//   EXEC qp_BolgeYaslandirmaListesi :PLASIYERKODU
//
// One row per customer whose balance is not zero, of the representative PLASIYERKODU (NULL:
// every representative), by region, representative and code: KOD_ACIKLAMA (the customer's
// region, tb_carisabit.BOLGE), PLASIYER_KODU, IL, ILCE, CARI_KOD, CARI_ISIM, KOSUL_KODU, VADE
// (VADE_GUNU), BAKIYE, KILIT ("Fatura" locked for invoicing, "Tümü" for everything, else
// empty) and the open amounts by GUN: S1 up to 0 (also debts due more than 60 days ahead, so
// that the bands add up to the open debt), S2 1–15, S3 16–30, S4 31–45, S5 46–90, S6 91 and
// more. One set-based pass over all customers.
//
// Who asks is the calling login (OturumSahibi): the one-customer procedures answer only for a
// customer the login may see (rows none, outputs empty otherwise); the region list lists only
// for a representative, within his customer restriction (nothing for a customer login).
void yaslandirmaProsedurleriniKaydet();
