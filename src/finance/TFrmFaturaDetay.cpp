/*
 * Shows one invoice read-only in two tabs. Both tabs are built from tables of BagliKutu entries,
 * and each entry ties a named read-only box to a header column and a display format. On the first
 * showing, FormShow reads the header into m_baslik and basligiGoster fills every bound box by
 * looking it up by object name. FormShow then opens the line query into the grid, decides whether
 * the e-document button is visible, and fills the four extra fields. Afterwards the buttons work
 * only from m_baslik and the grid. Printing emits raporIstendi with a rapor::Veri, and the
 * e-document and carrier buttons open outside pages. done closes the grid's model.
 */
#include "finance/TFrmFaturaDetay.h"

#include "common/DisAdresler.h"
#include "common/TutarYaziyla.h"
#include "finance/CariHareketOkumalari.h"
#include "finance/TfrmKargoNerede.h"
#include "data/Sorgu.h"
#include "session/Oturum.h"
#include "settings/TProperties.h"
#include "ui/KabukAc.h"
#include "ui/UygulamaHatasi.h"
#include "ui/WebGorunum.h"
#include "ui/izgara/Izgara.h"
#include "ui/izgara/IzgaraModeli.h"
#include "ui/izgara/IzgaraServisleri.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <cmath>
#include <iterator>

namespace {

// Selects how metni turns a header value into box text.
enum class Tur { Metin, Tarih, Tutar, Tamsayi };

// A read-only box of the dialog bound to a header column.
struct BagliKutu
{
    // The object name of the box, which is also the key for every findChild lookup in
    // basligiGoster.
    const char *ad;
    // The label text. An empty text marks a rate box that toplamBilgileriSayfasi places beside the
    // amount listed just before it.
    const char *baslik;
    // The m_baslik key whose value the box shows.
    const char *alan;
    Tur tur;
};

// Laid out two boxes per grid row in this order. Unbound items are inserted after edtCariKod and
// after edtAciklama.
const BagliKutu SabitBilgiler[] = {
    {"edtNumara", "Numara", "FATIRS_NO", Tur::Metin},      {"edtTarih", "Tarih", "TARIH", Tur::Tarih},
    {"edtCariKod", "Cari Kod", "CARI_KODU", Tur::Metin},   {"edtKod1", "Özel Kod1", "KOD1", Tur::Metin},
    {"edtKod2", "Özel Kod2", "KOD2", Tur::Metin},          {"edtAciklama", "Açıklama", "ACIKLAMA", Tur::Metin},
    {"edtKayitTarihi", "K Tarihi", "KAYITTARIHI", Tur::Tarih}, {"edtKosulKodu", "Koşul Kodu", "KOSULKODU", Tur::Metin},
};

// Each entry with an empty label must directly follow the amount it belongs to, because it is
// placed on that amount's row.
const BagliKutu IskontoToplamlari[] = {
    {"edtBrutToplam", "Brüt Toplam", "BRUTTUTAR", Tur::Tutar},  {"edtSatIsk", "İsk. %", "SAT_ISKT", Tur::Tutar},
    {"edtGenIsk1", "Genel İsk 1", "GEN_ISK1T", Tur::Tutar},     {"edtGenIsk1Oran", "", "GEN_ISK1O", Tur::Tutar},
    {"edtGenIsk2", "Genel İsk 2", "GEN_ISK2T", Tur::Tutar},     {"edtGenIsk2Oran", "", "GEN_ISK2O", Tur::Tutar},
    {"edtGenIsk3", "Genel İsk 3", "GEN_ISK3T", Tur::Tutar},     {"edtGenIsk3Oran", "", "GEN_ISK3O", Tur::Tutar},
    {"edtAltMaliyet1", "Alt Maliyet 1", "FAT_ALTM1", Tur::Tutar}, {"edtAltMaliyet2", "Alt Maliyet 2", "FAT_ALTM2", Tur::Tutar},
};

const BagliKutu Vade[] = {
    {"edtVadeGun", "Vade Gün", "ODEMEGUNU", Tur::Tamsayi},
    {"edtVadeTarih", "Vade Tarih", "ODEMETARIHI", Tur::Tarih},
};

const BagliKutu KdvToplamlari[] = {
    {"edtAraToplam", "Ara Toplam", "ARATOPLAM", Tur::Tutar},
    {"edtToplamKdv", "Toplam KDV", "KDV", Tur::Tutar},
    {"edtGenelToplam", "Genel Toplam", "GENELTOPLAM", Tur::Tutar},
};

// Not header columns. FormShow fills them by position from faturaEkAlanlari, so element 0 goes to
// edtKoliAdedi and element 3 to edtIstenenSevk.
const char *const EkAlanlar[][2] = {
    {"edtKoliAdedi", "Koli Adedi"}, {"edtKargo", "Kargo"}, {"edtBakiyeTakip", "Bakiye Takip"}, {"edtIstenenSevk", "İstenen Sevk"}};

QString metni(const QVariant &v, Tur tur)
{
    // A missing or null value gives empty text, not "0" or a default date.
    if (!v.isValid() || v.isNull())
        return QString();
    switch (tur) {
    case Tur::Tarih: {
        const QDateTime z = CariHareketOkumalari::zamanDegeri(v);
        // Dates that zamanDegeri cannot turn into a valid time also give empty text.
        return z.isValid() ? z.date().toString(QStringLiteral("dd.MM.yyyy")) : QString();
    }
    case Tur::Tutar:
        return IzgaraBicimi(ParaBicimi).metin(v.toDouble());
    case Tur::Tamsayi:
        // Integers go through toLongLong, so a stored 30.0 is shown as "30".
        return QString::number(v.toLongLong());
    case Tur::Metin:
        break;
    }
    return v.toString();
}

// A framed, right-aligned total label at least 120 px wide. It is filled only by basligiGoster.
QLabel *toplamPaneli(const char *ad, QWidget *parent)
{
    auto *p = new QLabel(parent);
    p->setObjectName(QLatin1String(ad));
    p->setFrameShape(QFrame::StyledPanel);
    p->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    p->setMinimumWidth(120);
    return p;
}

} // namespace

