/*
 * Builds, caches and opens the demo worlds the benchmarks run on, and supplies shared helpers for
 * timing, the bench basket and message capture. The large world of an engine lives in a cache
 * folder whose marker file holds a schema fingerprint and, on PostgreSQL, the database name and
 * port. buyukDunya rebuilds the world when the marker is missing or differs, or when the
 * PostgreSQL database is gone or has too few customers, and writes the marker only after a
 * successful build. buyukDunyaBaglantisi and buyukDunyaOturumu both go through buyukDunya. Message
 * capture keeps its count and last text in function-local statics that mesajSayisi and sonMesaj
 * read.
 */
#include "BenchOrtami.h"

#include "appdb/SemaKurucu.h"
#include "demo/DemoKlasoru.h"
#include "appdb/sema/DdlUretici.h"
#include "appdb/sema/Tablolar.h"
#include "common/Mesajlar.h"
#include "data/Baglanti.h"
#include "data/Sorgu.h"
#include "orders/SepetYazimlari.h"
#include "session/Oturum.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <cmath>

namespace {

// Name of the marker file in the world's cache folder; it is removed before a rebuild and written
// last, so its presence means the build finished.
const QString tamamDosyasi = QStringLiteral("tamam");

// Progress and failures go to standard error through one stream kept for the whole process.
QTextStream &hataAkisi()
{
    static QTextStream akis(stderr);
    return akis;
}

// The root comes from DORVEX_BENCH_DUNYA, or else a bench-dunya folder beside the executable; each
// engine gets its own subfolder so the two caches never overwrite each other.
QString onbellekKlasoru(Motor motor)
{
    QString kok = qEnvironmentVariable("DORVEX_BENCH_DUNYA");
    if (kok.isEmpty())
        kok = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("bench-dunya"));
    return QDir(kok).filePath(motor == Motor::SQLite ? QStringLiteral("sqlite") : QStringLiteral("postgresql"));
}

// Changes whenever the schema description does, even within one schema version, so that a
// cached world always has the indexes and views of the program being measured.
QString semaParmakIzi(Motor motor)
{
    // The program's schema version is hashed first, then the DDL text of every application table,
    // view and ERP table, with each object's statements joined by newlines; any change in the
    // generated DDL changes the hex digest.
    QCryptographicHash ozet(QCryptographicHash::Sha1);
    ozet.addData(QByteArray::number(SemaKurucu::programSurumu()));
    // A PostgreSQL world is built where pg_trgm is at hand: its trigram indexes count too.
    sema::DdlUretici uygulama(motor), erp(motor, QStringLiteral("netsis"));
    uygulama.setTrigramVar(motor == Motor::PostgreSQL);
    erp.setTrigramVar(motor == Motor::PostgreSQL);
    for (const sema::Tablo &t : sema::uygulamaTablolari())
        ozet.addData(uygulama.tablo(t).join('\n').toUtf8());
    for (const sema::Gorunum &g : sema::uygulamaGorunumleri())
        ozet.addData(uygulama.gorunum(g).join('\n').toUtf8());
    for (const sema::Tablo &t : sema::erpTablolari())
        ozet.addData(erp.tablo(t).join('\n').toUtf8());
    return QString::fromLatin1(ozet.result().toHex());
}

QString pgVeritabani()
{
    return qEnvironmentVariable("DORVEX_BENCH_PG_DB", QStringLiteral("dorvex_bench_large"));
}

DemoVeritabani demoVeritabani(Motor motor)
{
    // For SQLite only the engine is set, and the other fields keep their defaults.
    DemoVeritabani vt;
    vt.motor = motor;
    if (motor == Motor::PostgreSQL) {
        vt.ad = pgVeritabani();
        // An unset, zero, negative or non-numeric PGPORT falls back to 5432.
        vt.port = qEnvironmentVariableIntValue("PGPORT") > 0 ? qEnvironmentVariableIntValue("PGPORT") : 5432;
        vt.kullanici = qEnvironmentVariable("PGUSER", QStringLiteral("postgres"));
        vt.sifre = qEnvironmentVariable("PGPASSWORD");
    }
    return vt;
}

