#pragma once
#include "data/Motor.h"

#include <QString>

// The pieces of SQL the program writes itself that each engine spells its own way. A
// statement asks its engine's dialect (MotorLehcesi::icin) for a piece by what it means
// instead of testing which engine it runs on; one subclass per engine gives the text.
//
//     const MotorLehcesi &l = MotorLehcesi::icin(baglanti.motor());
//     sql += l.varMi(QStringLiteral("SELECT 1 FROM TBLSTHAR h WHERE h.STOK_KODU = x.STOK_KODU"));
class MotorLehcesi
{
public:
    virtual ~MotorLehcesi() = default;

    // The dialect of an engine; it lives as long as the program.
    static const MotorLehcesi &icin(Motor motor);

    virtual Motor motor() const = 0;

    // Appended to a subquery that is to run as it is written, row by row: PostgreSQL would
    // otherwise be free to flatten it or to hash the whole table it reads instead (right for
    // every row of a big table, a waste for the first screen of it). " OFFSET 0" there;
    // SQLite runs a correlated subquery as written anyway.
    virtual QString yazildigiGibi() const = 0;

    // EXISTS over a correlated subquery, checked row by row (see yazildigiGibi).
    QString varMi(const QString &altSorgu) const;

    // Appended to a FROM subquery that is one layer of figures over ordered rows: it is
    // worked out once per row and never merged into the query around it, so the rows keep
    // their order. PostgreSQL: " OFFSET 0"; SQLite: " LIMIT -1 OFFSET 0" (a LIMIT, -1 for
    // none, is what stops SQLite from merging a subquery).
    virtual QString katmanSonu() const = 0;

    // The condition that the text anahtar holds the text parca (both expressions): a call of
    // qf_Icerir on SQLite (a cheap per-row check in a scan), CHARINDEX (strpos) on
    // PostgreSQL, whose own check costs little.
    virtual QString icerir(const QString &anahtar, const QString &parca) const = 0;

    // What follows the first '|' of the text kod: the manufacturer part of a product's
    // KOD_ANAHTARI ("BSH0986039488|0986039488"). Written the same way in the index on it and
    // in the statements that read that index, so that the engine recognises one in the other.
    virtual QString ikinciParca(const QString &kod) const = 0;

    // The key a text index hands back for a row of the table aliased takmaAd whose primary
    // key is the column anahtarKolonu: SQLite's rowid (what an FTS5 table stores), the
    // primary key itself on PostgreSQL.
    virtual QString satirAnahtari(const QString &takmaAd, const QString &anahtarKolonu) const = 0;

    // The texts of a JSON array bound as one parameter (parametre, ":NAME"), as a FROM item
    // aliased takmaAd with one column, value: a list of any length in one bound value.
    // json_each on SQLite, json_array_elements_text on PostgreSQL.
    virtual QString metinDizisi(const QString &parametre, const QString &takmaAd) const = 0;

    // Appended to a SELECT inside a transaction whose rows are to be changed next: it locks
    // them against other writers until the transaction ends. " FOR UPDATE" on PostgreSQL;
    // nothing on SQLite, where a transaction (BEGIN IMMEDIATE) holds the write lock already.
    virtual QString guncellemeIcinKilitle() const = 0;

    // A statement that, run inside a transaction, makes every other transaction asking for
    // the same key wait until this one ends: for a write that reads a value to derive a new
    // one from it (the next number of a series), where no row exists yet to lock.
    // PostgreSQL: a transaction-scoped advisory lock; SQLite: empty (BEGIN IMMEDIATE already
    // serialises every writer). Run it only when it is not empty.
    virtual QString islemKilidi(qint64 anahtar) const = 0;
};

// The one of two per-engine objects that serves the engine (a switch over Motor, so that a
// new engine is a compile warning in one place).
template<typename T>
T &motoraGore(Motor motor, T &sqlite, T &postgresql)
{
    switch (motor) {
    case Motor::PostgreSQL:
        return postgresql;
    case Motor::SQLite:
        break;
    }
    return sqlite;
}
