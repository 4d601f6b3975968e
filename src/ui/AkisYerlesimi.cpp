/*
 * Lays items out in wrapping rows: sizeHint measures every visible item on one row and minimumSize
 * the widest one, while setGeometry and heightForWidth share yerlestir, which either places items
 * or only measures the height. Items given to addItem are owned and deleted here.
 */
#include "ui/AkisYerlesimi.h"

#include <QWidget>

AkisYerlesimi::AkisYerlesimi(QWidget *parent, int yatayBosluk, int dikeyBosluk)
    : QLayout(parent), m_yatay(yatayBosluk), m_dikey(dikeyBosluk)
{
}

AkisYerlesimi::~AkisYerlesimi()
{
    // takeAt gives nullptr once the list is empty, which ends the loop.
    while (QLayoutItem *oge = takeAt(0))
        delete oge;
}

void AkisYerlesimi::addItem(QLayoutItem *item)
{
    m_ogeler.append(item);
}

QLayoutItem *AkisYerlesimi::takeAt(int index)
{
    return index >= 0 && index < m_ogeler.size() ? m_ogeler.takeAt(index) : nullptr;
}

QSize AkisYerlesimi::minimumSize() const
{
    // The widest item: below that nothing can wrap any further.
    QSize boyut;
    for (const QLayoutItem *oge : m_ogeler)
        if (!oge->isEmpty())
            boyut = boyut.expandedTo(oge->minimumSize());
    const QMargins k = contentsMargins();
    return boyut + QSize(k.left() + k.right(), k.top() + k.bottom());
}

QSize AkisYerlesimi::sizeHint() const
{
    // Everything on one row.
    int genislik = 0, yukseklik = 0, adet = 0;
    for (const QLayoutItem *oge : m_ogeler) {
        if (oge->isEmpty())
            continue;
        // The gap is added only before the second and later items: items 30, 40 and 50 wide with a
        // gap of 14 give 148.
        genislik += oge->sizeHint().width() + (adet++ ? m_yatay : 0);
        yukseklik = qMax(yukseklik, oge->sizeHint().height());
    }
    const QMargins k = contentsMargins();
    return QSize(genislik + k.left() + k.right(), yukseklik + k.top() + k.bottom());
}

void AkisYerlesimi::setGeometry(const QRect &alan)
{
    QLayout::setGeometry(alan);
    yerlestir(alan, true);
}

int AkisYerlesimi::yerlestir(const QRect &alan, bool uygula) const
{
    const QRect ic = alan.marginsRemoved(contentsMargins());
    int x = ic.x(), y = ic.y(), satirYuksekligi = 0;
    for (QLayoutItem *oge : m_ogeler) {
        if (oge->isEmpty())
            continue;
        const QSize boyut = oge->sizeHint();
        // Wraps only when the row already holds an item, so an item wider than the area still gets
        // a row of its own instead of leaving an empty row; ic.right() + 1 is the first pixel past
        // the area.
        if (x > ic.x() && x + boyut.width() > ic.right() + 1) {
            x = ic.x();
            y += satirYuksekligi + m_dikey;
            satirYuksekligi = 0;
        }
        if (uygula)
            oge->setGeometry(QRect(QPoint(x, y), boyut));
        x += boyut.width() + m_yatay;
        satirYuksekligi = qMax(satirYuksekligi, boyut.height());
    }
    return y + satirYuksekligi - ic.y() + contentsMargins().top() + contentsMargins().bottom();
}
