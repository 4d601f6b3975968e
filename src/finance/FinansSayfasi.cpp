/*
 * Builds the Finance page as a tab control holding the statement tab and an aging tab that starts
 * hidden, and routes its buttons, double clicks and tab changes to the reads, dialogs and signals
 * behind them. Work that can throw runs through guvenli, which passes any exception to the
 * application's error window, so a failed read does not leave the slot. The password gate rests on
 * two pieces of state: the "tag" property of tabCariHareket, which is 1 once the password is given
 * and 0 again when the page is hidden, and m_kapiBekliyor, which lets only one deferred prompt
 * wait at a time. Printouts are not drawn here: the page fills a rapor::Veri and emits
 * raporIstendi for the shell.
 */
#include "finance/FinansSayfasi.h"

#include "common/DisAdresler.h"
#include "common/Mesajlar.h"
#include "data/Sorgu.h"
#include "finance/CariHareketOkumalari.h"
#include "finance/TFrmFaturaDetay.h"
#include "finance/TfrmNetsisSifre.h"
#include "finance/YaslandirmaOkumalari.h"
#include "finance/YaslandirmaSekmesi.h"
#include "session/Oturum.h"
#include "session/TProgramUser.h"
#include "settings/AyarlarTablosu.h"
#include "settings/TProperties.h"
#include "ui/KabukAc.h"
#include "ui/Simgeler.h"
#include "ui/UygulamaHatasi.h"
#include "ui/WebGorunum.h"
#include "ui/izgara/Izgara.h"
#include "ui/izgara/IzgaraModeli.h"
#include "ui/izgara/IzgaraServisleri.h"

#include <QAction>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <QtDebug>
#include <cmath>

namespace {

// A read-only, right-aligned amount box that starts with 0.0 in the money format, the same text
// toplamlariGoster(0, 0) writes when the statement is emptied.
QLineEdit *tutarKutusu(const char *ad, QWidget *parent)
{
    auto *k = new QLineEdit(parent);
    k->setObjectName(QLatin1String(ad));
    k->setReadOnly(true);
    k->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    k->setMinimumWidth(140);
    k->setText(IzgaraBicimi(ParaBicimi).metin(0.0));
    return k;
}

QPushButton *dugme(const char *ad, const QString &baslik, QWidget *parent)
{
    auto *d = new QPushButton(baslik, parent);
    d->setObjectName(QLatin1String(ad));
    return d;
}

// Hides the busy window however the work ends.
class Bekleme
{
public:
    // repaint() draws the window at once, so it is on screen before the work that follows. A null
    // pencere makes the guard do nothing, which is the case until setBeklemePenceresi has been
    // called.
    explicit Bekleme(QWidget *pencere) : m_pencere(pencere)
    {
        if (m_pencere) {
            m_pencere->show();
            m_pencere->repaint();
        }
    }
    ~Bekleme()
    {
        if (m_pencere)
            m_pencere->hide();
    }
    // Copying is removed, so each shown window is hidden by exactly one destructor.
    Bekleme(const Bekleme &) = delete;
    Bekleme &operator=(const Bekleme &) = delete;

private:
    QWidget *m_pencere;
};

} // namespace

FinansSayfasi::FinansSayfasi(Oturum &oturum, QWidget *parent) : QWidget(parent), m_oturum(oturum)
{
    setObjectName(QStringLiteral("FinansSayfasi"));
    auto *yerlesim = new QVBoxLayout(this);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    m_pgcFinans = new QTabWidget(this);
    m_pgcFinans->setObjectName(QStringLiteral("pgcFinans"));
    yerlesim->addWidget(m_pgcFinans);

    m_tabCariHareket = cariHareketSekmesi();
    m_pgcFinans->addTab(m_tabCariHareket, QStringLiteral("Cari Hareket"));

    // Hidden until the special aging check shows it (ozelYaslandirma).
    m_tabYaslandirma = new QWidget(m_pgcFinans);
    m_tabYaslandirma->setObjectName(QStringLiteral("tabYaslandirma"));
    auto *yaslandirma = new QVBoxLayout(m_tabYaslandirma);
    yaslandirma->setContentsMargins(4, 4, 4, 4);
    m_yaslandirma = new YaslandirmaSekmesi(m_oturum, m_tabYaslandirma);
    yaslandirma->addWidget(m_yaslandirma);
    m_pgcFinans->addTab(m_tabYaslandirma, QStringLiteral("Yaşlandırma Hesaplama"));
    m_pgcFinans->setTabVisible(m_pgcFinans->indexOf(m_tabYaslandirma), false);
    // tabYaslandirmaShow: the tab always shows the current customer's aging.
    connect(m_pgcFinans, &QTabWidget::currentChanged, this, [this](int sira) {
        // isVisible keeps tab changes made while the page is hidden from reading the aging;
        // ozelYaslandirma fills the tab itself and blocks this signal while it does.
        if (m_pgcFinans->widget(sira) == m_tabYaslandirma && isVisible())
            guvenli([this] { YaslandirmaRaporu2(m_oturum.kullanici().CariKodu); });
    });

    // The tab's filter catches its Show event for the password gate, and the page's own filter
    // catches its Hide event to reset the password flag; both are handled in eventFilter.
    m_tabCariHareket->installEventFilter(this);
    installEventFilter(this);
}

