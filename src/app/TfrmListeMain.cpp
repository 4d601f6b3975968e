/*
 * The main list window. It wires the customer picker, the data module's rights signal and
 * application-wide hooks. On its first show it runs a numbered start sequence: baslangicAdimlari
 * fills m_baslangic, and FormShow runs it and closes the window if a step returns false. A toolbar
 * action is visible only while its hazir, sunulur and yetkili flags are all set, and
 * sayfaYerlestir reapplies rights already in force, so pages and rights may arrive in either
 * order. Closing asks once through FormCloseQuery, then ProgramClose stops timers and the
 * connection.
 */
#include "TfrmListeMain.h"

#include "finance/FinansSayfasi.h"

#include "app/CalismaSaati.h"
#include "app/UygulamaHatasiBaglantisi.h"
#include "catalogue/AramaSayfasi.h"
#include "ui/YardimciPencereler.h"
#include "ui/MasaustuUyarisi.h"
#include "common/HataGunlugu.h"
#include "common/Mesajlar.h"
#include "common/SurecBayraklari.h"
#include "ui/UygulamaHatasi.h"
#include "login/MusteriSecimi.h"
#include "login/TStokBilgi.h"
#include "session/Oturum.h"
#include "data/VarlikKanali.h"
#include "data/VeritabaniHatasi.h"
#include "session/TProgramUser.h"
#include "settings/TProperties.h"
#include "ui/Simgeler.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QLabel>
#include <QScreen>
#include <QStackedWidget>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

TfrmListeMain::TfrmListeMain(Oturum &oturum, QWidget *parent)
    : QMainWindow(parent), m_oturum(oturum), m_ayarlar(oturum.ayarlar()), m_kullanici(oturum.kullanici()),
      m_veri(oturum.veri())
{
    setObjectName("TfrmListeMain");
    setWindowTitle("Dorvex B2B");
    setWindowIcon(Simgeler::sepet());
    m_musteriSecimi = new MusteriSecimi(m_oturum, this);
    // The interface is built before FormCreate, which looks controls up by name with findChild and
    // dereferences them unchecked.
    arayuzuKur();
    connect(m_musteriSecimi, &MusteriSecimi::musteriDegisti, this, &TfrmListeMain::musteriGoster);
    connect(m_musteriSecimi, &MusteriSecimi::secimAcik, this, &TfrmListeMain::cariSecimiGoster);
    connect(m_musteriSecimi, &MusteriSecimi::secimBitti, this, &TfrmListeMain::vadeUyarisi);
    connect(m_musteriSecimi, &MusteriSecimi::secimBitti, this, &TfrmListeMain::ozelYaslandirma);
    connect(&m_veri, &TDataListeModul::yetkilerYuklendi, this, &TfrmListeMain::yetkileriUygula);
    FormCreate();
}

TfrmListeMain::~TfrmListeMain()
{
    // This undoes the hooks FormCreate installed, so the error handler, the alert click and the
    // application-wide filter never call into a destroyed window.
    UygulamaHatasiKaldir();
    PopupTiklamaAyarla(nullptr);
    qApp->removeEventFilter(this);
}

// Steps run in the order of their numbers, and a step returning false stops the sequence. Most
// steps do nothing without an open session, so the window still comes up without a login. The
// search page inserts its own steps between 10 and 13.
void TfrmListeMain::baslangicAdimlari()
{
    m_baslangic.ekle(5, "AyarlarYukle", [this] {
        if (SurecBayraklari::OturumAcik) // the settings table is read over the login's connection
            AyarlarYukle();
        return true;
    });
    m_baslangic.ekle(6, "Müşteri seçimi", [this] {
        if (!SurecBayraklari::OturumAcik || m_musteriSecimi->baslangicSecimi())
            return true;
        // A representative who picks no customer has nothing to work on: the program ends
        // without the exit question.
        SurecBayraklari::OturumAcik = false;
        // Clearing OturumAcik makes FormCloseQuery return true at once when FormShow closes the
        // window.
        return false;
    });
    m_baslangic.ekle(7, "ProgramAktifMi", [this] {
        // A false result here stops the start and closes the window.
        return !SurecBayraklari::OturumAcik || ProgramAktifMi(m_kullanici.KullaniciTipi);
    });
    m_baslangic.ekle(8, "EkranHazirla", [this] {
        EkranHazirla();
        return true;
    });
    m_baslangic.ekle(9, "PlasiyerListesiYukle", [this] {
        if (SurecBayraklari::OturumAcik)
            PlasiyerListesiYukle();
        return true;
    });
    m_baslangic.ekle(10, "AppUserKontrol", [this] {
        if (SurecBayraklari::OturumAcik)
            AppUserKontrol();
        return true;
    });
    m_aramaSayfasi->baslangicAdimlariniEkle(m_baslangic);
    m_baslangic.ekle(13, "Pencere başlığı", [this] {
        if (!m_ayarlar.Company.isEmpty())
            setWindowTitle(m_ayarlar.Company);
        return true;
    });
    m_baslangic.ekle(15, "VadeKontrol", [this] {
        if (SurecBayraklari::OturumAcik)
            vadeUyarisi();
        return true;
    });
    m_baslangic.ekle(17, "Yetkiler ve kilit mesajları", [this] {
        if (SurecBayraklari::OturumAcik)
            yetkiVeKilitMesajlari();
        return true;
    });
    m_baslangic.ekle(19, "tmrKontrol", [this] {
        // The data module's keep-alive: the session's "last seen" mark, and the presence
        // channel where the edition has it.
        if (SurecBayraklari::OturumAcik)
            m_veri.KontrolBaslat();
        return true;
    });
    // This is set last, so the dialogs of the start steps (customer choice, due-date warnings)
    // open without the screen being dimmed.
    m_baslangic.ekle(24, "Modal karartma", [this] {
        m_modalKarartma = true;
        return true;
    });
}

