/*
 * Builds the OEM inner page: two bold, sunken, mouse-selectable labels over a one-column grid.
 * goster sets the labels and gives the grid model the query returned by
 * UrunDetayOkumalari::oemNumaralari. temizle empties both labels and closes the model.
 */
#include "catalogue/OemSayfasi.h"

#include "catalogue/UrunDetayOkumalari.h"
#include "data/Sorgu.h"
#include "ui/izgara/Izgara.h"
#include "ui/izgara/IzgaraModeli.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

OemSayfasi::OemSayfasi(QWidget *parent) : QWidget(parent)
{
    setObjectName("tabOemNumaralari");
    auto *dikey = new QVBoxLayout(this);
    dikey->setContentsMargins(0, 2, 0, 0);
    dikey->setSpacing(2);

    auto *ust = new QHBoxLayout;
    ust->setSpacing(2);
    m_pnlStokKodu = new QLabel(this);
    m_pnlStokKodu->setObjectName("pnlStokKodu");
    // The code panel keeps a fixed width, and the name panel takes the remaining room (stretch 1).
    m_pnlStokKodu->setFixedWidth(180);
    m_pnlStokAdi = new QLabel(this);
    m_pnlStokAdi->setObjectName("pnlStokAdi");
    for (QLabel *panel : {m_pnlStokKodu, m_pnlStokAdi}) {
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->setMinimumHeight(26);
        panel->setTextInteractionFlags(Qt::TextSelectableByMouse);
        QFont kalin = panel->font();
        kalin.setBold(true);
        panel->setFont(kalin);
        panel->setContentsMargins(6, 0, 6, 0);
    }
    ust->addWidget(m_pnlStokKodu);
    ust->addWidget(m_pnlStokAdi, 1);
    dikey->addLayout(ust);

    m_izgara = new Izgara(this);
    QTableView *gorunum = m_izgara->gorunum();
    gorunum->setObjectName("grdOEMView");
    IzgaraKolonu kolon;
    kolon.alan = QStringLiteral("BILGI");
    kolon.baslik = QStringLiteral("Oem Numaraları");
    kolon.genislik = 800;
    m_izgara->kolonEkle(kolon);
    // A long text wraps within the column, its row growing with it; both scroll bars as needed.
    gorunum->setWordWrap(true);
    // Rows size to their contents so that wrapped text is shown whole; with a fixed height, only
    // the first line would show.
    gorunum->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    gorunum->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    gorunum->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    dikey->addWidget(m_izgara, 1);
}

void OemSayfasi::goster(Baglanti &db, const QString &stokKodu, const QString &stokAdi)
{
    m_pnlStokKodu->setText(stokKodu);
    m_pnlStokAdi->setText(stokAdi);
    // A new query is opened on each call, so the list is never reused from an earlier product.
    m_izgara->model()->ac(UrunDetayOkumalari::oemNumaralari(db, stokKodu));
}

void OemSayfasi::temizle()
{
    m_pnlStokKodu->clear();
    m_pnlStokAdi->clear();
    m_izgara->model()->kapat();
}