// The default carrier opener runs TfrmKargoNerede modally with the given number. setKargoAcici can
// replace it.
TFrmFaturaDetay::TFrmFaturaDetay(Oturum &oturum, QWidget *parent)
    : QDialog(parent), m_oturum(oturum), m_kargoAcici([this](const QString &kargoNo) {
          TfrmKargoNerede kargo(this);
          kargo.fKargoNo = kargoNo;
          kargo.exec();
      })
{
    setObjectName(QStringLiteral("TFrmFaturaDetay"));
    setWindowTitle(QStringLiteral("Fatura Detay"));
    resize(1100, 680);
    auto *yerlesim = new QVBoxLayout(this);

    auto *ust = new QHBoxLayout;
    auto *tamam = new QPushButton(QStringLiteral("Tamam"), this);
    tamam->setObjectName(QStringLiteral("btnTamam"));
    m_btnKargoNerede = new QPushButton(QStringLiteral("Kargom Nerede"), this);
    m_btnKargoNerede->setObjectName(QStringLiteral("btnKargoNerede"));
    auto *basim = new QPushButton(QStringLiteral("Basım Yap"), this);
    basim->setObjectName(QStringLiteral("btnBasim"));
    m_btnEBelge = new QPushButton(QStringLiteral("E-Belge Getir"), this);
    m_btnEBelge->setObjectName(QStringLiteral("btnEBelge"));
    // Stays hidden unless FormShow finds EBELGEMI greater than 0 in the header.
    m_btnEBelge->hide();
    for (QPushButton *d : {tamam, m_btnKargoNerede, basim, m_btnEBelge}) {
        // With autoDefault off, no button becomes the dialog's default, so pressing Enter does not
        // click, for example, "Basım Yap".
        d->setAutoDefault(false);
        ust->addWidget(d);
    }
    ust->addStretch();
    yerlesim->addLayout(ust);

    m_sayfalar = new QTabWidget(this);
    m_sayfalar->setObjectName(QStringLiteral("pgcFaturaDetay"));
    m_sayfalar->addTab(ustBilgilerSayfasi(), QStringLiteral("Üst Bilgiler / Kalem Bilgileri"));
    m_sayfalar->addTab(toplamBilgileriSayfasi(), QStringLiteral("Toplam Bilgileri"));
    yerlesim->addWidget(m_sayfalar, 1);

    connect(tamam, &QPushButton::clicked, this, &QDialog::accept); // Escape rejects, which closes too
    connect(m_btnKargoNerede, &QPushButton::clicked, this, &TFrmFaturaDetay::btnKargoNeredeClick);
    connect(basim, &QPushButton::clicked, this, &TFrmFaturaDetay::btnBasimClick);
    connect(m_btnEBelge, &QPushButton::clicked, this, &TFrmFaturaDetay::btnEBelgeClick);
}

