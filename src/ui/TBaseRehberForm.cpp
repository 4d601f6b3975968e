/*
 * Generic lookup dialog: a subclass calls TextEditCreate once per searchable field, which stacks a
 * caption and a line edit in the left search panel and appends a matching column to the result
 * model. btnBulClick turns the field texts plus TableName, fKisit and SortField into a
 * parameterised query through rehberSorgusuKur, runs it and fills the grid. btnTamamClick stores
 * the chosen row's ReturnField value in ReturnValue and accepts, while reject clears it. An event
 * filter on the grid moves the default-button role away from Bul while the grid has focus.
 */
#include "ui/TBaseRehberForm.h"

#include "common/Mesajlar.h"
#include "data/Sorgu.h"
#include "data/VeritabaniHatasi.h"
#include "ui/RehberSonucModeli.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// The search panel's fixed width; captions (175) and edits (173) are laid out inside it by
// absolute geometry.
constexpr int panelGenisligi = 178;
// etiketUstu and alanUstu are the tops of the first caption and edit, and each later field is
// alanAraligi lower: the third field (fPos 2) has its caption at 40 + 88 = 128 and its edit at 58
// + 88 = 146.
constexpr int alanAraligi = 44;
constexpr int etiketUstu = 40;
constexpr int alanUstu = 58;
}

