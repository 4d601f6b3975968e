#include "data/Motor.h"

QString motorAdi(Motor motor)
{
    return motor == Motor::PostgreSQL ? QStringLiteral("PostgreSQL") : QStringLiteral("SQLite");
}

Motor motorAdindan(const QString &ayar)
{
    return ayar.trimmed().compare(QLatin1String("postgresql"), Qt::CaseInsensitive) == 0 ? Motor::PostgreSQL
                                                                                        : Motor::SQLite;
}
