#include "TfrmListeMain.h"

#include "catalogue/AramaIzgarasi.h"
#include "catalogue/AramaSayfasi.h"
#include "catalogue/TfrmResim.h"
#include "catalogue/TfrmStokHareket.h"
#include "catalogue/TfrmTumStokHareket.h"
#include "orders/TfrmMuadilSiparis.h"
#include "orders/TfrmSepetCariDegistirme.h"
#include "session/Oturum.h"
#include "session/TProgramUser.h"
#include "ui/UygulamaHatasi.h"

#include <QAction>

// The equivalents order dialog (asked for by the search page) with the catalogue windows
// it calls, and the dialog that moves basket rows to another customer.

void TfrmListeMain::muadilSiparisiKur()
{
    connect(m_aramaSayfasi, &AramaSayfasi::muadilSiparisIstendi, this, &TfrmListeMain::muadilSiparisAc);
}

void TfrmListeMain::muadilSiparisAc(const QString &muadilKod)
{
    // The dialog shows what the search grid shows.
    const AramaIzgarasi *izgara = m_aramaSayfasi->izgara();
    MuadilKolonlari k;
    k.stokDurum = izgara->kolonGorunur(QStringLiteral("grdAramaViewStokDurumu"));
    k.stokDurum1 = izgara->kolonGorunur(QStringLiteral("grdAramaViewStokDurumu1"));
    k.stokDurum2 = izgara->kolonGorunur(QStringLiteral("grdAramaViewStokDurumu2"));
    k.stokDurumF = izgara->kolonGorunur(QStringLiteral("grdAramaViewFabrikaStok"));
    k.stokBakiye = izgara->kolonGorunur(QStringLiteral("grdAramaViewBakiye"));
    k.stokBakiye1 = izgara->kolonGorunur(QStringLiteral("grdAramaViewBakiye1"));
    k.stokBakiye2 = izgara->kolonGorunur(QStringLiteral("grdAramaViewBakiye2"));
    k.stokBakiyeBasligi = izgara->kolonBasligi(QStringLiteral("grdAramaViewBakiye"));
    k.stokBakiye1Basligi = izgara->kolonBasligi(QStringLiteral("grdAramaViewBakiye1"));
    k.stokBakiye2Basligi = izgara->kolonBasligi(QStringLiteral("grdAramaViewBakiye2"));
    k.koliAdet = izgara->kolonGorunur(QStringLiteral("grdAramaViewKoliAdet"));
    const QAction *stokHareket = m_aramaSayfasi->findChild<QAction *>(QStringLiteral("mmStokHareket"));
    k.stokHareketKomutu = stokHareket && stokHareket->isVisible();

    TfrmMuadilSiparis pencere(m_oturum, muadilKod, k, this);
    connect(&pencere, &TfrmMuadilSiparis::resimIstendi, &pencere,
            [this, &pencere](const QString &stokKodu, const QString &stokAdi) {
                TfrmResim resim(m_oturum, stokKodu, stokAdi, nullptr, &pencere);
                resim.exec();
            });
    connect(&pencere, &TfrmMuadilSiparis::stokHareketIstendi, &pencere,
            [this, &pencere](const QString &stokKodu, const QString &stokAdi) {
                try {
                    TfrmTumStokHareket hareket(m_oturum, stokKodu, stokAdi, &pencere);
                    hareket.exec();
                } catch (...) {
                    UygulamaHatasi(&pencere, std::current_exception());
                }
            });
    connect(&pencere, &TfrmMuadilSiparis::cariStokHareketIstendi, &pencere,
            [this, &pencere](const QString &stokKodu, const QString &stokAdi) {
                try {
                    TfrmStokHareket hareket(m_oturum, stokKodu, stokAdi, &pencere);
                    hareket.exec();
                } catch (...) {
                    UygulamaHatasi(&pencere, std::current_exception());
                }
            });
    pencere.exec();
}

bool TfrmListeMain::sepetCariDegistir(bool tumSepet)
{
    if (m_kullanici.CariKodu.isEmpty())
        return false;
    TfrmSepetCariDegistirme pencere(m_oturum, m_kullanici.CariKodu, m_kullanici.Cariisim, tumSepet, this);
    return pencere.exec() == QDialog::Accepted;
}