QWidget *FinansSayfasi::cariHareketSekmesi()
{
    auto *sekme = new QWidget(m_pgcFinans);
    sekme->setObjectName(QStringLiteral("tabCariHareket"));
    // The password flag starts at 0, meaning not given; sifreBayragi and setSifreBayragi read and
    // write this property.
    sekme->setProperty("tag", 0);
    auto *dis = new QVBoxLayout(sekme);
    dis->setContentsMargins(0, 0, 0, 0);
    // Everything of the tab sits in one container, kept out of sight while the password is
    // asked for.
    m_icerik = new QWidget(sekme);
    m_icerik->setObjectName(QStringLiteral("pnlCariHareket"));
    dis->addWidget(m_icerik);
    auto *yerlesim = new QVBoxLayout(m_icerik);
    yerlesim->setContentsMargins(4, 4, 4, 4);

    auto *ust = new QHBoxLayout;
    auto *btnCariHesap = dugme("btnCariHesap", QStringLiteral("Cari Hesap Getir"), m_icerik);
    btnCariHesap->setIcon(Simgeler::simge(QStringLiteral("system-search")));
    auto *btnCariPrint = dugme("btnCariPrint", QStringLiteral("Cari Hesap Yazdır"), m_icerik);
    btnCariPrint->setIcon(Simgeler::simge(QStringLiteral("document-print")));
    auto *btnOncekiSene = dugme("btnOncekiSene", QStringLiteral("Önceki Sene "), m_icerik);
    btnOncekiSene->setIcon(Simgeler::simge(QStringLiteral("document-print")));
    m_btnYaslandirma = dugme("btnYaslandirma", QStringLiteral("Yaşlandırma Hesapla"), m_icerik);
    m_btnYaslandirma->setIcon(Simgeler::simge(QStringLiteral("accessories-calculator")));
    for (QPushButton *d : {btnCariHesap, btnCariPrint, btnOncekiSene, m_btnYaslandirma})
        ust->addWidget(d);
    ust->addStretch();
    yerlesim->addLayout(ust);

    m_pnlAylikCari = new QWidget(m_icerik);
    m_pnlAylikCari->setObjectName(QStringLiteral("pnlAylikCari"));
    auto *aylik = new QVBoxLayout(m_pnlAylikCari);
    aylik->setContentsMargins(0, 0, 0, 0);
    m_aylikBorc = new Izgara(m_pnlAylikCari);
    m_aylikBorc->gorunum()->setObjectName(QStringLiteral("grdAylikBorcView"));
    KolonEkle(*m_aylikBorc, QStringLiteral("Tarih Aralığı"), QStringLiteral("SURE"), 200);
    ParaKolonuEkle(*m_aylikBorc, QStringLiteral("Borç"), QStringLiteral("BORCT"), 130);
    m_aylikBorc->setFixedHeight(130);
    aylik->addWidget(m_aylikBorc);
    // The monthly debt panel starts with the session's setting; ekranAyarlariniUygula can change
    // its visibility later.
    m_pnlAylikCari->setVisible(m_oturum.ayarlar().AylikBorcGoster);
    yerlesim->addWidget(m_pnlAylikCari);

    m_hareketler = new Izgara(m_icerik);
    QTableView *gorunum = m_hareketler->gorunum();
    gorunum->setObjectName(QStringLiteral("grdCarihareketView"));
    gorunum->horizontalHeader()->setFixedHeight(40);
    KolonEkle(*m_hareketler, QStringLiteral("Tarih"), QStringLiteral("TARIH"), 90);
    // Column 0 is the Tarih column just added; for Vade Tarihi the index that KolonEkle returns is
    // used instead of a fixed number.
    m_hareketler->model()->setKolonBicimi(0, IzgaraBicimi(QStringLiteral("dd.MM.yyyy")));
    KolonEkle(*m_hareketler, QStringLiteral("Belge No"), QStringLiteral("BELGE_NO"), 130);
    KolonEkle(*m_hareketler, QStringLiteral("Açıklama"), QStringLiteral("ACIKLAMA"), 240);
    KolonEkle(*m_hareketler, QStringLiteral("Plasiyer Kodu"), QStringLiteral("PLASIYER_KODU"), 90);
    const int vade = KolonEkle(*m_hareketler, QStringLiteral("Vade Tarihi"), QStringLiteral("VADE_TARIHI"), 90);
    m_hareketler->model()->setKolonBicimi(vade, IzgaraBicimi(QStringLiteral("dd.MM.yyyy")));
    ParaKolonuEkle(*m_hareketler, QStringLiteral("Borç"), QStringLiteral("BORC"), 120);
    ParaKolonuEkle(*m_hareketler, QStringLiteral("Alacak"), QStringLiteral("ALACAK"), 120);
    ParaKolonuEkle(*m_hareketler, QStringLiteral("Bakiye"), QStringLiteral("BAKIYE"), 120);
    IzgaraKolonu ebelge;
    ebelge.alan = QStringLiteral("EBELGE");
    ebelge.baslik = QStringLiteral("E-Belge");
    ebelge.genislik = 60;
    ebelge.baslikHizalama = Qt::AlignCenter;
    ebelge.yalnizSimge = true;
    // Only the value "Getir" gets the print icon, its text and its tooltip; any other value leaves
    // the cell empty. The double-click handler checks the same value before opening the electronic
    // document.
    ebelge.simge = [](const QVariant &d) { return d.toString() == QLatin1String("Getir") ? Simgeler::yazdir() : QPixmap(); };
    ebelge.simgeMetni = [](const QVariant &d) { return d.toString() == QLatin1String("Getir") ? QStringLiteral("Yazdır") : QString(); };
    ebelge.hucreIpucu = [](const IzgaraSatiri &s) {
        return s.deger(QStringLiteral("EBELGE")).toString() == QLatin1String("Getir") ? QStringLiteral("Yazdır") : QString();
    };
    m_hareketler->kolonEkle(ebelge);
    IzgaraKolonu kargo;
    kargo.alan = QStringLiteral("KARGO");
    kargo.baslik = QStringLiteral("Kargo Nerede");
    kargo.genislik = 95;
    // Shown in the edition whose shipments the carrier's tracking page knows.
    kargo.gorunur = m_oturum.ayarlar().CompanyBr() == QLatin1String(TFrmFaturaDetay::KargoNeredeSurumu);
    m_hareketler->kolonEkle(kargo);
    // These columns are never shown but carry row values for the double-click handler: UUID and
    // TIP build the electronic-document address, KARGOHTML is the tracking address and
    // HAREKET_TURU picks the rows that open an invoice.
    for (const char *alan : {"UUID", "TIP", "KARGOHTML", "HAREKET_TURU"}) {
        IzgaraKolonu gizli;
        gizli.alan = QLatin1String(alan);
        gizli.gorunur = false;
        m_hareketler->kolonEkle(gizli);
    }
    yerlesim->addWidget(m_hareketler, 1);

    // One popup command on both grids: the statement to Excel.
    QAction *excel = m_hareketler->excelAktarEkle();
    excel->setObjectName(QStringLiteral("mmCariHareket"));
    // With ActionsContextMenu the view's right-click menu lists the view's actions, so the Excel
    // action of the statement grid also appears on the monthly grid.
    m_aylikBorc->gorunum()->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_aylikBorc->gorunum()->addAction(excel);

    auto *alt = new QHBoxLayout;
    alt->addStretch();
    m_numBorcToplami = tutarKutusu("numBorcToplami", m_icerik);
    m_numAlacakToplami = tutarKutusu("numAlacakToplami", m_icerik);
    alt->addWidget(new QLabel(QStringLiteral("Borç Toplamı"), m_icerik));
    alt->addWidget(m_numBorcToplami);
    alt->addWidget(new QLabel(QStringLiteral("Alacak Toplamı"), m_icerik));
    alt->addWidget(m_numAlacakToplami);
    // The title starts as "Alacak Bakiye", the one toplamlariGoster sets for a zero balance.
    m_grpBakiye = new QGroupBox(QStringLiteral("Alacak Bakiye"), m_icerik);
    m_grpBakiye->setObjectName(QStringLiteral("grpBakiye"));
    auto *bakiye = new QHBoxLayout(m_grpBakiye);
    bakiye->setContentsMargins(4, 2, 4, 2);
    m_numBakiye = tutarKutusu("numBakiye", m_grpBakiye);
    QFont kalin = m_numBakiye->font();
    kalin.setBold(true);
    m_numBakiye->setFont(kalin);
    bakiye->addWidget(m_numBakiye);
    alt->addWidget(m_grpBakiye);
    yerlesim->addLayout(alt);

    connect(btnCariHesap, &QPushButton::clicked, this, &FinansSayfasi::btnCariHesapClick);
    connect(btnCariPrint, &QPushButton::clicked, this, &FinansSayfasi::btnCariPrintClick);
    connect(btnOncekiSene, &QPushButton::clicked, this, &FinansSayfasi::btnOncekiSeneClick);
    connect(m_btnYaslandirma, &QPushButton::clicked, this,
            [this] { guvenli([this] { YaslandirmaRaporu(m_oturum.kullanici().CariKodu); }); });
    connect(gorunum, &QTableView::doubleClicked, this, &FinansSayfasi::grdCarihareketViewCellDblClick);
    return sekme;
}

