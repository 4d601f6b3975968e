#pragma once

// Registers qp_AramaDuzeltme, the typo correction of the quick search:
//
//   EXEC qp_AramaDuzeltme :METIN
//
// One row, DUZELTME: the text as typed with every misspelled word replaced by the nearest
// word of the product names (tb_aramasozluk, in its YAZIM spelling), the other words and the
// blanks between them as typed; '' when no word needs correcting or none has a near word.
//
// A word (a run between blanks) is misspelled when it folds (qf_EngChange) to three or more
// letters A–Z only and no word of the vocabulary holds it: the quick search would find it in
// no product name. A word with a digit or a separator ("16V", "1.6", "C-ELYSEE") is a code or
// a size and stays as typed. Its replacement is the vocabulary word one edit away (a letter
// dropped, inserted, replaced, or two neighbours swapped) held by the most products, the
// alphabetically first of equals. The candidates are looked up on the table's key, all at once.
void aramaDuzeltmeProsedurleriniKaydet();
