/*
 * Builds a three-tab payment page: an announcement picture, a main payment tab, and a second
 * payment tab that stays hidden until a second payment system's address has been read. The event
 * filter and the refresh buttons both call tabPosShow and tabPos2Show. tabPosShow records a direct
 * payment request and opens its page, either in the embedded view or through the browser opener. A
 * skip flag, kept as the "tag" property of tabPos, lets siparisOdemesiniAc open an order's request
 * without the following showing recording a second one. Errors on the main tab reach
 * UygulamaHatasi through guvenli; errors on the second tab are dropped.
 */
#include "finance/SanalPosSayfasi.h"

#include "common/SurecBayraklari.h"
#include "finance/SanalPosOkumalari.h"
#include "session/BaslangicSirasi.h"
#include "session/Oturum.h"
#include "session/TProgramUser.h"
#include "settings/AyarlarTablosu.h"
#include "settings/TProperties.h"
#include "ui/UygulamaHatasi.h"
#include "ui/WebGorunum.h"

#include <QDesktopServices>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Creates an empty page owned by the tab widget and appends it as a tab. The page is named so it
// can be found by object name. The caller gives it its layout.
QWidget *sekme(QTabWidget *sekmeler, const char *ad, const QString &baslik)
{
    auto *s = new QWidget(sekmeler);
    s->setObjectName(QLatin1String(ad));
    sekmeler->addTab(s, baslik);
    return s;
}

QPushButton *yenileDugmesi(const char *ad, QWidget *parent)
{
    auto *d = new QPushButton(QStringLiteral("Sayfayı Yenile"), parent);
    d->setObjectName(QLatin1String(ad));
    return d;
}

} // namespace

// The browser opener defaults to QDesktopServices::openUrl. setTarayiciAcici can replace it at any
// time before a payment page is opened.
SanalPosSayfasi::SanalPosSayfasi(Oturum &oturum, QWidget *parent)
    : QWidget(parent), m_oturum(oturum),
      m_tarayiciAcici([](const QUrl &adres) { return QDesktopServices::openUrl(adres); })
{
    setObjectName(QStringLiteral("SanalPosSayfasi"));
    auto *yerlesim = new QVBoxLayout(this);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    m_pgcSanalPOS = new QTabWidget(this);
    m_pgcSanalPOS->setObjectName(QStringLiteral("pgcSanalPOS"));
    yerlesim->addWidget(m_pgcSanalPOS);

    m_tabPosDuyuru = sekme(m_pgcSanalPOS, "tabPosDuyuru", QStringLiteral("Sanal Pos Duyuru"));
    m_imgPOS = new QLabel(m_tabPosDuyuru);
    m_imgPOS->setObjectName(QStringLiteral("imgPOS"));
    m_imgPOS->setAlignment(Qt::AlignCenter);
    (new QVBoxLayout(m_tabPosDuyuru))->addWidget(m_imgPOS);

    m_tabPos = sekme(m_pgcSanalPOS, "tabPos", QStringLiteral("Sanal Pos İşlem"));
    // The "tag" property is the skip flag read by atlamaBayragi. It starts at 0, so the first
    // showing records a request.
    m_tabPos->setProperty("tag", 0);
    auto *pos = new QVBoxLayout(m_tabPos);
    pos->setContentsMargins(4, 4, 4, 4);
    // This waiting text stays hidden until tarayiciGorunumu swaps it in for the web view and the
    // refresh button.
    m_pnlPosBilgi = new QLabel(QStringLiteral("Ödeme işlemine  tarayıcıdan devam edilecektir, Lütfen bekleyiniz.."),
                               m_tabPos);
    m_pnlPosBilgi->setObjectName(QStringLiteral("pnlPosBilgi"));
    m_pnlPosBilgi->setAlignment(Qt::AlignCenter);
    m_pnlPosBilgi->setWordWrap(true);
    QFont yazi = m_pnlPosBilgi->font();
    // Scales the label's current font by 1.4, so a 9 pt font becomes 12.6 pt.
    yazi.setPointSizeF(yazi.pointSizeF() * 1.4);
    yazi.setBold(true);
    m_pnlPosBilgi->setFont(yazi);
    m_pnlPosBilgi->hide();
    auto *ust = new QHBoxLayout;
    m_btnPos = yenileDugmesi("btnPos", m_tabPos);
    ust->addWidget(m_btnPos);
    ust->addStretch();
    pos->addLayout(ust);
    pos->addWidget(m_pnlPosBilgi);
    m_WebBrowserPos = new WebGorunum(m_tabPos);
    m_WebBrowserPos->setObjectName(QStringLiteral("WebBrowserPos"));
    // Stretch factor 1 gives the web view all the height left over by the button row and the
    // label.
    pos->addWidget(m_WebBrowserPos, 1);

    m_tabPos2 = sekme(m_pgcSanalPOS, "tabPos2", QStringLiteral("Sanal Pos 2"));
    auto *pos2 = new QVBoxLayout(m_tabPos2);
    pos2->setContentsMargins(4, 4, 4, 4);
    auto *ust2 = new QHBoxLayout;
    m_btnPos2 = yenileDugmesi("btnPos2", m_tabPos2);
    ust2->addWidget(m_btnPos2);
    ust2->addStretch();
    pos2->addLayout(ust2);
    m_WebBrowserPos2 = new WebGorunum(m_tabPos2);
    m_WebBrowserPos2->setObjectName(QStringLiteral("WebBrowserPos2"));
    pos2->addWidget(m_WebBrowserPos2, 1);
    // Until the second payment system is found configured.
    m_pgcSanalPOS->setTabVisible(m_pgcSanalPOS->indexOf(m_tabPos2), false);

    // A tab's showing is when it comes into view: its own tab picked, or the page brought to
    // front while the tab is the current one. A window restored by the system is no showing.
    m_tabPos->installEventFilter(this);
    m_tabPos2->installEventFilter(this);
    connect(m_btnPos, &QPushButton::clicked, this, &SanalPosSayfasi::tabPosShow);
    // The second tab's refresh reloads its own page (it has no request of its own).
    connect(m_btnPos2, &QPushButton::clicked, this, &SanalPosSayfasi::tabPos2Show);
}