// Catches every exception, not only std::exception, and hands it to UygulamaHatasi; the caller
// then goes on as if the work had returned.
template <typename F>
void FinansSayfasi::guvenli(F &&is)
{
    try {
        is();
    } catch (...) {
        UygulamaHatasi(this, std::current_exception());
    }
}

bool FinansSayfasi::eventFilter(QObject *nesne, QEvent *olay)
{
    // Events from the window system, such as restoring a minimised window, are spontaneous and
    // pass untouched, so only showings Qt makes itself (a tab switch, the page being shown) reach
    // the password gate.
    if (olay->spontaneous())
        return QWidget::eventFilter(nesne, olay);
    if (nesne == m_tabCariHareket && olay->type() == QEvent::Show && !m_kapiBekliyor) {
        // The prompt runs once the tab is on screen, not inside its showing.
        m_kapiBekliyor = true;
        // Until the queued call runs, m_kapiBekliyor drops further Show events of the tab, so two
        // showings in one pass of the event loop give one prompt.
        QTimer::singleShot(0, this, [this] {
            m_kapiBekliyor = false;
            // The tab may have been left before the queued call runs; then nothing is asked.
            if (m_tabCariHareket->isVisible())
                tabCariHareketShow();
        });
    } else if (nesne == this && olay->type() == QEvent::Hide) {
        // Leaving the page sets the flag back to 0, so the next visit asks again.
        tabFinansHide();
    }
    // The base result is always returned, so no event is swallowed here.
    return QWidget::eventFilter(nesne, olay);
}

