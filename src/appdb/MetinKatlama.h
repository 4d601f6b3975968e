#pragma once
#include <QString>

#include <span>

// The folding behind qf_EngChange: typed text and stored names compare equal whatever
// the case and whichever form of a Turkish letter they use, including the legacy
// look-alikes that TurkceHarfCevir produces (þ Þ ý Ý ð Ð). Turkish letters become their
// plain Latin capitals (ş→S, ı/İ/i→I, ğ→G, ç→C, ö→O, ü→U, â→A, î→I, û→U), a stray
// combining dot above is dropped, then a–z are upper-cased. Other characters stay as
// they are, so every engine gives exactly the same result. NULL folds to ''.
QString engChange(const QString &metin);

// One letter of a translation table: harf becomes yerine (0: harf is dropped). A table lists
// its dropped letters last, as SQL translate() expects.
struct HarfCevirisi
{
    char16_t harf;
    char16_t yerine;
};
// The letter of c through the table: true when the table holds c, with what it becomes
// appended to hedef.
bool harfCevir(QChar c, std::span<const HarfCevirisi> tablo, QString &hedef);
// A table as the two strings of SQL translate(kaynak, hedef).
QString ceviriKaynagi(std::span<const HarfCevirisi> tablo);
QString ceviriHedefi(std::span<const HarfCevirisi> tablo);

// The mapping as two strings for SQL translate(): the i-th letter of kaynak becomes the
// i-th letter of hedef; letters of kaynak beyond hedef's length are dropped.
QString katlamaKaynakHarfleri();
QString katlamaHedefHarfleri();

// The pattern of LIKE '%metin%' ... ESCAPE '\': metin is found literally, its '\', '%'
// and '_' escaped.
QString icerenDesen(const QString &metin);
