#pragma once
#include <QDialog>

class Oturum;
class QLineEdit;

// The account-password prompt ("Şifrenizi giriniz.."): the logged-in customer types the
// password of his terminal again before the account statement shows. It closes with OK
// only on the right password; a wrong one says so and stays, no customer row stays silent.
class TfrmNetsisSifre : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmNetsisSifre(Oturum &oturum, QWidget *parent = nullptr);

    // "Tamam": checks the typed password against the customer's password of this terminal.
    void btnTamamClick();

private:
    Oturum &m_oturum;
    QLineEdit *m_edtKullaniciAdi;
    QLineEdit *m_edtSifre;
};
