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
#include <numeric>
#include <vector>

namespace {

QDateTime zamani(const QVariant &tarih)
{
    return tarih.typeId() == QMetaType::QDate ? tarih.toDate().startOfDay() : tarih.toDateTime();
}

// Nulls first, then numbers, dates and texts each in their own order.
int karsilastir(const QVariant &a, const QVariant &b, const QCollator &harfler)
{
    if (!a.isValid() || !b.isValid())
        return int(a.isValid()) - int(b.isValid());
    if (IzgaraBicimi::sayiMi(a) && IzgaraBicimi::sayiMi(b)) {
        const double x = a.toDouble();
        const double y = b.toDouble();
        return x < y ? -1 : (y < x ? 1 : 0);
    }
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
    const int sira = int(m_kolonlar.size());
    beginInsertColumns(QModelIndex(), sira, sira);
    m_kolonlar.append(kolon);
    m_kayitSiralari.append(-1);
    if (!m_kolonSiralari.contains(kolon.alan.toLower()))
        m_kolonSiralari.insert(kolon.alan.toLower(), sira);
    endInsertColumns();
    return sira;
}

void IzgaraModeli::setBlokBoyu(int satir)
{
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
    for (int i = int(m_kolonlar.size()) - 1; i >= 0; --i)
        m_kolonSiralari.insert(m_kolonlar.at(i).alan.toLower(), i);
}

void IzgaraModeli::ac(std::unique_ptr<Sorgu> sorgu)
{
    beginResetModel();
    const auto son = qScopeGuard([this] { endResetModel(); });
    m_akisBeklemesi->stop();
    m_sorgu.reset();
    m_satirlar.temizle(0);
    m_satirSayisi = 0;
    m_sonda = true;
    m_sonucBoyu = -1;
    for (int &s : m_kayitSiralari)
        s = -1;

    if (m_sunucudaAkis)
        sorgu->setSunucudaAkis(true, m_blokBoyu);
    sorgu->setIleriOkuma(true);
    sorgu->ac();
    const QSqlRecord kayit = sorgu->kayit();
    QList<int> siralar;
    for (const IzgaraKolonu &k : std::as_const(m_kolonlar)) {
        const int s = kayit.indexOf(k.alan);
        if (s < 0)
            throw VeritabaniHatasi(QStringLiteral("Field '%1' not found").arg(k.alan), false, sorgu->sql());
        siralar.append(s);
    }
    m_sorgu = std::move(sorgu);
    m_kayitSiralari = siralar;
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
    okumaHatasiniAt();
}

void IzgaraModeli::kapat()
{
    beginResetModel();
    m_akisBeklemesi->stop();
    m_sorgu.reset();
    m_satirlar.temizle(0);
    m_satirSayisi = 0;
    m_sonda = true;
    m_sonucBoyu = -1;
    endResetModel();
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
    while (enFazla < 0 || okunan < enFazla) {
        satir.clear();
        for (qsizetype k = 0; k < kolonSayisi; ++k) {
            const int s = m_kayitSiralari.at(k);
            satir.append(s < 0 ? QVariant() : m_kolonlar.at(k).bicim.deger(m_sorgu->deger(s)));
        }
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
    if (okunan > 0) {
        beginInsertRows(QModelIndex(), m_satirSayisi, m_satirSayisi + okunan - 1);
        m_satirSayisi += okunan;
        endInsertRows();
    }
    akisBeklemesiniBaslat();
    okumaHatasiniAt();
}

void IzgaraModeli::okumaHatasiniAt()
{
    if (!m_okumaHatasi)
        return;
    const VeritabaniHatasi hata = *m_okumaHatasi;
    m_okumaHatasi.reset();
    throw hata;
}

void IzgaraModeli::hepsiniGetir()
{
    // From a cursor: big blocks, few round trips.
    if (m_sorgu && !m_sonda)
        m_sorgu->setAkisBlokBoyu(qMax(m_blokBoyu, 10000));
    satirlariEkle(-1);
}

qint64 IzgaraModeli::bilinenSatirSayisi() const
{
    return m_sonda ? m_satirSayisi : m_sonucBoyu;
}

QVariant IzgaraModeli::deger(int satir, int kolon) const
{
    return satir < m_satirSayisi ? m_satirlar.deger(satir, kolon) : QVariant();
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
    const IzgaraKolonu &k = m_kolonlar.at(index.column());
    const QVariant d = deger(index.row(), index.column());
    switch (role) {
    case Qt::DisplayRole:
        return k.yalnizSimge ? QVariant() : QVariant(k.bicim.metin(d));
    case Qt::TextAlignmentRole: {
        if (k.hizalama)
            return int(k.hizalama);
        if (k.yalnizSimge)
            return int(Qt::AlignCenter);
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
    return !parent.isValid() && !m_sonda;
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
    hepsiniGetir();
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    QCollator harfler{QLocale(QLocale::Turkish, QLocale::Turkey)};
    std::vector<int> sira(static_cast<size_t>(m_satirSayisi));
    std::iota(sira.begin(), sira.end(), 0);
    std::vector<QVariant> degerler(sira.size());
    for (size_t i = 0; i < sira.size(); ++i)
        degerler[i] = m_satirlar.deger(qsizetype(i), column);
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
