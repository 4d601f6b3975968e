/*
 * Shows the products of one equivalence group in a table and lets the user put one of them into
 * the customer's basket. On its first show the dialog reads the products once; each row gets a
 * quantity spin box and an add button, and the row index is the product's index in m_urunler.
 * Enter, Return or + in a box, or the button, calls sepeteEkle. sepeteEkle rounds and checks the
 * quantity through muadilEklemeKarari, writes the basket row and closes the dialog. Context-menu
 * actions and a double-click on a picture only emit signals carrying the row's product.
 */
#include "orders/TfrmMuadilSiparis.h"

#include "common/Mesajlar.h"
#include "orders/SepetYazimlari.h"
#include "session/Oturum.h"
#include "session/TProgramUser.h"
#include "ui/Simgeler.h"
#include "ui/UygulamaHatasi.h"
#include "ui/izgara/IzgaraBicimi.h"

#include <QAction>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

// Display formats: TamSayi for the minimum, package and balance columns, Tutar for the two cost
// columns.
const IzgaraBicimi TamSayi(",0;-,0");
const IzgaraBicimi Tutar(",0.00;-,0.00");

// Balance cells: light green with black text above 0, red with white text otherwise.
const QColor BakiyeVar(121, 255, 121);
const QColor BakiyeYok(255, 91, 91);

// No ItemIsEditable flag, so the cells cannot be edited even apart from the grid's NoEditTriggers;
// all data entry goes through the cell widgets.
QTableWidgetItem *metinHucresi(const QString &metin)
{
    auto *h = new QTableWidgetItem(metin);
    h->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return h;
}

// The raw number is kept in UserRole next to the formatted text, so the value does not have to be
// parsed back from the display.
QTableWidgetItem *sayiHucresi(double deger, const IzgaraBicimi &bicim)
{
    QTableWidgetItem *h = metinHucresi(bicim.metin(deger));
    h->setData(Qt::UserRole, deger);
    h->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return h;
}

QTableWidgetItem *simgeHucresi(const QPixmap &simge, const QVariant &deger)
{
    QTableWidgetItem *h = metinHucresi(QString());
    h->setData(Qt::DecorationRole, simge);
    h->setData(Qt::UserRole, deger);
    return h;
}

// A balance of exactly 0 counts as none, because the test is strictly greater than 0.
QTableWidgetItem *bakiyeHucresi(double deger)
{
    QTableWidgetItem *h = sayiHucresi(deger, TamSayi);
    const bool var = deger > 0;
    h->setBackground(var ? BakiyeVar : BakiyeYok);
    h->setForeground(var ? QColor(Qt::black) : QColor(Qt::white));
    return h;
}

} // namespace

// Worked cases: 2.5 with minimum 1 rounds to 2 and gives Ekle. 7 with minimum 5 leaves remainder 2
// and gives KatDegil. 0.4 rounds to 0 and gives Kucuk. A NaN or infinity returns the default,
// Kucuk with quantity 0.
MuadilEklemeKarari muadilEklemeKarari(double girilen, int minSiparis)
{
    MuadilEklemeKarari k;
    if (!std::isfinite(girilen))
        return k;
    // rint rounds in the default mode: to nearest, halves to the even neighbour.
    k.miktar = qint64(std::rint(qBound(-SepetYazimlari::EnBuyukMiktar, girilen, SepetYazimlari::EnBuyukMiktar)));
    const qint64 kat = minSiparis > 0 ? minSiparis : 1;
    // C++'s remainder takes the sign of the quantity, so a negative quantity passes here and
    // stops below.
    if (k.miktar % kat > 0)
        k.sonuc = MuadilEkleme::KatDegil;
    else if (k.miktar < 1)
        k.sonuc = MuadilEkleme::Kucuk;
    else
        k.sonuc = MuadilEkleme::Ekle;
    return k;
}

