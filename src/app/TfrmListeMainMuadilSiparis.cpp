/*
 * Opens the equivalents order dialog from two places, the search page's request and the basket's,
 * and opens the dialog that moves basket rows to another customer. Each entry path fills a
 * MuadilKolonlari from its own grid and hands it to muadilSiparisPenceresi. That method builds the
 * modal dialog and connects its picture and stock-movement requests to further modal windows
 * parented to it. muadilSiparisiKur connects to m_aramaSayfasi, so the search page must be built
 * before it runs.
 */
#include "TfrmListeMain.h"

#include "catalogue/AramaIzgarasi.h"
#include "catalogue/AramaSayfasi.h"
#include "catalogue/TfrmResim.h"
#include "catalogue/TfrmStokHareket.h"
#include "catalogue/TfrmTumStokHareket.h"
#include "orders/SepetSayfasi.h"
#include "orders/TfrmMuadilSiparis.h"
#include "orders/TfrmSepetCariDegistirme.h"
#include "session/Oturum.h"
#include "session/TProgramUser.h"
#include "ui/UygulamaHatasi.h"
#include "ui/izgara/Izgara.h"
#include "ui/izgara/IzgaraModeli.h"

#include <QTableView>

#include <QAction>

// The equivalents order dialog (asked for by the search page) with the catalogue windows
// it calls, and the dialog that moves basket rows to another customer.

void TfrmListeMain::muadilSiparisiKur()
{
    // The search page sends the equivalent code, and muadilSiparisAc receives it.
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
    // Only this path sets the factory-stock flag; the basket path leaves stokDurumF at
    // MuadilKolonlari's default.
    k.stokDurumF = izgara->kolonGorunur(QStringLiteral("grdAramaViewFabrikaStok"));
    k.stokBakiye = izgara->kolonGorunur(QStringLiteral("grdAramaViewBakiye"));
    k.stokBakiye1 = izgara->kolonGorunur(QStringLiteral("grdAramaViewBakiye1"));
    k.stokBakiye2 = izgara->kolonGorunur(QStringLiteral("grdAramaViewBakiye2"));
    k.stokBakiyeBasligi = izgara->kolonBasligi(QStringLiteral("grdAramaViewBakiye"));
    k.stokBakiye1Basligi = izgara->kolonBasligi(QStringLiteral("grdAramaViewBakiye1"));
    k.stokBakiye2Basligi = izgara->kolonBasligi(QStringLiteral("grdAramaViewBakiye2"));
    k.koliAdet = izgara->kolonGorunur(QStringLiteral("grdAramaViewKoliAdet"));
    // The command counts only if the search page has an action with this object name and that
    // action is visible; a missing action gives false.
    const QAction *stokHareket = m_aramaSayfasi->findChild<QAction *>(QStringLiteral("mmStokHareket"));
    k.stokHareketKomutu = stokHareket && stokHareket->isVisible();

    muadilSiparisPenceresi(muadilKod, k);
}

void TfrmListeMain::sepettenMuadilSiparisAc(const QString &muadilKod)
{
    // The basket's own stock-state and balance columns; the captions stay the search's.
    const AramaIzgarasi *arama = m_aramaSayfasi->izgara();
    const Izgara *sepet = m_sepetSayfasi->izgara();
    // The basket column is found by its model field name; a negative index means the field is
    // absent and counts as hidden, so a basket model without "STOK_BAKIYE2" gives stokBakiye2
    // false.
    const auto gorunur = [sepet](const char *alan) {
        const int sira = sepet->model()->kolonSirasi(QLatin1String(alan));
        return sira >= 0 && !sepet->gorunum()->isColumnHidden(sira);
    };
    MuadilKolonlari k;
    k.stokDurum = gorunur("stok_durum");
    k.stokDurum1 = gorunur("stok_durum1");
    k.stokDurum2 = gorunur("stok_durum2");
    k.stokBakiye = gorunur("STOK_BAKIYE");
    k.stokBakiye1 = gorunur("STOK_BAKIYE1");
    k.stokBakiye2 = gorunur("STOK_BAKIYE2");
    k.stokBakiyeBasligi = arama->kolonBasligi(QStringLiteral("grdAramaViewBakiye"));
    k.stokBakiye1Basligi = arama->kolonBasligi(QStringLiteral("grdAramaViewBakiye1"));
    k.stokBakiye2Basligi = arama->kolonBasligi(QStringLiteral("grdAramaViewBakiye2"));
    // The carton-count flag comes from the search grid even on this path, because the basket's
    // visibility is not checked for it.
    k.koliAdet = arama->kolonGorunur(QStringLiteral("grdAramaViewKoliAdet"));
    const QAction *stokHareket = m_aramaSayfasi->findChild<QAction *>(QStringLiteral("mmStokHareket"));
    k.stokHareketKomutu = stokHareket && stokHareket->isVisible();
    muadilSiparisPenceresi(muadilKod, k);
}

void TfrmListeMain::muadilSiparisPenceresi(const QString &muadilKod, const MuadilKolonlari &k)
{
    // The lambdas capture the stack dialog by reference; making pencere the context of each
    // connection ties the connection to the dialog's life, and exec blocks until the dialog
    // closes.
    TfrmMuadilSiparis pencere(m_oturum, muadilKod, k, this);
    connect(&pencere, &TfrmMuadilSiparis::resimIstendi, &pencere,
            [this, &pencere](const QString &stokKodu, const QString &stokAdi) {
                // No row source is passed, so the viewer shows this one product and does not step
                // along rows.
                TfrmResim resim(m_oturum, stokKodu, stokAdi, nullptr, &pencere);
                resim.exec();
            });
    connect(&pencere, &TfrmMuadilSiparis::stokHareketIstendi, &pencere,
            [this, &pencere](const QString &stokKodu, const QString &stokAdi) {
                // An error while building or running the movement window is reported over the
                // equivalents dialog instead of leaving the slot.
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
                    // The customer-movement request opens TfrmStokHareket rather than
                    // TfrmTumStokHareket, with the same error handling.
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
    // With no customer code the dialog never opens and the result is false.
    if (m_kullanici.CariKodu.isEmpty())
        return false;
    TfrmSepetCariDegistirme pencere(m_oturum, m_kullanici.CariKodu, m_kullanici.Cariisim, tumSepet, this);
    // The return value tells the basket whether the dialog was accepted.
    return pencere.exec() == QDialog::Accepted;
}
