// The add-to-basket entry on the large demo world: from the call of SiparisEkle to the shown
// dialog (the product's figures, the basket look-up and the dialog's construction), for a
// customer with a full basket, half the products from that basket (update mode, with its
// message) and half from the catalogue. The products come from the file named by
// DORVEX_BENCH_SIPARIS_KODLARI (a stock code a line) when it is set, else from the world.
#include "BenchOrtami.h"

#include "app/StokBilgiKaynagi.h"
#include "data/Baglanti.h"
#include "data/Sorgu.h"
#include "login/TStokBilgi.h"
#include "orders/SiparisEkleme.h"
#include "session/Oturum.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <memory>

namespace {

struct SiparisEkleOrtami
{
    QString hata;
    std::unique_ptr<Oturum> oturum;
    TStokBilgi bilgi;
    std::unique_ptr<SiparisEkleme> ekleme;
    QStringList kodlar;
};

QStringList dosyadanKodlar()
{
    const QString yol = qEnvironmentVariable("DORVEX_BENCH_SIPARIS_KODLARI");
    QFile dosya(yol);
    if (yol.isEmpty() || !dosya.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList kodlar;
    for (const QByteArray &satir : dosya.readAll().split('\n'))
        if (!satir.trimmed().isEmpty())
            kodlar << QString::fromUtf8(satir.trimmed());
    return kodlar;
}

QStringList sorgudan(Baglanti &db, const QString &sql, const QString &cari)
{
    Sorgu q(db, sql);
    if (!cari.isEmpty())
        q.bagla(QStringLiteral("C"), cari);
    QStringList liste;
    for (q.ac(); !q.sonda() && liste.size() < 25; q.sonraki())
        liste << q.deger(0).toString();
    return liste;
}

SiparisEkleOrtami &ortam(Motor motor)
{
    return MotorOrtamlari<SiparisEkleOrtami>::al(motor, [motor](SiparisEkleOrtami &o) {
        o.oturum = buyukDunyaOturumu(motor, &o.hata);
        if (!o.oturum)
            return;
        Baglanti &db = o.oturum->dbSirket();
        // The customer with the fullest basket.
        const QString cari = sorgudan(db, QStringLiteral("SELECT cari_kodu FROM tb_sepet GROUP BY cari_kodu"
                                                         " ORDER BY COUNT(*) DESC, cari_kodu"), {})
                                 .value(0);
        TProgramUser &k = o.oturum->kullanici();
        k.CariKodu = k.KullaniciKodu = cari;
        k.TerninalNo = 1;
        o.kodlar = dosyadanKodlar();
        if (o.kodlar.isEmpty())
            o.kodlar = sorgudan(db, QStringLiteral("SELECT stok_kodu FROM tb_sepet WHERE cari_kodu = :C ORDER BY stok_kodu"), cari)
                       + sorgudan(db, QStringLiteral("SELECT STOK_KODU FROM TB_STOKSABIT WHERE STOK_KODU LIKE '%7'"
                                                     " ORDER BY STOK_KODU"), {});
        // Only products the dialog opens for: known, with a price.
        QStringList acilanlar;
        for (const QString &kod : std::as_const(o.kodlar)) {
            TStokBilgi b;
            b.StokKodu = kod;
            if (b.BilgiGetir(db, cari) && b.ListeFiat > 0)
                acilanlar << kod;
        }
        o.kodlar = acilanlar;
        o.ekleme = std::make_unique<SiparisEkleme>(*o.oturum, stokBilgiKaynagi(*o.oturum, [&o] { return &o.bilgi; }));
    });
}

void siparisEkleAcilisi(benchmark::State &durum, Motor motor)
{
    SiparisEkleOrtami &o = ortam(motor);
    if (!o.oturum) {
        durum.SkipWithError(("no large world: " + o.hata).toStdString().c_str());
        return;
    }
    if (o.kodlar.isEmpty()) {
        durum.SkipWithError("no product");
        return;
    }
    int sira = 0, acilmayan = 0;
    for (auto _ : durum) {
        QElapsedTimer sure;
        double saniye = -1;
        // The first turn of the dialog's own event loop: it is on screen.
        QTimer::singleShot(0, [&] {
            if (QWidget *pencere = QApplication::activeModalWidget()) {
                saniye = sure.nsecsElapsed() / 1e9;
                static_cast<QDialog *>(pencere)->reject();
            }
        });
        sure.start();
        o.ekleme->SiparisEkle(o.kodlar.at(sira++ % o.kodlar.size()), QStringLiteral("liste"));
        if (saniye < 0) {
            ++acilmayan;
            QCoreApplication::processEvents();
            saniye = sure.nsecsElapsed() / 1e9;
        }
        durum.SetIterationTime(saniye);
    }
    if (acilmayan > 0)
        durum.SkipWithError(("the dialog did not open: " + sonMesaj()).toStdString().c_str());
    durum.counters["urun"] = double(o.kodlar.size());
}

const bool kayitli = [] {
    for (Motor motor : olculecekMotorlar())
        tekTekOlc(benchmark::RegisterBenchmark(("siparisEkleAcilisi/" + motorAdi(motor)).toStdString().c_str(),
                                               siparisEkleAcilisi, motor),
                  50, true);
    return true;
}();

} // namespace
