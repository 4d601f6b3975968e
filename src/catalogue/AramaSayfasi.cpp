/*
 * Runs the product search page: the criteria panel, the legend, a tab widget holding the result
 * grid and the OEM numbers, and the product strip below them. The panel's signals lead to
 * actBulExecute, then aramaYap, then listeyiAc, which hands the grid model a first statement and a
 * builder for later ones. The open search lives in m_acikProc and m_acikParametreler, and sorting,
 * counting and the correction retry all reopen from these. Each search takes a new m_aramaNo.
 * Counts from the log's thread come back through sayildi and are dropped unless they belong to the
 * search still shown. The start-up steps load the lists, then the column state, then the edition
 * preset, in that order.
 */
#include "catalogue/AramaSayfasi.h"

#include "catalogue/AramaGunlugu.h"
#include "catalogue/AramaIzgarasi.h"
#include "ui/urun/AramaKolonlari.h"
#include "catalogue/AramaKriterleri.h"
#include "catalogue/AramaLejanti.h"
#include "catalogue/AramaOkumalari.h"
#include "catalogue/AramaPaneli.h"
#include "ui/urun/AramaSatiri.h"
#include "catalogue/ListeSorgusu.h"
#include "catalogue/TfrmTamamlayiciUrun.h"
#include "catalogue/TfrmTedarikci.h"
#include "catalogue/OemSayfasi.h"
#include "catalogue/TfrmStokHareket.h"
#include "catalogue/TfrmTumStokHareket.h"
#include "catalogue/UrunBilgiSeridi.h"
#include "common/Mesajlar.h"
#include "common/SurecBayraklari.h"
#include "ui/UygulamaHatasi.h"
#include "data/Baglanti.h"
#include "data/Sorgu.h"
#include "session/BaslangicSirasi.h"
#include "session/Oturum.h"
#include "session/TDataListeModul.h"
#include "settings/AyarlarTablosu.h"
#include "settings/TProperties.h"
#include "ui/KolonAyarlariOkumalari.h"
#include "ui/PropertiesStore.h"
#include "ui/TfrmKolonAyar.h"
#include "ui/izgara/IzgaraModeli.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScopeGuard>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// A quick search finding this many products or fewer may be a typo: its corrected text is
// tried as well.
constexpr qint64 duzeltmeSiniri = 2;

// Anything that gives no number counts as not positive: "3" gives true, while "", "x" and null
// give false.
bool sifirdanBuyuk(const QVariant &deger)
{
    return sayiDegeri(deger).value_or(0) > 0;
}

} // namespace

// A click on the picture, equivalents or complementary column acts only when that row's flag
// allows it; otherwise it does nothing. Any other column adds the product to the basket, unless
// three things hold together: stock below 1, equivalents above 0, and showing equivalents is
// allowed. In that case the equivalent order is asked for. Example: stok_bakiye 0.5, muadil 2 and
// yoksaMuadilGoster true give MuadilSiparis.
AramaCiftTiklama aramaCiftTiklamaHedefi(const QString &kolonAdi, const QVariant &img, const QVariant &muadil,
                                        const QVariant &tamamlayici, const QVariant &stokBakiye,
                                        bool yoksaMuadilGoster)
{
    const double muadilDegeri = sayiDegeri(muadil).value_or(0);
    if (kolonAdi == QLatin1String("grdAramaViewResim"))
        return img.toString() == QLatin1String("1") ? AramaCiftTiklama::Resim : AramaCiftTiklama::Yok;
    if (kolonAdi == QLatin1String("grdAramaViewmuadil"))
        return muadilDegeri > 0 ? AramaCiftTiklama::Muadil : AramaCiftTiklama::Yok;
    // The complementary flag must be exactly 1: a value of 2 gives Yok.
    if (kolonAdi == QLatin1String("grdAramaViewtamamlayici"))
        return sayiDegeri(tamamlayici).value_or(0) == 1 ? AramaCiftTiklama::Tamamlayici : AramaCiftTiklama::Yok;
    if (sayiDegeri(stokBakiye).value_or(0) >= 1 || muadilDegeri <= 0 || !yoksaMuadilGoster)
        return AramaCiftTiklama::Sepet;
    return AramaCiftTiklama::MuadilSiparis;
}

