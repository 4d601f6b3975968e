#include "appdb/prosedurler/MuadilProsedurleri.h"

#include "appdb/MetinKatlama.h"
#include "data/Baglanti.h"
#include "data/MotorLehcesi.h"
#include "data/Prosedur.h"

#include <QSqlQuery>
#include <QStringList>

namespace {

// A narrow quick text (a code, a text nothing holds) would scan the whole catalogue in code
// order to find its few rows; the engine's text index finds them instead, and only they are
// sorted. A broad one keeps the scan, which fills the first screen early. Every row is still
// checked against every word on ARAMA_ANAHTARI, so an index only has to give a superset.

// Trigram indexes need three characters; a shorter word is left to the check.
constexpr int enKisaKelime = 3;
// Up to this many candidates, gathering and sorting them is quicker to the first rows than
// the scan, whose cost depends on where in code order the matches lie (a code fragment's
// matches sit together under one brand prefix: some thousand of them cost the scan a
// quarter of a second, their sort some tens of ms). SQLite stops counting here.
constexpr int toplamaSiniri = 15000;

// PostgreSQL looks at the first yoklamaSatiri products in code order before it counts: when
// yoklamaEsigi of them (a grid's first block) hold the text, the walk fills the first screen
// within them, and the text is taken as broad.
constexpr int yoklamaSatiri = 5000;
constexpr int yoklamaEsigi = 256;

// How the words of a quick text reach an engine's text index.
class HizliAdaylar
{
public:
    virtual ~HizliAdaylar() = default;
    static const HizliAdaylar &icin(Motor motor);

    // A condition on the product s that holds for (at least) every product whose
    // ARAMA_ANAHTARI holds all the words (folded, enKisaKelime characters or more), or
    // empty when the scan is the quicker way.
    virtual QString kosul(ProsedurBaglami &b, const QStringList &kelimeler, QVariantMap &degerler) const = 0;
};

// SQLite: the FTS5 trigram table ix_stoksabit_arama (case-sensitive over folded keys, so a
// phrase matches exactly where the key holds it). Its MATCH stops at a LIMIT: counting a
// broad text costs toplamaSiniri rows at most; a narrow one is looked up again in the
// statement, which costs as little.
class SqliteHizliAdaylar final : public HizliAdaylar
{
public:
    QString kosul(ProsedurBaglami &b, const QStringList &kelimeler, QVariantMap &degerler) const override
    {
        QStringList ifadeler;
        for (const QString &k : kelimeler) {
            QString s = k;
            s.replace(QLatin1Char('"'), QLatin1String("\"\""));
            ifadeler << QStringLiteral("ARAMA_ANAHTARI : \"%1\"").arg(s);
        }
        const QString fts = ifadeler.join(QStringLiteral(" AND "));
        QSqlQuery q = b.calistir(QStringLiteral("SELECT COUNT(*) FROM (SELECT rowid FROM ix_stoksabit_arama"
                                                " WHERE ix_stoksabit_arama MATCH :HIZLI_FTS LIMIT %1) x")
                                     .arg(toplamaSiniri),
                                 {{QStringLiteral("HIZLI_FTS"), fts}});
        if (!q.next() || q.value(0).toInt() >= toplamaSiniri)
            return {};
        degerler.insert(QStringLiteral("HIZLI_FTS"), fts);
        return QStringLiteral("s.rowid IN (SELECT rowid FROM ix_stoksabit_arama WHERE ix_stoksabit_arama MATCH :HIZLI_FTS)");
    }
};

// PostgreSQL: the pg_trgm index of ARAMA_ANAHTARI serves LIKE '%word%' (not the strpos of
// the check). The window reads through a cursor, whose fast-start planning walks the code
// index and filters with the patterns: seconds for a text whose matches lie far down the
// code order. So the matches are counted first, as on SQLite (a broad text stops at
// toplamaSiniri): a broad text keeps the walk without the patterns, a narrow one has the
// cursor planned for its whole result, which takes the index and sorts the few rows.
class PostgresHizliAdaylar final : public HizliAdaylar
{
public:
    QString kosul(ProsedurBaglami &b, const QStringList &kelimeler, QVariantMap &degerler) const override
    {
        QStringList kosullar;
        QVariantMap desenler;
        for (int i = 0; i < kelimeler.size(); ++i) {
            const QString ad = QStringLiteral("HIZLI_DESEN%1").arg(i);
            kosullar << QStringLiteral("s.ARAMA_ANAHTARI LIKE :%1 ESCAPE '\\'").arg(ad);
            desenler.insert(ad, icerenDesen(kelimeler.at(i)));
        }
        const QString kosul = kosullar.join(QStringLiteral(" AND "));
        // A text the first products in code order hold often is broad whatever its whole
        // count: the walk fills the first screen among them. Looking at them walks the code
        // index alone (it holds the key), about a ms, where the count reads a common word's
        // matches up to toplamaSiniri.
        QSqlQuery yoklama = b.calistir(QStringLiteral("SELECT COUNT(*) FROM (SELECT s.ARAMA_ANAHTARI FROM TB_STOKSABIT s"
                                                      " ORDER BY s.STOK_KODU LIMIT %1) s WHERE %2")
                                           .arg(yoklamaSatiri)
                                           .arg(kosul),
                                       desenler);
        if (yoklama.next() && yoklama.value(0).toInt() >= yoklamaEsigi)
            return {};
        QSqlQuery q = b.calistir(QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM TB_STOKSABIT s WHERE %1 LIMIT %2) x")
                                     .arg(kosul)
                                     .arg(toplamaSiniri),
                                 desenler);
        if (!q.next() || q.value(0).toInt() >= toplamaSiniri)
            return {};
        // Outside a cursor's transaction the setting would outlive the statement; a plain
        // read is planned for its whole result anyway.
        if (b.baglanti().islemde())
            b.calistir(QStringLiteral("SET LOCAL cursor_tuple_fraction = 1"));
        degerler.insert(desenler);
        return kosul;
    }
};

