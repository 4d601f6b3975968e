/*
 * Shows a laid-out report one page at a time in a scroll area. ciz paints the current page into an
 * image at the zoom scale times the screen's pixel ratio, puts it in a label, and refreshes the
 * page label, zoom label and navigation buttons. Page moves go through sayfayaGit and zoom changes
 * through olcekAyarla, and both end in ciz. While m_genislikeUy is set, resize and show events
 * recompute the fit-to-width scale; the zoom buttons clear it. Printing and saving hand the same
 * Yerlesim to yazdirmaPenceresiyleYazdir and pdfYaz.
 */
#include "RaporOnizleme.h"

#include "common/Mesajlar.h"
#include "ui/Simgeler.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace rapor {
namespace {

// Screen pixels per inch at a scale of 1.
constexpr double EkranDpi = 96;
// The zoom is kept between 25% and 400%.
constexpr double EnAzOlcek = 0.25;
constexpr double EnCokOlcek = 4;
constexpr int SayfaKenari = 16; // px of grey around the page

// Makes a toolbar button. The tooltip falls back to the text. A button without an icon is
// text-only, and a button without text is icon-only; the second check overrides the first.
QToolButton *dugme(QToolBar *cubuk, const char *ad, const QString &metin, const QIcon &simge,
                   const QString &ipucu = {})
{
    auto *d = new QToolButton(cubuk);
    d->setObjectName(QLatin1String(ad));
    d->setText(metin);
    d->setIcon(simge);
    d->setToolTip(ipucu.isEmpty() ? metin : ipucu);
    d->setToolButtonStyle(simge.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextBesideIcon);
    if (metin.isEmpty())
        d->setToolButtonStyle(Qt::ToolButtonIconOnly);
    cubuk->addWidget(d);
    return d;
}

} // namespace

RaporOnizleme::RaporOnizleme(const Tanim &tanim, const Veri &veri, QWidget *parent)
    : QDialog(parent), m_yerlesim(tanim, veri)
{
    setObjectName(QStringLiteral("RaporOnizleme"));
    setWindowTitle(tanim.baslik);
    setWindowFlag(Qt::WindowMaximizeButtonHint);

    auto *cubuk = new QToolBar(this);
    cubuk->setObjectName(QStringLiteral("tbOnizleme"));
    cubuk->setIconSize(QSize(20, 20));
    const QStyle *st = style();
    // The navigation buttons show only an icon, with their name as the tooltip.
    m_btnIlk = dugme(cubuk, "btnIlkSayfa", {}, st->standardIcon(QStyle::SP_MediaSkipBackward), QStringLiteral("İlk Sayfa"));
    m_btnOnceki = dugme(cubuk, "btnOncekiSayfa", {}, Simgeler::simge(QStringLiteral("go-previous")),
                        QStringLiteral("Önceki Sayfa"));
    m_lblSayfa = new QLabel(cubuk);
    m_lblSayfa->setObjectName(QStringLiteral("lblSayfa"));
    m_lblSayfa->setAlignment(Qt::AlignCenter);
    m_lblSayfa->setMinimumWidth(70);
    cubuk->addWidget(m_lblSayfa);
    m_btnSonraki = dugme(cubuk, "btnSonrakiSayfa", {}, Simgeler::simge(QStringLiteral("go-next")),
                         QStringLiteral("Sonraki Sayfa"));
    m_btnSon = dugme(cubuk, "btnSonSayfa", {}, st->standardIcon(QStyle::SP_MediaSkipForward), QStringLiteral("Son Sayfa"));
    cubuk->addSeparator();
    auto *btnKucult = dugme(cubuk, "btnKucult", QStringLiteral("−"), {}, QStringLiteral("Küçült"));
    m_lblOlcek = new QLabel(cubuk);
    m_lblOlcek->setObjectName(QStringLiteral("lblOlcek"));
    m_lblOlcek->setAlignment(Qt::AlignCenter);
    m_lblOlcek->setMinimumWidth(52);
    cubuk->addWidget(m_lblOlcek);
    auto *btnBuyut = dugme(cubuk, "btnBuyut", QStringLiteral("+"), {}, QStringLiteral("Büyüt"));
    auto *btnGenislik = dugme(cubuk, "btnSayfaGenisligi", QStringLiteral("Sayfa Genişliği"), {});
    cubuk->addSeparator();
    auto *btnYazdir = dugme(cubuk, "btnYazdir", QStringLiteral("Yazdır"), Simgeler::simge(QStringLiteral("document-print")));
    auto *btnPdf = dugme(cubuk, "btnPdfKaydet", QStringLiteral("PDF olarak kaydet"),
                         st->standardIcon(QStyle::SP_DialogSaveButton));

    // No parent here; setWidget() below hands the label to the scroll area.
    m_resim = new QLabel;
    m_resim->setObjectName(QStringLiteral("lblSayfaResmi"));
    m_resim->setAlignment(Qt::AlignCenter);
    m_kaydirma = new QScrollArea(this);
    m_kaydirma->setObjectName(QStringLiteral("scrSayfa"));
    m_kaydirma->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_kaydirma->setBackgroundRole(QPalette::Dark);
    m_kaydirma->setWidget(m_resim);
    // The label keeps the picture's size, so a page larger than the view brings scroll bars rather
    // than being squeezed.
    m_kaydirma->setWidgetResizable(false);
    m_kaydirma->setFocusPolicy(Qt::StrongFocus); // arrows and PgUp/PgDn scroll the page

    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(0);
    duzen->addWidget(cubuk);
    duzen->addWidget(m_kaydirma, 1);

    btnYazdir->setShortcut(QKeySequence::Print);
    btnPdf->setShortcut(QKeySequence::Save);
    btnBuyut->setShortcut(QKeySequence::ZoomIn);
    btnKucult->setShortcut(QKeySequence::ZoomOut);
    m_btnOnceki->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp));
    m_btnSonraki->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown));
    m_btnIlk->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Home));
    m_btnSon->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_End));

    connect(m_btnIlk, &QToolButton::clicked, this, &RaporOnizleme::ilkSayfa);
    connect(m_btnOnceki, &QToolButton::clicked, this, &RaporOnizleme::oncekiSayfa);
    connect(m_btnSonraki, &QToolButton::clicked, this, &RaporOnizleme::sonrakiSayfa);
    connect(m_btnSon, &QToolButton::clicked, this, &RaporOnizleme::sonSayfa);
    connect(btnKucult, &QToolButton::clicked, this, &RaporOnizleme::kucult);
    connect(btnBuyut, &QToolButton::clicked, this, &RaporOnizleme::buyut);
    connect(btnGenislik, &QToolButton::clicked, this, &RaporOnizleme::sayfaGenisligi);
    connect(btnYazdir, &QToolButton::clicked, this, &RaporOnizleme::yazdir);
    connect(btnPdf, &QToolButton::clicked, this, &RaporOnizleme::pdfKaydet);

    // A page of A4 at its width with room for the toolbar, within the screen.
    QSize boy(960, 1000);
    // Without a primary screen the size stays 960×1000. On a 1280×800 screen, 90% of the available
    // area caps it at about 960×720.
    if (const QScreen *ekran = QGuiApplication::primaryScreen())
        boy = boy.boundedTo(ekran->availableGeometry().size() * 0.9);
    resize(boy);
    // Called before the dialog is shown, when the viewport may not have its final size yet;
    // showEvent recomputes the scale.
    m_olcek = sayfaGenisligineOlcek();
    ciz();
    m_kaydirma->setFocus();
}

