#pragma once
#include "catalogue/TamamlayiciOkumalari.h"

#include <QDialog>

class Oturum;
class QTableWidget;

// The complementary groups a product belongs to, one column "Tamamlayıcı Ürün". A
// double-click on a group with members closes the window with the search criterion of its
// members (kriter()); the search page then lists exactly them. A group without members
// does nothing.
class TfrmTamamlayiciUrun : public QDialog
{
    Q_OBJECT
public:
    TfrmTamamlayiciUrun(Oturum &oturum, const QString &stokKodu, QWidget *parent = nullptr);

    // The hidden criterion of the picked group's members (TamamlayiciOkumalari::tamamlayiciKriteri);
    // empty until a group with members was picked.
    QString kriter() const { return m_kriter; }
    QTableWidget *liste() const { return m_liste; }

    // A double-click on the group in that row.
    void grupSecildi(int satir);

protected:
    void showEvent(QShowEvent *olay) override;

private:
    Oturum &m_oturum;
    QString m_stokKodu;
    QTableWidget *m_liste;
    QList<TamamlayiciOkumalari::Grup> m_gruplar;
    QString m_kriter;
    bool m_yuklendi = false;
};