void TfrmListeMain::FormCreate()
{
    findChild<QLabel *>("lblTemsilciAdi")->clear();
    GorunumYukle();
    m_stokBilgi = std::make_unique<TStokBilgi>();
    // The working clock counts only while the application is active: ActivePrg starts it and
    // DeactivePrg stops it.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState durum) {
        durum == Qt::ApplicationActive ? ActivePrg() : DeactivePrg();
    });
    // The filter is installed on the application, so eventFilter sees events of every object, not
    // just this window.
    qApp->installEventFilter(this); // wheel over grids
    // A click on a desktop alert of new orders opens the sales-support desk.
    PopupTiklamaAyarla([this] {
        oneGetir();
        sayfaAc("tabSatisDestek");
    });
    UygulamaHatasiniBagla(*this);
}

void TfrmListeMain::AppUserKontrol()
{
    m_veri.AppUserKontrol(); // errors are swallowed: presence is never the user's concern
}

void TfrmListeMain::EkranHazirla()
{
    const TProperties &a = m_ayarlar;
    dugmeGoster("btnSanalPos", a.SanalPos);
    findChild<QWidget *>("pnlDoviz")->setVisible(a.DovizVisible);
    if (SurecBayraklari::OturumAcik)
        m_aramaSayfasi->kurlariYukle();
}

void TfrmListeMain::dugmeGoster(const QString &ad, bool gorunur)
{
    dugmeKosulu(ad, &DugmeDurumu::sunulur, gorunur);
}

void TfrmListeMain::dugmeHazir(const QString &ad)
{
    dugmeKosulu(ad, &DugmeDurumu::hazir, true);
}

// kosul is a pointer to one of DugmeDurumu's flags. The call returns false when ad is not a
// managed button, and yetkileriUygula then falls back to finding the control by name.
bool TfrmListeMain::dugmeKosulu(const QString &ad, bool DugmeDurumu::*kosul, bool deger)
{
    auto d = m_dugmeler.find(ad);
    if (d == m_dugmeler.end())
        return false;
    (*d).*kosul = deger;
    dugmeyiGuncelle(ad);
    return true;
}

void TfrmListeMain::dugmeyiGuncelle(const QString &ad)
{
    // A missing name gives a default DugmeDurumu whose eylem is null, so nothing is touched.
    const DugmeDurumu d = m_dugmeler.value(ad);
    if (d.eylem)
        d.eylem->setVisible(d.hazir && d.sunulur && d.yetkili);
}

void TfrmListeMain::sayfaYerlestir(const QString &sayfaAdi, QWidget *icerik)
{
    // A page name that the work area does not hold is ignored, and icerik is then not placed
    // anywhere.
    auto *sayfa = m_isAlani->findChild<QWidget *>(sayfaAdi);
    if (!sayfa)
        return;
    auto *yerlesim = sayfa->layout();
    if (!yerlesim) {
        yerlesim = new QVBoxLayout(sayfa);
        yerlesim->setContentsMargins(0, 0, 0, 0);
    }
    yerlesim->addWidget(icerik);
    // The page's button becomes ready only once the page has content, so an empty page is never
    // offered.
    if (QToolButton *dugme = m_sayfaDugmesi.value(sayfaAdi))
        dugmeHazir(dugme->objectName());
    if (m_yetkilerUygulandi)
        yetkileriUygula(); // the new page's controls follow the rights already in force
}