// Every bound box is read-only, and its object name is the only link between the box and its data.
QLineEdit *TFrmFaturaDetay::kutu(const char *ad, QWidget *parent)
{
    auto *k = new QLineEdit(parent);
    k->setObjectName(QLatin1String(ad));
    k->setReadOnly(true);
    return k;
}

QWidget *TFrmFaturaDetay::ustBilgilerSayfasi()
{
    auto *sayfa = new QWidget(this);
    sayfa->setObjectName(QStringLiteral("tabUstBilgiler"));
    auto *yerlesim = new QVBoxLayout(sayfa);

    auto *gruplar = new QHBoxLayout;
    auto *sabit = new QGroupBox(QStringLiteral("Sabit Bilgiler"), sayfa);
    sabit->setObjectName(QStringLiteral("grpSabitBilgiler"));
    auto *izgara = new QGridLayout(sabit);
    int sira = 0;
    // Places items two per grid row. Item n goes to row n/2, its label to column (n%2)*2 and its
    // widget to the next column. For n = 3 that is row 1, columns 2 and 3.
    auto ekle = [&](const QString &baslik, QWidget *w) {
        izgara->addWidget(new QLabel(baslik, sabit), sira / 2, (sira % 2) * 2);
        izgara->addWidget(w, sira / 2, (sira % 2) * 2 + 1);
        ++sira;
    };
    for (const BagliKutu &b : SabitBilgiler) {
        ekle(QString::fromUtf8(b.baslik), kutu(b.ad, sabit));
        // Three unbound items follow Cari Kod: the name, the KDV checkbox and the type combo. They
        // shift the grid position of every later box.
        if (QLatin1String(b.ad) == QLatin1String("edtCariKod")) {
            m_edtCariIsim = kutu("edtCariIsim", sabit);
            ekle(QStringLiteral("Cari İsim"), m_edtCariIsim);
            m_chkKdvDahil = new QCheckBox(QStringLiteral("KDV Dahil"), sabit);
            m_chkKdvDahil->setObjectName(QStringLiteral("chkKdvDahil"));
            // The checkbox can be seen but cannot be toggled by mouse or keyboard. Only
            // basligiGoster sets it.
            m_chkKdvDahil->setAttribute(Qt::WA_TransparentForMouseEvents);
            m_chkKdvDahil->setFocusPolicy(Qt::NoFocus);
            ekle(QString(), m_chkKdvDahil);
            m_cmbTipi = new QComboBox(sabit);
            m_cmbTipi->setObjectName(QStringLiteral("cmbTipi"));
            for (const char *tip : {"Kapalı", "Açık", "Muhtelif", "İade", "Zayi İade"})
                m_cmbTipi->addItem(QString::fromUtf8(tip));
            // The items stand for TIPI values 1 to 5. Index -1 shows nothing until basligiGoster
            // picks one.
            m_cmbTipi->setCurrentIndex(-1);
            m_cmbTipi->setEnabled(false);
            ekle(QStringLiteral("Tipi"), m_cmbTipi);
        }
        if (QLatin1String(b.ad) == QLatin1String("edtAciklama"))
            ekle(QStringLiteral("Exp.Ref.No"), kutu("edtExpRefNo", sabit));
    }
    gruplar->addWidget(sabit, 3);

    auto *ek = new QGroupBox(sayfa);
    ek->setObjectName(QStringLiteral("grpEkBilgiler"));
    auto *ekForm = new QFormLayout(ek);
    for (const auto &alan : EkAlanlar)
        ekForm->addRow(QString::fromUtf8(alan[1]), kutu(alan[0], ek));
    gruplar->addWidget(ek, 2);
    yerlesim->addLayout(gruplar);

    // The grid's field names are the line query's columns. btnBasimClick reads the same names
    // through model->deger.
    m_satirlar = new Izgara(sayfa);
    m_satirlar->gorunum()->setObjectName(QStringLiteral("grdFaturaSatirView"));
    KolonEkle(*m_satirlar, QStringLiteral("Stok Kodu"), QStringLiteral("STOK_KODU"), 115);
    KolonEkle(*m_satirlar, QStringLiteral("Stok Adı"), QStringLiteral("STOK_ADI"), 200);
    KolonEkle(*m_satirlar, QStringLiteral("Üretici Kodu"), QStringLiteral("URETICI_KODU"), 95);
    KolonEkle(*m_satirlar, QStringLiteral("Miktar"), QStringLiteral("STHAR_GCMIK"), 50);
    ParaKolonuEkle(*m_satirlar, QStringLiteral("Brüt Fiyat"), QStringLiteral("STHAR_BF"), 85);
    ParaKolonuEkle(*m_satirlar, QStringLiteral("Net Fiyat"), QStringLiteral("STHAR_NF"), 85);
    ParaKolonuEkle(*m_satirlar, QStringLiteral("1.İsk."), QStringLiteral("STHAR_SATISK"), 50);
    ParaKolonuEkle(*m_satirlar, QStringLiteral("2.İsk."), QStringLiteral("STHAR_SATISK2"), 50);
    ParaKolonuEkle(*m_satirlar, QStringLiteral("3.İsk."), QStringLiteral("STRA_SATISK3"), 50);
    ParaKolonuEkle(*m_satirlar, QStringLiteral("İsk 4"), QStringLiteral("STRA_SATISK4"), 50);
    ParaKolonuEkle(*m_satirlar, QStringLiteral("İsk 5"), QStringLiteral("STRA_SATISK5"), 50);
    ParaKolonuEkle(*m_satirlar, QStringLiteral("İsk 6"), QStringLiteral("STRA_SATISK6"), 50);
    ParaKolonuEkle(*m_satirlar, QStringLiteral("Net Tutar"), QStringLiteral("NETTUTAR"), 95);
    const int brut = ParaKolonuEkle(*m_satirlar, QStringLiteral("Brüt Tutar"), QStringLiteral("BRUT_TUTAR"), 100);
    // Brüt Tutar is hidden but stays in the model, so the printout can still read BRUT_TUTAR.
    m_satirlar->gorunum()->setColumnHidden(brut, true);
    m_satirlar->gorunum()->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *kopyala = new QAction(QStringLiteral("Kopyala"), m_satirlar->gorunum());
    kopyala->setObjectName(QStringLiteral("mmBABS"));
    kopyala->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    // The shortcut fires only while the grid or one of its children has focus.
    kopyala->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(kopyala, &QAction::triggered, this, &TFrmFaturaDetay::mmBABSClick);
    m_satirlar->gorunum()->addAction(kopyala);
    m_satirlar->excelAktarEkle()->setObjectName(QStringLiteral("ExceleAktar1"));
    yerlesim->addWidget(m_satirlar, 1);

    auto *toplamlar = new QHBoxLayout;
    toplamlar->addStretch();
    m_pnlTopMiktar = toplamPaneli("pnlTopMiktar", sayfa);
    m_pnlToplamTutar = toplamPaneli("pnlToplamTutar", sayfa);
    m_pnlGenelToplam = toplamPaneli("pnlGenelToplam", sayfa);
    for (auto [baslik, panel] : {std::pair{"Top.Mik.", m_pnlTopMiktar}, std::pair{"Toplam Tutar", m_pnlToplamTutar},
                                 std::pair{"Genel Toplam", m_pnlGenelToplam}}) {
        toplamlar->addWidget(new QLabel(QString::fromUtf8(baslik), sayfa));
        toplamlar->addWidget(panel);
    }
    yerlesim->addLayout(toplamlar);
    return sayfa;
}

