/*
 * Builds and runs the order-info dialog, which asks how an order is shipped and whether its
 * balance is tracked. The constructor reads the shipping types for the session's customer and lays
 * out one of two modes: a read-only table drop-down whose rows fill the two description fields
 * through sevkSecildi, or a free-text field when there are no types. btnTamamClick accepts only
 * when a shipping choice exists. secim then turns the widgets into a SiparisBilgisi.
 * SiparisBilgisiSor runs the whole sequence and returns nothing when the dialog is not accepted.
 */
#include "orders/TfrmSiparisBilgi.h"

#include "common/Mesajlar.h"
#include "session/Oturum.h"
#include "session/TProgramUser.h"
#include "settings/TProperties.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// tb_siparis.SEVKFIRMA
constexpr int SevkFirmaUzunlugu = 50;

// The drop-down of the shipping types: a table with a header, as wide as its columns.
QTableView *sevkListesi(QComboBox *kutu, const QList<SiparisBilgiOkumalari::SevkTipi> &tipler)
{
    // The model belongs to the combo box, one row per type and three columns; its items are not
    // editable, so the list can only be used to select.
    auto *model = new QStandardItemModel(0, 3, kutu);
    model->setHorizontalHeaderLabels({QStringLiteral("Sevk Tipi"), QStringLiteral("Açıklama"), QStringLiteral("Detay")});
    for (const auto &t : tipler) {
        QList<QStandardItem *> satir{new QStandardItem(t.tip), new QStandardItem(t.aciklama), new QStandardItem(t.detay)};
        for (QStandardItem *h : satir)
            h->setEditable(false);
        model->appendRow(satir);
    }
    auto *liste = new QTableView(kutu);
    liste->setObjectName("cmbSevkSekliListe");
    liste->setSelectionBehavior(QAbstractItemView::SelectRows);
    liste->setSelectionMode(QAbstractItemView::SingleSelection);
    liste->verticalHeader()->hide();
    liste->horizontalHeader()->setHighlightSections(false);
    liste->setShowGrid(false);
    liste->setAlternatingRowColors(true);
    liste->setWordWrap(false);
    kutu->setModel(model);
    kutu->setView(liste);
    // Column 0 is the tip, so the combo's currentText, which secim stores, is the type code and
    // not its description.
    kutu->setModelColumn(0);
    // Columns are measured only after setView has given the view the combo's model; resizing
    // before that would find nothing to measure.
    liste->resizeColumnsToContents();
    liste->horizontalHeader()->setStretchLastSection(true);
    // Each column's width plus 12 of spacing, e.g. widths 80, 120 and 60 give a minimum of 296, so
    // the popup is not clipped to the combo's width.
    int genislik = 0;
    for (int k = 0; k < model->columnCount(); ++k)
        genislik += liste->columnWidth(k) + 12;
    liste->setMinimumWidth(genislik);
    return liste;
}

} // namespace

