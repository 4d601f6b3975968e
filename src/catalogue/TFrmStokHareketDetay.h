#pragma once
#include <QDialog>

class IzgaraModeli;
class Oturum;

// "Stok Hareket Detay": one movement of a movement window's list in full, read-only (prices,
// VAT, representative, texts, documents, the six sales discounts, free goods, payment days,
// distributor code). It reads the calling window's rows, so it lives only while shown.
class TFrmStokHareketDetay : public QDialog
{
    Q_OBJECT
public:
    TFrmStokHareketDetay(Oturum &oturum, const IzgaraModeli &hareketler, int satir, QWidget *parent = nullptr);
};