QWidget *TFrmFaturaDetay::toplamBilgileriSayfasi()
{
    auto *sayfa = new QWidget(this);
    sayfa->setObjectName(QStringLiteral("tabToplamBilgileri"));
    auto *yerlesim = new QHBoxLayout(sayfa);

    auto *iskonto = new QGroupBox(QStringLiteral("İskonto ve Maliyet Toplamları"), sayfa);
    iskonto->setObjectName(QStringLiteral("grpIskontoToplamlari"));
    auto *izgara = new QGridLayout(iskonto);
    int satir = 0;
    for (size_t i = 0; i < std::size(IskontoToplamlari); ++i) {
        const BagliKutu &b = IskontoToplamlari[i];
        // A box with an empty label goes into column 2 of the previous row, and the row count does
        // not advance. For example, Genel İsk 1 sits on row 2 and its rate goes to row 2, column
        // 2.
        if (*b.baslik == 0) { // the rate beside the discount amount before it
            izgara->addWidget(kutu(b.ad, iskonto), satir - 1, 2);
            continue;
        }
        izgara->addWidget(new QLabel(QString::fromUtf8(b.baslik), iskonto), satir, 0);
        izgara->addWidget(kutu(b.ad, iskonto), satir, 1);
        ++satir;
    }
    auto *vade = new QGroupBox(iskonto);
    vade->setObjectName(QStringLiteral("grpVade"));
    auto *vadeForm = new QFormLayout(vade);
    for (const BagliKutu &b : Vade)
        vadeForm->addRow(QString::fromUtf8(b.baslik), kutu(b.ad, vade));
    // The Vade group spans all three columns below the last row. The row after it is given stretch
    // so the boxes stay packed at the top.
    izgara->addWidget(vade, satir, 0, 1, 3);
    izgara->setRowStretch(satir + 1, 1);
    yerlesim->addWidget(iskonto, 1);

    auto *kdv = new QGroupBox(QStringLiteral("KDV'ler Toplamı ve Genel Toplam"), sayfa);
    kdv->setObjectName(QStringLiteral("grpKdvToplamlari"));
    auto *kdvForm = new QFormLayout(kdv);
    for (const BagliKutu &b : KdvToplamlari)
        kdvForm->addRow(QString::fromUtf8(b.baslik), kutu(b.ad, kdv));
    yerlesim->addWidget(kdv, 1, Qt::AlignTop);
    return sayfa;
}

