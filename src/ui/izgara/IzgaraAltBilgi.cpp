/*
 * Draws the footer under a grid and keeps its summaries current. Model changes only mark the
 * values dirty and queue one hesapla per event-loop turn; header and scroll changes only repaint.
 * Painting never computes: while dirty it shows empty values until the queued pass calls update,
 * whereas deger, degerMetni and tooltips compute at once. Items on the same column share one cell,
 * with their texts and values joined by two spaces.
 */
#include "ui/izgara/IzgaraAltBilgi.h"

#include "ui/izgara/IzgaraModeli.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSet>
#include <QTableView>
#include <QToolTip>

namespace {
constexpr int Bosluk = 4;
}

IzgaraAltBilgi::IzgaraAltBilgi(QTableView *gorunum, IzgaraModeli *model, QWidget *parent)
    : QWidget(parent), m_gorunum(gorunum), m_model(model)
{
    // One text line plus Bosluk pixels above and below.
    setFixedHeight(fontMetrics().height() + 2 * Bosluk);
    QHeaderView *baslik = gorunum->horizontalHeader();
    // Resizing, moving and scrolling shift the cells but leave the values, so these only repaint.
    connect(baslik, &QHeaderView::sectionResized, this, qOverload<>(&QWidget::update));
    connect(baslik, &QHeaderView::sectionMoved, this, qOverload<>(&QWidget::update));
    connect(baslik, &QHeaderView::geometriesChanged, this, qOverload<>(&QWidget::update));
    connect(gorunum->horizontalScrollBar(), &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
    connect(model, &IzgaraModeli::modelReset, this, &IzgaraAltBilgi::kirlet);
    connect(model, &IzgaraModeli::layoutChanged, this, &IzgaraAltBilgi::kirlet);
    connect(model, &IzgaraModeli::rowsInserted, this, &IzgaraAltBilgi::kirlet);
    connect(model, &IzgaraModeli::rowsRemoved, this, &IzgaraAltBilgi::kirlet);
    connect(model, &IzgaraModeli::dataChanged, this, &IzgaraAltBilgi::kirlet);
    connect(model, &IzgaraModeli::toplamSatirSayisiDegisti, this, &IzgaraAltBilgi::kirlet);
}

void IzgaraAltBilgi::ogeEkle(const ToplamOgesi &oge)
{
    m_ogeler.append(oge);
    kirlet();
}

int IzgaraAltBilgi::kolonu(int oge) const
{
    const ToplamOgesi &o = m_ogeler.at(oge);
    // kolonAlani, when set, places the item under another column than the field it sums.
    return m_model->kolonSirasi(o.kolonAlani.isEmpty() ? o.alan : o.kolonAlani);
}

void IzgaraAltBilgi::kirlet()
{
    // Changes reported while hesapla runs are ignored, so whatever the computation itself makes
    // the model emit does not queue another pass.
    if (m_hesaplaniyor)
        return;
    m_kirli = true;
    // Several signals in one turn, say a reset followed by rowsInserted, queue a single call.
    if (!m_planli) {
        m_planli = true;
        QMetaObject::invokeMethod(this, &IzgaraAltBilgi::hesapla, Qt::QueuedConnection);
    }
}

void IzgaraAltBilgi::hesapla()
{
    // Cleared first so a later change can queue again; a queued call that finds the values already
    // current, for instance after deger computed them, does nothing.
    m_planli = false;
    if (!m_kirli)
        return;
    m_hesaplaniyor = true;
    QList<QVariant> degerler;
    for (int i = 0; i < m_ogeler.size(); ++i)
        degerler.append(kolonu(i) < 0 ? QVariant() : toplamHesapla(*m_model, m_ogeler.at(i)));
    m_degerler = degerler;
    m_hesaplaniyor = false;
    m_kirli = false;
    update();
}

QVariant IzgaraAltBilgi::deger(int oge)
{
    hesapla();
    return m_degerler.value(oge);
}

QString IzgaraAltBilgi::degerMetni(int oge)
{
    hesapla();
    return m_ogeler.at(oge).bicim.metin(m_degerler.value(oge));
}

int IzgaraAltBilgi::gorunumSolu() const
{
    // Mapping through global coordinates puts the footer cells under the view's cells, whatever
    // the view's frame and position in the layout.
    return mapFromGlobal(m_gorunum->viewport()->mapToGlobal(QPoint(0, 0))).x();
}

QRect IzgaraAltBilgi::hucre(int kolon) const
{
    const QHeaderView *baslik = m_gorunum->horizontalHeader();
    // sectionViewportPosition already includes horizontal scrolling, so a column scrolled off gets
    // an x outside the viewport, which paintEvent clips.
    return QRect(gorunumSolu() + baslik->sectionViewportPosition(kolon), 0, baslik->sectionSize(kolon), height());
}

QString IzgaraAltBilgi::hucreEtiketi(int kolon) const
{
    QStringList etiketler;
    for (int i = 0; i < m_ogeler.size(); ++i)
        if (kolonu(i) == kolon && !m_ogeler.at(i).metin.isEmpty())
            etiketler << m_ogeler.at(i).metin;
    return etiketler.join(QStringLiteral("  "));
}

QString IzgaraAltBilgi::hucreDegeri(int kolon) const
{
    QStringList degerler;
    for (int i = 0; i < m_ogeler.size(); ++i)
        if (kolonu(i) == kolon && !m_kirli)
            degerler << m_ogeler.at(i).bicim.metin(m_degerler.value(i));
    return degerler.join(QStringLiteral("  "));
}

void IzgaraAltBilgi::paintEvent(QPaintEvent *)
{
    QPainter boya(this);
    boya.fillRect(rect(), palette().button());
    boya.setPen(palette().mid().color());
    boya.drawLine(0, 0, width(), 0);
    const int sol = gorunumSolu();
    boya.setClipRect(QRect(sol, 0, m_gorunum->viewport()->width(), height()));
    const QHeaderView *baslik = m_gorunum->horizontalHeader();
    QSet<int> cizilen;
    for (int i = 0; i < m_ogeler.size(); ++i) {
        const int kolon = kolonu(i);
        // A column is drawn once however many items it has; hucreEtiketi and hucreDegeri gather
        // them all.
        if (kolon < 0 || baslik->isSectionHidden(kolon) || cizilen.contains(kolon))
            continue;
        cizilen.insert(kolon);
        const QRect kutu = hucre(kolon);
        boya.setPen(palette().mid().color());
        boya.drawRect(kutu.adjusted(0, 2, -1, -2));
        const QRect yazi = kutu.adjusted(Bosluk, 0, -Bosluk, 0);
        const QString etiket = hucreEtiketi(kolon);
        const QString deger = hucreDegeri(kolon);
        boya.setPen(palette().buttonText().color());
        const int gerekli = fontMetrics().horizontalAdvance(etiket + QStringLiteral(" ") + deger);
        // A narrow column keeps the value and drops the text.
        if (!etiket.isEmpty() && gerekli <= yazi.width())
            boya.drawText(yazi, Qt::AlignLeft | Qt::AlignVCenter, etiket);
        // ElideLeft keeps the right end of the value when even the value alone does not fit.
        boya.drawText(yazi, Qt::AlignRight | Qt::AlignVCenter,
                      fontMetrics().elidedText(deger, Qt::ElideLeft, yazi.width()));
    }
}

bool IzgaraAltBilgi::event(QEvent *olay)
{
    if (olay->type() != QEvent::ToolTip)
        return QWidget::event(olay);
    const auto *yardim = static_cast<QHelpEvent *>(olay);
    // The column under the pointer is found with the header after shifting x into viewport
    // coordinates; each item on it gives one line, computed at once if dirty.
    const int kolon = m_gorunum->horizontalHeader()->logicalIndexAt(yardim->pos().x() - gorunumSolu());
    QStringList satirlar;
    for (int i = 0; i < m_ogeler.size(); ++i)
        if (kolon >= 0 && kolonu(i) == kolon)
            satirlar << (m_ogeler.at(i).metin.isEmpty() ? QString() : m_ogeler.at(i).metin + QStringLiteral(": "))
                            + degerMetni(i);
    if (satirlar.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(yardim->globalPos(), satirlar.join(u'\n'), this);
    return true;
}
