/*
 * Shows the complementary groups that contain one stock code and turns a double-clicked group into
 * a search criterion for that group's members. The groups are read on the first show into
 * m_gruplar, whose order matches the table rows, so grupSecildi can map a row back to its group
 * id.
 */
#include "catalogue/TfrmTamamlayiciUrun.h"

#include "session/Oturum.h"
#include "ui/UygulamaHatasi.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

TfrmTamamlayiciUrun::TfrmTamamlayiciUrun(Oturum &oturum, const QString &stokKodu, QWidget *parent)
    : QDialog(parent), m_oturum(oturum), m_stokKodu(stokKodu)
{
    setObjectName("TfrmTamamlayiciUrun");
    setWindowTitle(QString());
    resize(460, 300);
    auto *dikey = new QVBoxLayout(this);
    dikey->setContentsMargins(4, 4, 4, 4);
    // A single read-only column; the rows are filled in showEvent.
    m_liste = new QTableWidget(0, 1, this);
    m_liste->setObjectName("view_kataloglar");
    m_liste->setHorizontalHeaderLabels({QStringLiteral("Tamamlayıcı Ürün")});
    m_liste->horizontalHeader()->setStretchLastSection(true);
    m_liste->horizontalHeader()->setFixedHeight(25);
    m_liste->verticalHeader()->hide();
    m_liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_liste->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_liste->setSelectionMode(QAbstractItemView::SingleSelection);
    m_liste->setAlternatingRowColors(true);
    m_liste->setToolTip(QStringLiteral("Grubun ürünlerini listelemek için çift tıklayınız"));
    dikey->addWidget(m_liste);
    connect(m_liste, &QTableWidget::cellDoubleClicked, this, [this](int satir, int) { grupSecildi(satir); });
}

void TfrmTamamlayiciUrun::showEvent(QShowEvent *olay)
{
    QDialog::showEvent(olay);
    if (m_yuklendi)
        return;
    m_yuklendi = true;
    try {
        m_gruplar = TamamlayiciOkumalari::urununGruplari(m_oturum.dbSirket(), m_stokKodu);
    } catch (...) {
        UygulamaHatasi(this, std::current_exception());
    }
    m_liste->setRowCount(int(m_gruplar.size()));
    for (int i = 0; i < m_gruplar.size(); ++i)
        m_liste->setItem(i, 0, new QTableWidgetItem(m_gruplar.at(i).aciklama));
    if (!m_gruplar.isEmpty())
        m_liste->setCurrentCell(0, 0);
}

void TfrmTamamlayiciUrun::grupSecildi(int satir)
{
    // Rows outside m_gruplar are ignored.
    if (satir < 0 || satir >= m_gruplar.size())
        return;
    try {
        const QStringList uyeler = TamamlayiciOkumalari::grupUyeleri(m_oturum.dbSirket(), m_gruplar.at(satir).id);
        // A group without members leaves the dialog open and the criterion as it was.
        if (uyeler.isEmpty())
            return;
        m_kriter = TamamlayiciOkumalari::tamamlayiciKriteri(uyeler);
        // The criterion is set before accept, so kriter() holds it once the dialog returns.
        accept();
    } catch (...) {
        UygulamaHatasi(this, std::current_exception());
    }
}
