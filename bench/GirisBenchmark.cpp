// Login cost on the small demo world: connect + qp_LoginKontrolNew + qp_CariYetkiGetir,
// exactly as the login dialog runs them through the data module.
#include "appdb/SemaKurucu.h"
#include "appdb/UygulamaVeritabani.h"
#include "appdb/demo/DemoDunyasi.h"
#include "common/ProgramKlasoru.h"
#include "data/TDataListeModul.h"
#include "login/TProgramUser.h"
#include "settings/TProperties.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
void musteriGirisi(benchmark::State &durum)
{
    QTemporaryDir klasor;
    ProgramKlasoru::ayarla(klasor.path());
    TProperties::DemoAyarlariYaz(klasor.path(), "dorvex", "dorvex", "dorvex");
    TProperties ayarlar;
    TProgramUser kullanici;
    TDataListeModul modul(ayarlar, kullanici);
    {
        Baglanti kurulum(modul.uygulamaBaglantisi("kurulum"));
        kurulum.ac();
        SemaKurucu::kur(kurulum);
        DemoDunyasiKur(kurulum, DemoBoyutu::Kucuk);
    }
    kullanici.TerninalNo = 1;
    for (auto _ : durum) {
        const int sonuc = modul.KullaniciGirisTest("C0001", "1234", false, TDataListeModul::Musteri);
        modul.YetkiYukle("C0001", 1);
        if (sonuc != 0)
            durum.SkipWithError("login refused");
    }
}
BENCHMARK(musteriGirisi)->Unit(benchmark::kMillisecond)->MinTime(2.0);
}

int main(int argc, char **argv)
{
    // The public-address lookup is a network round trip outside the program; keep it out.
    qputenv("DORVEX_IP_SERVISI", "http://127.0.0.1:9/");
    QCoreApplication uygulama(argc, argv);
    UygulamaVeritabani::hazirla();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