bool SanalPosSayfasi::eventFilter(QObject *nesne, QEvent *olay)
{
    if (olay->type() == QEvent::Show && !olay->spontaneous()) {
        if (nesne == m_tabPos)
            tabPosShow();
        else if (nesne == m_tabPos2)
            tabPos2Show();
    }
    // The filter never consumes an event, so the tab still receives its own Show.
    return QWidget::eventFilter(nesne, olay);
}

template <typename F>
void SanalPosSayfasi::guvenli(F &&is)
{
    // Any exception from the work, of any type, goes to UygulamaHatasi with this page as parent.
    // It does not escape the slot that ran the work.
    try {
        is();
    } catch (...) {
        UygulamaHatasi(this, std::current_exception());
    }
}

int SanalPosSayfasi::atlamaBayragi() const
{
    return m_tabPos->property("tag").toInt();
}

void SanalPosSayfasi::setAtlamaBayragi(int deger)
{
    m_tabPos->setProperty("tag", deger);
}

QString SanalPosSayfasi::odemeSayfasi(const QString &sanalPosUrl, int odemeNo)
{
    // Plain concatenation, so the base must end with its own separator. With odemeNo 57 the result
    // is the base followed by "Home/IndexNewLite?SiparisOnNo=57".
    return sanalPosUrl + QStringLiteral("Home/IndexNewLite?SiparisOnNo=") + QString::number(odemeNo);
}

void SanalPosSayfasi::tabPosShow()
{
    // A nonzero flag consumes exactly one showing. The flag is reset to 0 and nothing is recorded,
    // so the page opened by siparisOdemesiniAc stays as it is.
    if (atlamaBayragi() != 0) {
        setAtlamaBayragi(0);
        return;
    }
    const TProgramUser &k = m_oturum.kullanici();
    if (k.CariKodu.isEmpty())
        return; // nobody to pay for yet
    guvenli([&] {
        // The acting user is the salesperson code when Plasiyermi is set, and the customer code
        // otherwise.
        const SanalPosOkumalari::DirekOdeme istek{k.CariKodu, k.plasiyermiKodu(), k.TerninalNo,
                                                  k.Plasiyermi ? k.PlasiyerKodu : k.CariKodu};
        const int no = SanalPosOkumalari::direkOdemeIstegi(m_oturum.dbSirket(), istek);
        // A returned number of 0 means no request was recorded, so no page is opened.
        if (no != 0)
            adresiAc(no);
    });
}

