// The supplier list and the equivalence-group maintenance on the large demo world: from
// creating the window until its cards or its first rows are in, the supplier read alone, and
// "Bul" with a quick text until the first rows (or the end of a search that finds nothing)
// are in the grid. The texts are those below, or one per line of the file named by
// DORVEX_BENCH_MUADIL_METINLERI.
#include "BenchOrtami.h"

#include "catalogue/TedarikciOkumalari.h"
#include "catalogue/TfrmStokMuadil.h"
#include "catalogue/TfrmTedarikci.h"
#include "data/Baglanti.h"
#include "session/Oturum.h"
#include "ui/izgara/Izgara.h"
#include "ui/izgara/IzgaraModeli.h"

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <memory>

namespace {

// A broad word, two broad words, a product's code, a code fragment whose few thousand matches
// sit together in code order, and a text nothing holds.
QStringList aramaMetinleri()
{
    QFile dosya(qEnvironmentVariable("DORVEX_BENCH_MUADIL_METINLERI"));
    if (!dosya.fileName().isEmpty() && dosya.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QStringList metinler;
        for (const QByteArray &satir : dosya.readAll().split('\n'))
            if (!satir.trimmed().isEmpty())
                metinler << QString::fromUtf8(satir.trimmed());
        return metinler;
    }
    return {QStringLiteral("FREN"), QStringLiteral("FREN BALATA"), QStringLiteral("GDB008051"), QStringLiteral("GDB1"),
            QStringLiteral("QQQX")};
}

struct UrunDetayOrtami
{
    QString hata;
    std::unique_ptr<Oturum> oturum;
};

// A session on the large world, its connection open; built once per engine.
UrunDetayOrtami &ortam(Motor motor)
{
    return MotorOrtamlari<UrunDetayOrtami>::al(motor, [motor](UrunDetayOrtami &o) {
        o.oturum = buyukDunyaOturumu(motor, &o.hata);
        if (!o.oturum)
            return;
    });
}

bool hazir(benchmark::State &durum, const UrunDetayOrtami &o)
{
    if (!o.oturum) {
        durum.SkipWithError(("no large world: " + o.hata).toStdString().c_str());
        return false;
    }
    return true;
}

// The label's click: the window made and shown, every supplier a card.
void tedarikciListesi(benchmark::State &durum, Motor motor)
{
    UrunDetayOrtami &o = ortam(motor);
    if (!hazir(durum, o))
        return;
    int kart = 0;
    for (auto _ : durum) {
        TfrmTedarikci pencere(*o.oturum);
        pencere.show();
        kart = pencere.kartlar()->count();
    }
    if (kart == 0)
        durum.SkipWithError("no supplier");
    durum.counters["kart"] = kart;
}

void tedarikciOkumasi(benchmark::State &durum, Motor motor)
{
    UrunDetayOrtami &o = ortam(motor);
    if (!hazir(durum, o))
        return;
    qsizetype adet = 0;
    for (auto _ : durum)
        adet = TedarikciOkumalari::tedarikciListesi(o.oturum->dbSirket()).size();
    durum.counters["kart"] = double(adet);
}

// Opening "Muadil Stok Tanımlama" with empty criteria: the columns, the brand list and the
// whole catalogue's first rows in the grid.
void stokMuadilAcilisi(benchmark::State &durum, Motor motor)
{
    UrunDetayOrtami &o = ortam(motor);
    if (!hazir(durum, o))
        return;
    const int oncekiMesajlar = mesajSayisi();
    int satir = 0;
    for (auto _ : durum) {
        TfrmStokMuadil pencere(*o.oturum);
        pencere.show();
        satir = pencere.izgara()->model()->rowCount();
    }
    if (mesajSayisi() != oncekiMesajlar)
        durum.SkipWithError(("the window failed: " + sonMesaj()).toStdString().c_str());
    else if (satir == 0)
        durum.SkipWithError("no rows");
    durum.counters["satir"] = satir;
}

// "Bul" with a quick text in the open window.
void stokMuadilArama(benchmark::State &durum, Motor motor, QString metin)
{
    UrunDetayOrtami &o = ortam(motor);
    if (!hazir(durum, o))
        return;
    TfrmStokMuadil pencere(*o.oturum);
    pencere.show();
    pencere.findChild<QLineEdit *>("edtHizli2")->setText(metin);
    QPushButton *bul = pencere.findChild<QPushButton *>("btnBul");
    int satir = 0;
    for (auto _ : durum) {
        bul->click();
        satir = pencere.izgara()->model()->rowCount();
    }
    durum.counters["satir"] = satir;
}

const bool kayitli = [] {
    for (Motor motor : olculecekMotorlar()) {
        const QString ek = QLatin1Char('/') + motorAdi(motor);
        tekTekOlc(benchmark::RegisterBenchmark(("tedarikciListesi" + ek).toStdString().c_str(), tedarikciListesi, motor), 20);
        tekTekOlc(benchmark::RegisterBenchmark(("tedarikciOkumasi" + ek).toStdString().c_str(), tedarikciOkumasi, motor), 20);
        tekTekOlc(benchmark::RegisterBenchmark(("stokMuadilAcilisi" + ek).toStdString().c_str(), stokMuadilAcilisi, motor), 20);
        for (const QString &metin : aramaMetinleri())
            tekTekOlc(benchmark::RegisterBenchmark(("stokMuadilArama" + ek + QLatin1Char('/') + metin).toStdString().c_str(),
                                                   stokMuadilArama, motor, metin),
                      5);
    }
    return true;
}();

} // namespace
