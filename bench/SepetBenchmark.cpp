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
#include "orders/SepetYazimlari.h"
#include "session/Oturum.h"
#include "settings/AyarlarTablosu.h"
#include "ui/izgara/Izgara.h"
#include "ui/izgara/IzgaraModeli.h"

#include <QFile>
#include <QTableView>
#include <QTextStream>
#include <memory>

namespace {

struct SepetOrtami
{
    QString hata;
    std::unique_ptr<Oturum> oturum;
    std::unique_ptr<SepetSayfasi> sayfa;
};

QVariant tekDeger(Baglanti &db, const QString &sql, const QVariantMap &p = {})
{
    Sorgu q(db, sql);
    for (auto it = p.cbegin(); it != p.cend(); ++it)
        q.bagla(it.key(), it.value());
    q.ac();
    return q.bos() ? QVariant() : q.kayit().value(0);
}

// The products of the basket with their quantities: from the file, or every n-th product of
// the catalogue.
QList<std::pair<QString, double>> urunler(Baglanti &db, QString *hata)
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
            const QStringList parca = okuyucu.readLine().trimmed().split(QLatin1Char(';'));
            if (!parca.first().isEmpty())
                liste.append({parca.first(), parca.value(1, QStringLiteral("1")).toDouble()});
        }
        return liste;
    }
    const int adet = qEnvironmentVariableIntValue("DORVEX_BENCH_SEPET_SATIR") > 0
                         ? qEnvironmentVariableIntValue("DORVEX_BENCH_SEPET_SATIR")
                         : 200;
    const qint64 urun = tekDeger(db, "SELECT COUNT(*) FROM TB_STOKSABIT WHERE AKTIF = TRUE").toLongLong();
    const qint64 adim = qMax<qint64>(1, urun / adet);
    Sorgu q(db, "SELECT STOK_KODU FROM TB_STOKSABIT WHERE AKTIF = TRUE ORDER BY STOK_KODU");
    qint64 i = 0;
    for (q.ac(); !q.sonda() && liste.size() < adet; q.sonraki(), ++i)
        if (i % adim == 0)
            liste.append({q.deger(0).toString(), double(1 + i % 5)});
    return liste;
}

SepetOrtami &ortam(Motor motor)
{
    return MotorOrtamlari<SepetOrtami>::al(motor, [motor](SepetOrtami &o) {
        const std::optional<BaglantiAyarlari> ayarlar = buyukDunya(motor, &o.hata);
        if (!ayarlar)
            return;
        o.oturum = std::make_unique<Oturum>(*ayarlar);
        Baglanti &db = o.oturum->dbSirket();
        db.ac();
        const QString cari = qEnvironmentVariable("DORVEX_BENCH_SEPET_CARI", QStringLiteral("C0001"));
        const auto liste = urunler(db, &o.hata);
        if (liste.isEmpty()) {
            if (o.hata.isEmpty())
                o.hata = QStringLiteral("no products for the basket");
            return;
        }
        // The basket as the bench wants it: the customer's own rows, all of them.
        const SepetYazani yazan{QStringLiteral("H"), QString(), 0, cari};
        Sorgu sil(db, "DELETE FROM tb_sepet WHERE cari_kodu = :C");
        sil.bagla("C", cari);
        sil.calistir();
        db.islemBaslat();
        for (const auto &[stok, miktar] : liste)
            SepetYazimlari::yaz(db, {cari, stok, miktar, 0, QString(), 0}, yazan, VarOlanSatir::Degistir);
        db.islemOnayla();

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
