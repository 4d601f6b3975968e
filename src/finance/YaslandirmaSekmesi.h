#pragma once
#include <QString>
#include <QVariant>
#include <QWidget>
#include <optional>

class Izgara;
class Oturum;
class QFrame;
class QLabel;
class QLineEdit;

// The aging tab "Yaşlandırma Hesaplama" of the Finance page: the customer's header
// (pnlYaslandirma), the red caption and the grid grdYaslandirmaHesapView of his open debts,
// the due ones drawn on light red (StyleVade). Everything shown is read-only and computed by
// the database (qp_GetYaslandirmaRNK).
class YaslandirmaSekmesi : public QWidget
{
    Q_OBJECT
public:
    explicit YaslandirmaSekmesi(Oturum &oturum, QWidget *parent = nullptr);

    // YaslandirmaRaporu2: fills the tab for the customer and answers whether the first row is
    // due (drawn red). A customer without open debt empties the grid and the header and gives
    // false. The outputs arrive with the rows as typed values: reading them cannot fail.
    // Database errors reach the caller.
    bool yukle(const QString &cariKod);

    // The light red of the due rows.
    static QColor vadeRengi();
    // What a row's KirmiziMi value says: nothing for a value that is no yes/no (a read error).
    static std::optional<bool> kirmiziMi(const QVariant &deger);

    Izgara *izgara() const { return m_izgara; }

private:
    void basligiTemizle();
    QLineEdit *kutu(const char *ad);

    Oturum &m_oturum;
    QFrame *m_pnlYaslandirma;
    Izgara *m_izgara;
    // A style read error is written to the error log once per filling, not once per row painted.
    bool m_stilHatasiYazildi = false;
};
