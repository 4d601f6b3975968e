/*
 * Equivalent-product maintenance dialog. The top strip holds a quick-search text, a brand list and
 * an equivalence id, and Bul lists the matching stocks in a grid read from a server-side cursor.
 * Two context actions on the grid send the selected stock codes to MuadilYazimlari to join or
 * leave an equivalence group. Before either write, the grid's read is closed; afterwards the
 * result is reported and the list is searched again. Columns, brands and the first list are set up
 * on the first show.
 */
#include "catalogue/TfrmStokMuadil.h"

#include "catalogue/AramaOkumalari.h"
#include "catalogue/MuadilYazimlari.h"
#include "common/Mesajlar.h"
#include "data/Sorgu.h"
#include "session/Oturum.h"
#include "ui/Simgeler.h"
#include "ui/UygulamaHatasi.h"
#include "ui/izgara/Izgara.h"
#include "ui/izgara/IzgaraModeli.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Input forced to upper case, the Turkish way (i → İ).
void buyukHarfle(QLineEdit *alan)
{
    // textEdited fires only for the user's own edits, not for setText. The replacement below
    // therefore does not call this slot again. The cursor is put back where it was, so typing in
    // the middle of the text does not jump to the end.
    QObject::connect(alan, &QLineEdit::textEdited, alan, [alan](const QString &metin) {
        const QString buyuk = QLocale(QLocale::Turkish).toUpper(metin);
        if (buyuk != metin) {
            const int imlec = alan->cursorPosition();
            alan->setText(buyuk);
            alan->setCursorPosition(imlec);
        }
    });
}

} // namespace

TfrmStokMuadil::TfrmStokMuadil(Oturum &oturum, QWidget *parent) : QDialog(parent), m_oturum(oturum)
{
    setObjectName("TfrmStokMuadil");
    setWindowTitle(QStringLiteral("Muadil Stok Tanımlama"));
    resize(1200, 700);
    auto *dikey = new QVBoxLayout(this);

    auto *serit = new QWidget(this);
    serit->setObjectName("pnlKriter");
    auto *yatay = new QHBoxLayout(serit);
    yatay->setContentsMargins(0, 0, 0, 0);
    auto etiketli = [&](const QString &baslik, QWidget *kontrol) {
        auto *etiket = new QLabel(baslik, serit);
        etiket->setBuddy(kontrol);
        yatay->addWidget(etiket);
        yatay->addWidget(kontrol);
    };
    m_edtHizli2 = new QLineEdit(serit);
    m_edtHizli2->setObjectName("edtHizli2");
    m_edtHizli2->setMinimumWidth(240);
    buyukHarfle(m_edtHizli2);
    etiketli(QStringLiteral("Hızlı Arama"), m_edtHizli2);
    m_cmbMarka = new QComboBox(serit);
    m_cmbMarka->setObjectName("cmbMarka");
    m_cmbMarka->setMinimumWidth(160);
    m_cmbMarka->setMaxVisibleItems(25);
    etiketli(QStringLiteral("Marka"), m_cmbMarka);
    m_edtMuadil = new QLineEdit(serit);
    m_edtMuadil->setObjectName("edtMuadil");
    m_edtMuadil->setMaximumWidth(100);
    buyukHarfle(m_edtMuadil);
    etiketli(QStringLiteral("Muadil id"), m_edtMuadil);
    m_btnBul = new QPushButton(Simgeler::simge("system-search"), QStringLiteral("Bul"), serit);
    m_btnBul->setObjectName("btnBul");
    m_btnBul->setDefault(true);
    yatay->addWidget(m_btnBul);
    yatay->addStretch();
    dikey->addWidget(serit);

    m_izgara = new Izgara(this);
    QTableView *gorunum = m_izgara->gorunum();
    gorunum->setObjectName("grdMuadilView");
    gorunum->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The catalogue is read from a cursor as the user scrolls; the staff change the groups
    // on the same connection meanwhile.
    m_izgara->model()->setSunucudaAkis(true);
    dikey->addWidget(m_izgara, 1);

    // Both actions are added to the view itself; the grid's context menu is expected to show the
    // view's actions.
    auto *muadilYap = new QAction(QStringLiteral("Seçilenleri Muadil yap"), gorunum);
    muadilYap->setObjectName("mnMuadilYap");
    connect(muadilYap, &QAction::triggered, this, &TfrmStokMuadil::seciliMuadilYap);
    gorunum->addAction(muadilYap);
    auto *cikar = new QAction(QStringLiteral("Seçilenleri Muadilden Çıkar"), gorunum);
    cikar->setObjectName("mnMuadildenCikar");
    connect(cikar, &QAction::triggered, this, &TfrmStokMuadil::seciliMuadildenCikar);
    gorunum->addAction(cikar);
    m_izgara->excelAktarEkle();

    connect(m_btnBul, &QPushButton::clicked, this, &TfrmStokMuadil::btnBulClick);
}

