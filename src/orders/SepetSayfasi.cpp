/*
 * Builds the basket tab: a scope choice between the user's rows and the whole basket, the basket
 * grid with its icons, tooltips and row styles, and a bottom strip of notes, delivery place,
 * totals and the send and delete buttons. Each basket change the page makes (a mark, a delete, a
 * move, a quantity edit) goes through SepetOkumalari or a signal and is followed by SepetYukle.
 * SepetYukle reopens the whole listing, finds the focused row again by INCKEYNO and refreshes the
 * totals. Database calls run inside guvenli, which shows errors instead of letting them out, and
 * tabSepetShow applies headings and column visibility from settings and permissions before it
 * loads.
 */
#include "orders/SepetSayfasi.h"

#include "common/Mesajlar.h"
#include "data/Sorgu.h"
#include "session/Oturum.h"
#include "session/TDataListeModul.h"
#include "session/TProgramUser.h"
#include "settings/AyarlarTablosu.h"
#include "settings/TProperties.h"
#include "ui/KolonAyarlariOkumalari.h"
#include "ui/Simgeler.h"
#include "ui/UygulamaHatasi.h"
#include "ui/izgara/Izgara.h"
#include "ui/izgara/IzgaraModeli.h"
#include "ui/urun/AramaIpuclari.h"
#include "ui/urun/AramaKolonlari.h"
#include "ui/urun/AramaSatirStilleri.h"
#include "ui/urun/AramaSatiri.h"
#include "ui/urun/UrunIpucuOkumalari.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmapCache>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Formats handed to IzgaraBicimi and to the columns' bicim: TamSayi serves the balance and
// discount-rate columns, Tutar the totals and list prices, Fiyat the net unit prices, Miktar the
// quantity and CEP columns.
const QString TamSayi = QStringLiteral(",0.;-,0.");
const QString Tutar = QStringLiteral(",0.00;-,0.00");
const QString Fiyat = QStringLiteral(",0.000;-,0.000");
const QString Miktar = QStringLiteral("#,##0.##");

// The check box of the "Onay" cell, drawn by the style once per state (kept in the pixmap
// cache: a static pixmap would outlive the application).
QPixmap onayKutusu(bool isaretli)
{
    // One cache key per state, so the checked and unchecked images never replace each other; a key
    // the cache has dropped is simply drawn again.
    const QString anahtar = isaretli ? QStringLiteral("sepet-onay-1") : QStringLiteral("sepet-onay-0");
    QPixmap p;
    if (QPixmapCache::find(anahtar, &p))
        return p;
    QStyle *stil = QApplication::style();
    // The style's indicator width gives a square image the size of the platform check box.
    const int boy = stil->pixelMetric(QStyle::PM_IndicatorWidth);
    p = QPixmap(boy, boy);
    p.fill(Qt::transparent);
    {
        // The painter lives in its own block so that it ends before the pixmap goes into the
        // cache.
        QPainter boya(&p);
        QStyleOptionButton s;
        s.rect = QRect(0, 0, boy, boy);
        s.state = QStyle::State_Enabled | (isaretli ? QStyle::State_On : QStyle::State_Off);
        stil->drawPrimitive(QStyle::PE_IndicatorCheckBox, &s, &boya);
    }
    QPixmapCache::insert(anahtar, p);
    return p;
}

bool birMi(const QVariant &d)
{
    // An empty result from sayiDegeri counts as 0, so only a numeric 1 is true.
    return sayiDegeri(d).value_or(0) == 1;
}

// One column's description. ad is read only where the discount table names its own columns;
// elsewhere ekle gets the name and ad stays empty.
struct Kolon
{
    const char *ad;
    const char *alan;
    const char *baslik;
    int genislik;
    QString bicim;
    bool gorunur = true;
};

} // namespace

SepetSayfasi::SepetSayfasi(Oturum &oturum, QWidget *parent) : QWidget(parent), m_oturum(oturum)
{
    setObjectName("SepetSayfasi");
    // Horizontal, so that solPanelEkle can put a panel in front of the right-hand part.
    m_yerlesim = new QHBoxLayout(this);
    m_yerlesim->setContentsMargins(0, 0, 0, 0);
    m_yerlesim->setSpacing(4);

    auto *sag = new QWidget(this);
    auto *dikey = new QVBoxLayout(sag);
    dikey->setContentsMargins(4, 4, 4, 4);

    // The scope: the user's own rows or the customer's whole basket.
    auto *kapsamKutusu = new QGroupBox(sag);
    kapsamKutusu->setObjectName("rdoSepet");
    auto *kapsamSatiri = new QHBoxLayout(kapsamKutusu);
    kapsamSatiri->setContentsMargins(6, 2, 6, 2);
    m_rdoSepet = new QButtonGroup(kapsamKutusu);
    // The button ids are 0 and 1; id 1 is Tüm Sepet, which tumSepet tests.
    int sira = 0;
    for (const char *baslik : {"Kullanıcı Sepeti", "Tüm Sepet"}) {
        auto *secenek = new QRadioButton(QString::fromUtf8(baslik), kapsamKutusu);
        secenek->setObjectName(QStringLiteral("rdoSepet%1").arg(sira));
        m_rdoSepet->addButton(secenek, sira++);
        kapsamSatiri->addWidget(secenek);
    }
    kapsamSatiri->addStretch(1);
    // The user's own rows are the starting scope.
    m_rdoSepet->button(0)->setChecked(true);
    // Any click on the scope reloads at once, and kapsam() reads the new choice.
    connect(m_rdoSepet, &QButtonGroup::idClicked, this, &SepetSayfasi::SepetYukle);
    dikey->addWidget(kapsamKutusu);

    m_izgara = new Izgara(sag);
    m_izgara->setObjectName("grdSepet");
    m_izgara->gorunum()->setObjectName("grdSepetView");
    m_izgara->gorunum()->setShowGrid(true);
    // The bold font the row style gives to campaign rows.
    m_kampanyaYazisi = QFont(QStringLiteral("Tahoma"));
    m_kampanyaYazisi.setBold(true);
    m_kampanyaYazisi.setPixelSize(13);
    // The columns are built before the bottom part and the commands, since komutlariKur hangs its
    // actions on the grid's view.
    kolonlariKur();
    dikey->addWidget(m_izgara, 1);
    dikey->addWidget(altBolum());
    m_yerlesim->addWidget(sag, 1);

    komutlariKur();
    // Permissions that load later are applied again without waiting for the tab to be shown.
    connect(&m_oturum.veri(), &TDataListeModul::yetkilerYuklendi, this, &SepetSayfasi::yetkileriUygula);
}

