/*
 * Builds the SQL text and bound values of a lookup search. rehberSorgusuKur lists the columns,
 * adds one LIKE condition per filled field with a pattern from rehberDeseni, then the restriction,
 * then the sort. Typed text reaches the statement only as a named parameter.
 */
#include "ui/rehber/RehberIfadesi.h"

#include "common/Metin.h"
#include "data/PlasiyerKisiti.h"

QString rehberDeseni(const QString &yazilan)
{
    const QString harfli = TurkceHarfCevir(yazilan);
    QString desen;
    desen.reserve(harfli.size() + 8);
    desen.append(QLatin1Char('%'));
    // Each of the four special characters gets '!' in front. For text that TurkceHarfCevir leaves
    // as it is, "5_%" gives "%5!_!%%".
    for (const QChar c : harfli) {
        // '[' opens a character class on SQL Server; the other engines take it literally,
        // escaped or not.
        if (c == QLatin1Char('!') || c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('['))
            desen.append(QLatin1Char('!'));
        desen.append(c);
    }
    desen.append(QLatin1Char('%'));
    return desen;
}

RehberSorgusu rehberSorgusuKur(const RehberArama &arama)
{
    RehberSorgusu s;
    QStringList adlar;
    for (const RehberArama::Alan &a : arama.alanlar)
        adlar << a.alan;
    s.sql = QStringLiteral("select ") + adlar.join(QLatin1Char(',')) + QStringLiteral(" from ") + arama.tableName;

    // n counts only the filled fields, so the parameter names stay consecutive. With texts "", "a"
    // and "b", P0 binds the second field and P1 the third.
    int n = 0;
    for (const RehberArama::Alan &a : arama.alanlar) {
        if (a.yazilan.isEmpty())
            continue;
        const QString parametre = QStringLiteral("P%1").arg(n++);
        // PostgreSQL has no implicit text form of numbers and dates for qf_EngChange.
        const QString kolon = a.metin ? a.alan : QStringLiteral("CAST(%1 AS VARCHAR(100))").arg(a.alan);
        s.sql += QStringLiteral("\n and dbo.qf_EngChange(%1,'') LIKE dbo.qf_EngChange(:%2,'') ESCAPE '!'")
                     .arg(kolon, parametre);
        s.degerler.insert(parametre, rehberDeseni(a.yazilan));
    }
    // The restriction goes after the conditions and before ORDER BY, because ORDER BY has to end
    // the statement.
    s.sql = plasiyerKisitiEkle(s.sql, arama.kisitlar);
    if (!arama.sortField.isEmpty())
        s.sql += QStringLiteral("\n ORDER BY ") + arama.sortField;
    return s;
}
