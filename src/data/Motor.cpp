/*
 * Maps Motor values to display names and parses the engine setting after trimming white space.
 */
#include "data/Motor.h"

QString motorAdi(Motor motor)
{
    return motor == Motor::PostgreSQL ? QStringLiteral("PostgreSQL") : QStringLiteral("SQLite");
}

std::optional<Motor> motorAdindan(const QString &ayar)
{
    const QString ad = ayar.trimmed();
    // An all-blank setting trims to empty and counts as SQLite.
    if (ad.isEmpty() || ad.compare(QLatin1String("sqlite"), Qt::CaseInsensitive) == 0)
        return Motor::SQLite;
    if (ad.compare(QLatin1String("postgresql"), Qt::CaseInsensitive) == 0)
        return Motor::PostgreSQL;
    return std::nullopt;
}
