/*
 * Registers the finance scenes: the finance page, the password form, the invoice detail on two
 * tabs, cargo tracking, and the first pages of three reports. Each scene takes a fresh
 * demo-customer session from demoMusteriOturumu and ties its deletion to the returned widget
 * through oturumla. The report scenes catch the rapor::Veri that a page emits through
 * raporIstendi, or compute it directly for ageing, and render it with raporPdfSayfasi.
 */
#include "Sahneler.h"

#include "DemoMusteri.h"
#include "Gezinti.h"
#include "YerelSunucu.h"
#include "common/DisAdresler.h"
#include "data/Baglanti.h"
#include "data/Sorgu.h"
#include "finance/CariHareketOkumalari.h"
#include "finance/FinansSayfasi.h"
#include "finance/TFrmFaturaDetay.h"
#include "finance/TfrmKargoNerede.h"
#include "finance/TfrmNetsisSifre.h"
#include "finance/YaslandirmaOkumalari.h"
#include "session/Oturum.h"
#include "session/TProgramUser.h"
#include "settings/TProperties.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Deletes the session when the window is destroyed. It returns the same pointer so a call can wrap
// a new expression.
template <typename W>
W *oturumla(W *pencere, Oturum *o)
{
    QObject::connect(pencere, &QObject::destroyed, [o] { delete o; });
    return pencere;
}

// The stand-in pages of the carrier and the portal on a loopback port of the tour's own.
void disAdresleriKur()
{
    // The last character of the server address is dropped before the paths are appended. The
    // carrier customer number is kept from the current addresses.
    QString kok = demoSayfaSunucusu().adres();
    kok.chop(1);
    DisAdresler::adresleriAyarla({kok + QStringLiteral("/ebelge"), kok, DisAdresler::adresler().kargoMusteriNo});
}

// The Finance page with C0001's statement loaded and the debt per month shown.
QWidget *finans(Baglanti *db)
{
    Oturum *o = demoMusteriOturumu(db);
    // Set on the session before the page is built from it.
    o->ayarlar().AylikBorcGoster = true;
    auto *sayfa = oturumla(new FinansSayfasi(*o), o);
    sayfa->resize(1280, 720);
    // Clicks the account button so the statement is loaded; this happens only when there is a
    // database.
    if (db && db->acikMi())
        sayfa->findChild<QPushButton *>(QStringLiteral("btnCariHesap"))->click();
    return sayfa;
}

QWidget *sifre(Baglanti *db)
{
    Oturum *o = demoMusteriOturumu(db);
    return oturumla(new TfrmNetsisSifre(*o), o);
}

// The latest sales invoice of C0001 with its lines, on the page asked for.
QWidget *faturaDetay(Baglanti *db, int sayfaNo)
{
    Oturum *o = demoMusteriOturumu(db);
    auto *detay = oturumla(new TFrmFaturaDetay(*o), o);
    if (db && db->acikMi()) {
        // Picks C0001's invoice with the most lines, the newest among ties. With no row, FaturaNo
        // and fTarih stay unset but FormShow still runs.
        Sorgu q(o->dbSirket(), "SELECT FATIRS_NO, TARIH FROM TBLFATUIRS WHERE CARI_KODU = 'C0001' AND FTIRSIP = '1'"
                               " ORDER BY FATKALEM_ADEDI DESC, TARIH DESC");
        q.ac();
        if (!q.sonda()) {
            detay->FaturaNo = q.deger(0).toString();
            detay->fTarih = CariHareketOkumalari::zamanDegeri(q.deger(1));
        }
        detay->CariKodu = QStringLiteral("C0001");
        detay->setCariIsim(o->kullanici().Cariisim);
        detay->FormShow();
    }
    // sayfaNo 0 shows the first tab and 1 the totals tab.
    detay->findChild<QTabWidget *>(QStringLiteral("pgcFaturaDetay"))->setCurrentIndex(sayfaNo);
    return detay;
}

// The first page of a printout of C0001, with the data its page asks the printout for.
QWidget *raporSahnesi(Baglanti *db, FinansRaporu tur)
{
    // Without a database no session is made and a plain label is the scene.
    if (!db || !db->acikMi())
        return new QLabel(QStringLiteral("Veritabanı yok"));
    Oturum *o = demoMusteriOturumu(db);
    std::optional<rapor::Veri> veri;
    // Stores whatever data the page emits; the report kind passed with it is ignored.
    const auto yakala = [&veri](FinansRaporu, const rapor::Veri &v) { veri = v; };
    if (tur == FinansRaporu::Yaslandirma) {
        veri = yaslandirmaRaporVerisi(*o, o->kullanici().CariKodu);
    } else if (tur == FinansRaporu::CariHareket) {
        // The page lives on the stack only for this call. The signal is connected before
        // CariHesapYazdir so the emitted data is caught.
        FinansSayfasi sayfa(*o);
        QObject::connect(&sayfa, &FinansSayfasi::raporIstendi, yakala);
        sayfa.CariHesapYazdir(o->kullanici().CariKodu);
    } else {
        // faturaDetay creates its own session, tied to detay. The unique_ptr deletes both at the
        // end of this branch. The static_cast holds because faturaDetay always returns a
        // TFrmFaturaDetay.
        std::unique_ptr<QWidget> detay(faturaDetay(db, 0));
        QObject::connect(static_cast<TFrmFaturaDetay *>(detay.get()), &TFrmFaturaDetay::raporIstendi, yakala);
        detay->findChild<QPushButton *>(QStringLiteral("btnBasim"))->click();
    }
    // If nothing was emitted, a label says there is no report data.
    QWidget *sahne = veri ? raporPdfSayfasi(tur, *veri) : new QLabel(QStringLiteral("Rapor verisi yok"));
    return oturumla(sahne, o);
}

QWidget *kargoNerede()
{
    // The addresses are set before the window is created.
    disAdresleriKur();
    auto *kargo = new TfrmKargoNerede;
    kargo->fKargoNo = QStringLiteral("000123");
    kargo->show();
    // The window is shown first, then the call waits for its web view to load before the scene is
    // returned.
    yuklenmesiniBekle(kargo->web());
    return kargo;
}

} // namespace

void finansSahneleriniEkle(GezintiBaglantisi baglanti)
{
    // Yields null when no connection getter was given.
    const auto db = [baglanti] { return baglanti ? baglanti() : nullptr; };
    Gezinti::ekle(QStringLiteral("tabFinans"), [db] { return finans(db()); });
    Gezinti::ekle(QStringLiteral("TfrmNetsisSifre"), [db] { return sifre(db()); });
    Gezinti::ekle(QStringLiteral("TFrmFaturaDetay"), [db] { return faturaDetay(db(), 0); });
    Gezinti::ekle(QStringLiteral("TFrmFaturaDetay-toplamlar"), [db] { return faturaDetay(db(), 1); });
    Gezinti::ekle(QStringLiteral("TfrmKargoNerede"), [] { return kargoNerede(); });
    Gezinti::ekle(QStringLiteral("CariHareketReport"), [db] { return raporSahnesi(db(), FinansRaporu::CariHareket); });
    Gezinti::ekle(QStringLiteral("FaturaReport"), [db] { return raporSahnesi(db(), FinansRaporu::Fatura); });
    Gezinti::ekle(QStringLiteral("YaslandirmaReport"), [db] { return raporSahnesi(db(), FinansRaporu::Yaslandirma); });
}
