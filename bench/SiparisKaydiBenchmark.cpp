// Saving an order on the large demo world: SiparisKaydi::kaydet of a basket of 100 and of 500
// marked rows, from the call until the order is in the database and its rows left the basket.
// The basket is filled again before each save, outside the time, and the order is removed
// after it, so every repetition saves the same basket into the same world.
//
// The customer is DORVEX_BENCH_SIPARIS_CARI (default C0002, whose basket no other benchmark
// fills), saving through an open login of its own. The products are every n-th active priced product of the catalogue, or, with
// DORVEX_BENCH_SIPARIS_DOSYASI, those of that file (one stock code a line; the first 100 or
// 500). Measured only on a large world already in the cache: this benchmark never builds one.
#include "BenchOrtami.h"

#include "data/Baglanti.h"
#include "data/Sorgu.h"
#include "orders/SiparisKaydi.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>
#include <memory>

namespace {

struct KayitOrtami
{
    QString hata;
    std::unique_ptr<Baglanti> db;
    QString cari;
    QStringList urunler;
};

QStringList urunler(Baglanti &db, int adet, QString *hata)
{
    QStringList liste;
    const QString dosya = qEnvironmentVariable("DORVEX_BENCH_SIPARIS_DOSYASI");
    if (!dosya.isEmpty()) {
        QFile f(dosya);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
            *hata = QStringLiteral("cannot read %1").arg(dosya);
            return {};
        }
        QTextStream okuyucu(&f);
        while (!okuyucu.atEnd() && liste.size() < adet) {
            const QString kod = okuyucu.readLine().trimmed();
            if (!kod.isEmpty() && !liste.contains(kod))
                liste << kod;
        }
        return liste;
    }
    Sorgu say(db, "SELECT COUNT(*) FROM TB_STOKSABIT WHERE AKTIF = TRUE AND SATIS_FIAT1 > 0");
    say.ac();
    const qint64 adim = qMax<qint64>(1, say.deger(0).toLongLong() / adet);
    Sorgu q(db, "SELECT STOK_KODU FROM TB_STOKSABIT WHERE AKTIF = TRUE AND SATIS_FIAT1 > 0 ORDER BY STOK_KODU");
    qint64 i = 0;
    for (q.ac(); !q.sonda() && liste.size() < adet; q.sonraki(), ++i)
        if (i % adim == 0)
            liste << q.deger(0).toString();
    return liste;
}

KayitOrtami &ortam(Motor motor)
{
    return MotorOrtamlari<KayitOrtami>::al(motor, [motor](KayitOrtami &o) {
        if (!buyukDunyaHazir(motor)) {
            o.hata = QStringLiteral("the large world is not in the cache (or is of another schema); not measured");
            return;
        }
        o.db = buyukDunyaBaglantisi(motor, &o.hata);
        if (!o.db)
            return;
        o.cari = qEnvironmentVariable("DORVEX_BENCH_SIPARIS_CARI", QStringLiteral("C0002"));
        o.urunler = urunler(*o.db, 500, &o.hata);
        if (o.urunler.isEmpty()) {
            if (o.hata.isEmpty())
                o.hata = QStringLiteral("no products");
            return;
        }
        Sorgu giris(*o.db, "INSERT INTO tb_oturum (kullanici_kodu, is_plasiyer, cari_kodu, terminal_no)"
                           " VALUES (:C, FALSE, :C, 1) RETURNING oturum_id");
        giris.bagla("C", o.cari);
        giris.ac();
        o.db->setOturumNo(giris.deger(0).toLongLong());
    });
}

void calistir(Baglanti &db, const QString &sql, const QVariantMap &p)
{
    Sorgu q(db, sql);
    for (auto it = p.cbegin(); it != p.cend(); ++it)
        q.bagla(it.key(), it.value());
    q.calistir();
}

// The customer's basket: exactly these products, marked, written by the customer.
void sepetDoldur(KayitOrtami &o, int adet)
{
    Baglanti &db = *o.db;
    db.islemBaslat();
    calistir(db, "DELETE FROM tb_sepet WHERE cari_kodu = :C", {{"C", o.cari}});
    for (int i = 0; i < adet && i < o.urunler.size(); ++i)
        calistir(db,
                 "INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, terminal_no, kayit_id)"
                 " VALUES (:C, :S, :M, 'H', 1, :C)",
                 {{"C", o.cari}, {"S", o.urunler.at(i)}, {"M", double(1 + i % 4)}});
    db.islemOnayla();
}

void siparisSil(Baglanti &db, qint64 no)
{
    db.islemBaslat();
    calistir(db, "DELETE FROM tb_siparis_temp WHERE siparis_no = :N", {{"N", no}});
    calistir(db, "DELETE FROM tb_siparisdetay WHERE siparis_no = :N", {{"N", no}});
    calistir(db, "DELETE FROM tb_siparis WHERE siparis_no = :N", {{"N", no}});
    db.islemOnayla();
}

void siparisKaydi(benchmark::State &durum, Motor motor, int adet)
{
    KayitOrtami &o = ortam(motor);
    if (!o.db) {
        durum.SkipWithError(o.hata.toStdString().c_str());
        return;
    }
    if (o.urunler.size() < adet) {
        durum.SkipWithError("fewer products than lines");
        return;
    }
    for (auto _ : durum) {
        sepetDoldur(o, adet);
        SiparisKaydi::Istek istek;
        istek.kapsam = {o.cari, QStringLiteral("H"), QString(), 1, true};
        istek.subeKodu = QStringLiteral("1");
        istek.depoKodu = 1;
        istek.gonderenId = o.cari;
        istek.nakliye = true;
        istek.istekAnahtari = SiparisKaydi::yeniIstekAnahtari();
        QElapsedTimer sure;
        sure.start();
        const SiparisKaydi::Sonuc s = SiparisKaydi::kaydet(*o.db, istek);
        durum.SetIterationTime(double(sure.nsecsElapsed()) / 1e9);
        if (s.durum != SiparisKaydi::Durum::Kaydedildi) {
            durum.SkipWithError(s.mesaj.toStdString().c_str());
            return;
        }
        siparisSil(*o.db, s.siparisNo);
    }
    durum.counters["satir"] = adet;
}

const bool kayitli = [] {
    for (Motor motor : olculecekMotorlar())
        for (int adet : {100, 500})
            tekTekOlc(benchmark::RegisterBenchmark(
                          ("siparisKaydi/" + motorAdi(motor).toStdString() + "/" + std::to_string(adet)).c_str(),
                          siparisKaydi, motor, adet),
                      adet == 100 ? 20 : 10, true);
    return true;
}();

} // namespace
