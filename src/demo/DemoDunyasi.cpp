#include "demo/DemoDunyasi.h"

#include "appdb/AramaSozlugu.h"
#include "appdb/SemaKurucu.h"
#include "demo/DemoBaglam.h"
#include "demo/IndeksErteleme.h"
#include "appdb/sema/Tablolar.h"
#include "data/Baglanti.h"
#include "data/VeritabaniHatasi.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

using demo::DemoBaglam;

// The tables a large world fills with many rows: their secondary indexes are built after
// the load.
const char *const buyukTablolar[] = {
    "TB_STOKSABIT", "TBLSTSABIT",    "tb_stokarac",     "tb_stokoem",      "TBLSTOKPH",       "TBLEVRAK",
    "TBLSTHAR",     "TBLSIPATRA",    "TBLSIPAMAS",      "TBLFATUIRS",      "TBLFATUEK",       "TBLCAHAR",
    "TBLMCEK",      "TBLEBELGE",     "tb_siparis",      "tb_siparisdetay", "tb_stokfiyatgecmis", "TB_ARAMA",
};

QSqlQuery calistir(Baglanti &b, const QString &sql)
{
    QSqlQuery q(b.db());
    if (!q.exec(sql))
        throw VeritabaniHatasi::sqlHatasindan(q.lastError(), sql, b.db().driver());
    return q;
}

QVariant tekDeger(Baglanti &b, const QString &sql)
{
    QSqlQuery q = calistir(b, sql);
    return q.next() ? q.value(0) : QVariant();
}

// SQLite: a large page cache while loading (restored afterwards). PostgreSQL: no statement
// time-out inside the load, and memory for the index builds.
class YuklemeAyarlari
{
public:
    explicit YuklemeAyarlari(Baglanti &b) : m_b(b)
    {
        if (b.motor() == Motor::SQLite) {
            for (const QString &sema : {QStringLiteral("main"), SemaKurucu::erpSemasi(b)}) {
                m_sqliteOnbellek << qMakePair(sema, tekDeger(b, QStringLiteral("PRAGMA %1.cache_size").arg(sema)).toInt());
                calistir(b, QStringLiteral("PRAGMA %1.cache_size = -262144").arg(sema));
            }
        }
    }
    // Inside the transaction.
    void islemIcinde()
    {
        if (m_b.motor() == Motor::PostgreSQL) {
            calistir(m_b, QStringLiteral("SET LOCAL statement_timeout = 0"));
            calistir(m_b, QStringLiteral("SET LOCAL maintenance_work_mem = '256MB'"));
            calistir(m_b, QStringLiteral("SET LOCAL synchronous_commit = off"));
        }
    }
    ~YuklemeAyarlari()
    {
        for (const auto &s : std::as_const(m_sqliteOnbellek))
            QSqlQuery(m_b.db()).exec(QStringLiteral("PRAGMA %1.cache_size = %2").arg(s.first).arg(s.second));
    }

private:
    Baglanti &m_b;
    QList<QPair<QString, int>> m_sqliteOnbellek;
};

// PostgreSQL identity columns keep their own counter: after rows were written with explicit
// keys, the next key the database hands out must come after them.
void kimlikSayaclariniAyarla(Baglanti &b)
{
    if (b.motor() != Motor::PostgreSQL)
        return;
    const QString erp = SemaKurucu::erpSemasi(b);
    auto ayarla = [&](const QList<sema::Tablo> &tablolar, const QString &sema) {
        for (const sema::Tablo &t : tablolar)
            for (const sema::Kolon &k : t.kolonlar)
                if (k.kimlik)
                    calistir(b, QStringLiteral("SELECT setval(pg_get_serial_sequence('%1.%2', '%3'), "
                                               "COALESCE((SELECT MAX(%3) FROM %1.%2), 0) + 1, false)")
                                    .arg(sema, t.ad.toLower(), k.ad.toLower()));
    };
    ayarla(sema::uygulamaTablolari(), QStringLiteral("public"));
    ayarla(sema::erpTablolari(), erp);
}

} // namespace

DemoOlculeri demoOlculeri(DemoBoyutu boyut)
{
    if (boyut == DemoBoyutu::Buyuk)
        return {1000000, 5000, 50, 5};
    return {3000, 60, 5, 2};
}