// A missing or non-numeric property reads as 0, that is, the password not given.
int FinansSayfasi::sifreBayragi() const
{
    return m_tabCariHareket->property("tag").toInt();
}

void FinansSayfasi::setSifreBayragi(int deger)
{
    m_tabCariHareket->setProperty("tag", deger);
}

void FinansSayfasi::btnFinansClick()
{
    // The flag is reset before anything else, so the prompt comes again even when the tab is
    // already open.
    setSifreBayragi(0);
    const int sira = m_pgcFinans->indexOf(m_tabCariHareket);
    if (!m_pgcFinans->isTabVisible(sira))
        return; // the other lists of the page are not offered yet
    // setCurrentWidget on the tab already in front makes no Show event, so the gate is queued here
    // directly, the same deferred way eventFilter does it.
    if (m_pgcFinans->currentWidget() == m_tabCariHareket && m_tabCariHareket->isVisible())
        QTimer::singleShot(0, this, [this] {
            if (m_tabCariHareket->isVisible())
                tabCariHareketShow();
        }); // entered again while in front: asked again, as a fresh showing would
    else
        m_pgcFinans->setCurrentWidget(m_tabCariHareket);
}

void FinansSayfasi::tabFinansHide()
{
    setSifreBayragi(0);
}

void FinansSayfasi::tabCariHareketShow()
{
    // Representatives (Plasiyermi), a session without IsHesapPassword and a visit that already
    // gave the password pass without a prompt.
    if (m_oturum.kullanici().Plasiyermi || !m_oturum.ayarlar().IsHesapPassword || sifreBayragi() == 1)
        return;
    // The statement stays out of sight until the password is given.
    m_icerik->hide();
    // The prompt is modal. On success the flag becomes 1 and the content is shown; on failure the
    // content is shown again, the flag stays 0 so the next showing asks again, and the page asks
    // to go back to the search page.
    if (IslemSorgu()) {
        setSifreBayragi(1);
        m_icerik->show();
        return;
    }
    m_icerik->show();
    emit aramaSayfasinaDonulmeli();
}

