/*
 * Provides the wait window and the dimming backdrop used around modal dialogs. It also decides
 * whether the platform composites windows. On X that decision asks the server, through XCB,
 * whether anyone owns the compositing-manager selection for the current screen. Other platforms
 * are judged by the name of their plugin. TfrmPreloader::goster centres the wait window, shows it
 * and paints it at once.
 */
#include "YardimciPencereler.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QGuiApplication>

#ifdef DORVEX_XCB
#include <xcb/xcb.h>
#endif

namespace {
// On X a compositing manager owns the selection _NET_WM_CM_S<screen>.
bool x11BilesikYoneticiVar()
{
#ifdef DORVEX_XCB
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *baglanti = x11 ? x11->connection() : nullptr;
    if (!baglanti)
        return false;
    QByteArray ekran = qgetenv("DISPLAY");
    const int nokta = ekran.lastIndexOf('.');
    const int colon = ekran.lastIndexOf(':');
    // The screen number is whatever follows the last dot after the colon in DISPLAY. For example,
    // ":0.1" gives "1", while ":0" and "a.b:0" give "0" because no dot follows their colon.
    const QByteArray ekranNo = nokta > colon ? ekran.mid(nokta + 1) : QByteArray("0");
    const QByteArray ad = "_NET_WM_CM_S" + ekranNo;
    xcb_intern_atom_reply_t *atom =
        xcb_intern_atom_reply(baglanti, xcb_intern_atom(baglanti, 1, uint16_t(ad.size()), ad.constData()), nullptr);
    if (!atom)
        return false;
    const xcb_atom_t secim = atom->atom;
    // XCB replies are malloc'd and belong to the caller, so each one is freed as soon as its field
    // has been read.
    free(atom);
    if (secim == XCB_ATOM_NONE)
        return false; // nobody ever claimed it
    xcb_get_selection_owner_reply_t *sahip =
        xcb_get_selection_owner_reply(baglanti, xcb_get_selection_owner(baglanti, secim), nullptr);
    if (!sahip)
        return false;
    const bool var = sahip->owner != XCB_NONE;
    free(sahip);
    return var;
#else
    return false;
#endif
}
} // namespace

TfrmPreloader::TfrmPreloader(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName("TfrmPreloader");
    setFixedSize(179, 42);
    auto *cerceve = new QFrame(this);
    cerceve->setFrameShape(QFrame::Box);
    cerceve->setFrameShadow(QFrame::Plain);
    // The frame is sized once to the fixed 179×42 window, with no layout on the window itself.
    cerceve->setGeometry(rect());
    auto *satir = new QHBoxLayout(cerceve);
    auto *yazi = new QLabel("Lütfen Bekleyin...", cerceve);
    yazi->setObjectName("lblBekleyin");
    yazi->setAlignment(Qt::AlignCenter);
    QFont kalin = yazi->font();
    kalin.setBold(true);
    yazi->setFont(kalin);
    satir->addWidget(yazi);
}

void TfrmPreloader::goster()
{
    QWidget *etkin = QApplication::activeWindow();
    // With no active window, the wait window is centred on its screen's available area instead.
    const QRect alan = etkin ? etkin->frameGeometry() : screen()->availableGeometry();
    move(alan.center() - rect().center());
    show();
    raise();
    // Painting at once and running pending non-input events makes the window visible before a
    // blocking operation starts. Leaving out user input keeps clicks from running handlers
    // meanwhile.
    repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

TFormArkaplan::TFormArkaplan(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName("TFormArkaplan");
    setAttribute(Qt::WA_ShowWithoutActivating);
    QPalette renkler = palette();
    renkler.setColor(QPalette::Window, Qt::black);
    setPalette(renkler);
    setAutoFillBackground(true);
    setWindowOpacity(Opaklik);
    setWindowState(Qt::WindowMaximized);
    // Kept off-screen: Esc on the backdrop does nothing.
    auto *iptal = new QPushButton(this);
    iptal->setObjectName("btnIptal");
    iptal->move(-200, -200);
}

bool TFormArkaplan::karartmaMumkun(const QString &platform, bool x11BilesikYonetici)
{
    // On X the caller's answer decides alone. ("xcb", false) gives false, "wayland-egl" matches
    // the "wayland" prefix, and a name like "linuxfb" falls through to false.
    if (platform == QLatin1String("xcb"))
        return x11BilesikYonetici;
    // These always composite (or, offscreen, draw nothing on a real screen).
    for (const char *bilesikli : {"wayland", "windows", "cocoa", "offscreen"})
        if (platform.startsWith(QLatin1String(bilesikli)))
            return true;
    return false;
}

bool TFormArkaplan::karartmaMumkun()
{
    const QString platform = QGuiApplication::platformName();
    // The X server is queried only on xcb, so other platforms never touch XCB.
    return karartmaMumkun(platform, platform == QLatin1String("xcb") && x11BilesikYoneticiVar());
}
