/*
 * Shows, read-only, every basket that holds one stock code. The constructor only lays out the grid
 * columns and the "Tamam" button, and nothing is read there; yukle must be called afterwards to
 * fill the grid from SepetOkumalari::urunSepetleri for the stock code given at construction, on
 * the session's application database.
 */
#include "orders/TfrmUrunSepetListesi.h"

#include "orders/SepetOkumalari.h"
#include "data/Sorgu.h"
#include "session/Oturum.h"
#include "ui/UygulamaHatasi.h"
#include "ui/izgara/Izgara.h"
#include "ui/izgara/IzgaraModeli.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

TfrmUrunSepetListesi::TfrmUrunSepetListesi(Oturum &oturum, const QString &stokKodu, QWidget *parent)
    : QDialog(parent), m_oturum(oturum), m_stokKodu(stokKodu)
{
    setObjectName("TfrmUrunSepetListesi");
    setWindowTitle(QStringLiteral("Stok SepetListesi"));
    resize(1160, 420);
    auto *dikey = new QVBoxLayout(this);
    m_izgara = new Izgara(this);
    m_izgara->gorunum()->setObjectName("grdUrunSepetView");
    // Each entry gives the result field, its header, its width and a format pattern. KAYIT_ZAMANI
    // shows as day.month.year hour:minute, and MIKTAR is grouped in thousands with up to two
    // decimals.
    const struct
    {
        const char *alan;
        const char *baslik;
        int genislik;
        const char *bicim;
    } kolonlar[] = {{"KAYIT_ZAMANI", "Tarih", 120, "dd.MM.yyyy HH:mm"},
                    {"STOK_KODU", "Stok Kodu", 120, ""},
                    {"STOK_ADI", "Stok Adı", 200, ""},
                    {"CARI_ISIM", "Cari İsim", 220, ""},
                    {"MIKTAR", "Miktarı", 64, "#,##0.##"},
                    {"TERMINAL_NO", "Terminal No", 76, ""},
                    {"KAYIT_ID", "Kaydeden", 80, ""},
                    {"PLASIYERMI", "Plasiyermi", 70, ""},
                    {"SP_NOT", "Not", 160, ""}};
    // Columns are added to the grid one by one in the array's order.
    for (const auto &k : kolonlar) {
        IzgaraKolonu kolon;
        kolon.alan = QLatin1String(k.alan);
        // Headers hold Turkish letters (Stok Adı, Cari İsim), so they are read as UTF-8, while
        // field names are plain ASCII and go through QLatin1String.
        kolon.baslik = QString::fromUtf8(k.baslik);
        kolon.genislik = k.genislik;
        kolon.bicim = IzgaraBicimi(k.bicim);
        m_izgara->kolonEkle(kolon);
    }
    // Stretch factor 1 gives the grid all the extra height, leaving the button row at its natural
    // size.
    dikey->addWidget(m_izgara, 1);
    auto *alt = new QHBoxLayout;
    alt->addStretch(1);
    auto *tamam = new QPushButton(QStringLiteral("Tamam"), this);
    tamam->setObjectName("btnTamam");
    // Default button, so Enter closes the dialog through accept.
    tamam->setDefault(true);
    connect(tamam, &QPushButton::clicked, this, &QDialog::accept);
    alt->addWidget(tamam);
    dikey->addLayout(alt);
}

void TfrmUrunSepetListesi::yukle()
{
    try {
        m_izgara->model()->ac(SepetOkumalari::urunSepetleri(m_oturum.dbSirket(), m_stokKodu));
    } catch (...) {
        // Every exception, not only a database one, is handed to the program's error window; the
        // dialog stays open.
        UygulamaHatasi(this, std::current_exception());
    }
}