bool FinansSayfasi::IslemSorgu()
{
    TfrmNetsisSifre sifre(m_oturum, this);
    // Any other close of the dialog counts as no password.
    return sifre.exec() == QDialog::Accepted;
}

void FinansSayfasi::toplamlariGoster(double borc, double alacak)
{
    const IzgaraBicimi bicim(ParaBicimi);
    m_numBorcToplami->setText(bicim.metin(borc));
    m_numAlacakToplami->setText(bicim.metin(alacak));
    // Worked cases: borc 100.01, alacak 100 gives fark 0.01, shown as "Borç Bakiye" 0.01; borc
    // 100, alacak 250.50 gives fark -150.50, shown as "Alacak Bakiye" 150.50; borc 100, alacak
    // 100.004 gives fark -0.004, shown as "Alacak Bakiye" 0.
    const double fark = borc - alacak;
    // Kuruş rounding decides the side: a remainder below half a kuruş is no debt.
    if (fark >= 0.005) {
        m_grpBakiye->setTitle(QStringLiteral("Borç Bakiye"));
        m_numBakiye->setText(bicim.metin(fark));
    } else {
        m_grpBakiye->setTitle(QStringLiteral("Alacak Bakiye"));
        // A small positive fark such as 0.003 is below the debt threshold but also under half a
        // kuruş, so 0.0 is written rather than -0.003.
        m_numBakiye->setText(bicim.metin(std::abs(fark) < 0.005 ? 0.0 : -fark));
    }
}

void FinansSayfasi::hareketleriTemizle()
{
    // Closes the statement's model and writes zero totals, which also puts the title back to
    // "Alacak Bakiye".
    m_hareketler->model()->kapat();
    toplamlariGoster(0, 0);
}

void FinansSayfasi::musteriSecildi()
{
    hareketleriTemizle();
    // The monthly grid is closed as well; neither grid is loaded again until "Cari Hesap Getir" is
    // pressed.
    m_aylikBorc->model()->kapat();
}

void FinansSayfasi::btnCariHesapClick()
{
    const QString cari = m_oturum.kullanici().CariKodu;
    guvenli([&] {
        // The guard lives inside the guarded work, so when a read throws, its destructor hides the
        // busy window while the stack unwinds, before guvenli shows the error.
        Bekleme bekleme(m_bekleme);
        IzgaraModeli *model = m_hareketler->model();
        model->ac(CariHareketOkumalari::cariHareketSorgusu(m_oturum.dbSirket(), cari));
        // Called before rowCount, whose value the empty check and the index of the last row rest
        // on.
        model->hepsiniGetir();
        if (model->rowCount() == 0) {
            hareketleriTemizle();
        } else {
            // The latest movement, with the balance it leaves, is the row in view.
            const QModelIndex son = model->index(model->rowCount() - 1, 0);
            m_hareketler->gorunum()->setCurrentIndex(son);
            m_hareketler->gorunum()->scrollTo(son);
            // A failure to read the TBORC and TALACAK outputs only shows a warning: the loaded
            // rows stay, and the monthly debt is still read, since this exception does not reach
            // guvenli.
            try {
                const Sorgu *q = model->sorgu();
                toplamlariGoster(q->cikti(QStringLiteral("TBORC")).toDouble(), q->cikti(QStringLiteral("TALACAK")).toDouble());
            } catch (const std::exception &e) {
                MesajGoster(QStringLiteral("Hata : ") + QString::fromUtf8(e.what()), MesajTuru::Dikkat);
            }
        }
        // The monthly read follows the session's AylikBorcGoster setting, not the panel's current
        // visibility.
        if (m_oturum.ayarlar().AylikBorcGoster)
            m_aylikBorc->model()->ac(CariHareketOkumalari::aylikBorcSorgusu(m_oturum.dbSirket(), cari));
    });
}

