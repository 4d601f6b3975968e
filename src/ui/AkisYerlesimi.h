#pragma once
#include <QLayout>
#include <QList>

// Lays its items out left to right and starts a new row where the width ends, like words
// of a paragraph: a strip of labels that fits one row on a wide screen and takes two on a
// narrow one, instead of cutting its last labels.
class AkisYerlesimi : public QLayout
{
public:
    explicit AkisYerlesimi(QWidget *parent = nullptr, int yatayBosluk = 14, int dikeyBosluk = 2);
    ~AkisYerlesimi() override;

    void addItem(QLayoutItem *item) override;
    int count() const override { return int(m_ogeler.size()); }
    QLayoutItem *itemAt(int index) const override { return m_ogeler.value(index); }
    QLayoutItem *takeAt(int index) override;

    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int genislik) const override { return yerlestir(QRect(0, 0, genislik, 0), false); }
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect &alan) override;

private:
    // Places the visible items into alan (or only measures); gives the height used.
    int yerlestir(const QRect &alan, bool uygula) const;

    QList<QLayoutItem *> m_ogeler;
    int m_yatay;
    int m_dikey;
};
