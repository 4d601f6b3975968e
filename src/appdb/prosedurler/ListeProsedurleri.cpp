#include "appdb/prosedurler/ListeProsedurleri.h"

#include "appdb/AramaSozlugu.h"
#include "appdb/MetinKatlama.h"
#include "appdb/prosedurler/StokProsedurleri.h"
#include "data/Baglanti.h"
#include "data/MotorLehcesi.h"
#include "data/Prosedur.h"
#include "data/VeritabaniHatasi.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlQuery>
#include <algorithm>
#include <atomic>
#include <limits>
#include <functional>
#include <memory>

// How a search is answered fast on a million products.
//
// The rows come out in ranks: the code typed exactly (stock, manufacturer or OEM code), stock
// codes starting with the text, manufacturer codes starting with it (in their own order,
// along their index), OEM numbers starting with it, then every other match by code. Each
// rank is one member of a UNION ALL that the engine runs lazily, member after member, each
// in its own order; the figures of a row (prices, stock, icons) are worked out row by row as
// the grid reads it. So the first screen costs
// the first screen's worth of work, wherever it can be found fast.
//
// The last rank is the hard one. A text index (FTS5 trigram on SQLite, pg_trgm on
// PostgreSQL) finds the products holding a word, but not in code order: reading them in
// that order means a sort of all of them. A word found in few products is answered so. A
// word found in very many (a part name, a car make) is answered the other way round:
// the products are scanned in code order over an index that carries the search keys
// (ix_stoksabit_sira), so only the products that match are read, and a dense match fills
// the first screen early. Which way is decided per search: how many products each word
// reaches (SQLite counts them on its index up to toplamaSiniri; PostgreSQL, whose trigram
// index cannot stop early, estimates them from a sample of the table).
//
// Every candidate row is checked against the whole text on the folded keys,
// so the index only has to find a superset.
//
// The figures are nested layers (price, stock, then the grid's columns); each layer ends
// with a fence (UrunRakamlari::Urunler::katmanSonu) so that it is worked out once per row,
// and on PostgreSQL the layers of a row sit in a LATERAL subquery, so that no join can
// reorder the ranks.

namespace {

// Up to this many candidates, gathering them from the text index and sorting them is the
// quicker way to the first rows; beyond it, the scan in code order. Measured on a million
// products: a gathered candidate costs about ten times a scanned row, and the scan needs
// a screen's worth of matches, so the two meet at a few thousand; the counting that decides
// also stops here.
constexpr int varsayilanToplamaSiniri = 3000;
std::atomic<int> toplamaSiniri{varsayilanToplamaSiniri};
// Trigram indexes need three characters; a shorter word would match nearly everything.
constexpr int enKisaKelime = 3;
// What may stand before a word in ARAMA_ANAHTARI: a short word is matched only at a word's start.
constexpr char16_t kelimeAyraclari[] = {u' ', u'-', u'.', u'/', u'('};
// An equivalence group has a handful of members: the guess for how many products one
// code found in a group brings along.
constexpr int grupBuyuklugu = 5;
// PostgreSQL counts from a sample of this percentage of a table's pages (a divisor of 100).
constexpr int pgOrnekYuzdesi = 1;
// A word held by more vocabulary words than this is not walked in the word index: the walk
// would merge that many lists.
constexpr int dizinKelimeSiniri = 24;
// Several words: the first this many products of a word's list are checked for the others.
// When at least yuruyusOrnekEslesmesi of them hold every word, a screen of matches is near
// along that list; when no list shows that, the words together are counted, and gathered
// when few (a walk would check most of a list to find them).
constexpr int yuruyusOrnegi = 1000;
constexpr int yuruyusOrnekEslesmesi = 4;
// The lists sampled so, at most (the words with fewest products first).
constexpr int yuruyusOrnekSayisi = 3;
// A complementary list longer than this is cut (bound values are limited per statement).
constexpr int tamamlayiciSiniri = 1000;

// The code without separators, as KOD_ANAHTARI and OEM_ANAHTARI store codes (the
// separators of sema::kodKatlaIfadesi), and without any other blank.
QString ayraclarsiz(const QString &metin)
{
    QString s;
    s.reserve(metin.size());
    for (const QChar c : metin)
        if (!c.isSpace() && c != u'-' && c != u'.' && c != u'/')
            s.append(c);
    return s;
}

// The smallest text above every text that starts with s, or empty when there is none
// simple to give.
QString ustSinir(const QString &s)
{
    if (s.isEmpty())
        return {};
    const QChar son = s.back();
    if (son.isSurrogate() || son.unicode() == 0xFFFF)
        return {};
    return s.left(s.size() - 1) + QChar(son.unicode() + 1);
}

int karakterSayisi(const QString &s)
{
    return int(s.toUcs4().size());
}

// One word of the quick search and what the text index says about it.
struct Kelime
{
    QString metin; // folded: found in ARAMA_ANAHTARI
    QString kod;   // without separators, three characters or more: found in codes and OEM numbers
    // Products the index reaches, each counted up to toplamaSiniri: anywhere in the keys,
    // in the codes only, and OEM rows.
    int dogrudan = 0, kodda = 0, oemde = 0;
    // Found only in names and brands: the vocabulary words holding it, whose products the
    // word index (tb_aramakelime) lists in code order; dogrudan is then their count.
    bool dizinde = false;
    QStringList dizin;