void FinansSayfasi::btnCariPrintClick()
{
    CariHesapYazdir(m_oturum.kullanici().CariKodu);
}

void FinansSayfasi::CariHesapYazdir(const QString &cariKod)
{
    guvenli([&] {
        const CariHareketOkumalari::Dokum d = CariHareketOkumalari::cariHareketDokumu(m_oturum.dbSirket(), cariKod);
        // A statement without rows is not printed and gives no message, unlike last year's
        // statement.
        if (d.satirlar.isEmpty())
            return;
        rapor::Veri veri;
        veri.satirlar = d.satirlar;
        // Bakiye is debt minus credit, for example 1200 - 450 = 750; it is negative when the
        // credit is larger. Name and address come from the read, so any customer code can be
        // printed, not only the session's.
        veri.degiskenler = {{QStringLiteral("FirmaUnvan"), m_oturum.ayarlar().FirmaUnvan},
                            {QStringLiteral("CariKod"), cariKod},
                            {QStringLiteral("CariIsim"), d.isim},
                            {QStringLiteral("CariAdres"), d.adres},
                            {QStringLiteral("CariIL"), d.il},
                            {QStringLiteral("CariILCE"), d.ilce},
                            {QStringLiteral("CariTEL"), d.tel},
                            {QStringLiteral("ToplamBorc"), d.toplamBorc},
                            {QStringLiteral("ToplamAlacak"), d.toplamAlacak},
                            {QStringLiteral("Bakiye"), d.toplamBorc - d.toplamAlacak}};
        emit raporIstendi(FinansRaporu::CariHareket, veri);
    });
}

void FinansSayfasi::btnOncekiSeneClick()
{
    const TProgramUser &k = m_oturum.kullanici();
    guvenli([&] {
        // Name, address and phone come from the session's user k, not from the read; an empty year
        // gives a positive message instead of a printout.
        const QList<QVariantMap> satirlar = CariHareketOkumalari::oncekiSeneHareketleri(m_oturum.dbSirket(), k.CariKodu);
        if (satirlar.isEmpty()) {
            MesajGoster(QStringLiteral("Önceki seneden cari hareketi bulunmamaktadır."), MesajTuru::Olumlu);
            return;
        }
        // The totals come from a separate read and fill the same variables as the current
        // statement, so both use the CariHareket layout.
        const auto [borc, alacak] = CariHareketOkumalari::oncekiSeneToplami(m_oturum.dbSirket(), k.CariKodu);
        rapor::Veri veri;
        veri.satirlar = satirlar;
        veri.degiskenler = {{QStringLiteral("FirmaUnvan"), m_oturum.ayarlar().FirmaUnvan},
                            {QStringLiteral("CariKod"), k.CariKodu},
                            {QStringLiteral("CariIsim"), k.Cariisim},
                            {QStringLiteral("CariAdres"), k.CariAdres},
                            {QStringLiteral("CariIL"), k.CariIl},
                            {QStringLiteral("CariILCE"), k.CariIlce},
                            {QStringLiteral("CariTEL"), k.CariTel},
                            {QStringLiteral("ToplamBorc"), borc},
                            {QStringLiteral("ToplamAlacak"), alacak},
                            {QStringLiteral("Bakiye"), borc - alacak}};
        emit raporIstendi(FinansRaporu::CariHareket, veri);
    });
}

