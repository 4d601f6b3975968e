// The aging on the large demo world: the aging tab filled for one customer (YaslandirmaSekmesi::
// yukle: qp_GetYaslandirmaRNK, its rows in the grid, the header from its outputs) and the region
// list of every customer (qp_BolgeYaslandirmaListesi with a NULL code, read to the last value),
// both as the office's login, which may see every customer.
//
// The customers of the tab are those with the most open debts (debit rows of TBLCAHAR), or,
// with DORVEX_BENCH_YASLANDIRMA_DOSYASI, the customer codes of that file, one per line.
#include "BenchOrtami.h"

#include "data/Baglanti.h"
#include "data/Sorgu.h"
#include "finance/YaslandirmaOkumalari.h"
#include "finance/YaslandirmaSekmesi.h"
#include "session/Oturum.h"
#include "ui/izgara/Izgara.h"
#include "ui/izgara/IzgaraModeli.h"

#include <QFile>
#include <QTextStream>
#include <memory>

namespace {

constexpr int ornekCariSayisi = 10;

struct YaslandirmaOrtami
{
    QString hata;
    std::unique_ptr<Oturum> oturum;
    std::unique_ptr<YaslandirmaSekmesi> sekme;
    QStringList cariler;
};

YaslandirmaOrtami &ortam(Motor motor)
{
    return MotorOrtamlari<YaslandirmaOrtami>::al(motor, [motor](YaslandirmaOrtami &o) {
        o.oturum = buyukDunyaOturumu(motor, &o.hata);
        if (!o.oturum)
            return;
        Baglanti &db = o.oturum->dbSirket();
        Sorgu giris(db, "INSERT INTO tb_oturum (kullanici_kodu, is_plasiyer) VALUES ('DESTEK', :P)");
        giris.bagla("P", true);
        giris.calistir();
        Sorgu no(db, "SELECT MAX(oturum_id) FROM tb_oturum");
        no.ac();
        db.setOturumNo(no.deger(0).toLongLong());

        const QString dosya = qEnvironmentVariable("DORVEX_BENCH_YASLANDIRMA_DOSYASI");
        if (!dosya.isEmpty()) {
            QFile f(dosya);
            if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
                o.hata = QStringLiteral("cannot read %1").arg(dosya);
                return;
            }
            QTextStream okuyucu(&f);
            while (!okuyucu.atEnd())
                if (const QString kod = okuyucu.readLine().trimmed(); !kod.isEmpty())
                    o.cariler << kod;
        } else {
            Sorgu enCok(db, "SELECT CARI_KOD FROM TBLCAHAR WHERE BORC > 0 GROUP BY CARI_KOD"
                            " ORDER BY COUNT(*) DESC, CARI_KOD");
            for (enCok.ac(); !enCok.sonda() && o.cariler.size() < ornekCariSayisi; enCok.sonraki())
                o.cariler << enCok.deger(0).toString();
        }
        o.sekme = std::make_unique<YaslandirmaSekmesi>(*o.oturum);
    });
}

void yaslandirmaSekmesi(benchmark::State &durum, Motor motor)
{
    YaslandirmaOrtami &o = ortam(motor);
    if (!o.hata.isEmpty() || o.cariler.isEmpty()) {
        durum.SkipWithError(("no large world: " + o.hata).toStdString().c_str());
        return;
    }
    // Each repetition runs one iteration: the turn is kept across them.
    static int sira = 0;
    int satir = 0;
    for (auto _ : durum) {
        o.sekme->yukle(o.cariler[sira++ % o.cariler.size()]);
        satir = o.sekme->izgara()->model()->rowCount();
    }
    durum.counters["satir"] = satir;
}

void bolgeYaslandirma(benchmark::State &durum, Motor motor)
{
    YaslandirmaOrtami &o = ortam(motor);
    if (!o.hata.isEmpty()) {
        durum.SkipWithError(("no large world: " + o.hata).toStdString().c_str());
        return;
    }
    int satir = 0;
    for (auto _ : durum) {
        std::unique_ptr<Sorgu> q = YaslandirmaOkumalari::bolgeSorgusu(o.oturum->dbSirket(), QVariant());
        q->ac();
        const int kolon = q->kayit().count();
        for (satir = 0; !q->sonda(); q->sonraki(), ++satir)
            for (int k = 0; k < kolon; ++k)
                benchmark::DoNotOptimize(q->sorgu().value(k));
    }
    if (satir == 0)
        durum.SkipWithError("no customer with a balance");
    durum.counters["satir"] = satir;
}

const bool kayitli = [] {
    for (Motor motor : olculecekMotorlar()) {
        const std::string ek = "/" + motorAdi(motor).toStdString();
        tekTekOlc(benchmark::RegisterBenchmark(("yaslandirmaSekmesi" + ek).c_str(), yaslandirmaSekmesi, motor), 30);
        tekTekOlc(benchmark::RegisterBenchmark(("bolgeYaslandirma" + ek).c_str(), bolgeYaslandirma, motor), 10);
    }
    return true;
}();

} // namespace