namespace {
// What each right of a customer terminal shows in the window (qp_CariYetkiGetir). The
// picture, equivalents and quantity columns belong to the grids, which apply them
// themselves (TDataListeModul::yetkilerYuklendi).
struct YetkiDenetimi
{
    const char *kontrol;
    bool CariYetkileri::*yetki;
};
const YetkiDenetimi YetkiDenetimleri[] = {
    {"tabCariHareket", &CariYetkileri::HAREKET_GORME},    {"btnYaslandirma", &CariYetkileri::YASLANDIRMA_GORME},
    {"tabPos", &CariYetkileri::POS_KULLANIM},             {"btnSanalPos", &CariYetkileri::POS_KULLANIM},
    {"tabEvrakListesi", &CariYetkileri::BEKLEMEVRAK_GORME}, {"tabEnCokSatan", &CariYetkileri::ENCOKSATAN_GORME},
    {"tabMarkaSatis", &CariYetkileri::REPXPERT_GORME},
};

// Shows or hides a control of a page: a tab page by its tab, anything else itself.
void kontrolGoster(QWidget *kontrol, bool gorunur)
{
    // A QTabWidget holds its pages inside an internal QStackedWidget, so a page's parent's parent
    // is the tab widget. Hiding only the page widget would leave its tab showing.
    auto *yigin = qobject_cast<QStackedWidget *>(kontrol->parentWidget());
    if (auto *sekmeler = yigin ? qobject_cast<QTabWidget *>(yigin->parentWidget()) : nullptr) {
        const int sira = sekmeler->indexOf(kontrol);
        if (sira >= 0) {
            sekmeler->setTabVisible(sira, gorunur);
            return;
        }
    }
    kontrol->setVisible(gorunur);
}
} // namespace

void TfrmListeMain::yetkileriUygula()
{
    // The flag lets sayfaYerlestir reapply rights to pages placed after the rights arrived.
    m_yetkilerUygulandi = true;
    const CariYetkileri &yetkiler = m_veri.yetkiler();
    for (const YetkiDenetimi &d : YetkiDenetimleri) {
        const QString ad = QString::fromLatin1(d.kontrol);
        const bool izinli = yetkiler.*d.yetki;
        // A managed button takes the right as its yetkili flag. Any other name is searched among
        // all descendants of the work area, and every match is shown or hidden.
        if (dugmeKosulu(ad, &DugmeDurumu::yetkili, izinli))
            continue;
        for (QWidget *kontrol : m_isAlani->findChildren<QWidget *>(ad))
            kontrolGoster(kontrol, izinli);
    }
}

bool TfrmListeMain::dugmeGorunurMu(const QString &ad) const
{
    QAction *eylem = m_dugmeler.value(ad).eylem;
    return eylem && eylem->isVisible();
}

void TfrmListeMain::yardimciPencereleriAyarla(TfrmPreloader *preloader, TFormArkaplan *arkaplan)
{
    m_preloader = preloader;
    if (m_finansSayfasi)
        m_finansSayfasi->setBeklemePenceresi(preloader);
    m_arkaplan = arkaplan;
}