TBaseRehberForm::TBaseRehberForm(Baglanti &dbSirket, QWidget *parent)
    : QDialog(parent), m_dbSirket(dbSirket)
{
    setObjectName(QStringLiteral("TBaseRehberForm"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);

    m_pnlArama = new QWidget(this);
    m_pnlArama->setObjectName(QStringLiteral("pnlArama"));
    m_pnlArama->setFixedWidth(panelGenisligi);
    m_pnlArama->setAutoFillBackground(true);
    QPalette acik = m_pnlArama->palette();
    // lighter(112) gives the panel a background 12% lighter than the normal window colour.
    acik.setColor(QPalette::Window, acik.color(QPalette::Window).lighter(112));
    m_pnlArama->setPalette(acik);

    m_btnBul = new QPushButton(QStringLiteral("Bul"), m_pnlArama);
    m_btnBul->setObjectName(QStringLiteral("btnBul"));
    m_btnBul->setGeometry(2, 4, 173, 30);
    // As the default button, Bul is pressed by Enter in a search field; eventFilter lifts this
    // while the grid has focus.
    m_btnBul->setDefault(true);

    m_model = new RehberSonucModeli(this);
    m_grdRehber = new QTableView(this);
    m_grdRehber->setObjectName(QStringLiteral("grdRehber"));
    m_grdRehber->setModel(m_model);
    m_grdRehber->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grdRehber->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grdRehber->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grdRehber->setSortingEnabled(false);
    m_grdRehber->horizontalHeader()->setSectionsMovable(false);
    m_grdRehber->horizontalHeader()->setFixedHeight(25);
    // Narrow columns keep the start of their caption readable.
    m_grdRehber->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_grdRehber->verticalHeader()->hide();
    m_grdRehber->verticalHeader()->setDefaultSectionSize(22);
    // The filter sees the grid's focus changes and key presses before the grid does.
    m_grdRehber->installEventFilter(this);

    auto *btnTamam = new QPushButton(QStringLiteral("Tamam"), this);
    btnTamam->setObjectName(QStringLiteral("btnTamam"));
    auto *btnIptal = new QPushButton(QStringLiteral("İptal"), this);
    btnIptal->setObjectName(QStringLiteral("btnIptal"));

    auto *alt = new QHBoxLayout;
    alt->addStretch();
    alt->addWidget(btnTamam);
    alt->addWidget(btnIptal);
    auto *sag = new QVBoxLayout;
    sag->addWidget(m_grdRehber, 1);
    sag->addLayout(alt);
    auto *ana = new QHBoxLayout(this);
    ana->setContentsMargins(0, 0, 6, 6);
    ana->addWidget(m_pnlArama);
    ana->addLayout(sag, 1);

    connect(m_btnBul, &QPushButton::clicked, this, &TBaseRehberForm::btnBulClick);
    connect(btnTamam, &QPushButton::clicked, this, &TBaseRehberForm::btnTamamClick);
    connect(btnIptal, &QPushButton::clicked, this, &TBaseRehberForm::reject);
    // A double-click picks the row just as Tamam does.
    connect(m_grdRehber, &QTableView::doubleClicked, this, &TBaseRehberForm::btnTamamClick);

    resize(682, 440);
}

TBaseRehberForm::~TBaseRehberForm() = default;

void TBaseRehberForm::TextEditCreate(const QString &AFieldName, const QString &AFieldCaption, int AFieldWidth,
                                     bool metinMi)
{
    auto *etiket = new QLabel(QStringLiteral("  ") + AFieldCaption, m_pnlArama);
    etiket->setObjectName(QStringLiteral("Label") + AFieldName);
    // fPos counts the fields already created, so each call places its caption and edit one
    // alanAraligi step below the previous pair.
    etiket->setGeometry(1, etiketUstu + alanAraligi * fPos, 175, 22);
    etiket->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    etiket->setAutoFillBackground(true);
    QPalette gri = etiket->palette();
    gri.setColor(QPalette::Window, QColor(128, 128, 128));
    gri.setColor(QPalette::WindowText, Qt::white);
    etiket->setPalette(gri);

    auto *alan = new QLineEdit(m_pnlArama);
    alan->setObjectName(AFieldName);
    alan->setGeometry(2, alanUstu + alanAraligi * fPos, 173, 25);
    // m_alanlar and m_metinMi are appended together and read by the same index in aramaSorgusu, so
    // they must always have the same length.
    m_alanlar.append(alan);
    m_metinMi.append(metinMi);

    m_model->kolonEkle(AFieldName, AFieldCaption);
    // The width goes to columnCount() - 1, which is the new column only because kolonEkle adds it
    // at the end.
    m_grdRehber->setColumnWidth(m_model->columnCount() - 1, AFieldWidth);

    ++fPos;
    // The fields must stay reachable when a lookup has many of them.
    m_pnlArama->setMinimumHeight(alanUstu + alanAraligi * (fPos - 1) + 25 + 6);
}

RehberSorgusu TBaseRehberForm::aramaSorgusu() const
{
    // The field list starts empty; each edit then contributes its object name (the AFieldName
    // given to TextEditCreate), its current text and its text flag.
    RehberArama arama{{}, TableName, fKisit, SortField};
    for (int i = 0; i < m_alanlar.size(); ++i)
        arama.alanlar.append({m_alanlar.at(i)->objectName(), m_alanlar.at(i)->text(), m_metinMi.at(i)});
    return rehberSorgusuKur(arama);
}

void TBaseRehberForm::btnBulClick()
{
    const RehberSorgusu s = aramaSorgusu();
    try {
        Sorgu q(m_dbSirket, s.sql);
        // Every named value produced by rehberSorgusuKur is bound before the query is opened.
        for (auto it = s.degerler.cbegin(); it != s.degerler.cend(); ++it)
            q.bagla(it.key(), it.value());
        q.ac();
        m_model->doldur(q, ReturnField);
    } catch (const VeritabaniHatasi &e) {
        // On a database error the engine's message is shown and the method returns without
        // selecting a row or moving focus to the grid.
        MesajGoster(QStringLiteral("Hata : ") + e.motorMesaji(), 1);
        return;
    }
    if (m_model->rowCount() > 0)
        m_grdRehber->selectRow(0);
    m_grdRehber->setFocus();
}

void TBaseRehberForm::btnTamamClick()
{
    // With no rows Tamam does nothing and the dialog stays open.
    if (m_model->rowCount() == 0)
        return;
    const QModelIndex guncel = m_grdRehber->currentIndex();
    // Without a current index the first row's value is returned.
    ReturnValue = m_model->donusDegeri(guncel.isValid() ? guncel.row() : 0);
    accept();
}

void TBaseRehberForm::reject()
{
    // A cancelled lookup always ends with an empty ReturnValue, whatever an earlier search left
    // there.
    ReturnValue.clear();
    QDialog::reject();
}

void TBaseRehberForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // FocusControlName must match an AFieldName; with no match focus stays where Qt placed it.
    if (FocusControlName.isEmpty())
        return;
    for (QLineEdit *alan : std::as_const(m_alanlar)) {
        if (alan->objectName() == FocusControlName) {
            alan->setFocus();
            break;
        }
    }
}

bool TBaseRehberForm::eventFilter(QObject *nesne, QEvent *olay)
{
    if (nesne == m_grdRehber) {
        switch (olay->type()) {
        case QEvent::FocusIn:
            // Enter in the grid picks the row instead of searching again.
            m_btnBul->setDefault(false);
            break;
        case QEvent::FocusOut:
            // Leaving the grid gives Enter in the search fields back to Bul.
            m_btnBul->setDefault(true);
            break;
        case QEvent::KeyPress: {
            const int tus = static_cast<QKeyEvent *>(olay)->key();
            if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
                btnTamamClick();
                // Returning true consumes the key, so the grid itself never sees this Enter.
                return true;
            }
            break;
        }
        default:
            break;
        }
    }
    return QDialog::eventFilter(nesne, olay);
}
