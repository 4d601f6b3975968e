/*
 * Builds the search criteria panel and carries its state both ways: kriterler reads every control
 * into an AramaKriterleri, geriYukle puts a saved search back and temizle clears it. The list
 * loads read through AramaOkumalari on the connection in m_db and do nothing while it is null.
 * Picking a vehicle brand reloads the models and picking a main category reloads the first
 * sub-category list, through currentIndexChanged, so the order in which the lists are set matters.
 * Buttons and the event filter only emit signals; the page does the search, clear and history
 * work.
 */
#include "catalogue/AramaPaneli.h"

#include "catalogue/AramaGecmisi.h"
#include "catalogue/StokDurumlari.h"
#include "catalogue/AramaOkumalari.h"
#include "data/Sorgu.h"
#include "ui/Simgeler.h"
#include "ui/izgara/IzgaraServisleri.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>

namespace {
// The icon of a stock-state item: the picture of the state code it asks for.
QString durumSimgeKodu(const QString &deger)
{
    // Maps a stock-state item's value to the picture code Simgeler::stokDurumu takes; a value
    // missing from the table gives an empty code.
    static const QHash<QString, QString> kodlar{{"S1", "1VAR"}, {"S2", "2KRT"}, {"S3", "3YOL"}, {"S4", "4SU"},
                                                {"S5", "5YOK"}, {"S6", "3ARA"}, {"S7", "3MAL"}, {"S8", "3TOP"}};
    return kodlar.value(deger);
}

// Selects the item with the text, or none when the list lacks it.
void metniSec(QComboBox *liste, const QString &metin)
{
    // An empty text picks the leading blank item when the list has one, otherwise no item; any
    // other text picks its match, and findText gives -1 when there is none, which clears the
    // selection.
    liste->setCurrentIndex(metin.isEmpty() ? (liste->count() && liste->itemText(0).isEmpty() ? 0 : -1)
                                           : liste->findText(metin));
}
} // namespace

