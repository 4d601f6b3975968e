#pragma once
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <initializer_list>

class Baglanti;
struct sqlite3;
struct sqlite3_stmt;

namespace demo {

// Writes many rows into one table through one prepared INSERT. PostgreSQL: many rows bound
// per statement (one round trip per group instead of per row, which on a server is what a
// bulk load is bound by). SQLite: one row per step straight through the sqlite3 handle
// (Qt's driver looks every parameter up by name, which grows with the square of the
// parameters of a statement). Values are converted like every bound value of the data layer
// (motorDegeri), so the rows read back as if the program had written them.
//
// Columns whose default is the database clock and that the caller does not name get
// sabitZaman instead, so the world does not depend on when it was built.
class TopluYazici
{
public:
    TopluYazici(Baglanti &baglanti, const QString &tablo, const QStringList &kolonlar, const QString &sabitZaman);
    ~TopluYazici();
    TopluYazici(const TopluYazici &) = delete;
    TopluYazici &operator=(const TopluYazici &) = delete;

    // One row, the values in the order of the columns. Throws std::logic_error on a wrong
    // count and VeritabaniHatasi when the engine refuses a statement.
    void ekle(std::initializer_list<QVariant> satir);
    void ekle(const QVariantList &satir);
    // Writes what is still buffered. Must be called; the destructor does not write.
    void bitir();

    qint64 satirSayisi() const { return m_toplam; }
    const QString &tablo() const { return m_tablo; }

private:
    template<typename Aralik>
    void ekleAralik(const Aralik &satir);
    void yaz(int satirAdedi);
    void sqliteYaz();
    QString ifade(int satirAdedi) const;

    Baglanti &m_baglanti;
    QString m_tablo;
    QStringList m_kolonlar;
    QVariantList m_ekKolonDegerleri; // the clock columns the caller left out
    int m_grup = 1;                  // rows per statement
    QVariantList m_bekleyen;
    QSqlQuery m_tamGrup;
    bool m_hazir = false;
    qint64 m_toplam = 0;
    sqlite3 *m_sqlite = nullptr;
    sqlite3_stmt *m_sqliteIfade = nullptr;
};

} // namespace demo
