#pragma once
#include "orders/SevkiyatYerleri.h"
#include "session/BaslangicSirasi.h"
#include "ui/PropertiesStore.h"
#include "ui/rehber/RehberTurleri.h"

#include <QHash>
#include <QMainWindow>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QStandardItemModel;
class QTabWidget;
class QTimer;
class QToolBar;
class QToolButton;
class QButtonGroup;
class QFrame;
class Oturum;
struct MuadilKolonlari;
class TDataListeModul;
class TProgramUser;
enum class KullaniciTuru;
class TProperties;
struct EkranAyarlari;
class TfrmPreloader;
class TFormArkaplan;
class CalismaSaati;
class CariPaneli;
class MusteriSecimi;
class AramaSayfasi;
class KatalogSayfasi;
class TeccatSayfasi;
class SepetSayfasi;
class SanalPosSayfasi;
class FinansSayfasi;
class TStokBilgi;
class SiparisEkleme;

// The main window: toolbar, customer-name bar, work-area pages, status bar and timers.
// The pages belong to their subsystems; this shell owns them and wires buttons and timers.
class TfrmListeMain : public QMainWindow
{
    Q_OBJECT
public:
    explicit TfrmListeMain(Oturum &oturum, QWidget *parent = nullptr);
    ~TfrmListeMain() override;

    Oturum &oturum() const { return m_oturum; }
    TProperties &ayarlar() const { return m_ayarlar; }
    TProgramUser &kullanici() const { return m_kullanici; }
    BaslangicSirasi &baslangicSirasi() { return m_baslangic; }
    // True once the start sequence has run to its end.
    bool baslatildi() const { return m_baslatildi; }
    PropertiesStore &yerlesim() { return m_yerlesim; }
    QTabWidget *isAlani() const { return m_isAlani; }

    // The long-lived helper windows created at program start.
    void yardimciPencereleriAyarla(TfrmPreloader *preloader, TFormArkaplan *arkaplan);
    TfrmPreloader *preloader() const { return m_preloader; }

    // Makes a work-area page current and shows its toolbar button pressed.
    void sayfaAc(const QString &sayfaAdi);
    // Puts a feature's content into its work-area page. A page's toolbar button shows only
    // once the page has content: a page without one is never offered as a blank page.
    void sayfaYerlestir(const QString &sayfaAdi, QWidget *icerik);
    // Whether the settings and the user type offer a toolbar button (buttons are named as
    // their widgets). It shows when it also leads somewhere and the rights allow it.
    void dugmeGoster(const QString &ad, bool gorunur);
    bool dugmeGorunurMu(const QString &ad) const;
    // Applies the rights in force to the window's own controls; run whenever the session's
    // rights change (yetkilerYuklendi) and again for a page that lands later. Pages apply
    // their own from the same signal.
    void yetkileriUygula();
    // Fits the window into a screen's available area: never larger, never partly outside.
    void ekranaSigdir(const QRect &alan);
    // The figures of the product being put into the basket; alive from the window's creation
    // until it closes (null afterwards).
    TStokBilgi *stokBilgi() const { return m_stokBilgi.get(); }
    // Brings the window to the front (a second start in the same folder asks for it).
    void oneGetir();

    // Whether the basket of the current customer has rows; the basket page provides it.
    void setSepetDoluMu(std::function<bool()> sorgu) { m_sepetDoluMu = std::move(sorgu); }