AramaSayfasi::AramaSayfasi(Oturum &oturum, QWidget *parent)
    : QWidget(parent), m_oturum(oturum), m_listeProcName(ListeProcListe.toString())
{
    setObjectName("pnlArama");
    auto *dikey = new QVBoxLayout(this);
    dikey->setContentsMargins(0, 0, 0, 0);
    dikey->setSpacing(2);

    m_gunluk = new AramaGunlugu(
        [this](std::exception_ptr hata) {
            // A count that failed brings no jump; Ctrl+End asks for it again.
            m_sayilanArama = 0;
            m_sonaGidecekArama = 0;
            UygulamaHatasi(this, hata);
        },
        this);
    m_panel = new AramaPaneli(this);
    m_panel->setBaglanti(&m_oturum.dbSirket());
    dikey->addWidget(m_panel);
    m_lejant = new AramaLejanti(this);
    dikey->addWidget(m_lejant);

    m_pgcAna = new QTabWidget(this);
    m_pgcAna->setObjectName("pgcAna");
    auto *stokListesi = new QWidget(m_pgcAna);
    stokListesi->setObjectName("tabStokListesi");
    auto *liste = new QVBoxLayout(stokListesi);
    liste->setContentsMargins(0, 0, 0, 0);
    // The tooltip sources are closures over the session, so each one reads the company database
    // and the user as they are when it runs, not as they were at construction.
    AramaIpucuKaynagi kaynak;
    kaynak.acikSiparisMetni = [this](const QString &kod) {
        return AramaOkumalari::acikSiparisIpucu(m_oturum.dbSirket(), kod, m_oturum.kullanici().plasiyermiKodu());
    };
    kaynak.tedarikciStokAciklamasi = [this](const QString &kod) {
        return AramaOkumalari::tedarikciStokAciklamasi(m_oturum.dbSirket(), kod, m_oturum.kullanici().Plasiyermi);
    };
    kaynak.stokBilgisi = [this](const QString &kod) { return AramaOkumalari::stokBilgisi(m_oturum.dbSirket(), kod); };
    kaynak.digerSepetMiktari = [this](const QString &kod) {
        return AramaOkumalari::digerSepetMiktari(m_oturum.dbSirket(), kod, m_oturum.kullanici().CariKodu);
    };
    // The correction banner stays hidden until duzeltilmisAra shows it. Each new search and each
    // Temizle hide it again.
    m_duzeltme = new QLabel(stokListesi);
    m_duzeltme->setObjectName("lblAramaDuzeltme");
    m_duzeltme->setTextFormat(Qt::RichText);
    m_duzeltme->setStyleSheet(QStringLiteral("QLabel { background: #FFF6D5; color: #5A4500; padding: 4px 8px;"
                                             " border-bottom: 1px solid #E8D48A; }"));
    m_duzeltme->hide();
    liste->addWidget(m_duzeltme);
    m_izgara = new AramaIzgarasi(std::move(kaynak), stokListesi);
    liste->addWidget(m_izgara);
    m_pgcAna->addTab(stokListesi, QStringLiteral("Stok Listesi"));
    m_oem = new OemSayfasi(m_pgcAna);
    m_pgcAna->addTab(m_oem, QStringLiteral("OEM Numaraları"));
    // The OEM tab is filled only when it becomes the current tab. Errors while filling it are
    // reported here and never leave the slot.
    connect(m_pgcAna, &QTabWidget::currentChanged, this, [this] {
        if (m_pgcAna->currentWidget() != m_oem)
            return;
        try {
            tabOemNumaralariShow();
        } catch (...) {
            UygulamaHatasi(this, std::current_exception());
        }
    });
    dikey->addWidget(m_pgcAna, 1);

    m_serit = new UrunBilgiSeridi(this);
    m_serit->hide(); // FIYATSEKMESI shows it
    dikey->addWidget(m_serit);

    connect(m_panel, &AramaPaneli::bulIstendi, this, &AramaSayfasi::actBulExecute);
    connect(m_panel, &AramaPaneli::temizleIstendi, this, &AramaSayfasi::actTemizleExecute);
    connect(m_panel, &AramaPaneli::oncekiIstendi, this, &AramaSayfasi::btnOncekiClick);
    connect(m_panel, &AramaPaneli::gorunumIstendi, this, &AramaSayfasi::btnGorunumClick);
    connect(m_panel, &AramaPaneli::tedarikciListesiIstendi, this, &AramaSayfasi::lblTedarikciClick);
    connect(this, &AramaSayfasi::tamamlayiciIstendi, this, &AramaSayfasi::tamamlayiciUrunleriGoster);
    connect(m_izgara, &AramaIzgarasi::siralamaIstendi, this, [this](const QString &alan, bool azalan) {
        try {
            // The count is -1 when no statement is open or when the grid has not read to the end.
            // siralanabilir weighs it, together with whether the open search has a non-empty METIN
            // parameter. A refusal shows the count in Turkish grouping, e.g. 12.345.
            const qint64 adet = m_izgara->model()->sorgu() ? m_izgara->model()->bilinenSatirSayisi() : -1;
            const bool metinli = std::any_of(m_acikParametreler.cbegin(), m_acikParametreler.cend(), [](const ListeParametresi &p) {
                return p.ad == QLatin1String("METIN") && !p.deger.toString().trimmed().isEmpty();
            });
            if (!siralanabilir(alan, adet, metinli)) {
                MesajGoster(QStringLiteral("Bulunan %1 ürün bu kolona göre sıralanamayacak kadar çok; "
                                           "lütfen aramayı daraltın.")
                                .arg(QLocale(QLocale::Turkish).toString(adet)),
                            MesajTuru::Dikkat);
                return;
            }
            m_izgara->siralamayiAyarla(alan, azalan);
            siralamaDegisti();
        } catch (...) {
            UygulamaHatasi(this, std::current_exception());
        }
    });

    QTableView *gorunum = m_izgara->gorunum();
    gorunum->installEventFilter(this);
    connect(gorunum, &QTableView::doubleClicked, this, &AramaSayfasi::grdAramaViewCellDblClick);
    // While listeyiAc is opening, m_aciliyor holds back the note reload on every row change.
    // aramaYap and siralamaDegisti reload the note once themselves afterwards.
    connect(gorunum->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (!m_aciliyor)
            urunNotunuYenile();
    });

    // The popup menu of the result grid, in its order.
    auto *alanAyarlari = new QAction(QStringLiteral("Alan Ayarları"), gorunum);
    alanAyarlari->setObjectName("mmAlanAyarlari");
    connect(alanAyarlari, &QAction::triggered, this, [this] {
        TfrmKolonAyar ayar(m_oturum, this);
        // Saving the column settings reads the column state again through GetGridValues, which
        // also applies the permissions again.
        connect(&ayar, &TfrmKolonAyar::kaydedildi, this, &AramaSayfasi::GetGridValues);
        ayar.exec();
    });
    gorunum->addAction(alanAyarlari);
    m_muadilKomutu = komutEkle(gorunum, QStringLiteral("Muadillerini Göster"), QKeySequence(Qt::CTRL | Qt::Key_D),
                               &AramaSayfasi::mmMuadilleriniGosterClick);
    m_muadilKomutu->setObjectName("mmMuadilleriniGoster");
    komutEkle(gorunum, QStringLiteral("Resim Göster"), QKeySequence(Qt::CTRL | Qt::Key_R), &AramaSayfasi::ackResimExecute)
        ->setObjectName("ackResim");
    // The export command stays hidden until basliklariUygula shows it to management users.
    m_excelAktar = m_izgara->excelAktarEkle();
    m_excelAktar->setVisible(false); // management users only
    komutEkle(gorunum, QStringLiteral("Cari Bazda Stok Hareket"), QKeySequence(Qt::CTRL | Qt::Key_W),
              &AramaSayfasi::mnItemArama_StokHareketClick)
        ->setObjectName("mnItemArama_StokHareket");
    m_stokHareketKomutu = komutEkle(gorunum, QStringLiteral("Stok Hareket"), QKeySequence(Qt::CTRL | Qt::Key_Q),
                                    &AramaSayfasi::mmStokHareketClick);
    m_stokHareketKomutu->setObjectName("mmStokHareket");
    m_stokHareketKomutu->setVisible(false); // the edition shows it to management
    m_stokHareketKomutu->setEnabled(false);
    m_urunSepetMusteri = komutEkle(gorunum, QStringLiteral("Ürün Sepet Müşteri Listesi"), QKeySequence(),
                                   &AramaSayfasi::mnUrunSepetMusteriClick);
    m_urunSepetMusteri->setObjectName("mnUrunSepetMusteri");
    m_urunSepetMusteri->setVisible(false);
    QAction *kopyala = komutEkle(gorunum, QStringLiteral("Stok Kodu Kopyala"), QKeySequence(Qt::CTRL | Qt::Key_C),
                                 &AramaSayfasi::stokKoduKopyala);
    kopyala->setObjectName("mmStokKoduKopyala");
    kopyala->setShortcutContext(Qt::WidgetShortcut); // Ctrl+C elsewhere copies as usual
    // The OEM grid offers the result grid's menu and keys, for the result's focused product.
    QTableView *oemGorunum = m_oem->izgara()->gorunum();
    // The OEM grid takes the same QAction objects, so hiding or disabling a command here hides or
    // disables it in both grids.
    oemGorunum->addActions(gorunum->actions());
    oemGorunum->installEventFilter(this);

    // F3 from anywhere in the window: the shell puts the command on its window as well
    // (temizleKomutu), where it works while another page is in front.
    m_temizle = komutEkle(this, QStringLiteral("Temizle"), Qt::Key_F3, &AramaSayfasi::actTemizleExecute);
    m_temizle->setObjectName("actTemizle");
    // The window context lets F3 fire with the focus anywhere in this window, not only inside the
    // page.
    m_temizle->setShortcutContext(Qt::WindowShortcut);
    // The action has no title, so it is only the F12 key, which toggles the product strip.
    komutEkle(this, QString(), Qt::Key_F12, &AramaSayfasi::ackIskontoExecute)->setObjectName("ackIskonto");

    connect(&m_oturum.veri(), &TDataListeModul::yetkilerYuklendi, this, &AramaSayfasi::yetkileriUygula);
    // Applied once now with the current permissions, then again whenever the permissions are
    // loaded.
    yetkileriUygula();
}