TfrmMuadilSiparis::TfrmMuadilSiparis(Oturum &oturum, const QString &muadilId, const MuadilKolonlari &kolonlar,
                                     QWidget *parent)
    : QDialog(parent), m_oturum(oturum), m_muadilId(muadilId), m_kolonlar(kolonlar)
{
    setObjectName("TfrmMuadilSiparis");
    setWindowTitle(QStringLiteral("Muadil    (Eklemek için miktar giriniz ve artı tuşuna basınız)"));
    setWindowFlag(Qt::Tool);
    resize(1240, 380);

    auto *dikey = new QVBoxLayout(this);
    dikey->setContentsMargins(4, 4, 4, 4);
    m_izgara = new QTableWidget(0, KolonSayisi, this);
    m_izgara->setObjectName("grdMuadilView");
    m_izgara->verticalHeader()->hide();
    m_izgara->horizontalHeader()->setFixedHeight(25);
    m_izgara->horizontalHeader()->setSectionsClickable(false);
    m_izgara->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_izgara->setSelectionMode(QAbstractItemView::SingleSelection);
    m_izgara->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_izgara->setWordWrap(true);
    m_izgara->setIconSize(QSize(Simgeler::HucreBoyu * 3, Simgeler::HucreBoyu));
    // The actions added to the grid below become its right-click menu.
    m_izgara->setContextMenuPolicy(Qt::ActionsContextMenu);
    // Focusing a quantity must not scroll the product's code out of sight on a narrow screen.
    m_izgara->setAutoScroll(false);
    dikey->addWidget(m_izgara);
    connect(m_izgara, &QTableWidget::cellDoubleClicked, this, &TfrmMuadilSiparis::hucreCiftTiklandi);

    m_stokHareket = new QAction(QStringLiteral("Stok Hareket"), m_izgara);
    m_stokHareket->setObjectName("mmStokHareket");
    // The action is hidden unless the opener offers it. The slot checks visibility again, so a
    // trigger on a hidden action does nothing.
    m_stokHareket->setVisible(m_kolonlar.stokHareketKomutu);
    m_izgara->addAction(m_stokHareket);
    connect(m_stokHareket, &QAction::triggered, this, [this] {
        // -1 when no row is current; odakSatiri also rejects a current row beyond m_urunler.
        const int satir = odakSatiri();
        if (m_stokHareket->isVisible() && satir >= 0)
            emit stokHareketIstendi(m_urunler.at(satir).stokKodu, m_urunler.at(satir).stokAdi);
    });
    m_cariStokHareket = new QAction(QStringLiteral("Cari Bazda Stok Hareket"), m_izgara);
    m_cariStokHareket->setObjectName("mmCariBazdaStokHareket");
    m_izgara->addAction(m_cariStokHareket);
    connect(m_cariStokHareket, &QAction::triggered, this, [this] {
        if (const int satir = odakSatiri(); satir >= 0)
            emit cariStokHareketIstendi(m_urunler.at(satir).stokKodu, m_urunler.at(satir).stokAdi);
    });

    auto *alt = new QHBoxLayout;
    alt->addStretch();
    auto *kapat = new QPushButton(QStringLiteral("Kapat"), this);
    kapat->setObjectName("btnKapat");
    kapat->setAutoDefault(false); // Enter in a quantity adds that row, it does not close
    // Escape closes through reject, which writes nothing to the basket.
    kapat->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(kapat, &QPushButton::clicked, this, &QDialog::reject);
    alt->addWidget(kapat);
    dikey->addLayout(alt);

    kolonlariKur();
}

