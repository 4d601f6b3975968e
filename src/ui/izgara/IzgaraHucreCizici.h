#pragma once
#include <QStyledItemDelegate>

// Draws the grid's cells as the style does, except that a cell with an icon and no text
// (the value-code columns) gets its icon centred at its own size.
class IzgaraHucreCizici : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *boya, const QStyleOptionViewItem &secenek, const QModelIndex &index) const override;
};
