// "Sipariş Gönder" on the large demo world: from the press to the shipping dialog on screen.
// What runs in between is what a dealer waits for: the basket reloaded with its totals, the
// customer's card and rights read again, the overdue-debt warning, the pay-first check and
// the shipping types of the dialog.
//
// The basket is the bench basket (benchSepetiDoldur: DORVEX_BENCH_SEPET_CARI,
// DORVEX_BENCH_SEPET_DOSYASI or DORVEX_BENCH_SEPET_SATIR). The dialog is closed without
// "Tamam" as soon as it shows, so nothing is ordered and every press starts from the same
// basket.
#include "BenchOrtami.h"

#include "data/Baglanti.h"
#include "data/Sorgu.h"
#include "orders/SepetSayfasi.h"
#include "orders/SevkiyatYerleri.h"
#include "orders/SiparisGonderme.h"
#include "session/Oturum.h"
#include "session/TProgramUser.h"
#include "settings/AyarlarTablosu.h"
#include "settings/TProperties.h"
#include "ui/izgara/Izgara.h"
#include "ui/izgara/IzgaraModeli.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <memory>

namespace {

struct GonderOrtami
{
    QString hata;
    std::unique_ptr<Oturum> oturum;
    std::unique_ptr<SepetSayfasi> sayfa;
    SiparisGonderme *gonderme = nullptr;
};

GonderOrtami &ortam(Motor motor)
{
    return MotorOrtamlari<GonderOrtami>::al(motor, [motor](GonderOrtami &o) {
        o.oturum = buyukDunyaOturumu(motor, &o.hata);
        if (!o.oturum)
            return;
        Baglanti &db = o.oturum->dbSirket();
        const QString cari = benchSepetCarisi();
        if (!benchSepetiDoldur(db, cari, &o.hata))
            return;
        // The customer logged in on this connection: the server answers for the login.
        Sorgu giris(db, "INSERT INTO tb_oturum (kullanici_kodu, is_plasiyer, cari_kodu, terminal_no)"
                        " VALUES (:K, FALSE, :K, 0)");
        giris.bagla("K", cari);
        giris.calistir();
        Sorgu no(db, "SELECT MAX(oturum_id) FROM tb_oturum WHERE kullanici_kodu = :K");
        no.bagla("K", cari);
        no.ac();
        db.setOturumNo(no.deger(0).toLongLong());
        // The distributor's settings as a login reads them: the limits, the locks, the
        // overdue-debt warning.
        Sorgu ayar(db, "SELECT * FROM TB_AYARLAR");
        ayar.ac();
        if (!ayar.bos())
            AyarlarKaydiniUygula(ayar.kayit(), o.oturum->ayarlar());
        TProgramUser &u = o.oturum->kullanici();
        u.CariKodu = cari;
        u.KullaniciKodu = cari;
        u.Plasiyermi = false;
        u.TerninalNo = 0;
        o.sayfa = std::make_unique<SepetSayfasi>(*o.oturum);
        o.sayfa->setSevkiyatYerleri(SevkiyatYeriOkumalari::oku(db, o.oturum->ayarlar().IsCokluSube));
        o.sayfa->resize(1400, 700);
        o.sayfa->show();
        o.sayfa->tabSepetShow();
        o.gonderme = new SiparisGonderme(*o.oturum, *o.sayfa, o.sayfa.get());
        mesajlariYakala();
    });
}

void siparisGonderDiyalogu(benchmark::State &durum, Motor motor)
{
    GonderOrtami &o = ortam(motor);
    if (!o.gonderme) {
        durum.SkipWithError(("no large world: " + o.hata).toStdString().c_str());
        return;
    }
    for (auto _ : durum) {
        QElapsedTimer sure;
        double ms = -1;
        // The dialog is modal: a timer of its event loop sees it once it is on screen.
        QTimer bekci;
        bekci.setInterval(0);
        QObject::connect(&bekci, &QTimer::timeout, [&] {
            auto *pencere = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!pencere || !pencere->isVisible())
                return;
            ms = double(sure.nsecsElapsed()) / 1e6;
            bekci.stop();
            pencere->reject();
        });
        bekci.start();
        sure.start();
        o.gonderme->actHemenSiparis();
        bekci.stop();
        if (ms < 0) {
            durum.SkipWithError(("no shipping dialog; last message: " + sonMesaj()).toStdString().c_str());
            break;
        }
        durum.SetIterationTime(ms / 1000.0);
    }
    durum.counters["satir"] = o.sayfa->izgara()->model()->rowCount();
}

const bool kayitli = [] {
    for (Motor motor : olculecekMotorlar())
        tekTekOlc(benchmark::RegisterBenchmark(("siparisGonderDiyalogu/" + motorAdi(motor).toStdString()).c_str(),
                                               siparisGonderDiyalogu, motor),
                  20, true);
    return true;
}();

} // namespace
