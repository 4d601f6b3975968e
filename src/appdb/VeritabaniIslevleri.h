#pragma once
#include <QString>
#include <QStringList>

class Baglanti;

// The scalar functions of the application database, the same on every engine:
//
// qf_EngChange(metin, yok) → text: engChange() of the text ('' for NULL); the second
//   argument is accepted and ignored.
// qf_YaslandirmaToplami(cariKod, bakiye, vadeGun, ustGun) → amount: the overdue part of a
//   customer's balance. Credits pay the oldest debts first, so whatever the balance does
//   not owe to debits still within their grace period (due date later than today -
//   vadeGun days) is overdue: max(0, min(bakiye, bakiye - those debits)). ustGun > 0
//   bounds the scan to movements of the last ustGun days.
// qf_EBelge(belgeNo, cariKod) → integer: number of electronic documents of the ERP
//   document (TBLEBELGE); greater than 0 when the invoice has one.
namespace VeritabaniIslevleri {

// SQLite: registers the three functions on the open connection (done by the opening hook
// of UygulamaVeritabani for every connection).
void sqliteKaydet(Baglanti &baglanti);

// PostgreSQL: the CREATE OR REPLACE FUNCTION statements; ERP tables are read from
// erpSemasi.
QStringList postgresTanimlari(const QString &erpSemasi);

} // namespace VeritabaniIslevleri
