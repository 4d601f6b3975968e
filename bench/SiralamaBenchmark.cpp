// The search grid ordered by a figure on the large demo world: a header click on the
// customer's price (sizin_fiat) or on the stock (stok_bakiye), for broad results of about
// 2,500, 10,000 and 100,000 rows. Measured: the first screen in that order (ilkEkran), and
// the last rows by the known count as Ctrl+End reads them (sonSatirlar).
//
// The texts come from the world: the name words and car makes of a sample of products,
// whichever is found in the number of products nearest to each size. Or from a file,
// DORVEX_BENCH_SIRALAMA: one search text per line, up to six.
#include "BenchOrtami.h"

#include "appdb/MetinKatlama.h"
#include "catalogue/AramaKriterleri.h"
#include "catalogue/ListeSorgusu.h"
#include "data/Baglanti.h"
#include "data/Sorgu.h"
#include "ui/izgara/IzgaraModeli.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>
#include <map>
#include <memory>

namespace {

const char *const musteri = "C0001"; // a customer with a discount condition
const qint64 hedefler[] = {2500, 10000, 100000};
constexpr int enCokDosyadan = 6;

struct SiralamaOrtami
{
    QString hata;
    std::unique_ptr<Baglanti> baglanti;
    QStringList metinler; // per slot; empty: none found
    QList<qint64> sayilar; // the search's count per slot
};

QStringList dosyadakiMetinler()
{
    const QString yol = qEnvironmentVariable("DORVEX_BENCH_SIRALAMA");
    QStringList l;
    QFile f(yol);
    if (yol.isEmpty() || !f.open(QIODevice::ReadOnly | QIODevice::Text))
        return l;
    QTextStream akis(&f);
    while (!akis.atEnd() && l.size() < enCokDosyadan)
        if (const QString s = akis.readLine().trimmed(); !s.isEmpty())
            l << s;
    return l;
}

void baglaArama(Sorgu &q, const QString &metin)
{
    AramaKriterleri kriterler;
    kriterler.hizli = metin;
    for (const ListeParametresi &p : listeParametreleri(kriterler, QString::fromLatin1(musteri), false))
        q.bagla(p.ad, p.deger);
}

qint64 say(Baglanti &b, const QString &metin)
{
    Sorgu q(b, listeIfadesi(ListeProcSayi));
    q.setZamanAsimi(120);
    baglaArama(q, metin);
    q.ac();
    return q.deger(QStringLiteral("ADET")).toLongLong();
}

// How many products hold a folded word, from the engine's text index (a first guess).
qint64 kelimeSayisi(Baglanti &b, const QString &kelime)
{
    const bool sqlite = b.motor() == Motor::SQLite;
    Sorgu q(b, sqlite ? QStringLiteral("SELECT COUNT(*) AS N FROM ix_stoksabit_arama WHERE ix_stoksabit_arama MATCH :Q")
                      : QStringLiteral("SELECT COUNT(*) AS N FROM TB_STOKSABIT WHERE ARAMA_ANAHTARI LIKE :Q"));
    q.bagla(QStringLiteral("Q"), sqlite ? QLatin1Char('"') + kelime + QLatin1Char('"') : QLatin1Char('%') + kelime + QLatin1Char('%'));
    q.ac();
    return q.deger(QStringLiteral("N")).toLongLong();
}

// The words nearest to each size, among the name words and car makes of a sample.
QStringList dunyadanMetinler(Baglanti &b)
{
    static const QRegularExpression ayrac(QStringLiteral("[^\\w]+"));
    QSet<QString> adaylar;
    Sorgu q(b, QStringLiteral("SELECT STOK_ADI, ARAC_MARKA FROM TB_STOKSABIT WHERE STOK_KODU IN"
                              " (SELECT MIN(STOK_KODU) FROM TB_STOKSABIT GROUP BY MUADILID) LIMIT 400"));
    for (q.ac(); !q.sonda(); q.sonraki())
        for (const QString &alan : {q.deger(QStringLiteral("STOK_ADI")).toString(), q.deger(QStringLiteral("ARAC_MARKA")).toString()})
            for (const QString &k : engChange(alan).split(ayrac, Qt::SkipEmptyParts))
                if (k.size() >= 4 && k.front().isLetter())
                    adaylar << k;
    QList<QPair<QString, qint64>> sayilar;
    for (const QString &k : std::as_const(adaylar))
        sayilar.append({k, kelimeSayisi(b, k)});
    QStringList secilen;
    for (const qint64 hedef : hedefler) {
        QString enIyi;
        qint64 fark = -1;
        for (const auto &s : std::as_const(sayilar))
            if (fark < 0 || qAbs(s.second - hedef) < fark) {
                fark = qAbs(s.second - hedef);
                enIyi = s.first;
            }
        secilen << enIyi;
    }
    return secilen;
}

SiralamaOrtami &ortam(Motor motor)
{
    return MotorOrtamlari<SiralamaOrtami>::al(motor, [motor](SiralamaOrtami &o) {
        o.baglanti = buyukDunyaBaglantisi(motor, &o.hata);
        if (!o.baglanti)
            return;
        try {
            o.metinler = dosyadakiMetinler();
            if (o.metinler.isEmpty())
                o.metinler = dunyadanMetinler(*o.baglanti);
            QTextStream hata(stderr);
            hata << "siralama " << motorAdi(motor) << ":";
            for (const QString &m : std::as_const(o.metinler)) {
                o.sayilar << (m.isEmpty() ? 0 : say(*o.baglanti, m));
                hata << " \"" << m << "\" " << o.sayilar.constLast() << " rows;";
            }
            hata << Qt::endl;
        } catch (const std::exception &e) {
            o.hata = QString::fromUtf8(e.what());
        }
    });
}

std::unique_ptr<Sorgu> siraliSorgu(Baglanti &b, const QString &metin, const ListeSiralamasi &s)
{
    auto q = std::make_unique<Sorgu>(b, siraliListeIfadesi(ListeProcListe));
    q->setZamanAsimi(300);
    baglaArama(*q, metin);
    for (const ListeParametresi &p : siralamaParametreleri(s))
        q->bagla(p.ad, p.deger);
    return q;
}

void sirali(benchmark::State &durum, Motor motor, int yer, QString alan, bool son)
{
    SiralamaOrtami &o = ortam(motor);
    if (!o.hata.isEmpty() || !o.baglanti) {
        durum.SkipWithError(("no large world: " + o.hata).toStdString().c_str());
        return;
    }
    if (yer >= o.metinler.size() || o.metinler[yer].isEmpty()) {
        durum.SkipWithError("no search text for this slot");
        return;
    }
    const QString metin = o.metinler[yer];
    try {
        for (auto _ : durum) {
            IzgaraModeli model;
            model.kolonEkle(IzgaraKolonu{QStringLiteral("stok_kodu")});
            model.kolonEkle(IzgaraKolonu{alan});
            model.setBlokBoyu(64); // the search page's
            model.setSunucudaAkis(true);
            QElapsedTimer t;
            t.start();
            model.ac(siraliSorgu(*o.baglanti, metin, {alan, false, 0}),
                     [&](int adet) { return siraliSorgu(*o.baglanti, metin, {alan, false, adet}); });
            if (son) {
                t.restart();
                model.setToplamSatirSayisi(o.sayilar[yer]);
                model.sonaAtla();
            }
            durum.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
            durum.counters["satir"] = double(o.sayilar[yer]);
        }
    } catch (const std::exception &e) {
        durum.SkipWithError(e.what());
    }
}

const bool kayitli = [] {
    const int yerler = dosyadakiMetinler().isEmpty() ? int(std::size(hedefler)) : int(dosyadakiMetinler().size());
    for (Motor motor : olculecekMotorlar())
        for (int yer = 0; yer < yerler; ++yer)
            for (const char *alan : {"sizin_fiat", "stok_bakiye"})
                for (const bool son : {false, true})
                    tekTekOlc(benchmark::RegisterBenchmark(QStringLiteral("siralama%1/%2/%3/%4")
                                                               .arg(son ? "SonSatirlar" : "IlkEkran", motorAdi(motor))
                                                               .arg(yer)
                                                               .arg(QLatin1String(alan))
                                                               .toStdString()
                                                               .c_str(),
                                                           sirali, motor, yer, QString::fromLatin1(alan), son),
                              3, true);
    return true;
}();

} // namespace
