#pragma once
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <deque>
#include <vector>

// The rows a grid has read, kept small: a product search read to the end holds 100,000 rows
// of some 60 columns. A cell is one byte of kind and eight of value (a number, a date, or the
// position of a text or of any other value in a table of its own) instead of a QVariant of
// 32 bytes in a list per row. A text met again in the same column is kept once (warehouse
// states, units, currencies, brands repeat on every row), while a column's distinct texts are
// few enough to be worth remembering.
//
// A value comes back as it went in: of the same type, invalid for an invalid one.
class SatirDeposu
{
public:
    explicit SatirDeposu(int kolonSayisi = 0) { temizle(kolonSayisi); }

    // Empty, with this many columns per row.
    void temizle(int kolonSayisi);
    int kolonSayisi() const { return m_kolonSayisi; }
    qsizetype satirSayisi() const { return m_kolonSayisi ? qsizetype(m_turler.size()) / m_kolonSayisi : 0; }
    bool bos() const { return m_turler.empty(); }

    // A row of kolonSayisi() values; missing ones are invalid, extra ones dropped.
    void satirEkle(const QVariantList &satir);
    // Invalid outside the rows and columns.
    QVariant deger(qsizetype satir, int kolon) const;
    // Replaces a cell (a column retyped by a new format). A replaced text or other value
    // stays in its table until temizle(): retyping is rare, a result is short-lived.
    void setDeger(qsizetype satir, int kolon, const QVariant &deger);
    // Puts the rows in this order: row i becomes the old row sira[i].
    void sirala(const std::vector<int> &sira);

private:
    enum Tur : quint8 { Bos, Ondalik, Tamsayi, Int, Mantik, Tarih, Metin, Diger };

    void yaz(qsizetype hucre, int kolon, const QVariant &deger);
    quint64 metinSirasi(int kolon, const QString &metin);

    int m_kolonSayisi = 0;
    // Growing in chunks: no copy of everything, no spare half, when the rows outgrow them.
    std::deque<quint8> m_turler;    // a cell's Tur, row after row
    std::deque<quint64> m_degerler; // a cell's bits or its position in the tables below
    QList<QString> m_metinler;
    QList<QVariant> m_digerleri;
    // Per column: the texts remembered, until there are too many to be a repeating set.
    std::vector<QHash<QString, quint64>> m_bilinenMetinler;
};
