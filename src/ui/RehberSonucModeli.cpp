/*
 * A read-only table model for lookup results. kolonEkle defines the columns, and doldur copies
 * every row of an opened Sorgu in that column order, with a parallel list of return-field texts.
 * data() formats the raw stored values only when they are read: doubles with two decimals in
 * Turkish style, ISO date text as dd.MM.yyyy, numbers right-aligned. Every row holds one cell per
 * column, and m_satirlar and m_donusDegerleri stay the same length.
 */
#include "ui/RehberSonucModeli.h"

#include "data/Sorgu.h"
#include "data/VeritabaniHatasi.h"

#include <QDateTime>
#include <QLocale>

namespace {

int kolonSirasi(const QSqlRecord &kayit, const QString &alan, const Sorgu &sorgu)
{
    // indexOf gives -1 for a field the result lacks, which becomes an exception here.
    const int sira = kayit.indexOf(alan);
    if (sira < 0)
        throw VeritabaniHatasi(QStringLiteral("Field '%1' not found").arg(alan), false, sorgu.sql());
    return sira;
}

bool sayiMi(const QVariant &d)
{
    // Only these five types count as numbers. Text that holds digits stays left-aligned.
    switch (d.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

// SQLite hands dates back as the ISO text they are stored in.
QVariant sqliteTarihi(const QVariant &d)
{
    // Values that are not text pass through unchanged.
    if (d.typeId() != QMetaType::QString)
        return d;
    const QString metin = d.toString();
    // Only text shaped like YYYY-MM-DD, with dashes at positions 4 and 7, is tried as a date.
    if (metin.size() < 10 || metin.at(4) != QLatin1Char('-') || metin.at(7) != QLatin1Char('-'))
        return d;
    // "YYYY-MM-DD hh:mm:ss.zzz" is cut to 19 characters and its space replaced by T, giving
    // "YYYY-MM-DDThh:mm:ss".
    const QDateTime z = QDateTime::fromString(metin.left(19).replace(QLatin1Char(' '), QLatin1Char('T')), Qt::ISODate);
    if (z.isValid())
        return z;
    // If that is not a valid date-time, the whole text is parsed as a date. When both fail, the
    // original text is kept.
    const QDate g = QDate::fromString(metin, Qt::ISODate);
    return g.isValid() ? QVariant(g) : d;
}

QString gosterim(const QVariant &ham)
{
    // Null cells show empty text rather than a formatted zero.
    if (ham.isNull())
        return QString();
    static const QLocale turkce(QLocale::Turkish, QLocale::Turkey);
    const QVariant d = sqliteTarihi(ham);
    switch (d.typeId()) {
    case QMetaType::Double:
        // 1234.5 shows as "1.234,50" in the Turkish locale.
        return turkce.toString(d.toDouble(), 'f', 2);
    case QMetaType::QDate:
        return d.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    case QMetaType::QDateTime: {
        const QDateTime z = d.toDateTime();
        // A time of exactly midnight is treated as a date only, so no "00:00" appears.
        return z.time() == QTime(0, 0) ? z.toString(QStringLiteral("dd.MM.yyyy"))
                                       : z.toString(QStringLiteral("dd.MM.yyyy HH:mm"));
    }
    default:
        // Integers and other types use plain toString, without group separators.
        return d.toString();
    }
}

} // namespace

RehberSonucModeli::RehberSonucModeli(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void RehberSonucModeli::kolonEkle(const QString &alan, const QString &baslik)
{
    // Existing rows get a null cell for the new column, keeping one cell per column.
    beginInsertColumns(QModelIndex(), m_kolonlar.size(), m_kolonlar.size());
    m_kolonlar.append({alan, baslik});
    for (QVariantList &satir : m_satirlar)
        satir.append(QVariant());
    endInsertColumns();
}

void RehberSonucModeli::doldur(Sorgu &sorgu, const QString &returnField)
{
    const QSqlRecord kayit = sorgu.kayit();
    QList<int> siralar;
    // Every field is looked up before any row is read, so a missing field throws while the old
    // rows are still in place.
    for (const Kolon &k : std::as_const(m_kolonlar))
        siralar << kolonSirasi(kayit, k.alan, sorgu);
    const int donusSirasi = returnField.isEmpty() ? -1 : kolonSirasi(kayit, returnField, sorgu);

    QList<QVariantList> satirlar;
    QStringList donusDegerleri;
    // The loop body runs when the result is not empty, and sonraki() moves on until it returns
    // false.
    for (bool var = !sorgu.bos(); var; var = sorgu.sonraki()) {
        QVariantList satir;
        satir.reserve(siralar.size());
        for (int sira : std::as_const(siralar))
            satir.append(sorgu.sorgu().value(sira));
        satirlar.append(satir);
        // Without a returnField each row gets empty text, so both lists keep the same length.
        donusDegerleri.append(donusSirasi < 0 ? QString() : sorgu.sorgu().value(donusSirasi).toString());
    }
    // The new rows replace the old ones with a single reset, not one insert per row.
    beginResetModel();
    m_satirlar = std::move(satirlar);
    m_donusDegerleri = std::move(donusDegerleri);
    endResetModel();
}

void RehberSonucModeli::temizle()
{
    beginResetModel();
    m_satirlar.clear();
    m_donusDegerleri.clear();
    endResetModel();
}

QString RehberSonucModeli::donusDegeri(int satir) const
{
    // QStringList::value gives empty text for a row outside the list.
    return m_donusDegerleri.value(satir);
}

int RehberSonucModeli::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_satirlar.size());
}

int RehberSonucModeli::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_kolonlar.size());
}

QVariant RehberSonucModeli::data(const QModelIndex &index, int role) const
{
    // Out-of-range indexes give an empty value instead of reading past the lists.
    if (!index.isValid() || index.row() >= m_satirlar.size() || index.column() >= m_kolonlar.size())
        return QVariant();
    const QVariant &d = m_satirlar.at(index.row()).at(index.column());
    switch (role) {
    case Qt::DisplayRole:
        return gosterim(d);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignVCenter | (sayiMi(d) ? Qt::AlignRight : Qt::AlignLeft));
    default:
        return QVariant();
    }
}

QVariant RehberSonucModeli::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only horizontal display headers come from the columns; row headers and other roles fall back
    // to the base class.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_kolonlar.size())
        return m_kolonlar.at(section).baslik;
    return QAbstractTableModel::headerData(section, orientation, role);
}
