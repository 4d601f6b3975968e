#pragma once
#include "orders/SiparisBilgiOkumalari.h"

#include <QDialog>
#include <optional>

class Oturum;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QWidget;

// What the user chose for an order: the shipping type (tb_siparis.SEVKFIRMA) and the
// balance-tracking choice ("BVAR", "BYOK"; empty when the distributor does not track).
struct SiparisBilgisi
{
    QString sevkFirma;
    QString bakiyeTakibi;
};

// Shows the dialog for the current customer; nothing when not confirmed. The shipping types
// are read as the dialog opens; a database error there reaches the caller.
std::optional<SiparisBilgisi> SiparisBilgisiSor(Oturum &oturum, QWidget *parent);

// "Sipariş Bilgi": how the order is to be shipped, and whether its balance is tracked.
// The offered types fill a drop-down whose first row means "nothing chosen yet"; with no
// type to offer the field takes free text (up to the 50 characters an order keeps).
// "Tamam" (or Enter) confirms only with a real choice; any other close cancels.
class TfrmSiparisBilgi : public QDialog
{
    Q_OBJECT
public:
    TfrmSiparisBilgi(Oturum &oturum, QWidget *parent = nullptr);

    // The choice as it stands (meaningful once the dialog was accepted).
    SiparisBilgisi secim() const;

    void btnTamamClick();

private:
    void sevkSecildi(int satir);

    Oturum &m_oturum;
    QList<SiparisBilgiOkumalari::SevkTipi> m_tipler;
    QComboBox *m_cmbSevkSekli;
    QLineEdit *m_txtAciklama;
    QLineEdit *m_txtDetay;
    QGroupBox *m_grpBakiyeTakibi;
    QComboBox *m_cmbBakiyeTakibi;
    QPushButton *m_btnTamam;
};
