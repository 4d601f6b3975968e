#pragma once
#include "data/IfadeCalistirici.h"

#include <QSqlQuery>
#include <QString>
#include <memory>

class Baglanti;

// The rows of a PostgreSQL SELECT read from a server-side cursor, one block per round trip,
// for results far larger than anyone reads (a broad product search, a long movement list).
//
// Why a cursor on a connection of its own: Qt's QPSQL driver receives a whole result before
// the first row (all of a million rows, in memory), and its row-by-row mode lasts only until
// the next statement on the connection, which first reads the rest of the result off the
// socket. A NO SCROLL cursor inside a transaction computes only what FETCH asks for, is planned
// for a fast start (cursor_tuple_fraction), and ends at once with the transaction, however much
// is left unread. It needs its transaction to stay open while the grid holds a part of the
// result, so it lives on a second connection, cloned from the statement's (same database,
// search path, time zone, application name) and borrowed from it for the cursor's life: the
// statement's own connection goes on running tooltips, lookups and writes meanwhile.
//
// Life: the constructor borrows the connection and begins the transaction; a procedure's body
// may run on baglanti() next (its temp tables are then there too); ac() declares the cursor and
// fetches the first block; sonraki() walks the rows, fetching the next block when one is used
// up. The transaction ends as soon as the last row has arrived, or when the rows are released
// (birak(), the destructor), without reading the rest. Errors throw VeritabaniHatasi; the
// transaction is then rolled back.
class SunucuImleci
{
public:
    // zamanAsimiSn: statement time-out on the borrowed connection (each FETCH is a statement);
    // 0 keeps the connection's own.
    SunucuImleci(Baglanti &sahibi, int zamanAsimiSn);
    ~SunucuImleci();
    SunucuImleci(const SunucuImleci &) = delete;
    SunucuImleci &operator=(const SunucuImleci &) = delete;

    // The borrowed connection, inside the cursor's transaction.
    Baglanti &baglanti() { return *m_baglanti; }

    // Declares the cursor for a SELECT (T-SQL text with ":NAME" values from bul, adapted like
    // every statement) and fetches the first ilkBlok rows; blok() stands before the first.
    // atla: rows of the result passed over on the server first (a read taken up again).
    void ac(const QString &tsql, const DegerBulucu &bul, int ilkBlok, qint64 atla = 0);
    // Moves to the next row, fetching blokBoyu more rows when the block is used up; false past
    // the last row.
    bool sonraki(int blokBoyu);
    // The rows of the current block; the current row is the reader's.
    QSqlQuery &blok() { return m_blok; }
    bool ilkBlokta() const { return m_onceki == 0; }
    // The current row's number in the whole result, 0 for the first.
    qint64 konum() const { return m_onceki + qMax(0, m_blok.at()); }
    // Rows of the whole result: known once the last one has arrived, -1 before.
    qint64 satirSayisi() const { return m_tukendi ? m_onceki + qMax(0, m_blok.size()) : -1; }

    // Ends the transaction (the cursor with it, reading nothing more) and hands the
    // connection back: birak commits (the cursor only read; temp tables of a procedure stay,
    // as they would on the statement's own connection), iptal rolls back (a procedure failed
    // on the way). Never throw; a connection that cannot end its transaction is closed.
    void birak() noexcept;
    void iptal() noexcept;

private:
    void getir(int satir);
    [[noreturn]] void hata(const QSqlQuery &q, const QString &ifade);
    void bitir();
    void geriAl();
    void birak(bool onayla) noexcept;

    Baglanti &m_sahibi;
    std::unique_ptr<Baglanti> m_baglanti;
    QSqlQuery m_blok;
    QString m_ifade;       // the cursor's statement as written, for error reports
    qint64 m_onceki = 0;   // rows of the blocks before the current one
    bool m_islemde = false;
    bool m_tukendi = false;
    bool m_zamanAsimi = false;
};

// Whether a statement can be a cursor's: SELECT, WITH, VALUES or TABLE first.
bool imlecIfadesiMi(const QString &tsql);
