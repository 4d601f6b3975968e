/*
 * Streams a grid model's rows into an ExcelAktarici. yaz resets the per-run state, watches the
 * model for resets and rearrangements, and picks the output columns with sutunlariBelirle. It then
 * hands the root to satirlariYaz, which fetches batches, descends into rows that have children and
 * writes the others with satirYaz. After each row, ilerle may call bildir, which throttles the
 * progress callback and turns a model change into an error. Any false unwinds straight back to
 * yaz, which drops the file.
 */
#include "ui/excel/IzgaraExcelAktarimi.h"

#include "ui/izgara/IzgaraRolleri.h"

#include <QAbstractProxyModel>
#include <QDir>
#include <QHeaderView>

namespace {

// Connections that last as long as the object.
class Baglantilar
{
public:
    // The lambda in yaz captures the export object, so disconnecting when yaz returns keeps later
    // model signals from reaching it.
    ~Baglantilar()
    {
        for (const auto &b : m_liste)
            QObject::disconnect(b);
    }
    Baglantilar &operator<<(QMetaObject::Connection b)
    {
        m_liste << b;
        return *this;
    }

private:
    QList<QMetaObject::Connection> m_liste;
};

// How often (ms) the caller hears of the progress and may cancel.
constexpr qint64 BildirimAraligi = 100;

} // namespace

IzgaraExcelAktarimi::IzgaraExcelAktarimi(QAbstractItemModel *model, const QHeaderView *baslik, Sutunlar sutunlar,
                                         const QModelIndex &kok)
    : m_model(model), m_baslik(baslik), m_secim(sutunlar), m_kok(kok)
{
}

// Fills m_sutunlar with the logical model column of each output column. With Gorunen and a header,
// the visual order is followed and hidden sections are skipped: visual order 2, 0, 1 with column 1
// hidden gives 2, 0. Otherwise, Gorunen without a header included, every column is taken in model
// order.
QList<ExcelAktarici::Sutun> IzgaraExcelAktarimi::sutunlariBelirle()
{
    m_sutunlar.clear();
    const int sayi = m_model->columnCount(m_kok);
    if (m_secim == Sutunlar::Gorunen && m_baslik) {
        for (int gorsel = 0; gorsel < m_baslik->count(); ++gorsel) {
            const int mantiksal = m_baslik->logicalIndex(gorsel);
            if (mantiksal >= 0 && mantiksal < sayi && !m_baslik->isSectionHidden(mantiksal))
                m_sutunlar << mantiksal;
        }
    } else {
        for (int i = 0; i < sayi; ++i)
            m_sutunlar << i;
    }

    QList<ExcelAktarici::Sutun> tanimlar;
    QList<int> basliklilar;
    for (int mantiksal : std::as_const(m_sutunlar)) {
        ExcelAktarici::Sutun s;
        if (m_secim == Sutunlar::Tumu)
            s.baslik = m_model->headerData(mantiksal, Qt::Horizontal, IzgaraRolleri::Alan).toString();
        if (s.baslik.isEmpty())
            s.baslik = m_model->headerData(mantiksal, Qt::Horizontal, Qt::DisplayRole).toString();
        // A column with a picture for a caption (the product picture) is named by its tooltip;
        // a column without any name says nothing to the reader and is left out.
        if (s.baslik.isEmpty())
            s.baslik = m_model->headerData(mantiksal, Qt::Horizontal, Qt::ToolTipRole).toString();
        if (s.baslik.isEmpty())
            continue;
        basliklilar << mantiksal;
        s.bicim = m_model->headerData(mantiksal, Qt::Horizontal, IzgaraRolleri::Bicim).toString();
        // A hidden column exported with Tumu keeps width 0, Excel's default.
        if (m_baslik && !m_baslik->isSectionHidden(mantiksal))
            s.genislik = m_baslik->sectionSize(mantiksal);
        tanimlar << s;
    }
    // Keeps m_sutunlar parallel to the definitions, so output column k in satirYaz reads logical
    // column m_sutunlar[k].
    m_sutunlar = basliklilar;
    return tanimlar;
}