AramaPaneli::AramaPaneli(QWidget *parent) : QWidget(parent)
{
    setObjectName("pnlSearchNew");
    auto *izgara = new QGridLayout(this);
    izgara->setContentsMargins(8, 6, 8, 6);
    izgara->setHorizontalSpacing(8);
    izgara->setVerticalSpacing(4);

    izgara->addWidget(new QLabel(QStringLiteral("Hızlı Arama"), this), 0, 0);
    m_edtHizliArama = new QLineEdit(this);
    m_edtHizliArama->setObjectName("edtHizliArama");
    m_edtHizliArama->setMinimumWidth(260);
    m_edtHizliArama->setPlaceholderText(QStringLiteral("Stok kodu, ürün adı, orjinal kod veya OEM numarası"));
    QFont buyuk = m_edtHizliArama->font();
    buyuk.setPointSizeF(buyuk.pointSizeF() + 1.5);
    buyuk.setBold(true);
    m_edtHizliArama->setFont(buyuk);
    // Input is forced to upper case, the Turkish way (i → İ).
    connect(m_edtHizliArama, &QLineEdit::textEdited, this, [this](const QString &metin) {
        const QString buyukHarf = QLocale(QLocale::Turkish).toUpper(metin);
        if (buyukHarf != metin) {
            const int imlec = m_edtHizliArama->cursorPosition();
            m_edtHizliArama->setText(buyukHarf);
            m_edtHizliArama->setCursorPosition(imlec);
        }
    });
    izgara->addWidget(m_edtHizliArama, 1, 0);

    m_cmbAracMarka = liste("cmbAracMarka", QStringLiteral("Araç Marka"), 150, izgara, 0, 1);
    m_cmbModel = liste("cmbModel", QStringLiteral("Araç Model"), 170, izgara, 0, 2);
    m_cmbDurum = liste("cmbDurum", QStringLiteral("Stok Durumu"), 170, izgara, 0, 3);
    // Each item keeps the state's value as its data and the description as its text; kriterler
    // reads only the index.
    for (const StokDurumu &d : stokDurumlari())
        m_cmbDurum->addItem(QIcon(Simgeler::stokDurumu(durumSimgeKodu(d.deger))), d.aciklama, d.deger);
    // No state is selected at first, which vrtkontrol treats as no criterion.
    m_cmbDurum->setCurrentIndex(-1);
    m_cmbMarka = liste("cmbMarka", QStringLiteral("Tedarikçi"), 150, izgara, 0, 4);
    // The label that liste placed above the supplier list; the event filter turns a left click on
    // it into tedarikciListesiIstendi.
    m_lblTedarikci = izgara->itemAtPosition(0, 4)->widget();
    m_lblTedarikci->setObjectName("lblTedarikci");
    m_lblTedarikci->setToolTip(QStringLiteral("Tüm Liste için Tıklayınız"));
    m_lblTedarikci->setCursor(Qt::PointingHandCursor);
    m_lblTedarikci->installEventFilter(this);
    m_cmbAna = liste("cmbAna", QStringLiteral("Ürün Ana Kategori"), 170, izgara, 2, 1);
    // The blank first item that anaGrup and anaKategoriMetni ignore, with a single space as its
    // value.
    m_cmbAna->addItem(QString(), QStringLiteral(" "));
    m_cmbAna->setCurrentIndex(-1);
    m_cmbAlt1 = liste("cmbAlt1", QStringLiteral("Ürün Alt Kategori"), 170, izgara, 2, 2);
    m_cmbAlt2 = liste("cmbAlt2", QStringLiteral("Alt Ürün Grubu 2"), 170, izgara, 2, 5);
    m_cmbAlt2->hide(); // empty in this edition
    // The caption above the second sub-category list is hidden with it.
    izgara->itemAtPosition(2, 5)->widget()->hide();

    auto *kutular = new QHBoxLayout;
    m_chkKmp = new QCheckBox(QStringLiteral("Kampanya"), this);
    m_chkKmp->setObjectName("chkKmp");
    m_chkYeni = new QCheckBox(QStringLiteral("Yeni Ürün"), this);
    m_chkYeni->setObjectName("chkYeni");
    m_chkLDYedek = new QCheckBox(this);
    m_chkLDYedek->setObjectName("chkLDYedek");
    m_chkLDYedek->hide();
    kutular->addWidget(m_chkKmp);
    kutular->addWidget(m_chkYeni);
    kutular->addStretch();
    izgara->addLayout(kutular, 3, 0);

    // Criteria of other searches and other editions: never shown here.
    for (auto [alan, ad] : {std::pair{&m_edtMuadil, "edtMuadil"}, std::pair{&m_edtTamamlayici, "edtTamamlayici"},
                            std::pair{&m_edtOrjinalKodu, "edtOrjinalKodu"}, std::pair{&m_edtGrupKodu, "edtGrupKodu"}}) {
        *alan = new QLineEdit(this);
        (*alan)->setObjectName(ad);
        (*alan)->hide();
    }
    auto *firsat = new QPushButton(QStringLiteral("FIRSAT ÜRÜNLERİNİ GETİR"), this);
    firsat->setObjectName("btnFirsat");
    firsat->hide();

    auto *dugmeler = new QHBoxLayout;
    m_btnBul = new QPushButton(Simgeler::simge("system-search"), QStringLiteral("Bul"), this);
    m_btnBul->setObjectName("btnBul");
    m_btnBul->setDefault(true);
    m_btnBul->setMinimumWidth(90);
    m_btnTemizle = new QPushButton(Simgeler::simge("edit-clear"), QStringLiteral("Temizle"), this);
    m_btnTemizle->setObjectName("btnTemizle");
    m_btnTemizle->setToolTip(QStringLiteral("Temizle (F3)"));
    m_btnOnceki = new QPushButton(QStringLiteral("<"), this);
    m_btnOnceki->setObjectName("btnOnceki");
    m_btnOnceki->setToolTip(QStringLiteral("Önceki Aramalar"));
    m_btnOnceki->setFixedWidth(32);
    m_btnGorunum = new QPushButton(QStringLiteral("Katalog Görünüm"), this);
    m_btnGorunum->setObjectName("btnGorunum");
    m_btnGorunum->setProperty("tag", 0);
    m_btnGorunum->hide(); // the edition preset shows it
    for (QPushButton *d : {m_btnOnceki, m_btnBul, m_btnTemizle, m_btnGorunum})
        dugmeler->addWidget(d);
    izgara->addLayout(dugmeler, 3, 3, 1, 2);
    izgara->setColumnStretch(6, 1);

    connect(m_btnBul, &QPushButton::clicked, this, &AramaPaneli::bulIstendi);
    connect(m_btnTemizle, &QPushButton::clicked, this, &AramaPaneli::temizleIstendi);
    connect(m_btnOnceki, &QPushButton::clicked, this, &AramaPaneli::oncekiIstendi);
    connect(m_btnGorunum, &QPushButton::clicked, this, &AramaPaneli::gorunumIstendi);
    // Both handlers reload a dependent list, so index changes made in code on these two lists
    // reload it as well.
    connect(m_cmbAracMarka, &QComboBox::currentIndexChanged, this, &AramaPaneli::cmbAracMarkaPropertiesChange);
    connect(m_cmbAna, &QComboBox::currentIndexChanged, this, &AramaPaneli::cmbAnaPropertiesChange);

    // The filter gives these controls Enter-to-search when m_enterIleAra is set.
    for (QWidget *kontrol : std::initializer_list<QWidget *>{m_edtHizliArama, m_cmbAracMarka, m_cmbModel, m_cmbDurum,
                                                            m_cmbMarka, m_cmbAna, m_cmbAlt1, m_cmbAlt2, m_chkKmp,
                                                            m_chkYeni})
        kontrol->installEventFilter(this);
}