void TfrmMuadilSiparis::kolonlariKur()
{
    // The order must match the Kolon enum: 18 captions and 18 widths for the 18 columns. A new
    // column means changing the enum, this list and the width array together.
    const QStringList basliklar{QStringLiteral("Resim"),
                                QStringLiteral("Stok Kodu"),
                                QStringLiteral("Stok Adı"),
                                QStringLiteral("Marka"),
                                QStringLiteral("ORJİNAL KODU"),
                                QStringLiteral("Min Sip"),
                                QStringLiteral("Koli Adet"),
                                QStringLiteral("Alım /Sepet"),
                                QStringLiteral("Stok Durum"),
                                QStringLiteral("Durum 1"),
                                QStringLiteral("Durum 2"),
                                m_kolonlar.stokBakiyeBasligi,
                                m_kolonlar.stokBakiye1Basligi,
                                m_kolonlar.stokBakiye2Basligi,
                                QStringLiteral("Net Maliyet"),
                                QStringLiteral("KDV'li Net Maliyet"),
                                QStringLiteral("Miktar"),
                                QStringLiteral("Sepete Ekle")};
    m_izgara->setHorizontalHeaderLabels(basliklar);
    const int genislikler[KolonSayisi] = {40, 106, 184, 80, 96, 52, 60, 78, 76, 60, 60, 60, 60, 60, 84, 114, 86, 76};
    for (int k = 0; k < KolonSayisi; ++k)
        m_izgara->setColumnWidth(k, genislikler[k]);
    // Only these columns can be hidden; stokDurumF has no column here, and stokHareketKomutu only
    // drives the action.
    m_izgara->setColumnHidden(KoliAdet, !m_kolonlar.koliAdet);
    m_izgara->setColumnHidden(StokDurum, !m_kolonlar.stokDurum);
    m_izgara->setColumnHidden(Durum1, !m_kolonlar.stokDurum1);
    m_izgara->setColumnHidden(Durum2, !m_kolonlar.stokDurum2);
    m_izgara->setColumnHidden(Bakiye, !m_kolonlar.stokBakiye);
    m_izgara->setColumnHidden(Bakiye1, !m_kolonlar.stokBakiye1);
    m_izgara->setColumnHidden(Bakiye2, !m_kolonlar.stokBakiye2);
}

void TfrmMuadilSiparis::showEvent(QShowEvent *olay)
{
    // The base handler runs first, then the first show loads the data; later shows find m_yuklendi
    // set and read nothing.
    QDialog::showEvent(olay);
    yukle();
}

void TfrmMuadilSiparis::yukle()
{
    if (m_yuklendi)
        return;
    // The flag is set before the read, so a failed read is reported once and not retried on a
    // later show. The grid then stays empty, because m_urunler keeps its prior, empty value.
    m_yuklendi = true;
    const TProgramUser &u = m_oturum.kullanici();
    try {
        m_urunler = MuadilSiparisOkumalari::urunler(m_oturum.dbSirket(), u.CariKodu, m_muadilId, u.Plasiyermi);
    } catch (...) {
        UygulamaHatasi(this, std::current_exception());
    }
    // The row count comes from m_urunler, which keeps grid row i and product i in step for
    // odakSatiri, sepeteEkle and hucreCiftTiklandi.
    m_izgara->setRowCount(int(m_urunler.size()));
    for (int i = 0; i < m_urunler.size(); ++i)
        satirEkle(i, m_urunler.at(i));
    m_izgara->resizeRowsToContents();
    boyutla();
    // The first row's quantity takes the focus, so the user can start typing at once.
    if (!m_urunler.isEmpty()) {
        m_izgara->setCurrentCell(0, Miktar);
        miktarKutusu(0)->setFocus();
    }
}

