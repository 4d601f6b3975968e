#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// The engine-neutral description of the database: tables with their columns, keys and
// indexes, and views. Each area of the schema describes its tables once with these types;
// DdlUretici turns a description into the DDL of one engine.
namespace sema {

enum class Tur {
    Metin,        // text; Kolon::uzunluk is the maximum length (0: unbounded)
    Tamsayi,      // 32-bit integer
    BuyukTamsayi, // 64-bit integer
    Ondalik,      // floating point (amounts, quantities, rates)
    Tarih,        // calendar date
    TarihSaat,    // date and time
    Bit,          // boolean flag
    Ikili         // bytes (pictures, documents)
};

// A column default: none, a constant, or the database clock at insert time.
struct Varsayilan
{
    enum class Tip { Yok, Deger, Simdi };
    Tip tip = Tip::Yok;
    QVariant deger; // Tip::Deger: a QString, int, double or bool
};

struct Kolon
{
    QString ad;
    Tur tur = Tur::Metin;
    int uzunluk = 0;
    bool bosOlabilir = true;
    bool kimlik = false;        // numbered by the database; such a column is the primary key
    Varsayilan varsayilan;
    // A derived column: an expression over the row's own columns, "{r}" standing for the
    // row (written as "{r}STOK_ADI"). Triggers keep the column equal to the expression.
    QString turetme;

    Kolon zorunlu() const;
    Kolon varsayilanDeger(const QVariant &deger) const;
    Kolon simdi() const; // default: the database clock
    Kolon turetilmis(const QString &ifade) const;
};

Kolon metin(const QString &ad, int uzunluk = 0);
Kolon tamsayi(const QString &ad);
Kolon buyukTamsayi(const QString &ad);
Kolon ondalik(const QString &ad);
Kolon tarih(const QString &ad);
Kolon tarihSaat(const QString &ad);
Kolon bit(const QString &ad);
Kolon ikili(const QString &ad);
// An integer key numbered by the database.
Kolon kimlik(const QString &ad);

struct Indeks
{
    enum class Tip {
        Normal,
        Benzersiz,
        // A short folded code column matched with LIKE 'text%' or '%text%': a trigram
        // index where the engine offers one (PostgreSQL with pg_trgm), else a plain index
        // (PostgreSQL: pattern operators, so LIKE 'text%' uses it).
        MetinArama,
        // Folded texts searched for any substring of three or more characters: a trigram
        // index (PostgreSQL with pg_trgm: GIN for LIKE '%text%', none without it; SQLite:
        // an FTS5 trigram table named like the index, for MATCH). Several columns may share
        // one.
        Trigram
    };
    QString ad;
    QStringList kolonlar;
    Tip tip = Tip::Normal;
};

struct Tablo
{
    Tablo() = default;
    Tablo(const QString &ad_, const QList<Kolon> &kolonlar_, const QStringList &anahtar_ = {},
          const QList<Indeks> &indeksler_ = {})
        : ad(ad_), kolonlar(kolonlar_), anahtar(anahtar_), indeksler(indeksler_)
    {
    }

    QString ad;
    QList<Kolon> kolonlar;
    QStringList anahtar;      // primary key; an identity column is the key by itself
    QList<Indeks> indeksler;

    const Kolon *kolon(const QString &ad) const; // case-insensitive; nullptr when absent
    QStringList kolonAdlari() const;
    Tablo &indeks(const QString &ad, const QStringList &kolonlar, Indeks::Tip tip = Indeks::Tip::Normal);
};

struct Gorunum
{
    QString ad;
    QString sql;       // the SELECT, the same text on every engine
    // An updatable view over one table (the ERP's SIPATRA and STHAR): updates through the
    // view go to this table's row with the same key. PostgreSQL updates such a view by
    // itself; SQLite gets an INSTEAD OF trigger.
    QString guncellenenTablo;
    QString guncellemeAnahtari;
};

} // namespace sema
