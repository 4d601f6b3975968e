// The product search on the large demo world (1,000,000 products), as the counter uses it:
// a quick search opened in the result grid, the first screen of rows priced for a customer.
// The queries come from the world's own data: stock codes, manufacturer codes as printed,
// code fragments, OEM numbers, the search robot's misspellings, broad part names and car
// makes, a part name with a car. Beside it the same texts as a plain LIKE '%text%' over the
// folded search key without an index; a result of about 100,000 rows read to the end; the
// filter lists of the search page.
//
// DORVEX_BENCH_ARAMA_DOSYASI names a file of one's own queries instead (UTF-8, one query a
// line, optionally a tab and the stock code the query should find): the first-screen
// benchmark then runs those, prints the median, the 95th percentile and the slowest, and for
// each query with an expected product its rank in the first screen.
#include "AramaSorgulari.h"
#include "BenchOrtami.h"

#include "appdb/MetinKatlama.h"
#include "catalogue/AramaKriterleri.h"
#include "catalogue/ListeSorgusu.h"
#include "data/Baglanti.h"
#include "data/IfadeCalistirici.h"
#include "data/Prosedur.h"
#include "data/Sorgu.h"
#include "ui/izgara/IzgaraModeli.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>
#include <algorithm>
#include <map>
#include <memory>
#include <numeric>

namespace {

constexpr int sorguSayisi = 240;
constexpr int karisikSorguSayisi = 440;
const char *const musteri = "C0001"; // a customer with a discount condition

// The queries of DORVEX_BENCH_ARAMA_DOSYASI; empty with no file named. Lines without text
// are skipped.
QList<Arama> dosyadakiAramalar(QString *hata = nullptr)
{
    const QString ad = qEnvironmentVariable("DORVEX_BENCH_ARAMA_DOSYASI");
    QList<Arama> liste;
    if (ad.isEmpty())
        return liste;
    QFile f(ad);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        if (hata)
            *hata = QStringLiteral("cannot read %1").arg(ad);
        return liste;
    }
    QTextStream okuyucu(&f);
    while (!okuyucu.atEnd()) {
        const QStringList parcalar = okuyucu.readLine().split(QLatin1Char('\t'));
        const QString metin = parcalar.value(0).trimmed();
        if (!metin.isEmpty())
            liste.append({QStringLiteral("dosya"), metin, parcalar.value(1).trimmed()});
    }
    if (liste.isEmpty() && hata)
        *hata = QStringLiteral("no query in %1").arg(ad);
    return liste;
}

// How many queries one pass of the first-screen benchmark runs.
int aramaSayisi()
{
    const int dosyadan = int(dosyadakiAramalar().size());
    return dosyadan > 0 ? dosyadan : sorguSayisi;
}

struct AramaOrtami
{
    QString hata;
    std::unique_ptr<Baglanti> baglanti;
    QList<Arama> aramalar;
    QList<Arama> karisik; // karisikAramalar: the kinds counter staff type beside those above
    QString genisKelime; // a word of about 100,000 products
    qint64 genisSayi = 0;
    // Per benchmark: the milliseconds of every query, filled as the repetitions run, and the
    // expected product's rank (0 not in the first screen, -1 no product expected).
    struct Olcum
    {
        QList<double> sureler;
        QList<int> siralar;
    };
    std::map<QString, Olcum> olcumler;
    QList<double> likeSureleri, limitSureleri;
};

QTextStream &rapor()
{
    static QTextStream akis(stderr);
    return akis;
}

// How many products hold a folded word, from the engine's text index.
qint64 urunSayisi(Baglanti &b, const QString &kelime)
{
    if (b.motor() == Motor::SQLite)
        return satirlar(b, "SELECT COUNT(*) FROM ix_stoksabit_arama WHERE ix_stoksabit_arama MATCH :Q",
                        {{"Q", QLatin1Char('"') + kelime + QLatin1Char('"')}})
            .value(0)
            .value(0)
            .toLongLong();
    return satirlar(b, "SELECT COUNT(*) FROM TB_STOKSABIT WHERE ARAMA_ANAHTARI LIKE :Q", {{"Q", "%" + kelime + "%"}})
        .value(0)
        .value(0)
        .toLongLong();
}

