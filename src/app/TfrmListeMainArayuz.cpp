/*
 * Builds the main window's widget tree from the fixed tables at the top: the two toolbars, the
 * customer-name bar, the banner, the work-area pages, the footer, the status bar and the timers.
 * arayuzuKur runs the steps in a set order, because later steps look up widgets that earlier steps
 * created, by object name or through member pointers. Every toolbar button is registered in
 * m_dugmeler with the QAction that holds it in its toolbar, and each page button is also kept in
 * m_sayfaDugmesi under its page's name. GorunumYukle is separate: it restores stored layouts, then
 * applies the settings' colours as a palette and style sheet, and loads the toolkit's Turkish
 * texts.
 */
#include "TfrmListeMain.h"

#include "app/CalismaSaati.h"
#include "catalogue/AramaSayfasi.h"
#include "catalogue/KatalogSayfalari.h"
#include "common/Mesajlar.h"
#include "login/TemsilciKarti.h"
#include "login/TfrmUserPasswordChange.h"
#include "session/Oturum.h"
#include "settings/TProperties.h"
#include "ui/Simgeler.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLibraryInfo>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QStyleFactory>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>
#include <QVBoxLayout>

// Building the main window's widgets and giving them the edition's look.

namespace {

// Work-area pages in their order, each with the toolbar button that brings it to front.
struct SayfaTanimi
{
    // sayfa is the placeholder page's object name and the key for m_sayfaDugmesi and sayfaAc;
    // baslik is both the button text and the tab title; dugme is the button's object name and its
    // key in m_dugmeler.
    const char *sayfa;
    const char *baslik;
    const char *dugme;
    const char *simge; // resource icon; empty: drawn
    bool dugmeGorunur;  // until the settings and the user type decide; shown only once the
                        // page has content (sayfaYerlestir)
};

// anaAracCubugu and isAlaniSayfalari both walk this array from the start, so its order is both the
// toolbar's button order and the tab order.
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

// Buttons of the second toolbar; each appears when the feature behind it is available (a
// button without an action is never shown).
struct DugmeTanimi
{
    // ad is the button's object name, by which eylemler finds it with findChild, and its key in
    // m_dugmeler; baslik serves as both text and tooltip because this bar shows icons only.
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

// aralik goes to QTimer::setInterval, so it is in milliseconds: 3600000 is one hour, 60000 one
// minute.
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

// A status-bar panel: its usual width while there is room, narrower on a small screen (the
// text is cut rather than the window pushed past the screen's edge).
class DurumPaneli : public QLabel
{
public:
    // A width of 0 means no set width; the panel then keeps the label's own size hint.
    DurumPaneli(int genislik, QWidget *parent) : QLabel(parent), m_genislik(genislik) {}
    // Asks for the table width at the label's natural height, so a 160 panel asks for 160 pixels
    // however long its text is.
    QSize sizeHint() const override
    {
        const QSize dogal = QLabel::sizeHint();
        return m_genislik > 0 ? QSize(m_genislik, dogal.height()) : dogal;
    }
    QSize minimumSizeHint() const override
    {
        // The layout may squeeze a panel down to its width capped at EnDar: 160 gives 50, 80 gives
        // 50, and 0 gives 0, so the stretching settings-text panel can shrink away entirely.
        return QSize(m_genislik > 0 ? qMin(m_genislik, EnDar) : 0, QLabel::minimumSizeHint().height());
    }

private:
    static constexpr int EnDar = 50;
    int m_genislik;
};

// HexRgb yields "#rrggbb", so any alpha in a settings colour is dropped from the style sheet.
QString css(const QColor &renk) { return renk.name(QColor::HexRgb); }

// The gradient runs from bas at the top to son at the bottom; yatayGecis below does the same from
// left to right.
QString dikeyGecis(const QColor &bas, const QColor &son)
{
    return QString("qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2)").arg(css(bas), css(son));
}

QString yatayGecis(const QColor &bas, const QColor &son)
{
    return QString("qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 %1, stop:1 %2)").arg(css(bas), css(son));
}

// The button is a child of parent but is put in no layout; the callers here discard the returned
// pointer, so the parent owns it.
QToolButton *kucukDugme(const QString &ad, const QString &simge, const QString &ipucu, QWidget *parent)
{
    auto *dugme = new QToolButton(parent);
    dugme->setObjectName(ad);
    dugme->setToolTip(ipucu);
    dugme->setIcon(Simgeler::simge(simge));
    dugme->setAutoRaise(true);
    dugme->setFixedSize(24, 24);
    return dugme;
}
}

// Toolbars come first because eylemler finds their buttons by name; isAlaniSayfalari must run
// before eylemler, which connects Ctrl+F to the search page it creates.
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
    // Remains the tab texts even though the bar never shows them.
    m_isAlani->tabBar()->hide(); // pages are chosen with the toolbar
    m_isAlani->setDocumentMode(true);
    // Stretch 1 gives the work area all the height the fixed-height bars leave.
    dikey->addWidget(m_isAlani, 1);
    dikey->addWidget(footerPaneli());
    setCentralWidget(merkez);