const HizliAdaylar &HizliAdaylar::icin(Motor motor)
{
    static SqliteHizliAdaylar sqlite;
    static PostgresHizliAdaylar postgresql;
    return motoraGore<const HizliAdaylar>(motor, sqlite, postgresql);
}

void qp_HizliStok(ProsedurBaglami &b)
{
    const MotorLehcesi &l = MotorLehcesi::icin(b.baglanti().motor());
    QStringList kosullar;
    QVariantMap degerler;

    const QStringList kelimeler = engChange(b.girdi(QStringLiteral("METIN")).toString()).split(u' ', Qt::SkipEmptyParts);
    QStringList indekslenir;
    for (int i = 0; i < kelimeler.size(); ++i) {
        const QString ad = QStringLiteral("HIZLI_K%1").arg(i);
        kosullar << l.icerir(QStringLiteral("s.ARAMA_ANAHTARI"), QLatin1Char(':') + ad);
        degerler.insert(ad, kelimeler.at(i));
        if (kelimeler.at(i).toUcs4().size() >= enKisaKelime)
            indekslenir << kelimeler.at(i);
    }
    if (!indekslenir.isEmpty()) {
        const QString aday = HizliAdaylar::icin(b.baglanti().motor()).kosul(b, indekslenir, degerler);
        if (!aday.isEmpty())
            kosullar.prepend(aday);
    }
    const QString marka = b.girdi(QStringLiteral("MARKA")).toString();
    if (!marka.isEmpty()) {
        kosullar << QStringLiteral("s.MARKA = :HIZLI_MARKA");
        degerler.insert(QStringLiteral("HIZLI_MARKA"), marka);
    }
    const QString muadil = b.girdi(QStringLiteral("MUADILID")).toString().trimmed();
    if (!muadil.isEmpty()) {
        bool sayi = false;
        const qlonglong no = muadil.toLongLong(&sayi);
        if (sayi && no >= 0) {
            kosullar << QStringLiteral("s.MUADILID = :HIZLI_MUADIL");
            degerler.insert(QStringLiteral("HIZLI_MUADIL"), no);
        } else {
            kosullar << QStringLiteral("1 = 0");
        }
    }

    // The products are found and ordered first; the balance is worked out only for the rows
    // read (a sort would otherwise sum the warehouses of every match before the first row).
    QString urunler = QStringLiteral("SELECT s.* FROM TB_STOKSABIT s");
    if (!kosullar.isEmpty())
        urunler += QStringLiteral(" WHERE ") + kosullar.join(QStringLiteral(" AND "));
    urunler += QStringLiteral(" ORDER BY s.STOK_KODU") + l.katmanSonu();

    QStringList kolonlar{QStringLiteral("CASE WHEN s.RESIM_VAR = 1 THEN '1' ELSE '0' END AS IMG"),
                         QStringLiteral("s.STOK_KODU"),
                         QStringLiteral("s.STOK_ADI"),
                         QStringLiteral("s.URETICI_KODU"),
                         QStringLiteral("COALESCE((SELECT SUM(p.TOP_GIRIS_MIK - p.TOP_CIKIS_MIK) FROM TBLSTOKPH p"
                                        " WHERE p.STOK_KODU = s.STOK_KODU), 0) AS STOK_BAKIYE"),
                         QStringLiteral("s.SATIS_FIAT1 AS SATIS1"),
                         QStringLiteral("s.MUADILID AS MUADIL_KOD"),
                         QStringLiteral("s.MARKA"),
                         QStringLiteral("s.GRUP_KODU")};
    for (int i = 1; i <= 5; ++i)
        kolonlar << QStringLiteral("s.KOD_%1").arg(i);
    for (int i = 1; i <= 8; ++i)
        kolonlar << QStringLiteral("s.KULL%1S").arg(i);
    b.sonuc(QStringLiteral("SELECT %1 FROM (%2) s").arg(kolonlar.join(QStringLiteral(", ")), urunler), degerler);
}

} // namespace

void muadilProsedurleriniKaydet()
{
    using P = ProsedurParametresi;
    ProsedurKaydi::ekle({"qp_HizliStok",
                         {P{"METIN", QMetaType::QString}, P{"MARKA", QMetaType::QString}, P{"MUADILID", QMetaType::QString}},
                         false,
                         qp_HizliStok});
}
