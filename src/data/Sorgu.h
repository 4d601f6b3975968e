#pragma once
#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <memory>

class Baglanti;
class SunucuImleci;

// The query object of every window: a statement as the program writes it (T-SQL with
// ":NAME" parameters, adapted to the engine), its bound values, and its rows.
//
//     Sorgu q(baglanti, "SELECT CARI_ISIM FROM VW_CARI WHERE CARI_KOD = :KOD");
//     q.bagla("KOD", kod);
//     for (q.ac(); !q.sonda(); q.sonraki())
//         liste << q.deger("cari_isim").toString();
//
// "EXEC qp_X :A, 'text', 3", "exec qp_X @P = :A" and a bare "qp_X :A" run the registered
// procedure (Prosedur.h); its rows are read like any statement's and its OUTPUT parameters
// through cikti(). setProsedur() is the stored-procedure-component style: every bound value
// goes to the parameter of the same name. Errors throw VeritabaniHatasi with the engine's
// text. A Sorgu must not outlive its Baglanti.
//
// PostgreSQL hands a result over whole when it is run. For a result that may be huge and is
// read only as far as someone looks (a grid), setSunucudaAkis() reads it instead from a
// server-side cursor on a connection of its own, a block at a time (SunucuImleci.h).
class Sorgu
{
public:
    explicit Sorgu(Baglanti &baglanti, const QString &sql = QString());
    Sorgu(Sorgu &&) noexcept;
    ~Sorgu();

    void setSql(const QString &sql); // bound values stay
    QString sql() const { return m_sql; }
    void setProsedur(const QString &ad);
    QString prosedur() const { return m_prosedur; }
    // Seconds for the long statements (90); 0 keeps the connection's own (5).
    void setZamanAsimi(int sn) { m_zamanAsimiSn = sn; }

    // PostgreSQL: ac() declares a cursor for the SELECT (a procedure's final SELECT, its body
    // run on the cursor's connection) and fetches blokBoyu + 1 rows, so that a reader looking
    // one row ahead finds it; sonraki() fetches blokBoyu more whenever they are used up. The
    // statement's own connection stays free for other statements meanwhile, and releasing
    // the rows (kapat, satirlariBirak, the destructor, reading past the last) reads nothing
    // more. The rows can be walked forward only: ilk() fails once the first block is gone.
    // A procedure that writes, a statement other than a query, and any statement while the
    // connection is inside a transaction (whose changes a second connection cannot see) run
    // as without it. No effect on SQLite, which reads rows as they are stepped to anyway.
    void setSunucudaAkis(bool acik, int blokBoyu = 256);
    bool sunucudaAkis() const { return m_akisBlokBoyu > 0; }
    // The rows fetched per round trip from here on (a reader that wants everything asks for
    // bigger blocks).
    void setAkisBlokBoyu(int blokBoyu);
    // Whether the rows come from a cursor (after ac(), until they are released).
    bool imlectenOkunuyor() const { return m_imlec != nullptr; }
    // A cursor's read left off for a while: its transaction ends and its connection goes back
    // (no snapshot held open on the server while nobody reads), the current row is
    // remembered. Reading on (surdur(), or sonraki() at once) runs the statement again and
    // stands on the row of that number, of the data as it is then. No effect otherwise.
    void akisiDuraklat();
    bool duraklatildi() const { return m_duraklatilanSatir >= 0; }
    void surdur();
    // SQLite: the rows of the following runs are walked forward only, so the driver keeps
    // no copy of the rows passed (a reader that keeps them itself, a grid, holds them once).
    // ilk() fails then once past the first row. A statement that only reads runs then on a
    // connection of its own (the connection's kept ones), so that the unfinished read holds
    // no snapshot on the statement's connection, whose next write would fail on it. No effect
    // on PostgreSQL, whose driver would hold the connection until the last row instead.
    void setIleriOkuma(bool acik) { m_ileriOkuma = acik; }

    // Name with or without ':' or '@', any case. The QVariant's type is the bound type; a
    // null QVariant (of any type) is NULL.
    void bagla(const QString &ad, const QVariant &deger);
    void baglamalariTemizle() { m_degerler.clear(); }

    // Runs and stands on the first row (if any).
    void ac();
    // Runs a statement without reading rows; the number of rows it changed (-1 for a procedure).
    int calistir();
    // Releases the rows (and SQLite's read lock).
    void kapat();
    // The same, keeping the columns and the OUTPUT parameters.
    void satirlariBirak();

    bool ilk();
    // Throws VeritabaniHatasi when the engine fails while reading on.
    bool sonraki();
    bool sonda() const;  // past the last row, or no rows
    bool bos() const;    // the result has no rows
    // The current row's value of a column, by name in any case (invalid QVariant when there
    // is no current row); an unknown column throws VeritabaniHatasi.
    QVariant deger(const QString &kolon) const;
    // By the column's position in the result.
    QVariant deger(int sira) const;
    QSqlRecord kayit() const;
    // Rows of the whole result when known without reading them (PostgreSQL's whole results,
    // a cursor's once the last row has arrived); -1 otherwise.
    qint64 satirSayisi() const;
    // A procedure's OUTPUT parameter after the run (name with or without '@'); invalid
    // QVariant when the procedure has no such parameter.
    QVariant cikti(const QString &ad) const;

    // The driver's query. Reading from a cursor, it holds the current block only: walk the
    // rows with sonraki().
    QSqlQuery &sorgu() { return q(); }
    Baglanti &baglanti() const { return m_baglanti; }

private:
    void yurut(bool satirlarOkunacak);
    QSqlQuery &q();
    const QSqlQuery &q() const;

    Baglanti &m_baglanti;
    QString m_sql;
    QString m_prosedur;
    int m_zamanAsimiSn = 0;
    QHash<QString, QVariant> m_degerler;
    QSqlQuery m_sorgu;
    QSqlRecord m_kolonlar;
    QVariantMap m_ciktilar;
    bool m_bos = true;
    bool m_prosedurMu = false;
    int m_akisBlokBoyu = 0;
    bool m_ileriOkuma = false;
    qint64 m_duraklatilanSatir = -1;
    qint64 m_atlanacakSatir = 0; // while a paused read is run again
    std::unique_ptr<SunucuImleci> m_imlec;
    std::unique_ptr<Baglanti> m_okumaBaglantisi; // SQLite: the connection forward reads step on
};
