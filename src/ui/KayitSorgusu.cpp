/*
 * Holds a SELECT result in memory and writes single rows back with INSERT, UPDATE and DELETE
 * statements keyed on one column. ac loads the rows; degerAyarla, ekle and duzenle put the current
 * row into an editing state that remembers its old values and the fields set; kaydet or vazgec end
 * it. m_durum, m_guncel, m_eskiDegerler and m_degisenler change together, and model reset, insert,
 * remove and dataChanged signals surround each change of m_satirlar.
 */
#include "ui/KayitSorgusu.h"

#include "data/Sorgu.h"
#include "data/VeritabaniHatasi.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

// Names go into statement text, so only plain identifiers are accepted.
QString duzAd(const QString &ad)
{
    // A letter or underscore followed by letters, digits or underscores; anything else, an empty
    // name included, throws before any statement text is built.
    static const QRegularExpression duz(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!duz.match(ad).hasMatch())
        throw VeritabaniHatasi(QStringLiteral("Invalid name '%1'").arg(ad));
    return ad;
}

QString degerAdi(int sira)
{
    // Parameter names come from the column position (column 3 binds as :d3), so they never clash
    // with :anahtar.
    return QStringLiteral("d%1").arg(sira);
}

} // namespace

KayitSorgusu::KayitSorgusu(Baglanti &baglanti, const QString &tablo, const QString &anahtar, QObject *parent)
    : QAbstractTableModel(parent), m_baglanti(baglanti), m_tablo(duzAd(tablo)), m_anahtar(duzAd(anahtar))
{
}

KayitSorgusu::~KayitSorgusu() = default;

void KayitSorgusu::ac(const QString &sql, const QVariantMap &degerler)
{
    // Closing first means a failing statement below leaves the query closed rather than showing
    // the old rows.
    kapat();
    Sorgu q(m_baglanti, sql);
    for (auto it = degerler.cbegin(); it != degerler.cend(); ++it)
        q.bagla(it.key(), it.value());
    q.ac();
    const QSqlRecord kolonlar = q.kayit();
    const int anahtarSirasi = kolonlar.indexOf(m_anahtar);
    // The key column must be in the result, since UPDATE and DELETE find rows by its value.
    if (anahtarSirasi < 0)
        throw VeritabaniHatasi(QStringLiteral("Key field '%1' not found").arg(m_anahtar), false, sql);
    QList<QVariantList> satirlar;
    for (; !q.sonda(); q.sonraki()) {
        QVariantList satir;
        satir.reserve(kolonlar.count());
        for (int i = 0; i < kolonlar.count(); ++i)
            satir << q.sorgu().value(i);
        satirlar << satir;
    }

    // All rows are read before the model is reset, so views never see a half-filled list.
    beginResetModel();
    m_kolonlar = kolonlar;
    m_anahtarSirasi = anahtarSirasi;
    m_satirlar = satirlar;
    m_guncel = m_satirlar.isEmpty() ? -1 : 0;
    endResetModel();
    durumAyarla(Gozatma);
    emit guncelKayitDegisti();
}

void KayitSorgusu::kapat()
{
    if (m_durum == Kapali)
        return;
    beginResetModel();
    m_kolonlar.clear();
    m_anahtarSirasi = -1;
    m_satirlar.clear();
    m_guncel = -1;
    m_eskiDegerler.clear();
    m_degisenler.clear();
    endResetModel();
    durumAyarla(Kapali);
    emit guncelKayitDegisti();
}

QStringList KayitSorgusu::alanlar() const
{
    QStringList adlar;
    for (int i = 0; i < m_kolonlar.count(); ++i)
        adlar << m_kolonlar.fieldName(i);
    return adlar;
}

void KayitSorgusu::satiraGit(int satir)
{
    acikOlmali();
    // Taken before posting: when an unchanged new row is dropped, a target after it shifts up one.
    // A new row at 2 among 5 rows, moving to 4, leaves 4 rows and lands on 3, the same record.
    const int eklenen = m_durum == Ekleme ? m_guncel : -1;
    const int oncekiSayi = kayitSayisi();
    if (satir == m_guncel || m_satirlar.isEmpty())
        return;
    gozatmayaDon();
    if (duzenlemede())
        return; // the post was refused: stay on the row
    // A new row left unchanged is gone: the rows after it moved up.
    if (eklenen >= 0 && kayitSayisi() < oncekiSayi && satir > eklenen)
        --satir;
    if (m_satirlar.isEmpty())
        return;
    m_guncel = std::clamp(satir, 0, kayitSayisi() - 1);
    emit guncelKayitDegisti();
}