void SepetSayfasi::solPanelEkle(QWidget *panel)
{
    // Index 0 puts the panel to the left of the grid part.
    m_yerlesim->insertWidget(0, panel);
}

void SepetSayfasi::kolonlariKur()
{
    // Stores the model column index that kolonEkle returns under the given name, so later code
    // finds columns by name whatever their order.
    const auto ekle = [this](const char *ad, IzgaraKolonu k) {
        m_kolonlar.insert(QLatin1String(ad), m_izgara->kolonEkle(k));
    };
    const auto kolon = [](const Kolon &t) {
        IzgaraKolonu k;
        k.alan = QLatin1String(t.alan);
        k.baslik = QString::fromUtf8(t.baslik);
        k.genislik = t.genislik;
        k.bicim = t.bicim;
        k.gorunur = t.gorunur;
        return k;
    };
    // An icon-only, centred column; the value itself is not printed.
    const auto simgeli = [&](const Kolon &t, IzgaraKolonu::SimgeFonksiyonu simge) {
        IzgaraKolonu k = kolon(t);
        k.simge = std::move(simge);
        k.yalnizSimge = true;
        k.hizalama = Qt::AlignCenter;
        return k;
    };
    // Gives the row's stock code to the tooltips that look up a product.
    const auto stokKodu = [](const IzgaraSatiri &s) { return s.deger(QStringLiteral("stok_kodu")).toString(); };

    // The mark cell draws the cached check box, and simgeMetni gives its text form.
    IzgaraKolonu onay = simgeli({"", "sp_onay", "Onay", 44, {}}, [](const QVariant &d) { return onayKutusu(birMi(d)); });
    onay.simgeMetni = [](const QVariant &d) { return birMi(d) ? QStringLiteral("Onaylı") : QString(); };
    ekle("grdv_Spt_Onay", onay);
    ekle("grdv_Spt_stokkodu", kolon({"", "stok_kodu", "Stok Kodu", 130, {}}));
    IzgaraKolonu adi = kolon({"", "STOK_ADI", "Ürün Adı", 240, {}});
    // The tooltip appears only on rows whose URUN_YOK is 1.
    adi.hucreIpucu = [](const IzgaraSatiri &s) {
        return birMi(s.deger(QStringLiteral("URUN_YOK"))) ? QStringLiteral("Bu ürün artık satışta değil") : QString();
    };
    ekle("grdv_Spt_StokAdi", adi);
    IzgaraKolonu resim = simgeli({"", "IMG", "", 36, {}}, [](const QVariant &d) {
        return birMi(d) ? Simgeler::resim() : QPixmap();
    });
    resim.ipucu = QStringLiteral("Resim");
    resim.simgeMetni = [](const QVariant &d) { return birMi(d) ? QStringLiteral("Resim var") : QString(); };
    ekle("grdSepetViewResim", resim);
    ekle("grdv_Spt_Not", kolon({"", "sp_not", "Not", 120, {}}));
    ekle("grdv_Spt_SepetKayit", kolon({"", "sepet_kayit", "Sepete atan", 90, {}}));
    ekle("grdv_spt_ureticikodu", kolon({"", "uretici_kodu", "ORJİNAL KODU", 110, {}}));
    ekle("grdv_Spt_Tarih", kolon({"", "kayit_zamani", "Tarih Saat", 115, QStringLiteral("dd.MM.yyyy HH:mm")}));
    ekle("grdv_Spt_Marka", kolon({"", "marka", "Tedarikçi", 90, {}}));

    // muadil values 1 and 2 have texts; any other value gives an empty text and tooltip.
    IzgaraKolonu muadil = simgeli({"", "muadil", "M", 30, {}}, [](const QVariant &d) {
        return Simgeler::muadil(static_cast<int>(sayiDegeri(d).value_or(0)));
    });
    const auto muadilMetni = [](const QVariant &d) {
        switch (static_cast<int>(sayiDegeri(d).value_or(0))) {
        case 1:
            return QStringLiteral("Muadili var, stokta mevcut");
        case 2:
            return QStringLiteral("Muadili var, stokta mevcut değil");
        default:
            return QString();
        }
    };
    muadil.simgeMetni = muadilMetni;
    muadil.hucreIpucu = [muadilMetni](const IzgaraSatiri &s) { return muadilMetni(s.deger(QStringLiteral("muadil"))); };
    ekle("grdv_spt_Muadil", muadil);
    ekle("grdv_Spt_Miktar", kolon({"", "miktar", "Miktar", 64, Miktar}));

    const char *durumlar[][2] = {{"grdv_Spt_stokdurum", "stok_durum"},
                                 {"grdv_Spt_stokdurum1", "stok_durum1"},
                                 {"grdv_Spt_stokdurum2", "stok_durum2"},
                                 {"grdv_Spt_stokdurum3", "stok_durum3"}};
    // Four stock-status columns. Only the first is visible and titled, and only its tooltip reads
    // open orders from the company database, through a function handed to ilkStokDurumuIpucu; the
    // others describe their code alone.
    for (int i = 0; i < 4; ++i) {
        const QString alan = QLatin1String(durumlar[i][1]);
        IzgaraKolonu k = simgeli({"", durumlar[i][1], i == 0 ? "Stok Durumu" : "", 86, {}, i == 0},
                                 metinKoduSimgesi(Simgeler::stokDurumu));
        k.simgeMetni = [](const QVariant &d) { return ilkStokDurumuIpucu(d.toString(), QStringLiteral("H"), false, {}); };
        if (i == 0)
            k.hucreIpucu = [this, alan, stokKodu](const IzgaraSatiri &s) {
                const QString kod = stokKodu(s);
                return ilkStokDurumuIpucu(s.deger(alan).toString(), m_oturum.kullanici().plasiyermiKodu(),
                                          m_oturum.ayarlar().YoldaSiparisMiktari, [&] {
                                              return UrunIpucuOkumalari::acikSiparisIpucu(
                                                  m_oturum.dbSirket(), kod, m_oturum.kullanici().plasiyermiKodu());
                                          });
            };
        else
            k.hucreIpucu = [alan](const IzgaraSatiri &s) { return stokDurumuIpucu(s.deger(alan).toString()); };
        ekle(durumlar[i][0], k);
    }

    IzgaraKolonu fabrika = simgeli({"", "TSTOKDURUM", "Fabrika Stok", 84, {}}, [](const QVariant &d) {
        return birMi(d) ? Simgeler::fabrikaStok() : QPixmap();
    });
    fabrika.simgeMetni = [](const QVariant &d) { return birMi(d) ? QStringLiteral("Fabrika stoğu var") : QString(); };
    // The supplier stock explanation is handed to fabrikaStokIpucu as a function, together with
    // the row's TSTOKDURUM.
    fabrika.hucreIpucu = [this, stokKodu](const IzgaraSatiri &s) {
        const QString kod = stokKodu(s);
        return fabrikaStokIpucu(s.deger(QStringLiteral("TSTOKDURUM")), [&] {
            return UrunIpucuOkumalari::tedarikciStokAciklamasi(m_oturum.dbSirket(), kod, m_oturum.kullanici().Plasiyermi);
        });
    };
    ekle("grdSepetViewFabrikaStok", fabrika);

    const char *bakiyeler[][2] = {{"Grdv_Spt_Bakiye", "STOK_BAKIYE"},
                                  {"Grdv_Spt_Bakiye1", "STOK_BAKIYE1"},
                                  {"Grdv_Spt_Bakiye2", "STOK_BAKIYE2"},
                                  {"Grdv_Spt_Bakiye3", "STOK_BAKIYE3"}};
    // The balance columns start hidden. Each cell's style depends on its value, on whether it is
    // the first balance column and on the row's TSTOKDURUM.
    for (int i = 0; i < 4; ++i) {
        IzgaraKolonu k = kolon({"", bakiyeler[i][1], "Bakiye", 64, TamSayi, false});
        const bool ilk = i == 0;
        k.stil = [ilk](const QVariant &deger, const IzgaraSatiri &s) {
            return bakiyeHucreStili(deger, ilk, s.deger(QStringLiteral("TSTOKDURUM")));
        };
        ekle(bakiyeler[i][0], k);
    }

    ekle("grdv_Spt_birim", kolon({"", "olcu_br1", "Birim", 50, {}}));
    ekle("Grdv_Spt_ListeFiyati", kolon({"", "Liste_fiat", "Liste Fiyatı", 90, Tutar}));
    // The discount columns carry their own names in ad; those with false start hidden.
    const Kolon iskontolar[] = {{"grdv_Spt_isk1", "ORAN1", "İsk1 %", 48, TamSayi, false},
                                {"grdv_spt_isk2", "ORAN2", "İsk2 %", 48, TamSayi, false},
                                {"grdv_spt_isk3", "ORAN3", "İsk3 %", 48, TamSayi, false},
                                {"grdv_spt_isk4", "ORAN4", "İsk1 %", 48, TamSayi},
                                {"grdv_spt_isk5", "ORAN5", "Kmp %", 48, TamSayi},
                                {"grdv_spt_KmpIsk", "ORAN6", "KMP %", 48, TamSayi, false},
                                {"grdv_spt_isk7", "ORAN7", "", 48, TamSayi}};
    for (const Kolon &k : iskontolar)
        ekle(k.ad, kolon(k));
    ekle("grdv_Spt_CepIsk", kolon({"", "cep_isk", "CEP %", 48, Miktar}));
    ekle("grdv_Spt_OzelFiyat", kolon({"", "OZELFIYAT", "Özel Fiyat", 80, Tutar, false}));
    ekle("Grdv_Spt_NetFiyat", kolon({"", "NETMALIYET", "Net Fiyat", 90, Fiyat}));
    ekle("grdv_Spt_KDVNetFiyat", kolon({"", "KDVNETMALIYET", "KDV'li Net Fiyat", 100, Fiyat}));
    ekle("grdv_Spt_NetToplam", kolon({"", "NETTOPLAM", "Net Toplam", 100, Tutar}));
    ekle("Grdv_Spt_KDVNetToplam", kolon({"", "KDVLINETTOPLAM", "KDV'li Net Toplam", 110, Tutar}));
    ekle("grdSepetViewRafKodu", kolon({"", "raf_kodu", "Raf Kodu", 70, {}}));
    // Read by the handlers and the styles, never shown.
    for (const auto &[ad, alan] : {std::pair{"grdv_Spt_Kampanya", "KAMPANYA"}, std::pair{"grdv_Spt_Renk1", "RENK1"},
                                   std::pair{"grdv_Spt_IncKeyNo", "INCKEYNO"},
                                   std::pair{"grdv_Spt_MuadilKod", "muadil_kod"},
                                   std::pair{"grdv_Spt_UrunYok", "URUN_YOK"}})
        ekle(ad, kolon({"", alan, alan, 60, {}, false}));

    // Footer totals: the sum of the quantities and a count of the rows by stock code.
    ToplamOgesi miktar;
    miktar.alan = QStringLiteral("miktar");
    miktar.metin = QStringLiteral("T.Miktar");
    miktar.bicim = IzgaraBicimi(QStringLiteral("#,##0."));
    m_izgara->toplamEkle(miktar);
    ToplamOgesi adet;
    adet.alan = QStringLiteral("stok_kodu");
    adet.tur = ToplamTuru::Adet;
    adet.bicim = IzgaraBicimi(QStringLiteral(",0"));
    m_izgara->toplamEkle(adet);

    // Later rules win: the campaign style, then the colour of RENK1; a product gone from
    // the catalogue is greyed over all of them.
    m_izgara->model()->setSatirStili([this](const IzgaraSatiri &satir) {
        HucreStili s;
        // The background comes from the row's search style; a colour the screen settings left
        // unset falls back to a fixed default, e.g. Renk2 without renk2 gives 222, 238, 255.
        switch (aramaSatirStili(izgaraSatiri(satir))) {
        case AramaSatirStili::Sirali:
            break;
        case AramaSatirStili::Kampanya:
            s.arkaPlan = QColor(Qt::white);
            s.yaziTipi = m_kampanyaYazisi;
            break;
        case AramaSatirStili::Renk1:
            s.arkaPlan = m_renk1.isValid() ? m_renk1 : QColor(255, 244, 214);
            break;
        case AramaSatirStili::Renk2:
            s.arkaPlan = m_renk2.isValid() ? m_renk2 : QColor(222, 238, 255);
            break;
        case AramaSatirStili::Renk3:
            s.arkaPlan = m_renk3.isValid() ? m_renk3 : QColor(255, 226, 232);
            break;
        }
        if (birMi(satir.deger(QStringLiteral("URUN_YOK"))))
            s.yazi = QColor(Qt::gray);
        return s;
    });

    QTableView *gorunum = m_izgara->gorunum();
    // Single clicks act only on the mark column; double clicks handle the other columns.
    connect(gorunum, &QTableView::clicked, this, &SepetSayfasi::hucreTiklandi);
    connect(gorunum, &QTableView::doubleClicked, this, &SepetSayfasi::hucreCiftTiklandi);
}

