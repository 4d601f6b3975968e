/*
 * Builds the generic lookup dialog: search fields in a left panel and a result grid on the right.
 * Each TextEditCreate call appends a line edit, its text flag and a grid column in step. Index i
 * of m_alanlar, of m_metinMi and of the grid's columns is taken to be the same column, so all
 * fields must be created before a search. btnBulClick runs the statement from aramaSorgusu into
 * the grid model, then formats date columns and sizes the columns. btnTamamClick, a double-click
 * or Enter in the grid copies the current row's ReturnField into ReturnValue and accepts.
 */
#include "ui/rehber/TBaseRehberForm.h"

#include "common/Mesajlar.h"
#include "data/Sorgu.h"
#include "data/VeritabaniHatasi.h"
#include "ui/izgara/Izgara.h"
#include "ui/izgara/IzgaraModeli.h"

#include <QHBoxLayout>
#include <QDateTime>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <memory>

namespace {
// The panel is 178 wide, which fits the labels (x 1, width 175) and the fields (x 2, width 173).
constexpr int panelGenisligi = 178;
// Field i's label sits at 40 + 44·i and its edit at 58 + 44·i. Field 0 uses 40 and 58; field 2
// uses 128 and 146.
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
    acik.setColor(QPalette::Window, acik.color(QPalette::Window).lighter(112));
    m_pnlArama->setPalette(acik);

    m_btnBul = new QPushButton(QStringLiteral("Bul"), m_pnlArama);
    m_btnBul->setObjectName(QStringLiteral("btnBul"));
    m_btnBul->setGeometry(2, 4, 173, 30);
    // As the default button, Bul runs the search when Enter is pressed in a search field.
    m_btnBul->setDefault(true);

    m_izgara = new Izgara(this);
    m_grdRehber = m_izgara->gorunum();
    m_grdRehber->setObjectName(QStringLiteral("grdRehber"));
    // The filter lets eventFilter switch the default button and catch Enter while the grid has
    // focus.
    m_grdRehber->installEventFilter(this);
    m_izgara->excelAktarEkle();

    auto *btnTamam = new QPushButton(QStringLiteral("Tamam"), this);
    btnTamam->setObjectName(QStringLiteral("btnTamam"));
    auto *btnIptal = new QPushButton(QStringLiteral("İptal"), this);
    btnIptal->setObjectName(QStringLiteral("btnIptal"));

    auto *alt = new QHBoxLayout;
    alt->addStretch();
    alt->addWidget(btnTamam);
    alt->addWidget(btnIptal);
    auto *sag = new QVBoxLayout;
    sag->addWidget(m_izgara, 1);
    sag->addLayout(alt);
    auto *ana = new QHBoxLayout(this);
    ana->setContentsMargins(0, 0, 6, 6);
    ana->addWidget(m_pnlArama);
    ana->addLayout(sag, 1);

    connect(m_btnBul, &QPushButton::clicked, this, &TBaseRehberForm::btnBulClick);
    connect(btnTamam, &QPushButton::clicked, this, &TBaseRehberForm::btnTamamClick);
    connect(btnIptal, &QPushButton::clicked, this, &TBaseRehberForm::reject);
    connect(m_grdRehber, &QTableView::doubleClicked, this, &TBaseRehberForm::btnTamamClick);

    resize(682, 440);
}

TBaseRehberForm::~TBaseRehberForm() = default;

void TBaseRehberForm::TextEditCreate(const QString &AFieldName, const QString &AFieldCaption, int AFieldWidth,
                                     bool metinMi)
{
    // The two leading spaces indent the caption inside its grey band.
    auto *etiket = new QLabel(QStringLiteral("  ") + AFieldCaption, m_pnlArama);
    etiket->setObjectName(QStringLiteral("Label") + AFieldName);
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
    m_alanlar.append(alan);
    m_metinMi.append(metinMi);

    IzgaraKolonu kolon;
    kolon.alan = AFieldName;
    kolon.baslik = AFieldCaption;
    kolon.genislik = AFieldWidth;
    // Narrow columns keep the start of their caption readable.
    kolon.baslikHizalama = Qt::AlignLeft | Qt::AlignVCenter;
    // Only a strictly wider column replaces the name column, so on a tie the earlier one stays. In
    // rbCari, cari_isim (200, index 1) wins over cari_kod (120).
    const int sira = m_izgara->kolonEkle(kolon);
    if (AFieldWidth > m_adGenisligi) {
        m_adKolonu = sira;
        m_adGenisligi = AFieldWidth;
    }

    ++fPos;
    // The fields must stay reachable when a lookup has many of them.
    m_pnlArama->setMinimumHeight(alanUstu + alanAraligi * (fPos - 1) + 25 + 6);
}

RehberSorgusu TBaseRehberForm::aramaSorgusu() const
{
    RehberArama arama{{}, TableName, fKisitlar, SortField};
    for (int i = 0; i < m_alanlar.size(); ++i)
        arama.alanlar.append({m_alanlar.at(i)->objectName(), m_alanlar.at(i)->text(), m_metinMi.at(i)});
    return rehberSorgusuKur(arama);
}

