// The stock movement lists on the large demo world: every movement of one product in one
// year (qp_GetStokHareket, the management window) and one customer's (qp_GetCariStokHareket),
// each run and read to the last value, as the windows' grids and footers read them.
//
// The product is a bench product given 5,000 movements in the newest year (and 2,000 in the
// year before, for the balance carried over), added to the cached world once; or, with
// DORVEX_BENCH_HAREKET_DOSYASI, the product codes of that file, one per line (a line
// "CODE;CUSTOMER" also names the customer of the customer list).
#include "BenchOrtami.h"

#include "catalogue/StokHareketOkumalari.h"
#include "data/Baglanti.h"
#include "data/Sorgu.h"

#include <QDateTime>
#include <QFile>
#include <QSqlRecord>
#include <QTextStream>
#include <memory>

namespace {

const QString benchUrunu = QStringLiteral("BENCH-HRK-5000");
const QString benchCarisi = QStringLiteral("C0001");
constexpr int yilinHareketleri = 5000;
constexpr int oncekiYilinHareketleri = 2000;
constexpr int cariSayisi = 49; // sales go to C0001 … C0049 in turn: about 90 rows each

struct Ornek
{
    QString stok, cari;
};

struct HareketOrtami
{
    QString hata;
    std::unique_ptr<Baglanti> baglanti;
    QList<Ornek> ornekler;
    QString yil; // SIRKET of the newest year
    qint64 yonetimOturumu = 0, cariOturumu = 0;
};

QVariant tekDeger(Baglanti &db, const QString &sql, const QVariantMap &p = {})
{
    Sorgu q(db, sql);
    for (auto it = p.cbegin(); it != p.cend(); ++it)
        q.bagla(it.key(), it.value());
    q.ac();
    return q.bos() ? QVariant() : q.kayit().value(0);
}

void calistir(Baglanti &db, const QString &sql, const QVariantMap &p = {})
{
    Sorgu q(db, sql);
    for (auto it = p.cbegin(); it != p.cend(); ++it)
        q.bagla(it.key(), it.value());
    q.calistir();
}

// The bench product's movements, once per cached world: purchases now and then, sales to
// 49 customers in turn, spread over the year.
void benchUrununuHazirla(Baglanti &db, int yil)
{
    const int var = tekDeger(db, "SELECT COUNT(*) FROM TBLSTHAR WHERE STOK_KODU = :S", {{"S", benchUrunu}}).toInt();
    if (var >= yilinHareketleri + oncekiYilinHareketleri)
        return;
    calistir(db, "DELETE FROM TBLSTHAR WHERE STOK_KODU = :S", {{"S", benchUrunu}});
    db.islemBaslat();
    Sorgu q(db, "INSERT INTO TBLSTHAR (SUBE_KODU, STOK_KODU, FISNO, STHAR_FTIRSIP, STHAR_HTUR, STHAR_GCKOD, STHAR_TARIH,"
                " STHAR_GCMIK, STHAR_NF, STHAR_BF, STHAR_KDV, DEPO_KODU, STHAR_ACIKLAMA, STHAR_CARIKOD)"
                " VALUES (0, :S, :F, '1', 'H', :GC, :T, :M, 100, 120, 20, 1, :C, :C)");
    auto ekle = [&](int y, int i, int adet) {
        const bool giris = i % 10 == 0;
        const QString cari = giris ? QStringLiteral("TED-01") : QStringLiteral("C%1").arg(1 + i % cariSayisi, 4, 10, QLatin1Char('0'));
        const QDateTime t(QDate(y, 1, 1).addDays(i * 360 / adet), QTime(9, 0).addSecs(i % 600 * 60));
        q.bagla("S", benchUrunu);
        q.bagla("F", QStringLiteral("B%1").arg(y * 100000 + i));
        q.bagla("GC", giris ? QStringLiteral("G") : QStringLiteral("C"));
        q.bagla("T", t);
        q.bagla("M", giris ? 40.0 : 4.0);
        q.bagla("C", cari);
        q.calistir();
    };
    for (int i = 0; i < oncekiYilinHareketleri; ++i)
        ekle(yil - 1, i, oncekiYilinHareketleri);
    for (int i = 0; i < yilinHareketleri; ++i)
        ekle(yil, i, yilinHareketleri);
    db.islemOnayla();
}

qint64 oturumAc(Baglanti &db, const QString &kod, bool plasiyer)
{
    calistir(db, "INSERT INTO tb_oturum (kullanici_kodu, is_plasiyer, cari_kodu) VALUES (:K, :P, :C)",
             {{"K", kod}, {"P", plasiyer}, {"C", plasiyer ? QString() : kod}});
    return tekDeger(db, "SELECT MAX(oturum_id) FROM tb_oturum").toLongLong();
}

HareketOrtami &ortam(Motor motor)
{
    return MotorOrtamlari<HareketOrtami>::al(motor, [motor](HareketOrtami &o) {
        o.baglanti = buyukDunyaBaglantisi(motor, &o.hata);
        if (!o.baglanti)
            return;
        Baglanti &db = *o.baglanti;
        const QList<StokHareketOkumalari::Yil> yillar = StokHareketOkumalari::yillar(db);
        if (yillar.isEmpty()) {
            o.hata = QStringLiteral("no year in TB_STOKTABLO");
            return;
        }
        o.yil = yillar.first().deger;
        const QString dosya = qEnvironmentVariable("DORVEX_BENCH_HAREKET_DOSYASI");
        if (!dosya.isEmpty()) {
            QFile f(dosya);
            if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
                o.hata = QStringLiteral("cannot read %1").arg(dosya);
                return;
            }
            QTextStream okuyucu(&f);
            while (!okuyucu.atEnd()) {
                const QStringList parca = okuyucu.readLine().trimmed().split(QLatin1Char(';'));
                if (!parca.first().isEmpty())
                    o.ornekler << Ornek{parca.first(), parca.value(1, benchCarisi)};
            }
        } else {
            benchUrununuHazirla(db, yillar.first().yil);
            o.ornekler << Ornek{benchUrunu, benchCarisi};
        }
        o.yonetimOturumu = oturumAc(db, QStringLiteral("DESTEK"), true);
        o.cariOturumu = oturumAc(db, benchCarisi, false);
    });
}