QWidget *SepetSayfasi::altBolum()
{
    auto *alt = new QWidget(this);
    auto *satir = new QHBoxLayout(alt);
    satir->setContentsMargins(0, 0, 0, 0);

    auto *tumu = new QGroupBox(alt);
    tumu->setObjectName("grbTumu");
    auto *tumuYerlesim = new QVBoxLayout(tumu);
    // Starts checked; chkSepetOnayClick changes its caption on each click.
    m_chkSepetOnay = new QCheckBox(QStringLiteral("Tümünü Seç"), tumu);
    m_chkSepetOnay->setObjectName("chkSepetOnay");
    m_chkSepetOnay->setChecked(true);
    connect(m_chkSepetOnay, &QCheckBox::clicked, this, &SepetSayfasi::chkSepetOnayClick);
    tumuYerlesim->addWidget(m_chkSepetOnay);
    tumuYerlesim->addStretch(1);
    satir->addWidget(tumu);

    auto *notlar = new QGroupBox(QStringLiteral("Notlar"), alt);
    notlar->setObjectName("grbNotlar");
    auto *notYerlesim = new QVBoxLayout(notlar);
    m_edtNot = new QLineEdit(notlar);
    m_edtNot->setObjectName("edtNot");
    // The field refuses text beyond NotUzunlugu, and siparisNotu also cuts the note to that
    // length.
    m_edtNot->setMaxLength(NotUzunlugu);
    m_edtNot->setMinimumWidth(220);
    m_notSayaci = new QLabel(notlar);
    m_notSayaci->setObjectName("lblNotSayac");
    m_notSayaci->setAlignment(Qt::AlignRight);
    // Shows the typed length over the limit, e.g. 12 characters give "12 / " followed by
    // NotUzunlugu; it is called once so the label is filled before the first edit.
    const auto sayac = [this] { m_notSayaci->setText(QStringLiteral("%1 / %2").arg(m_edtNot->text().size()).arg(NotUzunlugu)); };
    connect(m_edtNot, &QLineEdit::textChanged, this, sayac);
    sayac();
    notYerlesim->addWidget(m_edtNot);
    notYerlesim->addWidget(m_notSayaci);
    notYerlesim->addStretch(1);
    satir->addWidget(notlar, 1);

    m_sevkiyatYeri = new SevkiyatYeriSecimi(alt);
    satir->addWidget(m_sevkiyatYeri);

    // Builds a titled group of read-only, right-aligned boxes. Each box is registered in
    // m_rakamlar under its object name for toplamlariGoster and karsilanabilirGoster, and starts
    // at 0 in the Tutar format.
    const auto rakamGrubu = [this, alt](const char *ad, const char *baslik,
                                        std::initializer_list<std::pair<const char *, const char *>> alanlar) {
        auto *grup = new QGroupBox(QString::fromUtf8(baslik), alt);
        grup->setObjectName(QLatin1String(ad));
        auto *form = new QFormLayout(grup);
        form->setContentsMargins(6, 4, 6, 4);
        form->setVerticalSpacing(2);
        for (const auto &[alanAdi, etiket] : alanlar) {
            auto *kutu = new QLineEdit(grup);
            kutu->setObjectName(QLatin1String(alanAdi));
            kutu->setReadOnly(true);
            kutu->setAlignment(Qt::AlignRight);
            kutu->setFixedWidth(110);
            kutu->setText(IzgaraBicimi(Tutar).metin(0.0));
            m_rakamlar.insert(QLatin1String(alanAdi), kutu);
            form->addRow(QString::fromUtf8(etiket), kutu);
        }
        return grup;
    };
    QGroupBox *altToplamlar = rakamGrubu("grpAltToplamlar", "Alt Toplamlar",
                                         {{"numBrutTutar", "Brüt Tutar"},
                                          {"numIskonto", "İskonto"},
                                          {"numAraToplam", "Ara Toplam"},
                                          {"numKDV", "KDV"},
                                          {"numGenelToplam", "Genel Toplam"}});
    // Hidden, but kept in m_rakamlar because toplamlariGoster writes numSatirIskTutar; without the
    // entry, value() would give a null pointer there.
    auto *satirIsk = new QLineEdit(altToplamlar);
    satirIsk->setObjectName("numSatirIskTutar");
    satirIsk->setReadOnly(true);
    satirIsk->hide();
    m_rakamlar.insert(QStringLiteral("numSatirIskTutar"), satirIsk);
    satir->addWidget(altToplamlar);
    m_karsilanabilirGrubu = rakamGrubu("grpKarsilanabilirToplamlar", "Karşılanabilir Toplamlar",
                                       {{"numKToplam", "Toplam"}, {"numKKdv", "KDV"}, {"numKGenelToplam", "Genel Toplam"}});
    m_karsilanabilirGrubu->hide(); // SEPET_KARSILANABILIR shows it
    satir->addWidget(m_karsilanabilirGrubu);

    auto *islem = new QGroupBox(QStringLiteral("İşlem"), alt);
    islem->setObjectName("grbIslem");
    auto *islemYerlesim = new QVBoxLayout(islem);
    auto *gonder = new QPushButton(QStringLiteral("Sipariş Gönder"), islem);
    gonder->setObjectName("btnSiparisGonder");
    gonder->setMinimumHeight(40);
    connect(gonder, &QPushButton::clicked, this, &SepetSayfasi::siparisGonderIstendi);
    // Kept so that setGonderiliyor can disable the button while an order is being sent.
    m_gonder = gonder;
    auto *sil = new QPushButton(QStringLiteral("Tüm Sepeti Sil"), islem);
    sil->setObjectName("btnSepetSil");
    connect(sil, &QPushButton::clicked, this, &SepetSayfasi::actSepetSilExecute);
    islemYerlesim->addWidget(gonder);
    islemYerlesim->addWidget(sil);
    islemYerlesim->addStretch(1);
    satir->addWidget(islem);
    return alt;
}

