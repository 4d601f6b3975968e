#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class Baglanti;

namespace demo {

// A bulk load into a table is several times faster when its secondary indexes are built
// once afterwards instead of being kept up to date row by row. ertele() drops the plain
// (non-unique, non-key) indexes of a table and remembers their definitions as the engine
// stores them; geriKur() creates them again. A SQLite trigram index (an FTS5 table over the
// table) keeps its table but loses the triggers that feed it, and is rebuilt from the
// loaded rows in one pass. Both run inside the caller's transaction, so a failed load rolls
// the drop back with everything else.
class IndeksErteleme
{
public:
    explicit IndeksErteleme(Baglanti &baglanti);

    void ertele(const QString &tablo);
    // ilerleme gets how many of the indexes are done.
    void geriKur(const std::function<void(int bitti, int toplam)> &ilerleme = {});

    int sayi() const { return int(m_indeksler.size()); }

private:
    struct Indeks
    {
        QStringList silme;
        QStringList olusturma;
    };

    void sqliteTrigramErtele(const QString &tablo, QList<Indeks> &bulunan);

    void calistir(const QString &sql);

    Baglanti &m_baglanti;
    QList<Indeks> m_indeksler;
};

} // namespace demo
