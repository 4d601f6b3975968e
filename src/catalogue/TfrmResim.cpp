/*
 * Shows the stored pictures of one product, each on its own tab page, in a frameless tool window.
 * TfrmResim loads the pictures on its first show, taking the product code from its code box. Geri
 * and İleri call adimAt, which asks the lent ResimSatirlari to move its current row, writes that
 * row's product into the boxes and reloads the pages. IzgaraResimSatirlari provides that movement
 * over a grid model and its view. Each page is a ResimEtiketi that decodes a still image or runs a
 * GIF. The window is dragged by an event filter on the dark frame.
 */
#include "catalogue/TfrmResim.h"

#include "catalogue/UrunDetayOkumalari.h"
#include "common/HataGunlugu.h"
#include "session/Oturum.h"
#include "ui/UygulamaHatasi.h"
#include "ui/izgara/IzgaraModeli.h"

#include <QBuffer>
#include <QDateTime>
#include <QFrame>
#include <QHash>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QMovie>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

// Steps from the view's current row, or from row 0 when there is none. With 3 rows loaded, current
// row 2 and adim +1, satir becomes 3. Blocks are fetched while the model can give more. If none
// come, satir is clamped back to 2, the last row. The view keeps its column, or column 0 when it
// had no current index.
std::optional<ResimUrunu> IzgaraResimSatirlari::git(int adim)
{
    if (!m_model || m_model->rowCount() == 0)
        return std::nullopt;
    const QModelIndex simdiki = m_gorunum ? m_gorunum->currentIndex() : QModelIndex();
    int satir = qMax(0, simdiki.row()) + adim;
    while (satir >= m_model->rowCount() && m_model->canFetchMore({}))
        m_model->fetchMore({});
    satir = qBound(0, satir, m_model->rowCount() - 1);
    if (m_gorunum)
        m_gorunum->setCurrentIndex(m_model->index(satir, qMax(0, simdiki.column())));
    return ResimUrunu{m_model->deger(satir, QStringLiteral("stok_kodu")).toString(),
                      m_model->deger(satir, QStringLiteral("stok_adi")).toString()};
}

ResimEtiketi::ResimEtiketi(QWidget *parent) : QWidget(parent)
{
    setContextMenuPolicy(Qt::NoContextMenu); // the picture has no menu of its own
    setCursor(Qt::PointingHandCursor);
}

bool ResimEtiketi::yukle(const QString &uzanti, const QByteArray &bilgi)
{
    // The lookup is case-sensitive: only exactly "BMP", "JPG" or "PNG" decode as still images, and
    // "jpg" falls through to the GIF test and fails.
    static const QHash<QString, const char *> duraganlar{{"BMP", "BMP"}, {"JPG", "JPG"}, {"PNG", "PNG"}};
    if (const char *bicim = duraganlar.value(uzanti)) {
        QImage resim;
        if (!resim.loadFromData(bilgi, bicim))
            return false;
        m_resim = QPixmap::fromImage(resim);
        update();
        return true;
    }
    if (uzanti != QLatin1String("GIF"))
        return false;
    // The movie reads from a buffer owned by this widget, so the bytes outlive the call. On
    // failure the movie is deleted before the buffer it reads.
    m_filmVerisi = new QBuffer(this);
    m_filmVerisi->setData(bilgi);
    m_film = new QMovie(m_filmVerisi, "GIF", this);
    // jumpToFrame(0) decodes the first frame, so a file that claims to be a GIF but has no
    // readable frame is rejected before it runs.
    if (!m_film->isValid() || !m_film->jumpToFrame(0) || m_film->currentImage().isNull()) {
        delete m_film;
        delete m_filmVerisi;
        m_film = nullptr;
        m_filmVerisi = nullptr;
        return false;
    }
    // Each new frame repaints the page; paintEvent draws currentPixmap.
    connect(m_film, &QMovie::frameChanged, this, qOverload<>(&QWidget::update));
    m_film->start();
    return true;
}

bool ResimEtiketi::canli() const
{
    return m_film && m_film->state() == QMovie::Running;
}

QSize ResimEtiketi::dogalBoyut() const
{
    return m_film ? m_film->currentImage().size() : m_resim.size();
}

