// The equivalents order dialog on the large demo world: from creating the dialog until every
// product of the group is in its grid with the customer's figures (qp_MuadilStok), for a
// customer. The groups are drawn from the world (the largest, and groups spread over the
// group numbers), or one key per line of the file named by DORVEX_BENCH_MUADIL_GRUPLARI.
#include "BenchOrtami.h"

#include "data/Baglanti.h"
#include "data/Sorgu.h"
#include "orders/TfrmMuadilSiparis.h"
#include "session/Oturum.h"
#include "session/TProgramUser.h"

#include <QFile>
#include <QTableWidget>
#include <memory>

namespace {

const QString benchCarisi = QStringLiteral("C0001");

struct MuadilSiparisOrtami
{
    QString hata;
    std::unique_ptr<Oturum> oturum;
    QStringList gruplar;
    int sonraki = 0; // each repetition opens the next group
};

QStringList dosyadakiGruplar()
{
    QFile dosya(qEnvironmentVariable("DORVEX_BENCH_MUADIL_GRUPLARI"));
    QStringList gruplar;
    if (!dosya.fileName().isEmpty() && dosya.open(QIODevice::ReadOnly | QIODevice::Text))
        for (const QByteArray &satir : dosya.readAll().split('\n'))
            if (!satir.trimmed().isEmpty())
                gruplar << QString::fromUtf8(satir.trimmed());
    return gruplar;
}

// The five largest groups and ten spread over the group numbers.
QStringList dunyadakiGruplar(Baglanti &db)
{
    QStringList gruplar;
    Sorgu buyuk(db, "SELECT MUADILID FROM TB_STOKSABIT WHERE MUADILID > 0 AND AKTIF = TRUE GROUP BY MUADILID"
                    " ORDER BY COUNT(*) DESC, MUADILID LIMIT 5");
    for (buyuk.ac(); !buyuk.sonda(); buyuk.sonraki())
        gruplar << buyuk.deger(0).toString();
    Sorgu hepsi(db, "SELECT DISTINCT MUADILID FROM TB_STOKSABIT WHERE MUADILID > 0 ORDER BY MUADILID");
    QStringList tum;
    for (hepsi.ac(); !hepsi.sonda(); hepsi.sonraki())
        tum << hepsi.deger(0).toString();
    for (int i = 0; i < 10 && !tum.isEmpty(); ++i)
        gruplar << tum.at(int(qsizetype(i) * tum.size() / 10));
    return gruplar;
}

MuadilSiparisOrtami &ortam(Motor motor)
{
    return MotorOrtamlari<MuadilSiparisOrtami>::al(motor, [motor](MuadilSiparisOrtami &o) {
        o.oturum = buyukDunyaOturumu(motor, &o.hata);
        if (!o.oturum)
            return;
        o.oturum->kullanici().CariKodu = benchCarisi;
        o.gruplar = dosyadakiGruplar();
        if (o.gruplar.isEmpty())
            o.gruplar = dunyadakiGruplar(o.oturum->dbSirket());
    });
}

void muadilSiparisAcilisi(benchmark::State &durum, Motor motor)
{
    MuadilSiparisOrtami &o = ortam(motor);
    if (!o.oturum || o.gruplar.isEmpty()) {
        durum.SkipWithError(("no large world: " + o.hata).toStdString().c_str());
        return;
    }
    const int oncekiMesajlar = mesajSayisi();
    int satir = 0, enCok = 0;
    for (auto _ : durum) {
        TfrmMuadilSiparis pencere(*o.oturum, o.gruplar.at(o.sonraki++ % o.gruplar.size()), MuadilKolonlari{});
        pencere.show();
        satir += pencere.izgara()->rowCount();
        enCok = qMax(enCok, pencere.izgara()->rowCount());
    }
    if (mesajSayisi() != oncekiMesajlar)
        durum.SkipWithError(("the dialog failed: " + sonMesaj()).toStdString().c_str());
    else if (satir == 0)
        durum.SkipWithError("no rows");
    durum.counters["satir"] = double(satir) / double(qMax<qint64>(1, durum.iterations()));
    durum.counters["enCokSatir"] = enCok;
}

const bool kayitli = [] {
    for (Motor motor : olculecekMotorlar())
        tekTekOlc(benchmark::RegisterBenchmark(("muadilSiparisAcilisi/" + motorAdi(motor)).toStdString().c_str(),
                                               muadilSiparisAcilisi, motor),
                  30);
    return true;
}();

} // namespace