void TFrmFaturaDetay::setCariIsim(const QString &isim)
{
    m_edtCariIsim->setText(isim);
}

void TFrmFaturaDetay::showEvent(QShowEvent *olay)
{
    QDialog::showEvent(olay);
    // Only the first showing reads the data. Showing the dialog again after hiding it keeps what
    // was read.
    if (!m_gosterildi)
        FormShow();
}

void TFrmFaturaDetay::FormShow()
{
    // Set first, so that a caller who runs FormShow directly and then shows the dialog does not
    // trigger a second read.
    m_gosterildi = true;
    // An invalid form colour keeps the current palette.
    setPalette(m_oturum.ayarlar().P_FormColor().isValid() ? QPalette(m_oturum.ayarlar().P_FormColor()) : palette());
    m_btnKargoNerede->setVisible(m_oturum.ayarlar().CompanyBr() == QLatin1String(KargoNeredeSurumu));
    try {
        Baglanti &db = m_oturum.dbSirket();
        const std::optional<QVariantMap> baslik = CariHareketOkumalari::faturaBasligi(db, FaturaNo, CariKodu, fTarih);
        // With no header found, m_baslik stays empty, the boxes stay blank and the grid is never
        // opened.
        if (baslik) {
            m_baslik = *baslik;
            basligiGoster();
            const QString ftirsip = m_baslik.value(QStringLiteral("FTIRSIP")).toString();
            const int sube = m_baslik.value(QStringLiteral("SUBE_KODU")).toInt();
            // The header's FTIRSIP and SUBE_KODU, together with the customer and the number,
            // select the lines.
            m_satirlar->model()->ac(CariHareketOkumalari::faturaSatirlariSorgusu(db, CariKodu, ftirsip, FaturaNo, sube));
            m_btnEBelge->setVisible(m_baslik.value(QStringLiteral("EBELGEMI")).toInt() > 0);
            const QStringList ek = CariHareketOkumalari::faturaEkAlanlari(db, sube, ftirsip, FaturaNo, CariKodu);
            // value(i) gives an empty string when the list has fewer than four entries, so missing
            // fields are cleared.
            for (int i = 0; i < 4; ++i)
                findChild<QLineEdit *>(QLatin1String(EkAlanlar[i][0]))->setText(ek.value(i));
        }
    } catch (...) {
        UygulamaHatasi(this, std::current_exception());
    }
    // Focus goes to the grid even when reading failed.
    m_satirlar->gorunum()->setFocus();
}