AramaSayfasi::~AramaSayfasi() = default;

// Each command answers its key only while the focus is in yer or in one of its children. Callers
// that need another context change it after this call.
QAction *AramaSayfasi::komutEkle(QWidget *yer, const QString &baslik, const QKeySequence &kisayol,
                                 void (AramaSayfasi::*yap)())
{
    auto *komut = new QAction(baslik, yer);
    komut->setShortcut(kisayol);
    komut->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(komut, &QAction::triggered, this, yap);
    yer->addAction(komut);
    return komut;
}

// Each step does nothing without an open session. The edition step (14) comes after the column
// step (12) because GetGridValues replaces m_kolonDurumu wholly, while surumAyariniUygula only
// merges its entries into it.
void AramaSayfasi::baslangicAdimlariniEkle(BaslangicSirasi &sira)
{
    sira.ekle(11, QStringLiteral("Arama listeleri"), [this] {
        if (SurecBayraklari::OturumAcik)
            filtreListeleriniYukle();
        return true;
    });
    sira.ekle(12, QStringLiteral("GetGridValues"), [this] {
        if (SurecBayraklari::OturumAcik) {
            basliklariUygula();
            GetGridValues();
        }
        return true;
    });
    sira.ekle(14, QStringLiteral("Arama ızgarası sürüm ayarı"), [this] {
        if (SurecBayraklari::OturumAcik)
            surumAyariniUygula();
        return true;
    });
}

void AramaSayfasi::ekranAyarlariniUygula(const EkranAyarlari &e)
{
    // Catalogue view goes through katalogGorunumAyarla, which also sets the button and the
    // procedure. List view only resets the picture column to the list width.
    if (e.katalogGorunum)
        katalogGorunumAyarla(true);
    else // the picture column follows the view, not the stored layout of a catalogue-view run
        m_izgara->gorunum()->setColumnWidth(m_izgara->kolonSirasi(QStringLiteral("grdAramaViewResim")),
                                            AramaIzgarasi::ListeResimGenisligi);
    m_serit->setVisible(e.iskontoPaneliGorunur);
    AramaIzgaraAyarlari a = m_izgara->ayarlar();
    // An absent colour becomes an invalid QColor in the grid settings.
    a.renk1 = e.renk1.value_or(QColor());
    a.renk2 = e.renk2.value_or(QColor());
    a.renk3 = e.renk3.value_or(QColor());
    m_izgara->setAyarlar(a);
}

