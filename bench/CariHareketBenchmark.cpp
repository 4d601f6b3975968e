// The account statement on the large demo world, through the Finance page: from pressing
// "Cari Hesap Getir" until the grid holds every movement and the totals are shown
// (cariHareket), and the invoice detail from its showing until its lines are in the grid
// (faturaDetay).
//
// The customer is the one with the most account movements, or DORVEX_BENCH_CARI_KOD; the
// invoices are that customer's sales invoices, taken in turn. cariHareket5000 loads the
// statement of a bench customer with 5,000 movements (two years of invoices and payments),
// which the world's customers never reach; it is added to the cached world once.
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

const QString BenchCarisi5000 = QStringLiteral("ZBENCH5000");

// Gives the bench customer exactly 5,000 movements: invoices with a due date 60 days later,
// and every third movement a payment. Written once, in one transaction, when missing.
void benchCarisiniHazirla(Baglanti &db)
{
    Sorgu say(db, "SELECT COUNT(*) FROM TBLCAHAR WHERE CARI_KOD = :C");
    say.bagla("C", BenchCarisi5000);
    say.ac();
    if (say.deger(0).toInt() == 5000)
        return;
    say.kapat();
    db.islemBaslat();
    try {
        for (const char *sql : {"DELETE FROM TBLCAHAR WHERE CARI_KOD = :C", "DELETE FROM TBLCASABIT WHERE CARI_KOD = :C",
                                "DELETE FROM tb_carisabit WHERE cari_kod = :C"}) {
            Sorgu sil(db, sql);
            sil.bagla("C", BenchCarisi5000);
            sil.calistir();
        }
        for (const char *sql : {"INSERT INTO TBLCASABIT (CARI_KOD, CARI_ISIM, CARI_IL, CARI_ILCE) VALUES (:C, :I, 'ANKARA', 'ÇANKAYA')",
                                "INSERT INTO tb_carisabit (cari_kod, cari_isim, IL, ILCE) VALUES (:C, :I, 'ANKARA', 'ÇANKAYA')"}) {
            Sorgu ekle(db, sql);
            ekle.bagla("C", BenchCarisi5000);
            ekle.bagla("I", QStringLiteral("Bench Filo Yedek Parça Ltd. Şti."));
            ekle.calistir();
        }
        Sorgu hareket(db, "INSERT INTO TBLCAHAR (CARI_KOD, TARIH, VADE_TARIHI, BELGE_NO, ACIKLAMA, BORC, ALACAK, HAREKET_TURU)"
                          " VALUES (:C, :T, :V, :B, :A, :BORC, :ALACAK, :H)");
        const QDateTime ilk(QDate::currentDate().addYears(-2), QTime(10, 0));
        for (int i = 0; i < 5000; ++i) {
            const QDateTime tarih = ilk.addSecs(qint64(i) * 12600); // about seven a day
            const bool odeme = i % 3 == 2;
            const double tutar = 250.0 + (i * 7919 % 9000) / 4.0;
            hareket.bagla("C", BenchCarisi5000);
            hareket.bagla("T", tarih);
            hareket.bagla("V", odeme ? tarih : tarih.addDays(60));
            hareket.bagla("B", QStringLiteral("Z%1").arg(i, 14, 10, QLatin1Char('0')));
            hareket.bagla("A", odeme ? QStringLiteral("Havale / EFT") : QStringLiteral("Satış faturası"));
            hareket.bagla("BORC", odeme ? 0.0 : tutar);
            hareket.bagla("ALACAK", odeme ? tutar * 1.9 : 0.0);
            hareket.bagla("H", odeme ? QStringLiteral("L") : QStringLiteral("B"));
            hareket.calistir();
        }
        db.islemOnayla();
    } catch (...) {
        db.islemGeriAl();
        throw;
    }
}

// The bench customer's own environment, cached apart from the world customer's.
struct CariHareket5000Ortami : CariHareketOrtami
{
};

void ortamiKur(CariHareketOrtami &o, Motor motor, QString cari)
{
    o.oturum = buyukDunyaOturumu(motor, &o.hata);
    if (!o.oturum)
        return;
    Baglanti &db = o.oturum->dbSirket();
    if (cari == BenchCarisi5000)
        benchCarisiniHazirla(db);
    if (cari.isEmpty())
        cari = qEnvironmentVariable("DORVEX_BENCH_CARI_KOD");
    if (cari.isEmpty()) {
        // A customer of the world, not the bench customer added beside them.
        Sorgu enCok(db, "SELECT CARI_KOD, COUNT(*) AS N FROM TBLCAHAR WHERE CARI_KOD <> :BENCH GROUP BY CARI_KOD"
                        " ORDER BY N DESC, CARI_KOD");
        enCok.bagla("BENCH", BenchCarisi5000);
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
}

CariHareketOrtami &ortam(Motor motor)
{
    return MotorOrtamlari<CariHareketOrtami>::al(motor, [motor](CariHareketOrtami &o) { ortamiKur(o, motor, QString()); });
}

CariHareketOrtami &ortam5000(Motor motor)
{
    return MotorOrtamlari<CariHareket5000Ortami>::al(
        motor, [motor](CariHareket5000Ortami &o) { ortamiKur(o, motor, BenchCarisi5000); });
}

bool hazir(benchmark::State &durum, const CariHareketOrtami &o)
{
    if (!o.oturum) {
        durum.SkipWithError(("no large world: " + o.hata).toStdString().c_str());
        return false;
    }
    return true;
}

void cariHareket(benchmark::State &durum, Motor motor, bool besBin)
{
    CariHareketOrtami &o = besBin ? ortam5000(motor) : ortam(motor);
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
    // Each repetition runs one iteration: the turn is kept across them.
    static int sira = 0;
    int satir = 0;
    for (auto _ : durum) {
        const auto &[no, tarih] = o.faturalar[sira++ % o.faturalar.size()];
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
        tekTekOlc(benchmark::RegisterBenchmark(("cariHareket" + ek).c_str(), cariHareket, motor, false), 30);
        tekTekOlc(benchmark::RegisterBenchmark(("cariHareket5000" + ek).c_str(), cariHareket, motor, true), 20);
        tekTekOlc(benchmark::RegisterBenchmark(("faturaDetay" + ek).c_str(), faturaDetay, motor), 30);
    }
    return true;
}();

} // namespace
