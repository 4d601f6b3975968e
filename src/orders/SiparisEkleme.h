#pragma once
#include "orders/TfrmSiparisEkle.h"

#include <QObject>
#include <QPointer>
#include <functional>

class Oturum;
class QWidget;

// Where the entry reads the product: the login's product record, which the shell lends
// (the orders area does not reach into the login's).
struct SiparisUrunKaynagi
{
    // Fills the product's figures for the current customer (StokKodu and GonderimYeri set);
    // false when the catalogue has no such product.
    std::function<bool(SiparisUrunu &urun)> bilgiGetir;
    // Fills the basket fields from the customer's basket row; from a product list it tells
    // who put the product there and how many.
    std::function<void(SiparisUrunu &urun)> sepetKotrol;
    // The product's quantity still open on the customer's earlier orders.
    std::function<double(const SiparisUrunu &urun)> siparisKontrol;
};

// The one way to add or change a basket row through the dialog (SiparisEkle): the product's
// warning and open-order questions, the zero-price refusal, then TfrmSiparisEkle. One object
// lives with the main window; each call makes its own dialog and frees it.
class SiparisEkleme : public QObject
{
    Q_OBJECT
public:
    SiparisEkleme(Oturum &oturum, SiparisUrunKaynagi kaynak, QObject *parent = nullptr);

    // The window the dialog centres on.
    void setPencere(QWidget *pencere) { m_pencere = pencere; }
    // What the search grid shows at the time of a call (the dialog mirrors it).
    void setGorunum(std::function<SiparisEkleGorunumu()> gorunum) { m_gorunum = std::move(gorunum); }

    // gonderimYeri: "liste" from a product list, "sepet" from the basket. True when a row was
    // written.
    bool SiparisEkle(const QString &stokKodu, const QString &gonderimYeri);

signals:
    // The dialog's picture was clicked.
    void resimIstendi(const QString &stokKodu, const QString &stokAdi);
    // A basket row was written: the basket page reloads.
    void sepetDegisti();

private:
    Oturum &m_oturum;
    SiparisUrunKaynagi m_kaynak;
    QPointer<QWidget> m_pencere;
    std::function<SiparisEkleGorunumu()> m_gorunum;
};

// The attention message for a product the catalogue no longer has.
QString urunBulunamadiMesaji(const QString &stokKodu);
