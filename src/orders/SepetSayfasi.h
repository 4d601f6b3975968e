#pragma once
#include "orders/SepetOkumalari.h"
#include "orders/SevkiyatYerleri.h"

#include <QColor>
#include <QWidget>

class Izgara;
class Oturum;
class QAction;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPushButton;
struct AramaKolonDurumu;
struct EkranAyarlari;

// The basket tab's content: the current customer's basket (tb_sepet) priced by the database,
// the marks for ordering, the totals, the order note and the shipping place, and the
// commands on the rows. The grid is grdSepetView; only its "Onay" cell answers a click,
// which writes that row's mark at once and reloads.
//
// What belongs elsewhere it asks for with signals: changing a row's quantity (the add
// dialog), the picture viewer, the equivalents order, moving rows to another customer and
// placing the order. The page reloads itself after each of them (the handlers are modal).
class SepetSayfasi : public QWidget
{
    Q_OBJECT
public:
    explicit SepetSayfasi(Oturum &oturum, QWidget *parent = nullptr);

    Izgara *izgara() const { return m_izgara; }
    // The column left of the basket for the shell's customer panel (empty and hidden until
    // something is put into it).
    void solPanelEkle(QWidget *panel);

    // Applies the user's column settings, captions and login-dependent commands, then loads
    // the basket: what showing the tab does.
    void tabSepetShow();
    // Whether the current customer's basket holds any row (the close question).
    bool SepetDoluMu();
    // The switches of the settings table the page follows.
    void ekranAyarlariniUygula(const EkranAyarlari &e);
    void setSevkiyatYerleri(const QList<SevkiyatYeri> &yerler);

    // The scope of the radio group rdoSepet.
    bool tumSepet() const;
    SepetOkumalari::Kapsam kapsam() const;
    const SepetOkumalari::Toplamlar &toplamlar() const { return m_toplamlar; }
    // The order note (edtNot), cut to what an order keeps.
    QString siparisNotu() const;
    SevkiyatYeriSecimi *sevkiyatYeri() const { return m_sevkiyatYeri; }
    // The list has been loaded and holds rows (an order is only sent from such a list).
    bool listeDolu() const { return !bos(); }
    // After an order: the note belongs to that order.
    void notuTemizle();
    // While an order is being saved "Sipariş Gönder" cannot be pressed again.
    void setGonderiliyor(bool gonderiliyor);

    static constexpr int NotUzunlugu = 500; // tb_siparis.siparis_not

public slots:
    // Reloads the list and the totals (actSepetOpen), keeping the focused row.
    void SepetYukle();
    void actSepetSilExecute();
    void actSepetAltBosaltExecute();
    void chkSepetOnayClick();
    void SattrSil1Click();
    void MiktarDeitir1Click();
    void mmStokKoduKopyalaSptClick();
    void mmSeciliurunleriFarkliCariyeaktarClick();

signals:
    // "Sipariş Gönder": place the order of the marked rows.
    void siparisGonderIstendi();
    // The add dialog for a product of the basket (kaynak "sepet").
    void siparisEkleIstendi(const QString &stokKodu, const QString &kaynak);
    void resimIstendi(const QString &stokKodu, const QString &stokAdi);
    void muadilSiparisIstendi(const QString &muadilKod);
    // Move the marked rows (of the whole basket when tumSepet) to another customer.
    void farkliCariyeAktarIstendi(bool tumSepet);

private:
    QWidget *altBolum();
    void kolonlariKur();
    void komutlariKur();
    void ayarlariUygula();
    void yetkileriUygula();
    void hucreTiklandi(const QModelIndex &index);
    void hucreCiftTiklandi(const QModelIndex &index);
    void toplamlariGoster();
    void karsilanabilirGoster(const SepetOkumalari::KarsilanabilirToplamlar &t);
    bool bos() const;
    int odakSatiri() const;
    QString deger(int satir, const char *alan) const;
    // Runs a command of the page; an error goes to the program's error window.
    template <typename F>
    void guvenli(F &&is);

    Oturum &m_oturum;
    Izgara *m_izgara;
    QHBoxLayout *m_yerlesim;
    QButtonGroup *m_rdoSepet;
    QCheckBox *m_chkSepetOnay;
    QLineEdit *m_edtNot;
    QLabel *m_notSayaci;
    SevkiyatYeriSecimi *m_sevkiyatYeri;
    QGroupBox *m_karsilanabilirGrubu;
    QPushButton *m_gonder;
    QAction *m_actHemenSiparis;
    QAction *m_excel;
    QAction *m_farkliCari;
    QHash<QString, int> m_kolonlar; // grid column by object name
    QHash<QString, QLineEdit *> m_rakamlar; // the total fields by object name
    SepetOkumalari::Toplamlar m_toplamlar;
    QColor m_renk1, m_renk2, m_renk3;
    QFont m_kampanyaYazisi;
    bool m_acik = false; // the list has been loaded since the page was made
};
