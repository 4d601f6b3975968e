/*
 * Implements the shared base of the stock movement dialogs. The constructor lays out the header
 * grid, the movement grid and Tamam. The subclass adds its boxes and then calls baslat, which adds
 * hidden fields, fills the year list and the previous code, marks the code in use and loads once.
 * yukle asks the subclass's hareketSorgusu for the query under sorguKodu, which m_gercekKod
 * switches between the product's code and its previous one, and announces each load with
 * hareketlerYuklendi. Exceptions from the button and year handlers are shown through
 * UygulamaHatasi instead of leaving the slot.
 */
#include "catalogue/StokHareketPenceresi.h"

#include "catalogue/TFrmStokHareketDetay.h"
#include "data/Sorgu.h"
#include "session/Oturum.h"
#include "ui/UygulamaHatasi.h"
#include "ui/izgara/Izgara.h"
#include "ui/izgara/IzgaraModeli.h"

#include <QComboBox>
#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

StokHareketPenceresi::StokHareketPenceresi(Oturum &oturum, const QString &stokKodu, const QString &stokAdi,
                                           QWidget *parent)
    : QDialog(parent), m_oturum(oturum), m_stokKodu(stokKodu)
{
    // An invalid colour leaves the default palette in place.
    const QColor zemin = oturum.ayarlar().P_FormColor();
    if (zemin.isValid()) {
        QPalette p = palette();
        p.setColor(QPalette::Window, zemin);
        setPalette(p);
        setAutoFillBackground(true);
    }
    resize(1180, 560);

    auto *dikey = new QVBoxLayout(this);
    m_baslik = new QGridLayout;
    m_baslik->setHorizontalSpacing(8);
    dikey->addLayout(m_baslik);

    m_edtStokKodu = saltOkunurKutu("edtStokKodu");
    m_edtStokKodu->setText(stokKodu);
    auto *edtStokAdi = saltOkunurKutu("edtStokAdi");
    edtStokAdi->setText(stokAdi);
    m_edtOnceki = saltOkunurKutu("edtOnceki");
    m_cmbYil = new QComboBox(this);
    m_cmbYil->setObjectName("cmbYil");
    auto *btnOnceki = new QPushButton(QStringLiteral("Önceki kodu ile sorgula"), this);
    btnOnceki->setObjectName("btnOncekiKod");
    // Without auto-default, this button does not become the dialog's default, so Enter does not
    // press it.
    btnOnceki->setAutoDefault(false);

    m_baslik->addWidget(new QLabel(QStringLiteral("Stok Kodu"), this), 0, 0);
    m_baslik->addWidget(m_edtStokKodu, 0, 1);
    m_baslik->addWidget(new QLabel(QStringLiteral("Önceki Kodu"), this), 0, 2);
    m_baslik->addWidget(m_edtOnceki, 0, 3);
    m_baslik->addWidget(btnOnceki, 0, 4);
    m_baslik->addWidget(new QLabel(QStringLiteral("Stok Adı"), this), 1, 0);
    // The name spans columns 1 to 3; columns 1 and 3 stretch while the labels and the button keep
    // their size.
    m_baslik->addWidget(edtStokAdi, 1, 1, 1, 3);
    m_baslik->addWidget(new QLabel(QStringLiteral("Yıl"), this), 1, 4, Qt::AlignRight);
    m_baslik->addWidget(m_cmbYil, 1, 5);
    m_baslik->setColumnStretch(1, 1);
    m_baslik->setColumnStretch(3, 1);

    m_izgara = new Izgara(this);
    QTableView *gorunum = m_izgara->gorunum();
    gorunum->verticalHeader()->show(); // the row indicator
    dikey->addWidget(m_izgara, 1);

    auto *alt = new QHBoxLayout;
    alt->addStretch(1);
    auto *btnTamam = new QPushButton(QStringLiteral("Tamam"), this);
    btnTamam->setObjectName("btnTamam");
    btnTamam->setAutoDefault(false);
    alt->addWidget(btnTamam);
    dikey->addLayout(alt);

    connect(btnTamam, &QPushButton::clicked, this, &QDialog::accept);
    // A database error on switching codes is shown in a message instead of escaping the slot.
    connect(btnOnceki, &QPushButton::clicked, this, [this] {
        try {
            btnOncekiKodClick();
        } catch (...) {
            UygulamaHatasi(this, std::current_exception());
        }
    });
    connect(gorunum, &QTableView::doubleClicked, this, [this] { grdHareketDblClick(); });
}

StokHareketPenceresi::~StokHareketPenceresi() = default;

QLineEdit *StokHareketPenceresi::saltOkunurKutu(const char *ad)
{
    auto *kutu = new QLineEdit(this);
    kutu->setObjectName(QLatin1String(ad));
    kutu->setReadOnly(true);
    return kutu;
}

