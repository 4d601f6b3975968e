// The customer lookup (rbCari) on the large demo world: a typed part of a name, from
// pressing "Bul" until the rows are in the dialog's model, and the same statement alone.
#include "BenchOrtami.h"

#include "data/Baglanti.h"
#include "data/Sorgu.h"
#include "ui/rehber/RehberIfadesi.h"
#include "ui/rehber/RehberTurleri.h"
#include "ui/rehber/TBaseRehberForm.h"
#include "ui/rehber/TRehber.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTableView>
#include <memory>

namespace {

// Parts of names that the demo world's customers carry: few, some and many matches.
const char *const arananlar[] = {"karadeniz", "oto elek", "yedek"};

struct RehberOrtami
{
    QString hata;
    std::unique_ptr<Baglanti> baglanti;
    std::unique_ptr<TBaseRehberForm> form;
    QLineEdit *isim = nullptr;
    QAbstractItemModel *model = nullptr;
};

// The large world's connection and the customer lookup on it, shown; built once per engine.
RehberOrtami &ortam(Motor motor)
{
    return MotorOrtamlari<RehberOrtami>::al(motor, [motor](RehberOrtami &o) {
        o.baglanti = buyukDunyaBaglantisi(motor, &o.hata);
        if (!o.baglanti)
            return;
        o.form.reset(TRehber::olustur(rbCari, {}, *o.baglanti));
        o.form->show();
        o.isim = o.form->findChild<QLineEdit *>("cari_isim");
        o.model = o.form->findChild<QTableView *>("grdRehber")->model();
    });
}

bool hazir(benchmark::State &durum, const RehberOrtami &o)
{
    if (!o.hata.isEmpty() || !o.isim) {
        durum.SkipWithError(("no large world: " + o.hata).toStdString().c_str());
        return false;
    }
    return true;
}

// Through the dialog: the typed text, "Bul", the rows in the grid's model.
void cariRehberi(benchmark::State &durum, Motor motor, const char *aranan)
{
    RehberOrtami &o = ortam(motor);
    if (!hazir(durum, o))
        return;
    const int oncekiMesajlar = mesajSayisi();
    for (auto _ : durum) {
        o.isim->setText(QString::fromUtf8(aranan));
        o.form->btnBulClick();
    }
    if (mesajSayisi() != oncekiMesajlar)
        durum.SkipWithError(("the search failed: " + sonMesaj()).toStdString().c_str());
    else if (o.model->rowCount() == 0)
        durum.SkipWithError("the search found nothing");
    durum.counters["satir"] = o.model->rowCount();
}

// The statement the dialog runs, built by rehberSorgusuKur from the lookup's definition,
// run and read to the last value without the dialog.
void cariRehberiIfadesi(benchmark::State &durum, Motor motor, const char *aranan)
{
    RehberOrtami &o = ortam(motor);
    if (!hazir(durum, o))
        return;
    const RehberTanimi *tanim = rehberTanimi(rbCari);
    RehberArama arama{{}, tanim->tableName, {}, tanim->sortField};
    for (const RehberAlani &a : tanim->alanlar)
        arama.alanlar.append({a.alan, a.alan == QLatin1String("cari_isim") ? QString::fromUtf8(aranan) : QString(), a.metin});
    const RehberSorgusu ifade = rehberSorgusuKur(arama);
    int satir = 0;
    for (auto _ : durum) {
        Sorgu q(*o.baglanti, ifade.sql);
        for (auto it = ifade.degerler.cbegin(); it != ifade.degerler.cend(); ++it)
            q.bagla(it.key(), it.value());
        satir = 0;
        for (q.ac(); !q.sonda(); q.sonraki()) {
            for (int i = 0; i < arama.alanlar.size(); ++i)
                benchmark::DoNotOptimize(q.sorgu().value(i));
            ++satir;
        }
    }
    if (satir == 0)
        durum.SkipWithError("the statement found nothing");
    durum.counters["satir"] = satir;
}

const bool kayitli = [] {
    for (Motor motor : olculecekMotorlar()) {
        for (const char *aranan : arananlar) {
            const QString ek = QStringLiteral("/%1/%2").arg(motorAdi(motor), QString::fromUtf8(aranan).replace(' ', '_'));
            tekTekOlc(benchmark::RegisterBenchmark(("cariRehberi" + ek).toStdString().c_str(), cariRehberi, motor, aranan), 30);
            tekTekOlc(benchmark::RegisterBenchmark(("cariRehberiIfadesi" + ek).toStdString().c_str(), cariRehberiIfadesi,
                                                   motor, aranan),
                      30);
        }
    }
    return true;
}();

} // namespace