void FinansSayfasi::grdCarihareketViewCellDblClick(const QModelIndex &hucre)
{
    if (!hucre.isValid())
        return;
    IzgaraModeli *model = m_hareketler->model();
    const int satir = hucre.row();
    // The field name is compared in upper case, so the checks below do not depend on the case in
    // which the column was named.
    const QString alan = model->kolon(hucre.column()).alan.toUpper();
    const auto deger = [&](const char *ad) { return model->deger(satir, QLatin1String(ad)).toString(); };
    if (alan == QLatin1String("EBELGE")) {
        // Only a cell showing "Getir" opens the document, at an address built from the customer ID
        // and the row's hidden UUID and TIP values.
        if (deger("EBELGE") == QLatin1String("Getir"))
            KabukAc(DisAdresler::eBelgeAdresi(m_oturum.ayarlar().MusteriID, deger("UUID"), deger("TIP")));
        return;
    }
    if (alan == QLatin1String("KARGO")) {
        if (deger("KARGO") != QLatin1String("Getir"))
            return;
        // The address comes from the database: only a web address is handed to the browser.
        if (const std::optional<QUrl> adres = webAdresi(deger("KARGOHTML")))
            KabukAc(*adres);
        else
            qWarning() << "Kargo takip adresi açılmadı (web adresi değil):" << deger("KARGOHTML");
        return;
    }
    // Indexes 0 to 7 are the eight statement columns from Tarih to Bakiye; EBELGE and KARGO come
    // after them and are handled above. Only rows whose HAREKET_TURU is "B" or "C" open the
    // invoice detail.
    if (hucre.column() < 8) {
        const QString tur = deger("HAREKET_TURU");
        if (tur == QLatin1String("B") || tur == QLatin1String("C"))
            faturaDetayiAc(satir);
    }
}

void FinansSayfasi::faturaDetayiAc(int satir)
{
    IzgaraModeli *model = m_hareketler->model();
    TFrmFaturaDetay detay(m_oturum, this);
    detay.FaturaNo = model->deger(satir, QStringLiteral("BELGE_NO")).toString();
    detay.CariKodu = m_oturum.kullanici().CariKodu;
    detay.fTarih = CariHareketOkumalari::zamanDegeri(model->deger(satir, QStringLiteral("TARIH")));
    // The name comes from the source set with setMusteriAdiKaynagi when there is one, otherwise
    // from the session's user.
    detay.setCariIsim(m_musteriAdi ? m_musteriAdi() : m_oturum.kullanici().Cariisim);
    // Signal-to-signal connection: printouts the invoice detail asks for leave through the page's
    // own raporIstendi; the dialog lives on the stack, so the connection ends when exec returns.
    connect(&detay, &TFrmFaturaDetay::raporIstendi, this, &FinansSayfasi::raporIstendi);
    detay.exec();
}

void FinansSayfasi::ekranAyarlariniUygula(const EkranAyarlari &e)
{
    // Only the visibility of the monthly debt panel follows these settings.
    m_pnlAylikCari->setVisible(e.aylikCariGorunur);
}

// The :: calls the free function of the same name that takes the session; without it the name
// would resolve to this member.
void FinansSayfasi::YaslandirmaRaporu(const QString &cariKod)
{
    // No debt: the positive message is shown and nothing is printed.
    if (const std::optional<rapor::Veri> veri = ::YaslandirmaRaporu(m_oturum, cariKod))
        emit raporIstendi(FinansRaporu::Yaslandirma, *veri);
}

bool FinansSayfasi::YaslandirmaRaporu2(const QString &cariKod)
{
    // The result is the aging tab's own answer from yukle, passed on unchanged.
    return m_yaslandirma->yukle(cariKod);
}

bool FinansSayfasi::ozelYaslandirma()
{
    // Without OzelYaslandirma the tab stays hidden and nothing is read.
    if (!m_oturum.ayarlar().OzelYaslandirma)
        return false;
    // The tab is made visible before the read, so it stays visible even when the read returns
    // false; it is then just not brought to front.
    m_pgcFinans->setTabVisible(m_pgcFinans->indexOf(m_tabYaslandirma), true);
    // The blocker lasts to the end of the function, so neither the read nor setCurrentWidget lets
    // the currentChanged handler read the aging a second time; other listeners of the tab control
    // miss these signals too.
    const QSignalBlocker sessiz(m_pgcFinans); // filled once here, not again by the tab change
    if (!YaslandirmaRaporu2(m_oturum.kullanici().CariKodu))
        return false;
    m_pgcFinans->setCurrentWidget(m_tabYaslandirma);
    return true;
}