// The queries, the same on every engine (the worlds are the same): products spread over the
// catalogue through their equivalence groups, their codes, OEM numbers and name words.
QList<Arama> aramalariKur(AramaOrtami &o)
{
    Baglanti &b = *o.baglanti;
    const int enBuyukGrup = satirlar(b, "SELECT MAX(MUADILID) FROM TB_STOKSABIT").value(0).value(0).toInt();
    struct Urun
    {
        QString kod, uretici, ad;
    };
    QList<Urun> urunler;
    for (int i = 1; urunler.size() < 80 && i <= 400; ++i) {
        const auto r = satirlar(b,
                                "SELECT STOK_KODU, URETICI_KODU, STOK_ADI FROM TB_STOKSABIT WHERE MUADILID = :G"
                                " AND AKTIF = TRUE ORDER BY STOK_KODU",
                                {{"G", qint64(enBuyukGrup) * i / 401}});
        if (!r.isEmpty())
            urunler.append({r[0][0].toString(), r[0][1].toString(), r[0][2].toString()});
    }
    QList<Arama> a;
    auto ekle = [&](const char *tur, const QString &metin) { a.append({QLatin1String(tur), metin, {}}); };
    for (int i = 0; i < 40; ++i)
        ekle("stok kodu", urunler.value(i).kod);
    for (int i = 40; i < 70; ++i)
        ekle("uretici kodu", urunler.value(i).uretici);
    static const QRegularExpression ayrac(QStringLiteral("[\\s./-]"));
    for (int i = 0; i < 40; ++i) {
        const QString kod = QString(urunler.value(i + 40).uretici).remove(ayrac);
        ekle("kod parcasi", kod.mid(qMax(0, kod.size() / 2 - 3), 6));
    }
    for (int i = 0; i < 80 && a.size() < 150; ++i) {
        const auto oem = satirlar(b, "SELECT OEM_NO FROM tb_stokoem WHERE STOK_KODU = :K ORDER BY OEM_NO",
                                  {{"K", urunler.value(i).kod}});
        if (!oem.isEmpty())
            ekle("OEM", i % 2 ? oem[0][0].toString() : oem[0][0].toString().remove(ayrac));
    }
    const auto robot = satirlar(b, "SELECT y_kelime FROM tb_robot ORDER BY inckeyno");
    // Car makes and models of the sample's names, for two-word queries.
    QStringList araclar, parcalar;
    QSet<QString> adaylar;
    for (const Urun &u : std::as_const(urunler)) {
        const QStringList kelimeler = engChange(u.ad).split(' ', Qt::SkipEmptyParts);
        for (const QString &k : kelimeler)
            if (k.size() >= 4 && k.front().isLetter())
                adaylar << k;
        if (kelimeler.size() >= 3 && kelimeler[0].size() >= 4)
            parcalar << kelimeler[0];
        for (int i = 1; i < kelimeler.size(); ++i)
            if (kelimeler[i].size() >= 4 && kelimeler[i].front().isLetter() && kelimeler[i] != kelimeler[0]) {
                araclar << kelimeler[i];
                break;
            }
    }
    for (int i = 0; i < 15; ++i)
        ekle("yazim hatasi", robot.value(i % robot.size()).value(0).toString());
    for (int i = 0; i < 15; ++i)
        ekle("yazim hatasi + arac",
             robot.value(i % robot.size()).value(0).toString() + ' ' + araclar.value(i % qMax(1, araclar.size())));
    // Broad words: the name words of the sample found in 30,000 products or more.
    QStringList genisler = adaylar.values();
    std::sort(genisler.begin(), genisler.end());
    QList<QPair<QString, qint64>> sayilar;
    for (const QString &k : std::as_const(genisler))
        if (const qint64 n = urunSayisi(b, k); n >= 30000)
            sayilar.append({k, n});
    for (int i = 0; i < 30 && !sayilar.isEmpty(); ++i)
        ekle("genis kelime", sayilar[i % sayilar.size()].first);
    qint64 enYakin = -1;
    for (const auto &s : std::as_const(sayilar))
        if (enYakin < 0 || qAbs(s.second - 100000) < qAbs(enYakin - 100000)) {
            enYakin = s.second;
            o.genisKelime = s.first;
        }
    o.genisSayi = enYakin;
    for (int i = 0; a.size() < sorguSayisi; ++i)
        ekle("parca + arac", parcalar.value(i % qMax(1, parcalar.size())) + ' ' + araclar.value((i * 7 + 3) % qMax(1, araclar.size())));
    rapor() << "arama: " << a.size() << " queries, " << sayilar.size() << " broad words (";
    for (const auto &s : std::as_const(sayilar))
        rapor() << s.first << ' ' << s.second << "; ";
    rapor() << "), full read: " << o.genisKelime << " (" << o.genisSayi << " products)" << Qt::endl;
    return a.mid(0, sorguSayisi);
}

