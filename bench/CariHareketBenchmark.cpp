// The account statement on the large demo world, through the Finance page: from pressing
// "Cari Hesap Getir" until the grid holds every movement and the totals are shown
// (cariHareket), and the invoice detail from its showing until its lines are in the grid
// (faturaDetay).
//
// The customer is the one with the most account movements, or DORVEX_BENCH_CARI_KOD; the
// invoices are that customer's sales invoices, taken in turn.
#include "BenchOrtami.h"

#include "data/Baglanti.h"
#include "data/Sorgu.h"
#include "finance/CariHareketOkumalari.h"
#include "finance/FinansSayfasi.h"
#include "finance/TFrmFaturaDetay.h"
#include "session/Oturum.h"
#include "session/TProgramUser.h"
#include "ui/izgara/Izgara.h"
#include "ui/izgara/IzgaraModeli.h"

#include <QDateTime>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

namespace {

struct CariHareketOrtami
{
    QString hata;
    std::unique_ptr<Oturum> oturum;
    std::unique_ptr<FinansSayfasi> sayfa;
    QList<std::pair<QString, QDateTime>> faturalar;
};

CariHareketOrtami &ortam(Motor motor)
{
    return MotorOrtamlari<CariHareketOrtami>::al(motor, [motor](CariHareketOrtami &o) {
        const std::optional<BaglantiAyarlari> ayarlar = buyukDunya(motor, &o.hata);
        if (!ayarlar)
            return;
        o.oturum = std::make_unique<Oturum>(*ayarlar);
        Baglanti &db = o.oturum->dbSirket();
        db.ac();
        QString cari = qEnvironmentVariable("DORVEX_BENCH_CARI_KOD");
        if (cari.isEmpty()) {
            Sorgu enCok(db, "SELECT CARI_KOD, COUNT(*) AS N FROM TBLCAHAR GROUP BY CARI_KOD ORDER BY N DESC, CARI_KOD");
            enCok.ac();
            cari = enCok.deger(0).toString();
        }
        TProgramUser &u = o.oturum->kullanici();
        u.CariKodu = cari;
        u.KullaniciKodu = cari;
        u.TerninalNo = 1;
        Sorgu giris(db, "INSERT INTO tb_oturum (kullanici_kodu, is_plasiyer, cari_kodu, terminal_no)"
                        " VALUES (:K, :P, :K, 1) RETURNING oturum_id");
        giris.bagla("K", cari);
        giris.bagla("P", false);
        giris.ac();
        db.setOturumNo(giris.deger(0).toLongLong());
        Sorgu faturalar(db, "SELECT FATIRS_NO, TARIH FROM TBLFATUIRS WHERE CARI_KODU = :C AND FTIRSIP = '1'"
                            " ORDER BY TARIH DESC");
        faturalar.bagla("C", cari);
        for (faturalar.ac(); !faturalar.sonda(); faturalar.sonraki())
            o.faturalar << std::pair{faturalar.deger(0).toString(),
                                     CariHareketOkumalari::zamanDegeri(faturalar.deger(1))};
        o.sayfa = std::make_unique<FinansSayfasi>(*o.oturum);
        o.sayfa->resize(1280, 720);
        o.sayfa->show();
    });
}

bool hazir(benchmark::State &durum, const CariHareketOrtami &o)
{
    if (!o.oturum) {
        durum.SkipWithError(("no large world: " + o.hata).toStdString().c_str());
        return false;
    }
    return true;
}

void cariHareket(benchmark::State &durum, Motor motor)
{
    CariHareketOrtami &o = ortam(motor);
    if (!hazir(durum, o))
        return;
    auto *getir = o.sayfa->findChild<QPushButton *>(QStringLiteral("btnCariHesap"));
    int satir = 0;
    for (auto _ : durum) {
        getir->click();
        satir = o.sayfa->hareketIzgarasi()->model()->rowCount();
        benchmark::DoNotOptimize(o.sayfa->findChild<QLineEdit *>(QStringLiteral("numBakiye"))->text());
    }
    if (satir == 0)
        durum.SkipWithError("no movements");
    durum.counters["satir"] = satir;
}

void faturaDetay(benchmark::State &durum, Motor motor)
{
    CariHareketOrtami &o = ortam(motor);
    if (!hazir(durum, o))
        return;
    if (o.faturalar.isEmpty()) {
        durum.SkipWithError("no sales invoice of the customer");
        return;
    }
    int satir = 0, i = 0;
    for (auto _ : durum) {
        const auto &[no, tarih] = o.faturalar[i++ % o.faturalar.size()];
        TFrmFaturaDetay detay(*o.oturum);
        detay.FaturaNo = no;
        detay.CariKodu = o.oturum->kullanici().CariKodu;
        detay.fTarih = tarih;
        detay.show();
        satir = detay.satirIzgarasi()->model()->rowCount();
    }
    if (satir == 0)
        durum.SkipWithError("no invoice lines");
    durum.counters["satir"] = satir;
}

const bool kayitli = [] {
    for (Motor motor : olculecekMotorlar()) {
        const std::string ek = "/" + motorAdi(motor).toStdString();
        tekTekOlc(benchmark::RegisterBenchmark(("cariHareket" + ek).c_str(), cariHareket, motor), 30);
        tekTekOlc(benchmark::RegisterBenchmark(("faturaDetay" + ek).c_str(), faturaDetay, motor), 30);
    }
    return true;
}();

} // namespace