    isAlaniSayfalari();
    eylemler();
    durumCubugu();
    zamanlayicilar();
    baslangicAdimlari();
}

void TfrmListeMain::eylemler()
{
    m_ackCariSecim = new QAction(QStringLiteral("Cari Rehber"), this);
    m_ackCariSecim->setObjectName("ackCariSecim");
    m_ackCariSecim->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_F1), QKeySequence(Qt::CTRL | Qt::Key_1)});
    // The two shortcuts fire from any window of the program, not only while this one has focus.
    m_ackCariSecim->setShortcutContext(Qt::ApplicationShortcut);
    m_ackCariSecim->setEnabled(false); // the start sequence offers it to whom it concerns
    addAction(m_ackCariSecim);
    connect(m_ackCariSecim, &QAction::triggered, this, &TfrmListeMain::ackCariSecimExecute);
    // The button triggers the action, so the button and both shortcuts share one path to
    // ackCariSecimExecute.
    connect(findChild<QToolButton *>("btnCariRehber"), &QToolButton::clicked, m_ackCariSecim, &QAction::trigger);
    dugmeHazir("btnCariRehber");
    // The login's password change, which the user may leave without changing anything.
    connect(findChild<QToolButton *>("btnPasswordChange"), &QToolButton::clicked, this, [this] {
        // A modal dialog on the stack, destroyed as soon as exec returns.
        TfrmUserPasswordChange degisim(false, m_oturum, this);
        degisim.exec();
    });
    dugmeHazir("btnPasswordChange");
    // Unlike the other second-toolbar buttons, which start not offered, this one is made ready and
    // offered here.
    dugmeGoster("btnPasswordChange", true);
    // Created empty and owned by the window.
    m_plasiyerListesi = new QStandardItemModel(this);

    auto *hizliArama = new QAction(QStringLiteral("Hızlı Arama"), this);
    hizliArama->setObjectName("ackHizliArama");
    hizliArama->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    addAction(hizliArama);
    // Connected to the search page object itself, so Ctrl+F runs its quick search whichever page
    // is in front; m_aramaSayfasi must already exist.
    connect(hizliArama, &QAction::triggered, m_aramaSayfasi, &AramaSayfasi::ackHizliAramaExecute);
    addAction(m_aramaSayfasi->temizleKomutu()); // F3 while any page is in front
}