AramaOrtami &ortam(Motor motor)
{
    return MotorOrtamlari<AramaOrtami>::al(motor, [motor](AramaOrtami &o) {
        o.baglanti = buyukDunyaBaglantisi(motor, &o.hata);
        if (!o.baglanti)
            return;
        try {
            o.aramalar = aramalariKur(o);
        } catch (const std::exception &e) {
            o.hata = QString::fromUtf8(e.what());
        }
        if (!qEnvironmentVariable("DORVEX_BENCH_ARAMA_DOSYASI").isEmpty())
            o.aramalar = dosyadakiAramalar(&o.hata);
        try {
            o.karisik = karisikAramalar(*o.baglanti, karisikSorguSayisi);
        } catch (const std::exception &e) {
            o.hata = QString::fromUtf8(e.what());
        }
        // The mixed list as a query file, to rerun or edit as one's own.
        if (const QString yaz = qEnvironmentVariable("DORVEX_BENCH_ARAMA_YAZ"); !yaz.isEmpty() && !aramalariYaz(o.karisik, yaz))
            o.hata = QStringLiteral("cannot write %1").arg(yaz);
    });
}

bool hazir(benchmark::State &durum, const AramaOrtami &o)
{
    if (!o.hata.isEmpty() || !o.baglanti) {
        durum.SkipWithError(("no large world: " + o.hata).toStdString().c_str());
        return false;
    }
    return true;
}

// The world is there and has a broad word: the benchmarks over a result of ~100,000 rows.
bool genisAramaHazir(benchmark::State &durum, const AramaOrtami &o)
{
    if (!hazir(durum, o))
        return false;
    if (o.genisKelime.isEmpty()) {
        durum.SkipWithError("no broad word");
        return false;
    }
    return true;
}

const QStringList &sonucKolonlari()
{
    static const QStringList kolonlar = QStringLiteral(
        "IMG stok_kodu stok_adi STOKNOT uretici_kodu Marka ACIKLAMA ACIKLAMA1 ACIKLAMA2 STOKICON arac_marka muadil "
        "muadil_kod tamamlayici KMP_ACIKLAMA olcu_br1 br1_payda br2_payda stok_durum stok_durum1 stok_durum2 TSTOKDURUM "
        "GIRISMIK CIKISMIK stok_bakiye stok_bakiye1 stok_bakiye2 stok_bakiye3 KAMPANYA DOV_FIAT DOVIZ_ACIKLAMA LISTE_FIAT "
        "STOKPUAN STOKPUANDEGER oran1 oran2 oran3 oran4 ORAN5 ORAN6 ORAN7 netmaliyet KDVNETMALIYET sizin_fiat ISKFIAT "
        "raf_kodu RENK1")
                                            .split(' ');
    return kolonlar;
}

// The search grid: every result column, the page's block size, read from the server in
// blocks where the engine needs it.
std::unique_ptr<IzgaraModeli> aramaIzgarasi(int blok)
{
    auto model = std::make_unique<IzgaraModeli>();
    for (const QString &k : sonucKolonlari())
        model->kolonEkle(IzgaraKolonu{k});
    model->setBlokBoyu(blok);
    model->setSunucudaAkis(true);
    return model;
}

std::unique_ptr<Sorgu> aramaSorgusu(Baglanti &b, const QString &metin, const ListeSiralamasi &siralama = {})
{
    AramaKriterleri kriterler;
    kriterler.hizli = metin;
    auto q = std::make_unique<Sorgu>(b, siralama.varsayilan() ? listeIfadesi(ListeProcListe) : siraliListeIfadesi(ListeProcListe));
    for (const ListeParametresi &p : listeParametreleri(kriterler, QString::fromLatin1(musteri), false))
        q->bagla(p.ad, p.deger);
    if (!siralama.varsayilan())
        for (const ListeParametresi &p : siralamaParametreleri(siralama))
            q->bagla(p.ad, p.deger);
    return q;
}

// The process's resident memory in MB (Linux), -1 where unknown.
double rssMb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &satir : f.readAll().split('\n'))
        if (satir.startsWith("VmRSS:"))
            return satir.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

