#pragma once
#include "catalogue/StokHareketOkumalari.h"

#include <QDialog>
#include <memory>

class Izgara;
class Oturum;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QPushButton;
class Sorgu;

// What both stock movement windows share: the product's code, name and previous code, the
// year list, "Önceki kodu ile sorgula", the read-only movement grid, the detail window on a
// double-click and "Tamam". A subclass adds its own header boxes and columns and says how
// its movements are read; it calls baslat() at the end of its constructor.
class StokHareketPenceresi : public QDialog
{
    Q_OBJECT
public:
    StokHareketPenceresi(Oturum &oturum, const QString &stokKodu, const QString &stokAdi, QWidget *parent);
    ~StokHareketPenceresi() override;

    // true: the movements are read under the current code, false: under the previous one.
    bool gercekKod() const { return m_gercekKod; }
    QString sorguKodu() const;
    Izgara *izgara() const { return m_izgara; }

    // Reads the movements again for the chosen year; nothing without a year.
    void yukle();
    // Nothing without a previous code; otherwise switches the code in use and reloads.
    void btnOncekiKodClick();
    // A representative's double-click: the detail of the focused movement.
    void grdHareketDblClick();

signals:
    // After each reading of the movements, with the code it used.
    void hareketlerYuklendi(const QString &stokKodu);

protected:
    // The statement of the movements, unopened, for the code and the year value given.
    virtual std::unique_ptr<Sorgu> hareketSorgusu(const QString &stokKodu, const QString &yil) = 0;
    // Fills the year list and the previous code and loads the first time.
    void baslat();
    // The header's grid: rows 0 and 1 hold the code and the name; subclasses add below.
    QGridLayout *baslik() const { return m_baslik; }
    QLineEdit *saltOkunurKutu(const char *ad);
    Oturum &oturum() const { return m_oturum; }

private:
    void golgeyiAyarla();

    Oturum &m_oturum;
    const QString m_stokKodu;
    QString m_oncekiKod;
    bool m_gercekKod = true;
    QGridLayout *m_baslik;
    QLineEdit *m_edtStokKodu;
    QLineEdit *m_edtOnceki;
    QComboBox *m_cmbYil;
    Izgara *m_izgara;
};
