#include "TfrmListeMain.h"

#include "app/CalismaSaati.h"
#include "app/YardimciPencereler.h"
#include "common/Mesajlar.h"
#include "common/SurecBayraklari.h"
#include "settings/TProperties.h"
#include "ui/Simgeler.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLibraryInfo>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyleFactory>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

// Work-area pages in their order, each with the toolbar button that brings it to front.
struct SayfaTanimi
{
    const char *sayfa;
    const char *baslik;
    const char *dugme;
    const char *simge; // resource icon; empty: drawn
    bool dugmeGorunur;  // until the settings and the user type decide
};

const SayfaTanimi Sayfalar[] = {
    {"tabArama", "Arama", "btnArama", "system-search", true},
    {"tabSepet", "Sepet", "btnSepet", "", true},
    {"tabSiparis", "Siparişler", "btnSiparis", "document-send", true},
    {"tabStok", "Stok", "btnStok", "emblem-package", true},
    {"tabKampanya", "Kampanya ve Duyurular", "btnKampanya", "starred", false},
    {"tabTeccat", "Katalog", "btnTaccat", "accessories-dictionary", false},
    {"tabFinans", "Finans", "btnFinans", "accessories-calculator", true},
    {"tabSanalPOS", "Sanal Pos", "btnSanalPos", "security-high", false},
    {"tabKatalog", "Kataloglar", "btnKatalog", "emblem-documents", true},
    {"tabPlasiyer", "Plasiyer", "btnPlasiyer", "system-users", false},
    {"tabSatisDestek", "Satış Destek", "btnSatisDestek", "mail-send-receive", false},
    {"TabIade", "İade", "btnIade", "document-revert", false},
};

// Buttons of the second toolbar; each appears when the feature behind it is available.
struct DugmeTanimi
{
    const char *ad;
    const char *baslik;
    const char *simge;
};

const DugmeTanimi YardimciDugmeler[] = {
    {"btnCariRehber", "Cari Rehber", "address-book-new"},
    {"btnMusteriBilgi", "Müşteri Bilgileri", "user-info"},
    {"btnSiparisIslem", "Sipariş İşlemleri", "document-properties"},
    {"btnIstekSikayet", "İstek Öneri", "mail-message-new"},
    {"btnPasswordChange", "Şifre değiştir", "dialog-password"},
    {"btnRemoteDesktop", "Uzaktan Yardım", "preferences-desktop-remote-desktop"},
    {"btnRobot", "Robot Kelime Kayıtları", "tools-check-spelling"},
    {"RzToolButton1", "Kısayol Tuşları", "preferences-desktop-keyboard-shortcuts"},
    {"btnHelp", "Dorvex", "help-about"},
};

struct ZamanlayiciTanimi
{
    const char *ad;
    int aralik;
};

// Every timer starts disabled; the start sequence and the settings load enable them.
const ZamanlayiciTanimi Zamanlayicilar[] = {
    {"tmrTakipListesi", 3600000}, {"tmrReklam", 405000},      {"tmrReklam2", 360000},
    {"tmrSiparisOnay", 60000},    {"tmrYuruyenYazi", 30000},  {"tmrBannerLeft", 18000},
    {"tmrBannerRight", 18000},    {"tmrFooter", 18000},       {"TimerPos", 65000},
    {"TimerVersiyonKontrol", 600000},
};

// Status bar panels: code, name, terminal, condition, telephone, and the settings text.
const int DurumPaneliGenislikleri[] = {160, 380, 100, 80, 150, 0};

QString css(const QColor &renk) { return renk.name(QColor::HexRgb); }

QString dikeyGecis(const QColor &bas, const QColor &son)
{
    return QString("qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2)").arg(css(bas), css(son));
}

QString yatayGecis(const QColor &bas, const QColor &son)
{
    return QString("qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 %1, stop:1 %2)").arg(css(bas), css(son));
}

QToolButton *kucukDugme(const QString &ad, const QString &simge, QWidget *parent)
{
    auto *dugme = new QToolButton(parent);
    dugme->setObjectName(ad);
    dugme->setIcon(Simgeler::simge(simge));
    dugme->setAutoRaise(true);
    dugme->setFixedSize(24, 24);
    return dugme;
}
}

TfrmListeMain::TfrmListeMain(QWidget *parent) : QMainWindow(parent)
{
    setObjectName("TfrmListeMain");
    setWindowTitle("Dorvex B2B");
    setWindowIcon(Simgeler::sepet());
    arayuzuKur();
    FormCreate();
}