double ortanca(QList<double> v)
{
    if (v.isEmpty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The first screen of a quick search, from "Bul" to the rows in the grid's model: one query
// of the list per repetition, so the aggregates are over the queries.
void ilkBlok(benchmark::State &durum, Motor motor, int blok, bool karisik)
{
    AramaOrtami &o = ortam(motor);
    if (!hazir(durum, o))
        return;
    const QList<Arama> &aramalar = karisik ? o.karisik : o.aramalar;
    const QString ad = QStringLiteral("%1/%2/%3").arg(karisik ? "aramaKarisik" : "aramaIlkBlok", motorAdi(motor)).arg(blok);
    AramaOrtami::Olcum &olcum = o.olcumler[ad];
    QList<double> &sureler = olcum.sureler;
    auto model = aramaIzgarasi(blok);
    for (auto _ : durum) {
        const Arama &a = aramalar[sureler.size() % aramalar.size()];
        auto q = aramaSorgusu(*o.baglanti, a.metin);
        QElapsedTimer t;
        t.start();
        try {
            model->ac(std::move(q));
        } catch (const std::exception &e) {
            durum.SkipWithError(("\"" + a.metin + "\": " + QString::fromUtf8(e.what())).toStdString().c_str());
            return;
        }
        const double ms = double(t.nsecsElapsed()) / 1e6;
        durum.SetIterationTime(ms / 1000.0);
        sureler << ms;
        durum.counters["satir"] = model->rowCount();
        if (!a.beklenen.isEmpty()) {
            // The expected product's place in the first screen, 0 when it is not there.
            int yer = 0;
            for (int r = 0; r < model->rowCount() && yer == 0; ++r)
                if (model->deger(r, QStringLiteral("stok_kodu")).toString().trimmed() == a.beklenen)
                    yer = r + 1;
            olcum.siralar << yer;
        } else {
            olcum.siralar << -1;
        }
        model->kapat();
    }
    if (sureler.size() == aramalar.size()) {
        std::map<QString, QList<double>> turler;
        for (int i = 0; i < sureler.size(); ++i)
            turler[aramalar[i].tur] << sureler[i];
        rapor() << ad << ": median ms per kind:";
        for (const auto &t : turler)
            rapor() << " [" << t.first << "] " << QString::number(ortanca(t.second), 'f', 1);
        QList<int> sira(sureler.size());
        std::iota(sira.begin(), sira.end(), 0);
        std::sort(sira.begin(), sira.end(), [&](int a, int b) { return sureler[a] > sureler[b]; });
        rapor() << "; slowest:";
        for (int i = 0; i < qMin(8, int(sira.size())); ++i)
            rapor() << " \"" << aramalar[sira[i]].metin << "\" " << QString::number(sureler[sira[i]], 'f', 1);
        rapor() << Qt::endl;
        QList<double> sirali = sureler;
        std::sort(sirali.begin(), sirali.end());
        rapor() << ad << ": " << sirali.size() << " queries, median "
                << QString::number(ortanca(sureler), 'f', 1) << " ms, p95 "
                << QString::number(sirali[qMin(int(sirali.size()) - 1, int(sirali.size() * 95 / 100))], 'f', 1)
                << " ms, slowest " << QString::number(sirali.last(), 'f', 1) << " ms" << Qt::endl;
        const QList<int> &yerler = olcum.siralar;
        int beklenenli = 0, ilk = 0, onda = 0, ekranda = 0;
        QStringList bulunamayan;
        for (int i = 0; i < yerler.size(); ++i) {
            if (yerler[i] < 0)
                continue;
            ++beklenenli;
            ilk += yerler[i] == 1;
            onda += yerler[i] >= 1 && yerler[i] <= 10;
            ekranda += yerler[i] >= 1;
            if (yerler[i] == 0)
                bulunamayan << QStringLiteral("\"%1\" (%2)").arg(aramalar[i].metin, aramalar[i].beklenen);
        }
        if (beklenenli > 0) {
            rapor() << ad << ": expected product of " << beklenenli
                    << " queries first " << ilk << ", in the first 10 " << onda << ", in the first screen " << ekranda
                    << "; not in the first screen: " << bulunamayan.join(QStringLiteral(", ")) << Qt::endl;
            for (int i = 0; i < yerler.size(); ++i)
                if (yerler[i] > 1)
                    rapor() << "  rank " << yerler[i] << ": \"" << aramalar[i].metin << "\" (" << aramalar[i].beklenen
                            << ")" << Qt::endl;
        }
    }
}

// The same texts as a plain scan: LIKE '%text%' over the folded key, no index, first screen.
void likeTarama(benchmark::State &durum, Motor motor)
{
    AramaOrtami &o = ortam(motor);
    if (!hazir(durum, o))
        return;
    for (auto _ : durum) {
        const Arama &a = o.aramalar[o.likeSureleri.size() % o.aramalar.size()];
        QElapsedTimer t;
        t.start();
        Sorgu q(*o.baglanti, "SELECT STOK_KODU, STOK_ADI FROM TB_STOKSABIT WHERE (ARAMA_ANAHTARI || '') LIKE :P"
                             " AND AKTIF = TRUE");
        q.setZamanAsimi(90);
        q.bagla("P", "%" + engChange(a.metin).trimmed() + "%");
        int n = 0;
        for (q.ac(); !q.sonda() && n < IzgaraModeli::VarsayilanBlokBoyu; q.sonraki())
            ++n;
        q.kapat();
        const double ms = double(t.nsecsElapsed()) / 1e6;
        durum.SetIterationTime(ms / 1000.0);
        o.likeSureleri << ms;
    }
    const QList<double> &bizim =
        o.olcumler[QStringLiteral("aramaIlkBlok/%1/%2").arg(motorAdi(motor)).arg(IzgaraModeli::VarsayilanBlokBoyu)].sureler;
    if (o.likeSureleri.size() == o.aramalar.size() && !bizim.isEmpty())
        rapor() << "arama " << motorAdi(motor) << ": LIKE scan median " << ortanca(o.likeSureleri) << " ms, search median "
                << ortanca(bizim) << " ms, ratio " << ortanca(o.likeSureleri) / qMax(0.001, ortanca(bizim)) << Qt::endl;
}

// The procedure's final SELECT with LIMIT <block>: what a fast-start plan gives when the
// rows are not read through a cursor (the body's own statements included).
void limitli(benchmark::State &durum, Motor motor)
{
    AramaOrtami &o = ortam(motor);
    if (!hazir(durum, o))
        return;
    const auto prosedur = ProsedurKaydi::bul(ListeProcListe.toString());
    for (auto _ : durum) {
        const Arama &a = o.aramalar[o.limitSureleri.size() % o.aramalar.size()];
        AramaKriterleri kriterler;
        kriterler.hizli = a.metin;
        QVariantMap girdiler;
        for (const ListeParametresi &p : listeParametreleri(kriterler, QString::fromLatin1(musteri), false))
            girdiler.insert(p.ad, p.deger);
        QElapsedTimer t;
        t.start();
        ProsedurBaglami baglam(*o.baglanti, *prosedur, girdiler);
        prosedur->govde(baglam);
        QSqlQuery q(o.baglanti->db());
        ifadeCalistir(q, *o.baglanti,
                      QStringLiteral("SELECT * FROM (%1) q LIMIT %2").arg(baglam.sonucIfadesi()).arg(IzgaraModeli::VarsayilanBlokBoyu),
                      baglam.sonucDegerleri());
        int n = 0;
        while (q.next())
            ++n;
        const double ms = double(t.nsecsElapsed()) / 1e6;
        durum.SetIterationTime(ms / 1000.0);
        o.limitSureleri << ms;
        durum.counters["satir"] = n;
    }
}

// About 100,000 rows read to the last into the grid's model (an export, a footer over all
// rows): the time, and the process's memory afterwards.
void tamOkuma(benchmark::State &durum, Motor motor)
{
    AramaOrtami &o = ortam(motor);
    if (!genisAramaHazir(durum, o))
        return;
    double enCokRss = 0, onceki = 0;
    for (auto _ : durum) {
        onceki = rssMb();
        auto model = aramaIzgarasi(IzgaraModeli::VarsayilanBlokBoyu);
        model->ac(aramaSorgusu(*o.baglanti, o.genisKelime));
        model->hepsiniGetir();
        enCokRss = qMax(enCokRss, rssMb());
        durum.counters["satir"] = model->rowCount();
    }
    // The process's memory with the rows in the model, and what it held before them.
    durum.counters["rss_mb"] = enCokRss;
    durum.counters["rss_once_mb"] = onceki;
}

// The broad search of about 100,000 rows as the grid shows it after a click on a header
// (alan; empty: the search's own order): the first screen in that order (ilk), and the last
// rows by the known count, as Ctrl+End reads them (son), without the rows between.
void siraliUc(benchmark::State &durum, Motor motor, const QString &alan, bool son)
{
    AramaOrtami &o = ortam(motor);
    if (!genisAramaHazir(durum, o))
        return;
    static std::map<Motor, qint64> sayilar; // counted once, as the search log does
    if (!sayilar.count(motor)) {
        AramaKriterleri kriterler;
        kriterler.hizli = o.genisKelime;
        Sorgu say(*o.baglanti, listeIfadesi(ListeProcSayi));
        say.setZamanAsimi(120);
        for (const ListeParametresi &p : listeParametreleri(kriterler, QString::fromLatin1(musteri), false))
            say.bagla(p.ad, p.deger);
        say.ac();
        sayilar[motor] = say.deger(QStringLiteral("ADET")).toLongLong();
    }
    const qint64 toplam = sayilar[motor];
    for (auto _ : durum) {
        auto model = aramaIzgarasi(64);
        QElapsedTimer t;
        t.start();
        model->ac(aramaSorgusu(*o.baglanti, o.genisKelime, {alan, false, 0}), [&](int adet) {
            return aramaSorgusu(*o.baglanti, o.genisKelime, {alan, false, adet});
        });
        if (son) {
            t.restart();
            model->setToplamSatirSayisi(toplam);
            model->sonaAtla();
            if (!model->boslukVar()) {
                durum.SkipWithError("the last rows were read with the rows between");
                return;
            }
        }
        durum.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
        durum.counters["satir"] = model->rowCount();
        durum.counters["rss_mb"] = rssMb();
    }
}

// The filter lists the search page loads after login.
void filtreListeleri(benchmark::State &durum, Motor motor)
{
    AramaOrtami &o = ortam(motor);
    if (!hazir(durum, o))
        return;
    int satir = 0;
    for (auto _ : durum) {
        satir = 0;
        for (const char *ifade : {"EXEC qp_Marka", "EXEC qp_AracMarka", "EXEC qp_AnaKategori"})
            satir += int(satirlar(*o.baglanti, QLatin1String(ifade)).size());
    }
    durum.counters["satir"] = satir;
}

const bool kayitli = [] {
    const int sorgular = aramaSayisi();
    for (Motor motor : olculecekMotorlar()) {
        const QString ek = QLatin1Char('/') + motorAdi(motor);
        for (const int blok : {IzgaraModeli::VarsayilanBlokBoyu, 64})
            tekTekOlc(benchmark::RegisterBenchmark(QStringLiteral("aramaIlkBlok%1/%2").arg(ek).arg(blok).toStdString().c_str(),
                                                   ilkBlok, motor, blok, false),
                      sorgular, true);
        tekTekOlc(benchmark::RegisterBenchmark(("aramaKarisik" + ek + "/64").toStdString().c_str(), ilkBlok, motor, 64, true),
                  karisikSorguSayisi, true);
        tekTekOlc(benchmark::RegisterBenchmark(("aramaLimitli" + ek).toStdString().c_str(), limitli, motor), sorgular,
                  true);
        tekTekOlc(benchmark::RegisterBenchmark(("aramaLikeTarama" + ek).toStdString().c_str(), likeTarama, motor),
                  sorgular, true);
        tekTekOlc(benchmark::RegisterBenchmark(("aramaTamOkuma" + ek).toStdString().c_str(), tamOkuma, motor), 3);
        for (const char *alan : {"", "stok_adi", "LISTE_FIAT"})
            for (const bool son : {false, true})
                tekTekOlc(benchmark::RegisterBenchmark(QStringLiteral("aramaSirali%1%2/%3")
                                                           .arg(son ? "SonSatirlar" : "IlkEkran", ek,
                                                                *alan ? QLatin1String(alan) : QLatin1String("sira"))
                                                           .toStdString()
                                                           .c_str(),
                                                       siraliUc, motor, QString::fromLatin1(alan), son),
                          5, true);
        tekTekOlc(benchmark::RegisterBenchmark(("aramaFiltreListeleri" + ek).toStdString().c_str(), filtreListeleri, motor),
                  10);
    }
    return true;
}();

} // namespace