void AramaSayfasi::basliklariUygula()
{
    const TProperties &s = m_oturum.ayarlar();
    const TProgramUser &u = m_oturum.kullanici();
    // The four stock captions each title two columns. The first pair has no suffix
    // (grdAramaViewStokDurumu, grdAramaViewBakiye); the others carry 1 to 3.
    const QString depolar[] = {s.StokDurumCaption, s.StokDurumCaption1, s.StokDurumCaption2, s.StokDurumCaption3};
    const char *durumKolonlari[] = {"grdAramaViewStokDurumu", "grdAramaViewStokDurumu1", "grdAramaViewStokDurumu2",
                                    "grdAramaViewStokDurumu3"};
    for (int i = 0; i < 4; ++i) {
        m_izgara->setKolonBasligi(QLatin1String(durumKolonlari[i]), depolar[i]);
        m_izgara->setKolonBasligi(i == 0 ? QStringLiteral("grdAramaViewBakiye") : QStringLiteral("grdAramaViewBakiye%1").arg(i),
                                  depolar[i]);
    }
    const QString iskontolar[] = {s.IskKolon1, s.IskKolon2, s.IskKolon3, s.IskKolon4,
                                  s.IskKolon5, s.IskKolon6, s.IskKolon7};
    // The seven discount captions go to both the grid columns and the strip, each numbered from 1.
    for (int i = 0; i < 7; ++i) {
        m_izgara->setKolonBasligi(QStringLiteral("grdAramaViewIsk%1").arg(i + 1), iskontolar[i]);
        m_serit->setIskontoBasligi(i + 1, iskontolar[i]);
    }

    AramaIzgaraAyarlari a = m_izgara->ayarlar();
    a.plasiyermi = u.plasiyermiKodu();
    a.yoldaSiparisMiktari = s.YoldaSiparisMiktari;
    a.muadilVarYok = s.MuadilVarYok;
    a.kampanyaRengi = s.P_GridKmpColor();
    a.maliyetRengi = s.P_GridCostCoulmn();
    m_izgara->setAyarlar(a);
    m_lejant->setMuadilVarYok(s.MuadilVarYok);
    m_lejant->setKampanyaRengi(s.P_GridKmpColor());
    // Export is shown to management users; the basket customer list is shown to users with
    // Plasiyermi.
    m_excelAktar->setVisible(u.yonetimMi());
    m_urunSepetMusteri->setVisible(u.Plasiyermi);
}

void AramaSayfasi::filtreListeleriniYukle()
{
    // The panel's loaders run in the order its header asks for: supplier, brand, main category.
    m_panel->actTedarikciLoadExecute();
    m_panel->actMarkaLoadExecute();
    m_panel->actAnaKategoriLoadExecute();
    // The result streams over a connection of its own on a server: open it now rather
    // than in the first search.
    if (m_oturum.dbSirket().motor() == Motor::PostgreSQL)
        m_oturum.dbSirket().akisBaglantisiniBirak(m_oturum.dbSirket().akisBaglantisiAl());
}

void AramaSayfasi::GetGridValues()
{
    // With no stored column settings, an empty AramaSatiri is passed, so aramaKolonDurumu works
    // from the stock-state and points settings alone.
    const std::optional<QVariantMap> satir = KolonAyarlariOkumalari::oku(m_oturum.dbSirket(), m_oturum.kullanici());
    const TProperties &s = m_oturum.ayarlar();
    const AramaKolonDurumu durum =
        aramaKolonDurumu(satir ? haritaSatiri(*satir) : AramaSatiri(), s.StokDurum, s.PuanUygulamasi, s.PuanDeger);
    // Stored before the permissions are applied. yetkileriUygula starts from this unpermitted
    // state each time, so hides never pile up across calls.
    m_kolonDurumu = durum;
    yetkileriUygula();
    // The strip's discount boxes (each in a box with its label) and their panels.
    for (auto it = durum.gorunur.cbegin(); it != durum.gorunur.cend(); ++it)
        if (QWidget *w = m_serit->findChild<QWidget *>(it.key()))
            (it.key().startsWith(QLatin1String("pnl")) ? w : w->parentWidget())->setVisible(it.value());
}

void AramaSayfasi::surumAyariniUygula()
{
    // aramaSurumAyari fills durum. Only its visibility entries are merged into m_kolonDurumu,
    // replacing entries with the same keys.
    AramaKolonDurumu durum;
    const AramaSurumAyari ayar = aramaSurumAyari(m_oturum.ayarlar().CompanyBr(), m_oturum.kullanici(), durum);
    m_panel->gorunumDugmesi()->setVisible(ayar.gorunumButonuGorunur);
    // A width of zero or less keeps the panel's width, and an empty heading keeps the column's
    // title.
    if (ayar.hizliAramaGenisligi > 0)
        m_panel->setHizliAramaGenisligi(ayar.hizliAramaGenisligi);
    if (!ayar.kdvDahilMaliyetBasligi.isEmpty())
        m_izgara->setKolonBasligi(QStringLiteral("grdAramaViewKDVDahilMaliyet"), ayar.kdvDahilMaliyetBasligi);
    m_kolonDurumu.gorunur.insert(durum.gorunur);
    yetkileriUygula();
    // Enabled exactly when shown, so that Ctrl+Q does nothing for anybody else.
    const bool stokHareket = m_oturum.kullanici().yonetimMi();
    m_stokHareketKomutu->setVisible(stokHareket);
    m_stokHareketKomutu->setEnabled(stokHareket);
}

void AramaSayfasi::yetkileriUygula()
{
    // Works on a copy so that the stored state never holds what the permissions hid.
    AramaKolonDurumu durum = m_kolonDurumu;
    const CariYetkileri &yetkiler = m_oturum.yetkiler();
    aramaYetkileriniUygula(yetkiler, durum);
    m_izgara->kolonDurumunuUygula(durum);
    // A withheld command must not answer its key either.
    m_muadilKomutu->setVisible(yetkiler.MUADIL_GOSTER);
    m_muadilKomutu->setEnabled(yetkiler.MUADIL_GOSTER);
}

void AramaSayfasi::duzenDeposunaEkle(PropertiesStore &depo)
{
    m_izgara->duzenDeposunaEkle(depo, true);
}

