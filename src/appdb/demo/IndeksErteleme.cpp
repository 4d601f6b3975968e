/*
 * Drops the non-unique indexes of a table so that bulk loading does not keep them up to date, and
 * rebuilds them afterwards. ertele finds the indexes in the main schema and in the ERP schema,
 * drops them and stores each one's DROP and CREATE statements. geriKur runs the stored CREATE
 * statements in the order they were collected. Call ertele (once per table) before the load and
 * geriKur after it. m_indeksler is the only state the two calls share.
 */
#include "appdb/demo/IndeksErteleme.h"

#include "appdb/SemaKurucu.h"
#include "data/Baglanti.h"
#include "data/VeritabaniHatasi.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

namespace demo {

IndeksErteleme::IndeksErteleme(Baglanti &baglanti) : m_baglanti(baglanti) {}

void IndeksErteleme::calistir(const QString &sql)
{
    QSqlQuery q(m_baglanti.db());
    if (!q.exec(sql))
        throw VeritabaniHatasi::sqlHatasindan(q.lastError(), sql);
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
        // The index name is qualified with its schema, so "CREATE INDEX ix ON t(a)" read from the
        // ERP schema becomes "CREATE INDEX <erp>.ix ON t(a)".
        for (const QString &sema : {QStringLiteral("main"), SemaKurucu::erpSemasi(m_baglanti)}) {
            q.prepare(QStringLiteral("SELECT name, sql FROM %1.sqlite_master WHERE type = 'index' "
                                     "AND lower(tbl_name) = lower(?) AND sql IS NOT NULL")
                          .arg(sema));
            q.addBindValue(tablo);
            if (!q.exec())
                throw VeritabaniHatasi::sqlHatasindan(q.lastError(), q.lastQuery());
            while (q.next()) {
                QString sql = q.value(1).toString();
                const QRegularExpressionMatch m = adi.match(sql);
                if (!m.hasMatch()) // UNIQUE: keeps guarding the load
                    continue;
                sql.insert(m.capturedEnd(), sema + QLatin1Char('.'));
                bulunan << Indeks{QStringLiteral("DROP INDEX %1.%2").arg(sema, q.value(0).toString()), sql};
            }
        }
    } else {
        // Indexes behind a constraint (primary key, unique) are left alone: they share the
        // constraint's name in pg_constraint and cannot be dropped by DROP INDEX.
        q.prepare(QStringLiteral(
            "SELECT i.schemaname, i.indexname, i.indexdef FROM pg_indexes i "
            "WHERE i.tablename = lower(?) AND i.schemaname IN ('public', ?) "
            "AND i.indexdef NOT LIKE 'CREATE UNIQUE%' "
            "AND NOT EXISTS (SELECT 1 FROM pg_constraint c WHERE c.conname = i.indexname)"));
        q.addBindValue(tablo);
        q.addBindValue(SemaKurucu::erpSemasi(m_baglanti));
        if (!q.exec())
            throw VeritabaniHatasi::sqlHatasindan(q.lastError(), q.lastQuery());
        while (q.next())
            bulunan << Indeks{QStringLiteral("DROP INDEX %1.%2").arg(q.value(0).toString(), q.value(1).toString()),
                              q.value(2).toString()};
    }
    // The metadata query is finished before the drops, so no statement of q is still active while
    // the schema changes.
    q.finish();
    for (const Indeks &i : bulunan)
        calistir(i.silme);
    // Appended, not replaced, so several ertele calls add up to one list for a single geriKur.
    m_indeksler << bulunan;
}

void IndeksErteleme::geriKur(const std::function<void(int, int)> &ilerleme)
{
    const int toplam = int(m_indeksler.size());
    int bitti = 0;
    while (!m_indeksler.isEmpty()) {
        // An index is removed from the list only after its CREATE succeeds, so after a failure the
        // failing index and the rest stay queued and a later geriKur resumes from it.
        calistir(m_indeksler.constFirst().olusturma);
        m_indeksler.removeFirst();
        if (ilerleme)
            ilerleme(++bitti, toplam);
    }
}

} // namespace demo