void TfrmListeMain::sayfaAc(const QString &sayfaAdi)
{
    auto *sayfa = m_isAlani->findChild<QWidget *>(sayfaAdi);
    if (!sayfa)
        return;
    m_isAlani->setCurrentWidget(sayfa);
    if (QToolButton *dugme = m_sayfaDugmesi.value(sayfaAdi))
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

void TfrmListeMain::ekranaSigdir(const QRect &alan)
{
    if (alan.isEmpty())
        return;
    // Suppose alan is 1920x1040 at (0,0) with frame margins of 8, 31, 8 and 8. Then icAlan runs
    // from x 8 to 1911 and y 31 to 1031.
    if (isMaximized() || isFullScreen())
        return; // the window system keeps those inside the screen
    // The frame (title bar, borders) counts: it is what must stay on the screen.
    const QMargins cerceve(geometry().left() - frameGeometry().left(), geometry().top() - frameGeometry().top(),
                           frameGeometry().right() - geometry().right(), frameGeometry().bottom() - geometry().bottom());
    const QRect icAlan = alan.marginsRemoved(cerceve);
    QSize boyut = size().boundedTo(icAlan.size()).expandedTo(minimumSize());
    // Bounding a second time lets the screen win over minimumSize in the requested size.
    boyut = boyut.boundedTo(icAlan.size());
    if (boyut != size())
        resize(boyut);
    QPoint yer = geometry().topLeft();
    // A 1600x900 window at (600,200) gets x capped at 1911-1600+1 = 312 and y at 1031-900+1 = 132,
    // then moves to (304,101) after the frame offset.
    yer.setX(qBound(icAlan.left(), yer.x(), qMax(icAlan.left(), icAlan.right() - boyut.width() + 1)));
    yer.setY(qBound(icAlan.top(), yer.y(), qMax(icAlan.top(), icAlan.bottom() - boyut.height() + 1)));
    if (yer != geometry().topLeft())
        move(yer - QPoint(cerceve.left(), cerceve.top()));
}

void TfrmListeMain::showEvent(QShowEvent *olay)
{
    QMainWindow::showEvent(olay);
    // Only the first show fits the window and starts the sequence. Later shows, for example after
    // restoring from minimised, do neither.
    if (m_ilkGosterim) {
        m_ilkGosterim = false;
        // A stored geometry from a larger screen (or another arrangement) never spills over.
        if (QScreen *ekran = screen())
            ekranaSigdir(ekran->availableGeometry());
        // The start sequence runs once the window is on screen, from the event loop.
        QTimer::singleShot(0, this, &TfrmListeMain::FormShow);
    }
}

void TfrmListeMain::FormShow()
{
    m_baslatildi = m_baslangic.calistir();
    // A failed start closes the window. Each failing step either cleared OturumAcik or is
    // ProgramAktifMi.
    if (!m_baslatildi) {
        close();
        return;
    }
    // What the login and the settings switched on may have widened the window.
    if (QScreen *ekran = screen())
        ekranaSigdir(ekran->availableGeometry());
}

bool TfrmListeMain::FormCloseQuery()
{
    if (!SurecBayraklari::OturumAcik)
        return true;

    bool sepetDolu = false;
    // The basket is checked only when the setting asks for it and a check function has been set.
    if (m_ayarlar.IsSepetSorgu && m_sepetDoluMu) {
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
    try {
        m_veri.Logout();
    } catch (const VeritabaniHatasi &h) {
        // A failed logout must not keep the user from leaving: the session stays open until
        // the server notices, and the error log says why.
        HataGunlugu::yaz(QDateTime::currentDateTime(), objectName(), QStringLiteral("VeritabaniHatasi"),
                         h.motorMesaji());
    }
    return true;
}

void TfrmListeMain::closeEvent(QCloseEvent *olay)
{
    // Once closing has begun, later close events are accepted without asking again, and
    // ProgramClose runs only once.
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
    // The keep-alive is stopped before the connection is closed, so it no longer runs over a
    // closed connection.
    m_veri.KontrolDurdur();
    m_veri.dbSirket().kapat();
    for (QTimer *zamanlayici : std::as_const(m_zamanlayicilar))
        zamanlayici->stop();
    m_tmrAktif->durdur();
    // After this reset, product sources reading through the record find nothing.
    m_stokBilgi.reset();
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
    // No dimming happens when the setting is off, no background window was given, or dimming is
    // not possible.
    if (!m_ayarlar.EkrarKarartma || !m_arkaplan || !TFormArkaplan::karartmaMumkun())
        return;
    m_arkaplan->setGeometry(screen()->geometry());
    m_arkaplan->show();
    // The dimmer was shown last, so the modal dialog is raised back above it.
    if (QWidget *modal = QApplication::activeModalWidget())
        modal->raise();
}

void TfrmListeMain::ModalEnd()
{
    if (m_ayarlar.EkrarKarartma && m_arkaplan)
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
    // For a 1000x80 banner, btnNext goes to (960,28) and btnPrior to (936,28). A banner narrower
    // than 250 leaves the arrows where they were.
    if (banner->width() >= 250) {
        findChild<QWidget *>("btnNext")->move(banner->width() - 40, (banner->height() - 24) / 2);
        findChild<QWidget *>("btnPrior")->move(banner->width() - 64, (banner->height() - 24) / 2);
    }
    auto *footer = findChild<QWidget *>("imgFooter");
    // The footer arrows follow the same placement, but only from a width of 900 upward.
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
    // Each wheel event scrolls exactly one step, whatever its delta. A zero or negative vertical
    // delta scrolls down.
    tablo->verticalScrollBar()->triggerAction(olay->angleDelta().y() <= 0 ? QAbstractSlider::SliderSingleStepAdd
                                                                          : QAbstractSlider::SliderSingleStepSub);
    olay->accept();
    // Consuming the event keeps the view from also scrolling by its own amount.
    return true;
}

bool TfrmListeMain::eventFilter(QObject *nesne, QEvent *olay)
{
    switch (olay->type()) {
    case QEvent::Wheel:
        return FormMouseWheel(nesne, static_cast<QWheelEvent *>(olay));
    case QEvent::Resize:
        // These panels are resized by their layouts without the window resizing, so their arrows
        // are repositioned here too.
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
    // The event is never consumed here, so every object still receives it.
    return QMainWindow::eventFilter(nesne, olay);
}
