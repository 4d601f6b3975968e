// The shared grid over a million-row table: how long until the first block is in the model
// (the first screen), read whole as the driver hands a result over, or streamed from a
// server-side cursor (IzgaraModeli::setSunucudaAkis); how long dropping a partly read result
// takes; and reading all of the broad search (footer sums, export, sort) either way.
//
// Statements: "hepsi" every row in table order; "genis" a broad search, every tenth row
// (100,000) in key order; "prosedur" the same broad search as a procedure's final SELECT.
// Modes: "butun" (PostgreSQL's whole result, what the grid did before), "akis" (cursor);
// SQLite reads on demand in any mode and is measured once.
//
// The table akis_urun (NO key, AD, TUTAR, ZAMAN) is built at first use: on PostgreSQL in
// the database DORVEX_BENCH_AKIS_DB (default dorvex_bench_akis) of the PGHOST server, on
// SQLite in akis.db under DORVEX_BENCH_DUNYA (default bench-dunya beside dorvex_bench).
#include "BenchOrtami.h"

#include "data/Baglanti.h"
#include "data/IfadeCalistirici.h"
#include "data/Prosedur.h"
#include "data/Sorgu.h"
#include "ui/izgara/IzgaraModeli.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <map>
#include <memory>

namespace {

constexpr int TabloBoyu = 1000000;

const std::map<QString, QString> ifadeler = {
    {QStringLiteral("hepsi"), QStringLiteral("SELECT NO, AD, TUTAR, ZAMAN FROM akis_urun")},
    {QStringLiteral("genis"), QStringLiteral("SELECT NO, AD, TUTAR, ZAMAN FROM akis_urun WHERE NO % 10 = 0 ORDER BY NO")},
    {QStringLiteral("prosedur"), QStringLiteral("EXEC qp_BenchAkis 10")},
};

QVariant tekDeger(Baglanti &b, const QString &sql)
{
    QSqlQuery q(b.db());
    yerelCalistir(q, sql);
    return q.next() ? q.value(0) : QVariant();
}

BaglantiAyarlari ayarlar(Motor motor)
{
    BaglantiAyarlari a;
    a.motor = motor;
    a.uygulamaAdi = QStringLiteral("dorvex_bench");
    a.zamanAsimiSn = 120;
    if (motor == Motor::SQLite) {
        const QString kok = qEnvironmentVariable(
            "DORVEX_BENCH_DUNYA", QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("bench-dunya")));
        QDir().mkpath(kok);
        a.veritabani = QDir(kok).filePath(QStringLiteral("akis.db"));
        return a;
    }
    a.sunucu = qEnvironmentVariable("PGHOST");
    a.port = qEnvironmentVariableIntValue("PGPORT") > 0 ? qEnvironmentVariableIntValue("PGPORT") : 5432;
    a.kullanici = qEnvironmentVariable("PGUSER", QStringLiteral("postgres"));
    a.sifre = qEnvironmentVariable("PGPASSWORD");
    a.veritabani = qEnvironmentVariable("DORVEX_BENCH_AKIS_DB", QStringLiteral("dorvex_bench_akis"));
    return a;
}

void tabloyuKur(Baglanti &b)
{
    QSqlQuery q(b.db());
    const bool pg = b.motor() == Motor::PostgreSQL;
    const QString var = pg ? QStringLiteral("SELECT COUNT(*) FROM information_schema.tables WHERE table_name = 'akis_urun'")
                           : QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'akis_urun'");
    if (tekDeger(b, var).toInt() == 1 && tekDeger(b, QStringLiteral("SELECT COUNT(*) FROM akis_urun")).toInt() == TabloBoyu)
        return;
    yerelCalistir(q, QStringLiteral("DROP TABLE IF EXISTS akis_urun"));
    yerelCalistir(q, QStringLiteral("CREATE TABLE akis_urun (NO INTEGER PRIMARY KEY, AD VARCHAR(60), "
                                    "TUTAR DOUBLE PRECISION, ZAMAN TIMESTAMP)"));
    if (pg) {
        yerelCalistir(q, QStringLiteral("INSERT INTO akis_urun SELECT n, 'Ürün ' || n, n * 1.25, "
                                        "TIMESTAMP '2026-01-01' + n * INTERVAL '1 minute' FROM generate_series(1, %1) n")
                             .arg(TabloBoyu));
        yerelCalistir(q, QStringLiteral("ANALYZE akis_urun"));
    } else {
        yerelCalistir(q, QStringLiteral("WITH RECURSIVE s(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM s WHERE n < %1) "
                                        "INSERT INTO akis_urun SELECT n, 'Ürün ' || n, n * 1.25, "
                                        "strftime('%Y-%m-%d %H:%M:%S', '2026-01-01', '+' || n || ' minutes') FROM s")
                             .arg(TabloBoyu));
    }
}

struct AkisOrtami
{
    QString hata;
    std::unique_ptr<Baglanti> baglanti;
};