// What the marker of a complete world says: the schema and, on PostgreSQL, where it lives.
QByteArray tamamIcerigi(Motor motor)
{
    // On PostgreSQL the marker has three lines, sema, veritabani and port, so pointing the run at
    // another database or port also makes the cached world count as incomplete.
    QString icerik = QStringLiteral("sema=%1\n").arg(semaParmakIzi(motor));
    if (motor == Motor::PostgreSQL) {
        const DemoVeritabani vt = demoVeritabani(motor);
        icerik += QStringLiteral("veritabani=%1\nport=%2\n").arg(vt.ad).arg(vt.port);
    }
    return icerik.toUtf8();
}

bool tamamMi(const QString &klasor, Motor motor)
{
    QFile dosya(QDir(klasor).filePath(tamamDosyasi));
    // The marker must match byte for byte; a missing or unreadable file counts as not complete.
    return dosya.open(QIODevice::ReadOnly) && dosya.readAll() == tamamIcerigi(motor);
}

// Returns the first column of the first row, or a null QVariant when the statement yields no rows;
// a parameter is bound only when its name is non-empty.
QVariant tekDeger(Baglanti &b, const QString &sql, const QString &parametre = QString(), const QVariant &deger = {})
{
    Sorgu q(b, sql);
    if (!parametre.isEmpty())
        q.bagla(parametre, deger);
    q.ac();
    return q.sonda() ? QVariant() : q.kayit().value(0);
}

// Only the database name varies between calls, so the same settings reach both the postgres
// maintenance database and the world itself.
BaglantiAyarlari pgSunucusu(const QString &veritabani)
{
    const DemoVeritabani vt = demoVeritabani(Motor::PostgreSQL);
    BaglantiAyarlari a;
    a.motor = Motor::PostgreSQL;
    a.sunucu = qEnvironmentVariable("PGHOST");
    a.port = vt.port;
    a.kullanici = vt.kullanici;
    a.sifre = vt.sifre;
    a.veritabani = veritabani;
    a.uygulamaAdi = QStringLiteral("dorvex_bench");
    return a;
}

// The cached PostgreSQL world still exists (a throwaway server may have lost it) with all
// its customers; the world is written in one transaction, so they mean it is complete.
bool pgDunyasiVar()
{
    try {
        // The existence check runs against the postgres database, because connecting to a missing
        // world database would fail.
        Baglanti bakim(pgSunucusu(QStringLiteral("postgres")));
        bakim.ac();
        if (tekDeger(bakim, QStringLiteral("SELECT COUNT(*) FROM pg_database WHERE datname = :AD"),
                     QStringLiteral("AD"), pgVeritabani())
                .toInt()
            == 0)
            return false;
        Baglanti b(pgSunucusu(pgVeritabani()));
        b.ac();
        // A count below the large size's customer number means the database is incomplete; any
        // exception along the way, such as a refused connection, also reads as missing and leads
        // to a rebuild.
        return tekDeger(b, QStringLiteral("SELECT COUNT(*) FROM tb_carisabit")).toInt()
               >= demoOlculeri(DemoBoyutu::Buyuk).musteri;
    } catch (const std::exception &) {
        return false;
    }
}

