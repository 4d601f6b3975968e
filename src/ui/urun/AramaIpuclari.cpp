/*
 * Turns product grid values into tooltip texts. Code tables are scanned by koduBul, and numeric
 * flags go through kodDegeri. Texts that need more data come from MetinOkuyucu or DegerOkuyucu
 * callbacks, which are called only when the case needs them. Codes that are not recognised give an
 * empty text.
 */
#include "ui/urun/AramaIpuclari.h"

#include "ui/izgara/VarsayilanMetin.h"
#include "ui/izgara/IzgaraBicimi.h"

#include <exception>
#include <optional>

namespace {

// A tooltip text by value code.
struct KodMetni
{
    const char16_t *kod;
    const char16_t *metin;
};

// A linear, exact, case-sensitive search in which the first match wins; no match gives nullopt.
template <std::size_t N>
std::optional<QString> koduBul(const KodMetni (&tablo)[N], const QString &kod)
{
    for (const KodMetni &k : tablo)
        if (kod == QStringView(k.kod))
            return QString::fromUtf16(k.metin);
    return std::nullopt;
}

// A value as an integer code; null and unreadable values are 0.
int kodDegeri(const QVariant &deger)
{
    // static_cast truncates toward zero, so 1.9 becomes 1.
    return static_cast<int>(sayiDegeri(deger).value_or(0));
}

QString tutarMetni(const QVariant &deger)
{
    // The format object is built once and reused for every amount.
    static const IzgaraBicimi bicim(QStringLiteral("###,##0.00"));
    return bicim.metin(sayiDegeri(deger).value_or(0));
}

} // namespace

QString stokDurumuIpucu(const QString &kod)
{
    static constexpr KodMetni durumlar[] = {
        {u"1VAR", u"Stok Var"},
        {u"5YOK", u"Stok Yok"},
        {u"2KRT", u"Stok Kritik Miktarda"},
        {u"3YOL", u"Stok Tedarik Sürecinde"},
        {u"4SU", u"Sipariş Üzerine Getirtilir."},
        {u"3ARA", ArayinizEtiketi},
        {u"3MAL", u"Mal Kabul Aşamasında."},
    };
    return koduBul(durumlar, kod).value_or(QString());
}

QString ilkStokDurumuIpucu(const QString &kod, const QString &plasiyermi, bool yoldaSiparisMiktari,
                           const MetinOkuyucu &acikSiparisMetni)
{
    // Only "H" counts as a customer; any other value, the empty one included, is treated as a
    // representative.
    const bool musteri = plasiyermi == QStringLiteral("H");
    // For a non-customer, the open-order text takes precedence over every code, "3TOP" included.
    if (!musteri && (yoldaSiparisMiktari || kod == QStringLiteral("3YOL")))
        return acikSiparisMetni();
    // "3TOP" is not in the table and is handled only here.
    if (kod == QStringLiteral("3TOP"))
        return QStringLiteral("Fabrikada var.");
    return stokDurumuIpucu(kod);
}

QString siparisBakiyeStokDurumuIpucu(const QString &kod, const QString &plasiyermi,
                                     const MetinOkuyucu &acikSiparisMetni)
{
    // The callback is called only when plasiyermi is not "H".
    return plasiyermi != QStringLiteral("H") ? acikSiparisMetni() : stokDurumuIpucu(kod);
}

QString alimSepetMetni(const QString &kod)
{
    // Codes with a 4 end in the quantity in other baskets.
    static constexpr KodMetni alimlar[] = {
        {u"1", u"Bu sene almış"},
        {u"2", u"Geçen sene almış"},
        {u"3", u"Sepette var"},
        {u"4", u"Farklı sepetlerde "},
        {u"12", u"Bu Sene ve geçen sene almış"},
        {u"13", u"Bu Sene almış ve sepette var"},
        {u"14", u"Bu Sene almış ve farklı sepetlerde "},
        {u"23", u"Geçen Sene almış ve sepette var"},
        {u"24", u"Geçen Sene almış ve farklı sepetlerde "},
        {u"34", u"Sepette var ve farklı sepetlerde "},
        {u"123", u"Bu Sene, geçen sene almış ve sepette var"},
        {u"124", u"Bu Sene, geçen sene almış ve farklı sepetlerde "},
        {u"134", u"Bu Sene almış, Sepette var ve farklı sepetlerde "},
        {u"1234", u"Bu Sene, geçen sene almış,sepette var ve farklı sepetlerde "},
    };
    return koduBul(alimlar, kod).value_or(QString());
}