QVariant KayitSorgusu::deger(const QString &alan) const
{
    const int sira = alanSirasi(alan);
    return m_guncel < 0 ? QVariant() : m_satirlar.at(m_guncel).at(sira);
}

void KayitSorgusu::degerAyarla(const QString &alan, const QVariant &deger)
{
    acikOlmali();
    const int sira = alanSirasi(alan);
    // Browsing turns into editing here, which snapshots the old values; with no current row
    // duzenle inserts one, so m_guncel is valid below.
    if (m_durum == Gozatma)
        duzenle();
    m_satirlar[m_guncel][sira] = deger;
    m_degisenler.insert(sira);
    emit dataChanged(index(m_guncel, sira), index(m_guncel, sira));
    emit guncelKayitDegisti();
}

void KayitSorgusu::ekle()
{
    acikOlmali();
    if (duzenlemede()) {
        gozatmayaDon();
        if (duzenlemede())
            return;
    }
    // With no current row the new row goes to position 0; otherwise it goes before the current
    // row, which moves down one.
    const int yer = std::max(m_guncel, 0);
    m_eklemeOncesiSatir = m_guncel;
    beginInsertRows(QModelIndex(), yer, yer);
    // One invalid QVariant per column; only fields set later are sent to the INSERT.
    m_satirlar.insert(yer, QVariantList(m_kolonlar.count()));
    endInsertRows();
    m_guncel = yer;
    m_eskiDegerler.clear();
    m_degisenler.clear();
    durumAyarla(Ekleme);
    emit guncelKayitDegisti();
}

void KayitSorgusu::duzenle()
{
    acikOlmali();
    if (duzenlemede())
        return;
    if (m_guncel < 0) {
        ekle();
        return;
    }
    m_eskiDegerler = m_satirlar.at(m_guncel);
    m_degisenler.clear();
    durumAyarla(Duzenleme);
}

bool KayitSorgusu::kaydet()
{
    if (!duzenlemede())
        return false;
    // A refusal leaves the row pending in its editing state.
    if (m_kaydetOncesi && !m_kaydetOncesi())
        return false;

    QList<int> siralar(m_degisenler.cbegin(), m_degisenler.cend());
    // Sorted so the column and parameter lists come in the same fixed order whatever the set's
    // iteration order.
    std::sort(siralar.begin(), siralar.end());
    QVariantMap degerler;
    QStringList adlar;
    QStringList parametreler;
    for (int sira : std::as_const(siralar)) {
        adlar << duzAd(m_kolonlar.fieldName(sira));
        parametreler << QLatin1Char(':') + degerAdi(sira);
        degerler.insert(degerAdi(sira), m_satirlar.at(m_guncel).at(sira));
    }

    if (m_durum == Ekleme) {
        // The fields left unset get the columns' defaults (an identity key its next number).
        const QString sql = adlar.isEmpty()
                                ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES RETURNING *").arg(m_tablo)
                                : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) RETURNING *")
                                      .arg(m_tablo, adlar.join(QStringLiteral(", ")),
                                           parametreler.join(QStringLiteral(", ")));
        // The stored row replaces the pending one, bringing back values the database filled in,
        // such as a generated key.
        m_satirlar[m_guncel] = yazilanSatir(sql, degerler);
    } else if (!adlar.isEmpty()) {
        QStringList atamalar;
        for (int i = 0; i < adlar.size(); ++i)
            atamalar << adlar.at(i) + QStringLiteral(" = ") + parametreler.at(i);
        // The row is found by the key it had when editing began.
        degerler.insert(QStringLiteral("anahtar"), m_eskiDegerler.at(m_anahtarSirasi));
        const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3 = :anahtar RETURNING *")
                                .arg(m_tablo, atamalar.join(QStringLiteral(", ")), m_anahtar);
        m_satirlar[m_guncel] = yazilanSatir(sql, degerler);
    }
    // Reached also by an edit with no fields set: nothing is written, yet it counts as a
    // successful post.
    m_eskiDegerler.clear();
    m_degisenler.clear();
    satirGuncellendi(m_guncel);
    durumAyarla(Gozatma);
    emit kaydedildi();
    emit guncelKayitDegisti();
    return true;
}

