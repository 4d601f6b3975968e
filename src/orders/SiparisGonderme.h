#pragma once
#include "orders/SiparisKaydi.h"

#include <QObject>
#include <optional>

class Oturum;
class SepetSayfasi;
class QWidget;

// "Sipariş Gönder" (actHemenSiparis): turns the marked rows of the basket page into an
// order. The checks run in a fixed order and every stop leaves the basket and the database
// as they were; a customer who pays first gets a payment request instead of an order, and
// the shell shows the payment page for it.
//
// The save itself is SiparisKaydi's: one transaction on the server that claims the rows and
// checks again what was checked here. A save whose answer was lost with the connection is
// kept with its request key: the next press sends the same request again, which gives the
// order already written or writes it once.
class SiparisGonderme : public QObject
{
    Q_OBJECT
public:
    // Answers the page's "Sipariş Gönder"; messages and dialogs open over pencere.
    SiparisGonderme(Oturum &oturum, SepetSayfasi &sepet, QWidget *pencere);

public slots:
    void actHemenSiparis();

signals:
    // A payment request numbered odemeNo was recorded for the basket: show its payment page.
    void odemeyeYonlendir(int odemeNo);
    // An order was saved (or found saved by its request key).
    void siparisKaydedildi(qint64 siparisNo);

private:
    // Steps 1 to 9: the checks on the customer, the user and the totals. nakliye: the
    // cargo-charge flag the user agreed to.
    bool kontrollerGecti(bool &nakliye);
    // The pay-first path; true when the customer must pay first (whatever came of it).
    bool odemeGerekliyse(bool nakliye);
    void kaydet(bool nakliye);
    void sonucuBildir(const SiparisKaydi::Istek &istek, const SiparisKaydi::Sonuc &sonuc);

    Oturum &m_oturum;
    SepetSayfasi &m_sepet;
    QWidget *m_pencere;
    // A save whose outcome is not known yet (the connection went during it).
    std::optional<SiparisKaydi::Istek> m_bekleyen;
    bool m_suruyor = false;
};