void AramaSayfasi::kurlariYukle()
{
    const TProperties &s = m_oturum.ayarlar();
    // Without currency display, no rate is read and the legend's currency panel is left as it is.
    if (!s.DovizVisible)
        return;
    m_lejant->setKurlar(AramaOkumalari::kurMetni(AramaOkumalari::dovizKuru(m_oturum.dbSirket(), s.EuroID)),
                        AramaOkumalari::kurMetni(AramaOkumalari::dovizKuru(m_oturum.dbSirket(), s.DolarID)));
    m_lejant->findChild<QWidget *>("pnlDoviz")->show();
}

bool AramaSayfasi::vrtkontrol() const
{
    return m_panel->kriterler().vrtkontrol();
}

void AramaSayfasi::actBulExecute()
{
    // Users who are neither Plasiyermi nor Aramayapsin are refused before anything on the page
    // changes.
    const TProgramUser &u = m_oturum.kullanici();
    if (!u.Plasiyermi && !u.Aramayapsin) {
        MesajGoster(QStringLiteral("Arama yapma yetkiniz bulunmamaktadır"), MesajTuru::Dikkat);
        return;
    }
    m_gecmis.imleciSifirla();
    QPushButton *bul = m_panel->bulDugmesi();
    bul->setEnabled(false);
    // The Bul button stays disabled during the whole search. The guard enables it again on every
    // exit, exceptions included.
    const auto sonunda = qScopeGuard([bul] { bul->setEnabled(true); });
    // A search started from elsewhere asks the shell to bring the page forward and puts the focus
    // in the quick-search box.
    if (!isVisible()) {
        emit oneGetirIstendi();
        m_panel->hizliArama()->setFocus();
    }
    m_pgcAna->setCurrentIndex(0);
    // The connection check is skipped when ZEVHost is set.
    if (!m_oturum.ayarlar().ZEVHost)
        m_oturum.veri().BaglantiKontrol();
    aramaYap();
}

void AramaSayfasi::aramaYap()
{
    const AramaKriterleri kriterler = m_panel->kriterler();
    if (!kriterler.vrtkontrol()) {
        MesajGoster(QStringLiteral("En az bir kriter seçmelisiniz..."), MesajTuru::Dikkat);
        return;
    }
    const TProgramUser &u = m_oturum.kullanici();
    const QList<ListeParametresi> parametreler =
        listeParametreleri(kriterler, u.CariKodu, u.Plasiyermi);
    // This proc and these parameters become the open search, which sorting, counting and Ctrl+End
    // read later.
    m_acikProc = m_listeProcName;
    m_acikParametreler = parametreler;
    // Each search takes a new number, so a count arriving for an earlier number is ignored in
    // sayildi.
    const quint64 aramaNo = ++m_aramaNo;
    // A new search always opens in the default order.
    m_izgara->siralamayiSifirla();
    m_duzeltme->hide();
    listeyiAc();
    // The log and the history keep what the user typed, with what it found.
    const qint64 bilinen = m_izgara->model()->bilinenSatirSayisi();
    // A known count of -1 means the grid stopped before the end, and then no correction is tried.
    // A correction may replace the open search but leaves the kriterler passed to the log
    // untouched.
    if (bilinen >= 0)
        duzeltilmisAra(kriterler, bilinen);
    QTableView *gorunum = m_izgara->gorunum();
    // An empty result shows the criteria's message (if any) and goes back to the quick-search box.
    // Otherwise the first row becomes current and the grid takes the focus.
    if (m_izgara->model()->rowCount() == 0) {
        const QString mesaj = kriterler.bosSonucMesaji();
        if (!mesaj.isEmpty())
            MesajGoster(mesaj, MesajTuru::Dikkat);
        m_panel->hizliArama()->setFocus();
    } else {
        gorunum->setCurrentIndex(m_izgara->model()->index(0, 0));
        gorunum->setFocus();
    }
    urunNotunuYenile();
    // A result the grid has not read to the end is counted beside the window.
    aramayiKaydet(kriterler, bilinen >= 0 ? static_cast<int>(bilinen) : -1, parametreler, aramaNo);
    // Searches by equivalents are not pushed to the history.
    if (kriterler.muadil.isEmpty())
        m_gecmis.PushSearchHistory(TArama::kriterlerden(kriterler));
}

bool AramaSayfasi::duzeltilmisAra(const AramaKriterleri &kriterler, qint64 bulunan)
{
    // Only quick searches finding 2 products or fewer are retried: a count of 2 is tried, 3 is
    // not. An unknown count (-1) also passes this test but never arrives here from aramaYap.
    if (bulunan > duzeltmeSiniri || kriterler.hizli.trimmed().isEmpty())
        return false;
    const QString duzeltme = AramaOkumalari::aramaDuzeltmesi(m_oturum.dbSirket(), kriterler.hizli);
    if (duzeltme.trimmed().isEmpty() || duzeltme == kriterler.hizli)
        return false;
    AramaKriterleri duzeltilmis = kriterler;
    duzeltilmis.hizli = duzeltme;
    const TProgramUser &u = m_oturum.kullanici();
    // The typed parameters are kept so they can be reopened when the correction does no better.
    const QList<ListeParametresi> yazilan = m_acikParametreler;
    m_acikParametreler = listeParametreleri(duzeltilmis, u.CariKodu, u.Plasiyermi);
    listeyiAc();
    const qint64 yeni = m_izgara->model()->bilinenSatirSayisi();
    // Example: typed text finds 1 product, corrected text finds 1, so the typed search is
    // reopened. An unknown count for the correction means more rows than were read, and that
    // counts as better.
    if (yeni >= 0 && yeni <= bulunan) {
        // No better: the typed search stands.
        m_acikParametreler = yazilan;
        listeyiAc();
        return false;
    }
    if (yeni < 0) {
        // Too many to have been read: counted beside the window for the footer.
        m_sayilanArama = m_aramaNo;
        m_gunluk->say(m_oturum.dbSirket().ayarlar(), m_acikParametreler,
                      [this, aramaNo = m_aramaNo](int adet) { sayildi(aramaNo, adet); });
    }
    // The box holds capitals the Turkish way: the line reads the text in lower case, the way back.
    m_duzeltme->setText(QStringLiteral("<b>%1</b> için sonuçlar gösteriliyor")
                            .arg(QLocale(QLocale::Turkish).toLower(duzeltme).toHtmlEscaped()));
    m_duzeltme->show();
    return true;
}

