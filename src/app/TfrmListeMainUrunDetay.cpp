#include "TfrmListeMain.h"

#include "catalogue/AramaIzgarasi.h"
#include "catalogue/AramaSayfasi.h"
#include "catalogue/KatalogSayfalari.h"
#include "catalogue/TfrmResim.h"
#include "login/TfrmMusteriBilgi.h"
#include "session/Oturum.h"
#include "session/TProgramUser.h"

#include <QAction>
#include <QToolButton>

// The windows and pages around a product and the customer: the picture viewer, the
// catalogue pages and the customer card.

void TfrmListeMain::urunDetaylariniKur()
{
    // The viewer steps along the search result's rows, or shows the one product (Ctrl+R).
    connect(m_aramaSayfasi, &AramaSayfasi::resimIstendi, this,
            [this](const QString &stokKodu, const QString &stokAdi, bool sonucuGez) {
                AramaIzgarasi *izgara = m_aramaSayfasi->izgara();
                IzgaraResimSatirlari satirlar(izgara->gorunum(), izgara->model());
                TfrmResim pencere(m_oturum, stokKodu, stokAdi, sonucuGez ? &satirlar : nullptr, this);
                pencere.exec();
            });

    m_katalogSayfasi = new KatalogSayfasi(m_oturum);
    sayfaYerlestir(QStringLiteral("tabKatalog"), m_katalogSayfasi);
    if (QToolButton *dugme = m_sayfaDugmesi.value(QStringLiteral("tabKatalog")))
        connect(dugme, &QToolButton::clicked, m_katalogSayfasi, &KatalogSayfasi::actKatalogExecute);

    // Its button shows when the settings table's ISKATALOG says so (ekranAyarlariniUygula).
    m_teccatSayfasi = new TeccatSayfasi(m_oturum);
    sayfaYerlestir(QStringLiteral("tabTeccat"), m_teccatSayfasi);

    auto *musteriBilgileri = new QAction(QStringLiteral("Müşteri Bilgileri"), this);
    musteriBilgileri->setObjectName("actMusteriBilgileri");
    musteriBilgileri->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    addAction(musteriBilgileri);
    connect(musteriBilgileri, &QAction::triggered, this, &TfrmListeMain::musteriBilgileriGoster);
    connect(findChild<QToolButton *>("btnMusteriBilgi"), &QToolButton::clicked, musteriBilgileri, &QAction::trigger);
    dugmeHazir(QStringLiteral("btnMusteriBilgi")); // offered to representatives (kullaniciTipiAyarlari)
}

void TfrmListeMain::musteriBilgileriGoster()
{
    if (!m_kullanici.Plasiyermi) // a customer's own card is not offered
        return;
    TfrmMusteriBilgi pencere(m_kullanici, this);
    pencere.exec();
}
