/*
 * Shared state of the demo build: it hands out batch writers stamped with the record time, formats
 * date-times, maps a step's progress onto the overall percentage and picks a customer's discount
 * chain for a product.
 */
#include "demo/DemoBaglam.h"

#include "demo/DemoSozluk.h"
#include "data/Baglanti.h"

namespace demo {

DemoBaglam::DemoBaglam(Baglanti &baglanti, DemoBoyutu boyut, const QDate &bugun, DemoIlerleme ilerleme)
    : m_baglanti(baglanti), m_boyut(boyut), m_olcu(demoOlculeri(boyut)), m_bugun(bugun),
      m_ilerleme(std::move(ilerleme))
{
}

Motor DemoBaglam::motor() const
{
    return m_baglanti.motor();
}

QString DemoBaglam::zaman(const QDate &gun, int dakika)
{
    return QStringLiteral("%1 %2:%3:00.000")
        .arg(gun.toString(Qt::ISODate))
        .arg(dakika / 60 % 24, 2, 10, QLatin1Char('0'))
        .arg(dakika % 60, 2, 10, QLatin1Char('0'));
}

std::unique_ptr<TopluYazici> DemoBaglam::yazici(const QString &tablo, const QStringList &kolonlar)
{
    return std::make_unique<TopluYazici>(m_baglanti, tablo, kolonlar, kayitZamani());
}

void DemoBaglam::adim(const QString &ad, int baslangicYuzde, int bitisYuzde)
{
    m_adim = ad;
    m_baslangic = baslangicYuzde;
    m_bitis = bitisYuzde;
    m_sonYuzde = -1;
    ilerle(0, 1);
}

void DemoBaglam::ilerle(qint64 bitti, qint64 toplam)
{
    if (!m_ilerleme || toplam <= 0)
        return;
    // From 3 to 45 with 50 of 100 done: 3 + 42 * 50 / 100 = 24; adim resets m_sonYuzde so its
    // ilerle(0, 1) always reports the step's start.
    const int yuzde = m_baslangic + int((m_bitis - m_baslangic) * qBound<qint64>(0, bitti, toplam) / toplam);
    // Every step start, then only when the overall figure moves (about every 1%).
    if (yuzde == m_sonYuzde)
        return;
    m_sonYuzde = yuzde;
    m_ilerleme(m_adim, yuzde);
}

IskontoZinciri DemoBaglam::iskonto(const Musteri &m, const Urun &u) const
{
    // Order: the product's own chain, then a non-zero brand chain of the condition, then the
    // condition's chain; without a condition, no discount.
    if (m.kosulNo < 0)
        return {0, 0, 0};
    const auto ozel = urunIskontolari.constFind(m.kosul + QLatin1Char('|') + u.kod);
    if (ozel != urunIskontolari.constEnd())
        return *ozel;
    const IskontoZinciri &marka = markaIskontolari[size_t(m.kosulNo) * parcaMarkalari().size() + size_t(u.marka)];
    if (marka[0] || marka[1] || marka[2])
        return marka;
    return kosulIskontolari[size_t(m.kosulNo)];
}

qint64 iskontoUygula(qint64 kurus, const IskontoZinciri &zincir)
{
    // Each rate rounds half up: 10000 with {10, 5, 0} gives 9000, then (9000 * 95 + 50) / 100 =
    // 8550, then 8550.
    for (const int oran : zincir)
        kurus = (kurus * (100 - oran) + 50) / 100;
    return kurus;
}

} // namespace demo
