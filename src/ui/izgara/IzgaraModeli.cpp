/*
 * Table model that reads a database statement into an in-memory row store block by block,
 * converting each value through its column's IzgaraBicimi as it is read. ac opens a statement and
 * reads the first block under a model reset, and fetchMore and hepsiniGetir read further. sonaAtla
 * can fetch the last rows through a second statement into a tail store (m_kuyruk), leaving a gap
 * that boslugaOku fills when the view reaches it. Read errors are kept in m_okumaHatasi and
 * rethrown by okumaHatasiniAt only after the model's signals are balanced. Sorting first reads
 * every row, then reorders the store and remaps persistent indexes.
 */
#include "ui/izgara/IzgaraModeli.h"

#include "data/Sorgu.h"
#include "data/VeritabaniHatasi.h"
#include "ui/izgara/IzgaraRolleri.h"

#include <QBrush>
#include <QCollator>
#include <QDateTime>
#include <QScopeGuard>
#include <QTimer>
#include <algorithm>
#include <limits>
#include <numeric>
#include <vector>

namespace {

// A QDate compares as the start of its day, so it equals a QDateTime at midnight of that day.
QDateTime zamani(const QVariant &tarih)
{
    return tarih.typeId() == QMetaType::QDate ? tarih.toDate().startOfDay() : tarih.toDateTime();
}

// Nulls first, then numbers, dates and texts each in their own order.
int karsilastir(const QVariant &a, const QVariant &b, const QCollator &harfler)
{
    // An invalid value sorts before any valid one; two invalid values are equal.
    if (!a.isValid() || !b.isValid())
        return int(a.isValid()) - int(b.isValid());
    if (IzgaraBicimi::sayiMi(a) && IzgaraBicimi::sayiMi(b)) {
        const double x = a.toDouble();
        const double y = b.toDouble();
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    // Pairs that are neither both numbers nor both dates, such as a number and a text, fall
    // through to text comparison.
    const QVariant ta = IzgaraBicimi::tarihDegeri(a);
    const QVariant tb = IzgaraBicimi::tarihDegeri(b);
    if (ta.isValid() && tb.isValid()) {
        const QDateTime x = zamani(ta);
        const QDateTime y = zamani(tb);
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    return harfler.compare(a.toString(), b.toString());
}

} // namespace

QVariant IzgaraSatiri::deger(const QString &alan) const
{
    return m_model.deger(m_satir, alan);
}

// Single-shot timer restarted after reads; if it expires while the statement is open and not at
// its end, the model calls akisiDuraklat on it.
IzgaraModeli::IzgaraModeli(QObject *parent) : QAbstractTableModel(parent), m_akisBeklemesi(new QTimer(this))
{
    m_akisBeklemesi->setSingleShot(true);
    m_akisBeklemesi->setInterval(VarsayilanAkisBeklemesiMs);
    connect(m_akisBeklemesi, &QTimer::timeout, this, [this] {
        if (m_sorgu && !m_sonda)
            m_sorgu->akisiDuraklat();
    });
}

void IzgaraModeli::setAkisBeklemesi(int ms)
{
    m_akisBeklemesi->setInterval(ms);
}

// Runs only while rows remain to be read from a cursor (imlectenOkunuyor); in every other case the
// timer is stopped.
void IzgaraModeli::akisBeklemesiniBaslat()
{
    if (m_sorgu && !m_sonda && m_sorgu->imlectenOkunuyor())
        m_akisBeklemesi->start();
    else
        m_akisBeklemesi->stop();
}

IzgaraModeli::~IzgaraModeli() = default;

int IzgaraModeli::kolonEkle(const IzgaraKolonu &kolon)
{
    // The column's position is its index; m_kayitSiralari gets -1, so oku leaves it null until the
    // next ac maps its field.
    const int sira = int(m_kolonlar.size());
    beginInsertColumns(QModelIndex(), sira, sira);
    m_kolonlar.append(kolon);
    m_kayitSiralari.append(-1);
    // With duplicate field names the first column wins lookups by name, as in setKolonAlani's
    // rebuild.
    if (!m_kolonSiralari.contains(kolon.alan.toLower()))
        m_kolonSiralari.insert(kolon.alan.toLower(), sira);
    endInsertColumns();
    return sira;
}

void IzgaraModeli::setBlokBoyu(int satir)
{
    // At least one row per block, since boslugaOku divides by it.
    m_blokBoyu = qMax(1, satir);
    if (m_sorgu)
        m_sorgu->setAkisBlokBoyu(m_blokBoyu);
}

int IzgaraModeli::kolonSirasi(const QString &alan) const
{
    return m_kolonSiralari.value(alan.toLower(), -1);
}

void IzgaraModeli::setKolonBicimi(int sira, const IzgaraBicimi &bicim)
{
    m_kolonlar[sira].bicim = bicim;
    for (qsizetype satir = 0; satir < m_satirlar.satirSayisi(); ++satir)
        m_satirlar.setDeger(satir, sira, bicim.deger(m_satirlar.deger(satir, sira)));
    if (!m_satirlar.bos())
        emit dataChanged(index(0, sira), index(rowCount() - 1, sira));
    emit headerDataChanged(Qt::Horizontal, sira, sira);
}

void IzgaraModeli::setKolonBasligi(int sira, const QString &baslik)
{
    m_kolonlar[sira].baslik = baslik;
    emit headerDataChanged(Qt::Horizontal, sira, sira);
}

void IzgaraModeli::setKolonIpucu(int sira, const QString &ipucu)
{
    m_kolonlar[sira].ipucu = ipucu;
    emit headerDataChanged(Qt::Horizontal, sira, sira);
}

void IzgaraModeli::setKolonAlani(int sira, const QString &alan)
{
    m_kolonlar[sira].alan = alan;
    m_kolonSiralari.clear();
    // Rebuilt from the last column to the first, so for a duplicate name the lowest index is
    // inserted last and wins.
    for (int i = int(m_kolonlar.size()) - 1; i >= 0; --i)
        m_kolonSiralari.insert(m_kolonlar.at(i).alan.toLower(), i);
}

QList<int> IzgaraModeli::kayitSiralari(const Sorgu &sorgu) const
{
    // A column naming a field the statement does not return aborts with VeritabaniHatasi instead
    // of showing empty cells.
    const QSqlRecord kayit = sorgu.kayit();
    QList<int> siralar;
    for (const IzgaraKolonu &k : std::as_const(m_kolonlar)) {
        const int s = kayit.indexOf(k.alan);
        if (s < 0)
            throw VeritabaniHatasi(QStringLiteral("Field '%1' not found").arg(k.alan), false, sorgu.sql());
        siralar.append(s);
    }
    return siralar;
}

void IzgaraModeli::ac(std::unique_ptr<Sorgu> sorgu, SonSatirlarSorgusu sonSatirlar)
{
    beginResetModel();
    // The guard ends the reset even when opening or mapping throws, leaving an empty model the
    // view agrees with.
    const auto son = qScopeGuard([this] { endResetModel(); });
    bosalt();
    m_sonSatirlar = std::move(sonSatirlar);
    for (int &s : m_kayitSiralari)
        s = -1;

    if (m_sunucudaAkis)
        sorgu->setSunucudaAkis(true, m_blokBoyu);
    sorgu->setIleriOkuma(true);
    sorgu->ac();
    const QList<int> siralar = kayitSiralari(*sorgu);
    m_sorgu = std::move(sorgu);
    m_kayitSiralari = siralar;
    // A negative size is treated as unknown by bilinenSatirSayisi, which then uses m_toplam.
    m_sonucBoyu = m_sorgu->satirSayisi();
    m_sonda = m_sorgu->bos();
    if (m_sonda) {
        sonaGeldi();
        return;
    }
    // The reset covers the first block: no insert signals.
    m_satirlar.temizle(int(m_kolonlar.size()));
    m_satirSayisi = oku(m_blokBoyu);
    akisBeklemesiniBaslat();
    // Thrown last, so rows read before the error stay, and the guard still ends the reset while
    // the exception unwinds.
    okumaHatasiniAt();
}

void IzgaraModeli::kapat()
{
    beginResetModel();
    bosalt();
    endResetModel();
}

void IzgaraModeli::bosalt()
{
    m_akisBeklemesi->stop();
    m_sorgu.reset();
    m_satirlar.temizle(0);
    m_satirSayisi = 0;
    m_sonda = true;
    m_sonucBoyu = -1;
    m_sonSatirlar = {};
    m_kuyruk.temizle(0);
    m_kuyrukBasi = -1;
    m_toplam = -1;
    m_istenenSatir = -1;
}

void IzgaraModeli::setToplamSatirSayisi(qint64 adet)
{
    m_toplam = adet;
    emit toplamSatirSayisiDegisti();
}

bool IzgaraModeli::sonaAtla()
{
    if (m_sonda || m_kuyrukBasi >= 0)
        return true;
    const qint64 toplam = bilinenSatirSayisi();
    const qint64 okunan = m_satirlar.satirSayisi();
    // Reads everything instead when there is no tail query, the total is unknown, the rest fits in
    // one block, or the total exceeds int, since rows are indexed by int.
    if (!m_sonSatirlar || toplam < 0 || toplam - okunan <= m_blokBoyu || toplam > std::numeric_limits<int>::max()) {
        hepsiniGetir();
        return true;
    }
    std::unique_ptr<Sorgu> son = m_sonSatirlar(m_blokBoyu);
    son->setIleriOkuma(true);
    son->ac();
    const QList<int> siralar = kayitSiralari(*son);
    m_kuyruk.temizle(int(m_kolonlar.size()));
    QVariantList satir;
    for (; !son->sonda(); son->sonraki()) {
        satir.clear();
        for (qsizetype k = 0; k < m_kolonlar.size(); ++k)
            satir.append(m_kolonlar.at(k).bicim.deger(son->deger(siralar.at(k))));
        m_kuyruk.satirEkle(satir);
    }
    son.reset();
    // The tail sits at total minus its length: total 10000 with a 500-row tail starts at 9500, and
    // a start below the rows read would overlap them.
    const qint64 kuyrukBasi = toplam - m_kuyruk.satirSayisi();
    if (m_kuyruk.satirSayisi() < m_blokBoyu || kuyrukBasi < okunan) {
        // The result changed since it was counted: read it as it is now.
        m_kuyruk.temizle(0);
        hepsiniGetir();
        return true;
    }
    m_kuyrukBasi = int(kuyrukBasi);
    // All rows up to the total appear at once; rows between the store and the tail form the gap,
    // which data serves empty until boslugaOku reads it.
    beginInsertRows(QModelIndex(), m_satirSayisi, int(toplam) - 1);
    m_satirSayisi = int(toplam);
    endInsertRows();
    // If the store already reaches the tail start there is no gap, and the tail is joined at once.
    if (m_satirlar.satirSayisi() == m_kuyrukBasi)
        boslugaOku(-1);
    return true;
}

void IzgaraModeli::boslugaOkumayiPlanla(int satir) const
{
    // A non-negative m_istenenSatir means a read is already scheduled; later requests only raise
    // its target, so one scroll triggers one read up to the furthest row asked for.
    const bool planli = m_istenenSatir >= 0;
    m_istenenSatir = qMax(m_istenenSatir, satir);
    if (planli)
        return;
    // Not while the view paints: the rows come in at the next turn of the event loop.
    auto *model = const_cast<IzgaraModeli *>(this);
    QTimer::singleShot(0, model, [model] {
        const int satir = model->m_istenenSatir;
        model->m_istenenSatir = -1;
        // By the time the timer fires the tail may be joined or the row already read, so both are
        // checked again.
        if (model->m_kuyrukBasi >= 0 && satir >= model->m_satirlar.satirSayisi())
            model->boslugaOku(satir);
    });
}

void IzgaraModeli::boslugaOku(int satir)
{
    if (m_kuyrukBasi < 0)
        return;
    const int once = int(m_satirlar.satirSayisi());
    // The target is the end of the block holding the row, capped at the tail start: block 500, row
    // 1234 gives (2 + 1) × 500 = 1500; a negative row means the whole gap.
    const int hedef = satir < 0 ? m_kuyrukBasi : qMin(m_kuyrukBasi, (satir / m_blokBoyu + 1) * m_blokBoyu);
    if (hedef > once) {
        // For a whole-gap read the cursor block size is raised to at least 10000 rows.
        if (satir < 0 && m_sorgu && !m_sonda)
            m_sorgu->setAkisBlokBoyu(qMax(m_blokBoyu, 10000));
        oku(hedef - once);
    }
    const int sonra = int(m_satirlar.satirSayisi());
    // Gap still open: these rows were already counted in m_satirSayisi, so they are announced with
    // dataChanged, not inserted.
    if (sonra < m_kuyrukBasi && !m_sonda) {
        if (sonra > once)
            emit dataChanged(index(once, 0), index(sonra - 1, columnCount() - 1));
        akisBeklemesiniBaslat();
        okumaHatasiniAt();
        return;
    }
    // The gap is closed: the last block joins the rows, the statement is done with.
    if (!m_sonda)
        sonaGeldi();
    // The result lost rows since it was counted: what the statement read is the result.
    const bool tam = sonra == m_kuyrukBasi;
    // The statement ended short of the tail start, so tail positions no longer fit; the tail is
    // dropped and the model reset to the rows actually read.
    if (!tam) {
        beginResetModel();
        m_kuyruk.temizle(0);
    }
    // Tail rows are appended after the store, so tail row i becomes row m_kuyrukBasi + i.
    for (qsizetype i = 0; i < m_kuyruk.satirSayisi(); ++i) {
        QVariantList satirDegerleri;
        for (int k = 0; k < m_kuyruk.kolonSayisi(); ++k)
            satirDegerleri.append(m_kuyruk.deger(i, k));
        m_satirlar.satirEkle(satirDegerleri);
    }
    m_kuyruk.temizle(0);
    m_kuyrukBasi = -1;
    m_satirSayisi = int(m_satirlar.satirSayisi());
    if (tam) {
        if (sonra > once)
            emit dataChanged(index(once, 0), index(sonra - 1, columnCount() - 1));
    } else {
        endResetModel();
    }
    m_akisBeklemesi->stop();
    okumaHatasiniAt();
}

int IzgaraModeli::oku(int enFazla)
{
    int okunan = 0;
    if (m_sonda)
        return okunan;
    try {
        m_sorgu->surdur(); // a read left off for a while stands on its row again
    } catch (const VeritabaniHatasi &h) {
        m_okumaHatasi = h;
        sonaGeldi();
        return okunan;
    }
    if (m_sorgu->sonda()) { // the data changed meanwhile: fewer rows than read already
        sonaGeldi();
        return okunan;
    }
    const qsizetype kolonSayisi = m_kolonlar.size();
    QVariantList satir;
    satir.reserve(kolonSayisi);
    // A negative limit reads to the end of the statement.
    while (enFazla < 0 || okunan < enFazla) {
        satir.clear();
        for (qsizetype k = 0; k < kolonSayisi; ++k) {
            const int s = m_kayitSiralari.at(k);
            satir.append(s < 0 ? QVariant() : m_kolonlar.at(k).bicim.deger(m_sorgu->deger(s)));
        }
        // The row is stored before advancing, so a failure in sonraki keeps it; the error is
        // saved, devam stays false and reading ends through sonaGeldi.
        m_satirlar.satirEkle(satir);
        ++okunan;
        bool devam = false;
        try {
            devam = m_sorgu->sonraki();
        } catch (const VeritabaniHatasi &h) {
            m_okumaHatasi = h;
        }
        if (!devam) {
            sonaGeldi();
            break;
        }
    }
    return okunan;
}

void IzgaraModeli::sonaGeldi()
{
    m_sonda = true;
    // The rows are ours now: the driver's copy, SQLite's read snapshot and a cursor's
    // connection can go. The statement stays for its OUTPUT parameters.
    if (m_sorgu)
        m_sorgu->satirlariBirak();
}

void IzgaraModeli::satirlariEkle(int enFazla)
{
    // The rows go into the store as they are read; the view sees them from the insert on.
    const int okunan = oku(enFazla);
    // Nothing read means no insert, since beginInsertRows needs a non-empty range.
    if (okunan > 0) {
        beginInsertRows(QModelIndex(), m_satirSayisi, m_satirSayisi + okunan - 1);
        m_satirSayisi += okunan;
        endInsertRows();
    }
    akisBeklemesiniBaslat();
    // Thrown after endInsertRows, so rows read before the error stay visible.
    okumaHatasiniAt();
}

void IzgaraModeli::okumaHatasiniAt()
{
    if (!m_okumaHatasi)
        return;
    // Copied and cleared before throwing, so each stored error is thrown once.
    const VeritabaniHatasi hata = *m_okumaHatasi;
    m_okumaHatasi.reset();
    throw hata;
}

void IzgaraModeli::hepsiniGetir()
{
    if (m_kuyrukBasi >= 0) {
        boslugaOku(-1);
        return;
    }
    // From a cursor: big blocks, few round trips.
    if (m_sorgu && !m_sonda)
        m_sorgu->setAkisBlokBoyu(qMax(m_blokBoyu, 10000));
    satirlariEkle(-1);
}

qint64 IzgaraModeli::bilinenSatirSayisi() const
{
    // At the end, the rows in hand are the count; before it, the statement's size, else the size
    // from setToplamSatirSayisi, else -1.
    if (m_sonda)
        return m_satirSayisi;
    return m_sonucBoyu >= 0 ? m_sonucBoyu : m_toplam;
}

QVariant IzgaraModeli::deger(int satir, int kolon) const
{
    if (satir < 0 || satir >= m_satirSayisi)
        return QVariant();
    // The store first, then the tail; a row in the gap reads as null.
    if (satir < m_satirlar.satirSayisi())
        return m_satirlar.deger(satir, kolon);
    if (m_kuyrukBasi >= 0 && satir >= m_kuyrukBasi)
        return m_kuyruk.deger(satir - m_kuyrukBasi, kolon);
    return QVariant();
}

QVariant IzgaraModeli::deger(int satir, const QString &alan) const
{
    const int kolon = kolonSirasi(alan);
    return kolon < 0 ? QVariant() : deger(satir, kolon);
}

int IzgaraModeli::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_satirSayisi;
}

int IzgaraModeli::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_kolonlar.size());
}

