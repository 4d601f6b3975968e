/*
 * Drops the secondary indexes of a table and keeps the statements that recreate them until geriKur
 * runs them. ertele gathers Indeks pairs of drop and create statements, runs the drops only after
 * the catalog reads are done, and appends the pairs to m_indeksler. Several tables can therefore
 * be deferred before one geriKur. geriKur replays the create statements in the order they were
 * found.
 */
#include "demo/IndeksErteleme.h"

#include "appdb/SemaKurucu.h"
#include "data/Baglanti.h"
#include "data/VeritabaniHatasi.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

namespace demo {

IndeksErteleme::IndeksErteleme(Baglanti &baglanti) : m_baglanti(baglanti) {}

// Both the drops and the rebuilds go through here. A failure becomes VeritabaniHatasi, which
// carries the statement text.
void IndeksErteleme::calistir(const QString &sql)
{
    QSqlQuery q(m_baglanti.db());
    if (!q.exec(sql))
        throw VeritabaniHatasi::sqlHatasindan(q.lastError(), sql, m_baglanti.db().driver());
}

void IndeksErteleme::ertele(const QString &tablo)
{
    QList<Indeks> bulunan;
    QSqlQuery q(m_baglanti.db());
    if (m_baglanti.motor() == Motor::SQLite) {
        // sqlite_master keeps the CREATE text without the schema name; an index of an
        // attached database must be created with it.
        static const QRegularExpression adi(QStringLiteral("^\\s*CREATE\\s+INDEX\\s+"),
                                            QRegularExpression::CaseInsensitiveOption);
        // Both the main schema and the ERP schema are searched. Rows whose sql is NULL are
        // SQLite's automatic indexes, which have no text to replay.
        for (const QString &sema : {QStringLiteral("main"), SemaKurucu::erpSemasi(m_baglanti)}) {
            q.prepare(QStringLiteral("SELECT name, sql FROM %1.sqlite_master WHERE type = 'index' "
                                     "AND lower(tbl_name) = lower(?) AND sql IS NOT NULL")
                          .arg(sema));
            q.addBindValue(tablo);
            if (!q.exec())
                throw VeritabaniHatasi::sqlHatasindan(q.lastError(), q.lastQuery(), m_baglanti.db().driver());
            while (q.next()) {
                QString sql = q.value(1).toString();
                const QRegularExpressionMatch m = adi.match(sql);
                if (!m.hasMatch()) // UNIQUE: keeps guarding the load
                    continue;
                // The schema goes right after the matched prefix, so CREATE INDEX ix_a ON t(a)
                // read from main becomes CREATE INDEX main.ix_a ON t(a).
                sql.insert(m.capturedEnd(), sema + QLatin1Char('.'));
                bulunan << Indeks{{QStringLiteral("DROP INDEX %1.%2").arg(sema, q.value(0).toString())}, {sql}};
            }
        }
        q.finish();
        sqliteTrigramErtele(tablo, bulunan);
    } else {
        // Unique indexes stay, and so does any index whose name matches a constraint. The ERP
        // schema is bound as the second parameter.
        q.prepare(QStringLiteral(
            "SELECT i.schemaname, i.indexname, i.indexdef FROM pg_indexes i "
            "WHERE i.tablename = lower(?) AND i.schemaname IN ('public', ?) "
            "AND i.indexdef NOT LIKE 'CREATE UNIQUE%' "
            "AND NOT EXISTS (SELECT 1 FROM pg_constraint c WHERE c.conname = i.indexname)"));
        q.addBindValue(tablo);
        q.addBindValue(SemaKurucu::erpSemasi(m_baglanti));
        if (!q.exec())
            throw VeritabaniHatasi::sqlHatasindan(q.lastError(), q.lastQuery(), m_baglanti.db().driver());
        while (q.next())
            bulunan << Indeks{{QStringLiteral("DROP INDEX %1.%2").arg(q.value(0).toString(), q.value(1).toString())},
                              {q.value(2).toString()}};
    }
    q.finish();
    // The drops start only after every lookup is collected, so a failed lookup drops nothing.
    for (const Indeks &i : bulunan)
        for (const QString &sql : i.silme)
            calistir(sql);
    m_indeksler << bulunan;
}

void IndeksErteleme::sqliteTrigramErtele(const QString &tablo, QList<Indeks> &bulunan)
{
    // The application database's FTS5 tables whose content is this table, and the triggers
    // that DdlUretici named after them.
    QSqlQuery q(m_baglanti.db());
    q.prepare(QStringLiteral("SELECT name FROM main.sqlite_master WHERE type = 'table' "
                             "AND sql LIKE 'CREATE VIRTUAL TABLE%USING fts5(%' AND lower(sql) LIKE ?"));
    // For example, tablo Urun gives the pattern %content='urun'%, which is matched against the
    // lowercased CREATE text.
    q.addBindValue(QStringLiteral("%content='") + tablo.toLower() + QStringLiteral("'%"));
    if (!q.exec())
        throw VeritabaniHatasi::sqlHatasindan(q.lastError(), q.lastQuery(), m_baglanti.db().driver());
    // The names are collected first because q is prepared again for each trigger lookup, which
    // discards this result.
    QStringList indeksler;
    while (q.next())
        indeksler << q.value(0).toString();
    // Each FTS5 table becomes one Indeks. It drops and recreates its matching triggers, then runs
    // FTS5's 'rebuild' command, which reindexes from the content table the rows loaded while the
    // triggers were gone.
    for (const QString &indeks : std::as_const(indeksler)) {
        Indeks i;
        q.prepare(QStringLiteral("SELECT name, sql FROM main.sqlite_master WHERE type = 'trigger' "
                                 "AND lower(tbl_name) = lower(?) AND name IN (?, ?, ?)"));
        q.addBindValue(tablo);
        for (const char *olay : {"ekle", "sil", "guncelle"})
            q.addBindValue(QStringLiteral("trg_%1_%2").arg(indeks, QLatin1String(olay)));
        if (!q.exec())
            throw VeritabaniHatasi::sqlHatasindan(q.lastError(), q.lastQuery(), m_baglanti.db().driver());
        while (q.next()) {
            i.silme << QStringLiteral("DROP TRIGGER main.%1").arg(q.value(0).toString());
            i.olusturma << q.value(1).toString();
        }
        i.olusturma << QStringLiteral("INSERT INTO main.%1 (%1) VALUES ('rebuild')").arg(indeks);
        bulunan << i;
    }
    q.finish();
}

// An entry is removed only after all of its statements succeed. If one throws, that entry and the
// ones after it stay, and sayi() reports them. bitti counts up to the size taken at the start.
void IndeksErteleme::geriKur(const std::function<void(int, int)> &ilerleme)
{
    const int toplam = int(m_indeksler.size());
    int bitti = 0;
    while (!m_indeksler.isEmpty()) {
        for (const QString &sql : m_indeksler.constFirst().olusturma)
            calistir(sql);
        m_indeksler.removeFirst();
        if (ilerleme)
            ilerleme(++bitti, toplam);
    }
}

} // namespace demo
