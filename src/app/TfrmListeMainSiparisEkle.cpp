/*
 * Adapts a TStokBilgi record to the callbacks SiparisEkleme uses, and sets up the add-to-basket
 * component in the main window. stokBilgiKaynagi builds three lambdas. Each one gets the record
 * through the supplied getter, copies the stock code into it, runs a lookup for the current
 * customer, and copies the results back into the SiparisUrunu. siparisEklemeyiKur creates the
 * SiparisEkleme with that source and with a view callback that reads the search grid's columns.
 * siparisEkle is the entry that search and basket requests reach.
 */
#include "StokBilgiKaynagi.h"
#include "TfrmListeMain.h"

#include "catalogue/AramaIzgarasi.h"
#include "catalogue/AramaSayfasi.h"
#include "catalogue/TfrmResim.h"
#include "login/TStokBilgi.h"
#include "orders/SiparisEkleme.h"
#include "session/Oturum.h"

// The add-to-basket entry: the product lists ask for it, the dialog's picture opens the
// picture viewer, and a written row tells whoever shows the basket.

namespace {

// Copies only the product facts that BilgiGetir fills; the basket-row fields are left to sepetiAl.
void urunuAl(const TStokBilgi &b, SiparisUrunu &u)
{
    u.StokAdi = b.StokAdi;
    u.ListeFiat = b.ListeFiat;
    u.NetFiat = b.NetFiat;
    u.KdvliNetFiyat = b.KdvliNetFiyat;
    u.StokDurum = b.StokDurum;
    u.StokDurum1 = b.StokDurum1;
    u.StokDurum2 = b.StokDurum2;
    u.FabrikaDurum = b.FabrikaDurum;
    u.MinSiparis = b.MinSiparis;
    u.KoliAdedi = b.KoliAdedi;
    u.Birim = b.Birim;
    u.Image = b.Image;
    u.IskontoKisit = b.IskontoKisit;
    u.Uyari = b.Uyari;
}

// Copies what SepetKotrol found about this product's existing basket row.
void sepetiAl(const TStokBilgi &b, SiparisUrunu &u)
{
    u.Yeni = b.Yeni;
    u.KayitNumarasi = b.KayitNumarasi;
    u.SiparisMiktar = b.SiparisMiktar;
    u.CepIsk = b.CepIsk;
    u.OzelFiyat = b.OzelFiyat;
    u.SatirNot = b.SatirNot;
}

} // namespace

// The getter is called afresh in every callback, so each callback uses whatever record it returns
// at that moment; oturum is captured by reference and must outlive the returned source.
SiparisUrunKaynagi stokBilgiKaynagi(Oturum &oturum, std::function<TStokBilgi *()> kayit)
{
    SiparisUrunKaynagi k;
    k.bilgiGetir = [&oturum, kayit](SiparisUrunu &u) {
        TStokBilgi *b = kayit();
        // A missing record fails the same way a failed lookup does, and u is left unchanged.
        if (!b)
            return false;
        b->StokKodu = u.StokKodu;
        b->GonderimYeri = u.GonderimYeri;
        if (!b->BilgiGetir(oturum.dbSirket(), oturum.kullanici().CariKodu))
            return false;
        urunuAl(*b, u);
        return true;
    };
    // With no record nothing happens, and u keeps its basket fields.
    k.sepetKotrol = [&oturum, kayit](SiparisUrunu &u) {
        if (TStokBilgi *b = kayit()) {
            b->StokKodu = u.StokKodu;
            b->GonderimYeri = u.GonderimYeri;
            b->SepetKotrol(oturum.dbSirket(), oturum.kullanici().CariKodu);
            sepetiAl(*b, u);
        }
    };
    k.siparisKontrol = [&oturum, kayit](const SiparisUrunu &u) {
        TStokBilgi *b = kayit();
        // With no record the order check yields 0.0.
        if (!b)
            return 0.0;
        b->StokKodu = u.StokKodu;
        return b->SiparisKontrol(oturum.dbSirket(), oturum.kullanici().CariKodu);
    };
    return k;
}

void TfrmListeMain::siparisEklemeyiKur()
{
    // The getter reads m_stokBilgi at call time rather than now, so the callbacks see a record
    // that was replaced later.
    m_siparisEkleme = new SiparisEkleme(m_oturum, stokBilgiKaynagi(m_oturum, [this] { return m_stokBilgi.get(); }), this);
    m_siparisEkleme->setPencere(this);
    // The dialog shows what the search grid shows: the same prices and stock columns.
    m_siparisEkleme->setGorunum([this] {
        // This is a function, so the values are read whenever SiparisEkleme calls it, not once
        // here.
        SiparisEkleGorunumu g;
        const AramaIzgarasi *izgara = m_aramaSayfasi->izgara();
        auto gorunur = [izgara](const char *kolon) { return izgara->kolonGorunur(QString::fromLatin1(kolon)); };
        g.listeFiyati = gorunur("grdAramaViewListeFiyati");
        g.netFiyat = gorunur("grdAramaViewNetMaliyet");
        g.kdvliNetFiyat = gorunur("grdAramaViewKDVDahilMaliyet");
        // A warehouse counts as shown if either its stock-state column or its balance column is
        // visible, so a visible Bakiye1 with a hidden StokDurumu1 still gives depo1 true; the
        // captions come only from the stock-state columns.
        g.depo1 = gorunur("grdAramaViewStokDurumu1") || gorunur("grdAramaViewBakiye1");
        g.depo2 = gorunur("grdAramaViewStokDurumu2") || gorunur("grdAramaViewBakiye2");
        g.depoBasligi = izgara->kolonBasligi(QStringLiteral("grdAramaViewStokDurumu"));
        g.depo1Basligi = izgara->kolonBasligi(QStringLiteral("grdAramaViewStokDurumu1"));
        g.depo2Basligi = izgara->kolonBasligi(QStringLiteral("grdAramaViewStokDurumu2"));
        g.fabrikaStok = gorunur("grdAramaViewFabrikaStok");
        g.fabrikaBasligi = izgara->kolonBasligi(QStringLiteral("grdAramaViewFabrikaStok"));
        return g;
    });
    connect(m_aramaSayfasi, &AramaSayfasi::sepeteEkleIstendi, this, &TfrmListeMain::siparisEkle);
    connect(m_siparisEkleme, &SiparisEkleme::resimIstendi, this, [this](const QString &stokKodu, const QString &stokAdi) {
        TfrmResim pencere(m_oturum, stokKodu, stokAdi, nullptr, this);
        pencere.exec();
    });
    connect(m_siparisEkleme, &SiparisEkleme::sepetDegisti, this, &TfrmListeMain::sepetDegisti);
}

bool TfrmListeMain::siparisEkle(const QString &stokKodu, const QString &kaynak)
{
    // Before siparisEklemeyiKur has run, the call returns false without trying to add anything.
    return m_siparisEkleme && m_siparisEkleme->SiparisEkle(stokKodu, kaynak);
}
