#pragma once
#include <QDialog>
#include <QPoint>
#include <QString>
#include <optional>

class Oturum;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// The product being put into the basket, as the add-to-basket entry hands it to the dialog:
// the product's figures for the customer and its row in the customer's basket, if any.
// Named as the login's product record (TStokBilgi) names them.
struct SiparisUrunu
{
    QString StokKodu, StokAdi;
    QString GonderimYeri;                     // "liste" (a product list) or "sepet"
    double ListeFiat = 0, NetFiat = 0, KdvliNetFiyat = 0;
    QString StokDurum, StokDurum1, StokDurum2; // stock state codes of the three depots
    int FabrikaDurum = 0;                     // 1: the factory has stock
    int MinSiparis = 0;                       // minimum order quantity
    int KoliAdedi = 0;                        // package size
    QString Birim;                            // unit name
    int Image = 0;                            // 1: pictures exist
    int IskontoKisit = 0;                     // highest cash discount, percent
    QString Uyari;                            // warning text asked before adding
    // The customer's basket row of the product.
    bool Yeni = true;
    int KayitNumarasi = 0;
    double SiparisMiktar = 0, CepIsk = 0, OzelFiyat = 0;
    QString SatirNot;
};

// What the search grid shows, which the dialog mirrors: the shell reads it from the grid
// (the orders area knows no catalogue widgets).
struct SiparisEkleGorunumu
{
    bool listeFiyati = true, netFiyat = true, kdvliNetFiyat = true;
    bool depo1 = true, depo2 = true; // the second and third stock state
    QString depoBasligi = QStringLiteral("Stok Durumu");
    QString depo1Basligi = QStringLiteral("Depo 2");
    QString depo2Basligi = QStringLiteral("Depo 3");
    bool fabrikaStok = true;
    QString fabrikaBasligi = QStringLiteral("Fabrika Stok");
};

// "Sipariş Ekle": the quantity of one product for the current customer's basket, with the
// representative's cash discount, the special price and a line note. A product already in
// the basket opens as "Siparişi Güncelle" with its stored values. "Sepete Ekle" checks the
// quantity against the minimum order and the package size and writes the row; "İptal" and
// Escape close without writing. Borderless, dragged by its background.
class TfrmSiparisEkle : public QDialog
{
    Q_OBJECT
public:
    TfrmSiparisEkle(Oturum &oturum, const SiparisUrunu &urun, const SiparisEkleGorunumu &gorunum,
                    QWidget *parent = nullptr);

    // The close check and the write ("Sepete Ekle"); the dialog closes when the row is written.
    void btnSepeteEkleClick();
    // Leaving the discount field sets the price, leaving the price field the discount.
    void numCepIskExit();
    void numFiyatExit();

    // The quantity that was written (after the package rounding); valid after accept.
    double yazilanMiktar() const { return m_yazilanMiktar; }
    bool iskontoAlanlariGorunur() const { return m_iskontoGorunur; }

signals:
    // The picture was clicked: the shell opens the picture viewer.
    void resimIstendi(const QString &stokKodu, const QString &stokAdi);

protected:
    void showEvent(QShowEvent *olay) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void kur(const SiparisEkleGorunumu &gorunum);
    void doldur();
    QComboBox *durumKutusu(const char *ad, const QString &kod);
    void notSayaciniGuncelle();
    void ortala();

    Oturum &m_oturum;
    SiparisUrunu m_urun;
    int fKoliAdedi = 0;
    QString fBirim;
    bool m_iskontoGorunur = false;
    double m_yazilanMiktar = 0;

    QFrame *m_zemin = nullptr; // the background panel: pressing it drags the dialog
    QLabel *m_lblBaslik = nullptr;
    QLabel *m_lblStokKodu = nullptr;
    QLineEdit *m_numMiktar = nullptr;
    QLineEdit *m_numCepIsk = nullptr;
    QLineEdit *m_numFiyat = nullptr;
    QLineEdit *m_numOzelFiyat = nullptr;
    QLineEdit *m_edtNot = nullptr;
    QLabel *m_lblNotSayac = nullptr;
    QPushButton *m_btnSepeteEkle = nullptr;
    QPushButton *m_btnIptal = nullptr;
    QFrame *m_pnlResim = nullptr;
    std::optional<QPoint> m_surukleme;
    bool m_gosterildi = false;
};