HucreStili IzgaraModeli::stil(const QModelIndex &index) const
{
    const IzgaraSatiri satir(*this, index.row());
    HucreStili s = m_satirStili ? m_satirStili(satir) : HucreStili();
    const IzgaraKolonu &k = m_kolonlar.at(index.column());
    return k.stil ? s.ustune(k.stil(deger(index.row(), index.column()), satir)) : s;
}

QVariant IzgaraModeli::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_satirSayisi || index.column() >= m_kolonlar.size())
        return QVariant();
    // A gap row schedules a read and returns nothing for every role, the raw value included.
    if (m_kuyrukBasi >= 0 && index.row() >= m_satirlar.satirSayisi() && index.row() < m_kuyrukBasi) {
        boslugaOkumayiPlanla(index.row()); // a row of the gap: empty until it is read
        return QVariant();
    }
    const IzgaraKolonu &k = m_kolonlar.at(index.column());
    const QVariant d = deger(index.row(), index.column());
    switch (role) {
    case Qt::DisplayRole:
        // Icon-only columns return no text, which makes IzgaraHucreCizici centre their pixmap.
        return k.yalnizSimge ? QVariant() : QVariant(k.bicim.metin(d));
    case Qt::TextAlignmentRole: {
        if (k.hizalama)
            return int(k.hizalama);
        if (k.yalnizSimge)
            return int(Qt::AlignCenter);
        // Right-aligned when the format is numeric or the value itself is a number, such as an
        // integer in a plain column.
        const bool sayi = k.bicim.tur() == IzgaraBicimi::Tur::Sayi || IzgaraBicimi::sayiMi(d);
        return int(Qt::AlignVCenter | (sayi ? Qt::AlignRight : Qt::AlignLeft));
    }
    case Qt::DecorationRole: {
        if (!k.simge)
            return QVariant();
        const QPixmap resim = k.simge(d);
        return resim.isNull() ? QVariant() : QVariant(resim);
    }
    case Qt::BackgroundRole:
    case Qt::ForegroundRole: {
        const HucreStili s = stil(index);
        const QColor renk = role == Qt::BackgroundRole ? s.arkaPlan : s.yazi;
        return renk.isValid() ? QVariant(QBrush(renk)) : QVariant();
    }
    case Qt::FontRole: {
        const HucreStili s = stil(index);
        return s.yaziTipi ? QVariant(*s.yaziTipi) : QVariant();
    }
    case Qt::ToolTipRole: {
        if (!k.hucreIpucu)
            return QVariant();
        const QString ipucu = k.hucreIpucu(IzgaraSatiri(*this, index.row()));
        return ipucu.isEmpty() ? QVariant() : QVariant(ipucu);
    }
    case IzgaraRolleri::HamDeger:
        return d;
    case IzgaraRolleri::SimgeMetni:
        return k.simgeMetni ? QVariant(k.simgeMetni(d)) : QVariant();
    case IzgaraRolleri::Bicim:
        return k.bicim.desen();
    case IzgaraRolleri::Alan:
        return k.alan;
    default:
        return QVariant();
    }
}

