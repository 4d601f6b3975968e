#pragma once
#include <QDialog>
#include <QStringList>

class Izgara;
class Oturum;
class QAction;
class QComboBox;
class QLineEdit;
class QPushButton;

// "Muadil Stok Tanımlama": the staff put products into equivalence groups and take them out.
// A criteria strip (quick text, brand, group number, "Bul") over the catalogue's products
// (qp_HizliStok, streamed: the whole catalogue opens at once), several rows selected at a
// time, and the popup "Seçilenleri Muadil yap", "Seçilenleri Muadilden Çıkar",
// "Excel'e Aktar". Each change is one transaction over the whole selection.
class TfrmStokMuadil : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmStokMuadil(Oturum &oturum, QWidget *parent = nullptr);

    // "Bul": the list for the criteria as they stand.
    void btnBulClick();
    // The popup commands over the selected rows.
    void seciliMuadilYap();
    void seciliMuadildenCikar();
    // The stock codes of the selected rows, in row order.
    QStringList seciliKodlar() const;

    Izgara *izgara() const { return m_izgara; }

protected:
    void showEvent(QShowEvent *olay) override;

private:
    void markalariYukle();

    Oturum &m_oturum;
    QLineEdit *m_edtHizli2;
    QComboBox *m_cmbMarka;
    QLineEdit *m_edtMuadil;
    QPushButton *m_btnBul;
    Izgara *m_izgara;
    bool m_gosterildi = false;
};
