#pragma once
#include <QDialog>
#include <QHash>
#include <functional>

class Baglanti;
class QCheckBox;
class QDoubleSpinBox;
class QLineEdit;
class TProgramUser;
class TProperties;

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
    // GetGridValues reapplies the search grid's columns after a save.
    TfrmKolonAyar(Baglanti &db, const TProgramUser &kullanici, const TProperties &ayarlar,
                  std::function<void()> GetGridValues, QWidget *parent = nullptr);

    // The value a check row stands for now: 0, 1 or 2.
    int satirDegeri(const QString &satirAdi) const;

public slots:
    void btnSepeteEkleClick(); // "Kaydet"

protected:
    void showEvent(QShowEvent *olay) override;

private:
    void yukle();
    bool plasiyerMi() const;

    Baglanti &m_db;
    const TProgramUser &m_kullanici;
    const TProperties &m_ayarlar;
    std::function<void()> m_GetGridValues;
    QLineEdit *m_edtBaslik;
    QDoubleSpinBox *m_numCarpan;
    QDoubleSpinBox *m_numIskCarpan;
    QHash<QString, QCheckBox *> m_satirlar; // column name → check row
    bool m_yuklendi = false;
};
