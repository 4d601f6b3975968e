/*
 * A side panel that lists customer cards under a filter bar and reports the customer the user
 * picks. The mode buttons and the search box call modSec, which records the mode and search text
 * and reloads the cards through CariPaneliOkumalari; if the read fails, it rolls both back.
 * dugmeleriGuncelle then checks only the button of the mode in force. A double-click, or Enter on
 * the list, emits cariSecildi with the card's code. The filter bar's style sheet is rebuilt from
 * the palette whenever the palette changes.
 */
#include "orders/CariPaneli.h"

#include "common/Mesajlar.h"
#include "data/VeritabaniHatasi.h"
#include "orders/CariKartlari.h"
#include "session/Oturum.h"
#include "ui/Simgeler.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Checkable so the current mode can stay pressed. TabFocus keeps a mouse click from taking the
// focus away from the list or the search box.
QToolButton *dugme(const QString &ad, const QString &baslik, QWidget *parent)
{
    auto *d = new QToolButton(parent);
    d->setObjectName(ad);
    d->setText(baslik);
    d->setCheckable(true);
    d->setFocusPolicy(Qt::TabFocus);
    d->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return d;
}

} // namespace

CariPaneli::CariPaneli(Oturum &oturum, QWidget *parent) : QWidget(parent), m_oturum(oturum)
{
    setObjectName(QStringLiteral("pnlCari"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);

    auto *dikey = new QVBoxLayout(this);
    dikey->setContentsMargins(0, 0, 0, 0);
    dikey->setSpacing(0);
    // filtreCubugu creates the buttons and the search box, so it must run before the connections
    // below use them.
    dikey->addWidget(filtreCubugu());

    m_kartlar = new CariKartModeli(this);
    m_cvPersons = new QListView(this);
    m_cvPersons->setObjectName(QStringLiteral("cvPersons"));
    m_cvPersons->setModel(m_kartlar);
    m_cvPersons->setItemDelegate(new CariKartCizici(m_cvPersons));
    gorunumuKur();
    dikey->addWidget(m_cvPersons, 1);

    connect(m_btnTumCari, &QToolButton::clicked, this, &CariPaneli::btnTumCariClick);
    connect(m_btnSepetCari, &QToolButton::clicked, this, &CariPaneli::btnSepetCariClick);
    connect(m_btnOnlineCari, &QToolButton::clicked, this, &CariPaneli::btnOnlineCariClick);
    connect(m_btnAraCari, &QToolButton::clicked, this, &CariPaneli::btnAraCariClick);
    connect(m_edtSepetCari, &QLineEdit::returnPressed, this, &CariPaneli::btnAraCariClick);
    connect(m_cvPersons, &QListView::doubleClicked, this, &CariPaneli::kartSecildi);
    // Lets eventFilter see the list's key presses and turn Enter into a selection.
    m_cvPersons->installEventFilter(this);

    // Brings the buttons in line with the initial mode. No cards are read until CariPaneliYukle is
    // called or a mode button is used.
    dugmeleriGuncelle();
    stiliUygula();
}

CariPaneli::~CariPaneli() = default;

QWidget *CariPaneli::filtreCubugu()
{
    auto *cubuk = new QWidget(this);
    cubuk->setObjectName(QStringLiteral("pnlCariFiltre"));
    cubuk->setAttribute(Qt::WA_StyledBackground); // draws its bottom border
    auto *dikey = new QVBoxLayout(cubuk);
    dikey->setContentsMargins(8, 8, 8, 6);
    dikey->setSpacing(6);

    // Tümü, Sepet and Online read as one segmented switch.
    auto *modlar = new QHBoxLayout;
    // Zero spacing lets the three buttons touch; the style sheet drops the middle button's side
    // borders and rounds only the outer corners.
    modlar->setSpacing(0);
    m_btnTumCari = dugme(QStringLiteral("btnTumCari"), QStringLiteral("Tümü"), cubuk);
    m_btnSepetCari = dugme(QStringLiteral("btnSepetCari"), QStringLiteral("Sepet"), cubuk);
    m_btnOnlineCari = dugme(QStringLiteral("btnOnlineCari"), QStringLiteral("Online"), cubuk);
    for (QToolButton *d : {m_btnTumCari, m_btnSepetCari, m_btnOnlineCari})
        modlar->addWidget(d);
    dikey->addLayout(modlar);

    auto *arama = new QHBoxLayout;
    arama->setSpacing(4);
    m_edtSepetCari = new QLineEdit(cubuk);
    m_edtSepetCari->setObjectName(QStringLiteral("edtSepetCari"));
    m_edtSepetCari->setClearButtonEnabled(true);
    arama->addWidget(m_edtSepetCari, 1);
    m_btnAraCari = dugme(QStringLiteral("btnAraCari"), QStringLiteral("Ara"), cubuk);
    // Fixed, unlike the mode buttons, so that the search box takes the spare width.
    m_btnAraCari->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_btnAraCari->setIcon(Simgeler::simge(QStringLiteral("system-search")));
    m_btnAraCari->setIconSize(QSize(16, 16));
    m_btnAraCari->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    arama->addWidget(m_btnAraCari);
    dikey->addLayout(arama);
    return cubuk;
}

void CariPaneli::gorunumuKur()
{
    QListView *v = m_cvPersons;
    v->setViewMode(QListView::ListMode);
    v->setFlow(QListView::TopToBottom);
    v->setResizeMode(QListView::Adjust); // cards follow the panel's width
    // Cards differ in height with the length of the name, so each row is measured on its own.
    v->setUniformItemSizes(false);
    v->setWordWrap(true);
    v->setSpacing(0);
    v->setFrameShape(QFrame::NoFrame);
    v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    v->verticalScrollBar()->setSingleStep(24);
    v->setSelectionMode(QAbstractItemView::SingleSelection);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Mouse tracking and WA_Hover give the delegate State_MouseOver for its hover border.
    v->setMouseTracking(true);
    v->viewport()->setAttribute(Qt::WA_Hover);
    // White cards on the window's colour.
    v->viewport()->setBackgroundRole(QPalette::Window);
}

QSize CariPaneli::sizeHint() const
{
    return QSize(260, 600);
}

void CariPaneli::changeEvent(QEvent *olay)
{
    QWidget::changeEvent(olay);
    // The main window sets the application's palette after the settings are loaded.
    if (olay->type() == QEvent::PaletteChange || olay->type() == QEvent::ApplicationPaletteChange)
        stiliUygula();
}

// The filter bar in the colours of the application's palette.
void CariPaneli::stiliUygula()
{
    // Guards against re-entry: setStyleSheet can bring a palette change back through changeEvent
    // while this function is still running.
    if (m_stilUygulaniyor)
        return;
    m_stilUygulaniyor = true;
    const QPalette &p = palette();
    const QColor zemin = p.color(QPalette::Base);
    const QColor kenar = zemin.darker(128);
    const QColor vurgu = p.color(QPalette::Highlight);
    // %1 is the base colour and %2 the base with darker(128), used for borders. %3 and %4 are the
    // highlight and its text, %5 the text colour, and %6 a slightly darker base for hover.
    setStyleSheet(QStringLiteral(
                      "QWidget#pnlCariFiltre { border-bottom: 1px solid %2; }"
                      " QToolButton { border: 1px solid %2; background: %1; color: %5; padding: 4px 8px; }"
                      " QToolButton:hover { background: %6; }"
                      " QToolButton:checked { background: %3; color: %4; border-color: %3; }"
                      " QToolButton#btnTumCari { border-top-left-radius: 4px; border-bottom-left-radius: 4px; }"
                      " QToolButton#btnSepetCari { border-left: none; border-right: none; }"
                      " QToolButton#btnOnlineCari { border-top-right-radius: 4px; border-bottom-right-radius: 4px; }"
                      " QToolButton#btnAraCari { border-radius: 4px; padding: 3px 8px; }"
                      " QLineEdit#edtSepetCari { border: 1px solid %2; border-radius: 4px; padding: 3px 4px;"
                      " background: %1; color: %5; }"
                      " QLineEdit#edtSepetCari:focus { border-color: %3; }")
                      .arg(zemin.name(), kenar.name(), vurgu.name(), p.color(QPalette::HighlightedText).name(),
                           p.color(QPalette::Text).name(), zemin.darker(106).name()));
    m_stilUygulaniyor = false;
}

CariPaneliOkumalari::Istek CariPaneli::istek() const
{
    // The request carries the mode, the overdue-days setting, the search text and the user's
    // PlasiyerCariKisit.
    return {m_mod, m_oturum.ayarlar().Vade_GecmisGun, m_aranan, m_oturum.kullanici().PlasiyerCariKisit};
}

RehberSorgusu CariPaneli::sorgu() const
{
    return CariPaneliOkumalari::sorgu(istek());
}

void CariPaneli::CariPaneliYukle()
{
    // A public entry that drops the result; a failed read has already been reported to the user.
    yukle();
}

bool CariPaneli::yukle()
{
    // With SepetRehber_HizliCari off, nothing is read and the call counts as success. A mode
    // change therefore still sticks while the cards stay as they are.
    if (!m_oturum.ayarlar().SepetRehber_HizliCari)
        return true;
    QList<CariKarti> kartlar;
    try {
        // The cards are read into a local list first, so a failure leaves the model and the cards
        // on screen untouched.
        kartlar = CariPaneliOkumalari::kartlar(m_oturum.dbSirket(), istek());
    } catch (const VeritabaniHatasi &e) {
        MesajGoster(QStringLiteral("Hata : ") + e.motorMesaji(), MesajTuru::Dikkat);
        return false;
    }
    m_kartlar->doldur(std::move(kartlar));
    // The current customer's card stands out when it is among them.
    const int satir = m_kartlar->satiri(m_oturum.kullanici().CariKodu);
    // satiri gives -1 when the session's customer has no card in this result, and then nothing is
    // selected.
    if (satir >= 0) {
        const QModelIndex i = m_kartlar->index(satir);
        m_cvPersons->setCurrentIndex(i);
        m_cvPersons->scrollTo(i);
    }
    return true;
}

void CariPaneli::modSec(Mod mod, const QString &aranan)
{
    const Mod oncekiMod = m_mod;
    const QString oncekiAranan = m_aranan;
    m_mod = mod;
    m_aranan = aranan;
    // For example, in Sepet mode, clicking Online with a failing read restores Sepet, and
    // dugmeleriGuncelle below unchecks the Online button that the click had toggled on.
    if (!yukle()) {
        // The cards on screen still belong to the previous filter.
        m_mod = oncekiMod;
        m_aranan = oncekiAranan;
    }
    dugmeleriGuncelle();
}

void CariPaneli::btnTumCariClick()
{
    modSec(Mod::Tumu);
}

void CariPaneli::btnSepetCariClick()
{
    modSec(Mod::Sepet);
}

void CariPaneli::btnOnlineCariClick()
{
    modSec(Mod::Online);
}

void CariPaneli::btnAraCariClick()
{
    // An empty search box does not change the mode. Return in the box takes this same path.
    if (m_edtSepetCari->text().isEmpty()) {
        dugmeleriGuncelle(); // a click must not leave Ara looking active
        return;
    }
    modSec(Mod::Ara, m_edtSepetCari->text());
}

void CariPaneli::dugmeleriGuncelle()
{
    m_btnTumCari->setChecked(m_mod == Mod::Tumu);
    m_btnSepetCari->setChecked(m_mod == Mod::Sepet);
    m_btnOnlineCari->setChecked(m_mod == Mod::Online);
    m_btnAraCari->setChecked(m_mod == Mod::Ara);
}

void CariPaneli::kartSecildi(const QModelIndex &index)
{
    // With no current card, e.g. Enter on an empty list, nothing is emitted.
    if (index.isValid())
        emit cariSecildi(index.data(CariKartModeli::KodRolu).toString());
}

bool CariPaneli::eventFilter(QObject *nesne, QEvent *olay)
{
    if (nesne == m_cvPersons && olay->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent *>(olay)->key();
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
            kartSecildi(m_cvPersons->currentIndex());
            // The key is consumed so the view does not also act on it.
            return true;
        }
    }
    return QWidget::eventFilter(nesne, olay);
}