void AramaSayfasi::listeyiAc()
{
    // The order is read from the grid. son 0 asks for the whole list.
    ListeSiralamasi siralama{m_izgara->siralamaAlani(), m_izgara->siralamaAzalan(), 0};
    const QString proc = m_acikProc;
    const QList<ListeParametresi> parametreler = m_acikParametreler;
    // A statement of the search in that order; son > 0: its last rows only.
    auto sorguKur = [this, proc, parametreler, siralama](int son) {
        ListeSiralamasi s = siralama;
        s.son = son;
        // The default order uses the plain list statement. Any other order uses the sorted
        // statement and binds its sort parameters as well.
        auto sorgu = std::make_unique<Sorgu>(m_oturum.dbSirket(), s.varsayilan() ? listeIfadesi(proc) : siraliListeIfadesi(proc));
        for (const ListeParametresi &p : parametreler)
            sorgu->bagla(p.ad, p.deger);
        if (!s.varsayilan())
            for (const ListeParametresi &p : siralamaParametreleri(s))
                sorgu->bagla(p.ad, p.deger);
        return sorgu;
    };
    // The flag is cleared by the guard on every exit, so a failed open cannot leave the note
    // reload switched off.
    m_aciliyor = true;
    const auto acildi = qScopeGuard([this] { m_aciliyor = false; });
    m_izgara->model()->ac(sorguKur(0), sorguKur);
}

void AramaSayfasi::siralamaDegisti()
{
    IzgaraModeli *model = m_izgara->model();
    if (!model->sorgu())
        return;
    // The same rows in another order: the count stays, nothing is logged.
    const qint64 adet = model->bilinenSatirSayisi();
    const int kolon = qMax(0, m_izgara->gorunum()->currentIndex().column());
    listeyiAc();
    model->setToplamSatirSayisi(adet);
    if (model->rowCount() > 0)
        m_izgara->gorunum()->setCurrentIndex(model->index(0, kolon));
    urunNotunuYenile();
}

void AramaSayfasi::sonaGit()
{
    IzgaraModeli *model = m_izgara->model();
    QTableView *gorunum = m_izgara->gorunum();
    if (!model->sorgu() || model->rowCount() == 0)
        return;
    // With the count still unknown, this search is remembered as the one to jump in. A count is
    // started only if none is already running for it, and sayildi calls sonaGit again once the
    // count arrives.
    if (model->bilinenSatirSayisi() < 0) {
        // Counting a broad search takes a while: the jump waits for the count of the log's
        // thread (or one of its own there) while the window stays usable.
        m_sonaGidecekArama = m_aramaNo;
        if (m_sayilanArama != m_aramaNo) {
            m_sayilanArama = m_aramaNo;
            m_gunluk->say(m_oturum.dbSirket().ayarlar(), m_acikParametreler,
                          [this, aramaNo = m_aramaNo](int adet) { sayildi(aramaNo, adet); });
        }
        return;
    }
    // With the count known, the model moves to the end and the last row becomes current, keeping
    // the column.
    model->sonaAtla();
    const int kolon = qMax(0, gorunum->currentIndex().column());
    gorunum->setCurrentIndex(model->index(model->rowCount() - 1, kolon));
    gorunum->scrollToBottom();
}

void AramaSayfasi::sayildi(quint64 aramaNo, int adet)
{
    // The footer's count and Ctrl+End's jump, while this search is still the one shown.
    if (aramaNo != m_aramaNo || !m_izgara->model()->sorgu())
        return;
    // The count is filled in only while the model still lacks one.
    if (m_izgara->model()->bilinenSatirSayisi() < 0)
        m_izgara->model()->setToplamSatirSayisi(adet);
    if (m_sonaGidecekArama == aramaNo) {
        // The pending jump is cleared before jumping, so a second count for this search cannot
        // repeat the jump.
        m_sonaGidecekArama = 0;
        try {
            sonaGit();
        } catch (...) {
            UygulamaHatasi(this, std::current_exception());
        }
    }
}

void AramaSayfasi::aramayiKaydet(const AramaKriterleri &kriterler, int sonuc, const QList<ListeParametresi> &parametreler,
                                 quint64 aramaNo)
{
    const TProgramUser &u = m_oturum.kullanici();
    AramaOkumalari::AramaKaydi kayit;
    kayit.kullId = u.oturumKodu();
    kayit.terminalNo = u.TerninalNo;
    kayit.kisit = kriterler.aramaAciklamasi();
    kayit.sonuc = sonuc;
    kayit.aktifSure = m_oturum.calismaSuresi().dakika();
    kayit.loginId = m_oturum.veri().baglantiId();
    // A result with an unknown count is marked as being counted. The log gets the callback in
    // every case, and sayildi filters whatever comes back.
    if (sonuc < 0)
        m_sayilanArama = aramaNo;
    m_gunluk->kaydet(m_oturum.dbSirket().ayarlar(), kayit, parametreler,
                     [this, aramaNo](int adet) { sayildi(aramaNo, adet); });
}

void AramaSayfasi::actTemizleExecute()
{
    m_panel->temizle();
    m_duzeltme->hide();
    m_izgara->model()->kapat();
    // Row -1 empties the strip for the closed result.
    m_serit->satiriGoster(*m_izgara->model(), -1);
    emit oneGetirIstendi();
    m_panel->hizliArama()->setFocus();
    // The history cursor is reset here as in actBulExecute, so the next "<" starts again from the
    // history's start point.
    m_gecmis.imleciSifirla();
}