void SepetSayfasi::komutlariKur()
{
    QTableView *gorunum = m_izgara->gorunum();
    // Each command is a named action on a widget, active only while focus is inside that widget,
    // and it runs a member of this page.
    const auto komut = [this](QWidget *yer, const char *ad, const QString &baslik, auto yap) {
        auto *a = new QAction(baslik, yer);
        a->setObjectName(QLatin1String(ad));
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(a, &QAction::triggered, this, yap);
        yer->addAction(a);
        return a;
    };
    // The basket grid's menu ppSepet, in its order.
    komut(gorunum, "SattrSil1", QStringLiteral("Satır Sil"), &SepetSayfasi::SattrSil1Click);
    komut(gorunum, "MiktarDeitir1", QStringLiteral("Miktar Değiştir"), &SepetSayfasi::MiktarDeitir1Click);
    // The export action comes from the grid itself and stays hidden until ayarlariUygula shows it.
    m_excel = m_izgara->excelAktarEkle();
    m_excel->setObjectName("mnItemSepet_Excel");
    m_excel->setVisible(false); // management users only
    QAction *kopyala = komut(gorunum, "mmStokKoduKopyalaSpt", QStringLiteral("Stok Kodu Kopyala"),
                             &SepetSayfasi::mmStokKoduKopyalaSptClick);
    kopyala->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    kopyala->setShortcutContext(Qt::WidgetShortcut); // Ctrl+C elsewhere copies as usual
    m_farkliCari = komut(gorunum, "mmSeciliurunleriFarkliCariyeaktar",
                         QStringLiteral("Seçili Ürünleri Farklı Cariye aktar"),
                         &SepetSayfasi::mmSeciliurunleriFarkliCariyeaktarClick);
    m_farkliCari->setVisible(false); // representatives only

    // Untitled actions on the page: loading the basket and clearing the totals exist only as named
    // actions.
    komut(this, "actSepetOpen", QString(), &SepetSayfasi::SepetYukle);
    komut(this, "actSepetSil", QStringLiteral("Tüm Sepeti Sil"), &SepetSayfasi::actSepetSilExecute);
    komut(this, "actSepetAltBosalt", QString(), &SepetSayfasi::actSepetAltBosaltExecute);
    m_actHemenSiparis =
        komut(this, "actHemenSiparis", QStringLiteral("Sipariş Gönder"), &SepetSayfasi::siparisGonderIstendi);
}

