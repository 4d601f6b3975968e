#pragma once
#include "data/BaglantiAyarlari.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>
#include <optional>
#include <utility>

class Baglanti;
class Oturum;

// The demo worlds the benchmarks run on, and how their figures are reported.

// A program folder with the small demo world on SQLite, built at first use for the
// benchmark process (about a second).
QString kucukDunyaKlasoru();

// The large demo world of an engine, built once into a cache and reused by later runs:
//   DORVEX_BENCH_DUNYA (default: bench-dunya beside dorvex_bench)/sqlite|postgresql
// holds the program folder; on PostgreSQL the database is DORVEX_BENCH_PG_DB (default
// dorvex_bench_large) on the PGHOST server. The file "tamam", written last, marks a complete
// world of the current schema; a cache without it, or made by another schema, is rebuilt.
// Gives the connection settings, or nothing with the reason in *hata.
std::optional<BaglantiAyarlari> buyukDunya(Motor motor, QString *hata);
// Whether the large world of the engine is in the cache, complete and of the current schema,
// so that buyukDunya would use it as it is; never builds anything.
bool buyukDunyaHazir(Motor motor);
// The same, opened: a connection to the large world, or null with the reason in *hata.
std::unique_ptr<Baglanti> buyukDunyaBaglantisi(Motor motor, QString *hata);

// A session on the large world of the engine with its company database open, as the
// program's windows get one; null with the reason in *hata.
std::unique_ptr<Oturum> buyukDunyaOturumu(Motor motor, QString *hata);

// Every row of a statement, each as its values in column order.
QList<QVariantList> satirlar(Baglanti &b, const QString &sql, const QVariantMap &p = {});

// The engines to measure: SQLite, and PostgreSQL when PGHOST is set.
QList<Motor> olculecekMotorlar();

// One call per repetition, wall-clock time (elleOlculur: the time the benchmark sets) in
// milliseconds, and per benchmark only the aggregates over the repetitions: mean, median,
// stddev, cv, min and p95.
benchmark::internal::Benchmark *tekTekOlc(benchmark::internal::Benchmark *b, int tekrar, bool elleOlculur = false);

// The bench basket: the customer DORVEX_BENCH_SEPET_CARI (default C0001), and its products
// with quantities: the file DORVEX_BENCH_SEPET_DOSYASI, one code per line ("CODE;QUANTITY"
// gives the quantity), or else adet (DORVEX_BENCH_SEPET_SATIR, default 200) products spread
// over the catalogue.
QString benchSepetCarisi();
QList<std::pair<QString, double>> benchSepetUrunleri(Baglanti &db, QString *hata, int adet = 0);
// Replaces the customer's basket by those products, all marked, as the customer's own rows.
// False (with hata) when there is nothing to put in.
bool benchSepetiDoldur(Baglanti &db, const QString &cari, QString *hata, int adet = 0);

// Messages and questions open no window while benchmarks run: each is written to the error
// output, counted and answered "Evet".
void mesajlariYakala();
int mesajSayisi();
QString sonMesaj();

// What a benchmark file builds once per engine (connections, windows, query lists): made by
// kur at the first call for that engine, released while the application still exists.
template<typename Ortam>
class MotorOrtamlari
{
public:
    template<typename Kurucu>
    static Ortam &al(Motor motor, Kurucu &&kur)
    {
        static const bool kayitli = (qAddPostRoutine(&MotorOrtamlari::kapat), true);
        Q_UNUSED(kayitli);
        const auto bulunan = harita().find(motor);
        if (bulunan != harita().end())
            return bulunan->second;
        Ortam &o = harita()[motor];
        kur(o);
        return o;
    }

private:
    static std::map<Motor, Ortam> &harita()
    {
        static std::map<Motor, Ortam> h;
        return h;
    }
    static void kapat() { harita().clear(); }
};