void AramaSayfasi::btnOncekiClick()
{
    // Puts the previous set back into the controls without searching.
    m_panel->geriYukle(m_gecmis.onceki());
}

void AramaSayfasi::katalogGorunumAyarla(bool katalog)
{
    m_izgara->setKatalogGorunum(katalog);
    QPushButton *dugme = m_panel->gorunumDugmesi();
    dugme->setText(katalog ? QStringLiteral("Liste Görünüm") : QStringLiteral("Katalog Görünüm"));
    // The tag holds the current view, 1 for catalogue and 0 for list. btnGorunumClick reads it to
    // flip the view.
    dugme->setProperty("tag", katalog ? 1 : 0);
    // Only the next aramaYap picks up the new procedure. The open search keeps its own until then.
    m_listeProcName = (katalog ? ListeProcKatalog : ListeProcListe).toString();
}

void AramaSayfasi::btnGorunumClick()
{
    // The switch searches right away, so it needs at least one criterion.
    if (!vrtkontrol()) {
        MesajGoster(QStringLiteral("En az bir kriter seçmelisiniz..."), MesajTuru::Dikkat);
        return;
    }
    katalogGorunumAyarla(m_panel->gorunumDugmesi()->property("tag").toInt() == 0);
    actBulExecute();
}

void AramaSayfasi::mmMuadilleriniGosterClick()
{
    // Checked here as well because a double click reaches this method without going through the
    // hidden action.
    if (!m_oturum.yetkiler().MUADIL_GOSTER)
        return;
    const int satir = m_izgara->gorunum()->currentIndex().row();
    IzgaraModeli *model = m_izgara->model();
    // Needs an open statement, a current row, and an equivalents value above 0.
    if (!model->sorgu() || satir < 0 || !sifirdanBuyuk(model->deger(satir, QStringLiteral("muadil"))))
        return;
    const QString anahtar = model->deger(satir, QStringLiteral("muadil_kod")).toString();
    // With MuadilUygulama set, the key goes to the equivalent-order flow. Otherwise the page
    // clears, searches by the hidden criterion, then empties it so that later searches do not
    // carry it.
    if (m_oturum.ayarlar().MuadilUygulama) {
        emit muadilSiparisIstendi(anahtar);
        return;
    }
    actTemizleExecute();
    m_panel->setMuadil(anahtar);
    actBulExecute();
    m_panel->setMuadil(QString());
}

void AramaSayfasi::tamamlayiciUrunleriGoster(const QString &stokKodu)
{
    QString kriter;
    {
        // The dialog is scoped so it is gone before the search. A cancel leaves the page as it
        // was.
        TfrmTamamlayiciUrun pencere(m_oturum, stokKodu, this);
        if (pencere.exec() != QDialog::Accepted)
            return;
        kriter = pencere.kriter();
    }
    actTemizleExecute();
    m_panel->setTamamlayici(kriter);
    // The guard empties the hidden criterion on every exit from the search.
    const auto bosalt = qScopeGuard([this] { m_panel->setTamamlayici(QString()); });
    actBulExecute();
}

void AramaSayfasi::lblTedarikciClick()
{
    {
        TfrmTedarikci pencere(m_oturum, this);
        pencere.exec();
        // A supplier is set only when one was chosen.
        if (!pencere.secilen().isEmpty())
            m_panel->setTedarikci(pencere.secilen());
    }
    // Closed with or without a choice: a supplier in the box is searched for.
    if (!m_panel->kriterler().tedarikci.isEmpty())
        actBulExecute();
}

QString AramaSayfasi::kolonAdi(int kolon) const
{
    // Only these three columns get a name. Any other column gives an empty name, which
    // aramaCiftTiklamaHedefi treats as the basket case.
    for (const char *ad : {"grdAramaViewResim", "grdAramaViewmuadil", "grdAramaViewtamamlayici"})
        if (m_izgara->kolonSirasi(QLatin1String(ad)) == kolon)
            return QLatin1String(ad);
    return {};
}

void AramaSayfasi::grdAramaViewCellDblClick(const QModelIndex &index)
{
    IzgaraModeli *model = m_izgara->model();
    const int satir = index.row();
    const QString stokKodu = m_izgara->stokKodu(satir);
    // Reads a field of the clicked row from the model.
    const auto deger = [&](const char *alan) { return model->deger(satir, QLatin1String(alan)); };
    switch (aramaCiftTiklamaHedefi(kolonAdi(index.column()), deger("IMG"), deger("muadil"), deger("tamamlayici"),
                                   deger("stok_bakiye"),
                                   m_oturum.ayarlar().YoksaMuadilGoster && m_oturum.yetkiler().MUADIL_GOSTER)) {
    case AramaCiftTiklama::Yok:
        break;
    case AramaCiftTiklama::Resim:
        emit resimIstendi(stokKodu, deger("stok_adi").toString(), true);
        break;
    case AramaCiftTiklama::Muadil:
        mmMuadilleriniGosterClick();
        break;
    case AramaCiftTiklama::Tamamlayici:
        emit tamamlayiciIstendi(stokKodu);
        break;
    case AramaCiftTiklama::Sepet:
        emit sepeteEkleIstendi(stokKodu, QStringLiteral("liste"));
        break;
    case AramaCiftTiklama::MuadilSiparis:
        emit muadilSiparisIstendi(deger("muadil_kod").toString());
        break;
    }
}