void SepetSayfasi::notuTemizle()
{
    m_edtNot->clear();
}

void SepetSayfasi::setGonderiliyor(bool gonderiliyor)
{
    // The button and the action change together, so neither can start a second order during a
    // send.
    m_gonder->setEnabled(!gonderiliyor);
    m_actHemenSiparis->setEnabled(!gonderiliyor);
}

template <typename F>
void SepetSayfasi::guvenli(F &&is)
{
    // Any exception is shown to the user and swallowed, and the caller goes on; e.g. a failed mark
    // is still followed by a reload.
    try {
        is();
    } catch (...) {
        UygulamaHatasi(this, std::current_exception());
    }
}

bool SepetSayfasi::tumSepet() const
{
    return m_rdoSepet->checkedId() == 1;
}

SepetOkumalari::Kapsam SepetSayfasi::kapsam() const
{
    // Built afresh from the session user on every call, so a changed current customer or scope
    // choice is picked up.
    return SepetOkumalari::Kapsam::oturumdan(m_oturum.kullanici(), tumSepet());
}

QString SepetSayfasi::siparisNotu() const
{
    return m_edtNot->text().left(NotUzunlugu);
}

void SepetSayfasi::setSevkiyatYerleri(const QList<SevkiyatYeri> &yerler)
{
    m_sevkiyatYeri->doldur(yerler);
}

