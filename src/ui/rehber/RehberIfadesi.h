#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// The statement of a lookup search. Field names, the source and the sort order come from
// the program's own lookup definitions; what the user typed is only ever bound.
struct RehberArama
{
    struct Alan
    {
        QString alan;
        QString yazilan;    // the search field's text; empty: no condition
        bool metin = true;  // false: compared through CAST(... AS VARCHAR)
    };
    QList<Alan> alanlar;    // in creation order
    QString tableName;      // "VIEW where 1=1"
    QStringList kisitlar;   // the representative's restriction (plasiyerKisitiEkle)
    QString sortField;      // may be empty
};

struct RehberSorgusu
{
    QString sql;
    QVariantMap degerler; // P0, P1, ... for the filled fields in order
};

// "select f1,f2,... from TableName", one line per filled field
// " and dbo.qf_EngChange(f,'') LIKE dbo.qf_EngChange(:Pn,'') ESCAPE '!'", the restriction
// (plasiyerKisitiEkle: a line per fragment), then the line " ORDER BY SortField".
RehberSorgusu rehberSorgusuKur(const RehberArama &arama);

// The LIKE pattern that finds the typed text anywhere in a column: the Turkish letters in
// their legacy stored form, the wildcard characters (and the escape character '!') escaped
// so that they match literally, surrounded by '%'.
QString rehberDeseni(const QString &yazilan);