bool AramaSayfasi::eventFilter(QObject *nesne, QEvent *olay)
{
    if (nesne == m_oem->izgara()->gorunum() && olay->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent *>(olay)->key();
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
            // Enter in the OEM grid adds the result grid's current product, or row 0 when no row
            // is current. The key is consumed even when nothing is added.
            const int satir = m_izgara->gorunum()->currentIndex().row();
            const QString stokKodu = m_izgara->model()->rowCount() > 0 ? m_izgara->stokKodu(qMax(satir, 0)) : QString();
            if (!stokKodu.isEmpty())
                emit sepeteEkleIstendi(stokKodu, QStringLiteral("liste"));
            return true;
        }
    }
    if (nesne == m_izgara->gorunum() && olay->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent *>(olay)->key();
        // Ctrl+End is always consumed here, and errors from the jump are reported.
        if (tus == Qt::Key_End && (static_cast<QKeyEvent *>(olay)->modifiers() & Qt::ControlModifier)) {
            try {
                sonaGit();
            } catch (...) {
                UygulamaHatasi(this, std::current_exception());
            }
            return true;
        }
        // Enter adds the current product only when there are rows. On an empty grid it falls
        // through to the view's own handling.
        if ((tus == Qt::Key_Return || tus == Qt::Key_Enter) && m_izgara->model()->rowCount() > 0) {
            const QString stokKodu = m_izgara->stokKodu(m_izgara->gorunum()->currentIndex().row());
            if (!stokKodu.isEmpty())
                emit sepeteEkleIstendi(stokKodu, QStringLiteral("liste"));
            return true;
        }
    }
    return QWidget::eventFilter(nesne, olay);
}

void AramaSayfasi::urunNotunuYenile()
{
    const int satir = m_izgara->gorunum()->currentIndex().row();
    // The strip always follows the current row, -1 when there is none. The note is read only when
    // the strip is visible and rows exist, using row 0 when no row is current.
    m_serit->satiriGoster(*m_izgara->model(), satir);
    if (!m_serit->isVisible() || m_izgara->model()->rowCount() == 0)
        return;
    m_serit->setNot(AramaOkumalari::urunNotu(m_oturum.dbSirket(), m_izgara->stokKodu(qMax(satir, 0))));
}

void AramaSayfasi::ackIskontoExecute()
{
    m_serit->setVisible(!m_serit->isVisible());
}

void AramaSayfasi::stokKoduKopyala()
{
    // Copies the text shown in the current cell, whichever column is current.
    const QModelIndex hucre = m_izgara->gorunum()->currentIndex();
    if (hucre.isValid())
        QApplication::clipboard()->setText(hucre.data(Qt::DisplayRole).toString());
}

void AramaSayfasi::mnUrunSepetMusteriClick()
{
    IzgaraModeli *model = m_izgara->model();
    // Only for Plasiyermi users with an open, non-empty result. Row 0 is used when no row is
    // current.
    if (!m_oturum.kullanici().Plasiyermi || !model->sorgu() || model->rowCount() == 0)
        return;
    emit urunSepetleriIstendi(m_izgara->stokKodu(qMax(0, m_izgara->gorunum()->currentIndex().row())));
}

void AramaSayfasi::mnItemArama_StokHareketClick()
{
    IzgaraModeli *model = m_izgara->model();
    if (!model->sorgu() || model->rowCount() == 0)
        return;
    // Row 0 is used when no row is current, and dialog errors are reported here.
    const int satir = qMax(0, m_izgara->gorunum()->currentIndex().row());
    try {
        TfrmStokHareket pencere(m_oturum, m_izgara->stokKodu(satir), model->deger(satir, QStringLiteral("stok_adi")).toString(),
                                this);
        pencere.exec();
    } catch (...) {
        UygulamaHatasi(this, std::current_exception());
    }
}

void AramaSayfasi::mmStokHareketClick()
{
    IzgaraModeli *model = m_izgara->model();
    // The enabled check keeps Ctrl+Q silent for users to whom the command is not shown.
    if (!m_stokHareketKomutu->isEnabled() || !model->sorgu() || model->rowCount() == 0)
        return;
    const int satir = qMax(0, m_izgara->gorunum()->currentIndex().row());
    try {
        TfrmTumStokHareket pencere(m_oturum, m_izgara->stokKodu(satir),
                                   model->deger(satir, QStringLiteral("stok_adi")).toString(), this);
        pencere.exec();
    } catch (...) {
        UygulamaHatasi(this, std::current_exception());
    }
}

void AramaSayfasi::ackHizliAramaExecute()
{
    emit oneGetirIstendi();
    m_panel->hizliArama()->setFocus();
}

void AramaSayfasi::ackResimExecute()
{
    IzgaraModeli *model = m_izgara->model();
    const int satir = m_izgara->gorunum()->currentIndex().row();
    // Needs a valid current row. The false argument sets this apart from the double click, which
    // passes true.
    if (!model->sorgu() || satir < 0 || satir >= model->rowCount())
        return;
    emit resimIstendi(m_izgara->stokKodu(satir), model->deger(satir, QStringLiteral("stok_adi")).toString(), false);
}

void AramaSayfasi::tabOemNumaralariShow()
{
    IzgaraModeli *model = m_izgara->model();
    // With nothing open, the OEM tab is emptied.
    if (!model->sorgu() || model->rowCount() == 0) {
        m_oem->temizle();
        return;
    }
    const int satir = qMax(0, m_izgara->gorunum()->currentIndex().row());
    // Reads the stok_kodu field straight from the model, where the other commands use
    // m_izgara->stokKodu.
    m_oem->goster(m_oturum.dbSirket(), model->deger(satir, QStringLiteral("stok_kodu")).toString(),
                  model->deger(satir, QStringLiteral("stok_adi")).toString());
}

void AramaSayfasi::cariDegisti()
{
    // With criteria present, the search runs again, and its parameters take the current account
    // code. Without criteria, the page is cleared.
    if (vrtkontrol())
        actBulExecute();
    else
        actTemizleExecute();
}

void AramaSayfasi::showEvent(QShowEvent *olay)
{
    QWidget::showEvent(olay);
    // Each time the page is shown, the focus goes to the quick-search box.
    m_panel->hizliArama()->setFocus(); // tabAramaShow
}
