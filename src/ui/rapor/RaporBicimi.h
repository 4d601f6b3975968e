#pragma once
#include <QString>
#include <QVariant>

namespace rapor {

// The text a report field prints for a value, in the notation of the distributor's report
// layouts:
//   "%2.2n"      thousands separators and two decimals, Turkish separators ("1.234.567,89",
//                "-12,50");
//   "%g"         a general number: up to 15 significant digits, no trailing zeros, decimal
//                comma, no grouping ("1234,5");
//   "dd.MM.yyyy", "hh:mm" and other Qt date/time patterns for dates and times;
//   ""           as the value suggests: a date "dd.MM.yyyy" (with "hh:mm" when a date-time is
//                not at midnight), a time "hh:mm", a number in the general format, text as is.
// A null value prints nothing; text that is not a number under a number format prints as is.
QString bicimle(const QVariant &deger, const QString &bicim);

} // namespace rapor
