/*
 * Builds SQL expression text for date functions, one form for SQLite and one for PostgreSQL.
 * kisimBul turns the date part as written into a Kisim and throws VeritabaniHatasi for unknown
 * names. tarihIfadesi turns each argument into a date expression of the engine, converting day
 * numbers counted from 1900-01-01. The public functions then pick an engine-specific builder. The
 * result is only text; nothing here runs SQL.
 */
#include "data/TarihCevirisi.h"

#include "data/VeritabaniHatasi.h"

namespace TarihCevirisi {

namespace {

// The order matters: ekle indexes its PostgreSQL unit table by int(kisim).
enum class Kisim { Yil, Ceyrek, Ay, Hafta, Gun, Saat, Dakika, Saniye };

Kisim kisimBul(const QString &yazilan, const char *fonksiyon)
{
    static const struct {
        const char *ad;
        Kisim kisim;
    } adlar[] = {{"year", Kisim::Yil},     {"yy", Kisim::Yil},         {"yyyy", Kisim::Yil},
                 {"quarter", Kisim::Ceyrek}, {"qq", Kisim::Ceyrek},    {"q", Kisim::Ceyrek},
                 {"month", Kisim::Ay},      {"mm", Kisim::Ay},          {"m", Kisim::Ay},
                 {"week", Kisim::Hafta},    {"wk", Kisim::Hafta},       {"ww", Kisim::Hafta},
                 {"day", Kisim::Gun},       {"dd", Kisim::Gun},         {"d", Kisim::Gun},
                 {"dayofyear", Kisim::Gun}, {"dy", Kisim::Gun},         {"y", Kisim::Gun},
                 {"weekday", Kisim::Gun},   {"dw", Kisim::Gun},         {"hour", Kisim::Saat},
                 {"hh", Kisim::Saat},       {"minute", Kisim::Dakika},  {"mi", Kisim::Dakika},
                 {"n", Kisim::Dakika},      {"second", Kisim::Saniye},  {"ss", Kisim::Saniye},
                 {"s", Kisim::Saniye}};
    QString ad = yazilan.trimmed();
    // Strips one pair of quotes, so both dd and 'dd' are accepted; the error message still shows
    // the text as written.
    if (ad.startsWith(u'\'') && ad.endsWith(u'\'') && ad.size() >= 2)
        ad = ad.mid(1, ad.size() - 2);
    for (const auto &a : adlar)
        if (ad.compare(QLatin1String(a.ad), Qt::CaseInsensitive) == 0)
            return a.kisim;
    throw VeritabaniHatasi(QStringLiteral("Unsupported date part '%1' in %2").arg(yazilan.trimmed(), QLatin1String(fonksiyon)));
}

// The quotes belong to the constant, so it can be spliced straight in as strftime's format
// argument.
const QString sqliteBicim = QStringLiteral("'%Y-%m-%d %H:%M:%f'");

// The argument as a date expression of the engine.
QString tarihIfadesi(const Tarih &t, Motor motor)
{
    // A day number is added to 1900-01-01, so 0 gives midnight of that day and 1 gives the next
    // day; other arguments pass through unchanged on SQLite.
    if (motor == Motor::SQLite)
        return t.gunSayisi ? QStringLiteral("strftime(%1, '1900-01-01', CAST((%2) AS INTEGER) || ' days')").arg(sqliteBicim, t.metin)
                           : t.metin;
    return t.gunSayisi ? QStringLiteral("(TIMESTAMP '1900-01-01' + CAST((%1) AS integer) * INTERVAL '1 day')").arg(t.metin)
                       : QStringLiteral("CAST((%1) AS timestamp)").arg(t.metin);
}

QString sqliteSayi(const QString &bicim, const QString &tarih)
{
    return QStringLiteral("CAST(strftime('%1', %2) AS INTEGER)").arg(bicim, tarih);
}

QString pgSayi(const char *alan, const QString &tarih)
{
    return QStringLiteral("EXTRACT(%1 FROM %2)").arg(QLatin1String(alan), tarih);
}

// With day 31 in a target month of 30 days: the target is that month's day 1, sonGun is 30,
// min(31, 30) - 1 = 29 days are added to reach day 30, and the last modifier adds back the
// original time of day.
QString sqliteAyEkle(const QString &aylar, const QString &d)
{
    // Day 1 of the target month cannot overflow; then the day of the month, clamped to
    // the target month's last day, and the time of day.
    const QString hedef = QStringLiteral("date(strftime('%Y-%m-01', %1), %2 || ' months')").arg(d, aylar);
    const QString sonGun = QStringLiteral("CAST(strftime('%d', %1, '+1 month', '-1 day') AS INTEGER)").arg(hedef);
    return QStringLiteral("strftime(%1, %2, (min(%3, %4) - 1) || ' days', strftime('+%H:%M:%f', %5))")
        .arg(sqliteBicim, hedef, sqliteSayi(QStringLiteral("%d"), d), sonGun, d);
}

// Differences count boundaries crossed, not elapsed time: years and months subtract calendar
// fields, so from December to the following January is (1)*12 + 1 - 12 = 1 month.
QString sqliteFark(Kisim kisim, const QString &a, const QString &b)
{
    auto yil = [](const QString &x) { return sqliteSayi(QStringLiteral("%Y"), x); };
    auto ay = [](const QString &x) { return sqliteSayi(QStringLiteral("%m"), x); };
    // Truncates both values to the unit and scales the julianday difference in days to that unit;
    // round removes floating error. For example, 10:59 and 11:01 truncate to 10:00 and 11:00,
    // which gives 1/24 * 24 = 1 hour.
    auto kesik = [](const char *bicim, const char *carpan, const QString &x, const QString &y) {
        return QStringLiteral("CAST(round((julianday(strftime('%1', %3)) - julianday(strftime('%1', %2))) * %4) AS INTEGER)")
            .arg(QLatin1String(bicim), x, y, QLatin1String(carpan));
    };
    // Whole days from 1900-01-01 to the date part only, so the time of day never counts.
    auto gunNo = [](const QString &x) {
        return QStringLiteral("CAST(round(julianday(date(%1)) - julianday('1900-01-01')) AS INTEGER)").arg(x);
    };
    switch (kisim) {
    case Kisim::Yil: return QStringLiteral("(%1 - %2)").arg(yil(b), yil(a));
    case Kisim::Ceyrek:
        // (m + 2) / 3 is integer division that maps months 1 to 3 to quarter 1 and 4 to 6 to
        // quarter 2; for example, month 4 gives 6 / 3 = 2.
        return QStringLiteral("((%1 - %2) * 4 + (%3 + 2) / 3 - (%4 + 2) / 3)").arg(yil(b), yil(a), ay(b), ay(a));
    case Kisim::Ay: return QStringLiteral("((%1 - %2) * 12 + %3 - %4)").arg(yil(b), yil(a), ay(b), ay(a));
    case Kisim::Hafta: // weeks begin on Sunday; 1900-01-01 was a Monday
        // Day 0 gives (0 + 1) / 7 = 0, and day 6 gives 7 / 7 = 1, so the week number changes
        // between day 5 and day 6.
        return QStringLiteral("((%1 + 1) / 7 - (%2 + 1) / 7)").arg(gunNo(b), gunNo(a));
    case Kisim::Gun: return QStringLiteral("(%1 - %2)").arg(gunNo(b), gunNo(a));
    case Kisim::Saat: return kesik("%Y-%m-%d %H:00:00", "24", a, b);
    case Kisim::Dakika: return kesik("%Y-%m-%d %H:%M:00", "1440", a, b);
    case Kisim::Saniye: return kesik("%Y-%m-%d %H:%M:%S", "86400", a, b);
    }
    return {};
}

QString pgFark(Kisim kisim, const QString &a, const QString &b)
{
    // Same truncate-then-subtract idea as SQLite: the epoch seconds of the interval between the
    // truncated values are divided by the seconds in one unit.
    auto kesik = [&](const char *birim, const char *saniye) {
        return QStringLiteral("CAST(EXTRACT(EPOCH FROM date_trunc('%1', %3) - date_trunc('%1', %2)) / %4 AS integer)")
            .arg(QLatin1String(birim), a, b, QLatin1String(saniye));
    };
    auto gunNo = [](const QString &x) { return QStringLiteral("(CAST(%1 AS date) - DATE '1900-01-01')").arg(x); };
    switch (kisim) {
    case Kisim::Yil: return QStringLiteral("CAST(%1 - %2 AS integer)").arg(pgSayi("YEAR", b), pgSayi("YEAR", a));
    case Kisim::Ceyrek:
        return QStringLiteral("CAST((%1 - %2) * 4 + %3 - %4 AS integer)")
            .arg(pgSayi("YEAR", b), pgSayi("YEAR", a), pgSayi("QUARTER", b), pgSayi("QUARTER", a));
    case Kisim::Ay:
        return QStringLiteral("CAST((%1 - %2) * 12 + %3 - %4 AS integer)")
            .arg(pgSayi("YEAR", b), pgSayi("YEAR", a), pgSayi("MONTH", b), pgSayi("MONTH", a));
    case Kisim::Hafta: return QStringLiteral("((%1 + 1) / 7 - (%2 + 1) / 7)").arg(gunNo(b), gunNo(a));
    // Subtracting two PostgreSQL dates yields whole days as an integer.
    case Kisim::Gun: return QStringLiteral("(CAST(%1 AS date) - CAST(%2 AS date))").arg(b, a);
    case Kisim::Saat: return kesik("hour", "3600");
    case Kisim::Dakika: return kesik("minute", "60");
    case Kisim::Saniye: return kesik("second", "1");
    }
    return {};
}

} // namespace

// Both forms give local time without a zone; SQLite's text uses the same format as the other
// computed values.
QString simdi(Motor motor)
{
    return motor == Motor::SQLite ? QStringLiteral("(strftime(%1, 'now', 'localtime'))").arg(sqliteBicim)
                                  : QStringLiteral("LOCALTIMESTAMP");
}

QString ekle(const QString &kisimAdi, const QString &sayi, const Tarih &tarih, Motor motor)
{
    const Kisim kisim = kisimBul(kisimAdi, "DATEADD");
    const QString d = tarihIfadesi(tarih, motor);
    // The count is cast to an integer on both engines, so a fractional count is not kept as a
    // fraction.
    const QString n = motor == Motor::SQLite ? QStringLiteral("CAST((%1) AS INTEGER)").arg(sayi)
                                             : QStringLiteral("CAST((%1) AS integer)").arg(sayi);
    if (motor == Motor::PostgreSQL) {
        static const char *const birimler[] = {"1 year", "3 month", "1 month", "7 day", "1 day", "1 hour", "1 minute", "1 second"};
        // The date part picks one interval unit that is multiplied by the count; a quarter is
        // three months.
        return QStringLiteral("(%1 + %2 * INTERVAL '%3')").arg(d, n, QLatin1String(birimler[int(kisim)]));
    }
    switch (kisim) {
    // Years and quarters become months so they share the end-of-month clamping of sqliteAyEkle.
    case Kisim::Yil: return sqliteAyEkle(QStringLiteral("(%1 * 12)").arg(n), d);
    case Kisim::Ceyrek: return sqliteAyEkle(QStringLiteral("(%1 * 3)").arg(n), d);
    case Kisim::Ay: return sqliteAyEkle(n, d);
    // A negative count yields a modifier like "-3 days", which moves backwards.
    case Kisim::Hafta: return QStringLiteral("strftime(%1, %2, (%3 * 7) || ' days')").arg(sqliteBicim, d, n);
    case Kisim::Gun: return QStringLiteral("strftime(%1, %2, %3 || ' days')").arg(sqliteBicim, d, n);
    case Kisim::Saat: return QStringLiteral("strftime(%1, %2, %3 || ' hours')").arg(sqliteBicim, d, n);
    case Kisim::Dakika: return QStringLiteral("strftime(%1, %2, %3 || ' minutes')").arg(sqliteBicim, d, n);
    case Kisim::Saniye: return QStringLiteral("strftime(%1, %2, %3 || ' seconds')").arg(sqliteBicim, d, n);
    }
    return {};
}

QString fark(const QString &kisimAdi, const Tarih &bas, const Tarih &son, Motor motor)
{
    const Kisim kisim = kisimBul(kisimAdi, "DATEDIFF");
    const QString a = tarihIfadesi(bas, motor);
    const QString b = tarihIfadesi(son, motor);
    return motor == Motor::SQLite ? sqliteFark(kisim, a, b) : pgFark(kisim, a, b);
}

QString parca(const QString &fonksiyon, const Tarih &tarih, Motor motor)
{
    // Any name other than YEAR or MONTH is treated as DAY.
    const QString f = fonksiyon.toUpper();
    const QString d = tarihIfadesi(tarih, motor);
    if (motor == Motor::SQLite) {
        const char *bicim = f == QLatin1String("YEAR") ? "%Y" : f == QLatin1String("MONTH") ? "%m" : "%d";
        return sqliteSayi(QLatin1String(bicim), d);
    }
    return QStringLiteral("CAST(%1 AS integer)").arg(pgSayi(f == QLatin1String("YEAR") ? "YEAR" : f == QLatin1String("MONTH") ? "MONTH" : "DAY", d));
}

} // namespace TarihCevirisi
