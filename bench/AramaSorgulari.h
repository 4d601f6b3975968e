#pragma once
#include <QList>
#include <QString>

class Baglanti;

// A query of the search benchmarks.
struct Arama
{
    QString tur; // the kind of query, for the per-kind figures
    QString metin;
    QString beklenen; // the stock code the query should find, empty when none in particular
};

// Queries as counter staff type them, drawn from the world's own products with a fixed seed
// (the same list on every engine, the worlds being the same): stock codes in lower case or
// without separators; manufacturer codes and OEM numbers typed with other separators;
// name words in Turkish lower case and ASCII-folded, in another order, with the brand, with a
// position, a make or an engine size; car model words; short digit fragments of codes;
// misspellings one edit away from a name word; broad single words. adet queries or a few more.
QList<Arama> karisikAramalar(Baglanti &b, int adet);

// Writes queries as a query file: the text, a tab and the expected product where there is one.
bool aramalariYaz(const QList<Arama> &aramalar, const QString &dosya);
