/*
 * Paints a cell through the base delegate unless its decoration is a QPixmap and its display text
 * is empty. In that case it draws the style's cell without the icon, then paints the pixmap
 * itself, centred at its device-independent size rather than at the style's icon size.
 */
#include "ui/izgara/IzgaraHucreCizici.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>

void IzgaraHucreCizici::paint(QPainter *boya, const QStyleOptionViewItem &secenek, const QModelIndex &index) const
{
    const QVariant simge = index.data(Qt::DecorationRole);
    if (simge.typeId() != QMetaType::QPixmap || !index.data(Qt::DisplayRole).toString().isEmpty()) {
        QStyledItemDelegate::paint(boya, secenek, index);
        return;
    }
    QStyleOptionViewItem s = secenek;
    initStyleOption(&s, index);
    s.icon = QIcon();
    s.features &= ~QStyleOptionViewItem::HasDecoration;
    const QWidget *pencere = s.widget;
    QStyle *stil = pencere ? pencere->style() : QApplication::style();
    stil->drawControl(QStyle::CE_ItemViewItem, &s, boya, pencere);
    const QPixmap resim = simge.value<QPixmap>();
    const QSize boyut = resim.deviceIndependentSize().toSize();
    boya->drawPixmap(QStyle::alignedRect(s.direction, Qt::AlignCenter, boyut, s.rect), resim);
}
