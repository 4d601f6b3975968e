#pragma once
#include "ui/rehber/RehberIfadesi.h"

#include <QDialog>
#include <QList>

class Baglanti;
class Izgara;
class QLineEdit;
class QPushButton;
class QTableView;
class QWidget;

// The generic lookup dialog: search fields on the left ("Bul" on top), the rows found on
// the right, "Tamam" and "İptal" below. Every search field filters its column with the
// accent- and case-insensitive LIKE rule; the picked row's ReturnField comes back in
// ReturnValue. TRehber configures it for one lookup kind.
//
// Object names: "btnBul", "btnTamam", "btnIptal", the grid's view "grdRehber" (with the
// context-menu item "Excel'e Aktar"), the search fields by their column's name and their
// captions "Label" + that name.
class TBaseRehberForm : public QDialog
{
    Q_OBJECT
public:
    explicit TBaseRehberForm(Baglanti &dbSirket, QWidget *parent = nullptr);
    ~TBaseRehberForm() override;

    // Adds a search field and a grid column for a column of TableName. metinMi false: a
    // number or date column, filtered through its text form.
    void TextEditCreate(const QString &AFieldName, const QString &AFieldCaption, int AFieldWidth,
                        bool metinMi = true);

    int fPos = 0;           // search fields created so far
    QString ReturnField;    // the column whose value is returned
    QString ReturnValue;    // the picked value; empty when nothing was picked
    QString TableName;      // the source with "where 1=1"
    QString SortField;      // empty: unsorted
    QStringList fKisitlar;  // the representative's restriction (plasiyerKisitiEkle)
    QString FocusControlName;

    // The statement and values the next search runs.
    RehberSorgusu aramaSorgusu() const;

public slots:
    void btnBulClick();
    void btnTamamClick();
    void reject() override; // "İptal" and Esc: closes with an empty result

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void tarihKolonlariniBicimle();
    // The columns as wide as the rows shown need; the name column takes the rest.
    void kolonlariSigdir();

    Baglanti &m_dbSirket;
    QWidget *m_pnlArama;
    QPushButton *m_btnBul;
    Izgara *m_izgara;
    QTableView *m_grdRehber;
    QList<QLineEdit *> m_alanlar;
    QList<bool> m_metinMi;
    int m_adKolonu = -1; // the widest column as configured: the name
    int m_adGenisligi = 0;
};
