#pragma once
#include "catalogue/AramaKriterleri.h"

#include <QWidget>

class Baglanti;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
struct TArama;

// The criteria panel of the product search (pnlSearchNew): the quick-search box, the vehicle,
// supplier, stock-state and category lists with their loaders and cascades, the two check
// boxes, the hidden criteria of the equivalents and complementary searches, and the buttons
// "Bul", "Temizle", "<" and the view switch. Enter in any criteria control asks for a search.
class AramaPaneli : public QWidget
{
    Q_OBJECT
public:
    explicit AramaPaneli(QWidget *parent = nullptr);

    // The application database of the lists; none (the tour without a login) leaves them empty.
    void setBaglanti(Baglanti *db) { m_db = db; }

    // What the controls hold now.
    AramaKriterleri kriterler() const;
    // "<": puts a remembered set back into the controls, the vehicle brand reloading the
    // models on the way; the category lists stay.
    void geriYukle(const TArama &arama);
    // "Temizle": empties every criterion, the model and sub-category items go, the supplier,
    // brand and main-category lists keep theirs.
    void temizle();
    // The hidden criteria set by the equivalents command and the complementary dialog.
    void setMuadil(const QString &anahtar);
    void setTamamlayici(const QString &kodListesi);
    // The supplier box: selects the supplier (none when the list lacks it).
    void setTedarikci(const QString &tedarikci);

    // Loaders, run once after the login in this order.
    void actTedarikciLoadExecute();
    void actMarkaLoadExecute();
    void actAnaKategoriLoadExecute();
    // Followers of their parent lists.
    void actModelLoadExecute();
    void actAltKategoriLoadExecute();

    // The edition preset widens the quick-search box.
    void setHizliAramaGenisligi(int genislik);
    QLineEdit *hizliArama() const { return m_edtHizliArama; }
    QPushButton *bulDugmesi() const { return m_btnBul; }
    QPushButton *gorunumDugmesi() const { return m_btnGorunum; }
    // Whether Enter in the panel searches (off while the result grid has the focus).
    void setEnterIleAra(bool ara) { m_enterIleAra = ara; }

signals:
    void bulIstendi();
    void temizleIstendi();
    void oncekiIstendi();
    void gorunumIstendi();
    // A click on the label "Tedarikçi": the list of all suppliers.
    void tedarikciListesiIstendi();

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void cmbAracMarkaPropertiesChange();
    void cmbAnaPropertiesChange();
    QComboBox *liste(const char *ad, const QString &etiket, int genislik, class QGridLayout *izgara, int satir,
                     int sutun);
    static ListeSecimi secim(const QComboBox *liste);

    Baglanti *m_db = nullptr;
    bool m_enterIleAra = true;
    QLineEdit *m_edtHizliArama;
    QComboBox *m_cmbAracMarka;
    QComboBox *m_cmbModel;
    QComboBox *m_cmbDurum;
    QComboBox *m_cmbMarka;
    QWidget *m_lblTedarikci;
    QComboBox *m_cmbAna;
    QComboBox *m_cmbAlt1;
    QComboBox *m_cmbAlt2;
    QCheckBox *m_chkKmp;
    QCheckBox *m_chkYeni;
    QCheckBox *m_chkLDYedek;
    QLineEdit *m_edtMuadil;
    QLineEdit *m_edtTamamlayici;
    QLineEdit *m_edtOrjinalKodu;
    QLineEdit *m_edtGrupKodu;
    QPushButton *m_btnBul;
    QPushButton *m_btnTemizle;
    QPushButton *m_btnOnceki;
    QPushButton *m_btnGorunum;
};
