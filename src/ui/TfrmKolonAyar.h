#pragma once
#include <QDialog>
#include <QHash>

class Oturum;
class QCheckBox;
class QDoubleSpinBox;
class QLineEdit;

// "Ayarlar": which columns of the product search grid this user sees, stored with the
// user (tb_carisabit for a customer workstation, tb_plasiyer for a representative).
//
// Each column is a check row holding 1 (shown), 0 (hidden) or 2: not offered to this user,
// the row stays hidden and keeps its 2. Before a settings row is read every row is 2
// (neither checked nor unchecked).
class TfrmKolonAyar : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmKolonAyar(Oturum &oturum, QWidget *parent = nullptr);

    // The value a check row stands for now: 0, 1 or 2.
    int satirDegeri(const QString &satirAdi) const;

public slots:
    void btnSepeteEkleClick(); // "Kaydet"

signals:
    // The settings were written: the search grid takes its columns again.
    void kaydedildi();

protected:
    void showEvent(QShowEvent *olay) override;

private:
    void yukle();

    Oturum &m_oturum;
    QLineEdit *m_edtBaslik;
    QDoubleSpinBox *m_numCarpan;
    QDoubleSpinBox *m_numIskCarpan;
    QHash<QString, QCheckBox *> m_satirlar; // column name → check row
    bool m_yuklendi = false;
};
