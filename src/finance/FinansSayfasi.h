#pragma once
#include "finance/FinansRaporu.h"
#include "ui/rapor/RaporVerisi.h"

#include <QWidget>
#include <functional>

class Izgara;
class Oturum;
class QGroupBox;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QTabWidget;
class YaslandirmaSekmesi;
struct EkranAyarlari;

// The Finance page (content of the work-area page tabFinans): its page control pgcFinans
// holds the account statement ("Cari Hareket", tabCariHareket) and the aging tab
// (tabYaslandirma, hidden until the aging list fills it).
//
// The statement tab loads the current customer's movements with their running balance and
// totals, the open debt per month (with AylikBorcGoster), prints the statement and last
// year's, and drills down from a movement into the invoice detail, the electronic document
// on the maker's portal and the carrier's tracking page. A logged-in customer gives his
// account password once per visit of the page when IsHesapPassword asks for it.
//
// Printouts and the aging report are asked for with signals; the shell shows them.
class FinansSayfasi : public QWidget
{
    Q_OBJECT
public:
    explicit FinansSayfasi(Oturum &oturum, QWidget *parent = nullptr);

    QTabWidget *sekmeler() const { return m_pgcFinans; }
    Izgara *hareketIzgarasi() const { return m_hareketler; }
    Izgara *aylikBorcIzgarasi() const { return m_aylikBorc; }

    // The page entered through its toolbar button: the password is asked again and the
    // statement tab comes to front when the customer may see it.
    void btnFinansClick();
    // The page left: the next visit asks for the password again.
    void tabFinansHide();
    // The password gate of the statement tab.
    void tabCariHareketShow();
    // The account-password prompt; true when it closed with the right password.
    bool IslemSorgu();
    // The password flag kept on tabCariHareket (its tag): 1 once given during this visit.
    int sifreBayragi() const;

    // "Cari Hesap Getir": the current customer's statement, totals and monthly debt.
    void btnCariHesapClick();
    // "Cari Hesap Yazdır": the current customer's statement printout.
    void btnCariPrintClick();
    // The statement printout of any customer (also for the aging list).
    void CariHesapYazdir(const QString &cariKod);
    // "Önceki Sene ": last calendar year's statement printout.
    void btnOncekiSeneClick();
    // A double click on a statement cell: the drill-down of its column and row.
    void grdCarihareketViewCellDblClick(const QModelIndex &hucre);

    // The printed aging of any customer; a customer without debt gets the positive message.
    void YaslandirmaRaporu(const QString &cariKod);
    // Fills the aging tab for the customer; true when its first row is due (red).
    bool YaslandirmaRaporu2(const QString &cariKod);
    // The special aging check at start and after every customer selection: with
    // OzelYaslandirma the aging tab is shown and filled, and true says that it came to front
    // because the customer has a due invoice (the shell then opens the page).
    bool ozelYaslandirma();
    YaslandirmaSekmesi *yaslandirmaSekmesi() const { return m_yaslandirma; }
    // The settings table's switches for this page (the monthly debt panel).
    void ekranAyarlariniUygula(const EkranAyarlari &e);
    // The busy window shown while a statement loads (the shell's frmPreloader).
    void setBeklemePenceresi(QWidget *pencere) { m_bekleme = pencere; }
    // The text the invoice detail gets as the customer's name (the shell's name bar);
    // the customer's name of the session when unset.
    void setMusteriAdiKaynagi(std::function<QString()> kaynak) { m_musteriAdi = std::move(kaynak); }

public slots:
    // Another customer was chosen: the statement grid and its totals are emptied.
    void musteriSecildi();

signals:
    void raporIstendi(FinansRaporu rapor, const rapor::Veri &veri);
    // The password was not given: the work area goes back to the search page.
    void aramaSayfasinaDonulmeli();

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    QWidget *cariHareketSekmesi();
    void setSifreBayragi(int deger);
    void toplamlariGoster(double borc, double alacak);
    void hareketleriTemizle();
    void faturaDetayiAc(int satir);
    template <typename F>
    void guvenli(F &&is);

    Oturum &m_oturum;
    QTabWidget *m_pgcFinans;
    QWidget *m_tabCariHareket;
    QWidget *m_tabYaslandirma;
    YaslandirmaSekmesi *m_yaslandirma;
    QWidget *m_icerik;
    QWidget *m_pnlAylikCari;
    Izgara *m_aylikBorc;
    Izgara *m_hareketler;
    QLineEdit *m_numBorcToplami;
    QLineEdit *m_numAlacakToplami;
    QLineEdit *m_numBakiye;
    QGroupBox *m_grpBakiye;
    QPushButton *m_btnYaslandirma;
    QWidget *m_bekleme = nullptr;
    std::function<QString()> m_musteriAdi;
    bool m_kapiBekliyor = false;
};
