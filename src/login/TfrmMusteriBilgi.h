#pragma once
#include <QDialog>

class TProgramUser;
class QLineEdit;

// "Müşteri Bilgileri": the current customer's address card, read-only; "Tamam" or Escape
// closes it.
class TfrmMusteriBilgi : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmMusteriBilgi(const TProgramUser &kullanici, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *olay) override;

private:
    const TProgramUser &m_kullanici;
    QLineEdit *m_telefon;
    QLineEdit *m_unvan;
    QLineEdit *m_adres;
    QLineEdit *m_ilIlce;
};
