/*
 * Checks whether this workstation can reach the presence service and the database, and shows the
 * outcome as a green or red lamp on each row. Both lamps of a row are built up front and sit side
 * by side; lambaGoster hides one of them, and the constructor starts every row on red. Each
 * showEvent queues kontrolEt on the event loop. kontrolEt probes the service port and then the
 * database, stores the two results for zevAcik() and sqlAcik(), and flips the lamps. The database
 * check depends on the engine: a file check for SQLite, a port probe otherwise.
 */
#include "TfrmTransfer.h"

#include "session/Oturum.h"
#include "GirisResmi.h"
#include "common/AgYoklama.h"
#include "session/TDataListeModul.h"
#include "settings/TProperties.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadialGradient>
#include <QTimer>
#include <QVBoxLayout>
#include <exception>

namespace {

// Paints a shaded disc on a transparent 18×18 pixmap. The gradient's centre sits up and left of
// the middle, lighter there and darker towards the rim, and a still darker 1-pixel outline rings
// it.
QPixmap lamba(const QColor &renk)
{
    QPixmap resim(18, 18);
    resim.fill(Qt::transparent);
    QPainter p(&resim);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient isik(QPointF(7, 6), 9);
    isik.setColorAt(0.0, renk.lighter(180));
    isik.setColorAt(0.6, renk);
    isik.setColorAt(1.0, renk.darker(160));
    p.setBrush(isik);
    p.setPen(QPen(renk.darker(200), 1));
    p.drawEllipse(QRectF(1.5, 1.5, 15, 15));
    return resim;
}

QLabel *lambaEtiketi(const QString &ad, const QColor &renk, QWidget *ust)
{
    auto *etiket = new QLabel(ust);
    etiket->setObjectName(ad);
    etiket->setPixmap(lamba(renk));
    etiket->setFixedSize(18, 18);
    return etiket;
}

}

// The explicit window flags ask for a title bar and a close button.
TfrmTransfer::TfrmTransfer(Oturum &oturum, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_veri(oturum.veri())
    , m_ayarlar(oturum.ayarlar())
{
    setObjectName("TfrmTransfer");
    setWindowTitle(QStringLiteral("Port Kontrol"));

    auto *logo = new QLabel(this);
    logo->setObjectName("imgLogo");
    logo->setPixmap(girisResmi(362, 356).scaled(72, 72, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    auto *lblInternet = new QLabel(QStringLiteral("İnternet"), this);
    lblInternet->setObjectName("lblInternet");
    QFont kalin = lblInternet->font();
    kalin.setBold(true);
    lblInternet->setFont(kalin);
    auto *lblFirma = new QLabel(m_ayarlar.FirmaUnvan, this);
    lblFirma->setObjectName("lblFirma");
    lblFirma->setWordWrap(true);

    auto *ust = new QHBoxLayout;
    ust->addWidget(logo);
    auto *yazilar = new QVBoxLayout;
    yazilar->addWidget(lblInternet);
    yazilar->addWidget(lblFirma);
    ust->addLayout(yazilar, 1);

    const QColor yesil(0, 170, 60), kirmizi(200, 20, 20);
    imgZEVON = lambaEtiketi("imgZEVON", yesil, this);
    imgZEVOFF = lambaEtiketi("imgZEVOFF", kirmizi, this);
    imgSQLON = lambaEtiketi("imgSQLON", yesil, this);
    imgSQLOFF = lambaEtiketi("imgSQLOFF", kirmizi, this);
    auto *satirlar = new QGridLayout;
    auto *lblZev = new QLabel(QStringLiteral("ZEV Port"), this);
    lblZev->setObjectName("lblZEVPort");
    auto *lblSql = new QLabel(QStringLiteral("SQL Port"), this);
    lblSql->setObjectName("lblSQLPort");
    satirlar->addWidget(lblZev, 0, 0);
    satirlar->addWidget(imgZEVON, 0, 1);
    satirlar->addWidget(imgZEVOFF, 0, 2);
    satirlar->addWidget(lblSql, 1, 0);
    satirlar->addWidget(imgSQLON, 1, 1);
    satirlar->addWidget(imgSQLOFF, 1, 2);
    // Column 3 takes all the spare width, which keeps the captions and lamps packed to the left.
    satirlar->setColumnStretch(3, 1);
    // Until the check has run, every row shows off.
    lambaGoster(imgZEVON, imgZEVOFF, false);
    lambaGoster(imgSQLON, imgSQLOFF, false);

    auto *btnTamam = new QPushButton(QStringLiteral("Tamam"), this);
    btnTamam->setObjectName("btnTamam");
    btnTamam->setDefault(true);
    connect(btnTamam, &QPushButton::clicked, this, &QDialog::accept);
    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(btnTamam);

    auto *ana = new QVBoxLayout(this);
    ana->addLayout(ust);
    ana->addLayout(satirlar);
    ana->addLayout(dugmeler);
    setMinimumWidth(300);
}

void TfrmTransfer::showEvent(QShowEvent *olay)
{
    QDialog::showEvent(olay);
    // Probed after the window has painted: the attempts take up to a few seconds.
    QTimer::singleShot(0, this, &TfrmTransfer::kontrolEt);
}

void TfrmTransfer::kontrolEt()
{
    const QString servis = m_ayarlar.GetServisHost();
    // An empty service host counts as unreachable, and no connection is attempted.
    m_zevAcik = !servis.isEmpty() && PortAcikMi(servis, ZevPort, ZamanAsimiMs);
    lambaGoster(imgZEVON, imgZEVOFF, m_zevAcik);
    m_sqlAcik = sqlPortuAcikMi();
    lambaGoster(imgSQLON, imgSQLOFF, m_sqlAcik);
}

bool TfrmTransfer::sqlPortuAcikMi() const
{
    try {
        // The embedded engine has no server: the row is on when the database file is there.
        if (m_ayarlar.VeritabaniMotoru() == Motor::SQLite)
            return QFileInfo(m_veri.uygulamaBaglantisi("portkontrol").veritabani).isFile();
        const QString sunucu = m_ayarlar.GetHostName();
        // Same rule as the service row: with no host configured the row is off, and no probe is
        // made.
        return !sunucu.isEmpty() && PortAcikMi(sunucu, m_ayarlar.GetPort(), ZamanAsimiMs);
    } catch (const std::exception &) {
        // Unusable connection settings: the port cannot be reached either.
        return false;
    }
}

// Shows one lamp of the pair and hides the other: durum true shows the green lamp and hides the
// red one.
void TfrmTransfer::lambaGoster(QLabel *acik, QLabel *kapali, bool durum)
{
    acik->setVisible(durum);
    kapali->setVisible(!durum);
}
