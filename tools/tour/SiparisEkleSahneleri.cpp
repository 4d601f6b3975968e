/*
 * Registers the add-to-basket dialog for a customer adding a new line and for a representative
 * updating one. pencere builds the session and looks up a fitting product with urun. It adjusts
 * the product and view for the role and hands both to the dialog, which frees the session when
 * destroyed.
 */
#include "Sahneler.h"

#include "Gezinti.h"
#include "app/StokBilgiKaynagi.h"
#include "data/Baglanti.h"
#include "data/Sorgu.h"
#include "login/TStokBilgi.h"
#include "orders/TfrmSiparisEkle.h"
#include "session/Oturum.h"

namespace {

// A product of the tour's world as the entry reads it: with a picture and a box of several,
// and, for a representative, a cash-discount limit.
SiparisUrunu urun(Oturum &oturum, bool iskontolu)
{
    // On a closed company connection the default product is returned and no query runs.
    SiparisUrunu u;
    Baglanti &db = oturum.dbSirket();
    if (!db.acikMi())
        return u;
    // The placeholder becomes ">" for the representative, asking for a cash-discount limit, or "="
    // for the customer, asking for none.
    Sorgu q(db, QStringLiteral("SELECT STOK_KODU FROM TB_STOKSABIT WHERE RESIM_VAR = 1 AND BR2_PAYDA > 1"
                               " AND COALESCE(UYARI, '') = '' AND ISKONTO_KISIT %1 0 ORDER BY STOK_KODU")
                    .arg(iskontolu ? ">" : "="));
    TStokBilgi bilgi;
    // The source writes into the local bilgi, which outlives every call in the loop below.
    const SiparisUrunKaynagi kaynak = stokBilgiKaynagi(oturum, [&bilgi] { return &bilgi; });
    // Rows are tried in stock-code order until one loads, has a list price and has the wanted
    // stock status. If none qualifies, u keeps what the last row left.
    for (q.ac(); !q.sonda(); q.sonraki()) {
        u.StokKodu = q.deger(0).toString();
        u.GonderimYeri = QStringLiteral("sepet");
        if (kaynak.bilgiGetir(u) && u.ListeFiat > 0 && u.StokDurum == (iskontolu ? "1VAR" : "5YOK"))
            break;
    }
    return u;
}

QWidget *pencere(Baglanti *db, bool temsilci)
{
    // The session takes the connection's settings whenever a connection is given, even if it is
    // not open.
    auto *oturum = db ? new Oturum(db->ayarlar()) : new Oturum;
    if (db && db->acikMi())
        oturum->dbSirket().ac();
    TProgramUser &k = oturum->kullanici();
    k.CariKodu = QStringLiteral("C0001");
    k.Plasiyermi = temsilci;
    k.PlasiyerKodu = temsilci ? QStringLiteral("P01") : QString();
    // Pocket discount and special pricing follow the representative flag.
    k.CepIsk = temsilci;
    k.IsOzelFiyat = temsilci;
    SiparisUrunu u = urun(*oturum, temsilci);
    SiparisEkleGorunumu g;
    g.depo1Basligi = QStringLiteral("DEPO");
    g.depo2Basligi = QStringLiteral("DEPO 3");
    if (temsilci) {
        // The product is in the basket: what SepetKotrol found there.
        u.Yeni = false;
        // The quantity is two boxes when a box holds several, for example 6 per box gives 12;
        // otherwise it is 12.
        u.SiparisMiktar = u.KoliAdedi > 1 ? u.KoliAdedi * 2 : 12;
        // The pocket discount is 5 unless the product's limit is lower; for example, a limit of 3
        // gives 3.
        u.CepIsk = qMin(5, u.IskontoKisit);
        u.SatirNot = QStringLiteral("Perşembe sevkiyatına yetişsin");
    } else {
        g.depo2 = false; // the search grid shows two depots
    }
    auto *p = new TfrmSiparisEkle(*oturum, u, g);
    QObject::connect(p, &QObject::destroyed, [oturum] { delete oturum; });
    p->show();
    return p;
}

} // namespace

void siparisEkleSahneleriniEkle(GezintiBaglantisi baglantiVer)
{
    auto db = [baglantiVer] { return baglantiVer ? baglantiVer() : nullptr; };
    Gezinti::ekle(QStringLiteral("TfrmSiparisEkle"), [db] { return pencere(db(), false); });
    // Both scenes use the same builder; the flag picks the customer's or the representative's
    // form.
    Gezinti::ekle(QStringLiteral("TfrmSiparisEkle_Guncelle"), [db] { return pencere(db(), true); });
}