void TFrmFaturaDetay::basligiGoster()
{
    // A generic lambda, so one loop serves all four arrays of different sizes.
    auto doldur = [this](const auto &kutular) {
        for (const BagliKutu &b : kutular)
            findChild<QLineEdit *>(QLatin1String(b.ad))->setText(metni(m_baslik.value(QLatin1String(b.alan)), b.tur));
    };
    doldur(SabitBilgiler);
    doldur(IskontoToplamlari);
    doldur(Vade);
    doldur(KdvToplamlari);
    // Only "E" checks the box; any other value, including a missing one, leaves it unchecked.
    m_chkKdvDahil->setChecked(m_baslik.value(QStringLiteral("KDV_DAHILMI")).toString() == QLatin1String("E"));
    const int tip = m_baslik.value(QStringLiteral("TIPI")).toInt();
    // TIPI values from 1 to count map to index tip - 1, so 4 selects index 3, "İade". A value of 0
    // or one out of range gives -1, a blank combo.
    m_cmbTipi->setCurrentIndex(tip >= 1 && tip <= m_cmbTipi->count() ? tip - 1 : -1);
    m_pnlTopMiktar->setText(metni(m_baslik.value(QStringLiteral("FATKALEM_ADEDI")), Tur::Tamsayi));
    m_pnlToplamTutar->setText(metni(m_baslik.value(QStringLiteral("BRUTTUTAR")), Tur::Tutar));
    m_pnlGenelToplam->setText(metni(m_baslik.value(QStringLiteral("GENELTOPLAM")), Tur::Tutar));
}