bool pgVeritabaniniYenile(QString *hata)
{
    // The program connects to the edition's server only (TProperties), so the world must
    // be on this machine's server for the program folder to reach it.
    const QString pgHost = qEnvironmentVariable("PGHOST");
    // An unset PGHOST fails here as well, since only these two exact strings pass.
    if (pgHost != QLatin1String("127.0.0.1") && pgHost != QLatin1String("localhost")) {
        *hata = QStringLiteral("the program connects to 127.0.0.1 only; PGHOST=%1 cannot be measured").arg(pgHost);
        return false;
    }
    try {
        Baglanti bakim(pgSunucusu(QStringLiteral("postgres")));
        bakim.ac();
        // FORCE ends other sessions on the old database so the drop does not fail while something
        // is still connected; the database is then recreated empty for DemoKlasoruKur to fill.
        Sorgu(bakim, QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(pgVeritabani())).calistir();
        Sorgu(bakim, QStringLiteral("CREATE DATABASE %1").arg(pgVeritabani())).calistir();
    } catch (const std::exception &e) {
        *hata = QString::fromUtf8(e.what());
        return false;
    }
    return true;
}

// Function-local statics, created on first use and shared by the capture handler and the two
// readers at the end of the file.
int &mesajSayaci()
{
    static int sayi = 0;
    return sayi;
}

QString &sonMesajMetni()
{
    static QString metin;
    return metin;
}

} // namespace

QString kucukDunyaKlasoru()
{
    // The folder is static, so it lasts until the process exits and is then deleted.
    static QTemporaryDir klasor;
    // The lambda runs once only; a failed build is remembered, and every later call returns an
    // empty path without trying again.
    static const bool kuruldu = [] {
        QString hata;
        if (DemoKlasoruKur(klasor.path(), DemoBoyutu::Kucuk, {}, {}, &hata))
            return true;
        hataAkisi() << "small demo world could not be built: " << hata << Qt::endl;
        return false;
    }();
    return kuruldu ? klasor.path() : QString();
}

std::unique_ptr<Oturum> buyukDunyaOturumu(Motor motor, QString *hata)
{
    const std::optional<BaglantiAyarlari> ayarlar = buyukDunya(motor, hata);
    if (!ayarlar)
        return nullptr;
    // The session is made only after buyukDunya has checked or built the world, and its company
    // database is opened before the session is handed out.
    auto oturum = std::make_unique<Oturum>(*ayarlar);
    oturum->dbSirket().ac();
    return oturum;
}

QList<QVariantList> satirlar(Baglanti &b, const QString &sql, const QVariantMap &p)
{
    Sorgu q(b, sql);
    // Each map entry is bound by its key, so the keys must match the statement's placeholders.
    for (auto it = p.cbegin(); it != p.cend(); ++it)
        q.bagla(it.key(), it.value());
    QList<QVariantList> liste;
    for (q.ac(); !q.sonda(); q.sonraki()) {
        QVariantList satir;
        for (int i = 0; i < q.kayit().count(); ++i)
            satir << q.sorgu().value(i);
        liste << satir;
    }
    return liste;
}

std::unique_ptr<Baglanti> buyukDunyaBaglantisi(Motor motor, QString *hata)
{
    const std::optional<BaglantiAyarlari> ayarlar = buyukDunya(motor, hata);
    if (!ayarlar)
        return nullptr;
    try {
        // Opening errors are caught and turned into null, with the exception text in *hata.
        auto b = std::make_unique<Baglanti>(*ayarlar);
        b->ac();
        return b;
    } catch (const std::exception &e) {
        *hata = QString::fromUtf8(e.what());
        return nullptr;
    }
}

bool buyukDunyaHazir(Motor motor)
{
    // The same check buyukDunya makes before deciding to build, without any of its side effects.
    return tamamMi(onbellekKlasoru(motor), motor) && (motor == Motor::SQLite || pgDunyasiVar());
}

