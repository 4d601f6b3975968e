#pragma once
#include <QString>

// The one rule behind every aging figure of the program (the customer panel's overdue
// amount, the overdue warning, the printed aging, the aging tab and the region list):
// credits pay the oldest debts first. Debts (TBLCAHAR rows with BORC > 0) are ordered by due
// date (the document date when the due date is missing), then by document date, then by
// entry order; whatever the balance still owes is owed by the newest debts. So for each
// debt its open amount is
//
//     clamp(BORC, 0, balance - sum of the BORC of the debts after it),
//
// rounded to the kuruş. Every figure is a sum of these open amounts, so the places that show
// them agree to the kuruş. The texts are T-SQL, adapted to each engine like any statement.
namespace YaslandirmaKurali {

// A derived table (no alias) of the open debts, one row per debt whose open amount is above
// zero: CARI_KOD, SIRA (entry order), TARIH, VADE (due date, TARIH when missing), FISNO,
// ACIKLAMA, BORC, ACIK (open amount), GUN (days past due: DATEDIFF(dd, VADE, today),
// negative while not yet due).
//
// bakiyeler: a SELECT of the customers to age with their balance, columns CARI_KOD and
// BAKIYE; hareketKosulu: a condition on the movements h that narrows the scan (e.g.
// "h.CARI_KOD = :CARIKOD"), or empty.
QString acikBorclar(const QString &bakiyeler, const QString &hareketKosulu = QString());

// One value: the open debt of :CARIKOD (balance :BAKIYE) whose due date is :VADE or more
// days past, counting only documents of the last :UST days when :UST > 0. The body of
// qf_YaslandirmaToplami on every engine.
QString vadesiGecmisToplami();

} // namespace YaslandirmaKurali
