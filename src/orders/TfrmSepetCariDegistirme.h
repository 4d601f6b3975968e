#pragma once
#include <QDialog>

class Oturum;
class QLineEdit;
class QPushButton;

// Moves the marked rows of the current customer's basket to another customer. The current
// code and name are shown; the new code is typed (its name is looked up on leaving the
// field) or picked from the customer lookup, restricted as the user's customer list is.
// "Değiştir" asks and then lets the server move the rows (SepetAktarimi::aktar) and closes;
// the server's refusal is shown and the dialog stays open.
class TfrmSepetCariDegistirme : public QDialog
{
    Q_OBJECT
public:
    TfrmSepetCariDegistirme(Oturum &oturum, const QString &eskiKod, const QString &eskiAd, bool tumSepet,
                            QWidget *parent = nullptr);

    QLineEdit *yeniKod() const { return m_txtyeniCariKod; }
    QLineEdit *yeniIsim() const { return m_txtyeniCariisim; }

    // Leaving the new-code field: looks the name up; false when none was found.
    bool yeniKodDogrula();
    void btnDegistirClick();
    void btnCariBulClick();

private:
    Oturum &m_oturum;
    QString m_eskiKod;
    bool m_tumSepet;
    QLineEdit *m_txtyeniCariKod;
    QLineEdit *m_txtyeniCariisim;
    QPushButton *m_btnIptal;
};