    // Loads the settings table and applies its switches to the settings and the window.
    void AyarlarYukle();
    // Whether the program may run for users of this type (the settings table, read afresh);
    // when it is switched off, shows the table's message and ends the program without the
    // exit question or logout, and gives false. Management users (type 2) are not checked.
    bool ProgramAktifMi(KullaniciTuru AKullaniciKod);
    // Makes a customer the current one: the user's customer fields, the name bar and the
    // status bar follow it.
    void MusteriYukle(const QString &kod);
    // The representatives that serve customers (value in Qt::UserRole, text shown); the
    // representative choices of the search and the representative desk use it.
    QStandardItemModel *plasiyerListesi() const { return m_plasiyerListesi; }
    AramaSayfasi *aramaSayfasi() const { return m_aramaSayfasi; }
    SepetSayfasi *sepetSayfasi() const { return m_sepetSayfasi; }
    // The equivalents order dialog for the group muadilKod, with the search grid's columns.
    void muadilSiparisAc(const QString &muadilKod);
    // The same from the basket: the stock-state and balance columns the basket grid shows.
    void sepettenMuadilSiparisAc(const QString &muadilKod);
    // Moves the marked rows of the current customer's basket (all writers' with tumSepet)
    // to another customer; the basket page asks for it. True when rows were moved (the
    // basket wants reloading either way).
    bool sepetCariDegistir(bool tumSepet);
    // The shipping places of this login (read with the settings table), for the basket
    // page's rdoSevkiyatYeri.
    const QList<SevkiyatYeri> &sevkiyatYerleri() const { return m_sevkiyatYerleri; }
    SanalPosSayfasi *sanalPosSayfasi() const { return m_sanalPosSayfasi; }
    FinansSayfasi *finansSayfasi() const { return m_finansSayfasi; }
    // "Finans" of the toolbar: the page with the account statement in front, its password
    // asked again.
    void btnFinansClick();
    // Order placement has recorded a payment request: the virtual-POS page comes to front on
    // "Sanal Pos İşlem" with the request's payment page, recording no second request.
    // Request 0 opens nothing.
    void sanalPosaYonlendir(int odemeNo);
    // "Sanal Pos" of the toolbar: the page on its payment tab.
    void btnSanalPosClick();

public slots:
    // "Cari Rehber" (Ctrl+F1, Ctrl+1): a representative picks another customer; a customer
    // with several accounts of the same owner switches between them.
    void ackCariSecimExecute();
    // The overdue-debt warning for the current customer (at start and after each customer
    // selection); a database error goes to the error handler, the work goes on.
    void vadeUyarisi();
    // With OzelYaslandirma: the aging tab, brought to front for a customer with a due invoice.
    void ozelYaslandirma();
    // The add-to-basket entry (SiparisEkle): kaynak "liste" from a product list, "sepet"
    // from the basket. True when a basket row was written.
    bool siparisEkle(const QString &stokKodu, const QString &kaynak);

signals:
    // A basket row was written through the add-to-basket dialog.
    void sepetDegisti();

public:

    // The presence channel's announcement (only where the edition has the channel on).
    void AppUserKontrol();

    void ActivePrg();
    void DeactivePrg();
    void ModalBegin();
    void ModalEnd();

protected:
    void showEvent(QShowEvent *olay) override;
    void closeEvent(QCloseEvent *olay) override;
    void resizeEvent(QResizeEvent *olay) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    QList<SevkiyatYeri> m_sevkiyatYerleri;
    void arayuzuKur();
    QToolBar *anaAracCubugu();
    QToolBar *yardimciAracCubugu();
    QFrame *musteriAdiCubugu();
    QWidget *bannerPaneli();
    QWidget *footerPaneli();
    void isAlaniSayfalari();
    // The product detail windows and pages: pictures, catalogues, the customer card.
    void urunDetaylariniKur();
    // The add-to-basket entry and its requests.
    void siparisEklemeyiKur();
    // The basket page, its keys and the product-baskets list (TfrmListeMainSepet.cpp).
    void sepetSayfasiniKur();
    // The virtual-POS page and its toolbar button (TfrmListeMainSanalPos.cpp).
    void sanalPosSayfasiniKur();
    // The Finance page and its toolbar button (TfrmListeMainFinans.cpp).
    void finansSayfasiniKur();
    // A customer with an open basket picked from a lookup becomes the current one.
    void acikSepettenSec(TRehberListType tur, const QStringList &kisitlar);
    // The search page's requests for the equivalents order dialog.
    void muadilSiparisiKur();
    void muadilSiparisPenceresi(const QString &muadilKod, const MuadilKolonlari &kolonlar);
    void musteriBilgileriGoster();
    void eylemler();
    void durumCubugu();
    void zamanlayicilar();
    void baslangicAdimlari();

