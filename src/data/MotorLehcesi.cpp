/*
 * Supplies engine-specific SQL fragments through two stateless MotorLehcesi implementations, one
 * per engine. Each is created once as a function-local static and handed out by icin. varMi builds
 * on the engine's yazildigiGibi suffix.
 */
#include "data/MotorLehcesi.h"

namespace {

class SqliteLehcesi final : public MotorLehcesi
{
public:
    Motor motor() const override { return Motor::SQLite; }
    QString yazildigiGibi() const override { return {}; }
    // In SQLite, LIMIT -1 means no limit, so this suffix leaves the rows unchanged.
    QString katmanSonu() const override { return QStringLiteral(" LIMIT -1 OFFSET 0"); }
    QString icerir(const QString &anahtar, const QString &parca) const override
    {
        return QStringLiteral("qf_Icerir(%1, %2) = 1").arg(anahtar, parca);
    }
    QString ikinciParca(const QString &kod) const override
    {
        // Returns the text after the first '|'. For AB|CD, instr gives 3 and substr starts at 4,
        // giving CD; without a '|', instr gives 0 and the whole text is returned.
        return QStringLiteral("substr(%1, instr(%1, '|') + 1)").arg(kod);
    }
    QString satirAnahtari(const QString &takmaAd, const QString &) const override
    {
        return takmaAd + QLatin1String(".rowid");
    }
    QString metinDizisi(const QString &parametre, const QString &takmaAd) const override
    {
        return QStringLiteral("json_each(%1) %2").arg(parametre, takmaAd);
    }
    QString guncellemeIcinKilitle() const override { return {}; }
    QString islemKilidi(qint64) const override { return {}; }
};

class PostgresLehcesi final : public MotorLehcesi
{
public:
    Motor motor() const override { return Motor::PostgreSQL; }
    QString yazildigiGibi() const override { return QStringLiteral(" OFFSET 0"); }
    QString katmanSonu() const override { return QStringLiteral(" OFFSET 0"); }
    QString icerir(const QString &anahtar, const QString &parca) const override
    {
        return QStringLiteral("CHARINDEX(%1, %2) > 0").arg(parca, anahtar);
    }
    QString ikinciParca(const QString &kod) const override
    {
        return QStringLiteral("substr(%1, strpos(%1, '|') + 1)").arg(kod);
    }
    QString satirAnahtari(const QString &takmaAd, const QString &anahtarKolonu) const override
    {
        return takmaAd + QLatin1Char('.') + anahtarKolonu;
    }
    QString metinDizisi(const QString &parametre, const QString &takmaAd) const override
    {
        // The bound text is cast to json, and each array element becomes a row whose text column
        // is named value.
        return QStringLiteral("json_array_elements_text(CAST(%1 AS json)) AS %2(value)").arg(parametre, takmaAd);
    }
    QString guncellemeIcinKilitle() const override { return QStringLiteral(" FOR UPDATE"); }
    QString islemKilidi(qint64 anahtar) const override
    {
        // The advisory lock is keyed by the given number and held until the current transaction
        // ends.
        return QStringLiteral("SELECT pg_advisory_xact_lock(%1)").arg(anahtar);
    }
};

} // namespace

const MotorLehcesi &MotorLehcesi::icin(Motor motor)
{
    static const SqliteLehcesi sqlite;
    static const PostgresLehcesi postgres;
    return motoraGore<const MotorLehcesi>(motor, sqlite, postgres);
}

QString MotorLehcesi::varMi(const QString &altSorgu) const
{
    // The subquery gets the engine's suffix inside the parentheses, e.g. EXISTS (SELECT 1 FROM t
    // OFFSET 0) on PostgreSQL.
    return QStringLiteral("EXISTS (%1%2)").arg(altSorgu, yazildigiGibi());
}