double RaporOnizleme::sayfaGenisligineOlcek() const
{
    // A4's 210 mm is about 793.7 px at a scale of 1.
    const double kagitPx = m_yerlesim.kagitMm().width() / 25.4 * EkranDpi;
    const int kaydirmaCubugu = m_kaydirma->verticalScrollBar()->sizeHint().width();
    // A viewport of 100 px or less is taken as not yet laid out, and the dialog's width is used
    // instead. With a 944 px viewport and a 15 px scroll bar: (944 - 32 - 15) / 793.7 ≈ 1.13.
    const double alan = m_kaydirma->viewport()->width() > 100 ? m_kaydirma->viewport()->width()
                                                               : width() - kaydirmaCubugu;
    return std::clamp((alan - 2 * SayfaKenari - kaydirmaCubugu) / kagitPx, EnAzOlcek, EnCokOlcek);
}

void RaporOnizleme::sayfayaGit(int sayfa)
{
    // The layout always has at least one page, so the range is never empty.
    sayfa = std::clamp(sayfa, 0, sayfaSayisi() - 1);
    // A null pixmap means nothing has been drawn yet, so the first call draws even for the same
    // page.
    if (sayfa == m_sayfa && !m_resim->pixmap().isNull())
        return;
    m_sayfa = sayfa;
    ciz();
    // A new page starts scrolled to its top.
    m_kaydirma->verticalScrollBar()->setValue(0);
}

void RaporOnizleme::olcekAyarla(double olcek)
{
    m_olcek = std::clamp(olcek, EnAzOlcek, EnCokOlcek);
    ciz();
}

void RaporOnizleme::buyut()
{
    // A manual zoom stops following the width. Each step multiplies by 1.25: 1 becomes 1.25, then
    // 1.5625, capped at 4.
    m_genislikeUy = false;
    olcekAyarla(m_olcek * 1.25);
}

