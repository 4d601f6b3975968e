/*
 * Buffers rows for one table and writes them with a positional INSERT built by ifade. The
 * constructor settles the column list, appending clock-default columns the caller omitted, and
 * picks the path. On SQLite, sqliteYaz steps a one-row statement prepared on the raw handle for
 * every row. Otherwise ekle collects values until m_grup rows are buffered, and yaz sends them
 * together. bitir must flush the last partial group.
 */
#include "demo/TopluYazici.h"

#include "appdb/sema/Tablolar.h"
#include "data/Baglanti.h"
#include "data/IfadeCalistirici.h"
#include "data/VeritabaniHatasi.h"

#include <QSqlDriver>
#include <QSqlError>
#include <sqlite3.h>
#include <stdexcept>

namespace demo {

namespace {

// PostgreSQL: rows bound per statement. A group saves the round trips; beyond a hundred rows
// the server's work per statement grows faster than the trips it saves (measured here: 100
// rows beat 20, 300 and 1000).
int grupBuyuklugu(int kolonSayisi)
{
    // Examples: 8 columns give 7500, capped to 100; 1000 columns give 60; more than 60000 columns
    // give 0, which is raised to 1.
    return qBound(1, 60000 / qMax(1, kolonSayisi), 100);
}

const sema::Tablo *tabloTanimi(const QString &ad)
{
    // Built on the first call. A table not in either list gives null, so no clock columns are
    // added.
    static const QList<sema::Tablo> tablolar = sema::uygulamaTablolari() + sema::erpTablolari();
    return sema::tabloBul(tablolar, ad);
}

} // namespace

TopluYazici::TopluYazici(Baglanti &baglanti, const QString &tablo, const QStringList &kolonlar,
                         const QString &sabitZaman)
    : m_baglanti(baglanti), m_tablo(tablo), m_kolonlar(kolonlar), m_tamGrup(baglanti.db())
{
    if (const sema::Tablo *t = tabloTanimi(tablo)) {
        for (const sema::Kolon &k : t->kolonlar) {
            // Only clock-default columns that the caller did not name (compared
            // case-insensitively) are appended. They go after the caller's columns, and ekleAralik
            // adds their values after each row in the same order.
            if (k.varsayilan.tip != sema::Varsayilan::Tip::Simdi || kolonlar.contains(k.ad, Qt::CaseInsensitive))
                continue;
            m_kolonlar << k.ad;
            // A Tarih column gets only the first ten characters of sabitZaman.
            m_ekKolonDegerleri << (k.tur == sema::Tur::Tarih ? sabitZaman.left(10) : sabitZaman);
        }
    }
    if (baglanti.motor() == Motor::SQLite) {
        const QVariant tutamak = baglanti.db().driver()->handle();
        // Qt's SQLite driver exposes its connection as a QVariant holding sqlite3*. The name check
        // comes before the cast below.
        if (!tutamak.isValid() || qstrcmp(tutamak.typeName(), "sqlite3*") != 0)
            throw VeritabaniHatasi(QStringLiteral("TopluYazici: no SQLite handle"));
        m_sqlite = *static_cast<sqlite3 *const *>(tutamak.constData());
        const QByteArray sql = ifade(1).toUtf8();
        if (sqlite3_prepare_v2(m_sqlite, sql.constData(), int(sql.size()), &m_sqliteIfade, nullptr) != SQLITE_OK)
            throw VeritabaniHatasi(QString::fromUtf8(sqlite3_errmsg(m_sqlite)), false, ifade(1));
        m_grup = 1;
    } else {
        m_grup = grupBuyuklugu(int(m_kolonlar.size()));
    }
    m_bekleyen.reserve(m_grup * int(m_kolonlar.size()));
}

TopluYazici::~TopluYazici()
{
    if (m_sqliteIfade)
        sqlite3_finalize(m_sqliteIfade);
}

void TopluYazici::ekle(std::initializer_list<QVariant> satir)
{
    ekleAralik(satir);
}

void TopluYazici::ekle(const QVariantList &satir)
{
    ekleAralik(satir);
}

template<typename Aralik>
void TopluYazici::ekleAralik(const Aralik &satir)
{
    // The message leaves out the appended clock columns, so it reports the count the caller should
    // pass.
    if (qsizetype(satir.size()) + m_ekKolonDegerleri.size() != m_kolonlar.size())
        throw std::logic_error(QStringLiteral("TopluYazici(%1): %2 values for %3 columns")
                                   .arg(m_tablo)
                                   .arg(satir.size())
                                   .arg(m_kolonlar.size() - m_ekKolonDegerleri.size())
                                   .toStdString());
    const Motor motor = m_baglanti.motor();
    for (const QVariant &d : satir)
        m_bekleyen.append(motorDegeri(d, motor));
    for (const QVariant &d : m_ekKolonDegerleri)
        m_bekleyen.append(motorDegeri(d, motor));
    // With 3 columns and m_grup 100, the statement is sent on the row that brings the buffer to
    // 300 values.
    if (m_sqliteIfade)
        sqliteYaz();
    else if (m_bekleyen.size() >= qsizetype(m_grup) * m_kolonlar.size())
        yaz(m_grup);
}

void TopluYazici::sqliteYaz()
{
    // The same storage classes Qt's driver would give each value.
    int sonuc = SQLITE_OK;
    // Parameters are numbered from 1. The first failed bind stops binding, and the step is
    // skipped.
    for (int i = 0; i < m_bekleyen.size() && sonuc == SQLITE_OK; ++i) {
        const QVariant &d = m_bekleyen.at(i);
        if (d.isNull()) {
            sonuc = sqlite3_bind_null(m_sqliteIfade, i + 1);
            continue;
        }
        switch (d.typeId()) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            sonuc = sqlite3_bind_int64(m_sqliteIfade, i + 1, d.toLongLong());
            break;
        case QMetaType::Double:
            sonuc = sqlite3_bind_double(m_sqliteIfade, i + 1, d.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray b = d.toByteArray();
            // SQLITE_TRANSIENT makes SQLite copy the bytes, since b dies at the end of this case.
            sonuc = sqlite3_bind_blob(m_sqliteIfade, i + 1, b.constData(), int(b.size()), SQLITE_TRANSIENT);
            break;
        }
        default: {
            const QByteArray b = d.toString().toUtf8();
            sonuc = sqlite3_bind_text(m_sqliteIfade, i + 1, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        }
        }
    }
    if (sonuc == SQLITE_OK)
        sonuc = sqlite3_step(m_sqliteIfade);
    // The message is read before the reset. Reset, clear_bindings and the buffer clear also run on
    // failure, so the next row starts unbound.
    const QString hata = sonuc == SQLITE_DONE ? QString() : QString::fromUtf8(sqlite3_errmsg(m_sqlite));
    sqlite3_reset(m_sqliteIfade);
    sqlite3_clear_bindings(m_sqliteIfade);
    m_bekleyen.clear();
    if (sonuc != SQLITE_DONE)
        throw VeritabaniHatasi(hata, false, ifade(1));
    ++m_toplam;
}

void TopluYazici::bitir()
{
    if (m_sqliteIfade)
        return;
    // For example, 250 rows at m_grup 100 leave 50 after two full groups, so yaz(50) sends one
    // shorter statement.
    const int kalan = int(m_bekleyen.size() / m_kolonlar.size());
    if (kalan > 0)
        yaz(kalan);
}

// For 2 rows over columns a,b,c this gives INSERT INTO t (a,b,c) VALUES (?,?,?),(?,?,?). Error
// messages use the shorter ifade(1) text.
QString TopluYazici::ifade(int satirAdedi) const
{
    QString satir = QStringLiteral("(?");
    for (qsizetype i = 1; i < m_kolonlar.size(); ++i)
        satir += QStringLiteral(",?");
    satir += QLatin1Char(')');
    QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES ").arg(m_tablo, m_kolonlar.join(QLatin1Char(',')));
    sql.reserve(sql.size() + satirAdedi * (satir.size() + 1));
    for (int i = 0; i < satirAdedi; ++i) {
        if (i > 0)
            sql += QLatin1Char(',');
        sql += satir;
    }
    return sql;
}

void TopluYazici::yaz(int satirAdedi)
{
    QSqlQuery tekSeferlik(m_baglanti.db());
    QSqlQuery *q = &m_tamGrup;
    // A full group reuses m_tamGrup, which is prepared on first use. A shorter group uses a
    // one-off query, so m_tamGrup stays prepared for full groups.
    if (satirAdedi == m_grup) {
        if (!m_hazir) {
            if (!m_tamGrup.prepare(ifade(satirAdedi)))
                throw VeritabaniHatasi::sqlHatasindan(m_tamGrup.lastError(), ifade(1), m_baglanti.db().driver());
            m_hazir = true;
        }
    } else {
        q = &tekSeferlik;
        if (!q->prepare(ifade(satirAdedi)))
            throw VeritabaniHatasi::sqlHatasindan(q->lastError(), ifade(1), m_baglanti.db().driver());
    }
    const qsizetype adet = qsizetype(satirAdedi) * m_kolonlar.size();
    for (qsizetype i = 0; i < adet; ++i)
        q->bindValue(int(i), m_bekleyen.at(i));
    if (!q->exec())
        throw VeritabaniHatasi::sqlHatasindan(q->lastError(), ifade(1), m_baglanti.db().driver());
    // Only the values just bound are removed from the front of the buffer.
    m_bekleyen.remove(0, adet);
    m_toplam += satirAdedi;
}

} // namespace demo
