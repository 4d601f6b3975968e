/*
 * Holds the add-to-basket dialog's arithmetic apart from its widgets: parsing typed numbers,
 * formatting figures, the package proposal, the minimum-multiple check and the conversion between
 * cash discount and discounted price. kapanis runs the checks in a fixed order and reuses
 * SepetYazimlari::gecerliMiktar, so a quantity it passes is one the basket write accepts.
 */
#include "orders/SiparisEkleKurallari.h"

#include "orders/SepetYazimlari.h"

#include <QLocale>
#include <cmath>

namespace SiparisEkleKurallari {

namespace {

double yuvarla2(double deger)
{
    // Rounds to 2 decimals half away from zero: 12.3456 gives 1234.56, then 1235, then 12.35.
    return std::round(deger * 100.0) / 100.0;
}

} // namespace

std::optional<double> sayiOku(const QString &metin)
{
    QString m = metin.trimmed();
    if (m.isEmpty())
        return std::nullopt;
    // Either decimal sign; grouping is not typed into these fields.
    m.replace(QLatin1Char(','), QLatin1Char('.'));
    bool tamam = false;
    // The C locale reads only a point, hence the comma swap above: "12,5" becomes "12.5" and gives
    // 12.5, while "1,234.5" becomes "1.234.5" and is refused.
    const double deger = QLocale::c().toDouble(m, &tamam);
    if (!tamam || !std::isfinite(deger))
        return std::nullopt;
    return deger;
}

QString fiyatMetni(double deger)
{
    QLocale tr(QLocale::Turkish, QLocale::Turkey);
    tr.setNumberOptions(QLocale::OmitGroupSeparator);
    // A Turkish comma with no grouping: 1234.5 gives "1234,50".
    return tr.toString(deger, 'f', 2);
}

bool koliOnerisiGerekli(double miktar, int koliAdedi)
{
    // With a package of 12, a quantity of exactly 12 gets no proposal, nor does any quantity when
    // the package holds fewer than 2.
    if (koliAdedi < 2 || !std::isfinite(miktar) || miktar == koliAdedi)
        return false;
    // With a package of 12: 24 is already whole packages, so no proposal; 5.2 rounds up to 6, not
    // a multiple, but 5.2 / 12 ≈ 0.43 is below half, so also none; 7 gives 0.58 and a proposal.
    if (std::fmod(std::ceil(miktar), double(koliAdedi)) == 0)
        return false;
    return miktar / koliAdedi >= 0.5;
}

double koliyeTamamla(double miktar, int koliAdedi)
{
    // A package size of 0 or below leaves the quantity as it is instead of dividing by zero.
    if (koliAdedi < 1)
        return miktar;
    // With a package of 12: 13 gives ceil(1.083) = 2 packages, so 24.
    return std::ceil(miktar / koliAdedi) * koliAdedi;
}

bool minimumunKati(double miktar, double minimum)
{
    // A minimum of 2.5 counts as 3; a quantity of 5.5 rounds up to 6, a multiple of 3, so it
    // passes.
    const double katsayi = minimum > 0 ? std::ceil(minimum) : 1.0;
    return std::fmod(std::ceil(miktar), katsayi) == 0;
}

double iskontoluFiyat(double netFiyat, double iskonto)
{
    const double i = std::isfinite(iskonto) ? qBound(0.0, iskonto, 100.0) : 0.0;
    // A net price of 100 at 12.5 percent gives 87.5.
    return yuvarla2(netFiyat * (100.0 - i) / 100.0);
}

std::optional<double> fiyattanIskonto(double netFiyat, double fiyat)
{
    // !(netFiyat > 0) also refuses a NaN net price.
    if (!(netFiyat > 0) || !std::isfinite(fiyat))
        return std::nullopt;
    // A net price of 100 and a price of 87.5 give 12.5; a price of 120 gives -20, clamped to 0.
    return qBound(0.0, yuvarla2(100.0 - fiyat * 100.0 / netFiyat), 100.0);
}

KapanisKarari kapanis(const KapanisGirdisi &g)
{
    KapanisKarari karar;
    // The default decision is MiktarGecersiz with no package question, the result for a missing or
    // out-of-range quantity.
    if (!g.miktar || !SepetYazimlari::gecerliMiktar(*g.miktar))
        return karar;
    const double miktar = *g.miktar;
    if (!minimumunKati(miktar, g.minimum)) {
        karar.sonuc = Kapanis::MinimumunKatiDegil;
        return karar;
    }
    // Refused only for a limited user whose discount differs from the stored one and exceeds the
    // limit: stored 15, limit 10, unchanged 15 passes, while 12 is refused.
    if (g.cepIskKisit && g.iskonto != g.kayitliIskonto && g.iskonto > g.iskontoKisit) {
        karar.sonuc = Kapanis::IskontoSiniri;
        return karar;
    }
    karar.sonuc = Kapanis::Yaz;
    // The package question is raised only together with a Yaz decision.
    karar.koliSorusu = koliOnerisiGerekli(miktar, g.koliAdedi);
    return karar;
}

QString minimumMesaji()
{
    return QStringLiteral("Sipariş miktarı minimum adedin katları olmak zorunda");
}

QString iskontoSiniriMesaji(int iskontoKisit)
{
    return QStringLiteral("En Fazla Yapabileceğiniz iskonto ") + QString::number(iskontoKisit) + QStringLiteral(" dır.");
}

QString koliSorusu(int koliAdedi, const QString &birim)
{
    return QStringLiteral("Ürünün Kolisi ") + QString::number(koliAdedi) + QLatin1Char(' ') + birim
           + QStringLiteral(" Koliye tamamlamak istermisiniz..");
}

} // namespace SiparisEkleKurallari
