#pragma once
#include <QDialog>

class QLineEdit;
class QPushButton;
class Oturum;
class TDataListeModul;
class TProgramUser;

// The password change. Customers (user types 0, 3 and 4) change the password of their
// terminal (tb_carisabit.sifre1..sifre12 of the current customer); everyone else changes
// tb_plasiyer.sifre. A compulsory change (after logging in with the initial password)
// cannot be closed until it succeeds.
class TfrmUserPasswordChange : public QDialog
{
    Q_OBJECT
public:
    TfrmUserPasswordChange(bool Zorunlu, Oturum &oturum, QWidget *parent = nullptr);

    bool zorunlu() const { return Zorunlu; }
    void done(int sonuc) override;

private:
    void btnOkClick();
    // Checks the old password in the user's store and writes the new one; false (after
    // telling the user) when the old password is wrong.
    bool sifreyiDegistir(const QString &eski, const QString &yeni);
    bool plasiyerSifresi(const QString &eskiMd5, const QString &yeniMd5);
    bool cariSifresi(const QString &eskiMd5, const QString &yeniMd5);
    void yanlisEskiSifre();

    bool Zorunlu;
    TDataListeModul &m_veri;
    TProgramUser &m_kullanici;

    QLineEdit *edtOldPassword;
    QLineEdit *edtNewPassword;
    QLineEdit *edtConfirmPassword;
    QPushButton *btnOk;
    QPushButton *btnCancel;
};
