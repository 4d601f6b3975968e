// The basket page on the large demo world: a click on a row's "Onay" cell, which writes that
// row's mark and reloads the list (qp_Sepet, every row priced as the search prices it) with
// its totals and the part the stock covers.
//
// The basket is the bench customer's (DORVEX_BENCH_SEPET_CARI, default C0001), filled once per
// cached world with DORVEX_BENCH_SEPET_SATIR (default 200) products of the catalogue, spread
// over it; or, with DORVEX_BENCH_SEPET_DOSYASI, the products of that file, one code per line
// (a line "CODE;QUANTITY" gives the quantity). Each click toggles the next row.
#include "BenchOrtami.h"

#include "data/Baglanti.h"
#include "data/Sorgu.h"
#include "orders/SepetSayfasi.h"
#include "session/Oturum.h"
#include "settings/AyarlarTablosu.h"
#include "ui/izgara/Izgara.h"
#include "ui/izgara/IzgaraModeli.h"

#include <QTableView>
#include <memory>

namespace {

struct SepetOrtami
{
    QString hata;
    std::unique_ptr<Oturum> oturum;
    std::unique_ptr<SepetSayfasi> sayfa;
};

SepetOrtami &ortam(Motor motor)
{
    return MotorOrtamlari<SepetOrtami>::al(motor, [motor](SepetOrtami &o) {
        o.oturum = buyukDunyaOturumu(motor, &o.hata);
        if (!o.oturum)
            return;
        Baglanti &db = o.oturum->dbSirket();
        const QString cari = benchSepetCarisi();
        if (!benchSepetiDoldur(db, cari, &o.hata))
            return;

        TProgramUser &u = o.oturum->kullanici();
        u.CariKodu = cari;
        u.Plasiyermi = false;
        u.TerninalNo = 0;
        o.sayfa = std::make_unique<SepetSayfasi>(*o.oturum);
        EkranAyarlari e;
        e.karsilanabilirToplamlarGorunur = true;
        o.sayfa->ekranAyarlariniUygula(e);
        o.sayfa->resize(1400, 700);
        o.sayfa->show();
        o.sayfa->tabSepetShow();
    });
}

void sepetOnayTiklama(benchmark::State &durum, Motor motor)
{
    SepetOrtami &o = ortam(motor);
    if (!o.sayfa) {
        durum.SkipWithError(("no large world: " + o.hata).toStdString().c_str());
        return;
    }
    QTableView *gorunum = o.sayfa->izgara()->gorunum();
    IzgaraModeli *model = o.sayfa->izgara()->model();
    const int onay = model->kolonSirasi(QStringLiteral("sp_onay"));
    int satir = 0, i = 0;
    for (auto _ : durum) {
        satir = model->rowCount();
        if (satir == 0)
            break;
        emit gorunum->clicked(model->index(i++ % satir, onay));
    }
    if (satir == 0)
        durum.SkipWithError("empty basket");
    durum.counters["satir"] = satir;
}

const bool kayitli = [] {
    for (Motor motor : olculecekMotorlar())
        tekTekOlc(benchmark::RegisterBenchmark(("sepetOnayTiklama/" + motorAdi(motor).toStdString()).c_str(),
                                               sepetOnayTiklama, motor),
                  30);
    return true;
}();

} // namespace