// The benchmark table on an engine's connection, made once.
void ortamiKur(Motor motor, AkisOrtami &o)
{
    try {
        const BaglantiAyarlari a = ayarlar(motor);
        if (motor == Motor::PostgreSQL) {
            BaglantiAyarlari bakimAyari = a;
            bakimAyari.veritabani = QStringLiteral("postgres");
            Baglanti bakim(bakimAyari);
            bakim.ac();
            if (tekDeger(bakim, QStringLiteral("SELECT COUNT(*) FROM pg_database WHERE datname = '%1'").arg(a.veritabani))
                    .toInt()
                == 0) {
                QSqlQuery q(bakim.db());
                yerelCalistir(q, QStringLiteral("CREATE DATABASE %1").arg(a.veritabani));
            }
        }
        o.baglanti = std::make_unique<Baglanti>(a);
        o.baglanti->ac();
        tabloyuKur(*o.baglanti);
    } catch (const std::exception &e) {
        o.hata = QString::fromUtf8(e.what());
        o.baglanti.reset();
    }
}

AkisOrtami &ortam(Motor motor)
{
    static const bool kayitli = [] {
        // The broad search as a read-only procedure, its rows left as a final SELECT.
        ProsedurKaydi::ekle({QStringLiteral("qp_BenchAkis"), {{QStringLiteral("ADIM"), QMetaType::Int}}, false,
                             [](ProsedurBaglami &b) {
                                 b.sonuc(QStringLiteral("SELECT NO, AD, TUTAR, ZAMAN FROM akis_urun "
                                                        "WHERE NO % :ADIM = 0 ORDER BY NO"));
                             }});
        return true;
    }();
    Q_UNUSED(kayitli);
    return MotorOrtamlari<AkisOrtami>::al(motor, [motor](AkisOrtami &o) { ortamiKur(motor, o); });
}

// The grid's columns: a key, a text, an amount and a date-time.
void kolonlar(IzgaraModeli &model)
{
    model.kolonEkle({QStringLiteral("NO"), QStringLiteral("No"), 60});
    model.kolonEkle({QStringLiteral("AD"), QStringLiteral("Ürün"), 150});
    model.kolonEkle({QStringLiteral("TUTAR"), QStringLiteral("Tutar"), 80, QStringLiteral(",0.00;-,0.00")});
    model.kolonEkle({QStringLiteral("ZAMAN"), QStringLiteral("Zaman"), 80, QStringLiteral("dd.MM.yyyy HH:mm")});
}

enum class Olcum { IlkBlok, Birak, Hepsi };

// Manual time: ac() until the first block is in (IlkBlok); kapat() of a result read three
// blocks deep (Birak); ac() and hepsiniGetir() (Hepsi).
void izgara(benchmark::State &durum, Motor motor, QString ifade, bool akis, Olcum olcum)
{
    AkisOrtami &o = ortam(motor);
    if (!o.baglanti) {
        durum.SkipWithError(("no table: " + o.hata).toStdString().c_str());
        return;
    }
    IzgaraModeli model;
    kolonlar(model);
    model.setSunucudaAkis(akis);
    const QString sql = ifadeler.at(ifade);
    try {
        for (auto _ : durum) {
            QElapsedTimer sure;
            if (olcum != Olcum::Birak)
                sure.start();
            model.ac(std::make_unique<Sorgu>(*o.baglanti, sql));
            if (olcum == Olcum::Hepsi)
                model.hepsiniGetir();
            if (olcum == Olcum::Birak) {
                model.fetchMore({});
                model.fetchMore({});
                sure.start();
                model.kapat();
            }
            durum.SetIterationTime(double(sure.nsecsElapsed()) / 1e9);
            durum.counters["satir"] = olcum == Olcum::Birak ? 3 * model.blokBoyu() : model.rowCount();
            model.kapat();
        }
    } catch (const std::exception &e) {
        durum.SkipWithError(e.what());
    }
}

const bool kayitli = [] {
    const struct
    {
        const char *ad;
        Olcum olcum;
        int tekrar;
    } olcumler[] = {{"izgaraIlkBlok", Olcum::IlkBlok, 10}, {"izgaraBirak", Olcum::Birak, 10}, {"izgaraHepsi", Olcum::Hepsi, 3}};
    for (Motor motor : olculecekMotorlar())
        for (const auto &o : olcumler)
            for (const auto &[ifade, sql] : ifadeler)
                for (bool akis : {false, true}) {
                    if ((motor == Motor::SQLite && akis) || (o.olcum == Olcum::Hepsi && ifade != QLatin1String("genis")))
                        continue;
                    const QString ad = QStringLiteral("%1/%2/%3%4")
                                           .arg(QLatin1String(o.ad), motorAdi(motor), ifade,
                                                motor == Motor::SQLite ? QString()
                                                                       : (akis ? QStringLiteral("/akis") : QStringLiteral("/butun")));
                    tekTekOlc(benchmark::RegisterBenchmark(ad.toStdString().c_str(), izgara, motor, ifade, akis, o.olcum),
                              o.tekrar, true);
                }
    return true;
}();

} // namespace
