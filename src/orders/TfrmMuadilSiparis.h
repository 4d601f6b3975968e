#pragma once
#include "orders/MuadilSiparisOkumalari.h"

#include <QDialog>
#include <QList>

class Oturum;
class QAbstractButton;
class QAction;
class QDoubleSpinBox;
class QTableWidget;

// Which columns of the equivalents dialog show, and the balance captions: the opener's grid
// decides (the search grid's columns of the same meaning).
struct MuadilKolonlari
{
    bool stokDurum = true, stokDurum1 = true, stokDurum2 = true;
    bool stokBakiye = true, stokBakiye1 = true, stokBakiye2 = true;
    QString stokBakiyeBasligi = QStringLiteral("Bakiye");
    QString stokBakiye1Basligi = QStringLiteral("Bakiye 1");
    QString stokBakiye2Basligi = QStringLiteral("Bakiye 2");
    bool koliAdet = true;
    bool stokDurumF = false;      // the factory stock: this dialog has no such column
    bool stokHareketKomutu = false; // the main window offers "Stok Hareket"
};

// What the add button does with a typed quantity and the product's minimum order quantity.
enum class MuadilEkleme {
    Ekle,    // write miktar
    KatDegil, // not a multiple of the minimum: say so
    Kucuk,   // below 1: nothing, the quantity keeps the focus
};
struct MuadilEklemeKarari
{
    MuadilEkleme sonuc = MuadilEkleme::Kucuk;
    qint64 miktar = 0; // the quantity rounded to a whole number, halves to the even one
};
// A minimum of 0 or less (a card without one) counts as 1: every whole quantity is a multiple.
MuadilEklemeKarari muadilEklemeKarari(double girilen, int minSiparis);

// The equivalents order dialog: every product of an equivalence group with the customer's
// stock and price figures; a quantity typed in a row and that row's add button put the
// product into the current customer's basket (an existing row gets the new quantity and
// keeps its discount, note and special price) and close the dialog. Pictures and movement
// windows belong to the catalogue: the dialog asks for them with signals.
class TfrmMuadilSiparis : public QDialog
{
    Q_OBJECT
public:
    enum Kolon {
        Resim, StokKodu, StokAdi, Marka, OrjinalKodu, MinSip, KoliAdet, AlimSepet, StokDurum, Durum1, Durum2,
        Bakiye, Bakiye1, Bakiye2, NetMaliyet, KdvNetMaliyet, Miktar, SepeteEkle, KolonSayisi
    };

    TfrmMuadilSiparis(Oturum &oturum, const QString &muadilId, const MuadilKolonlari &kolonlar,
                      QWidget *parent = nullptr);

    // Reads the group into the grid (once; showing the dialog does it).
    void yukle();

    QTableWidget *izgara() const { return m_izgara; }
    QDoubleSpinBox *miktarKutusu(int satir) const;
    QAbstractButton *ekleDugmesi(int satir) const;
    const QList<MuadilSiparisOkumalari::Urun> &urunler() const { return m_urunler; }

    // The add button of a row.
    void sepeteEkle(int satir);
    // A double-click on a cell.
    void hucreCiftTiklandi(int satir, int kolon);

signals:
    void resimIstendi(const QString &stokKodu, const QString &stokAdi);
    void stokHareketIstendi(const QString &stokKodu, const QString &stokAdi);
    void cariStokHareketIstendi(const QString &stokKodu, const QString &stokAdi);

protected:
    void showEvent(QShowEvent *olay) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void kolonlariKur();
    void boyutla();
    void satirEkle(int satir, const MuadilSiparisOkumalari::Urun &u);
    int odakSatiri() const;

    Oturum &m_oturum;
    QString m_muadilId;
    MuadilKolonlari m_kolonlar;
    QTableWidget *m_izgara;
    QAction *m_stokHareket;
    QAction *m_cariStokHareket;
    QList<MuadilSiparisOkumalari::Urun> m_urunler;
    bool m_yuklendi = false;
};
