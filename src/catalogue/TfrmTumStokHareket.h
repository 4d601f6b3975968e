#pragma once
#include "catalogue/StokHareketPenceresi.h"

// "Stok Hareket": every movement of one product in the chosen year, with the running
// balance, the sums of the quantities and of the balance in the footer, and rows coloured
// by direction (management only; the procedure checks the login).
class TfrmTumStokHareket : public StokHareketPenceresi
{
    Q_OBJECT
public:
    TfrmTumStokHareket(Oturum &oturum, const QString &stokKodu, const QString &stokAdi, QWidget *parent = nullptr);

protected:
    std::unique_ptr<Sorgu> hareketSorgusu(const QString &stokKodu, const QString &yil) override;
};
