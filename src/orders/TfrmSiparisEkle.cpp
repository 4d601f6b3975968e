/*
 * Builds and runs the frameless dialog that adds one product to the basket or updates its quantity
 * there. kur lays out the product, prices, stock states, the input fields and the picture. doldur
 * then fills them from the SiparisUrunu, so the two must run in that order. While editing, the
 * discount and the discounted price are kept in step with each other. Sepete Ekle sends the fields
 * to SiparisEkleKurallari::kapanis, which either reports a problem (the dialog stays open) or lets
 * the row be written with SepetYazimlari::yaz. The dialog centres itself on its first show and can
 * be dragged by its background.
 */
#include "orders/TfrmSiparisEkle.h"

#include "common/Mesajlar.h"
#include "orders/SepetYazimlari.h"
#include "orders/SiparisEkleOkumalari.h"
#include "orders/SiparisEkleKurallari.h"
#include "session/Oturum.h"
#include "ui/Simgeler.h"
#include "ui/UygulamaHatasi.h"
#include "ui/izgara/VarsayilanMetin.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

namespace K = SiparisEkleKurallari;

namespace {

// The stock states of the image combos, in the order of their values.
const QList<QPair<QString, QString>> &durumlar()
{
    // Each pair is the stock code kept as item data and the text shown, so durumKutusu can find a
    // product's state with findData on the code.
    static const QList<QPair<QString, QString>> liste{
        {"1VAR", "Var"},         {"5YOK", "Yok"},           {"2KRT", "Kritik"},
        {"3YOL", "Tedarik Sürecinde"}, {"4SU", "Sipariş ile"}, {"3ARA", "Arayınız !!"},
        {"3MAL", "Toplama Aşamasında"}, {"3TOP", "Toptancıda var"}};
    return liste;
}

QLabel *etiket(const QString &metin, const char *ad, QWidget *ust)
{
    auto *l = new QLabel(metin, ust);
    if (ad)
        l->setObjectName(ad);
    return l;
}

// A figure the dialog shows but does not take.
QLineEdit *gosterge(const char *ad, double deger, QWidget *ust)
{
    // Formatted as a price; callers that show counts replace the text after creation.
    auto *e = new QLineEdit(K::fiyatMetni(deger), ust);
    e->setObjectName(ad);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    e->setFixedWidth(96);
    return e;
}

QLineEdit *sayiAlani(const char *ad, QWidget *ust, int genislik = 96)
{
    auto *e = new QLineEdit(ust);
    e->setObjectName(ad);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    e->setFixedWidth(genislik);
    return e;
}

// The rules match the object names set in kur; the .baslikEtiketi rule matches the "class"
// property that the ekle lambda puts on captions.
const char *const ZeminStili =
    "QFrame#pnlZemin { background: #f4f6f9; border: 1px solid #7d8a99; }"
    " QLabel#lblBaslik { background: #2f4a6d; color: white; font-weight: bold; font-size: 14px;"
    "  padding: 6px 10px; }"
    " QLabel#lblStokAdi { font-weight: bold; color: #1d2b3a; }"
    " QLabel#edtStokKodu { font-weight: bold; color: #2f4a6d; }"
    " QLabel.baslikEtiketi { color: #4a5a6c; font-size: 11px; }"
    " QLineEdit[readOnly=\"true\"] { background: #e8ecf1; color: #1d2b3a; border: 1px solid #c2cad4; }"
    " QFrame#pnlResim { background: white; border: 1px solid #c2cad4; }"
    " QLabel#lblNotSayac { color: #6b7886; font-size: 11px; }";

} // namespace

