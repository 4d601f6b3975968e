#include "AramaSorgulari.h"
#include "BenchOrtami.h"

#include "data/Baglanti.h"
#include "data/Sorgu.h"

#include <QFile>
#include <QLocale>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QTextStream>

namespace {

struct Urun
{
    QString kod, uretici, ad, marka;
    QStringList oemler;
};

// Products spread over the catalogue through their equivalence groups, with their OEM numbers.
QList<Urun> ornekUrunler(Baglanti &b, int adet)
{
    const qint64 enBuyukGrup = satirlar(b, QStringLiteral("SELECT MAX(MUADILID) FROM TB_STOKSABIT")).value(0).value(0).toLongLong();
    QList<Urun> urunler;
    for (int i = 1; urunler.size() < adet && i <= 4 * adet; ++i) {
        // An odd step from the one of the benchmark's own list, so that the products differ.
        const auto r = satirlar(b,
                                QStringLiteral("SELECT STOK_KODU, URETICI_KODU, STOK_ADI, MARKA FROM TB_STOKSABIT"
                                               " WHERE MUADILID = :G AND AKTIF = TRUE ORDER BY STOK_KODU"),
                                {{QStringLiteral("G"), enBuyukGrup * (2 * i + 1) / (8 * adet + 3)}});
        if (r.isEmpty())
            continue;
        const QVariantList &s = r[int(i % r.size())];
        Urun u{s[0].toString(), s[1].toString(), s[2].toString(), s[3].toString(), {}};
        for (const auto &o : satirlar(b, QStringLiteral("SELECT OEM_NO FROM tb_stokoem WHERE STOK_KODU = :K ORDER BY OEM_NO"),
                                      {{QStringLiteral("K"), u.kod}}))
            u.oemler << o.value(0).toString();
        urunler << u;
    }
    return urunler;
}

QString kucuk(const QString &s)
{
    static const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    return tr.toLower(s);
}

// Turkish letters as a plain keyboard gives them.
QString asciiKatla(const QString &s)
{
    static const QString turkce = QStringLiteral("çğıöşüÇĞİÖŞÜ"), duz = QStringLiteral("cgiosuCGIOSU");
    QString d = s;
    for (qsizetype i = 0; i < d.size(); ++i)
        if (const qsizetype j = turkce.indexOf(d[i]); j >= 0)
            d[i] = duz[j];
    return d;
}

QString ayraclariDegistir(const QString &kod, int yol)
{
    static const QRegularExpression ayrac(QStringLiteral("[\\s./-]+"));
    QStringList parcalar = kod.split(ayrac, Qt::SkipEmptyParts);
    if (parcalar.size() == 1) {
        // A code without separators is typed in groups of three.
        const QString k = parcalar.first();
        parcalar.clear();
        for (qsizetype i = 0; i < k.size(); i += 3)
            parcalar << k.mid(i, 3);
    }
    static const char *const ayraclar[] = {"", "-", ".", " ", "/"};
    return parcalar.join(QLatin1String(ayraclar[yol % 5]));
}

bool pozisyonMu(const QString &kelime)
{
    static const QSet<QString> konumlar{QStringLiteral("sağ"), QStringLiteral("sol"), QStringLiteral("ön"),
                                        QStringLiteral("arka"), QStringLiteral("alt"), QStringLiteral("üst")};
    return konumlar.contains(kucuk(kelime));
}

bool motorHacmiMi(const QString &kelime)
{
    static const QRegularExpression hacim(QStringLiteral("^\\d\\.\\d$"));
    return hacim.match(kelime).hasMatch();
}

bool harfli(const QString &kelime)
{
    for (const QChar c : kelime)
        if (!c.isLetter())
            return false;
    return kelime.size() >= 3;
}

// The part of a name: its words before the first position, make, model or engine word, at
// most two ("Fren Balatası", "Yağ Filtresi").
QStringList parcaKelimeleri(const QStringList &ad, const QSet<QString> &araclar)
{
    QStringList p;
    for (const QString &k : ad) {
        if (p.size() == 2 || pozisyonMu(k) || araclar.contains(k.toUpper()) || !harfli(k))
            break;
        p << k;
    }
    return p;
}

// A word one edit away: a letter dropped, doubled, two swapped or one replaced.
QString yanlisYaz(const QString &kelime, QRandomGenerator &r)
{
    const int n = int(kelime.size());
    const int i = 1 + int(r.bounded(qMax(1, n - 2)));
    QString s = kelime;
    switch (r.bounded(4)) {
    case 0:
        return s.remove(i, 1);
    case 1:
        return s.insert(i, s[i]);
    case 2:
        if (i + 1 < n && s[i] != s[i + 1]) {
            std::swap(s[i], s[i + 1]);
            return s;
        }
        return s.remove(i, 1);
    default: {
        static const QString harfler = QStringLiteral("aeıioukrlmnst");
        QChar yeni = harfler[r.bounded(int(harfler.size()))];
        if (yeni == s[i])
            yeni = u'z';
        s[i] = yeni;
        return s;
    }
    }
}

} // namespace