    void FormCreate();
    void FormShow();
    bool FormCloseQuery();
    void ProgramClose();
    void GorunumYukle();
    void EkranHazirla();
    void ekranAyarlariniUygula(const EkranAyarlari &e);
    void kullaniciTipiAyarlari();
    // Start: a customer's rights and invoicing lock, or the picked customer's lock for a
    // representative.
    void yetkiVeKilitMesajlari();
    // The customer made current: the name bar, the status bar and the search page.
    void musteriGoster(const QString &kod);
    void cariSecimiGoster(bool gorunur);
    void PlasiyerListesiYukle();
    void TemsilciBilgisiYukle();
    // The search page has become the current page.
    void tabAramaShow();
    // A representative's quick customer list on the left of the basket page.
    void cariPaneliniGoster();
    void SimgeleriYenile();
    void FormResize();
    bool FormMouseWheel(QObject *nesne, class QWheelEvent *olay);

    Oturum &m_oturum;
    TProperties &m_ayarlar;
    TProgramUser &m_kullanici;
    TDataListeModul &m_veri; // the window logs out through it when it closes
    BaslangicSirasi m_baslangic;
    PropertiesStore m_yerlesim;
    std::function<bool()> m_sepetDoluMu;
    bool m_ilkGosterim = true;
    bool m_baslatildi = false;
    bool m_kapaniyor = false;
    bool m_modalKarartma = false; // dimming behind dialogs is wired once the start succeeded
    bool m_yetkilerUygulandi = false;
    // A toolbar button shows when it leads somewhere (a page with content or an action), the
    // settings and user type offer it, and the customer's rights allow it.
    struct DugmeDurumu
    {
        QAction *eylem = nullptr;
        bool hazir = false;
        bool sunulur = true;
        bool yetkili = true;
    };
    void dugmeyiGuncelle(const QString &ad);
    void dugmeHazir(const QString &ad);
    // Sets one of the button's conditions and shows it when all hold; false: no such button.
    bool dugmeKosulu(const QString &ad, bool DugmeDurumu::*kosul, bool deger);
    QHash<QString, DugmeDurumu> m_dugmeler;      // toolbar buttons by name
    QHash<QString, QToolButton *> m_sayfaDugmesi; // work-area page → its toolbar button

    QAction *m_ackCariSecim = nullptr;
    MusteriSecimi *m_musteriSecimi = nullptr;
    CariPaneli *m_cariPaneli = nullptr;
    AramaSayfasi *m_aramaSayfasi = nullptr;
    SepetSayfasi *m_sepetSayfasi = nullptr;
    SanalPosSayfasi *m_sanalPosSayfasi = nullptr;
    FinansSayfasi *m_finansSayfasi = nullptr;
    KatalogSayfasi *m_katalogSayfasi = nullptr;
    TeccatSayfasi *m_teccatSayfasi = nullptr;
    QStandardItemModel *m_plasiyerListesi = nullptr;
    QToolBar *m_tbrMain = nullptr;
    QButtonGroup *m_sayfaDugmeleri = nullptr;
    QTabWidget *m_isAlani = nullptr;
    CalismaSaati *m_tmrAktif = nullptr;
    TfrmPreloader *m_preloader = nullptr;
    TFormArkaplan *m_arkaplan = nullptr;
    QList<QTimer *> m_zamanlayicilar;
    std::unique_ptr<TStokBilgi> m_stokBilgi;
    SiparisEkleme *m_siparisEkleme = nullptr;
};
