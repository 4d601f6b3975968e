#pragma once
#include <QString>
#include <QStringList>

class Baglanti;

// The scalar functions of the application database, the same on every engine:
//
// qf_EngChange(metin, yok) → text: engChange() of the text ('' for NULL); the second
//   argument is accepted and ignored.
// qf_AramaKelimeleri(adi, marka) → text (SQLite only): the name words of a product as JSON
//   pairs of the folded word and its spelling (AramaSozlugu::kelimelerJson), for the
//   triggers that keep tb_aramasozluk; PostgreSQL has the set-returning qf_aramakelimeleri.
// qf_YaslandirmaToplami(cariKod, bakiye, vadeGun, ustGun) → amount: the overdue part of a
//   customer's balance by the aging rule (YaslandirmaKurali.h): the open amounts of the debts
//   whose due date is vadeGun or more days past; ustGun > 0 counts only documents of the
//   last ustGun days.
// qf_EBelge(belgeNo, cariKod) → integer: number of electronic documents of the ERP
//   document (TBLEBELGE); greater than 0 when the invoice has one.
namespace VeritabaniIslevleri {

// SQLite: registers the functions on the open connection (done by the opening hook
// of UygulamaVeritabani for every connection).
void sqliteKaydet(Baglanti &baglanti);

// PostgreSQL: the CREATE OR REPLACE FUNCTION statements; ERP tables are read from
// erpSemasi.
QStringList postgresTanimlari(const QString &erpSemasi);

// PostgreSQL: the CREATE OR REPLACE FUNCTION statement of qf_YaslandirmaToplami alone (one of
// postgresTanimlari), for a database made before the function followed the aging rule.
QString yaslandirmaToplamiTanimi();

} // namespace VeritabaniIslevleri