TfrmListeMain::~TfrmListeMain()
{
    qApp->removeEventFilter(this);
}

void TfrmListeMain::arayuzuKur()
{
    resize(1280, 800);
    m_tbrMain = anaAracCubugu();
    addToolBar(Qt::TopToolBarArea, m_tbrMain);
    addToolBar(Qt::TopToolBarArea, yardimciAracCubugu());

    auto *merkez = new QWidget(this);
    merkez->setObjectName("pnlMerkez");
    auto *dikey = new QVBoxLayout(merkez);
    dikey->setContentsMargins(0, 0, 0, 0);
    dikey->setSpacing(0);
    dikey->addWidget(musteriAdiCubugu());
    dikey->addWidget(bannerPaneli());

    auto *haber = new QLabel(merkez);
    haber->setObjectName("ledHaber");
    haber->hide();
    dikey->addWidget(haber);

    m_isAlani = new QTabWidget(merkez);
    m_isAlani->setObjectName("pgcWorkArea");
    m_isAlani->tabBar()->hide(); // pages are chosen with the toolbar
    m_isAlani->setDocumentMode(true);
    dikey->addWidget(m_isAlani, 1);
    dikey->addWidget(footerPaneli());
    setCentralWidget(merkez);

    isAlaniSayfalari();
    durumCubugu();
    zamanlayicilar();
    baslangicAdimlari();
}

QToolBar *TfrmListeMain::anaAracCubugu()
{
    auto *cubuk = new QToolBar("Ana Menü", this);
    cubuk->setObjectName("tbrMain");
    cubuk->setMovable(false);
    cubuk->setIconSize(QSize(32, 32));
    cubuk->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_sayfaDugmeleri = new QButtonGroup(this);
    m_sayfaDugmeleri->setExclusive(true);
    for (const SayfaTanimi &t : Sayfalar) {
        auto *dugme = new QToolButton(cubuk);
        dugme->setObjectName(t.dugme);
        dugme->setText(QString::fromUtf8(t.baslik));
        dugme->setIcon(*t.simge ? Simgeler::simge(t.simge) : Simgeler::sepet());
        dugme->setCheckable(true);
        dugme->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        dugme->setMinimumWidth(72);
        m_sayfaDugmeleri->addButton(dugme);
        const QString sayfa = QString::fromLatin1(t.sayfa);
        connect(dugme, &QToolButton::clicked, this, [this, sayfa] { sayfaAc(sayfa); });
        m_dugmeler.insert(dugme->objectName(), cubuk->addWidget(dugme));
        dugmeGoster(dugme->objectName(), t.dugmeGorunur);
    }
    return cubuk;
}

QToolBar *TfrmListeMain::yardimciAracCubugu()
{
    auto *cubuk = new QToolBar("Araçlar", this);
    cubuk->setObjectName("RzToolbar1");
    cubuk->setMovable(false);
    cubuk->setIconSize(QSize(24, 24));
    cubuk->setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (const DugmeTanimi &t : YardimciDugmeler) {
        auto *dugme = new QToolButton(cubuk);
        dugme->setObjectName(t.ad);
        dugme->setText(QString::fromUtf8(t.baslik));
        dugme->setToolTip(QString::fromUtf8(t.baslik));
        dugme->setIcon(Simgeler::simge(t.simge));
        // Each button is shown by the feature that gives it something to do.
        m_dugmeler.insert(dugme->objectName(), cubuk->addWidget(dugme));
        dugmeGoster(dugme->objectName(), false);
    }
    return cubuk;
}

QFrame *TfrmListeMain::musteriAdiCubugu()
{
    auto *cubuk = new QFrame(this);
    cubuk->setObjectName("pnlMusteriAdi");
    cubuk->setFixedHeight(34);
    auto *satir = new QHBoxLayout(cubuk);
    satir->setContentsMargins(12, 2, 12, 2);

    auto *musteri = new QLabel(cubuk);
    musteri->setObjectName("lblMusteriAdi");
    QFont kalin = musteri->font();
    kalin.setBold(true);
    kalin.setPointSizeF(kalin.pointSizeF() + 2);
    musteri->setFont(kalin);
    satir->addWidget(musteri, 1);

    auto *aylik = new QLabel(cubuk);
    aylik->setObjectName("pnlAylikCari");
    aylik->hide();
    satir->addWidget(aylik);

    auto *doviz = new QWidget(cubuk);
    doviz->setObjectName("pnlDoviz");
    auto *dovizSatiri = new QHBoxLayout(doviz);
    dovizSatiri->setContentsMargins(0, 0, 0, 0);
    for (const char *ad : {"pnlEuro", "pnlDolar"}) {
        auto *kur = new QLabel(doviz);
        kur->setObjectName(ad);
        dovizSatiri->addWidget(kur);
    }
    doviz->hide();
    satir->addWidget(doviz);

    auto *temsilci = new QLabel(cubuk);
    temsilci->setObjectName("lblTemsilciAdi");
    satir->addWidget(temsilci);
    return cubuk;
}