TfrmSiparisEkle::TfrmSiparisEkle(Oturum &oturum, const SiparisUrunu &urun, const SiparisEkleGorunumu &gorunum,
                                 QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_oturum(oturum), m_urun(urun)
{
    setObjectName("frmSiparisEkle");
    setWindowTitle(QStringLiteral("Sipariş Ekle"));
    setModal(true);
    // doldur writes into the widgets kur creates, so the order cannot be swapped.
    kur(gorunum);
    doldur();
}

QComboBox *TfrmSiparisEkle::durumKutusu(const char *ad, const QString &kod)
{
    auto *k = new QComboBox(m_zemin);
    k->setObjectName(ad);
    for (const auto &d : durumlar())
        k->addItem(QIcon(Simgeler::stokDurumu(d.first)), d.second, d.first);
    // An unknown code gives findData -1, which leaves the combo with no item shown.
    k->setCurrentIndex(k->findData(kod));
    // Shows the state; nothing to choose.
    k->setFocusPolicy(Qt::NoFocus);
    // The combo cannot take focus or clicks, so it only displays the state and cannot be changed.
    k->setAttribute(Qt::WA_TransparentForMouseEvents);
    k->setMinimumWidth(150);
    return k;
}

void TfrmSiparisEkle::kur(const SiparisEkleGorunumu &gorunum)
{
    const TProgramUser &kullanici = m_oturum.kullanici();
    // The discount and price fields appear only for a distributor with the discount right and a
    // product whose discount limit is above 0.
    m_iskontoGorunur = m_urun.IskontoKisit > 0 && kullanici.Plasiyermi && kullanici.CepIsk;
    const bool notGorunur = kullanici.Plasiyermi || m_oturum.ayarlar().KalemNot;

    auto *dis = new QVBoxLayout(this);
    dis->setContentsMargins(0, 0, 0, 0);
    m_zemin = new QFrame(this);
    m_zemin->setObjectName("pnlZemin");
    m_zemin->setFrameShape(QFrame::StyledPanel);
    m_zemin->setStyleSheet(QString::fromLatin1(ZeminStili));
    // Mouse events reaching the background pass through eventFilter first, which is what lets the
    // dialog be dragged.
    m_zemin->installEventFilter(this);
    dis->addWidget(m_zemin);

    auto *zemin = new QVBoxLayout(m_zemin);
    zemin->setContentsMargins(1, 1, 1, 10);
    zemin->setSpacing(8);
    m_lblBaslik = etiket(QStringLiteral("Sipariş Ekle"), "lblBaslik", m_zemin);
    m_lblBaslik->setAttribute(Qt::WA_TransparentForMouseEvents); // a press on it drags the dialog
    zemin->addWidget(m_lblBaslik);

    auto *govde = new QHBoxLayout;
    govde->setContentsMargins(12, 0, 12, 0);
    govde->setSpacing(14);
    zemin->addLayout(govde, 1);
    auto *sol = new QVBoxLayout;
    sol->setSpacing(8);
    govde->addLayout(sol, 1);

    // The product.
    auto *urun = new QGridLayout;
    urun->setHorizontalSpacing(8);
    urun->setVerticalSpacing(4);
    m_lblStokKodu = etiket(QStringLiteral("Stok Kodu  :"), "lblStokKodu", m_zemin);
    urun->addWidget(m_lblStokKodu, 0, 0);
    auto *kod = etiket(m_urun.StokKodu, "edtStokKodu", m_zemin);
    kod->setTextInteractionFlags(Qt::TextSelectableByMouse);
    urun->addWidget(kod, 0, 1);
    urun->addWidget(etiket(QStringLiteral("Ürün Adı  :"), nullptr, m_zemin), 1, 0, Qt::AlignTop);
    auto *ad = etiket(m_urun.StokAdi, "lblStokAdi", m_zemin);
    ad->setWordWrap(true);
    ad->setMinimumWidth(300);
    urun->addWidget(ad, 1, 1);
    urun->setColumnStretch(1, 1);
    sol->addLayout(urun);

    // Prices and stock states, each with its caption above it, as the search grid shows them.
    // A row of fields, each under its caption; a hidden field takes its caption with it.
    auto sira = [] {
        auto *g = new QGridLayout;
        g->setHorizontalSpacing(10);
        g->setVerticalSpacing(2);
        return g;
    };
    auto ekle = [this](QGridLayout *g, const QString &baslik, QWidget *alan, bool gorunur,
                       const char *etiketAdi = nullptr) {
        // The next column: an empty grid says it has one.
        const int sutun = g->itemAtPosition(0, 0) ? g->columnCount() : 0;
        QLabel *b = etiket(baslik, etiketAdi, m_zemin);
        b->setProperty("class", "baslikEtiketi");
        // First call: the grid is empty, so the column is 0; after one field columnCount is 1, so
        // the next field goes to column 1, and so on.
        g->addWidget(b, 0, sutun);
        g->addWidget(alan, 1, sutun);
        b->setVisible(gorunur);
        alan->setVisible(gorunur);
    };
    QGridLayout *fiyatlar = sira();
    ekle(fiyatlar, QStringLiteral("Liste Fiyatı"), gosterge("numListeFiyati", m_urun.ListeFiat, m_zemin),
         gorunum.listeFiyati);
    ekle(fiyatlar, QStringLiteral("Net Fiyat"), gosterge("numNetFiyat", m_urun.NetFiat, m_zemin), gorunum.netFiyat);
    ekle(fiyatlar, QStringLiteral("KDV Dahil Net"), gosterge("numKdvliNetFiyat", m_urun.KdvliNetFiyat, m_zemin),
         gorunum.kdvliNetFiyat);
    // An empty stretching column after the last field takes the spare width, which keeps the
    // fields packed to the left.
    fiyatlar->setColumnStretch(fiyatlar->columnCount(), 1);
    sol->addLayout(fiyatlar);

    QGridLayout *depolar = sira();
    QComboBox *durum = durumKutusu("cmbStokDurum", m_urun.StokDurum);
    // A product that is out of stock is marked in red in the main warehouse combo.
    if (m_urun.StokDurum == QLatin1String("5YOK"))
        durum->setStyleSheet(QStringLiteral("QComboBox { background: #d32f2f; color: white; }"));
    ekle(depolar, gorunum.depoBasligi, durum, true, "lblDepo");
    ekle(depolar, gorunum.depo1Basligi, durumKutusu("cmbStokDurum1", m_urun.StokDurum1), gorunum.depo1, "lblDepo1");
    ekle(depolar, gorunum.depo2Basligi, durumKutusu("cmbStokDurum2", m_urun.StokDurum2), gorunum.depo2, "lblDepo2");
    auto *fabrika = new QComboBox(m_zemin);
    fabrika->setObjectName("cmbFabrikaDurum");
    fabrika->addItem(QIcon(Simgeler::fabrikaStok()), QString(), QStringLiteral("1"));
    fabrika->addItem(QIcon(), QString(), QStringLiteral("0"));
    // Row 0 carries the factory icon; any FabrikaDurum other than 1 shows the blank row.
    fabrika->setCurrentIndex(m_urun.FabrikaDurum == 1 ? 0 : 1);
    fabrika->setFocusPolicy(Qt::NoFocus);
    fabrika->setAttribute(Qt::WA_TransparentForMouseEvents);
    fabrika->setFixedWidth(56);
    // The factory column appears only when the product is at the factory and the view asks for
    // that column.
    ekle(depolar, gorunum.fabrikaBasligi, fabrika, m_urun.FabrikaDurum == 1 && gorunum.fabrikaStok, "lblFabrikaDurum");
    depolar->setColumnStretch(depolar->columnCount(), 1);
    sol->addLayout(depolar);

    auto *cizgi = new QFrame(m_zemin);
    cizgi->setFrameShape(QFrame::HLine);
    cizgi->setFrameShadow(QFrame::Sunken);
    sol->addWidget(cizgi);

    // What the user sets.
    auto *giris = new QGridLayout;
    giris->setHorizontalSpacing(8);
    giris->setVerticalSpacing(6);
    int satir = 0;
    giris->addWidget(etiket(QStringLiteral("Min. Sipariş  :"), "lblMinSiparis", m_zemin), satir, 0);
    auto *minimum = gosterge("numMinSiparis", 0, m_zemin);
    // The shared read-only look, but showing the count through sayiMetni rather than as a price.
    minimum->setText(sayiMetni(m_urun.MinSiparis));
    giris->addWidget(minimum, satir, 1);
    auto *pnlKoli = new QWidget(m_zemin);
    pnlKoli->setObjectName("pnlKoli");
    auto *koli = new QHBoxLayout(pnlKoli);
    koli->setContentsMargins(0, 0, 0, 0);
    koli->addWidget(etiket(QStringLiteral("Koli Adedi:"), "lblKoliAdedi", pnlKoli));
    auto *koliAdedi = gosterge("numKoliAdedi", 0, pnlKoli);
    koliAdedi->setText(sayiMetni(m_urun.KoliAdedi));
    koliAdedi->setFixedWidth(70);
    koli->addWidget(koliAdedi);
    koli->addStretch(1);
    giris->addWidget(pnlKoli, satir, 2, 1, 2);
    // A carton of one or less says nothing, so the panel is shown only for cartons above 1.
    pnlKoli->setVisible(m_urun.KoliAdedi > 1);
    ++satir;

    auto *miktarEtiketi = etiket(QStringLiteral("Miktar  :"), "lblMiktar", m_zemin);
    QFont kalin = miktarEtiketi->font();
    kalin.setBold(true);
    miktarEtiketi->setFont(kalin);
    giris->addWidget(miktarEtiketi, satir, 0);
    m_numMiktar = sayiAlani("numMiktar", m_zemin);
    m_numMiktar->setFont(kalin);
    giris->addWidget(m_numMiktar, satir, 1);
    giris->addWidget(etiket(m_urun.Birim, "lblBirim", m_zemin), satir, 2);
    ++satir;

    auto *lblCep = etiket(QStringLiteral("Cep İskonto  :"), "lblCep", m_zemin);
    m_numCepIsk = sayiAlani("numCepIsk", m_zemin);
    auto *lblFiyat = etiket(QStringLiteral("Fiyat"), "lblFiyat", m_zemin);
    m_numFiyat = sayiAlani("numFiyat", m_zemin);
    giris->addWidget(lblCep, satir, 0);
    giris->addWidget(m_numCepIsk, satir, 1);
    giris->addWidget(lblFiyat, satir, 2);
    giris->addWidget(m_numFiyat, satir, 3);
    for (QWidget *w : {static_cast<QWidget *>(lblCep), static_cast<QWidget *>(m_numCepIsk),
                       static_cast<QWidget *>(lblFiyat), static_cast<QWidget *>(m_numFiyat)})
        w->setVisible(m_iskontoGorunur);
    // editingFinished fires on Enter or on leaving the field, so the discount and the price are
    // corrected as soon as either is left.
    connect(m_numCepIsk, &QLineEdit::editingFinished, this, &TfrmSiparisEkle::numCepIskExit);
    connect(m_numFiyat, &QLineEdit::editingFinished, this, &TfrmSiparisEkle::numFiyatExit);
    ++satir;

    auto *lblOzel = etiket(QStringLiteral("Özel Fiyat"), "lblOzelFiyat", m_zemin);
    m_numOzelFiyat = sayiAlani("numOzelFıyat", m_zemin);
    giris->addWidget(lblOzel, satir, 0);
    giris->addWidget(m_numOzelFiyat, satir, 1);
    lblOzel->setVisible(kullanici.IsOzelFiyat);
    m_numOzelFiyat->setVisible(kullanici.IsOzelFiyat);
    connect(m_numOzelFiyat, &QLineEdit::editingFinished, this, [this] {
        // A special price is a price: never below 0.
        const std::optional<double> f = K::sayiOku(m_numOzelFiyat->text());
        // Text that does not read as a number, or a value of 0 or less, becomes 0; e.g. "-5" is
        // shown as 0.
        m_numOzelFiyat->setText(K::fiyatMetni(f && *f > 0 ? *f : 0.0));
    });
    ++satir;

    auto *lblNot = etiket(QStringLiteral("Not"), "lblNOT", m_zemin);
    m_edtNot = new QLineEdit(m_zemin);
    m_edtNot->setObjectName("edtNot");
    // Matches the length the basket keeps; doldur and btnSepeteEkleClick also truncate to it.
    m_edtNot->setMaxLength(SepetYazimlari::NotUzunlugu);
    m_edtNot->setPlaceholderText(QStringLiteral("Satır notu"));
    m_lblNotSayac = etiket(QString(), "lblNotSayac", m_zemin);
    giris->addWidget(lblNot, satir, 0);
    giris->addWidget(m_edtNot, satir, 1, 1, 4);
    ++satir;
    giris->addWidget(m_lblNotSayac, satir, 1, 1, 4, Qt::AlignRight);
    for (QWidget *w : {static_cast<QWidget *>(lblNot), static_cast<QWidget *>(m_edtNot),
                       static_cast<QWidget *>(m_lblNotSayac)})
        w->setVisible(notGorunur);
    connect(m_edtNot, &QLineEdit::textChanged, this, &TfrmSiparisEkle::notSayaciniGuncelle);
    giris->setColumnStretch(4, 1);
    sol->addLayout(giris);
    sol->addStretch(1);

    // The picture: a click asks for the picture viewer.
    m_pnlResim = new QFrame(m_zemin);
    m_pnlResim->setObjectName("pnlResim");
    auto *resimDuzeni = new QVBoxLayout(m_pnlResim);
    resimDuzeni->setContentsMargins(2, 2, 2, 2);
    auto *resim = new QToolButton(m_pnlResim);
    resim->setObjectName("imgResim");
    resim->setToolTip(QStringLiteral("Resimleri görmek için tıklayınız"));
    resim->setText(QStringLiteral("Resimler"));
    resim->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    resim->setAutoRaise(true);
    resim->setCursor(Qt::PointingHandCursor);
    resim->setFocusPolicy(Qt::NoFocus);
    resim->setFixedSize(150, 150);
    resim->setIconSize(QSize(140, 118));
    resimDuzeni->addWidget(resim);
    // Only a product whose Image flag is 1 reads a picture; otherwise the panel stays hidden.
    if (m_urun.Image == 1) {
        // The first picture as a thumbnail; a file that does not decode leaves the emblem.
        QPixmap kucuk;
        try {
            kucuk.loadFromData(SiparisEkleOkumalari::ilkResim(m_oturum.dbSirket(), m_urun.StokKodu));
        } catch (...) {
            // A read error is reported but does not stop the dialog; the empty pixmap then falls
            // back to the emblem.
            UygulamaHatasi(this, std::current_exception());
        }
        // Scaled to the icon size while keeping its proportions, so a wide picture fits the
        // 140-wide area.
        resim->setIcon(kucuk.isNull() ? Simgeler::simge(QStringLiteral("emblem-photos"))
                                      : QIcon(kucuk.scaled(resim->iconSize(), Qt::KeepAspectRatio,
                                                           Qt::SmoothTransformation)));
    }
    // The dialog only emits the product's code and name; it does not open a viewer itself.
    connect(resim, &QToolButton::clicked, this, [this] { emit resimIstendi(m_urun.StokKodu, m_urun.StokAdi); });
    auto *sag = new QVBoxLayout;
    sag->addWidget(m_pnlResim);
    sag->addStretch(1);
    govde->addLayout(sag);
    m_pnlResim->setVisible(m_urun.Image == 1);

    auto *dugmeler = new QHBoxLayout;
    dugmeler->setContentsMargins(12, 0, 12, 0);
    dugmeler->addStretch(1);
    m_btnSepeteEkle = new QPushButton(Simgeler::sepet(), QStringLiteral("Sepete Ekle"), m_zemin);
    m_btnSepeteEkle->setObjectName("btnSepeteEkle");
    m_btnSepeteEkle->setDefault(true);
    m_btnSepeteEkle->setMinimumSize(130, 30);
    m_btnIptal = new QPushButton(QStringLiteral("İptal"), m_zemin);
    m_btnIptal->setObjectName("btnIptal");
    // With auto-default off, Enter in any field always goes to Sepete Ekle.
    m_btnIptal->setAutoDefault(false);
    m_btnIptal->setMinimumSize(90, 30);
    dugmeler->addWidget(m_btnSepeteEkle);
    dugmeler->addWidget(m_btnIptal);
    zemin->addLayout(dugmeler);
    connect(m_btnSepeteEkle, &QPushButton::clicked, this, &TfrmSiparisEkle::btnSepeteEkleClick);
    connect(m_btnIptal, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmSiparisEkle::doldur()
{
    // Carton size and unit are copied because the closing check and the carton question use these
    // copies.
    fKoliAdedi = m_urun.KoliAdedi;
    fBirim = m_urun.Birim;
    m_numCepIsk->setText(K::fiyatMetni(m_urun.CepIsk));
    // A stored note longer than the field allows is cut before display, so setMaxLength does not
    // reject it.
    m_edtNot->setText(m_urun.SatirNot.left(SepetYazimlari::NotUzunlugu));
    m_numOzelFiyat->setText(K::fiyatMetni(m_urun.OzelFiyat));
    notSayaciniGuncelle();

    // A new line starts at the minimum order when the setting asks for it, else at 0; an existing
    // line shows its basket quantity.
    double miktar = m_oturum.ayarlar().MinSiparisGelsin ? m_urun.MinSiparis : 0;
    if (!m_urun.Yeni) {
        m_lblBaslik->setText(QStringLiteral("Siparişi Güncelle"));
        setWindowTitle(m_lblBaslik->text());
        m_btnSepeteEkle->setText(QStringLiteral("Sepeti Güncelle"));
        // The red quantity field tells the user they are changing a line already in the basket.
        m_numMiktar->setStyleSheet(QStringLiteral("QLineEdit { background: #d32f2f; color: white;"
                                                  " border: 1px solid #9a1f1f; }"));
        miktar = m_urun.SiparisMiktar;
    }
    m_numMiktar->setText(sayiMetni(miktar));
    // The limit is shown next to the code, e.g. a limit of 15 gives "Stok Kodu  : (15)".
    if (m_iskontoGorunur)
        m_lblStokKodu->setText(QStringLiteral("Stok Kodu  : (") + QString::number(m_urun.IskontoKisit)
                               + QLatin1Char(')'));
    // The starting price comes from the product's net price and its saved discount.
    m_numFiyat->setText(K::fiyatMetni(K::iskontoluFiyat(m_urun.NetFiat, m_urun.CepIsk)));
}

void TfrmSiparisEkle::notSayaciniGuncelle()
{
    // Shows characters used against the limit, e.g. 12 characters of a 200 limit gives "12 / 200".
    m_lblNotSayac->setText(QStringLiteral("%1 / %2").arg(m_edtNot->text().size()).arg(SepetYazimlari::NotUzunlugu));
}

void TfrmSiparisEkle::numCepIskExit()
{
    const std::optional<double> girilen = K::sayiOku(m_numCepIsk->text());
    // Kept within 0 to 100: "120" becomes 100 and unreadable text becomes 0; the price is then
    // recomputed from the net price.
    const double iskonto = girilen ? qBound(0.0, *girilen, 100.0) : 0.0;
    m_numCepIsk->setText(K::fiyatMetni(iskonto));
    m_numFiyat->setText(K::fiyatMetni(K::iskontoluFiyat(m_urun.NetFiat, iskonto)));
}

void TfrmSiparisEkle::numFiyatExit()
{
    const std::optional<double> fiyat = K::sayiOku(m_numFiyat->text());
    // No readable price, or no discount the rules can derive from it, gives nullopt here.
    const std::optional<double> iskonto = fiyat ? K::fiyattanIskonto(m_urun.NetFiat, *fiyat) : std::nullopt;
    // Without a net price (or a price) no discount follows; the discount stays as it was.
    const double i = iskonto ? *iskonto : K::sayiOku(m_numCepIsk->text()).value_or(0.0);
    m_numCepIsk->setText(K::fiyatMetni(i));
    m_numFiyat->setText(K::fiyatMetni(K::iskontoluFiyat(m_urun.NetFiat, i)));
}

void TfrmSiparisEkle::btnSepeteEkleClick()
{
    // Disabled so a second click cannot write twice; the guard re-enables the button on every
    // return, including after accept.
    m_btnSepeteEkle->setEnabled(false);
    const auto acik = qScopeGuard([this] { m_btnSepeteEkle->setEnabled(true); });

    K::KapanisGirdisi g;
    g.miktar = K::sayiOku(m_numMiktar->text());
    g.minimum = m_urun.MinSiparis;
    g.koliAdedi = fKoliAdedi;
    // Unreadable discount text falls back to the saved discount, and the result is kept within 0
    // to 100.
    g.iskonto = qBound(0.0, K::sayiOku(m_numCepIsk->text()).value_or(m_urun.CepIsk), 100.0);
    g.kayitliIskonto = m_urun.CepIsk;
    g.iskontoKisit = m_urun.IskontoKisit;
    g.cepIskKisit = m_oturum.kullanici().CepIskKisit;
    // kapanis decides from the quantity, the minimum, the carton and the discount limits; each
    // refusal below returns and leaves the dialog open.
    const K::KapanisKarari karar = K::kapanis(g);
    switch (karar.sonuc) {
    case K::Kapanis::MiktarGecersiz:
        m_numMiktar->setFocus();
        m_numMiktar->selectAll();
        return;
    case K::Kapanis::MinimumunKatiDegil:
        m_numMiktar->setFocus();
        MesajGoster(K::minimumMesaji(), MesajTuru::Dikkat);
        return;
    case K::Kapanis::IskontoSiniri:
        MesajGoster(K::iskontoSiniriMesaji(m_urun.IskontoKisit), MesajTuru::Dikkat);
        (m_numCepIsk->isVisible() ? m_numCepIsk : m_numMiktar)->setFocus();
        return;
    case K::Kapanis::Yaz:
        break;
    }

    double miktar = *g.miktar;
    // Only when kapanis asks, and only if the user says yes, is the quantity rounded up to full
    // cartons.
    if (karar.koliSorusu && SoruSor(K::koliSorusu(fKoliAdedi, fBirim)))
        miktar = K::koliyeTamamla(miktar, fKoliAdedi);
    const std::optional<double> ozel = K::sayiOku(m_numOzelFiyat->text());
    const SepetSatiri satir{m_oturum.kullanici().CariKodu, m_urun.StokKodu, miktar, g.iskonto,
                            m_edtNot->text().left(SepetYazimlari::NotUzunlugu), ozel && *ozel > 0 ? *ozel : 0.0};
    try {
        // The row is written with VarOlanSatir::Degistir. A false result keeps the dialog open
        // with focus on the quantity.
        if (!SepetYazimlari::yaz(m_oturum.dbSirket(), satir, SepetYazani::oturumdan(m_oturum.kullanici()),
                                 VarOlanSatir::Degistir)) {
            m_numMiktar->setFocus();
            return;
        }
    } catch (...) {
        // The basket keeps its previous state; the dialog stays open with what was typed.
        UygulamaHatasi(this, std::current_exception());
        return;
    }
    // Kept before accept so the caller can read the amount actually written, which may have been
    // rounded up to cartons.
    m_yazilanMiktar = miktar;
    accept();
}

void TfrmSiparisEkle::ortala()
{
    // Sized first so rect() has the final size the centring uses.
    adjustSize();
    QRect alan;
    // Centred on the parent's top-level window, or on the primary screen's free area when there is
    // no parent.
    if (QWidget *ana = parentWidget() ? parentWidget()->window() : nullptr)
        alan = ana->frameGeometry();
    else if (QScreen *ekran = QGuiApplication::primaryScreen())
        alan = ekran->availableGeometry();
    if (alan.isValid())
        move(alan.center() - rect().center());
}

void TfrmSiparisEkle::showEvent(QShowEvent *olay)
{
    QDialog::showEvent(olay);
    // Only the first show centres the dialog and selects the quantity; showing it again keeps the
    // position the user dragged it to.
    if (m_gosterildi)
        return;
    m_gosterildi = true;
    ortala();
    m_numMiktar->setFocus();
    m_numMiktar->selectAll();
}

bool TfrmSiparisEkle::eventFilter(QObject *nesne, QEvent *olay)
{
    if (nesne == m_zemin) {
        switch (olay->type()) {
        case QEvent::MouseButtonPress: {
            auto *fare = static_cast<QMouseEvent *>(olay);
            if (fare->button() == Qt::LeftButton) {
                // The offset from the window's corner, e.g. a press at (500,300) with the frame at
                // (400,200) keeps (100,100); consuming the press stops it being handled further.
                m_surukleme = fare->globalPosition().toPoint() - frameGeometry().topLeft();
                return true;
            }
            break;
        }
        case QEvent::MouseMove: {
            auto *fare = static_cast<QMouseEvent *>(olay);
            if (m_surukleme && (fare->buttons() & Qt::LeftButton)) {
                // Keeps that offset: the mouse at (520,310) puts the frame at (420,210).
                move(fare->globalPosition().toPoint() - *m_surukleme);
                return true;
            }
            break;
        }
        case QEvent::MouseButtonRelease:
            // Release ends the drag, so a later move without a press on the background does not
            // move the dialog.
            m_surukleme.reset();
            break;
        default:
            break;
        }
    }
    // Events for other objects, and those not consumed above, go on to the base filter.
    return QDialog::eventFilter(nesne, olay);
}
