#pragma once
#include "data/Motor.h"

#include <QString>

// The date functions of the statements (GETDATE, DATEADD, DATEDIFF, YEAR/MONTH/DAY) written
// for each engine, with SQL Server's meaning: local time, months that end early clamp
// (Jan 31 + 1 month = Feb 28/29), DATEDIFF counts the boundaries crossed, and a number
// where a date is expected counts days from 1900-01-01 (the DATEADD(dd, 0, DATEDIFF(dd, 0,
// GETDATE())) idiom for "today at midnight").
//
// SQLite keeps date-times as text "yyyy-MM-dd HH:mm:ss.zzz" in local time; the data layer
// binds QDateTime values in the same form, so comparisons between stored, bound and
// computed values are plain text comparisons. PostgreSQL uses timestamp without time zone.
namespace TarihCevirisi {

// A date argument: its adapted text, and whether it is a day number rather than a date.
struct Tarih
{
    QString metin;
    bool gunSayisi = false;
};

QString simdi(Motor motor);
// kisim is the SQL Server date part as written (dd, month, yy, ...). Unknown parts throw
// VeritabaniHatasi.
QString ekle(const QString &kisim, const QString &sayi, const Tarih &tarih, Motor motor);
QString fark(const QString &kisim, const Tarih &bas, const Tarih &son, Motor motor);
// YEAR, MONTH or DAY of a date.
QString parca(const QString &fonksiyon, const Tarih &tarih, Motor motor);

} // namespace TarihCevirisi