std::optional<BaglantiAyarlari> buyukDunya(Motor motor, QString *hata)
{
    const QString klasor = onbellekKlasoru(motor);
    // The marker is checked first, and the PostgreSQL database is queried only when the marker
    // matches.
    const bool tamam = tamamMi(klasor, motor) && (motor == Motor::SQLite || pgDunyasiVar());
    if (!tamam) {
        hataAkisi() << "building the large demo world (" << motorAdi(motor) << ") into " << klasor << Qt::endl;
        // The stale marker goes first, so a build that is interrupted from here on leaves no
        // marker and the next run rebuilds.
        QFile::remove(QDir(klasor).filePath(tamamDosyasi));
        if (motor == Motor::SQLite) {
            // The SQLite world is the folder itself, so the folder is wiped completely; on
            // PostgreSQL the database is dropped and recreated instead.
            QDir(klasor).removeRecursively();
        } else {
            if (!pgVeritabaniniYenile(hata))
                return std::nullopt;
        }
        QElapsedTimer sure;
        sure.start();
        int sonYuzde = -1;
        // Prints only when the percentage enters a new tens band. sonYuzde starts at -1, and -1 /
        // 10 is 0 in integer division, so reports from 0 to 9 are not printed; 10 prints, 15 is
        // skipped and 20 prints.
        const auto ilerleme = [&](const QString &adim, int yuzde) {
            if (yuzde / 10 == sonYuzde / 10)
                return;
            sonYuzde = yuzde;
            hataAkisi() << QStringLiteral("%1% %2 (%3 s)").arg(yuzde, 3).arg(adim).arg(sure.elapsed() / 1000.0, 0, 'f', 1)
                        << Qt::endl;
        };
        if (!DemoKlasoruKur(klasor, DemoBoyutu::Buyuk, demoVeritabani(motor), ilerleme, hata))
            return std::nullopt;
        // QSaveFile writes to a temporary file and renames it on commit, so the marker appears
        // whole or not at all.
        QSaveFile isaret(QDir(klasor).filePath(tamamDosyasi));
        if (!isaret.open(QIODevice::WriteOnly) || isaret.write(tamamIcerigi(motor)) < 0 || !isaret.commit()) {
            *hata = QStringLiteral("cannot write %1").arg(isaret.fileName());
            return std::nullopt;
        }
        hataAkisi() << "large demo world built in " << sure.elapsed() / 1000.0 << " s" << Qt::endl;
    }
    // Reached both after a fresh build and when the cache was already complete.
    return DemoKlasoruBaglantisi(klasor, QStringLiteral("dorvex_bench"));
}

QList<Motor> olculecekMotorlar()
{
    QList<Motor> motorlar{Motor::SQLite};
    if (!qEnvironmentVariableIsEmpty("PGHOST"))
        motorlar << Motor::PostgreSQL;
    return motorlar;
}

benchmark::internal::Benchmark *tekTekOlc(benchmark::internal::Benchmark *b, int tekrar, bool elleOlculur)
{
    // Manual time takes the duration the benchmark passes to SetIterationTime; otherwise
    // wall-clock time is used instead of CPU time.
    if (elleOlculur)
        b->UseManualTime();
    else
        b->UseRealTime();
    // One iteration per repetition, so every repetition is a single call and the statistics are
    // taken over the repetition times.
    return b->Iterations(1)
        ->Repetitions(tekrar)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMillisecond)
        ->ComputeStatistics("min", [](const std::vector<double> &v) { return *std::min_element(v.begin(), v.end()); })
        ->ComputeStatistics("p95", [](const std::vector<double> &v) {
            std::vector<double> s = v;
            std::sort(s.begin(), s.end());
            // Takes the element at one-based rank ceil(0.95 n): with 30 repetitions that is rank
            // 29, the second slowest; with 20 it is rank 19; with 5 it is rank 5, the slowest. The
            // clamp keeps the rank within 1 to n.
            const size_t sira = size_t(std::ceil(0.95 * double(s.size())));
            return s[std::clamp<size_t>(sira, 1, s.size()) - 1];
        });
}

QString benchSepetCarisi()
{
    return qEnvironmentVariable("DORVEX_BENCH_SEPET_CARI", QStringLiteral("C0001"));
}