    bool bos() const { return dogrudan == 0 && oemde == 0; }
    int tahmin() const { return dogrudan + oemde + grupBuyuklugu * kodda; }
};

// The parameters of the statements a search builds: every value bound, none pasted.
class Degerler
{
public:
    QString ekle(const QString &onek, const QVariant &deger)
    {
        const QString ad = QStringLiteral("%1%2").arg(onek).arg(m_sayac++);
        m_degerler.insert(ad, deger);
        return QLatin1Char(':') + ad;
    }
    const QVariantMap &harita() const { return m_degerler; }

private:
    QVariantMap m_degerler;
    int m_sayac = 0;
};

// Quotes text as an FTS5 phrase: whatever it holds is matched literally.
QString ifade(const QString &metin)
{
    QString s = metin;
    s.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

// How an engine's text index counts and gathers the products a search may match: FTS5
// trigram tables on SQLite, pg_trgm on PostgreSQL. The counts decide which way a search
// goes (see above); a set is a SELECT of the keys of a superset of the matches
// (MotorLehcesi::satirAnahtari of TB_STOKSABIT).
class AdayIndeksi
{
public:
    AdayIndeksi(ProsedurBaglami &b, Degerler &d) : m_b(b), m_d(d), m_l(MotorLehcesi::icin(b.baglanti().motor())) {}
    virtual ~AdayIndeksi() = default;
    AdayIndeksi(const AdayIndeksi &) = delete;
    AdayIndeksi &operator=(const AdayIndeksi &) = delete;

    // The index of the connection's engine.
    static std::unique_ptr<AdayIndeksi> icin(ProsedurBaglami &b, Degerler &d);

    // Counts what the index reaches for every word (Kelime::dogrudan, kodda, oemde; it may
    // stop at a word found nowhere). Returns an estimate of the products holding every
    // word, or -1 when the counting gives none.
    // dizinden: counts a word from the vocabulary when no code holds it (false: it cannot).
    virtual long long kelimeleriSay(QList<Kelime> &kelimeler, const std::function<bool(Kelime &)> &dizinden) = 0;
    // Products holding the words, each anywhere in the keys (a superset: a word is looked
    // for in both keys, its code form too).
    virtual int kelimeSay(const QList<const Kelime *> &kelimeler) = 0;
    // Products whose code or manufacturer code holds the code.
    virtual int kodSay(const QString &kod) = 0;
    // OEM numbers holding the code.
    virtual int oemSay(const QString &kod) = 0;

    // The products holding the words.
    virtual QString kelimeKumesi(const QList<const Kelime *> &kelimeler) const = 0;
    // The products whose codes hold one of the codes.
    virtual QString kodKumesi(const QStringList &kodlar) const = 0;
    // The products of the OEM numbers holding one of the codes.
    virtual QString oemKumesi(const QStringList &kodlar) const = 0;

    // Every member of the equivalence groups in which a product's code holds one of the codes.
    QString grupKumesi(const QStringList &kodlar) const
    {
        const QString gruplar = QStringLiteral("SELECT g.MUADILID FROM TB_STOKSABIT g WHERE %1 IN (%2) AND g.MUADILID > 0")
                                    .arg(anahtar(QStringLiteral("g")), kodKumesi(kodlar));
        return QStringLiteral("SELECT %1 FROM TB_STOKSABIT u WHERE u.MUADILID IN (%2)").arg(anahtar(QStringLiteral("u")), gruplar);
    }

protected:
    QString anahtar(const QString &takmaAd) const { return m_l.satirAnahtari(takmaAd, QStringLiteral("STOK_KODU")); }

    ProsedurBaglami &m_b;
    Degerler &m_d;
    const MotorLehcesi &m_l;
};

// SQLite: FTS5 trigram tables beside the products (ix_stoksabit_arama on both keys,
// ix_stoksabit_kodarama on the codes) and the OEM numbers (ix_stokoem_anahtar). Their
// MATCH stops at a LIMIT, so a count costs no more than toplamaSiniri rows.
class SqliteAdayIndeksi final : public AdayIndeksi
{
public:
    using AdayIndeksi::AdayIndeksi;

    long long kelimeleriSay(QList<Kelime> &kelimeler, const std::function<bool(Kelime &)> &dizinden) override
    {
        for (Kelime &k : kelimeler) {
            // A name word no code holds is counted in the vocabulary, not in the text index.
            if (AramaSozlugu::dizinKelimesiMi(k.metin) && k.kod == k.metin) {
                k.kodda = kodSay(k.kod);
                k.oemde = oemSay(k.kod);
                if (k.kodda + k.oemde == 0 && dizinden(k)) {
                    if (k.bos())
                        break;
                    continue;
                }
            }
            k.dogrudan = kelimeSay({&k});
            if (!k.kod.isEmpty() && k.dogrudan > 0)
                k.kodda = kodSay(k.kod);
            if (!k.kod.isEmpty())
                k.oemde = oemSay(k.kod);
            if (k.bos())
                break;
        }
        return -1;
    }

    int kelimeSay(const QList<const Kelime *> &kelimeler) override
    {
        // The rowids come along as a JSON array: when the count is complete they are the
        // candidates, and gathering them needs no second trigram query (tens of ms for two
        // broad words).
        const QString fts = ftsKelimeler(kelimeler);
        QSqlQuery q = m_b.calistir(QStringLiteral("SELECT COUNT(*), json_group_array(rowid) FROM (SELECT rowid FROM"
                                                  " ix_stoksabit_arama WHERE ix_stoksabit_arama MATCH :SAY_IFADE LIMIT %1) x")
                                       .arg(toplamaSiniri.load()),
                                   {{QStringLiteral("SAY_IFADE"), fts}});
        const int adet = q.next() ? q.value(0).toInt() : 0;
        if (adet < toplamaSiniri.load())
            m_bulunanlar.insert(fts, q.value(1).toString());
        return adet;
    }

    int kodSay(const QString &kod) override
    {
        return say(QStringLiteral("SELECT 1 FROM ix_stoksabit_kodarama WHERE ix_stoksabit_kodarama MATCH :SAY_IFADE"),
                   {{QStringLiteral("SAY_IFADE"), ifade(kod)}});
    }

    int oemSay(const QString &kod) override
    {
        return say(QStringLiteral("SELECT 1 FROM ix_stokoem_anahtar WHERE ix_stokoem_anahtar MATCH :SAY_IFADE"),
                   {{QStringLiteral("SAY_IFADE"), ifade(kod)}});
    }

    QString kelimeKumesi(const QList<const Kelime *> &kelimeler) const override
    {
        const QString fts = ftsKelimeler(kelimeler);
        const auto bulunan = m_bulunanlar.constFind(fts);
        if (bulunan != m_bulunanlar.cend())
            return QStringLiteral("SELECT value FROM json_each(%1)").arg(m_d.ekle(QStringLiteral("ARAMA_ADAY"), *bulunan));
        return QStringLiteral("SELECT rowid FROM ix_stoksabit_arama WHERE ix_stoksabit_arama MATCH %1")
            .arg(m_d.ekle(QStringLiteral("ARAMA_FTS"), fts));
    }

    QString kodKumesi(const QStringList &kodlar) const override
    {
        return QStringLiteral("SELECT rowid FROM ix_stoksabit_kodarama WHERE ix_stoksabit_kodarama MATCH %1")
            .arg(kodIfadesiYeri(kodlar));
    }

    QString oemKumesi(const QStringList &kodlar) const override
    {
        return QStringLiteral("SELECT u.rowid FROM TB_STOKSABIT u WHERE u.STOK_KODU IN (SELECT o.STOK_KODU FROM"
                              " tb_stokoem o WHERE o.rowid IN (SELECT rowid FROM ix_stokoem_anahtar"
                              " WHERE ix_stokoem_anahtar MATCH %1))")
            .arg(kodIfadesiYeri(kodlar));
    }

private:
    // Rows of a SELECT, counted up to toplamaSiniri.
    int say(const QString &select, const QVariantMap &p)
    {
        QSqlQuery q = m_b.calistir(QStringLiteral("SELECT COUNT(*) FROM (%1 LIMIT %2) x").arg(select).arg(toplamaSiniri.load()),
                                   p);
        return q.next() ? q.value(0).toInt() : 0;
    }

    // The words together, each in either key as it is written or as a code.
    static QString ftsKelimeler(const QList<const Kelime *> &kelimeler)
    {
        QStringList parcalar;
        for (const Kelime *k : kelimeler)
            parcalar << (k->kod.isEmpty() || k->kod == k->metin
                             ? ifade(k->metin)
                             : QStringLiteral("(%1 OR %2)").arg(ifade(k->metin), ifade(k->kod)));
        return parcalar.join(QStringLiteral(" AND "));
    }

    // Any of the codes, each as a literal phrase.
    QString kodIfadesiYeri(const QStringList &kodlar) const
    {
        QStringList ifadeler;
        for (const QString &k : kodlar)
            ifadeler << ifade(k);
        return m_d.ekle(QStringLiteral("ARAMA_FTS"), ifadeler.join(QStringLiteral(" OR ")));
    }

    QHash<QString, QString> m_bulunanlar; // text-index query -> all its rowids (JSON)
};

// PostgreSQL: GIN indexes of pg_trgm on the keys, which LIKE '%text%' uses.
//
// A trigram index cannot stop counting early (a broad word would cost the whole bitmap of
// its matches before the search even starts), and a LIMIT lets the planner walk a whole
// index for a text that occurs nowhere. So a count there is an estimate from a sample of
// the table's pages; only what the sample does not meet at all (a few products, or none)
// is counted exactly, on the index.
class PostgresAdayIndeksi final : public AdayIndeksi
{
public:
    using AdayIndeksi::AdayIndeksi;

    // The counts of every word from one sample of each table (products, OEM numbers), and
    // the exact count on the index where the sample met nothing.
    long long kelimeleriSay(QList<Kelime> &kelimeler, const std::function<bool(Kelime &)> &dizinden) override
    {
        QVariantMap p;
        QStringList urunde, oemde, hepsi;
        auto toplam = [](const QString &kosul) { return QStringLiteral("SUM(CASE WHEN %1 THEN 1 ELSE 0 END)").arg(kosul); };
        for (int i = 0; i < kelimeler.size(); ++i) {
            const Kelime &k = kelimeler[i];
            p.insert(QStringLiteral("SAY_KELIME%1").arg(i), k.metin);
            p.insert(QStringLiteral("SAY_KOD%1").arg(i), k.kod);
            QString kelime = QStringLiteral("CHARINDEX(:SAY_KELIME%1, a.ARAMA_ANAHTARI) > 0").arg(i);
            const QString kod = QStringLiteral("CHARINDEX(:SAY_KOD%1, a.KOD_ANAHTARI) > 0").arg(i);
            if (!k.kod.isEmpty())
                kelime = QStringLiteral("(%1 OR %2)").arg(kelime, kod);
            urunde << toplam(kelime) << toplam(k.kod.isEmpty() ? QStringLiteral("1 = 0") : kod);
            oemde << toplam(k.kod.isEmpty() ? QStringLiteral("1 = 0")
                                            : QStringLiteral("CHARINDEX(:SAY_KOD%1, a.OEM_ANAHTARI) > 0").arg(i));
            hepsi << kelime;
        }
        urunde << toplam(hepsi.join(QStringLiteral(" AND ")));
        auto ornek = [&](const QString &tablo, const QStringList &kolonlar) {
            QSqlQuery q = m_b.calistir(QStringLiteral("SELECT %1 FROM %2 a TABLESAMPLE SYSTEM (%3) REPEATABLE (0)")
                                           .arg(kolonlar.join(QStringLiteral(", ")), tablo)
                                           .arg(pgOrnekYuzdesi),
                                       p);
            QList<int> sayilar;
            const bool var = q.next();
            for (int i = 0; i < kolonlar.size(); ++i)
                sayilar << (var ? q.value(i).toInt() * (100 / pgOrnekYuzdesi) : 0);
            return sayilar;
        };
        const QList<int> u = ornek(QStringLiteral("TB_STOKSABIT"), urunde), o = ornek(QStringLiteral("tb_stokoem"), oemde);
        for (int i = 0; i < kelimeler.size(); ++i) {
            Kelime &k = kelimeler[i];
            k.dogrudan = u[2 * i] > 0 ? u[2 * i] : kelimeSay({&k});
            if (k.kod.isEmpty())
                continue;
            const QVariantMap d{{QStringLiteral("SAY_DESEN"), icerenDesen(k.kod)}};
            k.kodda = u[2 * i + 1] > 0 || k.dogrudan == 0
                          ? u[2 * i + 1]
                          : tam(QStringLiteral("TB_STOKSABIT"), QStringLiteral("a.KOD_ANAHTARI LIKE :SAY_DESEN ESCAPE '\\'"), d);
            k.oemde = o[i] > 0 ? o[i]
                               : tam(QStringLiteral("tb_stokoem"), QStringLiteral("a.OEM_ANAHTARI LIKE :SAY_DESEN ESCAPE '\\'"), d);
            if (k.kodda + k.oemde == 0 && AramaSozlugu::dizinKelimesiMi(k.metin) && k.kod == k.metin)
                dizinden(k);
        }
        return u.constLast();
    }

    // Exact, on the index: for words rare enough to be missing from the sample.
    int kelimeSay(const QList<const Kelime *> &kelimeler) override
    {
        QVariantMap p;
        QStringList kosullar;
        for (const Kelime *k : kelimeler)
            kosullar << kelimeDeseni(QStringLiteral("a"), *k, [&](const QString &m) {
                const QString ad = QStringLiteral("SAY_DESEN%1").arg(p.size());
                p.insert(ad, icerenDesen(m));
                return QLatin1Char(':') + ad;
            });
        return tam(QStringLiteral("TB_STOKSABIT"), kosullar.join(QStringLiteral(" AND ")), p);
    }

    int kodSay(const QString &kod) override
    {
        return ornekteSay(QStringLiteral("TB_STOKSABIT"), QStringLiteral("CHARINDEX(:SAY_KOD, a.KOD_ANAHTARI) > 0"),
                          QStringLiteral("a.KOD_ANAHTARI LIKE :SAY_DESEN ESCAPE '\\'"),
                          {{QStringLiteral("SAY_KOD"), kod}, {QStringLiteral("SAY_DESEN"), icerenDesen(kod)}});
    }

    int oemSay(const QString &kod) override
    {
        return ornekteSay(QStringLiteral("tb_stokoem"), QStringLiteral("CHARINDEX(:SAY_KOD, a.OEM_ANAHTARI) > 0"),
                          QStringLiteral("a.OEM_ANAHTARI LIKE :SAY_DESEN ESCAPE '\\'"),
                          {{QStringLiteral("SAY_KOD"), kod}, {QStringLiteral("SAY_DESEN"), icerenDesen(kod)}});
    }

    QString kelimeKumesi(const QList<const Kelime *> &kelimeler) const override
    {
        QStringList kosullar;
        for (const Kelime *k : kelimeler)
            kosullar << kelimeDeseni(QStringLiteral("a"), *k, [this](const QString &m) { return desenYeri(m); });
        return QStringLiteral("SELECT a.STOK_KODU FROM TB_STOKSABIT a WHERE %1").arg(kosullar.join(QStringLiteral(" AND ")));
    }

    QString kodKumesi(const QStringList &kodlar) const override
    {
        return QStringLiteral("SELECT a.STOK_KODU FROM TB_STOKSABIT a WHERE %1")
            .arg(kodDesenleri(QStringLiteral("a.KOD_ANAHTARI"), kodlar));
    }

    QString oemKumesi(const QStringList &kodlar) const override
    {
        return QStringLiteral("SELECT o.STOK_KODU FROM tb_stokoem o WHERE %1")
            .arg(kodDesenleri(QStringLiteral("o.OEM_ANAHTARI"), kodlar));
    }

private:
    // An estimate from the sample (ornekte on the row a), or the exact count on the index
    // (indekste) when the sample meets nothing.
    int ornekteSay(const QString &tablo, const QString &ornekte, const QString &indekste, const QVariantMap &p)
    {
        QSqlQuery q = m_b.calistir(QStringLiteral("SELECT COUNT(*) * %3 FROM %1 a TABLESAMPLE SYSTEM (%4) REPEATABLE (0)"
                                                  " WHERE %2")
                                       .arg(tablo, ornekte)
                                       .arg(100 / pgOrnekYuzdesi)
                                       .arg(pgOrnekYuzdesi),
                                   p);
        if (q.next() && q.value(0).toInt() > 0)
            return q.value(0).toInt();
        return tam(tablo, indekste, p);
    }

    int tam(const QString &tablo, const QString &indekste, const QVariantMap &p)
    {
        QSqlQuery q = m_b.calistir(QStringLiteral("SELECT COUNT(*) FROM %1 a WHERE %2").arg(tablo, indekste), p);
        return q.next() ? q.value(0).toInt() : 0;
    }

    // One word in the keys of a, as LIKE for pg_trgm.
    template<typename Yer>
    static QString kelimeDeseni(const QString &a, const Kelime &k, Yer &&yer)
    {
        QString s = QStringLiteral("%1.ARAMA_ANAHTARI LIKE %2 ESCAPE '\\'").arg(a, yer(k.metin));
        if (!k.kod.isEmpty())
            s = QStringLiteral("(%1 OR %2.KOD_ANAHTARI LIKE %3 ESCAPE '\\')").arg(s, a, yer(k.kod));
        return s;
    }

    QString desenYeri(const QString &metin) const { return m_d.ekle(QStringLiteral("ARAMA_DESEN"), icerenDesen(metin)); }

    // The key holds any of the codes, as LIKE for pg_trgm.
    QString kodDesenleri(const QString &anahtar, const QStringList &kodlar) const
    {
        QStringList kosullar;
        for (const QString &k : kodlar)
            kosullar << QStringLiteral("%1 LIKE %2 ESCAPE '\\'").arg(anahtar, desenYeri(k));
        return kosullar.join(QStringLiteral(" OR "));
    }
};

std::unique_ptr<AdayIndeksi> AdayIndeksi::icin(ProsedurBaglami &b, Degerler &d)
{
    switch (b.baglanti().motor()) {
    case Motor::PostgreSQL:
        return std::make_unique<PostgresAdayIndeksi>(b, d);
    case Motor::SQLite:
        break;
    }
    return std::make_unique<SqliteAdayIndeksi>(b, d);
}

// The codes of the products holding any of the vocabulary words (bound values yerler), each
// once, in code order (descending: ters), from the word index; the first sinir of them when
// sinir is above 0. Several words: SQLite merges the compound SELECT's ordered lists as they
// are read, dropping repeats; PostgreSQL merges them (Merge Append) and drops repeats as they
// pass (Unique).
QString dizinKodlari(Motor motor, const QStringList &yerler, bool ters, int sinir = 0)
{
    const QString yon = ters ? QStringLiteral(" DESC") : QString();
    const QString limit = sinir > 0 ? QStringLiteral(" LIMIT %1").arg(sinir) : QString();
    QStringList listeler;
    for (const QString &y : yerler)
        listeler << QStringLiteral("SELECT STOK_KODU FROM tb_aramakelime WHERE KELIME = %1").arg(y);
    if (listeler.size() == 1)
        return listeler.first() + QStringLiteral(" ORDER BY STOK_KODU") + yon + limit;
    if (motor == Motor::PostgreSQL) {
        // Each list a subquery ordered on its own: only so does the planner see them in
        // order and merge them (the lists of one flat UNION ALL it would sort whole).
        QStringList sirali;
        for (const QString &l : std::as_const(listeler))
            sirali << QStringLiteral("(%1 ORDER BY STOK_KODU%2 OFFSET 0)").arg(l, yon);
        return QStringLiteral("SELECT DISTINCT u.STOK_KODU FROM (%1) u ORDER BY u.STOK_KODU%2%3")
            .arg(sirali.join(QStringLiteral(" UNION ALL ")), yon, limit);
    }
    return listeler.join(QStringLiteral(" UNION ")) + QStringLiteral(" ORDER BY 1") + yon + limit;
}

// The quick search of one call: its words, the whole text as a code, and the statements
// that find and check its matches on the connection's engine.
class HizliArama
{
public:
    // yuruyebilir: the last rank may be read in code order from the word index (not when
    // the result is ordered by another column).
    HizliArama(ProsedurBaglami &b, Degerler &d, const QString &metin, bool yuruyebilir)
        : m_b(b), m_d(d), m_l(MotorLehcesi::icin(b.baglanti().motor())), m_indeks(AdayIndeksi::icin(b, d)),
          m_yuruyebilir(yuruyebilir)
    {
        const QString katli = engChange(metin).trimmed();
        m_kod = ayraclarsiz(katli);
        static const QRegularExpression bosluk(QStringLiteral("\\s+"));
        const QStringList parcalar = katli.split(bosluk, Qt::SkipEmptyParts);
        // A code typed with blanks, dashes, dots or slashes ("0 986 166 655") is one code: when
        // the text without them is found in a code or an OEM number, it is searched as that
        // code alone, not as several words that would each match thousands of products.
        // Name words alone ("fren balatası nissan") are no code typed in pieces: the costly look
        // for the joined text in the codes is spared.
        if (karakterSayisi(m_kod) >= enKisaKelime && m_kod != katli && !adKelimeleri(parcalar)) {
            m_kodda = m_indeks->kodSay(m_kod);
            m_oemde = m_indeks->oemSay(m_kod);
            m_kodYolu = m_kodda + m_oemde > 0;
        }
        if (!m_kodYolu) {
            QStringList gorulen;
            for (const QString &parca : parcalar) {
                if (karakterSayisi(parca) < enKisaKelime) {
                    // Too short for the text index ("ön", "H7"): it still narrows the result,
                    // checked on every candidate.
                    if (!m_kisalar.contains(parca))
                        m_kisalar << parca;
                    continue;
                }
                const QString kelime = robot(parca);
                if (gorulen.contains(kelime))
                    continue;
                gorulen << kelime;
                const QString kod = ayraclarsiz(kelime);
                Kelime k;
                k.metin = kelime;
                k.kod = karakterSayisi(kod) >= enKisaKelime ? kod : QString();
                m_kelimeler.append(k);
            }
            say();
        }
        // Only short words: nothing for the index to gather from, the products are scanned.
        m_toplanir = (m_kodYolu || !m_surucu.isEmpty()) && tahmin() < toplamaSiniri.load();
        // A name word no code holds: its products in code order from the word index, the
        // other words checked on each, until a screen is full. It beats a scan of the
        // catalogue always, and gathering when the word is alone.

        // The manufacturer codes and OEM numbers that hold the text as a whole code, for the
        // ranking (exact, then starting with it).
        if (karakterSayisi(m_kod) >= enKisaKelime) {
            // What the word counts already say is not counted again: a text of one word is
            // that code, and a manufacturer code holding it is in the codes.
            const Kelime *tek = m_kelimeler.size() == 1 && m_kelimeler.first().kod == m_kod ? &m_kelimeler.first() : nullptr;
            const bool koddaYok = m_kodYolu ? m_kodda == 0 : tek && (tek->dogrudan == 0 || tek->kodda == 0);
            m_ureticide = !koddaYok && onekVar(QStringLiteral("TB_STOKSABIT"), ureticiKodu(QStringLiteral("t")));
            const bool oemdeYok = m_kodYolu ? m_oemde == 0 : tek && tek->oemde == 0;
            m_oemOnek = !oemdeYok && onekVar(QStringLiteral("tb_stokoem"), QStringLiteral("t.OEM_ANAHTARI"));
        }
    }

    // Nothing can match: neither a word nor a code to look for.
    bool bos() const { return m_kod.isEmpty() && m_kelimeler.isEmpty() && m_kisalar.isEmpty(); }
    // The text without separators, compared with the codes for the ranking.
    const QString &kod() const { return m_kod; }
    // Whether anything but a code prefix can match.
    bool sonSiraVar() const
    {
        return m_kodYolu || (!m_kelimelerBos && (!m_kelimeler.isEmpty() || !m_kisalar.isEmpty()));
    }
    bool toplanir() const { return m_toplanir; }
    // Whether the last rank walks the products of one word in the word index.
    bool yurunur() const { return m_yuruyus != nullptr; }
    // The vocabulary words of that word, as bound values.
    QStringList yuruyusKelimeleri() const
    {
        QStringList yerler;
        for (const QString &k : m_yuruyus->dizin)
            yerler << m_d.ekle(QStringLiteral("DIZIN_KELIME"), k);
        return yerler;
    }

    // Whether a manufacturer code or an OEM number may start with the text.
    bool digerKodlardaVar() const { return m_ureticide || m_oemOnek; }
    bool ureticideVar() const { return m_ureticide; }
    bool oemdeVar() const { return m_oemOnek; }

    // The manufacturer code or an OEM number of the product a is the text exactly.
    QString digerKodTam(const QString &a)
    {
        QStringList yollar;
        if (m_ureticide)
            yollar << QStringLiteral("%1 = %2").arg(ureticiKodu(a), m_d.ekle(QStringLiteral("ARAMA_KOD"), m_kod));
        if (m_oemOnek)
            yollar << m_l.varMi(QStringLiteral("SELECT 1 FROM tb_stokoem o WHERE o.STOK_KODU = %1.STOK_KODU"
                                               " AND o.OEM_ANAHTARI = %2")
                                    .arg(a, m_d.ekle(QStringLiteral("ARAMA_KOD"), m_kod)));
        return yollar.isEmpty() ? QStringLiteral("1 = 0") : QStringLiteral("(%1)").arg(yollar.join(QStringLiteral(" OR ")));
    }

    // The manufacturer code of the product a starts with the text.
    QString ureticiBasliyor(const QString &a)
    {
        if (!m_ureticide)
            return QStringLiteral("1 = 0");
        return QStringLiteral("LEFT(%1, %2) = %3")
            .arg(ureticiKodu(a))
            .arg(karakterSayisi(m_kod))
            .arg(m_d.ekle(QStringLiteral("ARAMA_KOD"), m_kod));
    }

    // An OEM number of the product a starts with the text.
    QString oemBasliyor(const QString &a)
    {
        if (!m_oemOnek)
            return QStringLiteral("1 = 0");
        return m_l.varMi(QStringLiteral("SELECT 1 FROM tb_stokoem o WHERE o.STOK_KODU = %1.STOK_KODU"
                                        " AND LEFT(o.OEM_ANAHTARI, %2) = %3")
                             .arg(a)
                             .arg(karakterSayisi(m_kod))
                             .arg(m_d.ekle(QStringLiteral("ARAMA_KOD"), m_kod)));
    }

    // The manufacturer code or an OEM number of the product a starts with the text.
    QString digerKodBasliyor(const QString &a)
    {
        QStringList yollar;
        if (m_ureticide)
            yollar << ureticiBasliyor(a);
        if (m_oemOnek)
            yollar << oemBasliyor(a);
        return yollar.isEmpty() ? QStringLiteral("1 = 0") : QStringLiteral("(%1)").arg(yollar.join(QStringLiteral(" OR ")));
    }

    // The conditions that walk the manufacturer codes starting with the text along their
    // index (ix_stoksabit_uretici_anahtar), in that order, on the products a.
    QStringList ureticiAraligi(const QString &a) { return onekAraligi(ureticiKodu(a), m_d); }

    // The manufacturer part of the code key of the products a, as its index holds it.
    QString ureticiKodu(const QString &a) const { return m_l.ikinciParca(a + QLatin1String(".KOD_ANAHTARI")); }

    // The keys of the products with an OEM number starting with the text, from the index of
    // the numbers (ix_stokoem_oem).
    QString oemAdaylari()
    {
        return QStringLiteral("SELECT %1 FROM TB_STOKSABIT u WHERE u.STOK_KODU IN (SELECT o.STOK_KODU FROM tb_stokoem o WHERE %2)")
            .arg(m_l.satirAnahtari(QStringLiteral("u"), QStringLiteral("STOK_KODU")),
                 oemAraligi(QStringLiteral("o")).join(QStringLiteral(" AND ")));
    }

    // The OEM numbers o starting with the text, as a range of their index.
    QStringList oemAraligi(const QString &o) { return onekAraligi(o + QLatin1String(".OEM_ANAHTARI"), m_d); }

    // The conditions that the key expression ifade starts with the text: a range of an index
    // on it, and the prefix itself (the range alone is exact only in byte order).
    QStringList onekAraligi(const QString &ifade, Degerler &d) const
    {
        const QString kod = d.ekle(QStringLiteral("ARAMA_KOD"), m_kod);
        QStringList kosullar{QStringLiteral("%1 >= %2").arg(ifade, kod),
                             QStringLiteral("LEFT(%1, %2) = %3").arg(ifade).arg(karakterSayisi(m_kod)).arg(kod)};
        if (const QString ust = ustSinir(m_kod); !ust.isEmpty())
            kosullar << QStringLiteral("%1 < %2").arg(ifade, d.ekle(QStringLiteral("ARAMA_KOD"), ust));
        return kosullar;
    }

    // Whether some key of the table (alias t) starts with the text: one probe of the index
    // on the key expression ifade. Ordered by it, so that the engine takes the index's range
    // whatever it guesses of the range's size.
    bool onekVar(const QString &tablo, const QString &ifade)
    {
        Degerler d;
        QSqlQuery q = m_b.calistir(QStringLiteral("SELECT 1 FROM %1 t WHERE %2 ORDER BY %3 LIMIT 1")
                                       .arg(tablo, onekAraligi(ifade, d).join(QStringLiteral(" AND ")), ifade),
                                   d.harita());
        return q.next();
    }

    // The keys of the products whose stock code is the text exactly, or whose other codes
    // may be: the candidates of the first rank.
    QString tamAdaylari(const QString &tam, const QString &tamUst)
    {
        const QString anahtar = m_l.satirAnahtari(QStringLiteral("t"), QStringLiteral("STOK_KODU"));
        QString kume = QStringLiteral("SELECT %1 FROM TB_STOKSABIT t WHERE t.KOD_ANAHTARI >= %2 AND t.KOD_ANAHTARI < %3")
                           .arg(anahtar, tam, tamUst);
        if (m_ureticide)
            kume += QStringLiteral(" UNION SELECT %1 FROM TB_STOKSABIT t WHERE %2 = %3")
                        .arg(anahtar, ureticiKodu(QStringLiteral("t")), m_d.ekle(QStringLiteral("ARAMA_KOD"), m_kod));
        if (m_oemOnek)
            kume += QStringLiteral(" UNION ") + oemAdaylari();
        return kume;
    }

    // The condition that a product (alias a) matches, on its keys alone (the columns of
    // ix_stoksabit_sira), so a scan can check it without reading the row.
    QString kosul(const QString &a)
    {
        if (m_kodYolu)
            return QStringLiteral("(%1)").arg(kodKosulu(a, m_kod, m_kodda, m_oemde));
        if (m_kelimelerBos || (m_kelimeler.isEmpty() && m_kisalar.isEmpty()))
            return QStringLiteral("1 = 0");
        // The rarest word first: on most rows of a scan its check fails and ends the others.
        QList<const Kelime *> sirali;
        for (const Kelime &k : std::as_const(m_kelimeler))
            sirali << &k;
        std::stable_sort(sirali.begin(), sirali.end(), [](const Kelime *x, const Kelime *y) { return x->tahmin() < y->tahmin(); });
        QStringList kelimeler;
        for (const Kelime *k : std::as_const(sirali))
            kelimeler << QLatin1Char('(') + kelimeKosulu(a, *k) + QLatin1Char(')');
        for (const QString &k : std::as_const(m_kisalar))
            kelimeler << QLatin1Char('(') + kisaKelimeKosulu(a, k) + QLatin1Char(')');
        return QStringLiteral("(%1)").arg(kelimeler.join(QStringLiteral(" AND ")));
    }

    // The keys (MotorLehcesi::satirAnahtari) of a superset of the matches, from the text
    // indexes; only when toplanir().
    QString adaylar() const
    {
        QStringList kodlar, oemler;
        if (m_kodYolu) {
            if (m_kodda > 0)
                kodlar << m_kod;
            if (m_oemde > 0)
                oemler << m_kod;
        }
        for (const Kelime *k : m_surucu) {
            if (k->kodda > 0)
                kodlar << k->kod;
            if (k->oemde > 0)
                oemler << k->kod;
        }
        QStringList kumeler;
        if (!m_surucu.isEmpty())
            kumeler << m_indeks->kelimeKumesi(m_surucu); // a word's code form included
        if (m_kodYolu && m_kodda > 0)
            kumeler << m_indeks->kodKumesi({m_kod});
        if (!kodlar.isEmpty())
            kumeler << m_indeks->grupKumesi(kodlar);
        if (!oemler.isEmpty())
            kumeler << m_indeks->oemKumesi(oemler);
        return kumeler.join(QStringLiteral(" UNION "));
    }

private:
    // The correct form of a misspelling the search robot knows (the first of several).
    QString robot(const QString &kelime)
    {
        QVariantMap p{{QStringLiteral("ROBOT_KELIME"), kelime}};
        QSqlQuery q = m_b.calistir(QStringLiteral("SELECT MIN(qf_EngChange(d_kelime, '')) FROM tb_robot"
                                                  " WHERE qf_EngChange(y_kelime, '') = :ROBOT_KELIME"
                                                  " AND COALESCE(d_kelime, '') <> ''"),
                                   p);
        const QString dogru = q.next() ? q.value(0).toString() : QString();
        if (!dogru.isEmpty())
            return dogru;
        // A misspelling with a suffix ("BALETASI"): the longest listed misspelling of four or
        // more letters the word starts with is put right, the suffix kept ("BALATASI").
        QSqlQuery onek = m_b.calistir(QStringLiteral("SELECT r.Y, MIN(r.D) FROM (SELECT qf_EngChange(y_kelime, '') AS Y,"
                                                     " qf_EngChange(d_kelime, '') AS D FROM tb_robot"
                                                     " WHERE COALESCE(d_kelime, '') <> '') r"
                                                     " WHERE LENGTH(r.Y) >= 4 AND LENGTH(r.Y) < LENGTH(CAST(:ROBOT_KELIME AS VARCHAR(400)))"
                                                     " AND SUBSTR(CAST(:ROBOT_KELIME AS VARCHAR(400)), 1, LENGTH(r.Y)) = r.Y"
                                                     " GROUP BY r.Y ORDER BY LENGTH(r.Y) DESC LIMIT 1"),
                                      p);
        if (!onek.next())
            return kelime;
        return onek.value(1).toString() + kelime.mid(onek.value(0).toString().size());
    }

    // The vocabulary words holding a word found in no code, and the products they count
    // (an upper bound: a product holding two of them counts twice; exact at zero). False
    // when the word is in too many of them to walk.
    bool dizindenSay(Kelime &k)
    {
        QSqlQuery q = m_b.calistir(QStringLiteral("SELECT s.KELIME, s.ADET FROM tb_aramasozluk s WHERE %1")
                                       .arg(m_l.icerir(QStringLiteral("s.KELIME"), QStringLiteral(":DIZIN_KELIME"))),
                                   {{QStringLiteral("DIZIN_KELIME"), k.metin}});
        QStringList kelimeler;
        long long adet = 0;
        while (q.next()) {
            if (kelimeler.size() == dizinKelimeSiniri)
                return false;
            kelimeler << q.value(0).toString();
            adet += q.value(1).toLongLong();
        }
        k.dizinde = true;
        k.dizin = kelimeler;
        k.dogrudan = int(qMin<long long>(adet, std::numeric_limits<int>::max()));
        return true;
    }

    // Of the words the word index holds, the one along whose list matches of every word come
    // soonest (most of them among its first products), if any comes soon enough. Products
    // are often grouped by brand in the codes, so the first products of one word's list may
    // hold none of another word that the next list starts with.
    const Kelime *enYakinYuruyus()
    {
        QList<const Kelime *> adaylar;
        for (const Kelime &k : std::as_const(m_kelimeler))
            if (k.dizinde)
                adaylar << &k;
        std::stable_sort(adaylar.begin(), adaylar.end(), [](const Kelime *a, const Kelime *b) { return a->dogrudan < b->dogrudan; });
        const Kelime *en = nullptr;
        int enCok = yuruyusOrnekEslesmesi - 1;
        for (const Kelime *k : adaylar.mid(0, yuruyusOrnekSayisi))
            if (const int n = ornekEslesmesi(*k); n > enCok) {
                enCok = n;
                en = k;
            }
        return en;
    }

    // How many of the first products of the word k's list (yuruyusOrnegi) hold every word.
    int ornekEslesmesi(const Kelime &k)
    {
        Degerler d;
        QStringList yerler;
        for (const QString &t : k.dizin)
            yerler << d.ekle(QStringLiteral("ORNEK_KELIME"), t);
        QStringList kelimeler;
        for (const Kelime &w : std::as_const(m_kelimeler))
            kelimeler << m_l.icerir(QStringLiteral("c.ARAMA_ANAHTARI"), d.ekle(QStringLiteral("ORNEK_ARANAN"), w.metin));
        QSqlQuery q = m_b.calistir(QStringLiteral("SELECT COUNT(*) FROM (%1) k JOIN TB_STOKSABIT c ON c.STOK_KODU = k.STOK_KODU"
                                                  " WHERE %2")
                                       .arg(dizinKodlari(m_b.baglanti().motor(), yerler, false, yuruyusOrnegi),
                                            kelimeler.join(QStringLiteral(" AND "))),
                                   d.harita());
        return q.next() ? q.value(0).toInt() : 0;
    }

    // Counts what the indexes reach for every word and picks the words to gather from: the
    // most selective one, or all of them together when that is fewer.
    void say()
    {
        if (m_kelimeler.isEmpty())
            return;
        // -1: not known yet
        long long birlikte = m_indeks->kelimeleriSay(m_kelimeler, [this](Kelime &k) { return dizindenSay(k); });
        // A word found nowhere: no product has every word.
        for (const Kelime &k : std::as_const(m_kelimeler))
            m_kelimelerBos = m_kelimelerBos || k.bos();
        if (m_kelimelerBos)
            return;
        const Kelime *enAz = nullptr;
        for (const Kelime &k : std::as_const(m_kelimeler))
            if (!enAz || k.tahmin() < enAz->tahmin())
                enAz = &k;
        m_surucu = {enAz};
        m_surucuTahmini = enAz->tahmin();
        // A name word of the word index is walked when it is alone, or when the first products
        // of its list hold the other words often enough for a screen to be near; else the
        // words are gathered or scanned as below.
        if (m_yuruyebilir) {
            m_yuruyus = m_kelimeler.size() == 1 ? (m_kelimeler.first().dizinde ? &m_kelimeler.first() : nullptr)
                                                : enYakinYuruyus();
            if (m_yuruyus)
                return;
        }
        // Several broad words: their products together are counted to gather them when few.
        if (m_kelimeler.size() > 1 && m_surucuTahmini >= toplamaSiniri.load()) {
            QList<const Kelime *> hepsi;
            long long ek = 0;
            for (const Kelime &k : std::as_const(m_kelimeler)) {
                hepsi << &k;
                ek += k.oemde + grupBuyuklugu * k.kodda;
            }
            if (birlikte < 0) {
                birlikte = m_indeks->kelimeSay(hepsi);
                // Exact at zero: no product holds every word, and none can through its OEM
                // numbers or its equivalents' codes. Nothing left to gather or to scan.
                if (birlikte + ek == 0) {
                    m_kelimelerBos = true;
                    return;
                }
            }
            if (birlikte + ek < m_surucuTahmini) {
                m_surucu = hepsi;
                m_surucuTahmini = birlikte + ek;
            }
        }
    }

    long long tahmin() const
    {
        if (m_kodYolu)
            return (1LL + grupBuyuklugu) * m_kodda + m_oemde;
        return m_surucuTahmini;
    }

    // A word in the product a: in its keys, in one of its OEM numbers, in the code of an
    // equivalent. The last two only where the index found the word there at all.
    QString kelimeKosulu(const QString &a, const Kelime &k)
    {
        QStringList yollar;
        yollar << m_l.icerir(a + QLatin1String(".ARAMA_ANAHTARI"), m_d.ekle(QStringLiteral("ARAMA_KELIME"), k.metin));
        if (!k.kod.isEmpty() && k.kodda + k.oemde > 0)
            yollar << kodKosulu(a, k.kod, k.kodda, k.oemde);
        return yollar.join(QStringLiteral(" OR "));
    }

    // A short word in the product a: the start of a word of its keys (after a blank or a
    // separator: "ÖN" in "FREN DISKI ON", "H7" in "AMPUL H7"), or anywhere in its codes.
    // Anywhere in the name would let "ON" match every "MONTAJ" and "BALON".
    QString kisaKelimeKosulu(const QString &a, const QString &kelime)
    {
        const QString anahtar = a + QLatin1String(".ARAMA_ANAHTARI");
        QStringList yollar{QStringLiteral("LEFT(%1, %2) = %3")
                               .arg(anahtar)
                               .arg(karakterSayisi(kelime))
                               .arg(m_d.ekle(QStringLiteral("ARAMA_KISA"), kelime))};
        for (const char16_t ayrac : kelimeAyraclari)
            yollar << m_l.icerir(anahtar, m_d.ekle(QStringLiteral("ARAMA_KISA"), QChar(ayrac) + kelime));
        yollar << m_l.icerir(a + QLatin1String(".KOD_ANAHTARI"), m_d.ekle(QStringLiteral("ARAMA_KISA"), kelime));
        return yollar.join(QStringLiteral(" OR "));
    }

    // Whether every part of the text is a name word of the vocabulary as it stands.
    bool adKelimeleri(const QStringList &parcalar)
    {
        Degerler d;
        QStringList yerler;
        QSet<QString> gorulen;
        for (const QString &p : parcalar) {
            if (!AramaSozlugu::sozlukKelimesiMi(p))
                return false;
            if (!gorulen.contains(p)) {
                gorulen.insert(p);
                yerler << d.ekle(QStringLiteral("AD_KELIME"), p);
            }
        }
        QSqlQuery q = m_b.calistir(
            QStringLiteral("SELECT COUNT(*) FROM tb_aramasozluk WHERE KELIME IN (%1)").arg(yerler.join(QStringLiteral(", "))),
            d.harita());
        return q.next() && q.value(0).toInt() == yerler.size();
    }

    QString kodKosulu(const QString &a, const QString &kod, int kodda, int oemde)
    {
        // The counts are exact at zero (the indexes find a superset): a key no product's
        // code holds is not checked on every row of a scan.
        const QString d = m_d.ekle(QStringLiteral("ARAMA_KOD"), kod);
        QStringList yollar;
        if (kodda > 0)
            yollar << m_l.icerir(a + QLatin1String(".KOD_ANAHTARI"), d);
        if (oemde > 0)
            yollar << m_l.varMi(QStringLiteral("SELECT 1 FROM tb_stokoem o WHERE o.STOK_KODU = %1.STOK_KODU"
                                               " AND %2")
                                    .arg(a, m_l.icerir(QStringLiteral("o.OEM_ANAHTARI"), d)));
        if (kodda > 0)
            yollar << QStringLiteral("(%1.MUADILID > 0 AND %2)")
                          .arg(a, m_l.varMi(QStringLiteral("SELECT 1 FROM TB_STOKSABIT g WHERE g.MUADILID = %1.MUADILID"
                                                           " AND %2")
                                                .arg(a, m_l.icerir(QStringLiteral("g.KOD_ANAHTARI"), d))));
        return yollar.isEmpty() ? QStringLiteral("1 = 0") : yollar.join(QStringLiteral(" OR "));
    }

    ProsedurBaglami &m_b;
    Degerler &m_d;
    const MotorLehcesi &m_l;
    std::unique_ptr<AdayIndeksi> m_indeks;
    QString m_kod;
    QList<Kelime> m_kelimeler;
    QStringList m_kisalar; // words below enKisaKelime characters, folded
    bool m_kelimelerBos = false;
    bool m_kodYolu = false; // the text is a code typed with separators
    int m_kodda = 0, m_oemde = 0;
    // Whether a manufacturer code starts with the text; OEM numbers holding it (counted as
    // the index counts; exact at zero).
    bool m_ureticide = false;
    bool m_oemOnek = false;
    QList<const Kelime *> m_surucu; // the words the candidates are gathered from
    long long m_surucuTahmini = 0;
    bool m_toplanir = false;
    const bool m_yuruyebilir;
    const Kelime *m_yuruyus = nullptr; // the word walked in the word index
};

// The stock codes of a complementary list "('A-1','B-2')": every quoted text, '' standing
// for a quote; whatever lies outside the quotes is ignored.
QStringList tamamlayiciKodlari(const QString &liste)
{
    QStringList kodlar;
    const qsizetype n = liste.size();
    for (qsizetype i = 0; i < n && kodlar.size() < tamamlayiciSiniri; ++i) {
        if (liste[i] != u'\'')
            continue;
        QString kod;
        for (++i; i < n; ++i) {
            if (liste[i] == u'\'') {
                if (i + 1 < n && liste[i + 1] == u'\'') {
                    kod.append(u'\'');
                    ++i;
                    continue;
                }
                break;
            }
            kod.append(liste[i]);
        }
        if (!kod.isEmpty() && !kodlar.contains(kod))
            kodlar << kod;
    }
    return kodlar;
}

// The value of the stock-state list (S1 … S8) as the state code the figures give.
QString stokDurumKodu(const QString &deger)
{
    static const QHash<QString, QString> kodlar{
        {QStringLiteral("S1"), QStringLiteral("1VAR")}, {QStringLiteral("S2"), QStringLiteral("2KRT")},
        {QStringLiteral("S3"), QStringLiteral("3YOL")}, {QStringLiteral("S4"), QStringLiteral("4SU")},
        {QStringLiteral("S5"), QStringLiteral("5YOK")}, {QStringLiteral("S6"), QStringLiteral("3ARA")},
        {QStringLiteral("S7"), QStringLiteral("3MAL")}, {QStringLiteral("S8"), QStringLiteral("3TOP")}};
    const QString d = deger.trimmed().toUpper();
    return kodlar.value(d, d);
}

// The product card columns every rank member gives, in this order.
const char *const urunKolonlari[] = {"STOK_KODU",   "STOK_ADI",   "URETICI_KODU", "MARKA",     "SATIS_FIAT1",
                                     "KDV_ORANI",   "MUADILID",   "OLCU_BR1",     "BR1_PAYDA", "BR2_PAYDA",
                                     "DOVIZ_TIPI",  "DOVIZ_FIAT", "PUAN",         "RAF_KODU",  "RESIM_VAR",
                                     "ARAC_MARKA",  "YENI",       "FIYAT_DEGISIM_ZAMANI", "ASGARI_STOK", "FABRIKA_STOK"};

// What the price layer carries through (it reads STOK_KODU, SATIS_FIAT1, KDV_ORANI and MARKA
// itself), and what the stock layer carries through (it reads ASGARI_STOK and FABRIKA_STOK).
QStringList fiyatTasinanlari()
{
    QStringList l{QStringLiteral("SIRA"), QStringLiteral("SIRALAMA"), QStringLiteral("KDV")};
    for (const char *k : urunKolonlari)
        if (qstrcmp(k, "STOK_KODU") != 0 && qstrcmp(k, "SATIS_FIAT1") != 0 && qstrcmp(k, "KDV_ORANI") != 0)
            l << QLatin1String(k);
    return l;
}

QStringList stokTasinanlari()
{
    QStringList l = fiyatTasinanlari();
    l.removeAll(QStringLiteral("ASGARI_STOK"));
    l.removeAll(QStringLiteral("FABRIKA_STOK"));
    l << QStringLiteral("LISTE_FIAT") << QStringLiteral("KAMPANYA") << QStringLiteral("NETMALIYET")
      << QStringLiteral("KDVNETMALIYET");
    for (int i = 1; i <= 7; ++i)
        l << QStringLiteral("ORAN%1").arg(i);
    return l;
}

// The ranks of a search's rows (SIRA), in their order.
namespace Rank {
enum : int {
    Tam = 1,             // a code typed exactly: the stock code, the manufacturer code, an OEM number
    KodBasliyor = 2,     // stock codes starting with the text
    UreticiBasliyor = 3, // manufacturer codes starting with it, in their order
    OemBasliyor = 4,     // OEM numbers starting with it
    Diger = 5,           // every other match, by stock code
};
}

// While a search is built backwards (its last rows first, for a jump to the end), every
// rank member reads in descending order and the members come last to first: the engine
// then walks its indexes from the end and stops after the rows asked for.
thread_local bool tersten = false;

QString yon()
{
    return tersten ? QStringLiteral(" DESC") : QString();
}

// One rank member: SIRA, SIRALAMA (its order), the product columns of s.
QString uye(int sira, const QString &siralama, const QString &kaynak, const QStringList &kosullar)
{
    QStringList kolonlar;
    for (const char *k : urunKolonlari)
        kolonlar << QStringLiteral("s.") + QLatin1String(k);
    return QStringLiteral("SELECT * FROM (SELECT %1 AS SIRA, %2 AS SIRALAMA, %3, s.KDV_ORANI AS KDV FROM %4 WHERE %5"
                          " ORDER BY %6) r%1")
        .arg(QString::number(sira), siralama, kolonlar.join(QStringLiteral(", ")), kaynak,
             kosullar.join(QStringLiteral(" AND ")), siralama + yon());
}

// The columns of a rank member for the products s, all of one rank (an order of their own).
QString siraliUrunKolonlari()
{
    QStringList kolonlar{QString::number(Rank::Diger) + QStringLiteral(" AS SIRA"), QStringLiteral("s.STOK_KODU AS SIRALAMA")};
    for (const char *k : urunKolonlari)
        kolonlar << QStringLiteral("s.") + QLatin1String(k);
    kolonlar << QStringLiteral("s.KDV_ORANI AS KDV");
    return kolonlar.join(QStringLiteral(", "));
}

// How an engine keeps the ranks of a search in their order: the last rank read in code
// order as the grid reaches it, and the figures worked out row by row around the ranked
// products without a join that could reorder them.
class SiraliOkuma
{
public:
    using Eslesme = std::function<QString(const QString &)>;
    using Adaylar = std::function<QString()>;

    virtual ~SiraliOkuma() = default;
    static const SiraliOkuma &icin(Motor motor);

    // Settings of the connection (or of the search's transaction) before the statement runs.
    virtual void hazirla(ProsedurBaglami &b) const = 0;
    // The last rank's member: the products a (alias) for which eslesir(a) holds, in code
    // order, with the criteria on s; from the candidates' keys (adaylar) when toplanir, else
    // from a scan in code order.
    virtual QString sonSira(bool toplanir, const Adaylar &adaylar, const Eslesme &eslesir,
                            const QStringList &filtreler) const = 0;
    // The FROM item x of the grid's columns: the stock layer over the price layer over the
    // ranked products. fiyat and stok carry the layers' columns and fence.
    virtual QString rakamlar(const QString &siraliUrunler, UrunRakamlari::Urunler fiyat,
                             UrunRakamlari::Urunler stok) const = 0;
    // The products whose codes the ordered stream kodlar (STOK_KODU) gives, as rank-member
    // rows in that order, each product read by its key as it is reached.
    virtual QString sirayla(const QString &kodlar) const = 0;
    // The FROM item tablo read along its index indeks, so that its rows come in that index's
    // order without a sort.
    virtual QString indeksSirasiyla(const QString &tablo, const QString &indeks) const = 0;
    // Before a statement that walks such an index: makes the engine keep to the walk.
    virtual void indekseBagla(ProsedurBaglami &) const {}
    // The codes of the products holding any of the vocabulary words (bound values yerler),
    // each once, in code order, from the word index.
    virtual QString kelimeKodlari(const QStringList &yerler) const = 0;
    // The last rank's member walking those codes in their order: the products s for which
    // eslesir(s) holds, with the criteria on s.
    virtual QString kelimeYuruyusu(const QString &kodlar, const Eslesme &eslesir, const QStringList &filtreler) const = 0;
};

class SqliteSiraliOkuma final : public SiraliOkuma
{
public:
    void hazirla(ProsedurBaglami &) const override {}

    QString sonSira(bool toplanir, const Adaylar &adaylar, const Eslesme &eslesir,
                    const QStringList &filtreler) const override
    {
        if (toplanir) {
            // The candidates' codes that match, as a sorted set (an ephemeral index); the
            // rows are read in its order, each when it is reached.
            return uye(Rank::Diger, QStringLiteral("s.STOK_KODU"), QStringLiteral("TB_STOKSABIT s"),
                       QStringList{QStringLiteral("s.STOK_KODU IN (SELECT k.STOK_KODU FROM TB_STOKSABIT k"
                                                  " WHERE k.rowid IN (%1) AND %2)")
                                       .arg(adaylar(), eslesir(QStringLiteral("k")))}
                           + filtreler);
        }
        // The match is checked on the index entries; a row is read only when it matches.
        return uye(Rank::Diger, QStringLiteral("s.STOK_KODU"), QStringLiteral("TB_STOKSABIT s INDEXED BY ix_stoksabit_sira"),
                   QStringList{eslesir(QStringLiteral("s"))} + filtreler);
    }

    QString rakamlar(const QString &siraliUrunler, UrunRakamlari::Urunler fiyat,
                     UrunRakamlari::Urunler stok) const override
    {
        // SQLite runs a FROM subquery as a coroutine under the LEFT JOINs, rows in order,
        // unless it merges the subquery into the join, which forgets the subquery's ORDER
        // BY; a LIMIT (-1: none) rules that out.
        fiyat.kaynak = QStringLiteral("(%1 LIMIT -1) s").arg(siraliUrunler);
        stok.kaynak = QStringLiteral("(%1) s").arg(UrunRakamlari::fiyatlar(fiyat));
        return QStringLiteral("(%1) x").arg(UrunRakamlari::stoklar(stok));
    }

    // The ordered codes stay the outer loop (CROSS JOIN) and, with a LIMIT, a subquery of
    // their own that keeps its order.
    QString sirayla(const QString &kodlar) const override
    {
        return QStringLiteral("SELECT %1 FROM (%2 LIMIT -1) k CROSS JOIN TB_STOKSABIT s ON s.STOK_KODU = k.STOK_KODU")
            .arg(siraliUrunKolonlari(), kodlar);
    }

    QString indeksSirasiyla(const QString &tablo, const QString &indeks) const override
    {
        return QStringLiteral("%1 INDEXED BY %2").arg(tablo, indeks);
    }

    QString kelimeKodlari(const QStringList &yerler) const override
    {
        return dizinKodlari(Motor::SQLite, yerler, tersten);
    }

    // The codes stay the outer loop, as in sirayla.
    QString kelimeYuruyusu(const QString &kodlar, const Eslesme &eslesir, const QStringList &filtreler) const override
    {
        // The match is checked on the index that holds the keys (c); the row is read only
        // for a match.
        return QStringLiteral("SELECT * FROM (SELECT %1 FROM (%2 LIMIT -1) k CROSS JOIN TB_STOKSABIT c INDEXED BY"
                              " ix_stoksabit_sira ON c.STOK_KODU = k.STOK_KODU CROSS JOIN TB_STOKSABIT s"
                              " ON s.STOK_KODU = c.STOK_KODU WHERE %3) r%4")
            .arg(siraliUrunKolonlari(), kodlar,
                 (QStringList{eslesir(QStringLiteral("c"))} + filtreler).join(QStringLiteral(" AND ")),
                 QString::number(Rank::Diger));
    }
};

class PostgresSiraliOkuma final : public SiraliOkuma
{
public:
    // A statement of many small subqueries looks expensive to the planner, which would then
    // compile it to machine code first (hundreds of milliseconds for a first screen that
    // takes a few) or hand the ranks to parallel workers (which would interleave them). For
    // the search's own transaction when there is one (a cursor reading it in blocks), else
    // for the connection.
    void hazirla(ProsedurBaglami &b) const override
    {
        const QString kapsam = b.baglanti().islemde() ? QStringLiteral("LOCAL ") : QString();
        b.calistir(QStringLiteral("SET %1jit = off").arg(kapsam));
        b.calistir(QStringLiteral("SET %1max_parallel_workers_per_gather = 0").arg(kapsam));
    }

    // The matching codes in order, from the candidates joined by key or from an index-only
    // scan in code order (a plain index scan would read every row to check it), then each
    // row read by its key as it is reached.
    QString sonSira(bool toplanir, const Adaylar &adaylar, const Eslesme &eslesir,
                    const QStringList &filtreler) const override
    {
        const QString kodlar = toplanir
                                   ? QStringLiteral("SELECT k.STOK_KODU AS KOD FROM (%1) c JOIN TB_STOKSABIT k"
                                                    " ON k.STOK_KODU = c.STOK_KODU WHERE %2 ORDER BY k.STOK_KODU%3")
                                         .arg(adaylar(), eslesir(QStringLiteral("k")), yon())
                                   : QStringLiteral("SELECT k.STOK_KODU AS KOD FROM TB_STOKSABIT k WHERE %1 ORDER BY k.STOK_KODU%2")
                                         .arg(eslesir(QStringLiteral("k")), yon());
        return uye(Rank::Diger, QStringLiteral("kk.KOD"),
                   QStringLiteral("(%1) kk CROSS JOIN LATERAL (SELECT * FROM TB_STOKSABIT t"
                                  " WHERE t.STOK_KODU = kk.KOD OFFSET 0) s")
                       .arg(kodlar),
                   filtreler);
    }

    // Each row's figures in a subquery of its own (OFFSET 0 keeps it one), so the rows keep
    // the order of the ranks: no join can be turned into a hash or merge join.
    QString rakamlar(const QString &siraliUrunler, UrunRakamlari::Urunler fiyat,
                     UrunRakamlari::Urunler stok) const override
    {
        QStringList kolonlar;
        for (const QString &k : QStringList{QStringLiteral("STOK_KODU"), QStringLiteral("SATIS_FIAT1"),
                                            QStringLiteral("KDV_ORANI")} + fiyat.tasinan)
            kolonlar << QStringLiteral("r.") + k;
        fiyat.kaynak = QStringLiteral("(SELECT %1) s").arg(kolonlar.join(QStringLiteral(", ")));
        stok.kaynak = QStringLiteral("(%1) s").arg(UrunRakamlari::fiyatlar(fiyat));
        return QStringLiteral("(%1) r CROSS JOIN LATERAL (%2 OFFSET 0) x").arg(siraliUrunler, UrunRakamlari::stoklar(stok));
    }

    // A LATERAL lookup per code: a nested loop over the ordered codes, which keeps their order.
    QString sirayla(const QString &kodlar) const override
    {
        return QStringLiteral("SELECT %1 FROM (%2) k CROSS JOIN LATERAL (SELECT * FROM TB_STOKSABIT t"
                              " WHERE t.STOK_KODU = k.STOK_KODU OFFSET 0) s")
            .arg(siraliUrunKolonlari(), kodlar);
    }

    // The index's expression and collation are the ORDER BY's, so the planner may walk it;
    // but costing the match as rare, it sorts the whole match instead (a second for a broad
    // word, against tens of milliseconds along the index). A cursor's transaction is told
    // to avoid the sort; outside one a setting would outlive the statement, so it is left.
    QString indeksSirasiyla(const QString &tablo, const QString &) const override { return tablo; }

    QString kelimeKodlari(const QStringList &yerler) const override
    {
        return dizinKodlari(Motor::PostgreSQL, yerler, tersten);
    }

    QString kelimeYuruyusu(const QString &kodlar, const Eslesme &eslesir, const QStringList &filtreler) const override
    {
        return uye(Rank::Diger, QStringLiteral("p.STOK_KODU"),
                   QStringLiteral("(%1) p CROSS JOIN LATERAL (SELECT * FROM TB_STOKSABIT t WHERE t.STOK_KODU = p.STOK_KODU"
                                  " OFFSET 0) s")
                       .arg(kodlar),
                   QStringList{eslesir(QStringLiteral("s"))} + filtreler);
    }
    void indekseBagla(ProsedurBaglami &b) const override
    {
        if (b.baglanti().islemde())
            b.calistir(QStringLiteral("SET LOCAL enable_sort = off"));
    }
};

const SiraliOkuma &SiraliOkuma::icin(Motor motor)
{
    static const SqliteSiraliOkuma sqlite;
    static const PostgresSiraliOkuma postgres;
    return motoraGore<const SiraliOkuma>(motor, sqlite, postgres);
}

class ListeSorgusuKurucu
{
public:
    // A product-card column of the result: its order as an expression on the products of
    // alias %1, and the index of TB_STOKSABIT in that order (sema::stokSiralamaIndeksleri;
    // the stock code alone: ix_stoksabit_sira). Texts without a value sort as empty ones on
    // both engines.
    struct KartKolonu
    {
        QString ifade;
        QString indeks;

        QString on(const QString &a) const { return ifade.arg(a + QLatin1Char('.')); }
    };

    static const KartKolonu *kartKolonu(const QString &alan)
    {
        static const QHash<QString, KartKolonu> kart{
            {QStringLiteral("stok_kodu"), {QStringLiteral("%1STOK_KODU"), QStringLiteral("ix_stoksabit_sira")}},
            {QStringLiteral("stok_adi"), {QStringLiteral("%1STOK_ADI"), QStringLiteral("ix_stoksabit_adi")}},
            {QStringLiteral("uretici_kodu"),
             {QStringLiteral("COALESCE(%1URETICI_KODU, '')"), QStringLiteral("ix_stoksabit_uretici_sira")}},
            {QStringLiteral("marka"), {QStringLiteral("COALESCE(%1MARKA, '')"), QStringLiteral("ix_stoksabit_marka_sira")}},
            {QStringLiteral("arac_marka"),
             {QStringLiteral("COALESCE(%1ARAC_MARKA, '')"), QStringLiteral("ix_stoksabit_aracmarka_sira")}},
            {QStringLiteral("raf_kodu"), {QStringLiteral("COALESCE(%1RAF_KODU, '')"), QStringLiteral("ix_stoksabit_raf_sira")}},
            {QStringLiteral("olcu_br1"), {QStringLiteral("%1OLCU_BR1"), QStringLiteral("ix_stoksabit_olcu_sira")}},
            {QStringLiteral("br1_payda"), {QStringLiteral("%1BR1_PAYDA"), QStringLiteral("ix_stoksabit_br1_sira")}},
            {QStringLiteral("br2_payda"), {QStringLiteral("%1BR2_PAYDA"), QStringLiteral("ix_stoksabit_br2_sira")}},
            {QStringLiteral("img"), {QStringLiteral("%1RESIM_VAR"), QStringLiteral("ix_stoksabit_resim_sira")}},
            {QStringLiteral("muadil_kod"), {QStringLiteral("%1MUADILID"), QStringLiteral("ix_stoksabit_muadil_sira")}},
            {QStringLiteral("stokpuan"), {QStringLiteral("%1PUAN"), QStringLiteral("ix_stoksabit_puan_sira")}},
        };
        const auto it = kart.constFind(alan.toLower());
        return it == kart.cend() ? nullptr : &*it;
    }

    // A result column that the product card gives, as an expression on the ranked products
    // u; empty for a figure.
    static QString kartSiralamasi(const QString &alan)
    {
        const KartKolonu *k = kartKolonu(alan);
        return k ? k->on(QStringLiteral("u")) : QString();
    }

    // sayim: one row ADET, the number of products the search finds.
    ListeSorgusuKurucu(ProsedurBaglami &b, bool resimli, bool sayim = false)
        : m_b(b), m_resimli(resimli), m_sayim(sayim), m_l(MotorLehcesi::icin(b.baglanti().motor())),
          m_okuma(SiraliOkuma::icin(b.baglanti().motor()))
    {
    }

    void kur()
    {
        m_okuma.hazirla(m_b);
        filtreler();
        // The last rows of the ranked order: the ranks built backwards (see tersten).
        const bool sonSatirlar = !m_sayim && girdi("SON").toInt() > 0 && girdi("SIRALA").toString().trimmed().isEmpty();
        tersten = sonSatirlar;
        const auto duzelt = qScopeGuard([] { tersten = false; });
        QStringList uyeler;
        if (m_hicbiri) {
            uyeler << uye(Rank::Diger, QStringLiteral("s.STOK_KODU"), QStringLiteral("TB_STOKSABIT s"), {QStringLiteral("1 = 0")});
        } else if (const QString metin = m_b.girdi(QStringLiteral("METIN")).toString(); !metin.trimmed().isEmpty()) {
            HizliArama arama(m_b, m_d, metin, girdi("SIRALA").toString().trimmed().isEmpty());
            if (const KartKolonu *kolon = indeksteYurunur(arama)) {
                m_okuma.indekseBagla(m_b);
                m_b.sonuc(kolonSirasiyla(arama, *kolon), m_d.harita());
                return;
            }
            uyeler = metinUyeleri(arama);
        } else {
            // No text: the criteria alone; the engine picks its index (a key or a list is a
            // handful of rows, a brand or a category is sorted).
            uyeler << uye(Rank::Diger, QStringLiteral("s.STOK_KODU"), QStringLiteral("TB_STOKSABIT s"), m_filtreler);
        }
        if (sonSatirlar) {
            std::reverse(uyeler.begin(), uyeler.end());
            // The first SON rows backwards, then turned round: only they get their figures.
            const QString sonlar = QStringLiteral("SELECT * FROM (SELECT * FROM (%1) u LIMIT %2) u"
                                                  " ORDER BY u.SIRA, u.SIRALAMA, u.STOK_KODU")
                                       .arg(uyeler.join(QStringLiteral("\nUNION ALL\n")))
                                       .arg(girdi("SON").toInt());
            m_b.sonuc(sonSelect(sonlar), m_d.harita());
            return;
        }
        const QString urunler = uyeler.join(QStringLiteral("\nUNION ALL\n"));
        if (!m_sayim) {
            m_b.sonuc(siraliSonuc(urunler), m_d.harita());
            return;
        }
        // Counting needs the figures only where a criterion is on them (campaign, stock state).
        m_b.sonuc(QStringLiteral("SELECT COUNT(*) AS ADET FROM (%1) z")
                      .arg(m_sonFiltreler.isEmpty() ? urunler : sonSelect(urunler)),
                  m_d.harita());
    }

private:
    QVariant girdi(const char *ad) const { return m_b.girdi(QLatin1String(ad)); }
    static bool dolu(const QVariant &v) { return !v.toString().trimmed().isEmpty(); }

    // The criteria other than the text, on the product card s.
    void filtreler()
    {
        m_filtreler << QStringLiteral("s.AKTIF = TRUE");
        if (dolu(girdi("MARKA")))
            m_filtreler << QStringLiteral("s.MARKA = :MARKA");
        if (dolu(girdi("ANAGRUP")))
            m_filtreler << QStringLiteral("s.KOD_1 LIKE :ANAGRUP");
        if (dolu(girdi("ALTGRUP1")))
            m_filtreler << QStringLiteral("s.KOD_2 = :ALTGRUP1");
        if (dolu(girdi("ALTGRUP2")))
            m_filtreler << QStringLiteral("s.KOD_3 = :ALTGRUP2");
        QStringList arac;
        if (dolu(girdi("ARACMARKA")))
            arac << QStringLiteral("a.ARAC_MARKA = :ARACMARKA");
        if (dolu(girdi("ARACMODEL")))
            arac << QStringLiteral("a.ARAC_MODEL = :ARACMODEL");
        if (!arac.isEmpty())
            m_filtreler << m_l.varMi(QStringLiteral("SELECT 1 FROM tb_stokarac sa JOIN tb_arac a ON a.ARAC_ID = sa.ARAC_ID"
                                                    " WHERE sa.STOK_KODU = s.STOK_KODU AND %1")
                                         .arg(arac.join(QStringLiteral(" AND "))));
        if (dolu(girdi("MUADIL"))) {
            bool sayi = false;
            const qlonglong anahtar = girdi("MUADIL").toString().trimmed().toLongLong(&sayi);
            if (sayi && anahtar > 0) {
                m_filtreler << QStringLiteral("s.MUADILID = %1").arg(m_d.ekle(QStringLiteral("LISTE_MUADIL"), anahtar));
                m_secici = true;
            } else {
                m_hicbiri = true;
            }
        }
        if (dolu(girdi("TAMAMLAYICI"))) {
            const QStringList kodlar = tamamlayiciKodlari(girdi("TAMAMLAYICI").toString());
            QStringList yerler;
            for (const QString &kod : kodlar)
                yerler << m_d.ekle(QStringLiteral("LISTE_TAMAMLAYICI"), kod);
            if (yerler.isEmpty())
                m_hicbiri = true;
            else
                m_filtreler << QStringLiteral("s.STOK_KODU IN (%1)").arg(yerler.join(QStringLiteral(", ")));
            m_secici = true;
        }
        if (girdi("YENI").toBool())
            m_filtreler << QStringLiteral("s.YENI = TRUE");
        // On the figures, after the price and stock layers.
        if (girdi("KMP").toBool())
            m_sonFiltreler << QStringLiteral("x.KAMPANYA > 0");
        if (dolu(girdi("STOKDURUM")))
            m_sonFiltreler << QStringLiteral("x.STOK_DURUM = %1")
                                  .arg(m_d.ekle(QStringLiteral("LISTE_DURUM"), stokDurumKodu(girdi("STOKDURUM").toString())));
    }

    QStringList metinUyeleri(HizliArama &arama)
    {
        if (arama.bos())
            return {uye(Rank::Diger, QStringLiteral("s.STOK_KODU"), QStringLiteral("TB_STOKSABIT s"), {QStringLiteral("1 = 0")})};
        QStringList uyeler;
        QStringList sonKosullar = m_filtreler;
        const QString kod = arama.kod();
        if (!kod.isEmpty()) {
            // The code typed exactly (KOD_ANAHTARI is the code without separators, then '|',
            // then the manufacturer code), the manufacturer code or an OEM number typed
            // exactly; then the stock codes that start with the text, in the order of the
            // index; then the manufacturer codes and OEM numbers that start with it.
            const int n = karakterSayisi(kod);
            const QString tam = m_d.ekle(QStringLiteral("LISTE_KOD"), kod + QLatin1Char('|'));
            const QString tamUst = m_d.ekle(QStringLiteral("LISTE_KOD"), kod + QLatin1Char('}'));
            const QString bas = m_d.ekle(QStringLiteral("LISTE_KOD"), kod);
            const QString tamMi = QStringLiteral("LEFT(s.KOD_ANAHTARI, %1) = %2").arg(n + 1).arg(tam);
            const QString basliyor = QStringLiteral("LEFT(s.KOD_ANAHTARI, %1) = %2").arg(n).arg(bas);
            const bool digerleri = arama.digerKodlardaVar();
            const QString anahtar = m_l.satirAnahtari(QStringLiteral("s"), QStringLiteral("STOK_KODU"));
            QStringList birinci;
            if (digerleri)
                birinci << QStringLiteral("%1 IN (%2)").arg(anahtar, arama.tamAdaylari(tam, tamUst))
                        << QStringLiteral("(%1 OR %2)").arg(tamMi, arama.digerKodTam(QStringLiteral("s")));
            else
                birinci << QStringLiteral("s.KOD_ANAHTARI >= %1").arg(tam) << QStringLiteral("s.KOD_ANAHTARI < %1").arg(tamUst)
                        << tamMi;
            QStringList ikinci{QStringLiteral("s.KOD_ANAHTARI >= %1").arg(bas), basliyor,
                               QStringLiteral("NOT (%1)").arg(tamMi)};
            if (digerleri)
                ikinci << QStringLiteral("NOT %1").arg(arama.digerKodTam(QStringLiteral("s")));
            if (const QString ust = ustSinir(kod); !ust.isEmpty())
                ikinci << QStringLiteral("s.KOD_ANAHTARI < %1").arg(m_d.ekle(QStringLiteral("LISTE_KOD"), ust));
            uyeler << uye(Rank::Tam, QStringLiteral("s.KOD_ANAHTARI"), QStringLiteral("TB_STOKSABIT s"), birinci + m_filtreler)
                   << uye(Rank::KodBasliyor, QStringLiteral("s.KOD_ANAHTARI"), QStringLiteral("TB_STOKSABIT s"), ikinci + m_filtreler);
            // A manufacturer code starting with the text is read along the index of those
            // codes, so a short text shared by a hundred thousand codes costs a screen, not a
            // sort of them all.
            if (arama.ureticideVar())
                uyeler << uye(Rank::UreticiBasliyor, arama.ureticiKodu(QStringLiteral("s")), QStringLiteral("TB_STOKSABIT s"),
                              arama.ureticiAraligi(QStringLiteral("s"))
                                  + QStringList{QStringLiteral("NOT (%1)").arg(basliyor),
                                                QStringLiteral("NOT %1").arg(arama.digerKodTam(QStringLiteral("s")))}
                                  + m_filtreler);
            if (arama.oemdeVar())
                uyeler << uye(Rank::OemBasliyor, QStringLiteral("s.KOD_ANAHTARI"), QStringLiteral("TB_STOKSABIT s"),
                              QStringList{QStringLiteral("%1 IN (%2)").arg(anahtar, arama.oemAdaylari()),
                                          arama.oemBasliyor(QStringLiteral("s")), QStringLiteral("NOT (%1)").arg(basliyor),
                                          QStringLiteral("NOT %1").arg(arama.digerKodTam(QStringLiteral("s"))),
                                          QStringLiteral("NOT (%1)").arg(arama.ureticiBasliyor(QStringLiteral("s")))}
                                  + m_filtreler);
            if (digerleri)
                sonKosullar.prepend(QStringLiteral("NOT %1").arg(arama.digerKodBasliyor(QStringLiteral("s"))));
            sonKosullar.prepend(QStringLiteral("NOT (%1)").arg(basliyor));
        }
        if (!arama.sonSiraVar())
            return uyeler;

        if (m_secici) {
            // A key or a list among the criteria: a handful of products, whatever the text.
            sonKosullar.prepend(arama.kosul(QStringLiteral("s")));
            uyeler << uye(Rank::Diger, QStringLiteral("s.STOK_KODU"), QStringLiteral("TB_STOKSABIT s"), sonKosullar);
            return uyeler;
        }
        // A match on the product a, apart from the products of the first two ranks.
        auto eslesir = [&](const QString &a) {
            QString kosul = arama.kosul(a);
            if (!kod.isEmpty())
                kosul += QStringLiteral(" AND NOT (LEFT(%1.KOD_ANAHTARI, %2) = %3)")
                             .arg(a)
                             .arg(karakterSayisi(kod))
                             .arg(m_d.ekle(QStringLiteral("LISTE_KOD"), kod));
            if (arama.digerKodlardaVar())
                kosul += QStringLiteral(" AND NOT %1").arg(arama.digerKodBasliyor(a));
            return kosul;
        };
        if (arama.yurunur()) {
            // The words' lists are to be merged as they are read, not gathered and sorted.
            m_okuma.indekseBagla(m_b);
            uyeler << m_okuma.kelimeYuruyusu(m_okuma.kelimeKodlari(arama.yuruyusKelimeleri()), eslesir, m_filtreler);
        } else {
            uyeler << m_okuma.sonSira(arama.toplanir(), [&arama] { return arama.adaylar(); }, eslesir, m_filtreler);
        }
        return uyeler;
    }

    // The product-card column the result is ordered by, when walking its index is the quicker
    // way: a broad match (one that is scanned rather than gathered) is dense enough along
    // any order for a screen to fill after a short walk, where sorting would need every
    // match first. A narrow one is gathered and sorted (siraliSonuc).
    const KartKolonu *indeksteYurunur(const HizliArama &arama) const
    {
        if (m_sayim || m_secici || arama.bos() || !arama.sonSiraVar() || arama.toplanir())
            return nullptr;
        return kartKolonu(girdi("SIRALA").toString().trimmed());
    }

    // The matches of the search in the order of the column (then the stock code), read from
    // the column's index and checked row by row; only the last SON rows when SON is above 0,
    // walked from the end. A product is in the result when any rank would list it: its code
    // starts with the text, its manufacturer code or an OEM number does (the exact ones
    // among them), or the words match.
    QString kolonSirasiyla(HizliArama &arama, const KartKolonu &kolon)
    {
        const bool azalan = girdi("AZALAN").toBool();
        const int son = girdi("SON").toInt();
        QStringList eslesme;
        if (const QString kod = arama.kod(); !kod.isEmpty())
            eslesme << QStringLiteral("LEFT(s.KOD_ANAHTARI, %1) = %2")
                           .arg(karakterSayisi(kod))
                           .arg(m_d.ekle(QStringLiteral("LISTE_KOD"), kod));
        if (arama.digerKodlardaVar())
            eslesme << arama.digerKodBasliyor(QStringLiteral("s"));
        eslesme << arama.kosul(QStringLiteral("s"));
        const QStringList kosullar = QStringList{QStringLiteral("(%1)").arg(eslesme.join(QStringLiteral(" OR ")))}
                                     + m_filtreler;
        auto sira = [&](const QString &a, bool ters) {
            const QString yon = ters ? QStringLiteral(" DESC") : QString();
            return QStringLiteral("%1%2, %3.STOK_KODU%2").arg(kolon.on(a), yon, a);
        };
        QStringList kolonlar;
        for (const char *k : urunKolonlari)
            kolonlar << QStringLiteral("s.") + QLatin1String(k);
        const QString urunler =
            QStringLiteral("SELECT %1 AS SIRA, s.STOK_KODU AS SIRALAMA, %2, s.KDV_ORANI AS KDV FROM %3 WHERE %4 ORDER BY %5")
                .arg(QString::number(Rank::Diger), kolonlar.join(QStringLiteral(", ")),
                     m_okuma.indeksSirasiyla(QStringLiteral("TB_STOKSABIT s"), kolon.indeks),
                     kosullar.join(QStringLiteral(" AND ")), sira(QStringLiteral("s"), son > 0 ? !azalan : azalan));
        if (son <= 0)
            return sonSelect(urunler);
        return sonSelect(QStringLiteral("SELECT * FROM (%1 LIMIT %2) u ORDER BY %3")
                             .arg(urunler)
                             .arg(son)
                             .arg(sira(QStringLiteral("u"), azalan)));
    }

    // The result in the order asked for: by the column SIRALA (AZALAN: descending), by the
    // ranks without it; only its last SON rows when SON is above 0, still in that order, so
    // that the end of a long result comes without the rows before it. Products are ordered
    // before their figures are worked out wherever the column is one of the product card's;
    // a figure column orders the products by that figure alone. The stock code breaks ties:
    // the order is total, and the last rows are exactly the end of the same order.
    QString siraliSonuc(const QString &urunler)
    {
        const QString alan = girdi("SIRALA").toString().trimmed();
        const bool azalan = girdi("AZALAN").toBool();
        const int son = girdi("SON").toInt();
        if (alan.isEmpty() && son <= 0)
            return sonSelect(urunler);
        QStringList duz, ters;
        auto terim = [&](const QString &ifade, bool ters_) {
            duz << ifade + (ters_ ? QStringLiteral(" DESC") : QString());
            ters << ifade + (ters_ ? QString() : QStringLiteral(" DESC"));
        };
        // SELECT * of kaynak (alias t) in the order, or its last rows in the order.
        auto sirala = [&](const QString &kaynak, const QString &t) {
            if (son <= 0)
                return QStringLiteral("SELECT * FROM (%1) %2 ORDER BY %3").arg(kaynak, t, duz.join(QStringLiteral(", ")));
            return QStringLiteral("SELECT * FROM (SELECT * FROM (%1) %2 ORDER BY %3 LIMIT %4) %2 ORDER BY %5")
                .arg(kaynak, t, ters.join(QStringLiteral(", ")))
                .arg(son)
                .arg(duz.join(QStringLiteral(", ")));
        };
        if (alan.isEmpty()) {
            for (const char *k : {"u.SIRA", "u.SIRALAMA", "u.STOK_KODU"})
                terim(QLatin1String(k), false);
            return sonSelect(sirala(urunler, QStringLiteral("u")));
        }
        if (const QString kart = kartSiralamasi(alan); !kart.isEmpty()) {
            terim(kart, azalan);
            terim(QStringLiteral("u.STOK_KODU"), azalan);
            return sonSelect(sirala(urunler, QStringLiteral("u")));
        }
        // A figure: only it is worked out for every product (with no more of the price and
        // stock layers than it reads), the codes are ordered by it, and the rows the grid
        // reads get every column, in that order.
        ayarlar();
        kolonlar();
        const auto ifade = m_siralanabilir.constFind(alan.toLower());
        if (ifade == m_siralanabilir.cend())
            throw VeritabaniHatasi(QStringLiteral("Invalid column name '%1'.").arg(alan));
        terim(QStringLiteral("y.DEGER"), azalan);
        terim(QStringLiteral("y.STOK_KODU"), azalan);
        // The ordered codes are a common table expression: nested into the grid's columns they
        // would take the statement past the depth SQLite's parser allows.
        const QString kodlar = sirala(QStringLiteral("SELECT y.STOK_KODU, y.DEGER FROM (%1) y").arg(rakamDegeri(urunler, *ifade)),
                                      QStringLiteral("y"));
        return QStringLiteral("WITH liste_sirasi AS (%1)\n%2")
            .arg(kodlar, sonSelect(m_okuma.sirayla(QStringLiteral("SELECT * FROM liste_sirasi"))));
    }

private:
    // STOK_KODU and DEGER, the value of the result column ifade (an expression on x) for
    // every ranked product that passes the criteria on the figures, in no order. Only the
    // layers that the column and those criteria read are worked out.
    QString rakamDegeri(const QString &urunler, const QString &ifade)
    {
        static const QRegularExpression fiyatKolonu(
            QStringLiteral("\\bx\\.(?:LISTE_FIAT|ORAN\\d|KAMPANYA|NETMALIYET|KDVNETMALIYET)\\b"),
            QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression stokKolonu(QStringLiteral("\\bx\\.(?:STOK_BAKIYE\\d?|STOK_DURUM\\d?|TSTOKDURUM)\\b"),
                                                   QRegularExpression::CaseInsensitiveOption);
        const QString okunan = ifade + QLatin1Char(' ') + m_sonFiltreler.join(QLatin1Char(' '));
        const bool fiyatli = fiyatKolonu.match(okunan).hasMatch();
        const bool stoklu = stokKolonu.match(okunan).hasMatch();
        QString kaynak = QStringLiteral("(%1) x").arg(urunler);
        if (fiyatli || stoklu) {
            UrunRakamlari::Urunler fiyat;
            fiyat.tasinan = fiyatTasinanlari();
            fiyat.katmanSonu = m_l.katmanSonu();
            fiyat.kaynak = QStringLiteral("(%1) s").arg(urunler);
            QString katman = fiyatli ? UrunRakamlari::fiyatlar(fiyat) : urunler;
            if (stoklu) {
                UrunRakamlari::Urunler stok = fiyat;
                stok.tasinan = fiyatli ? stokTasinanlari() : fiyatTasinanlari();
                stok.tasinan.removeAll(QStringLiteral("ASGARI_STOK"));
                stok.tasinan.removeAll(QStringLiteral("FABRIKA_STOK"));
                stok.kaynak = QStringLiteral("(%1) s").arg(katman);
                katman = UrunRakamlari::stoklar(stok);
            }
            kaynak = QStringLiteral("(%1) x").arg(katman);
        }
        QString sql = QStringLiteral("SELECT x.STOK_KODU, %1 AS DEGER FROM %2").arg(ifade, kaynak);
        if (!m_sonFiltreler.isEmpty())
            sql += QStringLiteral(" WHERE ") + m_sonFiltreler.join(QStringLiteral(" AND "));
        return sql;
    }

    // The figures around the ranked products, then the grid's columns.
    QString sonSelect(const QString &siraliUrunler)
    {
        ayarlar();
        UrunRakamlari::Urunler fiyat;
        fiyat.tasinan = fiyatTasinanlari();
        fiyat.katmanSonu = m_l.katmanSonu();
        UrunRakamlari::Urunler stok = fiyat;
        stok.tasinan = stokTasinanlari();
        const QString kaynak = m_okuma.rakamlar(siraliUrunler, fiyat, stok);
        QString sql = QStringLiteral("SELECT %1\nFROM %2").arg(kolonlar(), kaynak);
        if (!m_sonFiltreler.isEmpty())
            sql += QStringLiteral("\nWHERE ") + m_sonFiltreler.join(QStringLiteral(" AND "));
        return sql;
    }

    // The customer's price multipliers and the dates the icons and colours compare with.
    void ayarlar()
    {
        if (!m_buYil.isEmpty())
            return;
        QSqlQuery q = m_b.calistir(QStringLiteral("SELECT kl_carpan, kl_iskcarpan FROM tb_carisabit WHERE cari_kod = :CARIKOD"));
        if (q.next()) {
            m_carpan = q.value(0).toDouble();
            m_iskCarpan = q.value(1).toDouble();
        }
        const QDate bugun = QDate::currentDate();
        m_buYil = m_d.ekle(QStringLiteral("LISTE_TARIH"), QDateTime(QDate(bugun.year(), 1, 1), QTime(0, 0)));
        m_gecenYil = m_d.ekle(QStringLiteral("LISTE_TARIH"), QDateTime(QDate(bugun.year() - 1, 1, 1), QTime(0, 0)));
        m_fiyatSiniri = m_d.ekle(QStringLiteral("LISTE_TARIH"), QDateTime::currentDateTime().addDays(-30));
    }

    QString kolonlar()
    {
        auto var = [this](const QString &altSorgu) { return m_l.varMi(altSorgu); };
        const QString alim = QStringLiteral("SELECT 1 FROM TBLSTHAR h WHERE h.STOK_KODU = x.STOK_KODU"
                                            " AND h.STHAR_CARIKOD = :CARIKOD AND h.STHAR_GCKOD = 'C' AND %1");
        const QString sepet = QStringLiteral("SELECT 1 FROM tb_sepet b WHERE b.stok_kodu = x.STOK_KODU AND %1");
        const QString stokIcon =
            QStringLiteral("CASE WHEN %1 THEN '1' ELSE '' END || CASE WHEN %2 THEN '2' ELSE '' END"
                           " || CASE WHEN %3 THEN '3' ELSE '' END || CASE WHEN %4 THEN '4' ELSE '' END")
                .arg(var(alim.arg(QStringLiteral("h.STHAR_TARIH >= ") + m_buYil)),
                     var(alim.arg(QStringLiteral("h.STHAR_TARIH >= %1 AND h.STHAR_TARIH < %2").arg(m_gecenYil, m_buYil))),
                     var(sepet.arg(QStringLiteral("b.cari_kodu = :CARIKOD"))),
                     var(sepet.arg(QStringLiteral("b.cari_kodu <> :CARIKOD"))));
        // Equivalents: 1 when another active member of the group has stock, 2 when none has,
        // 0 without another active member.
        const QString muadil =
            QStringLiteral("COALESCE((SELECT MIN(CASE WHEN (SELECT SUM(p.TOP_GIRIS_MIK - p.TOP_CIKIS_MIK) FROM TBLSTOKPH p"
                           " WHERE p.STOK_KODU = e.STOK_KODU) > 0 THEN 1 ELSE 2 END) FROM TB_STOKSABIT e"
                           " WHERE e.MUADILID = x.MUADILID AND x.MUADILID > 0 AND e.STOK_KODU <> x.STOK_KODU"
                           " AND e.AKTIF = TRUE), 0)");
        const QString kampanyaMetni =
            QStringLiteral("CASE WHEN %1 THEN 1 ELSE 0 END")
                .arg(var(QStringLiteral(
                    "SELECT 1 FROM tb_kampanya k WHERE k.AKTIF = TRUE"
                    " AND (k.BASLANGIC IS NULL OR k.BASLANGIC <= GETDATE()) AND (k.BITIS IS NULL OR k.BITIS >= GETDATE())"
                    " AND (k.STOK_KODU = x.STOK_KODU OR (COALESCE(k.STOK_KODU, '') = '' AND k.MARKA = x.MARKA))"
                    " AND COALESCE(k.ACIKLAMA, '') <> ''")));
        const QString sizinFiat = m_carpan > 0
                                      ? QStringLiteral("x.KDVNETMALIYET * %1").arg(m_d.ekle(QStringLiteral("LISTE_CARPAN"), m_carpan))
                                      : QStringLiteral("x.LISTE_FIAT * (100 + x.KDV) / 100");
        const QString iskFiat = m_iskCarpan > 0 ? QStringLiteral("x.LISTE_FIAT * (100 - %1) / 100")
                                                      .arg(m_d.ekle(QStringLiteral("LISTE_CARPAN"), m_iskCarpan))
                                                : QStringLiteral("x.LISTE_FIAT");
        const QString renk = QStringLiteral("CASE WHEN x.YENI = TRUE THEN 1 WHEN x.FIYAT_DEGISIM_ZAMANI >= %1 THEN 2"
                                            " WHEN %2 THEN 3 ELSE 0 END")
                                 .arg(m_fiyatSiniri, var(QStringLiteral("SELECT 1 FROM tb_stoktakiplistesi t"
                                                                        " WHERE t.CARI_KODU = :CARIKOD AND t.STOK_KODU = x.STOK_KODU")));
        auto ek = [](int i) {
            return QStringLiteral("COALESCE((SELECT e.ACIKLAMA%1 FROM TBLSTSABITEK e WHERE e.STOK_KODU = x.STOK_KODU), '')")
                .arg(i);
        };
        const QString resim = m_resimli ? QStringLiteral("(SELECT e.BILGI FROM TBLEVRAK e WHERE e.KOD = x.STOK_KODU"
                                                         " ORDER BY e.SIRA, e.INCKEYNO LIMIT 1)")
                                        : QStringLiteral("NULL");
        const QStringList kolonlar{
            QStringLiteral("x.RESIM_VAR AS IMG"),
            QStringLiteral("x.STOK_KODU AS stok_kodu"),
            QStringLiteral("x.STOK_ADI AS stok_adi"),
            QStringLiteral("CASE WHEN %1 THEN 1 ELSE 0 END AS STOKNOT")
                .arg(var(QStringLiteral("SELECT 1 FROM TBLSTOKBIL n WHERE n.STOK_KODU = x.STOK_KODU"
                                        " AND COALESCE(n.BILGI, '') <> ''"))),
            QStringLiteral("COALESCE(x.URETICI_KODU, '') AS uretici_kodu"),
            QStringLiteral("COALESCE(x.MARKA, '') AS Marka"),
            ek(1) + QStringLiteral(" AS ACIKLAMA"),
            ek(2) + QStringLiteral(" AS ACIKLAMA1"),
            ek(3) + QStringLiteral(" AS ACIKLAMA2"),
            stokIcon + QStringLiteral(" AS STOKICON"),
            QStringLiteral("COALESCE(x.ARAC_MARKA, '') AS arac_marka"),
            muadil + QStringLiteral(" AS muadil"),
            QStringLiteral("x.MUADILID AS muadil_kod"),
            QStringLiteral("CASE WHEN %1 THEN 1 ELSE 0 END AS tamamlayici")
                .arg(var(QStringLiteral("SELECT 1 FROM tb_tamamlayici_urundetay t WHERE t.stok_kodu = x.STOK_KODU"))),
            kampanyaMetni + QStringLiteral(" AS KMP_ACIKLAMA"),
            QStringLiteral("x.OLCU_BR1 AS olcu_br1"),
            QStringLiteral("x.BR1_PAYDA AS br1_payda"),
            QStringLiteral("x.BR2_PAYDA AS br2_payda"),
            QStringLiteral("x.STOK_DURUM AS stok_durum"),
            QStringLiteral("x.STOK_DURUM1 AS stok_durum1"),
            QStringLiteral("x.STOK_DURUM2 AS stok_durum2"),
            QStringLiteral("x.TSTOKDURUM"),
            QStringLiteral("COALESCE((SELECT SUM(p.TOP_GIRIS_MIK) FROM TBLSTOKPH p WHERE p.STOK_KODU = x.STOK_KODU), 0)"
                           " AS GIRISMIK"),
            QStringLiteral("COALESCE((SELECT SUM(p.TOP_CIKIS_MIK) FROM TBLSTOKPH p WHERE p.STOK_KODU = x.STOK_KODU), 0)"
                           " AS CIKISMIK"),
            QStringLiteral("x.STOK_BAKIYE AS stok_bakiye"),
            QStringLiteral("x.STOK_BAKIYE1 AS stok_bakiye1"),
            QStringLiteral("x.STOK_BAKIYE2 AS stok_bakiye2"),
            QStringLiteral("x.STOK_BAKIYE3 AS stok_bakiye3"),
            QStringLiteral("x.KAMPANYA"),
            QStringLiteral("CASE WHEN x.DOVIZ_TIPI > 0 THEN x.DOVIZ_FIAT ELSE 0 END AS DOV_FIAT"),
            QStringLiteral("COALESCE((SELECT d.DOVIZ_ADI FROM TB_DOVIZ d WHERE d.DOVIZ_ID = x.DOVIZ_TIPI"
                           " AND x.DOVIZ_TIPI > 0), '') AS DOVIZ_ACIKLAMA"),
            QStringLiteral("x.LISTE_FIAT"),
            QStringLiteral("x.PUAN AS STOKPUAN"),
            QStringLiteral("x.PUAN * x.NETMALIYET / 100 AS STOKPUANDEGER"),
            QStringLiteral("x.ORAN1 AS oran1"),
            QStringLiteral("x.ORAN2 AS oran2"),
            QStringLiteral("x.ORAN3 AS oran3"),
            QStringLiteral("x.ORAN4 AS oran4"),
            QStringLiteral("x.ORAN5"),
            QStringLiteral("x.ORAN6"),
            QStringLiteral("x.ORAN7"),
            QStringLiteral("x.NETMALIYET AS netmaliyet"),
            QStringLiteral("x.KDVNETMALIYET"),
            sizinFiat + QStringLiteral(" AS sizin_fiat"),
            iskFiat + QStringLiteral(" AS ISKFIAT"),
            QStringLiteral("COALESCE(x.RAF_KODU, '') AS raf_kodu"),
            renk + QStringLiteral(" AS RENK1"),
            resim + QStringLiteral(" AS STOK_IMG"),
        };
        // The names a result may be ordered by: every column but the icon codes of the
        // purchase column and the picture itself.
        static const QRegularExpression adi(QStringLiteral("^(.*) AS (\\w+)$|^(x\\.(\\w+))$"),
                                            QRegularExpression::DotMatchesEverythingOption);
        m_siralanabilir.clear();
        for (const QString &k : kolonlar) {
            const QRegularExpressionMatch m = adi.match(k);
            const bool takmali = m.hasCaptured(2);
            const QString ad = m.captured(takmali ? 2 : 4).toLower();
            if (!ad.isEmpty() && ad != QLatin1String("stokicon") && ad != QLatin1String("stok_img"))
                m_siralanabilir.insert(ad, m.captured(takmali ? 1 : 3));
        }
        return kolonlar.join(QStringLiteral(",\n "));
    }

    ProsedurBaglami &m_b;
    bool m_resimli;
    bool m_sayim;
    const MotorLehcesi &m_l;
    const SiraliOkuma &m_okuma;
    Degerler m_d;
    QStringList m_filtreler;    // on the product card s
    QStringList m_sonFiltreler; // on the figures x
    bool m_secici = false;      // a criterion that leaves a handful of products
    bool m_hicbiri = false;     // a criterion that no product can meet
    QHash<QString, QString> m_siralanabilir; // result columns, lower case, and their expressions on x (kolonlar)
    double m_carpan = 0, m_iskCarpan = 0;
    QString m_buYil, m_gecenYil, m_fiyatSiniri;
};

void qp_Liste(ProsedurBaglami &b)
{
    ListeSorgusuKurucu(b, false).kur();
}

void qp_ListeNew(ProsedurBaglami &b)
{
    ListeSorgusuKurucu(b, true).kur();
}

// The number of products qp_Liste lists for the same parameters (the search log's count
// while the grid reads on demand).
void qp_ListeSayi(ProsedurBaglami &b)
{
    ListeSorgusuKurucu(b, false, true).kur();
}

} // namespace

bool listeKartSiralamasiMi(const QString &alan)
{
    return !ListeSorgusuKurucu::kartSiralamasi(alan).isEmpty();
}

void listeToplamaSiniriAyarla(int siniri)
{
    toplamaSiniri = siniri > 0 ? siniri : varsayilanToplamaSiniri;
}

void listeProsedurleriniKaydet()
{
    using P = ProsedurParametresi;
    const QList<ProsedurParametresi> parametreler{
        P{"METIN", QMetaType::QString},      P{"MARKA", QMetaType::QString},     P{"CARIKOD", QMetaType::QString},
        P{"ANAGRUP", QMetaType::QString},    P{"ALTGRUP1", QMetaType::QString},  P{"ALTGRUP2", QMetaType::QString},
        P{"ARACMARKA", QMetaType::QString},  P{"ARACMODEL", QMetaType::QString}, P{"MUADIL", QMetaType::QString},
        P{"TAMAMLAYICI", QMetaType::QString}, P{"STOKDURUM", QMetaType::QString}, P{"KMP", QMetaType::Bool},
        P{"YENI", QMetaType::Bool},          P{"ISPLASIYER", QMetaType::Bool},
        // The grid's own: the order (a result column, descending) and the last rows only.
        P{"SIRALA", QMetaType::QString},     P{"AZALAN", QMetaType::Bool},       P{"SON", QMetaType::Int}};
    ProsedurKaydi::ekle({"qp_Liste", parametreler, false, qp_Liste});
    ProsedurKaydi::ekle({"qp_ListeNew", parametreler, false, qp_ListeNew});
    ProsedurKaydi::ekle({"qp_ListeSayi", parametreler, false, qp_ListeSayi});
}
