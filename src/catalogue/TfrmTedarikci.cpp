/*
 * Lets the user pick a supplier from name cards that run left to right and wrap with the window
 * width. The names are read on the first show only. A typed letter jumps to the first card
 * starting with it, and a click stores that card's text and accepts the dialog.
 */
#include "catalogue/TfrmTedarikci.h"

#include "catalogue/TedarikciOkumalari.h"
#include "session/Oturum.h"
#include "ui/UygulamaHatasi.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QVBoxLayout>

TfrmTedarikci::TfrmTedarikci(Oturum &oturum, QWidget *parent) : QDialog(parent), m_oturum(oturum)
{
    setObjectName("TfrmTedarikci");
    setWindowTitle(QStringLiteral("Tedarikçi Listesi"));
    resize(820, 520);
    auto *dikey = new QVBoxLayout(this);
    dikey->setContentsMargins(6, 6, 6, 6);
    m_kartlar = new QListWidget(this);
    m_kartlar->setObjectName("grdTedarikDBCardView");
    m_kartlar->setViewMode(QListView::IconMode);
    m_kartlar->setFlow(QListView::LeftToRight);
    m_kartlar->setWrapping(true);
    m_kartlar->setResizeMode(QListView::Adjust);
    m_kartlar->setMovement(QListView::Static);
    m_kartlar->setUniformItemSizes(true);
    // Each grid cell is 8 px wider and taller than a card's size hint, leaving room for the
    // stylesheet's item margin.
    m_kartlar->setGridSize(QSize(KartGenisligi + 8, 46));
    m_kartlar->setSpacing(0);
    m_kartlar->setMouseTracking(true);
    m_kartlar->setStyleSheet(QStringLiteral(
        "QListWidget { background: #eef2f7; border: none; }"
        "QListWidget::item { background: #ffffff; border: 1px solid #c5cfdc; border-radius: 4px; margin: 3px;"
        " padding: 4px; color: #1f3b5a; font-weight: bold; }"
        "QListWidget::item:hover { border-color: #2f6db5; background: #f3f8ff; }"
        "QListWidget::item:selected { background: #2f6db5; color: white; border-color: #2f6db5; }"));
    // The list passes the keys it does not use (letters) on to the window.
    m_kartlar->installEventFilter(this);
    dikey->addWidget(m_kartlar);
    connect(m_kartlar, &QListWidget::itemClicked, this, &TfrmTedarikci::kartTiklandi);
}

void TfrmTedarikci::showEvent(QShowEvent *olay)
{
    QDialog::showEvent(olay);
    if (m_yuklendi)
        return;
    m_yuklendi = true;
    try {
        for (const QString &marka : TedarikciOkumalari::tedarikciListesi(m_oturum.dbSirket())) {
            auto *kart = new QListWidgetItem(marka, m_kartlar);
            kart->setSizeHint(QSize(KartGenisligi, 38));
            kart->setTextAlignment(Qt::AlignCenter);
            kart->setToolTip(marka);
        }
    } catch (...) {
        UygulamaHatasi(this, std::current_exception());
    }
}

bool TfrmTedarikci::eventFilter(QObject *nesne, QEvent *olay)
{
    // Key releases on the list are also passed to the dialog's own handler; returning false lets
    // the list still process them.
    if (nesne == m_kartlar && olay->type() == QEvent::KeyRelease) {
        keyReleaseEvent(static_cast<QKeyEvent *>(olay));
        return false;
    }
    return QDialog::eventFilter(nesne, olay);
}

void TfrmTedarikci::keyReleaseEvent(QKeyEvent *olay)
{
    // Only a printable first character is used, upper-cased: pressing 'b' looks for names starting
    // with 'B'.
    if (!olay->text().isEmpty() && olay->text().at(0).isPrint())
        harfeGit(olay->text().left(1).toUpper());
    QDialog::keyReleaseEvent(olay);
}

void TfrmTedarikci::harfeGit(const QString &harf)
{
    for (int i = 0; i < m_kartlar->count(); ++i) {
        QListWidgetItem *kart = m_kartlar->item(i);
        // The match is case-sensitive against the upper-cased letter, so names beginning with a
        // lower-case letter do not match. The first match is scrolled to the top, and no match
        // changes nothing.
        if (kart->text().startsWith(harf, Qt::CaseSensitive)) {
            m_kartlar->setCurrentItem(kart);
            m_kartlar->scrollToItem(kart, QAbstractItemView::PositionAtTop);
            return;
        }
    }
}

void TfrmTedarikci::kartTiklandi(QListWidgetItem *kart)
{
    // The name is stored before accept, so it is set by the time the dialog returns.
    m_secilen = kart->text();
    accept();
}
