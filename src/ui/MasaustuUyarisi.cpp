/*
 * Shows a frameless, always-on-top alert near the bottom-right corner of the screen. A QTimer
 * drives it through three phases: fade in over AdimSayisi steps, stay visible, then fade out,
 * after which it closes and frees itself. PopupMessage creates each alert and connects its click
 * to one shared action, which PopupTiklamaAyarla replaces.
 */
#include "MasaustuUyarisi.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {
std::function<void()> &tiklamaEylemi()
{
    // One action is shared by every alert. It is read at click time, so a later PopupTiklamaAyarla
    // also applies to alerts already on screen.
    static std::function<void()> eylem;
    return eylem;
}
}

TfrmPopup::TfrmPopup(const QString &mesaj, const QString &sayi)
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName("TfrmPopup");
    // Closing deletes the widget, whether closed by the timer or by a click. Showing without
    // activation keeps the focus where the user is typing.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(330, 96);
    setCursor(Qt::PointingHandCursor);

    auto *satir = new QHBoxLayout(this);
    satir->setContentsMargins(14, 12, 14, 12);
    satir->setSpacing(12);
    auto *resim = new QLabel(this);
    resim->setObjectName("imgUyari");
    resim->setPixmap(QPixmap(":/icons/emblem-important.png"));
    resim->setAlignment(Qt::AlignTop);
    satir->addWidget(resim);

    auto *metinler = new QVBoxLayout;
    auto *baslik = new QLabel(QString("%1 (%2)").arg("Uyari", sayi), this);
    baslik->setObjectName("lblBaslik");
    QFont kalin = baslik->font();
    kalin.setBold(true);
    kalin.setPointSizeF(kalin.pointSizeF() + 1);
    baslik->setFont(kalin);
    auto *metin = new QLabel(mesaj, this);
    metin->setObjectName("lblMesaj");
    metin->setWordWrap(true);
    metinler->addWidget(baslik);
    metinler->addWidget(metin, 1);
    satir->addLayout(metinler, 1);

    m_zamanlayici = new QTimer(this);
    m_zamanlayici->setTimerType(Qt::PreciseTimer); // the fade timings are part of the look
    connect(m_zamanlayici, &QTimer::timeout, this, &TfrmPopup::adim);
}

void TfrmPopup::baslat()
{
    const QRect alan = screen()->availableGeometry();
    // Keeps a 12 px margin: on an available area with right edge 1919, a 330 px wide alert lands
    // at x = 1919 - 342.
    move(alan.bottomRight() - QPoint(width() + 12, height() + 12));
    // Opacity is set to zero before show() so the window does not flash fully drawn.
    setWindowOpacity(0.0);
    show();
    m_zamanlayici->start(GirisAdimi);
}

void TfrmPopup::adim()
{
    switch (m_evre) {
    case Evre::Giris:
        // 10 steps of 25 ms take 250 ms to full opacity, then the alert waits 3000 ms and fades
        // back out in 10 steps of 50 ms, or 500 ms.
        setWindowOpacity(double(++m_adim) / AdimSayisi);
        if (m_adim == AdimSayisi) {
            m_evre = Evre::Bekleme;
            m_zamanlayici->start(Bekleme);
        }
        break;
    case Evre::Bekleme:
        // The wait phase gets a single timeout, which only switches to fading out at the shorter
        // interval.
        m_evre = Evre::Cikis;
        m_zamanlayici->start(CikisAdimi);
        break;
    case Evre::Cikis:
        // m_adim counts back down from AdimSayisi, so opacity retraces the same ten levels.
        setWindowOpacity(double(--m_adim) / AdimSayisi);
        if (m_adim == 0) {
            m_zamanlayici->stop();
            close();
        }
        break;
    }
}

void TfrmPopup::mouseReleaseEvent(QMouseEvent *olay)
{
    if (olay->button() == Qt::LeftButton) {
        // The signal is emitted before close(), so the handlers run first.
        emit tiklandi();
        close();
    }
}

void TfrmPopup::paintEvent(QPaintEvent *)
{
    QPainter boya(this);
    QLinearGradient gecis(0, 0, 0, height());
    gecis.setColorAt(0, QColor(255, 250, 235));
    gecis.setColorAt(1, QColor(255, 228, 170));
    boya.fillRect(rect(), gecis);
    boya.setPen(QColor(159, 0, 0));
    // The rect is shrunk by one pixel so the right and bottom border lines fall inside the widget.
    boya.drawRect(rect().adjusted(0, 0, -1, -1));
}

void PopupMessage(const QString &sMessage, const QString &iCount)
{
    auto *uyari = new TfrmPopup(sMessage, iCount);
    QObject::connect(uyari, &TfrmPopup::tiklandi, [] {
        // With no action set, a click only closes the alert.
        if (tiklamaEylemi())
            tiklamaEylemi()();
    });
    uyari->baslat();
}

void PopupTiklamaAyarla(std::function<void()> eylem) { tiklamaEylemi() = std::move(eylem); }
