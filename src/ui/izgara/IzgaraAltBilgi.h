#pragma once
#include "ui/izgara/IzgaraToplami.h"

#include <QList>
#include <QVariant>
#include <QWidget>

class IzgaraModeli;
class QTableView;

// The footer row under a grid: each summary item under its column, the display text on the
// left of the cell and the value on the right, following the view's column widths, order,
// hidden columns and horizontal scrolling. Summaries cover every row of the statement
// (toplamHesapla reads the rest); they are recomputed after the rows change, once the
// event loop gets to it, or at once when asked for.
class IzgaraAltBilgi : public QWidget
{
    Q_OBJECT
public:
    IzgaraAltBilgi(QTableView *gorunum, IzgaraModeli *model, QWidget *parent = nullptr);

    void ogeEkle(const ToplamOgesi &oge);
    const QList<ToplamOgesi> &ogeler() const { return m_ogeler; }
    // The summary of item i, and the same in the item's format.
    QVariant deger(int oge);
    QString degerMetni(int oge);
    // The grid column item i is drawn under; -1 when the grid has none.
    int kolonu(int oge) const;
    // Where the footer cell of a grid column lies, in this widget's coordinates: under the
    // column's header section wherever the view has scrolled it.
    QRect hucre(int kolon) const;

protected:
    void paintEvent(QPaintEvent *olay) override;
    bool event(QEvent *olay) override;

private:
    void kirlet();
    void hesapla();
    int gorunumSolu() const; // the view's viewport left edge in this widget
    QString hucreEtiketi(int kolon) const;
    QString hucreDegeri(int kolon) const;

    QTableView *m_gorunum;
    IzgaraModeli *m_model;
    QList<ToplamOgesi> m_ogeler;
    QList<QVariant> m_degerler;
    bool m_kirli = true;
    bool m_planli = false;
    bool m_hesaplaniyor = false;
};