QToolBar *TfrmListeMain::anaAracCubugu()
{
    auto *cubuk = new QToolBar("Ana Menü", this);
    cubuk->setObjectName("tbrMain");
    cubuk->setMovable(false);
    cubuk->setIconSize(QSize(32, 32));
    cubuk->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_sayfaDugmeleri = new QButtonGroup(this);
    // Checking one page button unchecks the previous one, so only one page shows pressed at a
    // time.
    m_sayfaDugmeleri->setExclusive(true);
    for (const SayfaTanimi &t : Sayfalar) {
        auto *dugme = new QToolButton(cubuk);
        dugme->setObjectName(t.dugme);
        dugme->setText(QString::fromUtf8(t.baslik));
        // tabSepet is the only row with an empty icon name, so it gets the drawn basket icon.
        dugme->setIcon(*t.simge ? Simgeler::simge(t.simge) : Simgeler::sepet());
        dugme->setCheckable(true);
        dugme->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        dugme->setMinimumWidth(72);
        m_sayfaDugmeleri->addButton(dugme);
        const QString sayfa = QString::fromLatin1(t.sayfa);
        m_sayfaDugmesi.insert(sayfa, dugme);
        // The page name is captured by value, so each button opens its own page.
        connect(dugme, &QToolButton::clicked, this, [this, sayfa] { sayfaAc(sayfa); });
        dugme->setToolTip(dugme->text());
        DugmeDurumu durum;
        // The toolbar hands back the QAction that holds the widget in it; showing and hiding go
        // through this action rather than the button.
        durum.eylem = cubuk->addWidget(dugme);
        durum.sunulur = t.dugmeGorunur;
        m_dugmeler.insert(dugme->objectName(), durum);
        // Applies the button's stored conditions right after it is registered.
        dugmeyiGuncelle(dugme->objectName());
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
        DugmeDurumu durum;
        durum.eylem = cubuk->addWidget(dugme);
        // Every second-toolbar button starts not offered until a feature offers it.
        durum.sunulur = false;
        m_dugmeler.insert(dugme->objectName(), durum);
        dugmeyiGuncelle(dugme->objectName());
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
    // Bold and two points larger than the label's default font.
    kalin.setPointSizeF(kalin.pointSizeF() + 2);
    musteri->setFont(kalin);
    satir->addWidget(musteri, 1);

    satir->addWidget(new TemsilciKarti(cubuk));
    return cubuk;
}

QWidget *TfrmListeMain::bannerPaneli()
{
    auto *panel = new QLabel(this);
    panel->setObjectName("pnlBanner");
    panel->setFixedHeight(90);
    panel->setAlignment(Qt::AlignCenter);
    // Starts hidden; the window's own eventFilter receives the banner's events.
    panel->hide();
    kucukDugme("btnPrior", "go-previous", QStringLiteral("Önceki"), panel);
    kucukDugme("btnNext", "go-next", QStringLiteral("Sonraki"), panel);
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
    kucukDugme("btnFooterPrior", "go-previous", QStringLiteral("Önceki"), resim);
    kucukDugme("btnFooterNext", "go-next", QStringLiteral("Sonraki"), resim);
    // As with the banner, the window filters the footer image's events; the whole footer starts
    // hidden.
    resim->installEventFilter(this);
    satir->addWidget(resim);
    panel->hide();
    return panel;
}

void TfrmListeMain::isAlaniSayfalari()
{
    for (const SayfaTanimi &t : Sayfalar) {
        // An empty placeholder for each table row; features put their content into it later
        // through sayfaYerlestir.
        auto *sayfa = new QWidget(m_isAlani);
        sayfa->setObjectName(t.sayfa);
        m_isAlani->addTab(sayfa, QString::fromUtf8(t.baslik));
    }
    // Found by object name among the work area's descendants.
    QWidget *arama = m_isAlani->findChild<QWidget *>("tabArama");
    m_aramaSayfasi = new AramaSayfasi(m_oturum, arama);
    connect(m_aramaSayfasi, &AramaSayfasi::oneGetirIstendi, this, [this] { sayfaAc(QStringLiteral("tabArama")); });
    sayfaYerlestir(QStringLiteral("tabArama"), m_aramaSayfasi);
    urunDetaylariniKur();
    siparisEklemeyiKur();
    sepetSayfasiniKur();
    muadilSiparisiKur();
    sanalPosSayfasiniKur();
    finansSayfasiniKur();
    // Compares against the placeholder, not the AramaSayfasi, because the tab widget's current
    // widget is the placeholder page.
    connect(m_isAlani, &QTabWidget::currentChanged, this, [this, arama] {
        if (m_isAlani->currentWidget() == arama)
            tabAramaShow();
    });
}

void TfrmListeMain::durumCubugu()
{
    QStatusBar *cubuk = statusBar();
    cubuk->setObjectName("stbMain");
    // 6 is the number of entries in DurumPaneliGenislikleri; the panels are named pnlDurum0 to
    // pnlDurum5.
    for (int i = 0; i < 6; ++i) {
        auto *panel = new DurumPaneli(DurumPaneliGenislikleri[i], cubuk);
        panel->setObjectName(QString("pnlDurum%1").arg(i));
        // Fixed-width panels get a maximum width and no stretch; the width-0 panel gets stretch 1
        // and takes whatever room is left.
        if (DurumPaneliGenislikleri[i] > 0)
            panel->setMaximumWidth(DurumPaneliGenislikleri[i]);
        cubuk->addWidget(panel, DurumPaneliGenislikleri[i] > 0 ? 0 : 1);
    }
    // A permanent widget sits at the bar's right end and is not hidden by temporary status
    // messages.
    m_tmrAktif = new CalismaSaati(m_oturum.calismaSuresi(), cubuk);
    cubuk->addPermanentWidget(m_tmrAktif);
}

void TfrmListeMain::zamanlayicilar()
{
    // Only the name and interval are set; none is started or connected here.
    for (const ZamanlayiciTanimi &t : Zamanlayicilar) {
        auto *zamanlayici = new QTimer(this);
        zamanlayici->setObjectName(t.ad);
        zamanlayici->setInterval(t.aralik);
        m_zamanlayicilar << zamanlayici;
    }
}

void TfrmListeMain::GorunumYukle()
{
    // The stored layout is kept under the company name from the settings.
    m_yerlesim.setStorageName(m_ayarlar.CompanyBr());
    m_yerlesim.ekle(this, PropertiesStore::Ozellik::PencereKonumu);
    // Both pages are dereferenced, so they must already have been created; all of them are
    // registered before geriYukle restores them.
    m_aramaSayfasi->duzenDeposunaEkle(m_yerlesim);
    m_katalogSayfasi->duzenDeposunaEkle(m_yerlesim);
    m_yerlesim.geriYukle();

    const TProperties &a = m_ayarlar;
    // Fusion is used so the palette colours below are honoured.
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QPalette renkler = QApplication::palette();
    renkler.setColor(QPalette::Window, a.P_FormColor());
    renkler.setColor(QPalette::WindowText, a.P_FormTextColor());
    renkler.setColor(QPalette::Base, a.P_GridFirstColor());
    renkler.setColor(QPalette::AlternateBase, a.P_GridNextColor());
    renkler.setColor(QPalette::Highlight, a.P_GridActiveColor());
    renkler.setColor(QPalette::HighlightedText, a.P_GridActiveTextColor());
    // lighter(104) makes the button colour 4% brighter than the form colour.
    renkler.setColor(QPalette::Button, a.P_FormColor().lighter(104));
    QApplication::setPalette(renkler);

    const QString aracCubugu = dikeyGecis(a.P_TopBarColorStart(), a.P_TopBarColorStop());
    const QString dugme = dikeyGecis(a.P_TopBarButtonColorStart(), a.P_TopBarButtonColorStop());
    // The arguments fill %1 to %9 in order: the toolbar gradient, main-bar button text, the button
    // gradient for hover and checked, its border (darker by 130), the name-bar gradient, its
    // bottom border (darker by 120), name-bar text, header text and the focus background.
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
    // Looks for qtbase_tr.qm in the toolkit's translations folder, built from the prefix, the "_"
    // separator and the Turkish locale name.
    if (ceviri->load(QLocale(QLocale::Turkish), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(ceviri);
    else {
        // Deleted rather than left under qApp, since it is never installed; the program continues
        // with the toolkit's default texts.
        delete ceviri;
        MesajGoster("Hata : Türkçe çeviri dosyası yüklenemedi (qtbase_tr.qm)", MesajTuru::Dikkat);
    }
}
