#pragma once
#include <QString>
#include <QVariant>
#include <optional>

// Figures in their plain text form, as the tooltips put them into sentences.

// A value read as a number the way the ERP fields arrive: null is 0, numbers and booleans as
// they are, numeric text (PostgreSQL NUMERIC) parsed; no value for anything else, which the
// rules treat as a failed read.
std::optional<double> sayiDegeri(const QVariant &deger);

// A number in the shortest Turkish decimal form without grouping ("10", "12,5").
QString sayiMetni(double sayi);
// A quantity as read from the database (numbers, or numeric text from PostgreSQL NUMERIC) in
// the form of sayiMetni; null gives an empty text, any other value its own text.
QString miktarMetni(const QVariant &deger);
// A date as "dd.MM.yyyy", with " HH:mm:ss" when the time is not midnight (ISO text from
// SQLite read as a date); null gives an empty text, any other value its own text.
QString tarihMetni(const QVariant &deger);
