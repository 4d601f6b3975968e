#pragma once

// Registers qp_SepetCariDegisim, which moves basket rows to another customer:
//
//   EXEC qp_SepetCariDegisim :EskiCariKod,:YeniCariKod,:PLASIYERKODU,:TumSepet
//
// Moves the marked rows (sp_onay = 1) of EskiCariKod's basket into YeniCariKod's, in one
// transaction: all of them, or, unless TumSepet, only the rows the calling login wrote
// (plasiyermi, plasiyer_kodu, terminal_no). A product the target basket holds already gets
// the moved quantity added to its row, whose discount, note and special price stay; the
// other moved rows keep theirs. Either way the row's writer becomes the calling login.
//
// Only a representative's open login (Baglanti::oturumNo) may move, PLASIYERKODU must be the
// code that login used, and its customer restriction must let both customers through;
// otherwise nothing moves. One row: AKTARILAN (the rows moved) and RED (why nothing moved,
// empty when the move was allowed). A row that would exceed the largest basket quantity
// raises an error and leaves both baskets as they were. Two logins moving the same rows at
// once move each row once.
void sepetAktarimProsedurleriniKaydet();