QWidget *TfrmListeMain::bannerPaneli()
{
    auto *panel = new QLabel(this);
    panel->setObjectName("pnlBanner");
    panel->setFixedHeight(90);
    panel->setAlignment(Qt::AlignCenter);
    panel->hide();
    kucukDugme("btnPrior", "go-previous", panel);
    kucukDugme("btnNext", "go-next", panel);
    panel->installEventFilter(this);
    return panel;
}

QWidget *TfrmListeMain::footerPaneli()
{
    auto *panel = new QWidget(this);
    panel->setObjectName("pnlFooter");
    auto *satir = new QHBoxLayout(panel);
    satir->setContentsMargins(0, 0, 0, 0);
    auto *resim = new QLabel(panel);
    resim->setObjectName("imgFooter");
    resim->setFixedHeight(70);
    resim->setAlignment(Qt::AlignCenter);
    kucukDugme("btnFooterPrior", "go-previous", resim);
    kucukDugme("btnFooterNext", "go-next", resim);
    resim->installEventFilter(this);
    satir->addWidget(resim);
    panel->hide();
    return panel;
}

void TfrmListeMain::isAlaniSayfalari()
{
    for (const SayfaTanimi &t : Sayfalar) {
        auto *sayfa = new QWidget(m_isAlani);
        sayfa->setObjectName(t.sayfa);
        m_isAlani->addTab(sayfa, QString::fromUtf8(t.baslik));
    }
}

void TfrmListeMain::durumCubugu()
{
    QStatusBar *cubuk = statusBar();
    cubuk->setObjectName("stbMain");
    for (int i = 0; i < 6; ++i) {
        auto *panel = new QLabel(cubuk);
        panel->setObjectName(QString("pnlDurum%1").arg(i));
        if (DurumPaneliGenislikleri[i] > 0)
            panel->setFixedWidth(DurumPaneliGenislikleri[i]);
        cubuk->addWidget(panel, DurumPaneliGenislikleri[i] > 0 ? 0 : 1);
    }
    m_tmrAktif = new CalismaSaati(cubuk);
    cubuk->addPermanentWidget(m_tmrAktif);
}

void TfrmListeMain::zamanlayicilar()
{
    for (const ZamanlayiciTanimi &t : Zamanlayicilar) {
        auto *zamanlayici = new QTimer(this);
        zamanlayici->setObjectName(t.ad);
        zamanlayici->setInterval(t.aralik);
        m_zamanlayicilar << zamanlayici;
    }
}

void TfrmListeMain::baslangicAdimlari()
{
    m_baslangic.ekle(8, "EkranHazirla", [this] {
        EkranHazirla();
        return true;
    });
    m_baslangic.ekle(13, "Pencere başlığı", [this] {
        if (!m_ayarlar->Company.isEmpty())
            setWindowTitle(m_ayarlar->Company);
        return true;
    });
    m_baslangic.ekle(24, "Modal karartma", [this] {
        m_modalKarartma = true;
        return true;
    });
}

void TfrmListeMain::FormCreate()
{
    findChild<QLabel *>("lblTemsilciAdi")->clear();
    m_ayarlar = std::make_unique<TProperties>();
    GorunumYukle();
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState durum) {
        durum == Qt::ApplicationActive ? ActivePrg() : DeactivePrg();
    });
    qApp->installEventFilter(this); // wheel over grids
}

