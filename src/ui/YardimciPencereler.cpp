#include "YardimciPencereler.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

TfrmPreloader::TfrmPreloader(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName("TfrmPreloader");
    setFixedSize(179, 42);
    auto *cerceve = new QFrame(this);
    cerceve->setFrameShape(QFrame::Box);
    cerceve->setFrameShadow(QFrame::Plain);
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
    const QRect alan = etkin ? etkin->frameGeometry() : screen()->availableGeometry();
    move(alan.center() - rect().center());
    show();
    raise();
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