void TFrmFaturaDetay::btnBasimClick()
{
    try {
        rapor::Veri veri;
        for (const char *ad : {"CARI_ISIM", "ADRES1", "ILCE", "IL", "CARI_KOD", "FATIRS_NO", "TARIH", "BRUTTUTAR",
                               "SAT_ISKT", "GEN_ISK1O", "GEN_ISK2O", "GEN_ISK3O", "GEN_ISK1T", "GEN_ISK2T", "GEN_ISK3T",
                               "ARATOPLAM", "KDV", "GENELTOPLAM"}) {
            const QString alan = QLatin1String(ad);
            QVariant v = m_baslik.value(alan);
            // Text fields keep their value. Every other field becomes a double, so a missing
            // amount prints as 0.
            if (alan != QLatin1String("TARIH") && !alan.startsWith(QLatin1String("CARI_")) && alan != QLatin1String("ADRES1")
                && alan != QLatin1String("ILCE") && alan != QLatin1String("IL") && alan != QLatin1String("FATIRS_NO"))
                v = v.toDouble();
            veri.ana.insert(alan, v);
        }
        IzgaraModeli *model = m_satirlar->model();
        // Called before the rows are counted; the loop reads whatever rows the model holds
        // afterwards.
        model->hepsiniGetir();
        for (int r = 0; r < model->rowCount(); ++r) {
            QVariantMap satir;
            satir.insert(QStringLiteral("STOK_KODU"), model->deger(r, QStringLiteral("STOK_KODU")).toString());
            satir.insert(QStringLiteral("STOK_ADI"), model->deger(r, QStringLiteral("STOK_ADI")).toString());
            for (const char *ad : {"STHAR_GCMIK", "STHAR_SATISK2", "STRA_SATISK3", "STHAR_BF", "STRA_SATISK4", "BRUT_TUTAR"})
                satir.insert(QLatin1String(ad), model->deger(r, QLatin1String(ad)).toDouble());
            // The ERP keeps its line discounts as plain percents (10 = 10 %): ISK1 is the first
            // one as it stands.
            satir.insert(QStringLiteral("ISK1"), model->deger(r, QStringLiteral("STHAR_SATISK")).toDouble());
            veri.satirlar << satir;
        }
        const double genel = m_baslik.value(QStringLiteral("GENELTOPLAM")).toDouble();
        // The amount in words uses the absolute total, so -1250.5 is written out as 1250.5, after
        // "YALNIZ : ".
        veri.degiskenler.insert(QStringLiteral("YaziIle"), QStringLiteral("YALNIZ : ") + TutarYaziyla(0, std::abs(genel)));
        // The dialog only asks for the report; the receiver of the signal produces it.
        emit raporIstendi(FinansRaporu::Fatura, veri);
    } catch (...) {
        UygulamaHatasi(this, std::current_exception());
    }
}

void TFrmFaturaDetay::btnEBelgeClick()
{
    // Only documents whose FTIRSIP trims to "1" look up an e-document. All others return without a
    // message.
    if (m_baslik.value(QStringLiteral("FTIRSIP")).toString().trimmed() != QLatin1String("1"))
        return;
    try {
        // The number is taken from the box exactly as basligiGoster filled it.
        const QString belgeNo = findChild<QLineEdit *>(QStringLiteral("edtNumara"))->text();
        const std::optional<CariHareketOkumalari::EBelge> e =
            CariHareketOkumalari::eBelgeBilgisi(m_oturum.dbSirket(), belgeNo);
        // When no e-document row is found, nothing is opened.
        if (!e)
            return;
        const QUrl adres = DisAdresler::eBelgeAdresi(m_oturum.ayarlar().MusteriID, e->uuid, e->tip);
        // The address is passed to KabukAc only when webAdresi accepts its fully encoded form.
        if (webAdresi(adres.toString(QUrl::FullyEncoded)))
            KabukAc(adres);
    } catch (...) {
        UygulamaHatasi(this, std::current_exception());
    }
}

void TFrmFaturaDetay::btnKargoNeredeClick()
{
    // The document number is read from the box and turned into a tracking number by kargoNumarasi.
    const QString belgeNo = findChild<QLineEdit *>(QStringLiteral("edtNumara"))->text();
    // A null opener makes the button do nothing.
    if (m_kargoAcici)
        m_kargoAcici(DisAdresler::kargoNumarasi(belgeNo));
}

void TFrmFaturaDetay::mmBABSClick()
{
    const QModelIndex hucre = m_satirlar->gorunum()->currentIndex();
    // With no current cell, the clipboard is left unchanged.
    if (!hucre.isValid())
        return;
    // Copies the display text, that is, the value as the grid formats it.
    QApplication::clipboard()->setText(hucre.data(Qt::DisplayRole).toString());
}

void TFrmFaturaDetay::done(int sonuc)
{
    // The grid's model is closed before the base class finishes. This happens on every close path:
    // Tamam, Escape or any other call to done.
    m_satirlar->model()->kapat();
    QDialog::done(sonuc);
}