void DemoDunyasiKur(Baglanti &uygulama, DemoBoyutu boyut, DemoIlerleme ilerleme)
{
    DemoDunyasiKur(uygulama, boyut, QDate::currentDate(), std::move(ilerleme));
}

void DemoDunyasiKur(Baglanti &uygulama, DemoBoyutu boyut, const QDate &bugun, DemoIlerleme ilerleme)
{
    if (SemaKurucu::uygulamaSurumu(uygulama) != SemaKurucu::programSurumu()
        || SemaKurucu::erpSurumu(uygulama) != SemaKurucu::programSurumu())
        throw DemoDunyasiHatasi("Demo dünyası kurulamadı: veritabanı şeması güncel değil (önce şema kurulmalı).");
    if (tekDeger(uygulama, QStringLiteral("SELECT COUNT(*) FROM tb_carisabit")).toLongLong() > 0)
        throw DemoDunyasiHatasi("Demo dünyası yalnızca boş bir veritabanına kurulur: tb_carisabit kayıt içeriyor.");

    DemoBaglam b(uygulama, boyut, bugun, std::move(ilerleme));
    YuklemeAyarlari ayarlar(uygulama);
    uygulama.islemBaslat();
    try {
        ayarlar.islemIcinde();
        demo::IndeksErteleme indeksler(uygulama);
        for (const char *tablo : buyukTablolar)
            indeksler.ertele(QLatin1String(tablo));
        // The vocabulary of the product names is filled once from the loaded products: its
        // triggers would split every name of a large world row by row.
        for (const QString &sql : AramaSozlugu::tetikleyicileriKaldir(uygulama.motor()))
            calistir(uygulama, sql);

        b.adim(QStringLiteral("Genel tanımlar"), 0, 1);
        demo::genelTanimlariKur(b);
        b.adim(QStringLiteral("Cariler ve kullanıcılar"), 1, 3);
        demo::carileriKur(b);
        b.adim(QStringLiteral("Ürünler, fiyatlar ve iskontolar"), 3, 45);
        demo::urunleriKur(b);
        b.adim(QStringLiteral("ERP hareketleri"), 45, 85);
        demo::erpGecmisiniKur(b);
        b.adim(QStringLiteral("Sepetler, siparişler ve mesajlar"), 85, 87);
        demo::uygulamaKayitlariniKur(b);

        b.adim(QStringLiteral("İndeksler"), 87, 99);
        indeksler.geriKur([&b](int bitti, int toplam) { b.ilerle(bitti, toplam); });
        for (const QString &sql : AramaSozlugu::doldurma(uygulama.motor()) + AramaSozlugu::tetikleyiciler(uygulama.motor()))
            calistir(uygulama, sql);
        kimlikSayaclariniAyarla(uygulama);
        uygulama.islemOnayla();
    } catch (...) {
        uygulama.islemGeriAl();
        throw;
    }
    // Statistics for the planner; SQLite reads only a sample of each index.
    b.adim(QStringLiteral("İstatistikler"), 99, 100);
    if (uygulama.motor() == Motor::SQLite) {
        calistir(uygulama, QStringLiteral("PRAGMA analysis_limit = 1000"));
        calistir(uygulama, QStringLiteral("ANALYZE"));
        // The load went through the write-ahead log; fold it into the files now rather
        // than leaving a log as large as the database beside them.
        for (const QString &sema : {QStringLiteral("main"), SemaKurucu::erpSemasi(uygulama)})
            calistir(uygulama, QStringLiteral("PRAGMA %1.wal_checkpoint(TRUNCATE)").arg(sema));
    } else {
        uygulama.zamanAsimiAyarla(3600);
        try {
            // VACUUM also fills the visibility map, without which PostgreSQL cannot answer
            // from an index alone (the customer balances of the lookups) until autovacuum runs.
            calistir(uygulama, QStringLiteral("VACUUM (ANALYZE)"));
        } catch (...) {
            uygulama.zamanAsimiAyarla(0);
            throw;
        }
        uygulama.zamanAsimiAyarla(0);
    }
    b.ilerle(1, 1);
}