QString alimSepetIpucu(const QString &kod, const DegerOkuyucu &digerSepetMiktari)
{
    QString metin = alimSepetMetni(kod);
    // The quantity callback is called only for a known code that contains '4'. For "14" the text
    // is the table entry, then miktarMetni's form of the quantity, then " adet  var".
    if (!metin.isEmpty() && kod.contains(u'4'))
        metin += miktarMetni(digerSepetMiktari()) + QStringLiteral(" adet  var");
    return metin;
}

QString fabrikaStokIpucu(const QVariant &deger, const MetinOkuyucu &tedarikciStokAciklamasi)
{
    return kodDegeri(deger) == 1 ? tedarikciStokAciklamasi() : QString();
}

QString listeFiyatiIpucu(const AramaSatiri &satir)
{
    static const char *const oranlar[] = {"oran1", "oran2", "oran3", "oran4", "ORAN5", "ORAN6", "ORAN7"};
    QString metin = QStringLiteral("İskonto : %");
    for (int i = 0; i < 7; ++i) {
        // A missing or unreadable rate reads as 0 and is skipped. With only oran1, oran4 and ORAN6
        // set, the chain is r1 + '+' + r4 + '+' + r6.
        const double oran = sayiDegeri(satir(QLatin1String(oranlar[i]))).value_or(0);
        if (oran <= 0)
            continue;
        // General discounts are closed by "+", line discounts opened by it; the fourth
        // stands alone, so a missing one leaves "++" in the chain.
        if (i >= 4)
            metin += u'+';
        metin += sayiMetni(oran);
        if (i < 3)
            metin += u'+';
    }
    // '\r' breaks the line, and two of them leave a blank line.
    metin += QStringLiteral("\r\rNet Fiyat : ") + tutarMetni(satir(QStringLiteral("netmaliyet")))
             + QStringLiteral(" TL\rKDV'li Net Fiyat : ") + tutarMetni(satir(QStringLiteral("KDVNETMALIYET")))
             + QStringLiteral(" TL");
    return metin;
}

QString kampanyaIpucu(const QVariant &deger)
{
    // Every code other than 1 and 2, null included, gives an empty text.
    switch (kodDegeri(deger)) {
    case 1: return QStringLiteral("Net Fiyat Kampanyası");
    case 2: return QStringLiteral("Yüzde Kampanyası");
    default: return {};
    }
}

QString muadilIpucu(const QVariant &deger, bool muadilVarYok)
{
    // muadilVarYok decides whether the equivalent's stock state is added to the text.
    switch (kodDegeri(deger)) {
    case 1: return muadilVarYok ? QStringLiteral("Muadili var, stokta mevcut") : QStringLiteral("Muadili var");
    case 2: return muadilVarYok ? QStringLiteral("Muadili var, stokta mevcut değil") : QStringLiteral("Muadili var");
    default: return {};
    }
}

QString tamamlayiciIpucu(const QVariant &deger)
{
    // Any positive value counts, fractions included, so 0.5 also gives the text.
    return sayiDegeri(deger).value_or(0) > 0 ? QStringLiteral("Tamamlayıcısı var") : QString();
}

QString sizinFiatIpucu(const QVariant &oncekiKolonDegeri)
{
    // The value is shown as an amount in the ###,##0.00 format, and a null value as zero.
    return tutarMetni(oncekiKolonDegeri);
}

QString stokNotIpucu(const QVariant &stokNot, const MetinOkuyucu &stokBilgisi)
{
    // The stock information callback is called only when the note flag is 1.
    if (kodDegeri(stokNot) != 1)
        return {};
    try {
        return stokBilgisi();
    } catch (const std::exception &) {
        // The note is a courtesy; a failing lookup must not disturb the grid.
        return {};
    }
}
