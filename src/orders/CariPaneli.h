#pragma once
#include "orders/CariPaneliOkumalari.h"
#include "ui/rehber/RehberIfadesi.h"

#include <QWidget>

class CariKartModeli;
class Oturum;
class QLineEdit;
class QListView;
class QToolButton;

// The customer panel on the left of the basket tab ("pnlCari"), for a representative who
// switches between customers while filling baskets: a filter bar ("btnTumCari" Tümü,
// "btnSepetCari" Sepet, "btnOnlineCari" Online, the field "edtSepetCari" with
// "btnAraCari" Ara) above the customer cards "cvPersons".
//
// Tümü lists every customer the representative may serve, Sepet those with an open basket,
// Online those connected to this database now, Ara those whose code followed by the name
// contains the typed text. A double click (or Enter) on a card emits cariSecildi; the
// panel never changes the current customer itself.
class CariPaneli : public QWidget
{
    Q_OBJECT
public:
    using Mod = CariPaneliOkumalari::Liste;

    explicit CariPaneli(Oturum &oturum, QWidget *parent = nullptr);
    ~CariPaneli() override;

    Mod mod() const { return m_mod; }
    // The statement the next load runs, with its values.
    RehberSorgusu sorgu() const;

    QSize sizeHint() const override;

public slots:
    // Reloads the cards of the active mode; only when the setting SepetRehber_HizliCari is
    // on. On a statement error the old cards stay and the error is shown.
    void CariPaneliYukle();

    void btnTumCariClick();
    void btnSepetCariClick();
    void btnOnlineCariClick();
    // Searches for the typed text; with an empty field nothing happens.
    void btnAraCariClick();

signals:
    void cariSecildi(const QString &cariKodu);

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;
    void changeEvent(QEvent *olay) override;

private:
    QWidget *filtreCubugu();
    void gorunumuKur();
    void stiliUygula();
    // What the active mode reads.
    CariPaneliOkumalari::Istek istek() const;
    // Loads the cards of the active mode; false when the statement failed.
    bool yukle();
    // Makes a mode active and loads it; a failed load keeps the previous mode.
    void modSec(Mod mod, const QString &aranan = QString());
    void dugmeleriGuncelle();
    void kartSecildi(const QModelIndex &index);

    Oturum &m_oturum;
    Mod m_mod = Mod::Tumu;
    QString m_aranan; // the text of the last "Ara"
    bool m_stilUygulaniyor = false;

    QToolButton *m_btnTumCari;
    QToolButton *m_btnSepetCari;
    QToolButton *m_btnOnlineCari;
    QToolButton *m_btnAraCari;
    QLineEdit *m_edtSepetCari;
    QListView *m_cvPersons;
    CariKartModeli *m_kartlar;
};