QComboBox *AramaPaneli::liste(const char *ad, const QString &etiket, int genislik, QGridLayout *izgara, int satir,
                              int sutun)
{
    auto *kutu = new QComboBox(this);
    kutu->setObjectName(ad);
    kutu->setMinimumWidth(genislik);
    kutu->setMaxVisibleItems(25);
    auto *yazi = new QLabel(etiket, this);
    yazi->setBuddy(kutu);
    izgara->addWidget(yazi, satir, sutun);
    izgara->addWidget(kutu, satir + 1, sutun);
    return kutu;
}

bool AramaPaneli::eventFilter(QObject *nesne, QEvent *olay)
{
    // Enter and Return are swallowed whenever m_enterIleAra is on, even when Bul is disabled and
    // nothing is emitted.
    if (olay->type() == QEvent::KeyPress && m_enterIleAra) {
        const int tus = static_cast<QKeyEvent *>(olay)->key();
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
            if (m_btnBul->isEnabled())
                emit bulIstendi();
            return true;
        }
    }
    if (nesne == m_lblTedarikci && olay->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(olay)->button() == Qt::LeftButton) {
        emit tedarikciListesiIstendi();
        return true;
    }
    // Selects the whole quick-search text on a double click instead of one word.
    if (olay->type() == QEvent::MouseButtonDblClick && nesne == m_edtHizliArama) {
        m_edtHizliArama->selectAll();
        return true;
    }
    return QWidget::eventFilter(nesne, olay);
}

ListeSecimi AramaPaneli::secim(const QComboBox *liste)
{
    ListeSecimi s;
    s.index = liste->currentIndex();
    // With no selection the value and text stay empty and the index stays -1.
    if (s.index >= 0) {
        s.deger = liste->currentData().toString();
        s.metin = liste->currentText();
    }
    return s;
}

AramaKriterleri AramaPaneli::kriterler() const
{
    AramaKriterleri k;
    k.hizli = m_edtHizliArama->text();
    k.aracMarka = m_cmbAracMarka->currentText();
    k.aracModel = m_cmbModel->currentText();
    // The raw index, so the blank item is 0 and no selection is -1; AramaKriterleri maps it to a
    // state.
    k.stokDurumu = m_cmbDurum->currentIndex();
    k.tedarikci = m_cmbMarka->currentText();
    k.ana = secim(m_cmbAna);
    k.alt1 = secim(m_cmbAlt1);
    k.alt2 = secim(m_cmbAlt2);
    k.kmp = m_chkKmp->isChecked();
    k.yeni = m_chkYeni->isChecked();
    k.muadil = m_edtMuadil->text();
    k.tamamlayici = m_edtTamamlayici->text();
    k.orjinalKodu = m_edtOrjinalKodu->text();
    k.grupKodu = m_edtGrupKodu->text();
    k.ldYedek = m_chkLDYedek->isChecked();
    return k;
}