void TBaseRehberForm::btnBulClick()
{
    const RehberSorgusu s = aramaSorgusu();
    IzgaraModeli *model = m_izgara->model();
    try {
        // This checks that ReturnField is one of the model's columns before the query runs. A
        // failure is reported like a database error, together with the statement.
        if (!ReturnField.isEmpty() && model->kolonSirasi(ReturnField) < 0)
            throw VeritabaniHatasi(QStringLiteral("Field '%1' not found").arg(ReturnField), false, s.sql);
        auto q = std::make_unique<Sorgu>(m_dbSirket, s.sql);
        for (auto it = s.degerler.cbegin(); it != s.degerler.cend(); ++it)
            q->bagla(it.key(), it.value());
        model->ac(std::move(q));
        // A lookup lists its whole result: the picked row may be any of them.
        model->hepsiniGetir();
    } catch (const VeritabaniHatasi &e) {
        // Only VeritabaniHatasi is caught. After the message, the method returns without
        // formatting, sizing or selecting anything.
        MesajGoster(QStringLiteral("Hata : ") + e.motorMesaji(), MesajTuru::Dikkat);
        return;
    }
    // This runs after every row has been fetched, because the check reads all values of each
    // column.
    tarihKolonlariniBicimle();
    kolonlariSigdir();
    // Selecting the first row lets Tamam or Enter pick it without a click.
    if (model->rowCount() > 0)
        m_grdRehber->selectRow(0);
    m_grdRehber->setFocus();
}

// The lookup kinds do not name their columns' types: a number-or-date column whose values
// are all dates is shown as dates, with the time when one of them has a time of day.
void TBaseRehberForm::tarihKolonlariniBicimle()
{
    IzgaraModeli *model = m_izgara->model();
    for (int k = 0; k < m_metinMi.size(); ++k) {
        // Text columns are skipped, and so are columns that already have a pattern. A column
        // formatted by an earlier search therefore keeps that format.
        if (m_metinMi.at(k) || !model->kolon(k).bicim.desen().isEmpty())
            continue;
        bool tarih = false;
        bool saatli = false;
        for (int s = 0; s < model->rowCount(); ++s) {
            const QVariant d = model->deger(s, k);
            // Null values are ignored. A column holding only nulls ends with tarih false and stays
            // unformatted.
            if (!d.isValid())
                continue;
            const QVariant t = IzgaraBicimi::tarihDegeri(d);
            // The first non-date value ends the scan with tarih false. For a date, a null and a
            // date-time at 14:30, the result is "dd.MM.yyyy HH:mm".
            tarih = t.isValid();
            if (!tarih)
                break;
            saatli = saatli || (t.typeId() == QMetaType::QDateTime && t.toDateTime().time() != QTime(0, 0));
        }
        if (tarih)
            model->setKolonBicimi(k, saatli ? QStringLiteral("dd.MM.yyyy HH:mm") : QStringLiteral("dd.MM.yyyy"));
    }
}

void TBaseRehberForm::kolonlariSigdir()
{
    // Codes, phones and districts are read whole; only the name may be cut, and only when
    // the dialog is too narrow for everything.
    QHeaderView *baslik = m_grdRehber->horizontalHeader();
    // Every column except the name column is sized to its contents.
    for (int k = 0; k < m_izgara->model()->columnCount(); ++k)
        if (k != m_adKolonu)
            m_grdRehber->resizeColumnToContents(k);
    if (m_adKolonu >= 0)
        baslik->setSectionResizeMode(m_adKolonu, QHeaderView::Stretch);
}

void TBaseRehberForm::btnTamamClick()
{
    const IzgaraModeli *model = m_izgara->model();
    // On an empty grid nothing is picked and the dialog stays open.
    if (model->rowCount() == 0)
        return;
    const QModelIndex guncel = m_grdRehber->currentIndex();
    // Without a current index, row 0 is used. The value is read by ReturnField's name and turned
    // into text.
    ReturnValue = model->deger(guncel.isValid() ? guncel.row() : 0, ReturnField).toString();
    accept();
}

void TBaseRehberForm::reject()
{
    // Clearing keeps the rule that a cancelled dialog leaves ReturnValue empty.
    ReturnValue.clear();
    QDialog::reject();
}

void TBaseRehberForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The focus is set after the base show handling. The first field whose object name equals
    // FocusControlName gets it; with no match, the focus is left as Qt chose it.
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
    // Only the grid's events are handled here; events of every other object go straight to the
    // base filter.
    if (nesne == m_grdRehber) {
        switch (olay->type()) {
        case QEvent::FocusIn:
            // Enter in the grid picks the row instead of searching again.
            m_btnBul->setDefault(false);
            break;
        case QEvent::FocusOut:
            m_btnBul->setDefault(true);
            break;
        case QEvent::KeyPress: {
            const int tus = static_cast<QKeyEvent *>(olay)->key();
            if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
                btnTamamClick();
                // Returning true consumes the key, so the view and the dialog do not act on it.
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