QString StokHareketPenceresi::sorguKodu() const
{
    return m_gercekKod ? m_stokKodu : m_oncekiKod;
}

void StokHareketPenceresi::baslat()
{
    // The grid keeps only the fields of its columns: the ones the row colours, the footer
    // and the detail window read ride along hidden.
    IzgaraModeli *model = m_izgara->model();
    // A field the subclass already shows as a column is skipped, so no field appears twice in the
    // model.
    for (const char *alan : {"STHAR_GCKOD", "BAKIYE", "STHAR_BF", "STHAR_KDV", "PLASIYER_KODU", "STHAR_ACIKLAMA",
                             "IRSALIYE_NO", "IRSALIYE_TARIH", "STHAR_SATISK1", "STHAR_SATISK2", "STRA_SATISK3",
                             "STRA_SATISK4", "STRA_SATISK5", "STRA_SATISK6", "STHAR_MALFISK", "STHAR_ODEGUN",
                             "S_YEDEK2", "STHAR_CARIKOD", "INCKEYNO"}) {
        if (model->kolonSirasi(QLatin1String(alan)) >= 0)
            continue;
        IzgaraKolonu kolon{QLatin1String(alan), QLatin1String(alan)};
        kolon.gorunur = false;
        m_izgara->kolonEkle(kolon);
    }

    Baglanti &db = m_oturum.dbSirket();
    for (const StokHareketOkumalari::Yil &y : StokHareketOkumalari::yillar(db))
        m_cmbYil->addItem(QString::number(y.yil), y.deger);
    // An empty year list leaves no selection (-1), so yukle then closes the grid and no query
    // runs.
    m_cmbYil->setCurrentIndex(m_cmbYil->count() > 0 ? 0 : -1);
    m_oncekiKod = StokHareketOkumalari::oncekiKod(db, m_stokKodu);
    m_edtOnceki->setText(m_oncekiKod);
    golgeyiAyarla();
    yukle();
    // The year list is connected only after it is filled. Adding the first item changes the
    // current index, and connecting earlier would load a second time.
    connect(m_cmbYil, &QComboBox::currentIndexChanged, this, [this] {
        try {
            yukle();
        } catch (...) {
            UygulamaHatasi(this, std::current_exception());
        }
    });
}

void StokHareketPenceresi::yukle()
{
    IzgaraModeli *model = m_izgara->model();
    // Without a year there is nothing to choose the movements by: an empty list.
    if (m_cmbYil->currentIndex() < 0) {
        model->kapat();
        return;
    }
    const QString kod = sorguKodu();
    model->ac(hareketSorgusu(kod, m_cmbYil->currentData().toString()));
    // Focusing the first row gives a double-click or the detail window a current movement.
    if (model->rowCount() > 0)
        m_izgara->gorunum()->setCurrentIndex(model->index(0, 0));
    emit hareketlerYuklendi(kod);
}

void StokHareketPenceresi::btnOncekiKodClick()
{
    if (m_oncekiKod.isEmpty())
        return;
    // Each click switches the code in use, so a second click goes back to the product's own code.
    m_gercekKod = !m_gercekKod;
    golgeyiAyarla();
    yukle();
}

void StokHareketPenceresi::golgeyiAyarla()
{
    // The shadow marks the code the list is read under.
    QLineEdit *kullanilan = m_gercekKod ? m_edtStokKodu : m_edtOnceki;
    QLineEdit *diger = m_gercekKod ? m_edtOnceki : m_edtStokKodu;
    // Qt deletes a widget's installed effect when it is replaced or removed. A fresh effect on
    // each call therefore leaves only one shadow, on the box in use.
    diger->setGraphicsEffect(nullptr);
    auto *golge = new QGraphicsDropShadowEffect(kullanilan);
    golge->setOffset(2, 3);
    golge->setBlurRadius(6);
    golge->setColor(QColor(0, 0, 0, 110));
    kullanilan->setGraphicsEffect(golge);
}

void StokHareketPenceresi::grdHareketDblClick()
{
    IzgaraModeli *model = m_izgara->model();
    // Only representatives get the detail window; with no query or no rows, there is nothing to
    // show.
    if (!m_oturum.kullanici().Plasiyermi || !model->sorgu() || model->rowCount() == 0)
        return;
    // With no current cell, the row is -1 and is raised to the first row.
    const int satir = qMax(0, m_izgara->gorunum()->currentIndex().row());
    // The detail reads the grid model's row directly, which is why the hidden fields are added in
    // baslat.
    TFrmStokHareketDetay detay(m_oturum, *model, satir, this);
    detay.exec();
}