void AramaPaneli::geriYukle(const TArama &a)
{
    m_edtHizliArama->setText(a.Hizli);
    m_chkKmp->setChecked(a.Kmp);
    m_chkYeni->setChecked(a.Yeni);
    metniSec(m_cmbMarka, a.Tedarikci);
    // Must come before the model: selecting the brand fires cmbAracMarkaPropertiesChange, which
    // clears and reloads the models that the next line selects from.
    metniSec(m_cmbAracMarka, a.AracMarka); // reloads the models
    metniSec(m_cmbModel, a.AracModel);
    // The saved index is set as it stands, so it depends on the list keeping the same state order.
    m_cmbDurum->setCurrentIndex(a.StokDurumu);
    m_edtGrupKodu->setText(a.GrupKodu);
    m_edtOrjinalKodu->setText(a.OrjinalKodu);
}

void AramaPaneli::temizle()
{
    for (QLineEdit *alan : {m_edtHizliArama, m_edtMuadil, m_edtTamamlayici, m_edtGrupKodu, m_edtOrjinalKodu})
        alan->clear();
    // When a brand was selected, setting the list to -1 fires cmbAracMarkaPropertiesChange with an
    // empty text, which clears the models without reloading them.
    m_cmbMarka->setCurrentIndex(-1);
    m_cmbAracMarka->setCurrentIndex(-1);
    for (QCheckBox *kutu : {m_chkKmp, m_chkYeni, m_chkLDYedek})
        kutu->setChecked(false);
    // Setting cmbAna to -1 leaves cmbAlt1 untouched because its handler returns on empty text, so
    // the sub-categories are cleared by hand below.
    for (QComboBox *liste : {m_cmbModel, m_cmbAna, m_cmbDurum, m_cmbAlt2})
        liste->setCurrentIndex(-1);
    m_cmbAlt1->clear();
    m_cmbModel->clear();
}

void AramaPaneli::setMuadil(const QString &anahtar)
{
    m_edtMuadil->setText(anahtar);
}

void AramaPaneli::setTamamlayici(const QString &kodListesi)
{
    m_edtTamamlayici->setText(kodListesi);
}

void AramaPaneli::setTedarikci(const QString &tedarikci)
{
    metniSec(m_cmbMarka, tedarikci);
}

void AramaPaneli::setHizliAramaGenisligi(int genislik)
{
    m_edtHizliArama->setFixedWidth(genislik);
}

void AramaPaneli::actTedarikciLoadExecute()
{
    if (!m_db)
        return;
    // A blank first item lets the supplier be unset; metniSec selects it for an empty text.
    ComboListedenDoldur(m_cmbMarka, QStringList{QString()} + AramaOkumalari::tedarikciler(*m_db));
}

void AramaPaneli::actMarkaLoadExecute()
{
    if (!m_db)
        return;
    const QStringList markalar = AramaOkumalari::aracMarkalari(*m_db);
    // Blocks currentIndexChanged while the brands are refilled, so the fill does not clear and
    // reload the models.
    const QSignalBlocker sessiz(m_cmbAracMarka);
    ComboListedenDoldur(m_cmbAracMarka, QStringList{QString()} + markalar);
}

void AramaPaneli::actAnaKategoriLoadExecute()
{
    if (!m_db)
        return;
    // The query is dereferenced and destroyed at the end of the statement, after the list is
    // filled from it.
    ComboSorgudanDoldur(m_cmbAna, *AramaOkumalari::anaKategoriler(*m_db));
}

void AramaPaneli::cmbAracMarkaPropertiesChange()
{
    m_cmbModel->clear();
    // Left with no selection, and stays empty when the brand is blank since nothing reloads it.
    m_cmbModel->setCurrentIndex(-1);
    if (!m_cmbAracMarka->currentText().isEmpty())
        actModelLoadExecute();
}

void AramaPaneli::actModelLoadExecute()
{
    if (!m_db)
        return;
    ComboListedenDoldur(m_cmbModel, AramaOkumalari::aracModelleri(*m_db, m_cmbAracMarka->currentText()));
}

void AramaPaneli::cmbAnaPropertiesChange()
{
    if (m_cmbAna->currentText().isEmpty())
        return; // the blank item leaves the sub-categories as they are
    m_cmbAlt1->clear();
    m_cmbAlt1->setCurrentIndex(-1);
    actAltKategoriLoadExecute();
}

void AramaPaneli::actAltKategoriLoadExecute()
{
    if (!m_db)
        return;
    // The main category's item data, not its text, is the code passed on; altKategoriler adds the
    // "%" for a prefix match.
    ComboSorgudanDoldur(m_cmbAlt1, *AramaOkumalari::altKategoriler(*m_db, m_cmbAna->currentData().toString()));
}
