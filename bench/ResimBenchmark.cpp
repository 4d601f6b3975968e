// The picture viewer on the large demo world: from the picture query to the decoded pages
// of one product (TfrmResim::resimleriYukle), for products with three pictures (BMP, JPG,
// PNG) and with one. The products come from the file DORVEX_BENCH_RESIM_KODLARI (a stock
// code a line) when it is set, else from the world: its first products of each kind.
#include "BenchOrtami.h"

#include "catalogue/TfrmResim.h"
#include "data/Baglanti.h"
#include "data/Sorgu.h"
#include "session/Oturum.h"

#include <QFile>
#include <QTabWidget>
#include <memory>

namespace {

struct ResimOrtami
{
    QString hata;
    std::unique_ptr<Oturum> oturum;
    QStringList cokResimli; // products with three pictures
    QStringList tekResimli; // with one
};

QStringList dosyadanKodlar()
{
    const QString yol = qEnvironmentVariable("DORVEX_BENCH_RESIM_KODLARI");
    QFile dosya(yol);
    if (yol.isEmpty() || !dosya.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList kodlar;
    for (const QByteArray &satir : dosya.readAll().split('\n'))
        if (!satir.trimmed().isEmpty())
            kodlar << QString::fromUtf8(satir.trimmed());
    return kodlar;
}

QStringList kodlar(Baglanti &db, int resimSayisi)
{
    Sorgu q(db, QStringLiteral("SELECT KOD FROM TBLEVRAK GROUP BY KOD HAVING COUNT(*) = :N ORDER BY KOD"));
    q.bagla(QStringLiteral("N"), resimSayisi);
    QStringList liste;
    for (q.ac(); !q.sonda() && liste.size() < 50; q.sonraki())
        liste << q.deger(0).toString();
    return liste;
}

ResimOrtami &ortam(Motor motor)
{
    return MotorOrtamlari<ResimOrtami>::al(motor, [motor](ResimOrtami &o) {
        o.oturum = buyukDunyaOturumu(motor, &o.hata);
        if (!o.oturum)
            return;
        const QStringList dosyadan = dosyadanKodlar();
        o.cokResimli = dosyadan.isEmpty() ? kodlar(o.oturum->dbSirket(), 3) : dosyadan;
        o.tekResimli = dosyadan.isEmpty() ? kodlar(o.oturum->dbSirket(), 1) : dosyadan;
    });
}

void resimSayfasi(benchmark::State &durum, Motor motor, bool cok)
{
    ResimOrtami &o = ortam(motor);
    if (!o.hata.isEmpty() || !o.oturum) {
        durum.SkipWithError(("no large world: " + o.hata).toStdString().c_str());
        return;
    }
    const QStringList &urunler = cok ? o.cokResimli : o.tekResimli;
    if (urunler.isEmpty()) {
        durum.SkipWithError("no product with such pictures");
        return;
    }
    int sira = 0, sayfa = 0;
    for (auto _ : durum) {
        durum.PauseTiming();
        TfrmResim pencere(*o.oturum, urunler.at(sira++ % urunler.size()), QString(), nullptr);
        durum.ResumeTiming();
        pencere.resimleriYukle();
        sayfa = pencere.pageResim()->count();
    }
    if (sayfa == 0)
        durum.SkipWithError("the product showed no picture");
    durum.counters["sayfa"] = sayfa;
}

const bool kayitli = [] {
    for (Motor motor : olculecekMotorlar()) {
        const QString ad = QStringLiteral("resimSayfasi/%1/").arg(motorAdi(motor));
        tekTekOlc(benchmark::RegisterBenchmark((ad + "uc").toStdString().c_str(), resimSayfasi, motor, true), 50);
        tekTekOlc(benchmark::RegisterBenchmark((ad + "tek").toStdString().c_str(), resimSayfasi, motor, false), 50);
    }
    return true;
}();

} // namespace