void RaporOnizleme::kucult()
{
    m_genislikeUy = false;
    olcekAyarla(m_olcek / 1.25);
}

void RaporOnizleme::sayfaGenisligi()
{
    // Follows the window's width again from now on.
    m_genislikeUy = true;
    olcekAyarla(sayfaGenisligineOlcek());
}

void RaporOnizleme::resizeEvent(QResizeEvent *olay)
{
    QDialog::resizeEvent(olay);
    // While following the width, every resize redraws the page at the new scale.
    if (m_genislikeUy)
        olcekAyarla(sayfaGenisligineOlcek());
}

void RaporOnizleme::showEvent(QShowEvent *olay)
{
    QDialog::showEvent(olay);
    // By now the viewport has its real size, which corrects the estimate made in the constructor.
    if (m_genislikeUy)
        olcekAyarla(sayfaGenisligineOlcek());
}

void RaporOnizleme::ciz()
{
    const QSizeF mm = m_yerlesim.kagitMm();
    // The image is drawn in device pixels, so it stays sharp on high-density screens.
    const double oran = devicePixelRatioF();
    // At scale 1 and ratio 2: 96 / 25.4 × 2 ≈ 7.56 px per mm, so A4's width becomes a 1587 px
    // image shown as about 794 logical pixels.
    const double pikselMm = m_olcek * EkranDpi / 25.4 * oran;
    QImage resim(QSize(int(std::lround(mm.width() * pikselMm)), int(std::lround(mm.height() * pikselMm))),
                 QImage::Format_ARGB32_Premultiplied);
    resim.setDevicePixelRatio(oran);
    resim.fill(Qt::white);
    {
        QPainter ressam(&resim);
        // The image's pixel ratio already scales the painter, so the ratio is divided out to leave
        // millimetres.
        ressam.scale(pikselMm / oran, pikselMm / oran);
        m_yerlesim.sayfaCiz(ressam, m_sayfa);
        // The border is drawn in logical pixels, outside the millimetre scale.
        ressam.resetTransform();
        ressam.setPen(QColor(0x80, 0x80, 0x80));
        // The -1 keeps the border's right and bottom edges inside the image.
        ressam.drawRect(QRectF(0, 0, resim.width() / oran - 1, resim.height() / oran - 1));
    }
    m_resim->setPixmap(QPixmap::fromImage(resim));
    // The margins form the grey surround. The scroll area does not resize the label, so
    // adjustSize() fits it to the picture plus margins.
    m_resim->setContentsMargins(SayfaKenari, SayfaKenari, SayfaKenari, SayfaKenari);
    m_resim->adjustSize();

    m_lblSayfa->setText(QStringLiteral("%1 / %2").arg(m_sayfa + 1).arg(sayfaSayisi()));
    // The percent sign goes before the number: a scale of 1.25 shows "%125".
    m_lblOlcek->setText(QStringLiteral("%%1").arg(std::lround(m_olcek * 100)));
    // The navigation buttons are disabled at the ends: first and previous on the first page, next
    // and last on the last page.
    m_btnIlk->setEnabled(m_sayfa > 0);
    m_btnOnceki->setEnabled(m_sayfa > 0);
    m_btnSonraki->setEnabled(m_sayfa + 1 < sayfaSayisi());
    m_btnSon->setEnabled(m_sayfa + 1 < sayfaSayisi());
}

void RaporOnizleme::yazdir()
{
    yazdirmaPenceresiyleYazdir(m_yerlesim, this);
}

void RaporOnizleme::pdfKaydet()
{
    QString ad = m_yerlesim.tanim().baslik;
    // Characters that cannot appear in a file name are replaced with "_" to form the suggested
    // name.
    ad.replace(QRegularExpression(QStringLiteral(R"([\\/:*?"<>|])")), QStringLiteral("_"));
    const QString dosya = QFileDialog::getSaveFileName(this, QStringLiteral("PDF olarak kaydet"),
                                                       ad + QStringLiteral(".pdf"),
                                                       QStringLiteral("PDF (*.pdf)"));
    if (dosya.isEmpty())
        return;
    // ".pdf" is appended only when missing; the check ignores case, so "rapor.PDF" is kept as is.
    pdfOlarakKaydet(dosya.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive) ? dosya
                                                                                : dosya + QStringLiteral(".pdf"));
}

bool RaporOnizleme::pdfOlarakKaydet(const QString &dosya)
{
    QString hata;
    if (pdfYaz(m_yerlesim, dosya, &hata))
        return true;
    // The text pdfYaz filled in is shown to the user as a warning message.
    MesajGoster(QStringLiteral("PDF kaydedilemedi: %1").arg(hata), MesajTuru::Dikkat);
    return false;
}

} // namespace rapor
