#pragma once
#include <QDialog>
#include <initializer_list>

class Baglanti;
class KayitSorgusu;
class QPushButton;

// Base of the windows that edit the rows of one table: the query qryKayit over that table,
// a left column "İşlemler" with "Kayıt Ekle", "Kayıt Sil", "Kaydet" and "Vazgeç", and a
// content area on the right that the subclass fills. The buttons follow the query's state:
// adding and deleting while browsing, posting and cancelling while a row is edited or
// inserted, nothing while the query is closed. Closing the window frees it.
//
// Object names: "grpIslemler", "btnKayitEkle", "btnKayitSil", "btnKaydet", "btnVazgec",
// the content area "pnlIcerik"; the window's own name is the subclass's.
class TBaseForm : public QDialog
{
    Q_OBJECT
public:
    // tablo and anahtar: the edited table and its key column (the program's own names).
    TBaseForm(Baglanti &dbSirket, const QString &tablo, const QString &anahtar, QWidget *parent = nullptr);
    ~TBaseForm() override;

public slots:
    void btnKayitEkleClick();
    void btnKayitSilClick();
    void btnKaydetClick();
    void btnVazgecClick();

protected:
    KayitSorgusu *qryKayit() const { return m_qryKayit; }
    // The subclass's controls go here (give it a layout).
    QWidget *icerik() const { return m_icerik; }
    // Enter in these controls moves to the next control instead of pressing a button.
    void enterIleIlerle(std::initializer_list<QWidget *> kontroller);

private:
    void dugmeleriGuncelle();

    KayitSorgusu *m_qryKayit;
    QWidget *m_icerik;
    QPushButton *m_btnKayitEkle;
    QPushButton *m_btnKayitSil;
    QPushButton *m_btnKaydet;
    QPushButton *m_btnVazgec;
};
