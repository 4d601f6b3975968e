#pragma once
#include <QString>

// Registers qp_Liste and qp_ListeNew, the product search of the search page:
//
//   EXEC qp_Liste :METIN,:MARKA,:CARIKOD,:ANAGRUP,:ALTGRUP1,:ALTGRUP2,:ARACMARKA,:ARACMODEL,
//                 :MUADIL,:TAMAMLAYICI,:STOKDURUM,:KMP,:YENI,:ISPLASIYER
//
// One row per matching active product, priced for the customer :CARIKOD, in this order: the
// products whose stock code, manufacturer code or an OEM number is the typed text (ignoring
// case and separators), the products whose stock code starts with it (in the order of their
// codes without separators), those whose manufacturer code or an OEM number starts with it,
// then the rest by code. The rows come out as they are found: the first screen of a broad search
// is there long before its last row is known. qp_ListeNew adds STOK_IMG, the first picture
// of the product as stored in TBLEVRAK (NULL when none); qp_Liste returns STOK_IMG as NULL.
//
// The quick search (METIN) is folded like qf_EngChange and split at blanks. Every word of
// three or more characters must be found in the product: in its code, manufacturer code,
// name or brand; in its code or manufacturer code without blanks, dashes, dots and slashes;
// in one of its OEM numbers (likewise without separators); or in the code of one of its
// equivalents. A word the search robot (tb_robot) lists as a misspelling is searched as its
// correct form; a word that starts with a listed misspelling of four or more letters, with
// that start put right (the longest such: "BALETASI" as "BALATASI"). A word of one or two characters ("ön", "H7") must start a word of the
// product's name keys or occur in its stock or manufacturer code. A text written with blanks, dashes, dots or
// slashes whose letters and digits alone occur in a code or an OEM number is a code typed
// with separators: it is searched as that one code ("12-34 5" finds 12345), not word by
// word. A text of short words only is searched by a scan in code order. Text is matched
// as it is written: quotes, %, _ and brackets are ordinary characters.
//
// Every other criterion narrows the list (empty means any): MARKA the supplier; ANAGRUP a
// main category pattern ("01%"); ALTGRUP1 and ALTGRUP2 the sub categories; ARACMARKA and
// ARACMODEL a vehicle the product fits; MUADIL an equivalence key (its whole group; a key
// that is not a positive number finds nothing); TAMAMLAYICI a list of quoted codes
// "('A-1','B-2')" (those products; a list without a code finds nothing); STOKDURUM S1 … S8
// or a state code, against the state of the whole stock; KMP products on a campaign that
// applies to this customer; YENI new products. Inactive products are listed to nobody, a
// sales representative included (ISPLASIYER changes nothing): they cannot be ordered.
//
// The columns the grid reads, beyond the product card and the figures of UrunRakamlari:
//   STOKICON   digits in rising order: 1 the customer bought the product this year, 2 last
//              year (sales lines of TBLSTHAR), 3 it is in this customer's basket, 4 in
//              another customer's basket; '' none.
//   muadil     0 no other active product in the equivalence group, 1 one of them has stock,
//              2 none has.
//   STOKPUANDEGER  the points one unit earns: PUAN percent of the customer's net price.
//   sizin_fiat the suggested sale price: the VAT-inclusive net price times the customer's
//              kl_carpan, or the VAT-inclusive list price when kl_carpan is not above 0.
//   ISKFIAT    the list price less the customer's kl_iskcarpan percent (the list price when
//              it is not above 0).
//   RENK1      1 a new product, 2 its list price changed in the last 30 days, 3 it is on the
//              customer's follow list, 0 none (the first that applies).
//   ACIKLAMA, ACIKLAMA1, ACIKLAMA2  the descriptions of the ERP's product card extension.
void listeProsedurleriniKaydet();

// The number of candidate products up to which a quick search gathers its matches from the
// text index and sorts them; above it the products are scanned in code order. For tests,
// which need both ways on a small world; 0 restores the default.
void listeToplamaSiniriAyarla(int siniri);

// Whether ordering by the result column alan (SIRALA) orders the products before their
// figures are worked out, as it does for the product card's columns; a figure column
// (prices, stock) needs the figures of every row first, which costs far more per row.
bool listeKartSiralamasiMi(const QString &alan);