QList<Arama> karisikAramalar(Baglanti &b, int adet)
{
    const QList<Urun> urunler = ornekUrunler(b, 160);
    if (urunler.isEmpty())
        return {};
    QSet<QString> araclar; // makes of the world, upper case as the brand list has them
    for (const auto &r : satirlar(b, QStringLiteral("SELECT DISTINCT ARAC_MARKA FROM tb_arac")))
        araclar << r.value(0).toString().toUpper();
    // Makes as names spell them ("Renault", "Mercedes-Benz") are the name words after the part.
    QRandomGenerator r(20261215);
    QList<Arama> a;
    auto ekle = [&](const char *tur, const QString &metin, const QString &beklenen = {}) {
        if (!metin.trimmed().isEmpty())
            a.append({QLatin1String(tur), metin, beklenen});
    };
    auto urun = [&](int i) -> const Urun & { return urunler[i % urunler.size()]; };
    auto adKelimeleri = [](const Urun &u) { return u.ad.split(QLatin1Char(' '), Qt::SkipEmptyParts); };
    // The make and model words of a name: the letter words after the part and its position.
    auto aracKelimeleri = [&](const Urun &u) {
        const QStringList ad = adKelimeleri(u);
        const QStringList parca = parcaKelimeleri(ad, araclar);
        QStringList k;
        for (qsizetype i = parca.size(); i < ad.size(); ++i)
            if (!pozisyonMu(ad[i]) && ad[i].size() >= 3 && ad[i].front().isLetter())
                k << ad[i];
        return k;
    };

    for (int i = 0; i < 30; ++i) // the stock code in lower case
        ekle("kod kucuk harf", kucuk(urun(i).kod), urun(i).kod);
    for (int i = 30; i < 55; ++i) { // the stock code without its separators
        QString k = urun(i).kod;
        ekle("kod ayracsiz", k.remove(QLatin1Char('-')), urun(i).kod);
    }
    for (int i = 55; i < 85; ++i) // the manufacturer code with other separators
        ekle("uretici kodu baska ayrac", kucuk(ayraclariDegistir(urun(i).uretici, i)), urun(i).kod);
    for (int i = 85, n = 0; n < 25 && i < 85 + 4 * 25; ++i) // an OEM number with other separators
        if (!urun(i).oemler.isEmpty()) {
            ekle("OEM baska ayrac", ayraclariDegistir(urun(i).oemler.first(), i), urun(i).kod);
            ++n;
        }
    for (int i = 0; i < 30; ++i) { // a short run of digits from a manufacturer code
        static const QRegularExpression rakamlar(QStringLiteral("\\d{3,}"));
        const QString uretici = QString(urun(i + 7).uretici).remove(QRegularExpression(QStringLiteral("[\\s./-]")));
        const auto m = rakamlar.match(uretici);
        if (!m.hasMatch())
            continue;
        const QString d = m.captured();
        const int boy = 3 + int(r.bounded(3));
        ekle("rakam parcasi", d.mid(int(r.bounded(qMax(1, int(d.size()) - boy + 1))), boy));
    }
    for (int i = 0; i < 40; ++i) { // the part and the make, Turkish lower case
        const Urun &u = urun(i + 11);
        const QStringList p = parcaKelimeleri(adKelimeleri(u), araclar), arac = aracKelimeleri(u);
        ekle("ad turkce kucuk", kucuk((p + arac.mid(0, 1)).join(QLatin1Char(' '))));
    }
    for (int i = 0; i < 30; ++i) { // the same typed on a plain keyboard
        const Urun &u = urun(i + 53);
        const QStringList p = parcaKelimeleri(adKelimeleri(u), araclar), arac = aracKelimeleri(u);
        ekle("ad ascii", asciiKatla(kucuk((p + arac.mid(1, 1)).join(QLatin1Char(' ')))));
    }
    for (int i = 0; i < 30; ++i) { // model first, then the part
        const Urun &u = urun(i + 89);
        const QStringList p = parcaKelimeleri(adKelimeleri(u), araclar), arac = aracKelimeleri(u);
        ekle("ters sira", kucuk((arac.mid(arac.size() > 1 ? 1 : 0, 1) + p).join(QLatin1Char(' '))));
    }
    for (int i = 0; i < 30; ++i) { // the brand and the part
        const Urun &u = urun(i + 5);
        const QStringList p = parcaKelimeleri(adKelimeleri(u), araclar);
        ekle("marka + parca", kucuk(u.marka + QLatin1Char(' ') + p.join(QLatin1Char(' '))));
    }
    // The part with a position, an engine size or a make: several name words at once.
    for (int i = 0, n = 0; n < 50 && i < 400; ++i) {
        const Urun &u = urun(i + 17);
        const QStringList ad = adKelimeleri(u);
        const QStringList p = parcaKelimeleri(ad, araclar);
        QStringList ek;
        for (const QString &k : ad)
            if (pozisyonMu(k) || motorHacmiMi(k))
                ek << k;
        if (p.isEmpty())
            continue;
        if (ek.isEmpty())
            ek = aracKelimeleri(u).mid(0, 1);
        else if (n % 3 == 0)
            ek << aracKelimeleri(u).mid(0, 1);
        if (ek.isEmpty())
            continue;
        ekle("parca + konum/motor/arac", kucuk((p + ek).join(QLatin1Char(' '))));
        ++n;
    }
    for (int i = 0; i < 25; ++i) { // a model with its engine size
        const Urun &u = urun(i + 31);
        const QStringList ad = adKelimeleri(u), arac = aracKelimeleri(u);
        QString hacim;
        for (const QString &k : ad)
            if (motorHacmiMi(k))
                hacim = k;
        ekle("model + motor", kucuk((arac.mid(1, 1) + QStringList{hacim}).join(QLatin1Char(' '))));
    }
    for (int i = 0, n = 0; n < 50 && i < 400; ++i) { // a name word misspelled, alone or with another
        const Urun &u = urun(i + 3);
        QStringList uzun;
        for (const QString &k : adKelimeleri(u))
            if (harfli(k) && k.size() >= 5)
                uzun << k;
        if (uzun.isEmpty())
            continue;
        const QString yanlis = yanlisYaz(kucuk(uzun.first()), r);
        ekle("yazim hatasi", n % 2 ? yanlis : yanlis + QLatin1Char(' ') + kucuk(aracKelimeleri(u).value(0)));
        ++n;
    }
    // Broad single words: the commonest words of the sample's names, each several times.
    QHash<QString, int> sayac;
    for (const Urun &u : urunler)
        for (const QString &k : adKelimeleri(u))
            if (k.size() >= 2)
                ++sayac[kucuk(k)];
    QList<QPair<int, QString>> siklik;
    for (auto it = sayac.cbegin(); it != sayac.cend(); ++it)
        siklik.append({-it.value(), it.key()});
    std::sort(siklik.begin(), siklik.end());
    for (int i = 0; a.size() < adet; ++i)
        ekle("genis tek kelime", siklik[i % qMin(30, int(siklik.size()))].second);
    return a;
}

bool aramalariYaz(const QList<Arama> &aramalar, const QString &dosya)
{
    QSaveFile f(dosya);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream yaz(&f);
    for (const Arama &a : aramalar)
        yaz << a.metin << (a.beklenen.isEmpty() ? QString() : QLatin1Char('\t') + a.beklenen) << '\n';
    yaz.flush();
    return f.commit();
}