void SepetSayfasi::ekranAyarlariniUygula(const EkranAyarlari &e)
{
    m_karsilanabilirGrubu->setVisible(e.karsilanabilirToplamlarGorunur);
    m_sevkiyatYeri->setVisible(e.sevkiyatYeriGorunur);
    // A colour left unset becomes an invalid QColor, which the row style replaces with its
    // default.
    m_renk1 = e.renk1.value_or(QColor());
    m_renk2 = e.renk2.value_or(QColor());
    m_renk3 = e.renk3.value_or(QColor());
}

void SepetSayfasi::tabSepetShow()
{
    // A settings error is shown, and the basket is still loaded.
    guvenli([this] { ayarlariUygula(); });
    SepetYukle();
}

void SepetSayfasi::ayarlariUygula()
{
    const TProperties &s = m_oturum.ayarlar();
    const TProgramUser &u = m_oturum.kullanici();
    const QString basliklar[] = {s.StokDurumCaption, s.StokDurumCaption1, s.StokDurumCaption2, s.StokDurumCaption3};
    IzgaraModeli *model = m_izgara->model();
    // Only non-empty headings replace the defaults. Index i names both the status column and the
    // balance column with the same suffix, e.g. i 2 gives grdv_Spt_stokdurum2 and
    // Grdv_Spt_Bakiye2.
    for (int i = 0; i < 4; ++i) {
        if (basliklar[i].isEmpty())
            continue;
        const QString ek = i == 0 ? QString() : QString::number(i);
        model->setKolonBasligi(m_kolonlar.value(QStringLiteral("grdv_Spt_stokdurum") + ek), basliklar[i]);
        model->setKolonBasligi(m_kolonlar.value(QStringLiteral("Grdv_Spt_Bakiye") + ek), basliklar[i]);
    }
    // Export is shown for management users, moving rows to another customer for representatives,
    // and the special price only for representatives with IsOzelFiyat.
    m_excel->setVisible(u.yonetimMi());
    m_farkliCari->setVisible(u.Plasiyermi);
    m_izgara->setKolonGorunur(QStringLiteral("OZELFIYAT"), u.Plasiyermi && u.IsOzelFiyat);
    // Permissions are applied after these user-based choices.
    yetkileriUygula();
}

