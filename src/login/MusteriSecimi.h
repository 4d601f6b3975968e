#pragma once
#include <QObject>
#include <QStringList>

class Oturum;

// The current customer and the ways it changes: a representative picks one from the
// customer lookup at start and whenever he asks ("Cari Rehber"), a customer with several
// accounts of one owner switches between them, and the basket page's quick panel picks one.
// The customer's card is read into the session's user; the shell shows it.
class MusteriSecimi : public QObject
{
    Q_OBJECT
public:
    MusteriSecimi(Oturum &oturum, QObject *parent = nullptr);

    // Makes the customer current and reads its card.
    void yukle(const QString &kod);
    // At start: a representative must pick a customer (false when he picks none); a
    // customer with several accounts of one owner is offered the choice.
    bool baslangicSecimi();
    // The current customer's lock, told as a message.
    void kilitMesaji() const;
    // The representatives that serve customers, by code.
    QStringList plasiyerKodlari() const;

public slots:
    // "Cari Rehber": a representative picks another customer and is told the current one's
    // lock; a customer with several accounts switches.
    void sec();
    // A customer picked elsewhere (the basket page's panel), with its lock.
    void panelden(const QString &kod);

signals:
    void musteriDegisti(const QString &kod);
    // A choosing of the customer is over: a representative's lookup closed (with or without
    // a pick) or a card of the panel was taken. The warnings about the customer follow it.
    void secimBitti();
    // Whether the user may change the customer (the toolbar button and its keys).
    void secimAcik(bool acik);

private:
    Oturum &m_oturum;
};