void SanalPosSayfasi::siparisOdemesiniAc(int odemeNo)
{
    if (odemeNo == 0)
        return;
    // The page is about to be brought to front for this request: its showing must not record
    // another one. Already in view, no showing follows, so nothing is to be skipped.
    if (!m_tabPos->isVisible())
        setAtlamaBayragi(1);
    adresiAc(odemeNo);
}

void SanalPosSayfasi::adresiAc(int odemeNo)
{
    const QString adres = odemeSayfasi(m_oturum.ayarlar().SanalPosUrl, odemeNo);
    // In external mode the tab shows only its waiting text. The opener is called only when
    // webAdresi turns the address into a URL. In every other case the address loads in the
    // embedded view.
    if (m_oturum.ayarlar().PosExternal) {
        tarayiciGorunumu();
        if (const std::optional<QUrl> url = webAdresi(adres))
            m_tarayiciAcici(*url);
        return;
    }
    webAdresiAc(m_WebBrowserPos, adres);
}

void SanalPosSayfasi::tarayiciGorunumu()
{
    m_WebBrowserPos->hide();
    m_btnPos->hide();
    m_pnlPosBilgi->show();
}

void SanalPosSayfasi::tabPos2Show()
{
    const TProgramUser &k = m_oturum.kullanici();
    try {
        // Chooses the user the same way as the direct request in tabPosShow.
        const QString kullanici = k.Plasiyermi ? k.PlasiyerKodu : k.CariKodu;
        webAdresiAc(m_WebBrowserPos2, m_oturum.ayarlar().SanalPOsUrl2
                                          + QStringLiteral("sanalpos3?Tutar=0&SabitTutar=false&KullId=") + kullanici
                                          + QStringLiteral("&CariKod=") + k.CariKodu
                                          + QStringLiteral("&SiparisNo=0"));
    } catch (...) {
        // The second payment system is an extra: its failures are not the user's concern.
    }
}

void SanalPosSayfasi::DigerSanalPos()
{
    guvenli([&] {
        const std::optional<QString> adres = SanalPosOkumalari::digerOdemeSistemiAdresi(m_oturum.dbSirket());
        if (!adres)
            return;
        // Stores the address in the session settings, which is where tabPos2Show reads it. Then
        // the tab is shown. With no address, the tab keeps its current visibility.
        m_oturum.ayarlar().SanalPOsUrl2 = *adres;
        m_pgcSanalPOS->setTabVisible(m_pgcSanalPOS->indexOf(m_tabPos2), true);
    });
}

void SanalPosSayfasi::baslangicAdimlariniEkle(BaslangicSirasi &sira)
{
    // Registers the step as number 15. It runs DigerSanalPos only while the session is open, and
    // returns true whether or not it ran.
    sira.ekle(15, QStringLiteral("DigerSanalPos"), [this] {
        if (SurecBayraklari::OturumAcik)
            DigerSanalPos();
        return true;
    });
}

void SanalPosSayfasi::ekranAyarlariniUygula(const EkranAyarlari &e)
{
    // posGizle switches to the waiting-text layout. Otherwise the embedded layout is restored,
    // which undoes any earlier tarayiciGorunumu.
    if (e.posGizle)
        tarayiciGorunumu();
    else {
        m_WebBrowserPos->show();
        m_btnPos->show();
        m_pnlPosBilgi->hide();
    }
    // An empty picture, or bytes QPixmap cannot decode, leaves the current pixmap in place.
    if (!e.posResmi.isEmpty()) {
        QPixmap resim;
        if (resim.loadFromData(e.posResmi))
            m_imgPOS->setPixmap(resim);
    }
}