void SepetSayfasi::yetkileriUygula()
{
    guvenli([this] {
        const TProperties &s = m_oturum.ayarlar();
        // When there are no stored column settings, an empty AramaSatiri is used instead.
        const std::optional<QVariantMap> satir = KolonAyarlariOkumalari::oku(m_oturum.dbSirket(), m_oturum.kullanici());
        AramaKolonDurumu durum =
            aramaKolonDurumu(satir ? haritaSatiri(*satir) : AramaSatiri(), s.StokDurum, s.PuanUygulamasi, s.PuanDeger);
        aramaSurumAyari(s.CompanyBr(), m_oturum.kullanici(), durum);
        aramaYetkileriniUygula(m_oturum.yetkiler(), durum);
        // Only keys that name a basket column change visibility; other keys are ignored.
        for (auto it = durum.gorunur.cbegin(); it != durum.gorunur.cend(); ++it)
            if (m_kolonlar.contains(it.key()))
                m_izgara->gorunum()->setColumnHidden(m_kolonlar.value(it.key()), !it.value());
    });
}

void SepetSayfasi::SepetYukle()
{
    IzgaraModeli *model = m_izgara->model();
    QTableView *gorunum = m_izgara->gorunum();
    // The focused row and column, found again by the row's key.
    const int odak = odakSatiri();
    // The focused row's key and column are taken before the reload replaces the rows.
    const QString anahtar = odak >= 0 ? deger(odak, "INCKEYNO") : QString();
    const int odakKolonu = gorunum->currentIndex().isValid() ? gorunum->currentIndex().column() : -1;
    guvenli([&] {
        // Opens a fresh listing and fetches every row, so rowCount is the full basket before the
        // totals are read.
        model->ac(SepetOkumalari::liste(m_oturum.dbSirket(), kapsam()));
        model->hepsiniGetir();
        // Set only after a successful open, so bos() stays true until a load has worked.
        m_acik = true;
        // An empty basket shows zero totals instead of reading the outputs.
        m_toplamlar = model->rowCount() > 0 ? SepetOkumalari::toplamlar(*model->sorgu()) : SepetOkumalari::Toplamlar{};
        toplamlariGoster();
        // The coverable totals are read only for a non-empty basket whose group is shown; when the
        // procedure returns no row, the boxes keep their old values.
        if (model->rowCount() > 0 && m_karsilanabilirGrubu->isVisibleTo(this))
            if (const auto k = SepetOkumalari::karsilanabilir(m_oturum.dbSirket(), kapsam()))
                karsilanabilirGoster(*k);
    });
    if (model->rowCount() == 0)
        return;
    // The focus goes to row 0 unless the old key is found again. The old column is kept, or the
    // stock code column is used when no cell had focus.
    int satir = 0;
    for (int r = 0; r < model->rowCount() && !anahtar.isEmpty(); ++r)
        if (deger(r, "INCKEYNO") == anahtar) {
            satir = r;
            break;
        }
    gorunum->setCurrentIndex(model->index(satir, odakKolonu >= 0 ? odakKolonu : m_kolonlar.value("grdv_Spt_stokkodu")));
}

void SepetSayfasi::toplamlariGoster()
{
    const IzgaraBicimi bicim(Tutar);
    const SepetOkumalari::Toplamlar &t = m_toplamlar;
    // The sub total and grand total are derived from the listing's figures: brut 1000, toplamIsk
    // 150 and kdv 170 give Ara Toplam 850 and Genel Toplam 1020.
    const std::pair<const char *, double> alanlar[] = {{"numBrutTutar", t.brut},          {"numIskonto", t.toplamIsk},
                                                       {"numAraToplam", t.araToplam()},    {"numKDV", t.kdv},
                                                       {"numGenelToplam", t.genelToplam()}, {"numSatirIskTutar", t.satirIsk}};
    for (const auto &[ad, tutar] : alanlar)
        m_rakamlar.value(QLatin1String(ad))->setText(bicim.metin(tutar));
}

void SepetSayfasi::karsilanabilirGoster(const SepetOkumalari::KarsilanabilirToplamlar &t)
{
    const IzgaraBicimi bicim(Tutar);
    m_rakamlar.value(QStringLiteral("numKToplam"))->setText(bicim.metin(t.toplam));
    m_rakamlar.value(QStringLiteral("numKKdv"))->setText(bicim.metin(t.kdv));
    m_rakamlar.value(QStringLiteral("numKGenelToplam"))->setText(bicim.metin(t.genelToplam()));
}

void SepetSayfasi::actSepetAltBosaltExecute()
{
    // Zeros the bottom totals without touching the grid rows.
    m_toplamlar = {};
    toplamlariGoster();
}

bool SepetSayfasi::bos() const
{
    // Empty before the first successful load and whenever the listing has no rows.
    return !m_acik || m_izgara->model()->rowCount() == 0;
}