QVariant IzgaraModeli::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_kolonlar.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    const IzgaraKolonu &k = m_kolonlar.at(section);
    switch (role) {
    case Qt::DisplayRole:
        return k.baslik;
    case Qt::TextAlignmentRole:
        return int(k.baslikHizalama);
    case Qt::ToolTipRole:
        return k.ipucu.isEmpty() ? QVariant() : QVariant(k.ipucu);
    case IzgaraRolleri::Bicim:
        return k.bicim.desen();
    case IzgaraRolleri::Alan:
        return k.alan;
    default:
        return QVariant();
    }
}

Qt::ItemFlags IzgaraModeli::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren : Qt::NoItemFlags;
}

bool IzgaraModeli::canFetchMore(const QModelIndex &parent) const
{
    // Nothing is fetched while a tail is pending; gap rows come through boslugaOkumayiPlanla
    // instead.
    return !parent.isValid() && !m_sonda && m_kuyrukBasi < 0;
}

void IzgaraModeli::fetchMore(const QModelIndex &parent)
{
    if (!parent.isValid())
        satirlariEkle(m_blokBoyu);
}

void IzgaraModeli::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= m_kolonlar.size())
        return;
    // Sorting needs every row in the store, so the rest is read first, and this may throw.
    hepsiniGetir();
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    QCollator harfler{QLocale(QLocale::Turkish, QLocale::Turkey)};
    std::vector<int> sira(static_cast<size_t>(m_satirSayisi));
    std::iota(sira.begin(), sira.end(), 0);
    std::vector<QVariant> degerler(sira.size());
    for (size_t i = 0; i < sira.size(); ++i)
        degerler[i] = m_satirlar.deger(qsizetype(i), column);
    // Stable sort, and descending flips the comparison rather than the result, so equal values
    // keep their current order either way.
    std::stable_sort(sira.begin(), sira.end(), [&](int a, int b) {
        const int k = karsilastir(degerler[size_t(a)], degerler[size_t(b)], harfler);
        return order == Qt::AscendingOrder ? k < 0 : k > 0;
    });
    m_satirlar.sirala(sira);
    std::vector<int> yeniYer(sira.size());
    for (size_t i = 0; i < sira.size(); ++i)
        yeniYer[size_t(sira[i])] = int(i);
    const QModelIndexList eskiler = persistentIndexList();
    QModelIndexList yeniler;
    yeniler.reserve(eskiler.size());
    for (const QModelIndex &e : eskiler)
        yeniler.append(index(yeniYer[e.row()], e.column()));
    changePersistentIndexList(eskiler, yeniler);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
