#pragma once
#include "catalogue/StokHareketPenceresi.h"

#include <QColor>

// "Cari Bazda Stok Hareket": the current customer's movements of one product. The customer
// list offers the current customer's own firm only (its AYNICARI group, else the customer
// alone) and cannot be typed into; the procedure checks the choice against the login.
class TfrmStokHareket : public StokHareketPenceresi
{
    Q_OBJECT
public:
    TfrmStokHareket(Oturum &oturum, const QString &stokKodu, const QString &stokAdi, QWidget *parent = nullptr);

protected:
    std::unique_ptr<Sorgu> hareketSorgusu(const QString &stokKodu, const QString &yil) override;

private:
    QComboBox *m_cmbCariKod;
};

// The movement grid's styles of TfrmTumStokHareket: StyleStokGiris for movements into stock
// (STHAR_GCKOD "G"), StyleStokCikis for all others (TColor 12566527 and 12713921).
QColor stokGirisRengi();
QColor stokCikisRengi();
