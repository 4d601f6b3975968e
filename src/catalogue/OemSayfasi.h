#pragma once
#include <QWidget>

class Baglanti;
class Izgara;
class QLabel;

// The inner page "OEM Numaraları" of the search page: the focused product's code and name
// over the grid of its OEM numbers (one read-only, multi-line column).
class OemSayfasi : public QWidget
{
    Q_OBJECT
public:
    explicit OemSayfasi(QWidget *parent = nullptr);

    // Shows the product and reads its OEM numbers afresh.
    void goster(Baglanti &db, const QString &stokKodu, const QString &stokAdi);
    // No product: empty panels, empty grid.
    void temizle();

    Izgara *izgara() const { return m_izgara; }

private:
    QLabel *m_pnlStokKodu;
    QLabel *m_pnlStokAdi;
    Izgara *m_izgara;
};
