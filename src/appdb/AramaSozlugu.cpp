/*
 * Builds the product-name vocabulary and the word-to-product table for both engines, and gives the
 * same word rules in C++. kelimeler splits a text into words, folds each one with engChange, keeps
 * those that dizinKelimesiMi accepts, and keeps the best spelling of each folded word.
 * kelimelerJson packs that result for SQLite's triggers. PostgreSQL gets an equivalent SQL
 * function built from the same letter table, separator pattern and lower-case set. A Lehce per
 * engine supplies the function, table, trigger and fill statements; kurulum, tetikleyiciler,
 * tetikleyicileriKaldir and doldurma only assemble those lists and execute nothing.
 */
#include "appdb/AramaSozlugu.h"

#include "appdb/MetinKatlama.h"
#include "appdb/sema/DdlUretici.h"
#include "appdb/sema/Tablolar.h"
#include "data/MotorLehcesi.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

namespace AramaSozlugu {

namespace {

// Upper-case letters and legacy look-alikes to the Turkish lower case a dealer reads; what
// is not here (a–z, ç ğ ı ö ş ü â î û) stays. Dropped letters come last, as translate()
// expects.
constexpr HarfCevirisi yazimHarfleri[] = {
    {u'A', u'a'}, {u'B', u'b'}, {u'C', u'c'}, {u'D', u'd'}, {u'E', u'e'}, {u'F', u'f'}, {u'G', u'g'},
    {u'H', u'h'}, {u'I', u'ı'}, {u'J', u'j'}, {u'K', u'k'}, {u'L', u'l'}, {u'M', u'm'}, {u'N', u'n'},
    {u'O', u'o'}, {u'P', u'p'}, {u'Q', u'q'}, {u'R', u'r'}, {u'S', u's'}, {u'T', u't'}, {u'U', u'u'},
    {u'V', u'v'}, {u'W', u'w'}, {u'X', u'x'}, {u'Y', u'y'}, {u'Z', u'z'}, {u'İ', u'i'}, {u'Ç', u'ç'},
    {u'Ğ', u'ğ'}, {u'Ö', u'ö'}, {u'Ş', u'ş'}, {u'Ü', u'ü'}, {u'Â', u'â'}, {u'Î', u'î'}, {u'Û', u'û'},
    {u'þ', u'ş'}, {u'Þ', u'ş'}, {u'ý', u'ı'}, {u'Ý', u'i'}, {u'ð', u'ğ'}, {u'Ð', u'ğ'}, {u'\u0307', 0},
};

// The lower-case letters: a spelling with one of them tells ı from i, an all-capital one
// ("FILTRE", "BALATASI") does not.
const QString kucukHarfler = QStringLiteral("abcdefghijklmnopqrstuvwxyzçğıöşüâîûþýð");

// A character that belongs to a word: a plain letter or digit, or a letter the folding
// turns into a plain one (ş, ı, the look-alikes, the combining dot).
bool kelimeHarfi(QChar c)
{
    // ASCII letters and digits are accepted directly. Any other character counts only if it is
    // non-ASCII and among the folding's source letters, so spaces and punctuation always separate
    // words.
    const char16_t u = c.unicode();
    if ((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9'))
        return true;
    // Read once on the first call and kept for later calls.
    static const QString katlanan = katlamaKaynakHarfleri();
    return u >= 0x80 && katlanan.contains(c);
}

QString sqlMetni(QString s)
{
    // Quotes a value as an SQL string literal by doubling any quote inside it: O'Neil becomes
    // 'O''Neil'.
    return QLatin1Char('\'') + s.replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
}

bool kesinMi(const QString &parca)
{
    // True as soon as one character is in kucukHarfler: Filtre is kesin, while FILTRE and 16V are
    // not.
    for (const QChar c : parca)
        if (kucukHarfler.contains(c))
            return true;
    return false;
}

// What separates words, as a PostgreSQL regular expression: the complement of kelimeHarfi.
QString ayracDeseni()
{
    // The folding's source letters go inside the negated class beside A–Z and 0–9, so the SQL
    // split agrees with kelimeHarfi on where words end.
    return QStringLiteral("[^A-Za-z0-9%1]+").arg(katlamaKaynakHarfleri());
}

// The vocabulary table that doldurma empties before refilling it.
const QString tablo = QStringLiteral("tb_aramasozluk");

// The statements of one engine.
class Lehce
{
public:
    // One set of statement texts per engine. The free functions at the end pick a set by motor and
    // pass its strings on unchanged.
    virtual ~Lehce() = default;
    virtual QStringList islevler() const = 0;
    virtual QStringList tetikleyiciler() const = 0;
    virtual QStringList tetikleyicileriKaldir() const = 0;
    virtual QString doldurma() const = 0;
    virtual QString kelimeTablosu() const = 0;
    virtual QString kelimeDoldurma() const = 0;
};

// SQLite: qf_AramaKelimeleri(adi, marka) gives the words as JSON pairs (VeritabaniIslevleri).
class SqliteLehcesi final : public Lehce
{
public:
    // Empty for SQLite: the word function its triggers call is not created by these statements.
    QStringList islevler() const override { return {}; }

    // Insert adds NEW's words, delete removes OLD's, and update removes OLD's and then adds NEW's.
    // IS NOT treats a NULL turning into a value as a change, and an update that leaves all three
    // columns alike fires nothing. Removing before adding keeps a word that stays in the name at
    // its count: ADET goes from 3 to 2 and back to 3.
    QStringList tetikleyiciler() const override
    {
        return {QStringLiteral("CREATE TRIGGER trg_aramasozluk_ekle AFTER INSERT ON TB_STOKSABIT FOR EACH ROW BEGIN %1 END")
                    .arg(ekle(QStringLiteral("NEW"))),
                QStringLiteral("CREATE TRIGGER trg_aramasozluk_sil AFTER DELETE ON TB_STOKSABIT FOR EACH ROW BEGIN %1 END")
                    .arg(cikar(QStringLiteral("OLD"))),
                QStringLiteral("CREATE TRIGGER trg_aramasozluk_guncelle AFTER UPDATE OF STOK_KODU, STOK_ADI, MARKA ON TB_STOKSABIT"
                               " FOR EACH ROW WHEN OLD.STOK_ADI IS NOT NEW.STOK_ADI OR OLD.MARKA IS NOT NEW.MARKA"
                               " OR OLD.STOK_KODU IS NOT NEW.STOK_KODU BEGIN %1 %2 END")
                    .arg(cikar(QStringLiteral("OLD")), ekle(QStringLiteral("NEW")))};
    }

    QStringList tetikleyicileriKaldir() const override
    {
        return {QStringLiteral("DROP TRIGGER IF EXISTS trg_aramasozluk_ekle"),
                QStringLiteral("DROP TRIGGER IF EXISTS trg_aramasozluk_sil"),
                QStringLiteral("DROP TRIGGER IF EXISTS trg_aramasozluk_guncelle")};
    }

    QString kelimeTablosu() const override
    {
        // Without rowid: the key is the whole row, so the table is its own index.
        return QStringLiteral("CREATE TABLE tb_aramakelime (KELIME TEXT NOT NULL, STOK_KODU TEXT NOT NULL,"
                              " PRIMARY KEY (KELIME, STOK_KODU)) WITHOUT ROWID");
    }

    QString kelimeDoldurma() const override
    {
        // Rows are selected in (KELIME, STOK_KODU) order, the table's key order. Because the word
        // list holds each word once per product, no pair repeats.
        return QStringLiteral("INSERT INTO tb_aramakelime (KELIME, STOK_KODU)"
                              " SELECT json_extract(j.value, '$[0]'), s.STOK_KODU"
                              " FROM TB_STOKSABIT s, json_each(qf_AramaKelimeleri(s.STOK_ADI, s.MARKA)) j ORDER BY 1, 2");
    }

    QString doldurma() const override
    {
        // Per folded word, COUNT(*) counts products, because each product yields a word once. The
        // flag is put in front of the spelling: for '0salincak' and '1salıncak', MAX gives
        // '1salıncak' and substr from 2 leaves 'salıncak'. So a kesin spelling wins first, then
        // the greater one.
        return QStringLiteral("INSERT INTO tb_aramasozluk (KELIME, YAZIM, YAZIM_KESIN, ADET)"
                              " SELECT json_extract(j.value, '$[0]'),"
                              " substr(MAX(json_extract(j.value, '$[2]') || json_extract(j.value, '$[1]')), 2),"
                              " MAX(json_extract(j.value, '$[2]')), COUNT(*)"
                              " FROM TB_STOKSABIT s, json_each(qf_AramaKelimeleri(s.STOK_ADI, s.MARKA)) j"
                              " GROUP BY json_extract(j.value, '$[0]')");
    }

private:
    static QString kelimeler(const QString &satir)
    {
        // json_each over the word triples of the row named by satir, NEW or OLD.
        return QStringLiteral("json_each(qf_AramaKelimeleri(%1.STOK_ADI, %1.MARKA))").arg(satir);
    }

    // "WHERE 1": an upsert's SELECT needs a WHERE before ON CONFLICT.
    static QString ekle(const QString &satir)
    {
        // A new word starts at ADET 1. An existing one gains 1 and takes the incoming spelling
        // only if that spelling is kesin and the stored one is not, or the flags tie and the
        // incoming one is greater. This is the order doldurma's MAX uses, so rows kept by the
        // trigger and refilled rows agree. The pair insert skips pairs already present.
        return QStringLiteral("INSERT INTO tb_aramasozluk (KELIME, YAZIM, YAZIM_KESIN, ADET)"
                              " SELECT json_extract(value, '$[0]'), json_extract(value, '$[1]'), json_extract(value, '$[2]'), 1"
                              " FROM %1 WHERE 1 ON CONFLICT (KELIME) DO UPDATE SET ADET = ADET + 1,"
                              " YAZIM = CASE WHEN excluded.YAZIM_KESIN > YAZIM_KESIN OR (excluded.YAZIM_KESIN = YAZIM_KESIN"
                              " AND excluded.YAZIM > YAZIM) THEN excluded.YAZIM ELSE YAZIM END,"
                              " YAZIM_KESIN = MAX(YAZIM_KESIN, excluded.YAZIM_KESIN);"
                              " INSERT OR IGNORE INTO tb_aramakelime (KELIME, STOK_KODU)"
                              " SELECT json_extract(value, '$[0]'), %2.STOK_KODU FROM %1;")
            .arg(kelimeler(satir), satir);
    }

    static QString cikar(const QString &satir)
    {
        // The set of the row's folded words, used three times: to lower the counts, to drop words
        // at 0 or below, and to drop this product's word pairs.
        const QString kume = QStringLiteral("(SELECT json_extract(value, '$[0]') FROM %1)").arg(kelimeler(satir));
        return QStringLiteral("UPDATE tb_aramasozluk SET ADET = ADET - 1 WHERE KELIME IN %1;"
                              " DELETE FROM tb_aramasozluk WHERE ADET <= 0 AND KELIME IN %1;"
                              " DELETE FROM tb_aramakelime WHERE STOK_KODU = %2.STOK_KODU AND KELIME IN %1;")
            .arg(kume, satir);
    }
};

// PostgreSQL: qf_aramakelimeleri(adi, marka) as a set-returning SQL function, the same
// rule in regular expressions and translate(); one plpgsql trigger function.
class PostgresLehcesi final : public Lehce
{
public:
    // The trigger function returns at once when an update leaves name, brand and code alike; IS
    // NOT DISTINCT FROM treats two NULLs as equal. Otherwise it removes OLD's words and adds
    // NEW's, as the SQLite triggers do. SET search_path FROM CURRENT fixes the schema path to the
    // one current when the function is created.
    QStringList islevler() const override
    {
        // Splits name and brand, joined by a space with NULL read as empty, on the separator
        // pattern. Each piece is folded with qf_engchange, spelled with translate over
        // yazimHarfleri, and flagged 1 if it holds a lower-case letter. Folded words of three or
        // more A–Z or 0–9 characters with a letter among them are kept, as dizinKelimesiMi keeps
        // them. Grouping gives each word once with its best spelling, and COLLATE "C" makes MAX
        // compare bytes.
        return {QStringLiteral(
                    "CREATE OR REPLACE FUNCTION qf_aramakelimeleri(p_adi text, p_marka text)\n"
                    "RETURNS TABLE (kelime text, yazim text, kesin integer) LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$\n"
                    "SELECT x.k, substr(MAX((CAST(x.e AS text) || x.y) COLLATE \"C\"), 2), MAX(x.e) FROM (\n"
                    "  SELECT qf_engchange(w, '') AS k, translate(w, %1, %2) AS y,\n"
                    "    CASE WHEN w ~ %4 THEN 1 ELSE 0 END AS e\n"
                    "  FROM regexp_split_to_table(COALESCE(p_adi, '') || ' ' || COALESCE(p_marka, ''), %3) AS w\n"
                    ") x WHERE x.k ~ '^[A-Z0-9]{3,}$' AND x.k ~ '[A-Z]' GROUP BY x.k\n$$")
                    .arg(sqlMetni(ceviriKaynagi(yazimHarfleri)), sqlMetni(ceviriHedefi(yazimHarfleri)), sqlMetni(ayracDeseni()),
                         sqlMetni(QStringLiteral("[%1]").arg(kucukHarfler))),
                QStringLiteral(
                    "CREATE OR REPLACE FUNCTION trg_aramasozluk() RETURNS trigger LANGUAGE plpgsql\n"
                    "SET search_path FROM CURRENT AS $$\n"
                    "BEGIN\n"
                    "  IF TG_OP = 'UPDATE' AND NEW.stok_adi IS NOT DISTINCT FROM OLD.stok_adi\n"
                    "     AND NEW.marka IS NOT DISTINCT FROM OLD.marka AND NEW.stok_kodu = OLD.stok_kodu THEN\n"
                    "    RETURN NULL;\n"
                    "  END IF;\n"
                    "  IF TG_OP IN ('UPDATE', 'DELETE') THEN\n"
                    "    UPDATE tb_aramasozluk s SET adet = s.adet - 1\n"
                    "      FROM qf_aramakelimeleri(OLD.stok_adi, OLD.marka) w WHERE s.kelime = w.kelime;\n"
                    "    DELETE FROM tb_aramasozluk s WHERE s.adet <= 0\n"
                    "      AND s.kelime IN (SELECT w.kelime FROM qf_aramakelimeleri(OLD.stok_adi, OLD.marka) w);\n"
                    "    DELETE FROM tb_aramakelime k WHERE k.stok_kodu = OLD.stok_kodu\n"
                    "      AND k.kelime IN (SELECT w.kelime FROM qf_aramakelimeleri(OLD.stok_adi, OLD.marka) w);\n"
                    "  END IF;\n"
                    "  IF TG_OP IN ('INSERT', 'UPDATE') THEN\n"
                    "    INSERT INTO tb_aramasozluk (kelime, yazim, yazim_kesin, adet)\n"
                    "      SELECT w.kelime, w.yazim, w.kesin, 1 FROM qf_aramakelimeleri(NEW.stok_adi, NEW.marka) w\n"
                    "      ON CONFLICT (kelime) DO UPDATE SET adet = tb_aramasozluk.adet + 1,\n"
                    "        yazim = CASE WHEN EXCLUDED.yazim_kesin > tb_aramasozluk.yazim_kesin\n"
                    "          OR (EXCLUDED.yazim_kesin = tb_aramasozluk.yazim_kesin\n"
                    "              AND EXCLUDED.yazim COLLATE \"C\" > tb_aramasozluk.yazim COLLATE \"C\")\n"
                    "          THEN EXCLUDED.yazim ELSE tb_aramasozluk.yazim END,\n"
                    "        yazim_kesin = GREATEST(tb_aramasozluk.yazim_kesin, EXCLUDED.yazim_kesin);\n"
                    "    INSERT INTO tb_aramakelime (kelime, stok_kodu)\n"
                    "      SELECT w.kelime, NEW.stok_kodu FROM qf_aramakelimeleri(NEW.stok_adi, NEW.marka) w\n"
                    "      ON CONFLICT DO NOTHING;\n"
                    "  END IF;\n"
                    "  RETURN NULL;\n"
                    "END\n$$")};
    }

    QStringList tetikleyiciler() const override
    {
        // One trigger for all three events; the column list limits update firing to the three
        // columns that feed the words and the pairs.
        return {QStringLiteral("CREATE TRIGGER trg_aramasozluk AFTER INSERT OR DELETE OR UPDATE OF stok_kodu, stok_adi, marka"
                               " ON tb_stoksabit FOR EACH ROW EXECUTE FUNCTION trg_aramasozluk()")};
    }

    QStringList tetikleyicileriKaldir() const override
    {
        return {QStringLiteral("DROP TRIGGER IF EXISTS trg_aramasozluk ON tb_stoksabit")};
    }

    QString doldurma() const override
    {
        // The same flag-prefix MAX choice of spelling as SQLite's, with the flag cast to text and
        // compared byte by byte.
        return QStringLiteral("INSERT INTO tb_aramasozluk (kelime, yazim, yazim_kesin, adet)"
                              " SELECT w.kelime, substr(MAX((CAST(w.kesin AS text) || w.yazim) COLLATE \"C\"), 2),"
                              " MAX(w.kesin), COUNT(*)"
                              " FROM tb_stoksabit s CROSS JOIN LATERAL qf_aramakelimeleri(s.stok_adi, s.marka) w"
                              " GROUP BY w.kelime");
    }

    QString kelimeTablosu() const override
    {
        return QStringLiteral("CREATE TABLE tb_aramakelime (KELIME varchar(100) NOT NULL, STOK_KODU varchar(35) NOT NULL,"
                              " PRIMARY KEY (KELIME, STOK_KODU))");
    }

    QString kelimeDoldurma() const override
    {
        return QStringLiteral("INSERT INTO tb_aramakelime (kelime, stok_kodu)"
                              " SELECT w.kelime, s.stok_kodu FROM tb_stoksabit s"
                              " CROSS JOIN LATERAL qf_aramakelimeleri(s.stok_adi, s.marka) w ORDER BY 1, 2");
    }
};

const Lehce &lehce(Motor motor)
{
    // Both sets are built once and live until the program ends; motoraGore chooses one of them by
    // motor.
    static const SqliteLehcesi sqlite;
    static const PostgresLehcesi postgres;
    return motoraGore<const Lehce>(motor, sqlite, postgres);
}

} // namespace

QString yazimi(const QString &kelime)
{
    QString s;
    s.reserve(kelime.size());
    for (const QChar c : kelime)
        if (!harfCevir(c, yazimHarfleri, s))
            s.append(c);
    return s;
}

bool sozlukKelimesiMi(const QString &katli)
{
    // ABC passes; AB is too short, and 16V fails the letters-only test below.
    if (katli.size() < 3)
        return false;
    for (const QChar c : katli)
        if (c.unicode() < u'A' || c.unicode() > u'Z')
            return false;
    return true;
}

bool dizinKelimesiMi(const QString &katli)
{
    if (katli.size() < 3)
        return false;
    bool harf = false;
    // Only A–Z and 0–9 may appear, with at least one letter among them: 16V passes, while 123 and
    // AB do not.
    for (const QChar c : katli) {
        const char16_t u = c.unicode();
        if (u >= u'A' && u <= u'Z')
            harf = true;
        else if (u < u'0' || u > u'9')
            return false;
    }
    return harf;
}

QList<Kelime> kelimeler(const QString &metin)
{
    QList<Kelime> sonuc;
    // Maps a folded word to its index in sonuc, so a repeat is replaced in place and the order of
    // first appearance stays.
    QHash<QString, qsizetype> sira;
    auto bitir = [&](qsizetype bas, qsizetype son) {
        if (son <= bas)
            return;
        const QString parca = metin.mid(bas, son - bas);
        const QString katli = engChange(parca);
        if (!dizinKelimesiMi(katli))
            return;
        // kesin is judged on the raw run, before folding has removed its lower-case letters.
        const Kelime yeni{katli, yazimi(parca), kesinMi(parca)};
        const auto var = sira.constFind(katli);
        if (var == sira.cend()) {
            sira.insert(katli, sonuc.size());
            sonuc.append(yeni);
        } else if (yeni.dahaIyi(sonuc[*var])) {
            sonuc[*var] = yeni;
        }
    };
    qsizetype bas = 0;
    for (qsizetype i = 0; i < metin.size(); ++i) {
        // Each non-word character closes the current run; two separators in a row leave an empty
        // run, which bitir skips because son <= bas.
        if (!kelimeHarfi(metin.at(i))) {
            bitir(bas, i);
            bas = i + 1;
        }
    }
    // Closes the last run, which no separator ends.
    bitir(bas, metin.size());
    return sonuc;
}

QString kelimelerJson(const QString &adi, const QString &marka)
{
    QJsonArray dizi;
    // Name and brand are joined with a space so that the name's last word and the brand's first
    // stay apart; a word found in both counts once.
    for (const Kelime &k : kelimeler(adi + QLatin1Char(' ') + marka))
        dizi.append(QJsonArray{k.kelime, k.yazim, k.kesin ? 1 : 0});
    return QString::fromUtf8(QJsonDocument(dizi).toJson(QJsonDocument::Compact));
}

QStringList birDuzeltmeUzagi(const QString &katli)
{
    QStringList adaylar;
    // Seeding gorulen with the word itself drops edits that change nothing, such as replacing a
    // letter with itself or swapping equal neighbours.
    QSet<QString> gorulen{katli};
    auto ekle = [&](const QString &s) {
        if (!gorulen.contains(s)) {
            gorulen.insert(s);
            adaylar << s;
        }
    };
    // For n letters, at most n deletions, n-1 swaps, 26n replacements and 26(n+1) insertions come
    // out before duplicates are dropped: 187 for n = 3.
    const qsizetype n = katli.size();
    for (qsizetype i = 0; i < n; ++i)
        ekle(QString(katli).remove(i, 1));
    for (qsizetype i = 0; i + 1 < n; ++i) {
        QString s = katli;
        std::swap(s[i], s[i + 1]);
        ekle(s);
    }
    for (qsizetype i = 0; i < n; ++i)
        for (char16_t h = u'A'; h <= u'Z'; ++h) {
            QString s = katli;
            s[i] = QChar(h);
            ekle(s);
        }
    for (qsizetype i = 0; i <= n; ++i)
        for (char16_t h = u'A'; h <= u'Z'; ++h)
            ekle(QString(katli).insert(i, QChar(h)));
    return adaylar;
}

QStringList kurulum(Motor motor)
{
    // The functions come first, because the PostgreSQL trigger names trg_aramasozluk and that
    // function calls qf_aramakelimeleri. Then come both tables, the triggers, and the fill.
    QStringList ifadeler = lehce(motor).islevler();
    ifadeler << sema::DdlUretici(motor).tablo(sema::aramaSozluguTablosu());
    ifadeler << lehce(motor).kelimeTablosu();
    ifadeler << tetikleyiciler(motor);
    ifadeler << doldurma(motor);
    return ifadeler;
}

QStringList tetikleyiciler(Motor motor)
{
    return lehce(motor).tetikleyiciler();
}

QStringList tetikleyicileriKaldir(Motor motor)
{
    // The drop statements use IF EXISTS, so removing triggers that are not there does not fail.
    return lehce(motor).tetikleyicileriKaldir();
}

QStringList doldurma(Motor motor)
{
    // Each table is emptied before its fill, so running this on filled tables rebuilds the counts
    // and pairs instead of doubling them.
    return {QStringLiteral("DELETE FROM %1").arg(tablo), lehce(motor).doldurma(), QStringLiteral("DELETE FROM tb_aramakelime"),
            lehce(motor).kelimeDoldurma()};
}

} // namespace AramaSozlugu
