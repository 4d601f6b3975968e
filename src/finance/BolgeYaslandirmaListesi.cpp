/*
 * Builds the region aging list widget: a refresh button, a grid with customer, representative and
 * money columns plus six age-band columns and their totals, a two-action row menu, and a
 * six-button navigator below the grid. The refresh handler binds the logged-in user's
 * representative code into the region query and opens it in the grid's model. The row menu reads
 * CARI_KOD of the focused row through odaktakiCari and emits it by signal. The navigator buttons
 * only move the grid's current index, so they act on whatever the last refresh loaded.
 */
#include "finance/BolgeYaslandirmaListesi.h"

#include "common/SurecBayraklari.h"
#include "data/Sorgu.h"
#include "finance/YaslandirmaOkumalari.h"
#include "session/Oturum.h"
#include "session/TProgramUser.h"
#include "ui/izgara/Izgara.h"
#include "ui/izgara/IzgaraModeli.h"
#include "ui/izgara/IzgaraServisleri.h"

#include <QAction>
#include <QHeaderView>
#include <climits>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Display format shared by every total set up in the constructor: the balance and the six band
// totals.
const QString ToplamBicimi = QStringLiteral("###,###,##0.00");

// The navigator's buttons: object name, text, tooltip, rows moved (INT_MIN first, INT_MAX last;
// 0 a page).
struct Gezinme
{
    const char *ad, *metin, *ipucu;
    int adim;
};
// Array order is the left-to-right order of the buttons under the grid.
constexpr Gezinme Gezinmeler[] = {
    {"btnYasIlk", "|◀", "İlk kayıt", INT_MIN},   {"btnYasOncekiSayfa", "◀◀", "Önceki sayfa", -1000},
    {"btnYasOnceki", "◀", "Önceki kayıt", -1},    {"btnYasSonraki", "▶", "Sonraki kayıt", 1},
    {"btnYasSonrakiSayfa", "▶▶", "Sonraki sayfa", 1000}, {"btnYasSon", "▶|", "Son kayıt", INT_MAX},
};

} // namespace