void KayitSorgusu::vazgec()
{
    if (!duzenlemede())
        return;
    if (m_durum == Ekleme) {
        beginRemoveRows(QModelIndex(), m_guncel, m_guncel);
        m_satirlar.removeAt(m_guncel);
        endRemoveRows();
        // Back to the row current before ekle, or -1 when there was none; the new row sat at that
        // position, so the index points at the same record again.
        m_guncel = m_eklemeOncesiSatir;
    } else {
        m_satirlar[m_guncel] = m_eskiDegerler;
        satirGuncellendi(m_guncel);
    }
    m_eskiDegerler.clear();
    m_degisenler.clear();
    durumAyarla(Gozatma);
    emit vazgecildi();
    emit guncelKayitDegisti();
}

bool KayitSorgusu::sil()
{
    acikOlmali();
    if (m_durum == Ekleme) {
        // A new row is only cancelled and false is reported, since nothing was stored.
        vazgec();
        return false;
    }
    if (m_guncel < 0)
        return false;
    if (m_silOncesi && !m_silOncesi())
        return false;
    // While editing, the key comes from the snapshot, so a key changed in the pending row still
    // deletes the stored record.
    const QVariantList &satir = m_durum == Duzenleme ? m_eskiDegerler : m_satirlar.at(m_guncel);
    Sorgu q(m_baglanti, QStringLiteral("DELETE FROM %1 WHERE %2 = :anahtar").arg(m_tablo, m_anahtar));
    q.bagla(QStringLiteral("anahtar"), satir.at(m_anahtarSirasi));
    q.calistir();

    beginRemoveRows(QModelIndex(), m_guncel, m_guncel);
    m_satirlar.removeAt(m_guncel);
    endRemoveRows();
    // The next row takes the deleted one's place; deleting the last row moves to the one before,
    // and deleting the only row gives -1.
    m_guncel = std::min(m_guncel, kayitSayisi() - 1);
    m_eskiDegerler.clear();
    m_degisenler.clear();
    durumAyarla(Gozatma);
    emit silindi();
    emit guncelKayitDegisti();
    return true;
}

int KayitSorgusu::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kayitSayisi();
}

int KayitSorgusu::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_kolonlar.count();
}

QVariant KayitSorgusu::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return m_satirlar.at(index.row()).at(index.column());
}

QVariant KayitSorgusu::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_kolonlar.count())
        return m_kolonlar.fieldName(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

int KayitSorgusu::alanSirasi(const QString &alan) const
{
    const int sira = m_kolonlar.indexOf(alan);
    if (sira < 0)
        throw VeritabaniHatasi(QStringLiteral("Field '%1' not found").arg(alan));
    return sira;
}

void KayitSorgusu::acikOlmali() const
{
    if (m_durum == Kapali)
        throw VeritabaniHatasi(QStringLiteral("Cannot perform this operation on a closed dataset (%1)").arg(m_tablo));
}

void KayitSorgusu::durumAyarla(Durum durum)
{
    if (m_durum == durum)
        return;
    m_durum = durum;
    emit durumDegisti(durum);
}

void KayitSorgusu::gozatmayaDon()
{
    if (!duzenlemede())
        return;
    // Both paths end editing unless kaydet is refused by its hook, which callers see through
    // duzenlemede().
    if (degisti())
        kaydet();
    else
        vazgec();
}

// Runs an INSERT or UPDATE … RETURNING * and gives the row as the database stored it, in
// the opened statement's fields (a field the table does not return keeps its value).
QVariantList KayitSorgusu::yazilanSatir(const QString &sql, const QVariantMap &degerler)
{
    Sorgu q(m_baglanti, sql);
    for (auto it = degerler.cbegin(); it != degerler.cend(); ++it)
        q.bagla(it.key(), it.value());
    q.ac();
    // RETURNING gives no row when the UPDATE matched nothing, for example when the key was deleted
    // elsewhere; this throws before the pending row is touched.
    if (q.bos())
        throw VeritabaniHatasi(QStringLiteral("Row cannot be located for updating (%1)").arg(m_tablo), false, sql);
    const QSqlRecord yazilan = q.kayit();
    // Starts from the pending row and copies only the columns found by name in the returned
    // record.
    QVariantList satir = m_satirlar.at(m_guncel);
    for (int i = 0; i < m_kolonlar.count(); ++i) {
        const int kaynak = yazilan.indexOf(m_kolonlar.fieldName(i));
        if (kaynak >= 0)
            satir[i] = q.sorgu().value(kaynak);
    }
    return satir;
}

void KayitSorgusu::satirGuncellendi(int satir)
{
    if (satir >= 0 && !m_kolonlar.isEmpty())
        emit dataChanged(index(satir, 0), index(satir, m_kolonlar.count() - 1));
}
