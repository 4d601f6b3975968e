#pragma once
#include <QChar>
#include <QString>
#include <QTime>

// Small text and time routines used before database filters and in ERP transfers.

// Replaces Ş ş İ ı Ğ ğ by the look-alikes the database's legacy code page shows
// (Ş→þ, ş→Þ, İ→Ý, ı→ý, Ğ→Ð, ğ→ð; the Ş pair is crossed on purpose).
QString TurkceHarfCevir(const QString &metin);
// Replaces every character c of the text by r (in place).
void KarakterDegistir(QString &metin, QChar c, QChar r);
// The part of an ERP code before the first "_K"; the whole code when it has none.
QString ReelCode(const QString &kod);
// Hours × 60 + minutes; seconds are ignored.
int TimeToMinute(const QTime &zaman);
