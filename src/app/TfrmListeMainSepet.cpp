#include "TfrmListeMain.h"

#include "catalogue/AramaSayfasi.h"
#include "catalogue/TfrmResim.h"
#include "common/SurecBayraklari.h"
#include "login/MusteriSecimi.h"
#include "orders/CariPaneli.h"
#include "orders/SepetOkumalari.h"
#include "orders/SepetSayfasi.h"
#include "orders/SiparisGonderme.h"
#include "orders/TfrmUrunSepetListesi.h"
#include "session/Oturum.h"
#include "session/TDataListeModul.h"
#include "session/TProgramUser.h"
#include "ui/izgara/Izgara.h"
#include "ui/rehber/TRehber.h"

#include <QAction>
#include <QTabWidget>
#include <QToolButton>

// The basket page in the work area: its content, the keys that lead to it and to the
// customers with open baskets, and the product-baskets list of the search.

void TfrmListeMain::sepetSayfasiniKur()
{
    QWidget *sayfa = m_isAlani->findChild<QWidget *>("tabSepet");
    m_sepetSayfasi = new SepetSayfasi(m_oturum, sayfa);
    sayfaYerlestir(QStringLiteral("tabSepet"), m_sepetSayfasi);
    setSepetDoluMu([this] { return m_sepetSayfasi->SepetDoluMu(); });

    // Shown after a successful login: the program-active check, then the basket afresh.
    connect(m_isAlani, &QTabWidget::currentChanged, this, [this, sayfa] {
        if (m_isAlani->currentWidget() != sayfa || !m_baslatildi || !SurecBayraklari::OturumAcik)
            return;
        if (!ProgramAktifMi(m_kullanici.KullaniciTipi))
            return;
        m_sepetSayfasi->tabSepetShow();
    });
    // Another customer's basket while the page is in front.
    connect(m_musteriSecimi, &MusteriSecimi::musteriDegisti, this, [this, sayfa] {
        if (m_baslatildi && m_isAlani->currentWidget() == sayfa)
            m_sepetSayfasi->SepetYukle();
    });

    // The basket's row commands open the other dialogs; the page reloads itself after each
    // (and whenever it is shown, so a row added from a product list shows there too).
    connect(m_sepetSayfasi, &SepetSayfasi::siparisEkleIstendi, this, &TfrmListeMain::siparisEkle);
    connect(m_sepetSayfasi, &SepetSayfasi::muadilSiparisIstendi, this, &TfrmListeMain::sepettenMuadilSiparisAc);
    connect(m_sepetSayfasi, &SepetSayfasi::farkliCariyeAktarIstendi, this, &TfrmListeMain::sepetCariDegistir);

    // "Sipariş Gönder": the order, or for a customer who pays first the payment page.
    auto *gonderme = new SiparisGonderme(m_oturum, *m_sepetSayfasi, this);
    connect(gonderme, &SiparisGonderme::odemeyeYonlendir, this, &TfrmListeMain::sanalPosaYonlendir);

    // The picture viewer steps along the basket's rows.
    connect(m_sepetSayfasi, &SepetSayfasi::resimIstendi, this, [this](const QString &stokKodu, const QString &stokAdi) {
        Izgara *izgara = m_sepetSayfasi->izgara();
        IzgaraResimSatirlari satirlar(izgara->gorunum(), izgara->model());
        TfrmResim pencere(m_oturum, stokKodu, stokAdi, &satirlar, this);
        pencere.exec();
    });
    connect(m_aramaSayfasi, &AramaSayfasi::urunSepetleriIstendi, this, [this](const QString &stokKodu) {
        TfrmUrunSepetListesi pencere(m_oturum, stokKodu, this);
        pencere.yukle();
        pencere.exec();
    });

    const auto eylem = [this](const char *ad, const QKeySequence &tus, auto yap) {
        auto *a = new QAction(this);
        a->setObjectName(QLatin1String(ad));
        if (!tus.isEmpty())
            a->setShortcut(tus);
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
        connect(a, &QAction::triggered, this, yap);
        return a;
    };
    eylem("actSepet", QKeySequence(), [this] { sayfaAc(QStringLiteral("tabSepet")); });
    eylem("ackSepet", QKeySequence(Qt::CTRL | Qt::Key_S), [this] { sayfaAc(QStringLiteral("tabSepet")); });
    eylem("ackSepetSecim", QKeySequence(Qt::CTRL | Qt::Key_M), [this] {
        if (m_kullanici.Plasiyermi)
            acikSepettenSec(rbPlsAcikSepet, {SepetOkumalari::plasiyerSepetKisiti(m_kullanici.PlasiyerKodu)});
    });
    eylem("ackTumSepetSecim", QKeySequence(Qt::CTRL | Qt::Key_N), [this] {
        if (m_kullanici.yonetimMi())
            acikSepettenSec(rbTumAcikSepet, {});
    });
    eylem("ackMusteriSepetSecim", QKeySequence(Qt::CTRL | Qt::Key_B), [this] {
        if (m_kullanici.Plasiyermi)
            acikSepettenSec(rbMusteriAcikSepet, m_kullanici.PlasiyerCariKisit);
    });
}

void TfrmListeMain::acikSepettenSec(TRehberListType tur, const QStringList &kisitlar)
{
    if (!m_baslatildi || !m_veri.BaglantiKontrol())
        return;
    QString kod;
    TRehber::RehberCreate(tur, false, kod, kisitlar, m_veri.dbSirket());
    if (!kod.isEmpty())
        m_musteriSecimi->panelden(kod);
}
