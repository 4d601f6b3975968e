#pragma once
#include <QDialog>

class Izgara;
class Oturum;

// "Stok SepetListesi": every basket that holds one product (qp_StokSepetListesi), for a
// representative who wants to know who is about to order it. Read-only; "Tamam" closes.
class TfrmUrunSepetListesi : public QDialog
{
    Q_OBJECT
public:
    TfrmUrunSepetListesi(Oturum &oturum, const QString &stokKodu, QWidget *parent = nullptr);

    Izgara *izgara() const { return m_izgara; }
    // Reads the baskets; a database error goes to the program's error window.
    void yukle();

private:
    Oturum &m_oturum;
    QString m_stokKodu;
    Izgara *m_izgara;
};
