#pragma once
#include "catalogue/AramaGecmisi.h"
#include "ui/urun/AramaKolonlari.h"
#include "catalogue/ListeSorgusu.h"

#include <QWidget>

class AramaGunlugu;
class AramaIzgarasi;
class AramaLejanti;
class AramaPaneli;
class Baglanti;
class OemSayfasi;
class BaslangicSirasi;
class Oturum;
class PropertiesStore;
class QAction;
class QLabel;
class QTabWidget;
class UrunBilgiSeridi;
struct AramaKriterleri;
struct ListeParametresi;
struct EkranAyarlari;

// Where a double-click on a result row leads, by the clicked column and the row.
enum class AramaCiftTiklama { Yok, Resim, Muadil, Tamamlayici, Sepet, MuadilSiparis };
AramaCiftTiklama aramaCiftTiklamaHedefi(const QString &kolonAdi, const QVariant &img, const QVariant &muadil,
                                        const QVariant &tamamlayici, const QVariant &stokBakiye,
                                        bool yoksaMuadilGoster);

// The product search page (tabArama): criteria panel, legend, result grid on the inner page
// "Stok Listesi" and the information strip. Runs the searches, logs them, remembers the last
// 21 criteria sets and routes what the user does with a row.
//
// Commands that belong to windows of other areas (basket, pictures, complementary products,
// the equivalents order dialog) are asked for with the signals below; the shell connects
// them to those windows.
class AramaSayfasi : public QWidget
{
    Q_OBJECT
public:
    explicit AramaSayfasi(Oturum &oturum, QWidget *parent = nullptr);
    ~AramaSayfasi() override;

    // Adds the page's steps to the program's start sequence: after the login, the filter
    // lists (11), the captions and the column settings (12) and the edition preset (14).
    void baslangicAdimlariniEkle(BaslangicSirasi &sira);

    // After the login: settings switches of the table, captions and colours, the filter
    // lists, the column settings, the edition preset and the exchange rates.
    void ekranAyarlariniUygula(const EkranAyarlari &ekran);
    void basliklariUygula();
    void filtreListeleriniYukle();
    void GetGridValues();
    void surumAyariniUygula();
    void kurlariYukle();
    // The session's rights (picture, equivalents, quantity) over the grid's columns and the
    // equivalents command; run again whenever the rights are loaded.
    void yetkileriUygula();
    // The grid's column widths and visibility in the stored window layout.
    void duzenDeposunaEkle(PropertiesStore &depo);

    bool vrtkontrol() const;
    QString ListeProcName() const { return m_listeProcName; }

    void actBulExecute();
    void actTemizleExecute();
    void btnOncekiClick();
    void btnGorunumClick();
    void mmMuadilleriniGosterClick();
    // The complementary groups of the product; a group picked there is searched for its
    // members (tamamlayiciIstendi leads here).
    void tamamlayiciUrunleriGoster(const QString &stokKodu);
    // lblTedarikciClick: the supplier list; after it the search runs when a supplier is set.
    void lblTedarikciClick();
    void ackIskontoExecute();  // F12
    void stokKoduKopyala();    // Ctrl+C in the grid
    // The movement windows for the focused product (nothing without a result row):
    // the current customer's movements (Ctrl+W) and, for management, all (Ctrl+Q).
    void mnItemArama_StokHareketClick();
    void mmStokHareketClick();
    // "Ürün Sepet Müşteri Listesi" (representatives): the baskets holding the focused product.
    void mnUrunSepetMusteriClick();
    void ackHizliAramaExecute(); // Ctrl+F
    void ackResimExecute();      // Ctrl+R: the focused product's pictures
    // The inner page "OEM Numaraları" is shown: the focused product's OEM numbers.
    void tabOemNumaralariShow();
    // The current customer changed: search again for the new one, or clear.
    void cariDegisti();