void TfrmListeMain::GorunumYukle()
{
    m_yerlesim.setStorageName(m_ayarlar->CompanyBr());
    m_yerlesim.ekle(this, PropertiesStore::Ozellik::PencereKonumu);
    m_yerlesim.geriYukle();

    const TProperties &a = *m_ayarlar;
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QPalette renkler = QApplication::palette();
    renkler.setColor(QPalette::Window, a.P_FormColor());
    renkler.setColor(QPalette::WindowText, a.P_FormTextColor());
    renkler.setColor(QPalette::Base, a.P_GridFirstColor());
    renkler.setColor(QPalette::AlternateBase, a.P_GridNextColor());
    renkler.setColor(QPalette::Highlight, a.P_GridActiveColor());
    renkler.setColor(QPalette::HighlightedText, a.P_GridActiveTextColor());
    renkler.setColor(QPalette::Button, a.P_FormColor().lighter(104));
    QApplication::setPalette(renkler);

    const QString aracCubugu = dikeyGecis(a.P_TopBarColorStart(), a.P_TopBarColorStop());
    const QString dugme = dikeyGecis(a.P_TopBarButtonColorStart(), a.P_TopBarButtonColorStop());
    setStyleSheet(QString(
        "QToolBar#tbrMain, QToolBar#RzToolbar1, QToolBar#RzToolbar2, QToolBar#RzToolbar3,"
        " QToolBar#RzToolbar4, QToolBar#RzToolbar8 { background: %1; border: none; padding: 3px; spacing: 2px; }"
        " QToolBar#tbrMain QToolButton { color: %2; font-weight: bold; padding: 3px 6px; border: 1px solid transparent; border-radius: 4px; }"
        " QToolBar QToolButton:hover, QToolBar QToolButton:checked { background: %3; border: 1px solid %4; }"
        " QFrame#pnlMusteriAdi { background: %5; border-bottom: 1px solid %6; }"
        " QFrame#pnlMusteriAdi QLabel { color: %7; }"
        " QHeaderView::section { color: %8; }"
        " QLineEdit:focus, QComboBox:focus, QSpinBox:focus, QDoubleSpinBox:focus, QDateEdit:focus,"
        " QPlainTextEdit:focus, QTextEdit:focus { background: %9; }")
                      .arg(aracCubugu, css(a.P_TopBarTextColor()), dugme, css(a.P_TopBarButtonColorStop().darker(130)),
                           yatayGecis(a.P_NameBarColorStart(), a.P_NameBarColorStop()),
                           css(a.P_NameBarColorStop().darker(120)), css(a.P_NameBarTextColor()),
                           css(a.P_HeaderTextColor()), css(a.P_ComponentsFocusColor())));

    // The toolkit's own Turkish texts (standard buttons, context menus, print dialogs).
    auto *ceviri = new QTranslator(qApp);
    if (ceviri->load(QLocale(QLocale::Turkish), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(ceviri);
    else {
        delete ceviri;
        MesajGoster("Hata : Türkçe çeviri dosyası yüklenemedi (qtbase_tr.qm)", 1);
    }
}

void TfrmListeMain::EkranHazirla()
{
    const TProperties &a = *m_ayarlar;
    dugmeGoster("btnSanalPos", a.SanalPos);
    findChild<QWidget *>("pnlDoviz")->setVisible(a.DovizVisible);
}

void TfrmListeMain::dugmeGoster(const QString &ad, bool gorunur)
{
    if (QAction *eylem = m_dugmeler.value(ad))
        eylem->setVisible(gorunur);
}

bool TfrmListeMain::dugmeGorunurMu(const QString &ad) const
{
    QAction *eylem = m_dugmeler.value(ad);
    return eylem && eylem->isVisible();
}

void TfrmListeMain::yardimciPencereleriAyarla(TfrmPreloader *preloader, TFormArkaplan *arkaplan)
{
    m_preloader = preloader;
    m_arkaplan = arkaplan;
}

void TfrmListeMain::sayfaAc(const QString &sayfaAdi)
{
    auto *sayfa = m_isAlani->findChild<QWidget *>(sayfaAdi);
    if (!sayfa)
        return;
    m_isAlani->setCurrentWidget(sayfa);
    for (const SayfaTanimi &t : Sayfalar)
        if (sayfaAdi == QLatin1String(t.sayfa))
            if (auto *dugme = findChild<QToolButton *>(t.dugme))
                dugme->setChecked(true);
}

void TfrmListeMain::oneGetir()
{
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}

void TfrmListeMain::showEvent(QShowEvent *olay)
{
    QMainWindow::showEvent(olay);
    if (m_ilkGosterim) {
        m_ilkGosterim = false;
        // The start sequence runs once the window is on screen, from the event loop.
        QTimer::singleShot(0, this, &TfrmListeMain::FormShow);
    }
}

void TfrmListeMain::FormShow()
{
    m_baslatildi = m_baslangic.calistir();
    if (!m_baslatildi)
        close();
}

bool TfrmListeMain::FormCloseQuery()
{
    if (!SurecBayraklari::OturumAcik)
        return true;

    bool sepetDolu = false;
    if (m_ayarlar->IsSepetSorgu && m_sepetDoluMu) {
        try {
            sepetDolu = m_sepetDoluMu();
        } catch (...) {
            sepetDolu = false; // a basket that cannot be read counts as empty
        }
    }
    if (sepetDolu) {
        if (!SoruSor("Sepetinizde ürün bulunmaktadır. Göndermeden çıkmak istiyormusunuz.")) {
            sayfaAc("tabSepet");
            return false;
        }
    } else if (!SoruSor("Programdan çıkılacak eminmisiniz?.")) {
        return false;
    }
    return true;
}

void TfrmListeMain::closeEvent(QCloseEvent *olay)
{
    if (!m_kapaniyor && !FormCloseQuery()) {
        olay->ignore();
        return;
    }
    if (!m_kapaniyor) {
        m_kapaniyor = true;
        ProgramClose();
    }
    olay->accept();
}

void TfrmListeMain::ProgramClose()
{
    for (QTimer *zamanlayici : std::as_const(m_zamanlayicilar))
        zamanlayici->stop();
    m_tmrAktif->durdur();
    m_yerlesim.kaydet();
    if (m_arkaplan)
        m_arkaplan->hide();
}

void TfrmListeMain::ActivePrg()
{
    m_tmrAktif->baslat();
    SurecBayraklari::UygulamaAktif = true;
}

void TfrmListeMain::DeactivePrg()
{
    m_tmrAktif->durdur();
    SurecBayraklari::UygulamaAktif = false;
}

void TfrmListeMain::ModalBegin()
{
    if (!m_ayarlar->EkrarKarartma || !m_arkaplan)
        return;
    m_arkaplan->setGeometry(screen()->geometry());
    m_arkaplan->show();
    if (QWidget *modal = QApplication::activeModalWidget())
        modal->raise();
}

void TfrmListeMain::ModalEnd()
{
    if (m_ayarlar->EkrarKarartma && m_arkaplan)
        m_arkaplan->hide();
}

void TfrmListeMain::resizeEvent(QResizeEvent *olay)
{
    QMainWindow::resizeEvent(olay);
    FormResize();
}

void TfrmListeMain::FormResize()
{
    // The arrows sit at the right end of the banner and the footer picture.
    auto *banner = findChild<QWidget *>("pnlBanner");
    if (banner->width() >= 250) {
        findChild<QWidget *>("btnNext")->move(banner->width() - 40, (banner->height() - 24) / 2);
        findChild<QWidget *>("btnPrior")->move(banner->width() - 64, (banner->height() - 24) / 2);
    }
    auto *footer = findChild<QWidget *>("imgFooter");
    if (footer->width() >= 900) {
        findChild<QWidget *>("btnFooterPrior")->move(footer->width() - 64, (footer->height() - 24) / 2);
        findChild<QWidget *>("btnFooterNext")->move(footer->width() - 40, (footer->height() - 24) / 2);
    }
}

bool TfrmListeMain::FormMouseWheel(QObject *nesne, QWheelEvent *olay)
{
    auto *alan = qobject_cast<QWidget *>(nesne);
    auto *tablo = alan ? qobject_cast<QTableView *>(alan->parentWidget()) : nullptr;
    if (!tablo || tablo->viewport() != alan)
        return false; // other controls scroll themselves
    tablo->verticalScrollBar()->triggerAction(olay->angleDelta().y() <= 0 ? QAbstractSlider::SliderSingleStepAdd
                                                                          : QAbstractSlider::SliderSingleStepSub);
    olay->accept();
    return true;
}

bool TfrmListeMain::eventFilter(QObject *nesne, QEvent *olay)
{
    switch (olay->type()) {
    case QEvent::Wheel:
        return FormMouseWheel(nesne, static_cast<QWheelEvent *>(olay));
    case QEvent::Resize:
        if (nesne->objectName() == "pnlBanner" || nesne->objectName() == "imgFooter")
            FormResize();
        break;
    case QEvent::WindowBlocked: // a modal dialog opened over the main window
        if (nesne == this && m_modalKarartma)
            ModalBegin();
        break;
    case QEvent::WindowUnblocked:
        if (nesne == this && m_modalKarartma)
            ModalEnd();
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(nesne, olay);
}
