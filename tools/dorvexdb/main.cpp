// dorvexdb: the command line of the database.
//   dorvexdb [--home DIR] init                    create or upgrade the application and ERP databases
//   dorvexdb [--home DIR] demo small|large        build the demo world into a new database
//   dorvexdb procs                                list the registered procedures
//   dorvexdb [--home DIR] exec "STATEMENT" [--param NAME=VALUE …] [--time N]
//   dorvexdb [--home DIR] exec --file F [--param …] [--time N]
// The connection comes from the program folder's Ayarlar.ini, exactly as the program makes it.

#include "ExecKomutu.h"

#include "appdb/SemaKurucu.h"
#include "appdb/UygulamaVeritabani.h"
#include "demo/DemoDunyasi.h"
#include "common/IniDosyasi.h"
#include "common/ProgramKlasoru.h"
#include "data/Baglanti.h"
#include "data/Prosedur.h"
#include "session/TDataListeModul.h"
#include "data/VeritabaniHatasi.h"
#include "session/TProgramUser.h"
#include "settings/KurulumAyarlari.h"
#include "settings/TProperties.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFile>
#include <QTextStream>
#include <clocale>

namespace {
QTextStream &cikti()
{
    static QTextStream akis(stdout);
    return akis;
}

QTextStream &hata()
{
    static QTextStream akis(stderr);
    return akis;
}

int kullanim()
{
    hata() << "kullanım: dorvexdb [--home DIR] init | demo small|large | procs |"
              " exec \"IFADE\"|--file F [--param AD=DEGER …] [--time N]\n";
    return 2;
}

// The connection of the program folder. Only the setting-up commands may create the SQLite
// files; a statement on a missing database is an error, not a new empty file.
enum class DosyaYoksa { Olustur, Hata };

std::unique_ptr<Baglanti> baglan(DosyaYoksa dosyaYoksa)
{
    TProperties ayarlar;
    TProgramUser kullanici;
    TDataListeModul modul(ayarlar, kullanici);
    BaglantiAyarlari ayar = modul.uygulamaBaglantisi(QStringLiteral("dorvexdb"));
    ayar.dosyaYoksaOlustur = dosyaYoksa == DosyaYoksa::Olustur;
    auto baglanti = std::make_unique<Baglanti>(ayar);
    baglanti->ac();
    return baglanti;
}

// The statements of a file. A statement may span lines; it ends with a ";" at the end of a
// line, at an empty line or at the end of the file. Lines starting with "--" are skipped.
QStringList dosyadakiIfadeler(const QString &yol)
{
    QFile dosya(yol);
    if (!dosya.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error(QString("dosya okunamadı: %1").arg(yol).toStdString());
    QStringList ifadeler;
    QStringList satirlar;
    auto bitir = [&] {
        const QString ifade = satirlar.join(QLatin1Char('\n')).trimmed();
        if (!ifade.isEmpty())
            ifadeler << ifade;
        satirlar.clear();
    };
    for (const QString &satir : QString::fromUtf8(dosya.readAll()).split('\n')) {
        const QString kirpik = satir.trimmed();
        if (kirpik.startsWith(QLatin1String("--")))
            continue;
        if (kirpik.isEmpty()) {
            bitir();
        } else if (kirpik.endsWith(QLatin1Char(';'))) {
            satirlar << kirpik.chopped(1);
            bitir();
        } else {
            satirlar << satir;
        }
    }
    bitir();
    return ifadeler;
}

int exec(QStringList argumanlar)
{
    QStringList ifadeler;
    QVariantMap parametreler;
    int tekrar = 0;
    while (!argumanlar.isEmpty()) {
        const QString a = argumanlar.takeFirst();
        if (a == QLatin1String("--param") && !argumanlar.isEmpty()) {
            if (!ExecKomutu::parametreEkle(parametreler, argumanlar.takeFirst()))
                return kullanim();
        } else if (a == QLatin1String("--file") && !argumanlar.isEmpty()) {
            ifadeler << dosyadakiIfadeler(argumanlar.takeFirst());
        } else if (a == QLatin1String("--time") && !argumanlar.isEmpty()) {
            tekrar = argumanlar.takeFirst().toInt();
        } else if (!a.startsWith(QLatin1String("--"))) {
            ifadeler << a;
        } else {
            return kullanim();
        }
    }
    if (ifadeler.isEmpty())
        return kullanim();
    auto baglanti = baglan(DosyaYoksa::Hata);
    SemaKurucu::gorunumleriHazirla(*baglanti);
    ExecKomutu komut(*baglanti, cikti());
    for (const QString &ifade : std::as_const(ifadeler)) {
        if (tekrar > 0)
            komut.olc(ifade, parametreler, tekrar);
        else
            komut.calistir(ifade, parametreler);
    }
    return 0;
}

// A workstation of the demo folder: terminal 1 of a customer workstation.
void demoKurulumuYaz()
{
    if (QFileInfo::exists(ProgramKlasoru::dosya(KurulumAyarlari::DosyaAdi)))
        return;
    IniYaz(KurulumAyarlari::DosyaAdi, "Kurulum", "TerminalNo", "1");
    IniYaz(KurulumAyarlari::DosyaAdi, "Kurulum", "MP", "1");
}

int demo(const QStringList &argumanlar)
{
    if (argumanlar.size() != 1 || (argumanlar.first() != "small" && argumanlar.first() != "large"))
        return kullanim();
    const DemoBoyutu boyut = argumanlar.first() == "large" ? DemoBoyutu::Buyuk : DemoBoyutu::Kucuk;
    QElapsedTimer sure;
    sure.start();
    auto baglanti = baglan(DosyaYoksa::Olustur);
    SemaKurucu::kur(*baglanti);
    int sonYuzde = -1;
    DemoDunyasiKur(*baglanti, boyut, [&](const QString &adim, int yuzde) {
        if (yuzde == sonYuzde)
            return;
        sonYuzde = yuzde;
        hata() << QString("%1% %2 (%3 s)\n").arg(yuzde, 3).arg(adim).arg(sure.elapsed() / 1000.0, 0, 'f', 1);
        hata().flush();
    });
    demoKurulumuYaz();
    cikti() << QString("demo dünyası (%1) %2 s içinde kuruldu (%3)\n")
                   .arg(argumanlar.first())
                   .arg(sure.elapsed() / 1000.0, 0, 'f', 1)
                   .arg(motorAdi(baglanti->motor()));
    for (const DemoGirisi &g : DemoGirisleri)
        cikti() << QString("  %1\t%2\t%3\n").arg(QString::fromLatin1(g.kullaniciKodu), QString::fromLatin1(g.sifre),
                                                  QString::fromUtf8(g.aciklama));
    return 0;
}

int init()
{
    auto baglanti = baglan(DosyaYoksa::Olustur);
    const int once = SemaKurucu::uygulamaSurumu(*baglanti);
    SemaKurucu::kur(*baglanti);
    cikti() << QString("şema sürümü %1 → %2 (%3)\n")
                   .arg(once)
                   .arg(SemaKurucu::programSurumu())
                   .arg(motorAdi(baglanti->motor()));
    return 0;
}
}

int main(int argc, char **argv)
{
    QCoreApplication uygulama(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QStringList argumanlar = uygulama.arguments().mid(1);
    if (argumanlar.size() >= 2 && argumanlar.first() == QLatin1String("--home")) {
        ProgramKlasoru::ayarla(argumanlar.at(1));
        argumanlar = argumanlar.mid(2);
    } else {
        ProgramKlasoru::ayarla(QStringLiteral("."));
    }
    if (argumanlar.isEmpty())
        return kullanim();
    // Settings that exist but cannot be read would silently name another database.
    if (!IniOkunabilir(TProperties::IniDosyasi())) {
        hata() << "hata: " << ProgramKlasoru::dosya(TProperties::IniDosyasi()) << " okunamadı\n";
        return 1;
    }
    UygulamaVeritabani::hazirla();

    const QString komut = argumanlar.takeFirst();
    try {
        if (komut == QLatin1String("init"))
            return init();
        if (komut == QLatin1String("demo"))
            return demo(argumanlar);
        if (komut == QLatin1String("procs")) {
            for (const QString &ad : ProsedurKaydi::adlar())
                cikti() << ad << '\n';
            return 0;
        }
        if (komut == QLatin1String("exec"))
            return exec(argumanlar);
    } catch (const std::exception &e) {
        hata() << "hata: " << QString::fromUtf8(e.what()) << '\n';
        return 1;
    } catch (...) {
        hata() << "hata: bilinmeyen hata\n";
        return 1;
    }
    return kullanim();
}