    // "Temizle" (F3), for the window's other pages too.
    QAction *temizleKomutu() const { return m_temizle; }
    AramaPaneli *panel() const { return m_panel; }
    AramaIzgarasi *izgara() const { return m_izgara; }
    UrunBilgiSeridi *serit() const { return m_serit; }
    OemSayfasi *oemSayfasi() const { return m_oem; }
    QTabWidget *icSayfalar() const { return m_pgcAna; }
    AramaGunlugu *gunluk() const { return m_gunluk; }
    // The line above the grid naming the corrected text a search shows the products of.
    QLabel *duzeltmeSatiri() const { return m_duzeltme; }
    const AramaGecmisi &gecmis() const { return m_gecmis; }

signals:
    // Add the product to the basket (kaynak "liste": from the search list).
    void sepeteEkleIstendi(const QString &stokKodu, const QString &kaynak);
    // The picture viewer for a product; sonucuGez: it may step along the result's rows
    // (from the grid), else it shows this product alone ("Resim Göster", Ctrl+R).
    void resimIstendi(const QString &stokKodu, const QString &stokAdi, bool sonucuGez);
    void tamamlayiciIstendi(const QString &stokKodu);
    // The list of the baskets that hold a product.
    void urunSepetleriIstendi(const QString &stokKodu);
    // The equivalents order dialog for an equivalents group.
    void muadilSiparisIstendi(const QString &muadilKod);
    // The page wants to be the current page of the work area.
    void oneGetirIstendi();

protected:
    void showEvent(QShowEvent *olay) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void aramaYap();
    // A quick search that found bulunan products, few enough to be a typo: its text put
    // right (qp_AramaDuzeltme) is searched instead when that finds more, and the line above
    // the grid says so. Whether the corrected search is shown.
    bool duzeltilmisAra(const AramaKriterleri &kriterler, qint64 bulunan);
    // Opens the last search's statement in the grid, in the order the grid's header asks
    // for, with the statement of its last rows for Ctrl+End.
    void listeyiAc();
    void siralamaDegisti();
    // Ctrl+End: the last row, read without the rows between; before the count is known,
    // once it has come.
    void sonaGit();
    // The count of search aramaNo has come from the log's thread.
    void sayildi(quint64 aramaNo, int adet);
    // sonuc < 0: counted from the parameters by the log's own thread.
    void aramayiKaydet(const AramaKriterleri &kriterler, int sonuc, const QList<ListeParametresi> &parametreler,
                       quint64 aramaNo);
    void katalogGorunumAyarla(bool katalog);
    void grdAramaViewCellDblClick(const class QModelIndex &index);
    void urunNotunuYenile();
    QString kolonAdi(int kolon) const;
    // A command of the widget (the grid's popup menu, or the page's keys) whose key works
    // while the focus is inside it.
    QAction *komutEkle(QWidget *yer, const QString &baslik, const QKeySequence &kisayol, void (AramaSayfasi::*yap)());

    Oturum &m_oturum;
    AramaGunlugu *m_gunluk;
    AramaPaneli *m_panel;
    AramaLejanti *m_lejant;
    QTabWidget *m_pgcAna;
    AramaIzgarasi *m_izgara;
    OemSayfasi *m_oem;
    UrunBilgiSeridi *m_serit;
    QLabel *m_duzeltme; // lblAramaDuzeltme
    QAction *m_excelAktar = nullptr;
    QAction *m_muadilKomutu = nullptr;
    QAction *m_stokHareketKomutu = nullptr; // "Stok Hareket": management only
    QAction *m_urunSepetMusteri = nullptr;  // representatives only
    AramaKolonDurumu m_kolonDurumu; // the column settings and edition preset as last applied
    QAction *m_temizle = nullptr;
    AramaGecmisi m_gecmis;
    QString m_listeProcName;
    bool m_aciliyor = false; // the result opens: row moves do not reload the note
    // The last search: its procedure and parameters (a header click runs it again), and
    // its number, so that a count arriving late finds its own search.
    QString m_acikProc;
    QList<ListeParametresi> m_acikParametreler;
    quint64 m_aramaNo = 0;
    quint64 m_sayilanArama = 0;     // the search whose count is on its way
    quint64 m_sonaGidecekArama = 0; // the search Ctrl+End waits for the count of
};