void TfrmStokMuadil::showEvent(QShowEvent *olay)
{
    QDialog::showEvent(olay);
    if (m_gosterildi)
        return;
    m_gosterildi = true;
    // Columns, brand list, then the list for the (empty) criteria.
    struct K
    {
        const char *baslik, *alan;
        int genislik;
        const char *bicim;
    };
    static const K kolonlar[] = {
        {"Stok Kodu", "STOK_KODU", 120, nullptr},     {"Stok Adı", "STOK_ADI", 400, nullptr},
        {"Üretici Kodu", "URETICI_KODU", 80, nullptr}, {"Stok Bakiye", "STOK_BAKIYE", 80, ",0.##;-,0.##"},
        {"Satış Fiyat1", "SATIS1", 100, ",0.00;-,0.00"}, {"Muadil ID", "MUADIL_KOD", 80, nullptr},
        {"Marka", "MARKA", 80, nullptr},              {"Grup Kodu", "GRUP_KODU", 60, nullptr}};
    // Columns are added only while the model has none, so a later first show never doubles them.
    // The total is one picture column, the 8 fixed ones, KOD_1 to KOD_5 and KULL1S to KULL8S: 22
    // columns.
    if (m_izgara->model()->columnCount() == 0) {
        IzgaraKolonu resim;
        resim.alan = QStringLiteral("IMG");
        resim.baslik = QStringLiteral("Resim");
        resim.genislik = 40;
        resim.baslikHizalama = Qt::AlignCenter;
        resim.yalnizSimge = true;
        // Only the value "1" shows the picture icon; any other value leaves the cell empty, with
        // the tooltip text "Var" only for "1".
        resim.simge = [](const QVariant &d) { return d.toString() == QLatin1String("1") ? Simgeler::resim() : QPixmap(); };
        resim.simgeMetni = [](const QVariant &d) { return d.toString() == QLatin1String("1") ? QStringLiteral("Var") : QString(); };
        m_izgara->kolonEkle(resim);
        auto ekle = [this](const QString &baslik, const QString &alan, int genislik, const char *bicim) {
            IzgaraKolonu k;
            k.alan = alan;
            k.baslik = baslik;
            k.genislik = genislik;
            k.baslikHizalama = Qt::AlignCenter;
            if (bicim)
                k.bicim = IzgaraBicimi(bicim);
            m_izgara->kolonEkle(k);
        };
        for (const K &k : kolonlar)
            ekle(QString::fromUtf8(k.baslik), QLatin1String(k.alan), k.genislik, k.bicim);
        for (int i = 1; i <= 5; ++i)
            ekle(QStringLiteral("Kod %1").arg(i), QStringLiteral("KOD_%1").arg(i), 60, nullptr);
        for (int i = 1; i <= 8; ++i)
            ekle(QStringLiteral("Kull%1s").arg(i), QStringLiteral("KULL%1S").arg(i), 60, nullptr);
    }
    try {
        markalariYukle();
        btnBulClick();
    } catch (...) {
        UygulamaHatasi(this, std::current_exception());
    }
}