void ResimEtiketi::paintEvent(QPaintEvent *)
{
    // With a movie, the movie's current frame is drawn and m_resim is ignored.
    const QPixmap kare = m_film ? m_film->currentPixmap() : m_resim;
    if (kare.isNull())
        return;
    QPainter boya(this);
    boya.setRenderHint(QPainter::SmoothPixmapTransform);
    // Stretched mode fills the whole page and may change the aspect ratio. Natural mode centres
    // the picture; one larger than the page gets negative offsets and shows its middle. An
    // 800-pixel-wide picture on a 700-pixel page starts at x = -50.
    if (m_gerili)
        boya.drawPixmap(rect(), kare);
    else // natural size, in the middle of the page
        boya.drawPixmap((width() - kare.width()) / 2, (height() - kare.height()) / 2, kare);
}

void ResimEtiketi::setGerili(bool gerili)
{
    m_gerili = gerili;
    update();
}

void ResimEtiketi::mousePressEvent(QMouseEvent *olay)
{
    // Only the left button toggles; other buttons go to QWidget's handling.
    if (olay->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(olay);
    setGerili(!m_gerili);
}

// Qt::FramelessWindowHint removes the system title bar, which is why the frame below carries its
// own caption and the drag handling.
TfrmResim::TfrmResim(Oturum &oturum, const QString &sStok, const QString &sIsim, ResimSatirlari *fquery,
                     QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint), m_oturum(oturum), m_sStok(sStok), m_sIsim(sIsim),
      m_fquery(fquery)
{
    setObjectName("frmResim");
    setWindowTitle(QStringLiteral("Stok Resim"));
    resize(700, 580);
    auto *dis = new QVBoxLayout(this);
    dis->setContentsMargins(0, 0, 0, 0);

    // The dark frame: the caption on its top edge, and the handle for dragging the window.
    m_cerceve = new QFrame(this);
    m_cerceve->setObjectName("Panel3");
    m_cerceve->setStyleSheet(QStringLiteral(
        "QFrame#Panel3 { background: #2b3138; border: 1px solid #15191d; }"
        " QLabel#lblBaslik { color: #e9edf1; font-weight: bold; }"
        " QPushButton { background: #3d4650; color: #f1f4f7; border: 1px solid #59646f; border-radius: 3px;"
        " padding: 2px 10px; }"
        " QPushButton:hover { background: #4b5663; }"
        " QLineEdit { background: #e9edf1; color: #1c2126; border: 1px solid #59646f; padding: 2px 4px; }"
        " QTabWidget::pane { border: 1px solid #15191d; background: white; }"));
    // The filter on the frame turns presses and moves on it into window moves; see eventFilter.
    m_cerceve->installEventFilter(this);
    dis->addWidget(m_cerceve);
    auto *icerik = new QVBoxLayout(m_cerceve);
    icerik->setContentsMargins(8, 6, 8, 8);
    icerik->setSpacing(6);

    auto *baslik = new QLabel(windowTitle(), m_cerceve);
    baslik->setObjectName("lblBaslik");
    // Without this, a press on the caption would stop at the label, and the frame's event filter
    // would never start a drag.
    baslik->setAttribute(Qt::WA_TransparentForMouseEvents); // a press on it drags the frame
    icerik->addWidget(baslik);

    auto *ust = new QHBoxLayout;
    ust->setSpacing(4);
    m_btnGeri = new QPushButton(QStringLiteral("Geri"), m_cerceve);
    m_btnGeri->setObjectName("btnGeri");
    m_btnIleri = new QPushButton(QStringLiteral("İleri"), m_cerceve);
    m_btnIleri->setObjectName("btnIleri");
    for (QPushButton *d : {m_btnGeri, m_btnIleri}) {
        d->setAutoDefault(false);
        d->setFocusPolicy(Qt::NoFocus);
        ust->addWidget(d);
    }
    auto *basliklar = new QWidget(m_cerceve);
    basliklar->setObjectName("pnlUrun");
    basliklar->setEnabled(false); // shows the product; nothing to type
    auto *kutular = new QHBoxLayout(basliklar);
    kutular->setContentsMargins(8, 0, 0, 0);
    m_edtKod = new QLineEdit(basliklar);
    m_edtKod->setObjectName("edtKod");
    m_edtKod->setFixedWidth(150);
    m_edtIsim = new QLineEdit(basliklar);
    m_edtIsim->setObjectName("edtIsim");
    kutular->addWidget(m_edtKod);
    kutular->addWidget(m_edtIsim, 1);
    ust->addWidget(basliklar, 1);
    icerik->addLayout(ust);

    m_pageResim = new QTabWidget(m_cerceve);
    m_pageResim->setObjectName("pageResim");
    icerik->addWidget(m_pageResim, 1);

    m_edtKod->setText(m_sStok);
    m_edtIsim->setText(m_sIsim);
    connect(m_btnGeri, &QPushButton::clicked, this, &TfrmResim::btnGeriClick);
    connect(m_btnIleri, &QPushButton::clicked, this, &TfrmResim::btnIleriClick);
}

// The pictures are read once, on the first show, not in the constructor. A read error is reported
// through UygulamaHatasi instead of leaving the show handler by an exception.
void TfrmResim::showEvent(QShowEvent *olay)
{
    QDialog::showEvent(olay);
    if (m_gosterildi)
        return;
    m_gosterildi = true;
    try {
        resimleriYukle();
    } catch (...) {
        UygulamaHatasi(this, std::current_exception());
    }
}

// removeTab only detaches the page, so each page widget is deleted here. Otherwise the old pages
// would stay as children of the tab widget.
void TfrmResim::sayfalariTemizle()
{
    while (m_pageResim->count() > 0) {
        QWidget *sayfa = m_pageResim->widget(0);
        m_pageResim->removeTab(0);
        delete sayfa;
    }
}

void TfrmResim::resimleriYukle()
{
    sayfalariTemizle();
    // The code comes from the box, not m_sStok, so after a step the pictures follow the product
    // shown.
    const QString kod = m_edtKod->text();
    const QList<UrunDetayOkumalari::ResimKaydi> kayitlar = UrunDetayOkumalari::resimler(m_oturum.dbSirket(), kod);
    // Every record gets a page, even one that did not decode, so "Resim N" always matches the
    // record's position.
    for (int i = 0; i < kayitlar.size(); ++i) {
        auto *resim = new ResimEtiketi;
        resim->setObjectName(QStringLiteral("imgResim%1").arg(i + 1));
        const UrunDetayOkumalari::ResimKaydi &k = kayitlar.at(i);
        // A damaged file leaves its page empty, as an unknown type does: the other pictures
        // stay to be seen. The log keeps it for whoever maintains the pictures.
        if (!resim->yukle(k.uzanti, k.bilgi) && QStringList{"BMP", "JPG", "PNG", "GIF"}.contains(k.uzanti))
            HataGunlugu::yaz(QDateTime::currentDateTime(), objectName(), QStringLiteral("ResimEtiketi"),
                             QStringLiteral("%1 ürününün %2. resmi (%3, %4 bayt) çözülemedi")
                                 .arg(kod)
                                 .arg(i + 1)
                                 .arg(k.uzanti)
                                 .arg(k.bilgi.size()));
        m_pageResim->addTab(resim, QStringLiteral("Resim %1").arg(i + 1));
    }
    if (m_pageResim->count() > 0)
        m_pageResim->setCurrentIndex(0);
}

// The old pages are cleared before the step. If git or the read throws, no pictures of the
// previous product stay under the new product's code. When git gives nothing (no rows), the boxes
// keep their product, whose pictures are read again.
void TfrmResim::adimAt(int adim)
{
    if (!m_fquery)
        return;
    try {
        sayfalariTemizle();
        if (const std::optional<ResimUrunu> urun = m_fquery->git(adim)) {
            m_edtKod->setText(urun->stokKodu);
            m_edtIsim->setText(urun->stokAdi);
        }
        resimleriYukle();
    } catch (...) {
        UygulamaHatasi(this, std::current_exception());
    }
}

void TfrmResim::btnGeriClick()
{
    adimAt(-1);
}

void TfrmResim::btnIleriClick()
{
    adimAt(1);
}

// Drag handling. A left press on the frame stores the offset of the cursor from the window's
// top-left corner. Each move with the left button held places the window at cursor minus that
// offset. A window at (100,100) pressed at (130,110) stores (30,10); at cursor (200,300) it moves
// to (170,290). A release ends the drag. Events that are not consumed go on to QDialog.
bool TfrmResim::eventFilter(QObject *nesne, QEvent *olay)
{
    if (nesne == m_cerceve) {
        // The cast is only used in the three mouse cases below, where the event really is a
        // QMouseEvent.
        auto *fare = static_cast<QMouseEvent *>(olay);
        switch (olay->type()) {
        case QEvent::MouseButtonPress:
            if (fare->button() == Qt::LeftButton) {
                m_surukleme = fare->globalPosition().toPoint() - frameGeometry().topLeft();
                return true;
            }
            break;
        case QEvent::MouseMove:
            if (m_surukleme && (fare->buttons() & Qt::LeftButton)) {
                move(fare->globalPosition().toPoint() - *m_surukleme);
                return true;
            }
            break;
        case QEvent::MouseButtonRelease:
            m_surukleme.reset();
            break;
        default:
            break;
        }
    }
    return QDialog::eventFilter(nesne, olay);
}