int SepetSayfasi::odakSatiri() const
{
    const QModelIndex i = m_izgara->gorunum()->currentIndex();
    // A current index past the row count gives -1, the same as no focus.
    return i.isValid() && i.row() < m_izgara->model()->rowCount() ? i.row() : -1;
}

QString SepetSayfasi::deger(int satir, const char *alan) const
{
    return m_izgara->model()->deger(satir, QLatin1String(alan)).toString();
}

bool SepetSayfasi::SepetDoluMu()
{
    bool dolu = false;
    // A failed read reports the basket as empty.
    guvenli([&] { dolu = SepetOkumalari::doluMu(m_oturum.dbSirket(), m_oturum.kullanici().CariKodu); });
    return dolu;
}

void SepetSayfasi::hucreTiklandi(const QModelIndex &index)
{
    // Only the mark column acts on a single click.
    if (!index.isValid() || index.column() != m_kolonlar.value(QStringLiteral("grdv_Spt_Onay")))
        return;
    // The new mark is the opposite of the one shown, and the row is found by its INCKEYNO within
    // the current customer's basket.
    const bool isaretli = birMi(m_izgara->model()->deger(index.row(), QStringLiteral("sp_onay")));
    const qint64 anahtar = m_izgara->model()->deger(index.row(), QStringLiteral("INCKEYNO")).toLongLong();
    guvenli([&] {
        SepetOkumalari::satirOnayla(m_oturum.dbSirket(), m_oturum.kullanici().CariKodu, anahtar, !isaretli);
    });
    // The reload runs even after a failed update, so the grid shows what the database holds.
    SepetYukle();
}

void SepetSayfasi::hucreCiftTiklandi(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const int satir = index.row();
    if (index.column() == m_kolonlar.value(QStringLiteral("grdv_Spt_Onay")))
        return; // a quick second click on the mark is a second mark, not a change
    if (index.column() == m_kolonlar.value(QStringLiteral("grdSepetViewResim"))) {
        // An image is asked for only when IMG is "1".
        if (deger(satir, "IMG") == QLatin1String("1"))
            emit resimIstendi(deger(satir, "stok_kodu"), deger(satir, "STOK_ADI"));
        return;
    }
    if (index.column() == m_kolonlar.value(QStringLiteral("grdv_spt_Muadil"))) {
        // Only a positive muadil opens the equivalents order; the basket reloads afterwards to
        // show what that order added.
        if (sayiDegeri(m_izgara->model()->deger(satir, QStringLiteral("muadil"))).value_or(0) > 0) {
            emit muadilSiparisIstendi(deger(satir, "muadil_kod"));
            SepetYukle();
        }
        return;
    }
    // Any other column changes the quantity, as the menu command does.
    MiktarDeitir1Click();
}

void SepetSayfasi::chkSepetOnayClick()
{
    const bool isaretli = m_chkSepetOnay->isChecked();
    // The caption follows the new state even when the basket is empty; only the database update
    // needs rows.
    m_chkSepetOnay->setText(isaretli ? QStringLiteral("Tümünü Seç") : QStringLiteral("Tümünü Boşalt"));
    if (bos())
        return;
    guvenli([&] { SepetOkumalari::tumunuOnayla(m_oturum.dbSirket(), kapsam(), isaretli); });
    SepetYukle();
}

void SepetSayfasi::actSepetSilExecute()
{
    // Nothing happens for an empty basket or when the user declines; otherwise the whole scope is
    // deleted.
    if (bos() || !SoruSor(QStringLiteral("Sepet silinecektir,Eminmisiniz?")))
        return;
    guvenli([&] { SepetOkumalari::sil(m_oturum.dbSirket(), kapsam()); });
    SepetYukle();
}

void SepetSayfasi::SattrSil1Click()
{
    const int satir = odakSatiri();
    // Needs a focused row and a confirmation; the row is then deleted by its key.
    if (bos() || satir < 0 || !SoruSor(QStringLiteral("Satır silinecek eminmisiniz...")))
        return;
    const qint64 anahtar = m_izgara->model()->deger(satir, QStringLiteral("INCKEYNO")).toLongLong();
    guvenli([&] { SepetOkumalari::satirSil(m_oturum.dbSirket(), anahtar); });
    SepetYukle();
}

void SepetSayfasi::MiktarDeitir1Click()
{
    const int satir = odakSatiri();
    if (bos() || satir < 0)
        return;
    // Asks for this stock code to be edited, with the origin "sepet", and then reloads; with a
    // direct connection the handler has finished before the reload starts.
    emit siparisEkleIstendi(deger(satir, "stok_kodu"), QStringLiteral("sepet"));
    SepetYukle();
}

void SepetSayfasi::mmStokKoduKopyalaSptClick()
{
    const QModelIndex i = m_izgara->gorunum()->currentIndex();
    if (bos() || !i.isValid())
        return;
    // Copies the text the current cell shows, from whichever column has focus.
    QApplication::clipboard()->setText(i.data(Qt::DisplayRole).toString());
}

void SepetSayfasi::mmSeciliurunleriFarkliCariyeaktarClick()
{
    if (bos())
        return;
    // Passes whether the whole basket is in scope, then reloads to show the rows that were moved
    // away.
    emit farkliCariyeAktarIstendi(tumSepet());
    SepetYukle();
}