TfrmSiparisBilgi::TfrmSiparisBilgi(Oturum &oturum, QWidget *parent) : QDialog(parent), m_oturum(oturum)
{
    setObjectName("TfrmSiparisBilgi");
    setWindowTitle(QStringLiteral("Sipariş Bilgi"));
    const TProgramUser &u = oturum.kullanici();
    // Read as the dialog is built; a database error leaves the constructor and reaches the caller
    // of SiparisBilgisiSor.
    m_tipler = SiparisBilgiOkumalari::sevkTipleri(oturum.dbSirket(), u.CariKodu, u.Plasiyermi);

    auto *dikey = new QVBoxLayout(this);
    dikey->setSizeConstraint(QLayout::SetFixedSize); // as large as its content, no more

    auto *sevk = new QGroupBox(QStringLiteral("Sevkiyat Şekli"), this);
    sevk->setObjectName("grpSevkSekli");
    auto *form = new QFormLayout(sevk);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    m_cmbSevkSekli = new QComboBox(sevk);
    m_cmbSevkSekli->setObjectName("cmbSevkSekli");
    m_cmbSevkSekli->setMinimumWidth(360);
    m_txtAciklama = new QLineEdit(sevk);
    m_txtAciklama->setObjectName("txtAciklama");
    m_txtDetay = new QLineEdit(sevk);
    m_txtDetay->setObjectName("txtDetay");
    for (QLineEdit *e : {m_txtAciklama, m_txtDetay}) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }
    form->addRow(QStringLiteral("Sevk Tipi"), m_cmbSevkSekli);
    form->addRow(QStringLiteral("Açıklama"), m_txtAciklama);
    form->addRow(QStringLiteral("Son sipariş"), m_txtDetay);
    dikey->addWidget(sevk);

    if (m_tipler.isEmpty()) {
        // Nothing to offer: the shipping type is written in.
        m_cmbSevkSekli->setEditable(true);
        m_cmbSevkSekli->setInsertPolicy(QComboBox::NoInsert);
        // The same 50-character limit secim applies when it truncates, so typed text is never cut
        // afterwards.
        m_cmbSevkSekli->lineEdit()->setMaxLength(SevkFirmaUzunlugu);
        m_cmbSevkSekli->lineEdit()->setPlaceholderText(QStringLiteral("Sevk şeklini yazınız"));
    } else {
        sevkListesi(m_cmbSevkSekli, m_tipler);
        connect(m_cmbSevkSekli, &QComboBox::currentIndexChanged, this, &TfrmSiparisBilgi::sevkSecildi);
        // The index may already be 0 once the model is set, in which case no change signal fires,
        // so the fields are filled by a direct call.
        m_cmbSevkSekli->setCurrentIndex(0);
        sevkSecildi(0);
    }

    m_grpBakiyeTakibi = new QGroupBox(QStringLiteral("Bakiye Takibi"), this);
    m_grpBakiyeTakibi->setObjectName("grpBakiyeTakibi");
    auto *bakiye = new QVBoxLayout(m_grpBakiyeTakibi);
    m_cmbBakiyeTakibi = new QComboBox(m_grpBakiyeTakibi);
    m_cmbBakiyeTakibi->setObjectName("cmbBakiyeTakibi");
    m_cmbBakiyeTakibi->addItem(QStringLiteral("BAKİYE TAKİBİ VAR"), QStringLiteral("BVAR"));
    m_cmbBakiyeTakibi->addItem(QStringLiteral("BAKİYE TAKİBİ YAPILMASIN"), QStringLiteral("BYOK"));
    m_cmbBakiyeTakibi->setCurrentIndex(0);
    bakiye->addWidget(m_cmbBakiyeTakibi);
    dikey->addWidget(m_grpBakiyeTakibi);
    // When the distributor does not track balances, the group stays hidden and secim leaves
    // bakiyeTakibi empty.
    m_grpBakiyeTakibi->setVisible(oturum.ayarlar().BakiyeTakibi);

    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    m_btnTamam = new QPushButton(QStringLiteral("Tamam"), this);
    m_btnTamam->setObjectName("btnTamam");
    m_btnTamam->setDefault(true); // Enter confirms
    m_btnTamam->setMinimumWidth(100);
    dugmeler->addWidget(m_btnTamam);
    dikey->addLayout(dugmeler);

    connect(m_btnTamam, &QPushButton::clicked, this, &TfrmSiparisBilgi::btnTamamClick);
    m_cmbSevkSekli->setFocus();
}

void TfrmSiparisBilgi::sevkSecildi(int satir)
{
    // An index of -1 (no current row) or one past the list clears both fields instead of indexing
    // out of range.
    const bool var = satir >= 0 && satir < m_tipler.size();
    m_txtAciklama->setText(var ? m_tipler[satir].detay : QString());
    m_txtDetay->setText(var ? m_tipler[satir].aciklama : QString());
    // Returns to the start of a long text so its beginning is what is shown.
    m_txtAciklama->setCursorPosition(0);
    m_txtDetay->setCursorPosition(0);
}

void TfrmSiparisBilgi::btnTamamClick()
{
    // Without types the typed text is the choice; with types the first row is no choice.
    const bool secimYok = m_tipler.isEmpty() ? m_cmbSevkSekli->currentText().trimmed().isEmpty()
                                             : m_cmbSevkSekli->currentIndex() <= 0;
    if (secimYok) {
        // The dialog stays open and focus returns to the shipping field, so the user can pick
        // without clicking.
        MesajGoster(QStringLiteral("Lüften Sevk Şeklini seçiniz..."), MesajTuru::Dikkat);
        m_cmbSevkSekli->setFocus();
        return;
    }
    accept();
}

SiparisBilgisi TfrmSiparisBilgi::secim() const
{
    SiparisBilgisi s;
    // Trimmed and cut to 50 characters in both modes; in list mode this is the chosen row's tip.
    s.sevkFirma = m_cmbSevkSekli->currentText().trimmed().left(SevkFirmaUzunlugu);
    if (m_oturum.ayarlar().BakiyeTakibi)
        s.bakiyeTakibi = m_cmbBakiyeTakibi->currentData().toString();
    return s;
}

std::optional<SiparisBilgisi> SiparisBilgisiSor(Oturum &oturum, QWidget *parent)
{
    TfrmSiparisBilgi pencere(oturum, parent);
    // Closing, Escape or any other non-accepted result gives nothing; the dialog lives on the
    // stack, so secim is read before it is destroyed.
    if (pencere.exec() != QDialog::Accepted)
        return std::nullopt;
    return pencere.secim();
}
