#include "TutarYaziyla.h"

#include <cmath>
#include <stdexcept>

namespace {

// Index 0 is the empty word so that a zero digit adds nothing.
const char16_t *const birler[] = {u"", u"BİR", u"İKİ", u"ÜÇ", u"DÖRT", u"BEŞ", u"ALTI", u"YEDİ", u"SEKİZ", u"DOKUZ"};
const char16_t *const onlar[] = {u"", u"ON", u"YİRMİ", u"OTUZ", u"KIRK", u"ELLİ", u"ALTMIŞ", u"YETMİŞ", u"SEKSEN", u"DOKSAN"};
// Names of the six three-digit groups, highest first.
const char16_t *const grupAdlari[] = {u"KATRİLYON", u"TRİLYON", u"MİLYAR", u"MİLYON", u"BİN", u""};
constexpr int binlerGrubu = 4;

int rakam(QChar c) { return c.digitValue(); }

QString birlerKelimesi(int r) { return QString::fromUtf16(birler[r]); }
QString onlarKelimesi(int r) { return QString::fromUtf16(onlar[r]); }

// General format with at most 15 significant digits, always in positional notation and
// with '.' as separator whatever the locale.
QString genelBicim(double tutar)
{
    QString metin = QString::number(tutar, 'g', 15);
    if (metin.contains(QLatin1Char('e'))) {
        // Exponent form appears only below 1e-4 (no kuruş digit survives) or when
        // rounding to 15 digits reaches 1e15.
        metin = tutar < 1 ? QStringLiteral("0") : QString::number(tutar, 'f', 0);
    }
    return metin;
}

QString grupYaziyla(const QString &uclu, int grup)
{
    const int yuz = rakam(uclu[0]), on = rakam(uclu[1]), bir = rakam(uclu[2]);
    QString kelime;
    if (yuz == 1)
        kelime += QStringLiteral("YÜZ");
    else if (yuz > 1)
        kelime += birlerKelimesi(yuz) + QStringLiteral("YÜZ");
    kelime += onlarKelimesi(on);
    kelime += birlerKelimesi(bir);
    if (!kelime.isEmpty())
        kelime += QString::fromUtf16(grupAdlari[grup]);
    return kelime;
}

} // namespace

QString TutarYaziyla(int mod, double tutar)
{
    if (mod < 0 || mod > 2)
        throw std::out_of_range("TutarYaziyla: mode must be 0, 1 or 2");
    if (!std::isfinite(tutar) || tutar < 0 || tutar >= 1e15)
        throw std::out_of_range("TutarYaziyla: amount out of range");
    if (tutar == 0)
        tutar = 0; // no "-0"

    QString metin = genelBicim(tutar);
    qsizetype ayirac = metin.indexOf(QLatin1Char('.'));
    if (ayirac < 0) {
        ayirac = metin.size();
        metin += QStringLiteral(".00");
    }
    // Kuruş digits beyond the second are dropped, not rounded.
    const QString lira = metin.left(ayirac).rightJustified(18, QLatin1Char('0'));
    const QString kurus = metin.mid(ayirac + 1, 2).leftJustified(2, QLatin1Char('0'));

    QString liraYazi;
    for (int grup = 0; grup < 6; ++grup) {
        QString kelime = grupYaziyla(lira.mid(grup * 3, 3), grup);
        // "BİRBİN" is said "BİN"; a lone 1 in any higher group keeps its "BİR".
        if (grup == binlerGrubu && kelime == QStringLiteral("BİRBİN"))
            kelime = QStringLiteral("BİN");
        liraYazi += kelime;
    }
    const QString kurusYazi = onlarKelimesi(rakam(kurus[0])) + birlerKelimesi(rakam(kurus[1]));

    switch (mod) {
    case 0: return liraYazi + QStringLiteral(".TL / ") + kurusYazi + QStringLiteral(".KR ");
    case 1: return liraYazi + QStringLiteral(".TL ");
    default: return kurusYazi + QStringLiteral(".KR ");
    }
}