BolgeYaslandirmaListesi::BolgeYaslandirmaListesi(Oturum &oturum, QWidget *parent) : QWidget(parent), m_oturum(oturum)
{
    setObjectName(QStringLiteral("BolgeYaslandirmaListesi"));
    auto *dikey = new QVBoxLayout(this);
    dikey->setContentsMargins(4, 4, 4, 4);

    auto *ust = new QHBoxLayout;
    m_btnYaslandirmaYenile = new QPushButton(QStringLiteral("Yenile"), this);
    m_btnYaslandirmaYenile->setObjectName(QStringLiteral("btnYaslandirmaYenile"));
    connect(m_btnYaslandirmaYenile, &QPushButton::clicked, this, &BolgeYaslandirmaListesi::btnYaslandirmaYenileClick);
    ust->addWidget(m_btnYaslandirmaYenile);
    ust->addStretch(1);
    dikey->addLayout(ust);

    m_izgara = new Izgara(this);
    m_izgara->setObjectName(QStringLiteral("grdYaslandirma"));
    QTableView *gorunum = m_izgara->gorunum();
    gorunum->setObjectName(QStringLiteral("grdYaslandirmaView"));
    KolonEkle(*m_izgara, QStringLiteral("Bölge"), QStringLiteral("KOD_ACIKLAMA"), 90);
    KolonEkle(*m_izgara, QStringLiteral("Plasiyer Kodu"), QStringLiteral("PLASIYER_KODU"), 95);
    KolonEkle(*m_izgara, QStringLiteral("İl"), QStringLiteral("IL"), 80);
    KolonEkle(*m_izgara, QStringLiteral("İlçe"), QStringLiteral("ILCE"), 90);
    KolonEkle(*m_izgara, QStringLiteral("Cari Kod"), QStringLiteral("CARI_KOD"), 65);
    KolonEkle(*m_izgara, QStringLiteral("Cari İsim"), QStringLiteral("CARI_ISIM"), 200);
    KolonEkle(*m_izgara, QStringLiteral("Koşul Kodu"), QStringLiteral("KOSUL_KODU"), 80);
    // KolonEkle returns the new column's index; it is kept so the format below is set on exactly
    // this column.
    const int vade = KolonEkle(*m_izgara, QStringLiteral("Vade"), QStringLiteral("VADE"), 45);
    m_izgara->model()->setKolonBicimi(vade, QStringLiteral(",0.;-,0."));
    ParaKolonuEkle(*m_izgara, QStringLiteral("Bakiye"), QStringLiteral("BAKIYE"), 95);
    KolonEkle(*m_izgara, QStringLiteral("Kilit"), QStringLiteral("KILIT"), 45);
    // Each pair is a header label and the result column it shows; the second entry is reused below
    // as the field name of that band's total.
    const char *bantlar[][2] = {{"[-60..0]", "S1"},   {"[1..15]", "S2"},  {"[16..30]", "S3"},
                                {"[31..45]", "S4"},   {"[46..90]", "S5"}, {"[91..9999]", "S6"}};
    for (const auto &b : bantlar)
        ParaKolonuEkle(*m_izgara, QString::fromUtf8(b[0]), QLatin1String(b[1]), 78);
    // Totals are added after all columns: BAKIYE first, then S1 to S6 in array order.
    ToplamEkle(*m_izgara, QStringLiteral("BAKIYE"), QString(), ToplamTuru::Toplam, ToplamBicimi);
    for (const auto &b : bantlar)
        ToplamEkle(*m_izgara, QLatin1String(b[1]), QString(), ToplamTuru::Toplam, ToplamBicimi);

    // ppExcelPivot3: the row menu.
    auto *cariHareket = new QAction(QStringLiteral("Cari Hareket Göster"), gorunum);
    cariHareket->setObjectName(QStringLiteral("mmCariHareketGster"));
    // With no focused row, odaktakiCari returns an empty text and no signal is emitted, so
    // listeners never receive an empty code.
    connect(cariHareket, &QAction::triggered, this, [this] {
        if (const QString kod = odaktakiCari(); !kod.isEmpty())
            emit cariHareketIstendi(kod);
    });
    auto *yaslandirma = new QAction(QStringLiteral("Yaşlandırma Göster"), gorunum);
    yaslandirma->setObjectName(QStringLiteral("mmYalandrmaGster"));
    connect(yaslandirma, &QAction::triggered, this, [this] {
        if (const QString kod = odaktakiCari(); !kod.isEmpty())
            emit yaslandirmaIstendi(kod);
    });
    gorunum->addAction(cariHareket);
    gorunum->addAction(yaslandirma);
    m_izgara->excelAktarEkle();
    dikey->addWidget(m_izgara, 1);

    // The navigator under the grid.
    auto *alt = new QHBoxLayout;
    for (const Gezinme &g : Gezinmeler) {
        auto *dugme = new QToolButton(this);
        dugme->setObjectName(QLatin1String(g.ad));
        dugme->setText(QString::fromUtf8(g.metin));
        dugme->setToolTip(QString::fromUtf8(g.ipucu));
        const int adim = g.adim;
        // Capturing adim by value gives each lambda its own step; passing this as the context
        // drops the connection when the widget is destroyed.
        connect(dugme, &QToolButton::clicked, this, [this, adim] {
            IzgaraModeli *model = m_izgara->model();
            QTableView *v = m_izgara->gorunum();
            // For the last-record button the model is asked to fetch everything before the row
            // count is read, so the target is the final row after that call.
            if (adim == INT_MAX)
                model->hepsiniGetir();
            const int satirlar = model->rowCount();
            if (satirlar == 0)
                return;
            // With no current index, row() is -1; qMax turns that into row 0 as the starting
            // point.
            const int simdiki = qMax(0, v->currentIndex().row());
            // A page is the number of default-height rows that fit in the viewport, at least 1;
            // for example, a 300 px viewport with 30 px rows gives 10.
            const int sayfa = qMax(1, v->viewport()->height() / qMax(1, v->verticalHeader()->defaultSectionSize()));
            // Example with 50 rows, current row 45 and a page of 10: Sonraki sayfa gives 55,
            // clamped below to 49; Önceki sayfa from row 5 gives -5, clamped to 0.
            int hedef = adim == INT_MIN ? 0
                        : adim == INT_MAX ? satirlar - 1
                        : qAbs(adim) == 1000 ? simdiki + (adim > 0 ? sayfa : -sayfa)
                                             : simdiki + adim;
            hedef = qBound(0, hedef, satirlar - 1);
            // The current column is kept, and column 0 is used when there is no current index.
            v->setCurrentIndex(model->index(hedef, qMax(0, v->currentIndex().column())));
        });
        alt->addWidget(dugme);
    }
    alt->addStretch(1);
    dikey->addLayout(alt);
}

QString BolgeYaslandirmaListesi::odaktakiCari() const
{
    const int satir = m_izgara->gorunum()->currentIndex().row();
    // Reads by column name, so moving the CARI_KOD column in the grid does not change the result.
    return satir < 0 ? QString() : m_izgara->model()->deger(satir, QStringLiteral("CARI_KOD")).toString();
}

void BolgeYaslandirmaListesi::btnYaslandirmaYenileClick()
{
    // Without an open session nothing is queried and the grid keeps what it showed.
    if (!SurecBayraklari::OturumAcik)
        return;
    const QString kod = m_oturum.kullanici().CariPlasiyerKodu.trimmed();
    // The code is trimmed first; a blank code is passed as a null QVariant rather than as an empty
    // text.
    m_izgara->model()->ac(YaslandirmaOkumalari::bolgeSorgusu(
        m_oturum.dbSirket(), kod.isEmpty() ? QVariant() : QVariant(kod)));
}
