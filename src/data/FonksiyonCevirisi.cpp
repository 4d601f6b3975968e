/*
 * Rewrites SQL Server function calls and CAST types into SQLite or PostgreSQL SQL. cevir takes a
 * function name and its already translated arguments, and returns the replacement text with a flag
 * marking a text result. It returns nothing for names it does not handle. Date functions go to
 * TarihCevirisi. cast maps a type name together with its size, and metinFonksiyonu tells which
 * names yield text. A wrong argument count or an unsupported pattern throws VeritabaniHatasi.
 */
#include "data/FonksiyonCevirisi.h"

#include "data/TarihCevirisi.h"
#include "data/VeritabaniHatasi.h"

#include <QSet>

namespace FonksiyonCevirisi {

namespace {

// Any count outside enAz..enCok throws, naming the function and the count, before any translation
// is built.
void argumanSayisi(const QList<Arguman> &a, int enAz, int enCok, const QString &ad)
{
    if (a.size() < enAz || a.size() > enCok)
        throw VeritabaniHatasi(QStringLiteral("%1 called with %2 argument(s)").arg(ad, QString::number(a.size())));
}

TarihCevirisi::Tarih tarih(const Arguman &a)
{
    return {a.metin, a.gunSayisi};
}

// Doubles each single quote so the text becomes one SQL literal: O'Neil gives 'O''Neil'.
QString tirnakla(const QString &metin)
{
    return QLatin1Char('\'') + QString(metin).replace(QLatin1String("'"), QLatin1String("''")) + QLatin1Char('\'');
}

// RIGHT(s, n) and LEFT(s, n). SQLite's substr(s, -0) would be the whole text, RIGHT(s, 0)
// is empty.
Sonuc sagSol(const QString &f, const QList<Arguman> &a, Motor motor)
{
    argumanSayisi(a, 2, 2, f);
    const QString &s = a[0].metin, &n = a[1].metin;
    if (motor == Motor::PostgreSQL)
        return {QStringLiteral("%1(%2, %3)").arg(f.toLower(), s, n), true};
    if (f == QLatin1String("LEFT"))
        return {QStringLiteral("substr(%1, 1, %2)").arg(s, n), true};
    // A positive integer literal is inlined as a negative start: RIGHT(s, 3) gives substr(s, -3),
    // the last three characters.
    if (a[1].tamSayi && *a[1].tamSayi > 0)
        return {QStringLiteral("substr(%1, -%2)").arg(s, QString::number(*a[1].tamSayi)), true};
    // When n is known only at run time, the CASE gives '' for a zero or negative count instead of
    // substr's whole text.
    return {QStringLiteral("CASE WHEN (%2) > 0 THEN substr(%1, -(%2)) ELSE '' END").arg(s, n), true};
}

// SQL Server counts the characters from position start; positions before 1 exist but are
// empty, so SUBSTRING(s, 0, n) gives n - 1 characters. PostgreSQL's SUBSTRING(... FROM ...
// FOR ...) means the same; SQLite's substr does not for negative starts.
Sonuc substring(const QList<Arguman> &a, Motor motor)
{
    argumanSayisi(a, 3, 3, QStringLiteral("SUBSTRING"));
    const QString &s = a[0].metin, &bas = a[1].metin, &n = a[2].metin;
    if (motor == Motor::PostgreSQL)
        return {QStringLiteral("SUBSTRING(%1 FROM %2 FOR %3)").arg(s, bas, n), true};
    if (a[1].tamSayi && *a[1].tamSayi >= 1)
        return {QStringLiteral("substr(%1, %2, %3)").arg(s, bas, n), true};
    // A literal start below 1 shortens the length by the positions before 1: SUBSTRING(s, 0, 5)
    // becomes substr(s, 1, max((5) - 1, 0)), which is four characters.
    if (a[1].tamSayi)
        return {QStringLiteral("substr(%1, 1, max((%2) - %3, 0))").arg(s, n, QString::number(1 - *a[1].tamSayi)), true};
    // For a start known only at run time, max clamps the start to 1, and min(start, 1) - 1 removes
    // the missing positions: start 0 with n 5 gives length 5 + 0 - 1 = 4.
    return {QStringLiteral("substr(%1, max(%2, 1), max((%3) + min(%2, 1) - 1, 0))").arg(s, bas, n), true};
}

// PATINDEX('%text%', s): the position of a fixed text, 0 when absent, ignoring case as
// the server's collation does. Patterns with other wildcards are not adapted.
Sonuc patindex(const QList<Arguman> &a, Motor motor)
{
    argumanSayisi(a, 2, 2, QStringLiteral("PATINDEX"));
    // Only a string literal is accepted as the pattern; any other argument becomes an empty
    // pattern and fails the check below.
    const QString desen = a[0].metinSabiti.value_or(QString());
    const QString ic = desen.mid(1, desen.size() - 2);
    if (desen.size() < 3 || !desen.startsWith(u'%') || !desen.endsWith(u'%') || ic.contains(u'%') || ic.contains(u'_')
        || ic.contains(u'['))
        throw VeritabaniHatasi(QStringLiteral("PATINDEX pattern not supported: %1").arg(a[0].ham));
    // Both sides are lower-cased, the pattern here and the text in SQL, so '%Ab%' looks for 'ab'
    // in lower(s).
    return {QStringLiteral("%1(lower(%2), %3)").arg(motor == Motor::PostgreSQL ? QLatin1String("strpos") : QLatin1String("instr"),
                                                     a[1].metin, tirnakla(ic.toLower()))};
}

} // namespace

std::optional<Sonuc> cevir(const QString &ad, const QList<Arguman> &a, Motor motor)
{
    const QString f = ad.toUpper();
    if (f == QLatin1String("ISNULL")) {
        argumanSayisi(a, 2, 2, f);
        return Sonuc{QStringLiteral("COALESCE(%1, %2)").arg(a[0].metin, a[1].metin), a[0].metinMi || a[1].metinMi};
    }
    if (f == QLatin1String("GETDATE")) {
        argumanSayisi(a, 0, 0, f);
        return Sonuc{TarihCevirisi::simdi(motor)};
    }
    if (f == QLatin1String("DATEADD")) {
        argumanSayisi(a, 3, 3, f);
        return Sonuc{TarihCevirisi::ekle(a[0].ham, a[1].metin, tarih(a[2]), motor)};
    }
    if (f == QLatin1String("DATEDIFF")) {
        argumanSayisi(a, 3, 3, f);
        return Sonuc{TarihCevirisi::fark(a[0].ham, tarih(a[1]), tarih(a[2]), motor)};
    }
    if (f == QLatin1String("YEAR") || f == QLatin1String("MONTH") || f == QLatin1String("DAY")) {
        argumanSayisi(a, 1, 1, f);
        return Sonuc{TarihCevirisi::parca(f, tarih(a[0]), motor)};
    }
    if (f == QLatin1String("RIGHT") || f == QLatin1String("LEFT"))
        return sagSol(f, a, motor);
    if (f == QLatin1String("LEN")) {
        argumanSayisi(a, 1, 1, f);
        // LEN ignores trailing spaces, so rtrim comes first: 'ab  ' gives 2.
        return Sonuc{QStringLiteral("length(rtrim(%1))").arg(a[0].metin)};
    }
    if (f == QLatin1String("CHARINDEX")) {
        argumanSayisi(a, 2, 2, f);
        // CHARINDEX takes the sought text first while instr and strpos take it second, so the
        // arguments swap.
        return Sonuc{QStringLiteral("%1(%2, %3)").arg(motor == Motor::SQLite ? QLatin1String("instr") : QLatin1String("strpos"),
                                                      a[1].metin, a[0].metin)};
    }
    if (f == QLatin1String("SUBSTRING"))
        return substring(a, motor);
    if (f == QLatin1String("PATINDEX"))
        return patindex(a, motor);
    // Other names are not an error; they just get no translation here.
    return std::nullopt;
}

Sonuc cast(const QString &x, const QString &tip, Motor motor)
{
    // The size is split off without spaces: 'decimal (18, 2)' gives the base DECIMAL and the size
    // (18,2).
    const int ayrac = tip.indexOf(u'(');
    const QString taban = (ayrac < 0 ? tip : tip.left(ayrac)).trimmed().toUpper();
    const QString olcu = ayrac < 0 ? QString() : tip.mid(ayrac).remove(u' ');
    const bool sqlite = motor == Motor::SQLite;
    auto cevrim = [&](const QString &hedef) { return QStringLiteral("CAST(%1 AS %2)").arg(x, hedef); };
    auto biri = [&](std::initializer_list<const char *> adlar) {
        for (const char *a : adlar)
            if (taban == QLatin1String(a))
                return true;
        return false;
    };

    // A comparison with zero makes any non-zero value true; SQLite yields 1 or 0, PostgreSQL a
    // boolean.
    if (taban == QLatin1String("BIT")) // 1/0 (NULL stays NULL); PostgreSQL: boolean
        return {sqlite ? QStringLiteral("(CAST((%1) AS INTEGER) <> 0)").arg(x) : QStringLiteral("((%1) <> 0)").arg(x)};
    if (biri({"INT", "INTEGER", "SMALLINT", "TINYINT"}))
        return {cevrim(sqlite ? QStringLiteral("INTEGER") : QStringLiteral("integer"))};
    if (taban == QLatin1String("BIGINT"))
        return {cevrim(sqlite ? QStringLiteral("INTEGER") : QStringLiteral("bigint"))};
    if (biri({"FLOAT", "REAL"}))
        return {cevrim(sqlite ? QStringLiteral("REAL") : QStringLiteral("double precision"))};
    if (biri({"DECIMAL", "NUMERIC", "MONEY"}))
        return {cevrim(sqlite ? QStringLiteral("REAL")
                              : taban == QLatin1String("MONEY") ? QStringLiteral("numeric(19,4)") : QLatin1String("numeric") + olcu)};
    if (biri({"VARCHAR", "NVARCHAR", "CHAR", "NCHAR", "TEXT", "NTEXT"})) {
        if (sqlite)
            return {cevrim(QStringLiteral("TEXT")), true};
        // No size, (MAX), TEXT or NTEXT map to unbounded text; otherwise the size is kept.
        if (olcu.isEmpty() || olcu.compare(QLatin1String("(MAX)"), Qt::CaseInsensitive) == 0 || taban.endsWith(QLatin1String("TEXT")))
            return {cevrim(QStringLiteral("text")), true};
        return {cevrim((taban.endsWith(QLatin1String("VARCHAR")) ? QLatin1String("varchar") : QLatin1String("char")) + olcu), true};
    }
    if (biri({"DATETIME", "DATETIME2", "SMALLDATETIME"}))
        return {sqlite ? QStringLiteral("strftime('%Y-%m-%d %H:%M:%f', %1)").arg(x) : cevrim(QStringLiteral("timestamp"))};
    if (taban == QLatin1String("DATE"))
        return {sqlite ? QStringLiteral("date(%1)").arg(x) : cevrim(QStringLiteral("date"))};
    return {cevrim(tip)};
}

bool metinFonksiyonu(const QString &ad)
{
    static const QSet<QString> adlar{QStringLiteral("UPPER"), QStringLiteral("LOWER"), QStringLiteral("LTRIM"),
                                     QStringLiteral("RTRIM"), QStringLiteral("TRIM"),  QStringLiteral("SUBSTRING"),
                                     QStringLiteral("LEFT"),  QStringLiteral("RIGHT"), QStringLiteral("REPLACE"),
                                     QStringLiteral("CONCAT")};
    // Names are compared upper-cased, so upper and Upper match too.
    return adlar.contains(ad.toUpper());
}

} // namespace FonksiyonCevirisi