void TfrmStokMuadil::markalariYukle()
{
    // An empty first entry is current after filling, so the first search runs with an empty brand.
    m_cmbMarka->clear();
    m_cmbMarka->addItem(QString());
    m_cmbMarka->addItems(AramaOkumalari::tedarikciler(m_oturum.dbSirket()));
}

void TfrmStokMuadil::btnBulClick()
{
    try {
        m_izgara->model()->ac(MuadilYazimlari::hizliStokSorgusu(m_oturum.dbSirket(), m_edtHizli2->text(),
                                                               m_cmbMarka->currentText(), m_edtMuadil->text()));
        // Column 1 is Stok Kodu, because column 0 is the picture column.
        if (m_izgara->model()->rowCount() > 0)
            m_izgara->gorunum()->setCurrentIndex(m_izgara->model()->index(0, 1));
    } catch (...) {
        UygulamaHatasi(this, std::current_exception());
    }
}

// selectedRows lists rows in selection order, so they are sorted to give the codes in grid order.
// Each row appears once.
QStringList TfrmStokMuadil::seciliKodlar() const
{
    QList<int> satirlar;
    for (const QModelIndex &i : m_izgara->gorunum()->selectionModel()->selectedRows())
        satirlar << i.row();
    std::sort(satirlar.begin(), satirlar.end());
    QStringList kodlar;
    for (int satir : satirlar)
        kodlar << m_izgara->model()->deger(satir, QStringLiteral("STOK_KODU")).toString();
    return kodlar;
}

namespace {

// When the write was not done, the warning names the codes that MuadilSonucu reports as no longer
// registered.
void sonucuBildir(const MuadilYazimlari::MuadilSonucu &sonuc, const QString &basari)
{
    if (sonuc.yapildi())
        MesajGoster(basari, MesajTuru::Olumlu);
    else
        MesajGoster(QStringLiteral("Şu stoklar artık kayıtlı değil, hiçbir değişiklik yapılmadı: %1")
                        .arg(sonuc.bulunamayanlar.join(QStringLiteral(", "))),
                    MesajTuru::Uyari);
}

} // namespace

void TfrmStokMuadil::seciliMuadilYap()
{
    const QStringList kodlar = seciliKodlar();
    // An empty selection or a "no" answer leaves the grid untouched. The model is only closed once
    // the write is certain to be tried.
    if (kodlar.isEmpty() || !SoruSor(QStringLiteral("Seçili stoklar muadil yapılacak eminmisiniz")))
        return;
    m_izgara->model()->kapat(); // no read of the old list stays open over the write
    try {
        sonucuBildir(MuadilYazimlari::muadilYap(m_oturum.dbSirket(), kodlar), QStringLiteral("Seçilen stoklar muadil yapıldı.."));
    } catch (...) {
        UygulamaHatasi(this, std::current_exception());
    }
    // The search runs again even after a failed write, since the grid's read was closed above and
    // must be reopened.
    btnBulClick();
}

void TfrmStokMuadil::seciliMuadildenCikar()
{
    const QStringList kodlar = seciliKodlar();
    if (kodlar.isEmpty() || !SoruSor(QStringLiteral("Seçili stoklar muadillikten çıkarılacak eminmisiniz")))
        return;
    // The same order as seciliMuadilYap: close the read, write, report, then search again.
    m_izgara->model()->kapat();
    try {
        sonucuBildir(MuadilYazimlari::muadildenCikar(m_oturum.dbSirket(), kodlar),
                     QStringLiteral("Seçilen stoklar muadillikten çıkarıldı.."));
    } catch (...) {
        UygulamaHatasi(this, std::current_exception());
    }
    btnBulClick();
}
