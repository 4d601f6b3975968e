/*
 * Builds the grid: a read-only QTableView with single-row selection over an IzgaraModeli, with the
 * footer stacked under it in a margin-free layout and hidden until a summary is added. Columns go
 * into the model first, and the view then sets width and visibility by the index the model
 * returned. The Excel menu item calls one function shared by every grid, looked up when it is
 * triggered.
 */
#include "ui/izgara/Izgara.h"

#include "ui/izgara/IzgaraAltBilgi.h"
#include "ui/izgara/IzgaraHucreCizici.h"
#include "ui/izgara/IzgaraModeli.h"
#include "ui/PropertiesStore.h"

#include <QAction>
#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

namespace {
constexpr int BaslikYuksekligi = 25;
constexpr int SatirYuksekligi = 22;
}

Izgara::Izgara(QWidget *parent) : QWidget(parent)
{
    m_model = new IzgaraModeli(this);
    m_gorunum = new QTableView(this);
    m_gorunum->setModel(m_model);
    m_gorunum->setItemDelegate(new IzgaraHucreCizici(m_gorunum));
    m_gorunum->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_gorunum->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_gorunum->setSelectionMode(QAbstractItemView::SingleSelection);
    m_gorunum->setAlternatingRowColors(true);
    m_gorunum->setSortingEnabled(false);
    m_gorunum->setWordWrap(false);
    m_gorunum->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_gorunum->setContextMenuPolicy(Qt::ActionsContextMenu);
    QHeaderView *baslik = m_gorunum->horizontalHeader();
    baslik->setFixedHeight(BaslikYuksekligi);
    baslik->setSectionsMovable(false);
    baslik->setHighlightSections(false);
    baslik->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_gorunum->verticalHeader()->hide();
    m_gorunum->verticalHeader()->setDefaultSectionSize(SatirYuksekligi);

    m_altBilgi = new IzgaraAltBilgi(m_gorunum, m_model, this);
    m_altBilgi->hide();

    auto *yerlesim = new QVBoxLayout(this);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    yerlesim->setSpacing(0);
    yerlesim->addWidget(m_gorunum, 1);
    yerlesim->addWidget(m_altBilgi);
    setFocusProxy(m_gorunum);

    // A new statement comes in its own order.
    connect(m_model, &IzgaraModeli::modelReset, this, [this] {
        if (m_gorunum->isSortingEnabled())
            m_gorunum->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    });
}

int Izgara::kolonEkle(const IzgaraKolonu &kolon)
{
    // The model's index for the new column is the one the view's width and hidden state are set
    // on.
    const int sira = m_model->kolonEkle(kolon);
    m_gorunum->setColumnWidth(sira, kolon.genislik);
    m_gorunum->setColumnHidden(sira, !kolon.gorunur);
    return sira;
}

bool Izgara::setKolonGorunur(const QString &alan, bool gorunur)
{
    bool bulundu = false;
    for (int k = 0; k < m_model->columnCount(); ++k) {
        // Every column of the field is changed, not just the first; nothing changes when none
        // matches.
        if (m_model->kolon(k).alan.compare(alan, Qt::CaseInsensitive) == 0) {
            m_gorunum->setColumnHidden(k, !gorunur);
            bulundu = true;
        }
    }
    return bulundu;
}

void Izgara::toplamEkle(const ToplamOgesi &oge)
{
    m_altBilgi->ogeEkle(oge);
    // The footer stays hidden from construction until the first summary.
    m_altBilgi->show();
}

void Izgara::setSiralanabilir(bool siralanabilir)
{
    // Enabling sorts at once by the header's indicator: no indicator, no sorting yet.
    m_gorunum->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    m_gorunum->setSortingEnabled(siralanabilir);
}

Izgara::ExcelAktarici &Izgara::excelAktarici()
{
    // One exporter for every grid; while it is an empty function, the menu item does nothing.
    static ExcelAktarici aktarici;
    return aktarici;
}

void Izgara::setExcelAktarici(ExcelAktarici aktarici)
{
    excelAktarici() = std::move(aktarici);
}

QAction *Izgara::excelAktarEkle()
{
    // Repeated calls return the same action.
    if (m_excelAktar)
        return m_excelAktar;
    // Parented to the view and added to its actions, it shows in the context menu because the view
    // uses ActionsContextMenu.
    m_excelAktar = new QAction(QStringLiteral("Excel'e Aktar"), m_gorunum);
    m_excelAktar->setObjectName(QStringLiteral("actExcelAktar"));
    connect(m_excelAktar, &QAction::triggered, this, [this] {
        // The exporter is looked up on each trigger, so one set after the item was created still
        // applies.
        if (const ExcelAktarici &aktar = excelAktarici())
            aktar(m_gorunum);
    });
    m_gorunum->addAction(m_excelAktar);
    return m_excelAktar;
}

void Izgara::duzenDeposunaEkle(PropertiesStore &depo, bool gorunurluklerle)
{
    depo.ekle(m_gorunum, PropertiesStore::Ozellik::SutunGenislikleri);
    if (gorunurluklerle)
        depo.ekle(m_gorunum, PropertiesStore::Ozellik::SutunGorunurlukleri);
}
