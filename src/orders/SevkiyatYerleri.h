#pragma once
#include <QGroupBox>
#include <QList>
#include <QString>

class Baglanti;
class QButtonGroup;

// A place an order can be shipped from: a branch with its warehouse.
struct SevkiyatYeri
{
    QString baslik; // SUBE_ADI
    QString deger;  // the branch code's text followed directly by the warehouse code's ("12")
    int etiket = 0; // the warehouse code
    // The branch code on its own: the value cannot be split again once branch 12 and
    // warehouse 3 read "123".
    QString subeKodu;
};

namespace SevkiyatYeriOkumalari {

// The places to offer: every row of TB_SUBELER when several branches are in use
// (IsCokluSube), else the settings row's own branch and warehouse (TB_AYARLAR), in the
// order read. No row gives none.
QList<SevkiyatYeri> oku(Baglanti &db, bool cokluSube);

} // namespace SevkiyatYeriOkumalari

// The radio group "Sevkiyat Yeri" (rdoSevkiyatYeri) of the basket page: one item per place,
// the first selected; order placement reads the selected item's value and tag.
class SevkiyatYeriSecimi : public QGroupBox
{
    Q_OBJECT
public:
    explicit SevkiyatYeriSecimi(QWidget *parent = nullptr);

    // Replaces the items; an empty list leaves the group empty.
    void doldur(const QList<SevkiyatYeri> &yerler);
    int adet() const { return m_yerler.size(); }
    // -1: none selected.
    int secilen() const;
    // The selected place's value and tag; empty and 0 when none is selected.
    QString secilenDeger() const;
    int secilenEtiket() const;
    QString secilenSubeKodu() const;
    QString secilenBaslik() const;

private:
    QButtonGroup *m_grup;
    QList<SevkiyatYeri> m_yerler;
};
