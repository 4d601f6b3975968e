#pragma once
#include "data/Motor.h"

#include <QList>
#include <QString>
#include <QStringList>

// The vocabulary of the product names (tb_aramasozluk): every word of STOK_ADI and MARKA of
// the products, folded as the search folds it (KELIME, the key), how a dealer reads it
// (YAZIM, Turkish lower case) and in how many products it stands (ADET). The search's
// typo correction (qp_AramaDuzeltme) looks words up here instead of in the products.
//
// A word is a run of letters and digits (Turkish letters and their legacy look-alikes
// included); anything else separates words. Words of three or more characters with a letter
// among them are kept ("SALINCAK", "16V"; not the "1" and "6" of "1.6"): every run in which a
// typed word of letters can stand. Only words of letters alone are ever offered as a
// correction. A word counts once per product.
//
// Beside it, tb_aramakelime holds each word with the codes of the products that hold it,
// in code order (KELIME, STOK_KODU): the quick search walks the products of its rarest word
// there, in code order, instead of scanning the catalogue for a word found in a few
// percent of it. The same triggers keep it current.
//
// Triggers on TB_STOKSABIT keep the table current on every insert, delete and change of
// STOK_ADI or MARKA (SQLite through the registered qf_AramaKelimeleri, PostgreSQL through
// the plpgsql function trg_aramasozluk); a word whose count drops to 0 leaves the table.
// YAZIM is the best spelling seen: one written with lower-case letters (which tells ı from
// i: YAZIM_KESIN 1) over an all-capital one ("FILTRE" could be "fıltre" or "filtre"), then
// the one with the most Turkish letters (the byte-greatest lower-case form: "salıncak" over
// "salincak"); so a filled and a trigger-kept table agree whatever order the products came in.
namespace AramaSozlugu {

struct Kelime
{
    QString kelime; // folded (engChange)
    QString yazim;  // Turkish lower case
    bool kesin = false; // written with a lower-case letter: its ı and i are known

    // The better spelling of the same word (UTF-16 order is UTF-8 byte order here: no
    // surrogates, so the engines choose alike).
    bool dahaIyi(const Kelime &k) const { return kesin != k.kesin ? kesin : yazim > k.yazim; }
};

// The name words of a text, each once, in the order they first appear.
QList<Kelime> kelimeler(const QString &metin);
// As kelimeler for a product's name and brand, as JSON: [["KELIME","yazım",1],...] (what
// SQLite's qf_AramaKelimeleri(adi, marka) returns to the triggers).
QString kelimelerJson(const QString &adi, const QString &marka);

// The Turkish lower case of a word's spelling: I→ı, İ→i, the legacy look-alikes to the
// letters they stand for (þ→ş, ý→ı, Ý→i, ð→ğ), a stray combining dot dropped.
QString yazimi(const QString &kelime);

// A folded word that the correction may put right, and offer: three or more letters A–Z only.
bool sozlukKelimesiMi(const QString &katli);
// A folded word the vocabulary holds: three or more of A–Z and 0–9, a letter among them.
bool dizinKelimesiMi(const QString &katli);

// Every folded word one edit away from a folded word over the letters A–Z: one letter
// dropped, one inserted, one replaced, or two neighbours swapped; each once, the word
// itself not among them.
QStringList birDuzeltmeUzagi(const QString &katli);

// The schema step: the PostgreSQL functions, the table, its triggers, and the table filled
// for the products already there.
QStringList kurulum(Motor motor);
// The triggers alone, and their removal: a bulk load of products runs without them and
// fills the table once afterwards (doldurma).
QStringList tetikleyiciler(Motor motor);
QStringList tetikleyicileriKaldir(Motor motor);
// Empties the table and fills it from every product in one set-based statement.
QStringList doldurma(Motor motor);

} // namespace AramaSozlugu
