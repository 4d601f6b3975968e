/*
 * Two web-based pages of the catalogue area. KatalogSayfasi puts a list of catalogue names beside
 * a web view: actKatalogExecute fills the list from the company database, and a double-click on a
 * row opens that row's hidden address column in the view. TeccatSayfasi holds one web view that
 * loads the session's catalogue address the first time the page is shown, and a button that
 * reloads it.
 */
#include "catalogue/KatalogSayfalari.h"

#include "catalogue/UrunDetayOkumalari.h"
#include "data/Sorgu.h"
#include "session/Oturum.h"
#include "settings/TProperties.h"
#include "ui/UygulamaHatasi.h"
#include "ui/WebGorunum.h"
#include "ui/izgara/Izgara.h"
#include "ui/izgara/IzgaraModeli.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

KatalogSayfasi::KatalogSayfasi(Oturum &oturum, QWidget *parent) : QWidget(parent), m_oturum(oturum)
{
    setObjectName("pnlKatalog");
    auto *yerlesim = new QHBoxLayout(this);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    auto *bolucu = new QSplitter(Qt::Horizontal, this);
    bolucu->setObjectName("splKatalog");
    yerlesim->addWidget(bolucu);

    m_liste = new Izgara(bolucu);
    m_liste->gorunum()->setObjectName("view_kataloglar");
    IzgaraKolonu baslik;
    baslik.alan = QStringLiteral("katalogisim");
    baslik.baslik = QStringLiteral("Katalog Adresleri");
    baslik.genislik = 220;
    m_liste->kolonEkle(baslik);
    IzgaraKolonu adres;
    adres.alan = QStringLiteral("katalogadres");
    adres.baslik = QStringLiteral("Adres");
    // The address stays in the model as a hidden column so a double-click can read it by field
    // name without showing it.
    adres.gorunur = false;
    m_liste->kolonEkle(adres);
    m_liste->setMinimumWidth(180);

    m_web = new WebGorunum(bolucu);
    m_web->setObjectName("webKatalog");
    bolucu->addWidget(m_liste);
    bolucu->addWidget(m_web);
    // The web view takes any extra width on resize; 240 and 900 are only the starting split.
    bolucu->setStretchFactor(1, 1);
    bolucu->setSizes({240, 900});

    // Only the row is passed on; view_kataloglarDblClick checks it against the model.
    connect(m_liste->gorunum(), &QTableView::doubleClicked, this,
            [this](const QModelIndex &hucre) { view_kataloglarDblClick(hucre.row()); });
}

void KatalogSayfasi::actKatalogExecute()
{
    try {
        m_liste->model()->ac(UrunDetayOkumalari::kataloglar(m_oturum.dbSirket()));
    } catch (...) {
        // A failed query is reported through UygulamaHatasi instead of leaving the slot with an
        // exception.
        UygulamaHatasi(this, std::current_exception());
    }
}

bool KatalogSayfasi::view_kataloglarDblClick(int satir)
{
    // Rows outside the model open nothing and return false.
    if (satir < 0 || satir >= m_liste->model()->rowCount())
        return false;
    return webAdresiAc(m_web, m_liste->model()->deger(satir, QStringLiteral("katalogadres")).toString());
}

void KatalogSayfasi::duzenDeposunaEkle(PropertiesStore &depo)
{
    m_liste->duzenDeposunaEkle(depo);
}

TeccatSayfasi::TeccatSayfasi(Oturum &oturum, QWidget *parent) : QWidget(parent), m_oturum(oturum)
{
    setObjectName("pnlTeccat");
    auto *dikey = new QVBoxLayout(this);
    dikey->setContentsMargins(0, 2, 0, 0);
    dikey->setSpacing(2);
    auto *ust = new QHBoxLayout;
    ust->setContentsMargins(4, 0, 4, 0);
    m_yenile = new QPushButton(QStringLiteral("Sayfayı Yenile"), this);
    m_yenile->setObjectName("btnTeccatRefresh");
    ust->addWidget(m_yenile);
    ust->addStretch(1);
    dikey->addLayout(ust);
    m_web = new WebGorunum(this);
    m_web->setObjectName("webTeccat");
    dikey->addWidget(m_web, 1);
    connect(m_yenile, &QPushButton::clicked, this, &TeccatSayfasi::btnTeccatRefreshClick);
}

void TeccatSayfasi::showEvent(QShowEvent *olay)
{
    QWidget::showEvent(olay);
    tabTeccatShow();
}

void TeccatSayfasi::tabTeccatShow()
{
    // The address loads only once; later shows leave the page as it is, and only the refresh
    // button reloads it.
    if (m_yuklendi)
        return;
    m_yuklendi = true;
    webAdresiAc(m_web, m_oturum.ayarlar().katalogAdresi);
}

void TeccatSayfasi::btnTeccatRefreshClick()
{
    // Before the first load, the refresh button does that first load instead of reloading an empty
    // view.
    if (!m_yuklendi)
        return tabTeccatShow();
    m_web->yenile();
}