// Runs the list and reads every value of every row; the row count.
int oku(std::unique_ptr<Sorgu> q)
{
    int satir = 0;
    q->ac();
    const int kolon = q->kayit().count();
    for (; !q->sonda(); q->sonraki(), ++satir)
        for (int i = 0; i < kolon; ++i)
            benchmark::DoNotOptimize(q->sorgu().value(i));
    return satir;
}

void tumHareketler(benchmark::State &durum, Motor motor)
{
    HareketOrtami &o = ortam(motor);
    if (!o.hata.isEmpty() || o.ornekler.isEmpty()) {
        durum.SkipWithError(("no large world: " + o.hata).toStdString().c_str());
        return;
    }
    o.baglanti->setOturumNo(o.yonetimOturumu);
    int satir = 0, i = 0;
    for (auto _ : durum) {
        const Ornek &x = o.ornekler[i++ % o.ornekler.size()];
        satir = oku(StokHareketOkumalari::stokHareketleri(*o.baglanti, x.stok, o.yil, QString()));
    }
    if (satir == 0)
        durum.SkipWithError("no movements");
    durum.counters["satir"] = satir;
}

void cariHareketleri(benchmark::State &durum, Motor motor)
{
    HareketOrtami &o = ortam(motor);
    if (!o.hata.isEmpty() || o.ornekler.isEmpty()) {
        durum.SkipWithError(("no large world: " + o.hata).toStdString().c_str());
        return;
    }
    o.baglanti->setOturumNo(o.cariOturumu);
    int satir = 0, i = 0;
    for (auto _ : durum) {
        const Ornek &x = o.ornekler[i++ % o.ornekler.size()];
        satir = oku(StokHareketOkumalari::cariStokHareketleri(*o.baglanti, x.stok, x.cari, o.yil, QString()));
    }
    if (satir == 0)
        durum.SkipWithError("no movements of the customer");
    durum.counters["satir"] = satir;
}

const bool kayitli = [] {
    for (Motor motor : olculecekMotorlar()) {
        const std::string ek = "/" + motorAdi(motor).toStdString();
        tekTekOlc(benchmark::RegisterBenchmark(("stokHareketleri" + ek).c_str(), tumHareketler, motor), 30);
        tekTekOlc(benchmark::RegisterBenchmark(("cariStokHareketleri" + ek).c_str(), cariHareketleri, motor), 30);
    }
    return true;
}();

} // namespace
