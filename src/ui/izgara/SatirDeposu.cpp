/*
 * Packs grid rows into two parallel deques, one kind byte and one 64-bit value per cell, row after
 * row. Texts and other values live in side tables, and the cell's value holds their position. yaz
 * encodes a value by its type and deger decodes the same pair, so each value comes back with its
 * type. Sorting moves only the cell pairs, because positions into the side tables stay valid.
 */
#include "ui/izgara/SatirDeposu.h"

#include <QDate>
#include <cstring>

namespace {

// Distinct texts of a column worth remembering: beyond this the column is one of names or
// codes, whose texts do not repeat.
constexpr qsizetype hatirlananMetin = 512;

// memcpy copies the bits of the double exactly, so any double, including NaN and -0.0, round-trips
// through ondaligi.
quint64 bitleri(double d)
{
    quint64 b;
    std::memcpy(&b, &d, sizeof b);
    return b;
}

double ondaligi(quint64 b)
{
    double d;
    std::memcpy(&d, &b, sizeof d);
    return d;
}

} // namespace

void SatirDeposu::temizle(int kolonSayisi)
{
    m_kolonSayisi = qMax(0, kolonSayisi);
    m_turler = {};
    m_degerler = {};
    m_metinler = {};
    m_digerleri = {};
    m_bilinenMetinler.assign(size_t(m_kolonSayisi), {});
}

void SatirDeposu::satirEkle(const QVariantList &satir)
{
    // With no columns the row is dropped and satirSayisi stays 0.
    if (m_kolonSayisi == 0)
        return;
    const qsizetype ilk = qsizetype(m_turler.size());
    m_turler.resize(size_t(ilk + m_kolonSayisi), Bos);
    m_degerler.resize(size_t(ilk + m_kolonSayisi), 0);
    for (int k = 0; k < m_kolonSayisi && k < satir.size(); ++k)
        yaz(ilk + k, k, satir.at(k));
}

QVariant SatirDeposu::deger(qsizetype satir, int kolon) const
{
    if (satir < 0 || kolon < 0 || kolon >= m_kolonSayisi || satir >= satirSayisi())
        return QVariant();
    // Cells are stored row by row: with 3 columns, row 2 column 1 is cell 2*3+1 = 7.
    const size_t hucre = size_t(satir * m_kolonSayisi + kolon);
    const quint64 d = m_degerler[hucre];
    switch (Tur(m_turler[hucre])) {
    case Bos:
        return QVariant();
    case Ondalik:
        return ondaligi(d);
    case Tamsayi:
        return qlonglong(d);
    case Int:
        // An Int is stored sign-extended to 64 bits, so -1 comes back as -1.
        return int(qint64(d));
    case Mantik:
        return d != 0;
    case Tarih:
        return QDate::fromJulianDay(qint64(d));
    case Metin:
        return m_metinler.at(qsizetype(d));
    case Diger:
        return m_digerleri.at(qsizetype(d));
    }
    return QVariant();
}

void SatirDeposu::setDeger(qsizetype satir, int kolon, const QVariant &deger)
{
    if (satir >= 0 && kolon >= 0 && kolon < m_kolonSayisi && satir < satirSayisi())
        yaz(satir * m_kolonSayisi + kolon, kolon, deger);
}

void SatirDeposu::yaz(qsizetype hucre, int kolon, const QVariant &deger)
{
    Tur tur = Diger;
    quint64 d = 0;
    if (!deger.isValid()) {
        tur = Bos;
    } else if (!deger.isNull()) { // a typed null keeps its type among the others
        switch (deger.typeId()) {
        case QMetaType::Double:
            tur = Ondalik;
            d = bitleri(deger.toDouble());
            break;
        case QMetaType::LongLong:
            tur = Tamsayi;
            d = quint64(deger.toLongLong());
            break;
        case QMetaType::Int:
            tur = Int;
            d = quint64(qint64(deger.toInt()));
            break;
        case QMetaType::Bool:
            tur = Mantik;
            d = deger.toBool();
            break;
        case QMetaType::QDate:
            tur = Tarih;
            d = quint64(deger.toDate().toJulianDay());
            break;
        case QMetaType::QString:
            tur = Metin;
            d = metinSirasi(kolon, deger.toString());
            break;
        default:
            break;
        }
    }
    // Typed nulls and types with no case above keep the whole QVariant in m_digerleri, and the
    // cell holds its position there.
    if (tur == Diger) {
        d = quint64(m_digerleri.size());
        m_digerleri.append(deger);
    }
    m_turler[size_t(hucre)] = tur;
    m_degerler[size_t(hucre)] = d;
}

quint64 SatirDeposu::metinSirasi(int kolon, const QString &metin)
{
    // A null text equals the empty one as a key: it is kept apart to stay null.
    QHash<QString, quint64> &bilinen = m_bilinenMetinler[size_t(kolon)];
    const auto it = metin.isNull() ? bilinen.cend() : bilinen.constFind(metin);
    if (it != bilinen.cend())
        return *it;
    const quint64 sira = quint64(m_metinler.size());
    m_metinler.append(metin);
    // Once a column remembers 512 distinct texts it stops adding new ones. Texts already
    // remembered are still shared, but each new text is appended every time it appears.
    if (!metin.isNull() && bilinen.size() < hatirlananMetin)
        bilinen.insert(metin, sira);
    return sira;
}

void SatirDeposu::sirala(const std::vector<int> &sira)
{
    // Builds new deques in sira's order and moves them in. The text and other tables are untouched
    // because the cell values still point to the same entries. For example, with sira {2,0,1} the
    // new row 0 is the old row 2.
    std::deque<quint8> turler;
    std::deque<quint64> degerler;
    const qsizetype n = m_kolonSayisi;
    for (const int eski : sira) {
        const auto ilk = qsizetype(eski) * n;
        turler.insert(turler.end(), m_turler.begin() + ilk, m_turler.begin() + ilk + n);
        degerler.insert(degerler.end(), m_degerler.begin() + ilk, m_degerler.begin() + ilk + n);
    }
    m_turler = std::move(turler);
    m_degerler = std::move(degerler);
}