QList<std::pair<QString, double>> benchSepetUrunleri(Baglanti &db, QString *hata, int adet)
{
    QList<std::pair<QString, double>> liste;
    const QString dosya = qEnvironmentVariable("DORVEX_BENCH_SEPET_DOSYASI");
    if (!dosya.isEmpty()) {
        QFile f(dosya);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
            *hata = QStringLiteral("cannot read %1").arg(dosya);
            return {};
        }
        QTextStream okuyucu(&f);
        while (!okuyucu.atEnd()) {
            // Each line is trimmed and split at ';'. Lines with an empty code are skipped, a
            // missing quantity becomes 1 and a non-numeric one becomes 0.
            const QStringList parca = okuyucu.readLine().trimmed().split(QLatin1Char(';'));
            if (!parca.first().isEmpty())
                liste.append({parca.first(), parca.value(1, QStringLiteral("1")).toDouble()});
        }
        return liste;
    }
    // A positive adet from the caller takes precedence; otherwise DORVEX_BENCH_SEPET_SATIR is used
    // when it is positive, else 200.
    if (adet <= 0)
        adet = qEnvironmentVariableIntValue("DORVEX_BENCH_SEPET_SATIR") > 0
                   ? qEnvironmentVariableIntValue("DORVEX_BENCH_SEPET_SATIR")
                   : 200;
    Sorgu sayi(db, "SELECT COUNT(*) FROM TB_STOKSABIT WHERE AKTIF = TRUE AND SATIS_FIAT1 > 0");
    sayi.ac();
    // Step between picked rows, at least 1. Example: 650 eligible products and adet 200 give step
    // 3, so rows 0, 3 and 6 are taken with quantities 1, 4 and 2 (1 + i % 5), until 200 products
    // are collected at row 597. With fewer products than adet, every product is taken and the list
    // stays shorter.
    const qint64 adim = qMax<qint64>(1, sayi.deger(0).toLongLong() / adet);
    Sorgu q(db, "SELECT STOK_KODU FROM TB_STOKSABIT WHERE AKTIF = TRUE AND SATIS_FIAT1 > 0 ORDER BY STOK_KODU");
    qint64 i = 0;
    for (q.ac(); !q.sonda() && liste.size() < adet; q.sonraki(), ++i)
        if (i % adim == 0)
            liste.append({q.deger(0).toString(), double(1 + i % 5)});
    return liste;
}

bool benchSepetiDoldur(Baglanti &db, const QString &cari, QString *hata, int adet)
{
    const auto liste = benchSepetUrunleri(db, hata, adet);
    if (liste.isEmpty()) {
        // A reason that benchSepetUrunleri already set, such as an unreadable file, is kept.
        if (hata->isEmpty())
            *hata = QStringLiteral("no products for the basket");
        return false;
    }
    const SepetYazani yazan{QStringLiteral("H"), QString(), 0, cari};
    // The delete and every write share one transaction; on any exception it is rolled back and the
    // exception is rethrown, so the customer's previous basket stays as it was.
    db.islemBaslat();
    try {
        Sorgu sil(db, "DELETE FROM tb_sepet WHERE cari_kodu = :C");
        sil.bagla("C", cari);
        sil.calistir();
        for (const auto &[stok, miktar] : liste)
            SepetYazimlari::yaz(db, {cari, stok, miktar, 0, QString(), 0}, yazan, VarOlanSatir::Degistir);
        db.islemOnayla();
    } catch (...) {
        db.islemGeriAl();
        throw;
    }
    return true;
}

void mesajlariYakala()
{
    // Every message raises the count, becomes the last text and is echoed to standard error; the
    // handler returns true for each one.
    MesajYakalayiciAyarla([](const MesajOlayi &olay) {
        ++mesajSayaci();
        sonMesajMetni() = olay.metin;
        hataAkisi() << "message: " << olay.metin << Qt::endl;
        return true;
    });
}

int mesajSayisi()
{
    return mesajSayaci();
}

QString sonMesaj()
{
    return sonMesajMetni();
}