void TfrmMuadilSiparis::satirEkle(int satir, const MuadilSiparisOkumalari::Urun &u)
{
    // The picture cell stores 1 or 0 in UserRole, and only a row with a picture gets the tooltip
    // that invites a double-click.
    QTableWidgetItem *resim = simgeHucresi(u.resimVar ? Simgeler::resim() : QPixmap(), u.resimVar ? 1 : 0);
    if (u.resimVar)
        resim->setToolTip(QStringLiteral("Resmi görmek için çift tıklayınız"));
    m_izgara->setItem(satir, Resim, resim);
    m_izgara->setItem(satir, StokKodu, metinHucresi(u.stokKodu));
    m_izgara->setItem(satir, StokAdi, metinHucresi(u.stokAdi));
    m_izgara->setItem(satir, Marka, metinHucresi(u.marka));
    m_izgara->setItem(satir, OrjinalKodu, metinHucresi(u.ureticiKodu));
    m_izgara->setItem(satir, MinSip, sayiHucresi(u.minSiparis, TamSayi));
    m_izgara->setItem(satir, KoliAdet, sayiHucresi(u.koliAdet, TamSayi));
    m_izgara->setItem(satir, AlimSepet, simgeHucresi(Simgeler::alimSepet(u.stokIcon), u.stokIcon));
    m_izgara->setItem(satir, StokDurum, simgeHucresi(Simgeler::stokDurumu(u.stokDurum), u.stokDurum));
    m_izgara->setItem(satir, Durum1, simgeHucresi(Simgeler::stokDurumu(u.stokDurum1), u.stokDurum1));
    m_izgara->setItem(satir, Durum2, simgeHucresi(Simgeler::stokDurumu(u.stokDurum2), u.stokDurum2));
    m_izgara->setItem(satir, Bakiye, bakiyeHucresi(u.bakiye));
    m_izgara->setItem(satir, Bakiye1, bakiyeHucresi(u.bakiye1));
    m_izgara->setItem(satir, Bakiye2, bakiyeHucresi(u.bakiye2));
    m_izgara->setItem(satir, NetMaliyet, sayiHucresi(u.netMaliyet, Tutar));
    m_izgara->setItem(satir, KdvNetMaliyet, sayiHucresi(u.kdvNetMaliyet, Tutar));
    // Plain items sit under the two cell widgets, so these cells can still be current and selected
    // like the others.
    m_izgara->setItem(satir, Miktar, metinHucresi(QString()));
    m_izgara->setItem(satir, SepeteEkle, metinHucresi(QString()));

    auto *miktar = new QDoubleSpinBox;
    miktar->setObjectName(QStringLiteral("edtMiktar%1").arg(satir));
    // Fractions are taken and rounded on adding (halves to even), as the rule says.
    miktar->setDecimals(2);
    // The lower bound is 0, so the box itself never yields a negative quantity.
    miktar->setRange(0, SepetYazimlari::EnBuyukMiktar);
    miktar->setValue(0);
    miktar->setAlignment(Qt::AlignRight);
    miktar->setFrame(false);
    // The row number stored on the box is how eventFilter maps a key or focus event back to its
    // row.
    miktar->setProperty("satir", satir);
    miktar->installEventFilter(this);
    m_izgara->setCellWidget(satir, Miktar, miktar);

    auto *ekle = new QToolButton;
    ekle->setObjectName(QStringLiteral("btnSepeteEkle%1").arg(satir));
    ekle->setIcon(Simgeler::sepet());
    ekle->setText(QStringLiteral("+"));
    ekle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ekle->setToolTip(QStringLiteral("Sepete Ekle"));
    ekle->setAutoRaise(true);
    // The row index is captured by value; this is correct only because rows are never inserted,
    // removed or reordered after loading.
    connect(ekle, &QToolButton::clicked, this, [this, satir] { sepeteEkle(satir); });
    m_izgara->setCellWidget(satir, SepeteEkle, ekle);
}

void TfrmMuadilSiparis::boyutla()
{
    // Wide enough for every shown column, tall enough for the group (a long one scrolls).
    int genislik = 2 * m_izgara->frameWidth() + 12;
    for (int k = 0; k < KolonSayisi; ++k)
        if (!m_izgara->isColumnHidden(k))
            genislik += m_izgara->columnWidth(k);
    int yukseklik = m_izgara->horizontalHeader()->height() + 2 * m_izgara->frameWidth() + 4;
    for (int r = 0; r < m_izgara->rowCount(); ++r)
        yukseklik += m_izgara->rowHeight(r);
    const QRect ekran = screen() ? screen()->availableGeometry() : QRect(0, 0, 1920, 1080);
    // Example: a header of 25, a frame of 1 and three rows of 30 give 25+2+4+90 = 121, plus 56
    // makes 177, which is raised to 220. The height never goes above 640 or the screen's height,
    // and the width never goes beyond the screen.
    resize(qMin(genislik + 8, ekran.width()), qBound(220, yukseklik + 56, qMin(640, ekran.height())));
}

