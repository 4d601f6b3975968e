/*
 * Implements an editing table model that shows the stored rows plus one extra line after the last
 * row, through which a new row is started. One row at most is under edit: m_duzenlenen is its
 * index (or -1), m_eski its copy from before the edit, and m_yeni says whether ekle inserted it.
 * setData and degerYaz open the edit on demand through ekle or duzenle, kaydet hands the row to
 * the owner's Kaydedici, and vazgec either drops the new row or restores m_eski. Each change of
 * that state emits durumDegisti.
 */
#include "catalogue/DuzenlemeListesi.h"

#include <QColor>
#include <QFont>

DuzenlemeListesi::DuzenlemeListesi(QStringList basliklar, QList<bool> duzenlenebilir, QString yeniSatirMetni,
                                   QObject *parent)
    : QAbstractTableModel(parent), m_basliklar(std::move(basliklar)), m_duzenlenebilir(std::move(duzenlenebilir)),
      m_yeniSatirMetni(std::move(yeniSatirMetni))
{
}

void DuzenlemeListesi::setSatirlar(QList<Satir> satirlar)
{
    beginResetModel();
    m_satirlar = std::move(satirlar);
    // Pads each row with empty strings up to the column count, so that degerYaz can write any
    // column by index; rows that are already longer stay as they are.
    for (Satir &s : m_satirlar)
        while (s.degerler.size() < m_basliklar.size())
            s.degerler << QString();
    m_duzenlenen = -1;
    m_yeni = false;
    endResetModel();
    emit durumDegisti();
}

bool DuzenlemeListesi::ekle()
{
    // A pending edit is posted first; if the owner refuses that post, no new row starts and the
    // old edit stays open.
    if (duzenlemede() && !kaydet())
        return false;
    if (m_yeniSatirOnayi && !m_yeniSatirOnayi())
        return false;
    // The new row takes the place of the new-row line: with 3 rows it becomes row 3, and the line
    // moves to row 4.
    const int satir = satirSayisi();
    beginInsertRows(QModelIndex(), satir, satir);
    Satir yeni;
    for (int i = 0; i < m_basliklar.size(); ++i)
        yeni.degerler << QString();
    m_satirlar << yeni;
    endInsertRows();
    m_duzenlenen = satir;
    m_yeni = true;
    m_eski = yeni;
    emit durumDegisti();
    return true;
}

bool DuzenlemeListesi::duzenle(int satir)
{
    if (satir < 0 || satir >= satirSayisi())
        return false;
    // Already editing this row, so nothing is posted and the edit simply continues.
    if (m_duzenlenen == satir)
        return true;
    if (duzenlemede() && !kaydet())
        return false;
    m_duzenlenen = satir;
    m_yeni = false;
    m_eski = m_satirlar.at(satir);
    emit durumDegisti();
    return true;
}

bool DuzenlemeListesi::degerYaz(int satir, int kolon, const QString &deger)
{
    if (kolon < 0 || kolon >= m_basliklar.size())
        return false;
    // Writing on the new-row line starts a new row through ekle, which may post another row first;
    // satir then becomes the new row's index.
    if (satir == yeniSatirSirasi()) {
        if (!ekle())
            return false;
        satir = m_duzenlenen;
    } else if (!duzenle(satir)) {
        return false;
    }
    Satir &s = m_satirlar[satir];
    s.degerler[kolon] = deger;
    // The owner's callback runs after the value is stored so it can fill computed columns from it,
    // and so the whole row is signalled as changed.
    if (m_degerDegisti)
        m_degerDegisti(s, kolon);
    emit dataChanged(index(satir, 0), index(satir, columnCount() - 1));
    return true;
}

bool DuzenlemeListesi::kaydet()
{
    if (!duzenlemede())
        return false;
    // The Kaydedici works on a copy, so a refusal leaves the grid's row and the open edit
    // untouched; only an accepted post stores what the owner filled in, such as the key.
    Satir satir = m_satirlar.at(m_duzenlenen);
    if (m_kaydedici && !m_kaydedici(satir, m_eski))
        return false;
    const int sira = m_duzenlenen;
    m_satirlar[sira] = satir;
    m_duzenlenen = -1;
    m_yeni = false;
    emit dataChanged(index(sira, 0), index(sira, columnCount() - 1));
    emit durumDegisti();
    return true;
}