IzgaraExcelAktarimi::Sonuc IzgaraExcelAktarimi::yaz(const QString &dosyaAdi, const Ilerleme &ilerleme)
{
    m_hata.clear();
    m_yazilan = 0;
    m_gruplu = false;
    m_toplam = -1;
    m_sayac = 0;
    m_sonBildirim = 0;
    m_degisti = false;
    m_hamDegerVar = false;
    m_ilerleme = ilerleme;
    if (!m_model) {
        m_hata = QStringLiteral("\"%1\" dosyası yazılmadı: aktarılacak liste yok.").arg(QDir::toNativeSeparators(dosyaAdi));
        return Sonuc::Hata;
    }

    // A refresh of the grid while the export waits for the user (the progress window keeps
    // the program running) would mix two lists in one file: the export stops instead.
    Baglantilar baglantilar;
    // Signals raised by the export's own fetchMore are not counted as a change. Row insertions are
    // not watched, so appended batches never stop the export.
    auto degisti = [this] {
        if (!m_getiriyor)
            m_degisti = true;
    };
    QAbstractItemModel *model = m_model;
    baglantilar << QObject::connect(model, &QAbstractItemModel::modelAboutToBeReset, degisti)
                << QObject::connect(model, &QAbstractItemModel::layoutAboutToBeChanged, degisti)
                << QObject::connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, degisti)
                << QObject::connect(model, &QAbstractItemModel::columnsAboutToBeInserted, degisti)
                << QObject::connect(model, &QAbstractItemModel::columnsAboutToBeRemoved, degisti)
                << QObject::connect(model, &QAbstractItemModel::columnsAboutToBeMoved, degisti);
    m_sirasiSonraBelli = qobject_cast<QAbstractProxyModel *>(model) != nullptr;

    ExcelAktarici aktarici(dosyaAdi);
    if (!aktarici.baslat(sutunlariBelirle())) {
        m_hata = aktarici.hata();
        return Sonuc::Hata;
    }
    // Points at the local writer only while rows are written, and is cleared before the writer
    // goes out of scope.
    m_aktarici = &aktarici;
    m_saat.start();
    const bool tamam = satirlariYaz(m_kok);
    m_aktarici = nullptr;
    if (!tamam) {
        aktarici.vazgec();
        // bildir fills m_hata when the model changed; a cancel from the callback leaves it empty.
        return m_hata.isEmpty() ? Sonuc::Iptal : Sonuc::Hata;
    }
    if (!aktarici.bitir()) {
        m_hata = aktarici.hata();
        return Sonuc::Hata;
    }
    return Sonuc::Tamam;
}

// True only when fetchMore really added rows, so a model that keeps answering canFetchMore without
// delivering ends the loops instead of spinning. The QPointer is tested again because it reads
// null once the model is destroyed.
bool IzgaraExcelAktarimi::getir(const QModelIndex &ust)
{
    const int once = m_model->rowCount(ust);
    m_getiriyor = true;
    m_model->fetchMore(ust);
    m_getiriyor = false;
    return m_model && m_model->rowCount(ust) > once;
}

bool IzgaraExcelAktarimi::tumunuGetir(const QModelIndex &ust)
{
    // Each batch lets the callback report and cancel; nothing is written yet, so at the root it
    // sees 0 rows.
    while (m_model->canFetchMore(ust) && getir(ust)) {
        if (!bildir())
            return false;
    }
    return true;
}

bool IzgaraExcelAktarimi::satirlariYaz(const QModelIndex &ust)
{
    if (m_sirasiSonraBelli && !tumunuGetir(ust))
        return false;
    const bool kokMu = ust == m_kok;
    // Kept outside the loop so that after getir the next pass resumes at the first newly fetched
    // row.
    int satir = 0;
    for (;;) {
        const int sayi = m_model->rowCount(ust);
        // Only the root sets the total: 500 rows with nothing left to fetch and no groups gives
        // 500; more to fetch or any group met gives -1.
        if (kokMu)
            m_toplam = m_gruplu || m_model->canFetchMore(ust) ? -1 : sayi;
        for (; satir < sayi; ++satir) {
            const QModelIndex ilk = m_model->index(satir, 0, ust);
            if (m_model->hasChildren(ilk)) {
                m_gruplu = true;
                m_toplam = -1;
                if (!satirlariYaz(ilk))
                    return false;
            } else {
                satirYaz(satir, ust);
            }
            if (!ilerle())
                return false;
        }
        // The next batch is asked for only once the rows before it are written: a plain
        // model streams into the file.
        if (!m_model->canFetchMore(ust) || !getir(ust))
            return true;
    }
}

void IzgaraExcelAktarimi::satirYaz(int satir, const QModelIndex &ust)
{
    for (int k = 0; k < m_sutunlar.size(); ++k) {
        const QModelIndex hucre = m_model->index(satir, m_sutunlar[k], ust);
        // An icon is written as the word it stands for, never as its value code.
        QVariant deger = m_model->data(hucre, IzgaraRolleri::SimgeMetni);
        // Once either raw role answers, later cells without a value stay empty instead of falling
        // back to display text; a model that never answers them is written from DisplayRole.
        if (!deger.isValid())
            deger = m_model->data(hucre, IzgaraRolleri::HamDeger);
        if (deger.isValid())
            m_hamDegerVar = true;
        else if (!m_hamDegerVar)
            deger = m_model->data(hucre, Qt::DisplayRole);
        m_aktarici->yaz(k, deger);
    }
    m_aktarici->sonrakiSatir();
    ++m_yazilan;
}

bool IzgaraExcelAktarimi::ilerle()
{
    // Reports on every 64th row (the 64th, 128th, ... call), or at once after a model change.
    if ((++m_sayac & 63u) != 0 && !m_degisti)
        return true;
    return bildir();
}

bool IzgaraExcelAktarimi::bildir()
{
    const qint64 simdi = m_saat.elapsed();
    bool devam = true;
    if (m_ilerleme && simdi - m_sonBildirim >= BildirimAraligi) {
        m_sonBildirim = simdi;
        devam = m_ilerleme(m_yazilan, m_toplam);
    }
    // Checked after the callback because the callback may process events, during which the grid
    // can be refreshed or its model destroyed.
    if (m_degisti || !m_model) {
        m_hata = QStringLiteral("Liste aktarım sırasında yenilendi; \"%1\" dosyası yazılmadı. Lütfen yeniden deneyin.")
                     .arg(QDir::toNativeSeparators(m_aktarici ? m_aktarici->dosyaAdi() : QString()));
        return false;
    }
    return devam;
}