QDoubleSpinBox *TfrmMuadilSiparis::miktarKutusu(int satir) const
{
    return qobject_cast<QDoubleSpinBox *>(m_izgara->cellWidget(satir, Miktar));
}

QAbstractButton *TfrmMuadilSiparis::ekleDugmesi(int satir) const
{
    return qobject_cast<QAbstractButton *>(m_izgara->cellWidget(satir, SepeteEkle));
}

int TfrmMuadilSiparis::odakSatiri() const
{
    const int satir = m_izgara->currentRow();
    return satir >= 0 && satir < m_urunler.size() ? satir : -1;
}

bool TfrmMuadilSiparis::eventFilter(QObject *nesne, QEvent *olay)
{
    // Focus entering a quantity box makes its row current, so the context-menu actions act on the
    // row being typed in.
    if (olay->type() == QEvent::FocusIn) {
        if (const QVariant satir = nesne->property("satir"); satir.isValid())
            m_izgara->setCurrentCell(satir.toInt(), Miktar);
    } else if (olay->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent *>(olay)->key();
        const QVariant satir = nesne->property("satir");
        // The key is consumed, so the box never sees it and no button of the dialog is triggered.
        // Objects without the row property fall through to the base filter.
        if ((tus == Qt::Key_Return || tus == Qt::Key_Enter || tus == Qt::Key_Plus) && satir.isValid()) {
            sepeteEkle(satir.toInt());
            return true;
        }
    }
    return QDialog::eventFilter(nesne, olay);
}

void TfrmMuadilSiparis::sepeteEkle(int satir)
{
    if (satir < 0 || satir >= m_urunler.size())
        return;
    QDoubleSpinBox *kutu = miktarKutusu(satir);
    // interpretText turns text that was typed but not yet taken in into the value, so a quantity
    // typed just before pressing Enter counts.
    kutu->interpretText();
    const MuadilSiparisOkumalari::Urun &urun = m_urunler.at(satir);
    const MuadilEklemeKarari karar = muadilEklemeKarari(kutu->value(), urun.minSiparis);
    const auto miktaraDon = [&] {
        m_izgara->setCurrentCell(satir, Miktar);
        kutu->setFocus();
        kutu->selectAll();
    };
    // On a non-multiple the focus and selection go back to the quantity before the warning, so the
    // user can retype at once.
    if (karar.sonuc == MuadilEkleme::KatDegil) {
        miktaraDon();
        MesajGoster(QStringLiteral("Sipariş miktarı minimum adedin katları olmak zorunda"), MesajTuru::Dikkat);
        return;
    }
    // Below 1 (including 0, the starting value), pressing add does nothing except put the cursor
    // back in the quantity.
    if (karar.sonuc == MuadilEkleme::Kucuk) {
        miktaraDon();
        return;
    }
    const TProgramUser &u = m_oturum.kullanici();
    try {
        // Only the customer, the product and the rounded quantity are filled in. What happens to
        // the other fields of an existing row is left to the MiktarYalniz mode.
        SepetSatiri yeni;
        yeni.cariKodu = u.CariKodu;
        yeni.stokKodu = urun.stokKodu;
        yeni.miktar = double(karar.miktar);
        SepetYazimlari::yaz(m_oturum.dbSirket(), yeni, SepetYazani::oturumdan(u), VarOlanSatir::MiktarYalniz);
    } catch (...) {
        UygulamaHatasi(this, std::current_exception());
        // If the write fails, the dialog stays open with the typed quantity, so the user can try
        // again.
        return;
    }
    // A successful add closes the dialog, so at most one product is added per opening.
    accept();
}

void TfrmMuadilSiparis::hucreCiftTiklandi(int satir, int kolon)
{
    // Only the picture column of a row that has a picture asks for the image; every other
    // double-click is ignored.
    if (kolon != Resim || satir < 0 || satir >= m_urunler.size() || !m_urunler.at(satir).resimVar)
        return;
    emit resimIstendi(m_urunler.at(satir).stokKodu, m_urunler.at(satir).stokAdi);
}