void DuzenlemeListesi::vazgec()
{
    if (!duzenlemede())
        return;
    const int sira = m_duzenlenen;
    m_duzenlenen = -1;
    // A row started by ekle has no record yet, so cancelling removes it; an existing row gets its
    // pre-edit copy back.
    if (m_yeni) {
        m_yeni = false;
        beginRemoveRows(QModelIndex(), sira, sira);
        m_satirlar.removeAt(sira);
        endRemoveRows();
    } else {
        m_satirlar[sira] = m_eski;
        emit dataChanged(index(sira, 0), index(sira, columnCount() - 1));
    }
    emit durumDegisti();
}

void DuzenlemeListesi::satirCikar(int satir)
{
    if (satir < 0 || satir >= satirSayisi())
        return;
    // Keeps m_duzenlenen on the same row: removing the edited row ends the edit without posting,
    // and removing a row above shifts it up, e.g. editing row 5 and removing row 2 leaves row 4
    // under edit.
    if (satir == m_duzenlenen) {
        m_duzenlenen = -1;
        m_yeni = false;
    } else if (m_duzenlenen > satir) {
        --m_duzenlenen;
    }
    beginRemoveRows(QModelIndex(), satir, satir);
    m_satirlar.removeAt(satir);
    endRemoveRows();
    emit durumDegisti();
}

int DuzenlemeListesi::rowCount(const QModelIndex &parent) const
{
    // One more than the stored rows; the last one is the new-row line.
    return parent.isValid() ? 0 : satirSayisi() + 1;
}

int DuzenlemeListesi::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_basliklar.size());
}

QVariant DuzenlemeListesi::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const bool yeniSatir = index.row() == yeniSatirSirasi();
    switch (role) {
    case Qt::DisplayRole:
        if (yeniSatir)
            return index.column() == 0 ? m_yeniSatirMetni : QString();
        return m_satirlar.at(index.row()).degerler.value(index.column());
    case Qt::EditRole:
        return yeniSatir ? QString() : m_satirlar.at(index.row()).degerler.value(index.column());
    case Qt::ForegroundRole:
        // Grey text for the new-row line and read-only columns, lighter on the new-row line.
        if (yeniSatir || !m_duzenlenebilir.value(index.column()))
            return QColor(yeniSatir ? 0x8a8a8a : 0x505050);
        return {};
    case Qt::FontRole:
        // The new-row line is italic and the row under edit bold.
        if (yeniSatir || index.row() == m_duzenlenen) {
            QFont f;
            f.setItalic(yeniSatir);
            f.setBold(!yeniSatir);
            return f;
        }
        return {};
    default:
        return {};
    }
}

bool DuzenlemeListesi::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || !m_duzenlenebilir.value(index.column()))
        return false;
    // For an existing row not under edit, an unchanged value returns before degerYaz, so no edit
    // starts.
    if (index.row() < satirSayisi() && index.row() != m_duzenlenen
        && m_satirlar.at(index.row()).degerler.value(index.column()) == value.toString())
        return false; // an editor closed without a change starts no edit
    // Leaving the new-row line empty does not create an empty row.
    if (index.row() == yeniSatirSirasi() && value.toString().isEmpty())
        return false;
    return degerYaz(index.row(), index.column(), value.toString());
}

QVariant DuzenlemeListesi::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_basliklar.value(section);
    if (orientation == Qt::Vertical && role == Qt::DisplayRole)
        return section == m_duzenlenen ? QStringLiteral("✎") : (section == yeniSatirSirasi() ? QStringLiteral("*") : QString());
    return {};
}

Qt::ItemFlags DuzenlemeListesi::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // Editability comes only from the column's entry in m_duzenlenebilir, and it holds for the
    // new-row line too; columns past that list are read-only.
    if (index.isValid() && m_duzenlenebilir.value(index.column()))
        f |= Qt::ItemIsEditable;
    return f;
}
