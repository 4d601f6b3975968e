#pragma once
#include <QFrame>
#include <QUrl>

class Baglanti;
class QLabel;

// The card of the customer's representative in the customer-name bar: name, mobile
// number and e-mail, and a picture that opens a chat with the representative's mobile.
// Hidden until a representative card is found.
//
// Object names: "grpTemsilci", "lblTemsilciAdi", "lblTemsilciCep", "lblTemsilciMail",
// the chat picture "cxImage2".
class TemsilciKarti : public QFrame
{
    Q_OBJECT
public:
    explicit TemsilciKarti(QWidget *parent = nullptr);

    // Reads the representative's card (TB_PLSKAYIT) and shows it; a code without a card
    // leaves the box as it was.
    void TemsilciBilgisiYukle(Baglanti &db, const QString &plasiyerKodu);

    // The chat host (a setting) used by cxImage2Click.
    void setSohbetSunucusu(const QString &sunucu) { m_sohbetSunucusu = sunucu; }
    // https://<host>/send?phone=9<mobile without blanks>, cut at 300 characters.
    QUrl sohbetAdresi() const;

public slots:
    void cxImage2Click();

private:
    QLabel *m_ad;
    QLabel *m_cep;
    QLabel *m_mail;
    QString m_sohbetSunucusu;
};
