/*
 * Fills the demo database with records the application itself would have produced: baskets,
 * pending orders with their lines, follow lists, balance requests, searches, card payments, visits
 * with collection notes, and office messages. Each section opens one writer per table through
 * b.yazici with a column list, adds rows with ekle whose values follow that column order, and
 * closes the writer with bitir. Each generator builds its own DemoRastgele from a fixed base seed,
 * so every section is repeatable and its draws do not depend on how many draws other sections
 * made. The sections read the customers, products, representatives and open order lines already
 * held in the context, and the order section also advances b.sonSiparisNo.
 */
#include "demo/DemoBaglam.h"

#include "demo/DemoRastgele.h"
#include "demo/DemoSozluk.h"

#include <QSet>

// What the program itself has written by "now": open baskets, orders waiting for approval,
// follow lists, balance requests, searches, card payments, visits and collection notes,
// and the office's messages, ticker texts and notices.
namespace demo {

namespace {

// Base seed for every generator here; each function XORs in its own constant so that no two
// sections share a random stream.
constexpr quint64 tohumUygulama = 0x55594755ULL;

// Products of a state, drawn at random (a few tries each).
int urunSec(const DemoBaglam &b, DemoRastgele &r, StokDurumu durum)
{
    // Tries up to 200 random indices and returns the first product in the wanted state. Assumes
    // urunler is not empty; with an empty list the range passed would be (0, -1).
    for (int deneme = 0; deneme < 200; ++deneme) {
        const int i = r.aralik(0, int(b.urunler.size()) - 1);
        if (b.urunler[size_t(i)].durum == durum)
            return i;
    }
    // Fallback when no draw matched: any product, whatever its state. So if no product is Kritik,
    // C0001's basket still gets three lines, but not with the intended mix.
    return r.aralik(0, int(b.urunler.size()) - 1);
}

// Writes tb_sepet rows, one per distinct product, for C0001 and for a random share of the other
// customers.
void sepetler(DemoBaglam &b)
{
    DemoRastgele r(tohumUygulama);
    auto y = b.yazici(QStringLiteral("tb_sepet"), {"cari_kodu", "stok_kodu", "miktar", "plasiyermi", "plasiyer_kodu",
                                                   "terminal_no", "cep_isk", "kayit_id", "sp_not", "OZELFIYAT", "sp_onay",
                                                   "kayit_zamani"});
    for (int i = 0; i < int(b.musteriler.size()); ++i) {
        // Customer 0 is always included. Others with status C are skipped; for the rest,
        // r.yuzde(15) decides. Because of short-circuiting, that draw is taken only for customers
        // not in status C.
        const Musteri &m = b.musteriler[size_t(i)];
        // C0001's basket shows a product in stock, a critical one and one that is out.
        if (i != 0 && (m.durum == QLatin1String("C") || !r.yuzde(15)))
            continue;
        // Random picks may repeat; the eklenen set drops repeats, so a basket can have fewer lines
        // than draws.
        QList<int> urunler;
        if (i == 0)
            urunler = {urunSec(b, r, StokDurumu::Var), urunSec(b, r, StokDurumu::Kritik), urunSec(b, r, StokDurumu::Yok)};
        else
            for (int k = r.aralik(1, 8); k > 0; --k)
                urunler << r.aralik(0, int(b.urunler.size()) - 1);
        // Never true for customer 0, and never for a customer without a representative. A basket
        // filled by a representative records him in kayit_id and may carry a pocket discount and a
        // special price.
        const bool plasiyerden = i != 0 && !m.plasiyer.isEmpty() && r.yuzde(30);
        QSet<int> eklenen;
        for (const int u : std::as_const(urunler)) {
            if (eklenen.contains(u))
                continue;
            eklenen.insert(u);
            const Urun &urun = b.urunler[size_t(u)];
            const QString kim = plasiyerden ? m.plasiyer : m.kod;
            // Quantity is a multiple of the minimum order, e.g. minSiparis 4 gives 4, 8 or 12. The
            // special price is 70% of the list price in kuruş with integer division: 12345 gives
            // 864150 / 100 = 8641. The time is a minute of day from 480 to 1080, up to five days
            // back.
            y->ekle({m.kod, urun.kod, double(urun.minSiparis * r.aralik(1, 3)),
                     plasiyerden ? QStringLiteral("E") : QStringLiteral("H"),
                     m.plasiyer.isEmpty() ? QVariant() : QVariant(m.plasiyer), 1,
                     plasiyerden && r.yuzde(30) ? double(r.aralik(1, 3)) : 0.0, kim,
                     r.yuzde(10) ? QVariant(QStringLiteral("Müşteri aracı serviste bekliyor")) : QVariant(),
                     plasiyerden && r.yuzde(15) ? DemoBaglam::tutar(urun.listeKurus * 70 / 100) : 0.0,
                     r.yuzde(90) ? 1 : 0,
                     DemoBaglam::zaman(b.bugun().addDays(-r.aralik(0, 5)), r.aralik(8 * 60, 18 * 60))});
        }
    }
    // Closes the writer; all rows for the table must be added before this call.
    y->bitir();
}

// Orders saved and waiting for approval ("H"), one whose transfer failed ("X") and one
// deleted ("S"), with their lines.
void bekleyenSiparisler(DemoBaglam &b)
{
    // XOR with its own constant so that the order stream is independent of the basket stream.
    DemoRastgele r(tohumUygulama ^ 0x53ULL);
    auto baslik = b.yazici(QStringLiteral("tb_siparis"),
                           {"siparis_no", "cari_kodu", "kayit_carikodu", "plasiyermi", "plasiyer_kodu", "tarih",
                            "siparis_not", "SEVKTIPI", "SEVKFIRMA", "SUBE_KODU", "DEPO_KODU", "kosul_kodu", "brut_toplam",
                            "iskonto", "kdv", "genel_toplam", "vade", "onaylanmis", "HATAACK", "muhasebe_onay",
                            "kayit_tarih"});
    auto detay = b.yazici(QStringLiteral("tb_siparisdetay"),
                          {"siparis_no", "SIRA", "cari_kodu", "stok_kodu", "miktar", "brutfiyat", "netfiyat", "kdv_orani",
                           "isk1", "isk2", "isk3", "liste_fiat", "kosul_kodu", "DEPO_KODU", "kayit_id", "gonderen_id",
                           "terminal_no", "kayit_tarih"});
    auto temp = b.yazici(QStringLiteral("tb_siparis_temp"),
                         {"siparis_no", "cari_kod", "kayit_carikodu", "stok_kodu", "plasiyermi", "plasiyer_kodu", "miktar",
                          "netfiyat", "brutfiyat", "kdv_orani", "isk1", "isk2", "isk3", "liste_fiat", "kosul_kodu",
                          "kayit_id", "gonderen_id"});
    // Two more orders follow the regular ones: n == adet gets status X and n == adet + 1 gets S.
    // In the small set this gives 6 H orders plus the X and the S order, eight in all.
    const int adet = b.buyuk() ? 150 : 6;
    for (int n = 0; n < adet + 2; ++n) {
        // The first is C0001's own, the second one P01 placed for a customer of his.
        int musteri = n == 0 ? 0 : n == 1 ? 10 : r.aralik(5, int(b.musteriler.size()) - 1);
        // Any index past the end falls back to customer 0, e.g. with 8 customers the order for n
        // == 1 goes to C0001.
        if (musteri >= int(b.musteriler.size()))
            musteri = 0;
        const Musteri &m = b.musteriler[size_t(musteri)];
        const bool plasiyerden = n == 1 || (n > 1 && !m.plasiyer.isEmpty() && r.yuzde(30));
        const QString kayit = plasiyerden && !m.plasiyer.isEmpty() ? m.plasiyer : m.kod;
        const QString durum = n == adet ? QStringLiteral("X") : n == adet + 1 ? QStringLiteral("S") : QStringLiteral("H");
        // Pre-increment, so numbering continues from the last number already in the context, and
        // the context is left holding the last one used here.
        const int no = ++b.sonSiparisNo;
        // The first three orders are dated today; the rest fall up to three days back.
        const QDate gun = b.bugun().addDays(n < 3 ? 0 : -r.aralik(0, 3));
        const QString zaman = DemoBaglam::zaman(gun, r.aralik(8 * 60, 17 * 60 + 45));
        const QVariant kosul = m.kosul.isEmpty() ? QVariant() : QVariant(m.kosul);
        qint64 brut = 0, net = 0, kdv = 0;
        QSet<int> eklenen;
        int sira = 0;
        // Two to nine draws with repeats skipped, so an order has at least one line and at most
        // nine.
        for (int k = r.aralik(2, 9); k > 0; --k) {
            const int u = r.aralik(0, int(b.urunler.size()) - 1);
            if (eklenen.contains(u))
                continue;
            eklenen.insert(u);
            const Urun &urun = b.urunler[size_t(u)];
            // Totals are kept in kuruş. brut sums list price times quantity, net sums discounted
            // price times quantity, and VAT is rounded per line. For example, net 1999 with
            // quantity 3 at 20% gives (5997 * 20 + 50) / 100 = 1199.
            const IskontoZinciri z = b.iskonto(m, urun);
            const qint64 netFiyat = iskontoUygula(urun.listeKurus, z);
            const int miktar = urun.minSiparis * r.aralik(1, 4);
            brut += qint64(urun.listeKurus) * miktar;
            net += netFiyat * miktar;
            kdv += (netFiyat * miktar * urun.kdv + 50) / 100;
            // The price, VAT, discount and condition columns the detail row carries after
            // quantity; the three discount steps come from the chain b.iskonto returned.
            const QVariantList ortak{DemoBaglam::tutar(urun.listeKurus), DemoBaglam::tutar(netFiyat), double(urun.kdv),
                                     double(z[0]), double(z[1]), double(z[2]), DemoBaglam::tutar(urun.listeKurus), kosul};
            detay->ekle(QVariantList{no, ++sira, m.kod, urun.kod, double(miktar)} + ortak
                        + QVariantList{1, kayit, kayit, 1, zaman});
            // Only orders waiting for approval get rows in tb_siparis_temp; the X and S orders
            // have header and detail rows only.
            if (durum == QLatin1String("H"))
                temp->ekle({no, m.kod, kayit, urun.kod, plasiyerden ? QStringLiteral("E") : QStringLiteral("H"),
                            m.plasiyer.isEmpty() ? QVariant() : QVariant(m.plasiyer), double(miktar),
                            DemoBaglam::tutar(netFiyat), DemoBaglam::tutar(urun.listeKurus), double(urun.kdv), double(z[0]),
                            double(z[1]), double(z[2]), DemoBaglam::tutar(urun.listeKurus), kosul, kayit, kayit});
        }
        // The header is written after the lines because it needs their totals. The discount is
        // brut - net, the grand total is net + kdv, and the due date is the order day plus the
        // customer's vadeGunu. The error text is filled in only for status X.
        baslik->ekle({no, m.kod, kayit, plasiyerden ? QStringLiteral("E") : QStringLiteral("H"),
                      m.plasiyer.isEmpty() ? QVariant() : QVariant(m.plasiyer), zaman,
                      r.yuzde(30) ? QVariant(QStringLiteral("Öğleden önce teslim rica ederiz.")) : QVariant(),
                      r.yuzde(20) ? QStringLiteral("A") : QStringLiteral("N"), r.sec(kargoFirmalari()), 0, 1, kosul,
                      DemoBaglam::tutar(brut), DemoBaglam::tutar(brut - net), DemoBaglam::tutar(kdv),
                      DemoBaglam::tutar(net + kdv), DemoBaglam::zaman(gun.addDays(m.vadeGunu)), durum,
                      durum == QLatin1String("X") ? QVariant(QStringLiteral("ERP aktarımı başarısız: cari hesap kilitli."))
                                                  : QVariant(),
                      QStringLiteral("H"), zaman});
    }
    // All three writers are closed only after the last order, since detail and temp rows are added
    // inside each order's loop.
    baslik->bitir();
    detay->bitir();
    temp->bitir();
}

void takipVeTalepler(DemoBaglam &b)
{
    // Writes follow-list entries, then balance requests on open order lines, each table from the
    // same stream.
    DemoRastgele r(tohumUygulama ^ 0x54ULL);
    auto takip = b.yazici(QStringLiteral("tb_stoktakiplistesi"),
                          {"CARI_KODU", "STOK_KODU", "MIKTAR", "onay", "KAYIT_ZAMANI", "PLASIYER_KODU"});
    for (int i = 0; i < int(b.musteriler.size()); ++i) {
        const Musteri &m = b.musteriler[size_t(i)];
        // Customer 0 always gets a follow list; others only when r.yuzde(10) succeeds.
        if (i != 0 && !r.yuzde(10))
            continue;
        QSet<int> eklenen;
        for (int k = r.aralik(1, 4); k > 0; --k) {
            // Waiting for products that are out; an arrival now and then (onay 1).
            const bool geldi = r.yuzde(20);
            // One draw in five is an arrived product (state Var, onay 1). Otherwise a second draw
            // splits between Yolda and Yok. That second draw is taken only when the first fails.
            const int u = urunSec(b, r, geldi ? StokDurumu::Var : r.yuzde(50) ? StokDurumu::Yolda : StokDurumu::Yok);
            // A product drawn twice for the same customer is skipped, so the list can be shorter
            // than the number of draws.
            if (eklenen.contains(u))
                continue;
            eklenen.insert(u);
            takip->ekle({m.kod, b.urunler[size_t(u)].kod, double(b.urunler[size_t(u)].minSiparis * r.aralik(1, 5)),
                         geldi ? 1 : 0, DemoBaglam::zaman(b.bugun().addDays(-r.aralik(1, 40)), r.aralik(8 * 60, 18 * 60)),
                         m.plasiyer.isEmpty() ? QVariant() : QVariant(m.plasiyer)});
        }
    }
    takip->bitir();

    // Requests on open ERP order lines: cancel or ship; some already closed by the office.
    auto talep = b.yazici(QStringLiteral("tb_siparisbakiyeislem"),
                          {"cari_kod", "islem_tarih", "stok_kodu", "siparis_no", "kalan_miktar", "islem", "durum",
                           "ACIKLAMA", "KAYITID", "TERMINALNO", "kapatan_kullanici", "kapatma_tarihi"});
    // At most 6 requests, or 120 in the large set, and never more than there are open lines. With
    // no open lines the count is zero and the modulo below is never reached.
    const size_t talepSayisi = qMin<size_t>(b.acikSiparisSatirlari.size(), b.buyuk() ? 120 : 6);
    for (size_t i = 0; i < talepSayisi; ++i) {
        // Steps by three through the open lines. With 10 lines the picks are 0, 3, 6, 9, 2, 5;
        // with a count divisible by three, such as 6, picks repeat (0, 3, 0, 3, ...).
        const DemoBaglam::AcikSatir &s = b.acikSiparisSatirlari[i * 3 % b.acikSiparisSatirlari.size()];
        const Musteri &m = b.musteriler[size_t(s.musteri)];
        const bool iptal = r.yuzde(60);
        // Drawn independently of iptal. Closed requests get the closing user and a closing time of
        // the next day at minute 600.
        const bool kapali = r.yuzde(30);
        const QDate gun = b.bugun().addDays(-r.aralik(0, 10));
        talep->ekle({m.kod, DemoBaglam::zaman(gun, r.aralik(9 * 60, 17 * 60)), s.stokKodu, s.fisNo, double(s.kalan),
                     iptal ? QStringLiteral("IPTAL") : QStringLiteral("SEVK"),
                     kapali ? QStringLiteral("K") : QStringLiteral("A"),
                     iptal ? QStringLiteral("Müşteri ürünü başka yerden temin etti.")
                           : QStringLiteral("Kalan miktar eldeki stoktan gönderilsin."),
                     m.kod, 1, kapali ? QVariant(QStringLiteral("DESTEK")) : QVariant(),
                     kapali ? QVariant(DemoBaglam::zaman(gun.addDays(1), 10 * 60)) : QVariant()});
    }
    talep->bitir();
}

// Searches of the last days, for the search inquiry list.
void aramalar(DemoBaglam &b)
{
    // Search texts are drawn from this fixed list for the KISIT1 column.
    DemoRastgele r(tohumUygulama ^ 0x41ULL);
    const QStringList metinler{"BALATA CLIO",  "YAG FILTRESI EGEA", "AMORTISOR FOCUS", "TRIGER SETI",  "0986452041",
                               "DEBRIYAJ SETI", "BUJI",             "RADYATOR GOLF",   "ROT BASI",     "W71275",
                               "FREN DISKI",    "SU POMPASI",       "ABS SENSORU",     "AKU 60AH",     "SILECEK"};
    auto y = b.yazici(QStringLiteral("TB_ARAMA"),
                      {"KULLID", "TERMINALNO", "KISIT1", "SONUC", "AKTIFSURE", "LOGINID", "ZAMANI"});
    const int adet = b.buyuk() ? 20000 : 200;
    for (int i = 0; i < adet; ++i) {
        const bool plasiyer = r.yuzde(30);
        // About 30% of searches come from a representative picked with r.sec; the rest come from a
        // customer whose index r.populer gives. Representatives use terminal 1, customers terminal
        // 1 or 2.
        const QString kim = plasiyer ? r.sec(b.plasiyerler).kod : b.musteriler[size_t(r.populer(int(b.musteriler.size())))].kod;
        // Result count 0 to 250; active time 5 to 900 hundredths, i.e. 0.05 to 9.00.
        y->ekle({kim, plasiyer ? 1 : r.aralik(1, 2), r.sec(metinler), r.aralik(0, 250), double(r.aralik(5, 900)) / 100.0,
                 0, DemoBaglam::zaman(b.bugun().addDays(-r.aralik(0, 14)), r.aralik(8 * 60, 19 * 60))});
    }
    y->bitir();
}

void odemeler(DemoBaglam &b)
{
    // Writes card payments; the first two rows are today's approved payments.
    DemoRastgele r(tohumUygulama ^ 0x4FULL);
    auto y = b.yazici(QStringLiteral("tb_snlps_odeme"),
                      {"CARI_KOD", "PLASIYERMI", "PLASIYER_KODU", "TERMINAL_NO", "TUMU", "TUTAR", "KAYIT_ZAMANI", "DURUM",
                       "ISLEMTARIHI", "BANKAADI", "TAKSITSAYISI", "KARTUZERINDEKIISIM", "ONAYKODU", "ISLEMNO",
                       "KOMISYONLUTUTAR", "KARTNO", "IS3D", "BILDIRILDI"});
    const int adet = b.buyuk() ? 1500 : 20;
    for (int i = 0; i < adet; ++i) {
        // The first payment always belongs to customer 0.
        const int mno = i == 0 ? 0 : r.aralik(0, int(b.musteriler.size()) - 1);
        const Musteri &m = b.musteriler[size_t(mno)];
        const QDate gun = b.bugun().addDays(i < 2 ? 0 : -r.aralik(0, 60));
        const QString zaman = DemoBaglam::zaman(gun, r.aralik(9 * 60, 20 * 60));
        // A multiple of 10000 from 50000 to 4000000, in the same unit the other amounts pass to
        // DemoBaglam::tutar.
        const qint64 tutar = qint64(r.aralik(5, 400)) * 10000;
        // Rows after the first two draw status O in four of six list entries, H or B otherwise.
        const QString durum = i < 2 ? QStringLiteral("O") : r.sec(QStringList{"O", "O", "O", "O", "H", "B"});
        const int taksit = r.sec(std::array{1, 1, 2, 3, 6});
        // Only O payments get an approval code and a transaction number. B payments also leave the
        // transaction time empty.
        const bool tamam = durum == QLatin1String("O");
        // The commission adds 2% per installment when there are two or more, e.g. 100000 in 3
        // installments gives 100000 + 100000 * 6 / 100 = 106000. The card number is masked, with
        // random digit groups around the stars.
        y->ekle({m.kod, QStringLiteral("H"), m.plasiyer.isEmpty() ? QVariant() : QVariant(m.plasiyer), 1, false,
                 DemoBaglam::tutar(tutar), zaman, durum, durum == QLatin1String("B") ? QVariant() : QVariant(zaman),
                 r.sec(bankalar()), taksit, m.isim.left(100),
                 tamam ? QVariant(QString::number(r.aralik(100000, 999999))) : QVariant(),
                 tamam ? QVariant(QString::number(r.aralik64(1000000000LL, 9999999999LL))) : QVariant(),
                 DemoBaglam::tutar(tutar + tutar * (taksit > 1 ? 2 * taksit : 0) / 100),
                 QStringLiteral("5%1******%2").arg(r.aralik(10000, 99999)).arg(r.aralik(1000, 9999)), true,
                 i >= 2}); // the two of today are not announced yet
    }
    y->bitir();
}

// Representatives' visits and collection notes of the last weeks.
void ziyaretler(DemoBaglam &b)
{
    // Writes visits and collection notes for customers that have a representative.
    DemoRastgele r(tohumUygulama ^ 0x5AULL);
    auto ziyaret = b.yazici(QStringLiteral("TB_ZIYARET"),
                            {"cari_kod", "tarih", "giristarih", "cikistarih", "notlar", "PLASIYER_KODU"});
    auto tahsilat = b.yazici(QStringLiteral("TB_TAHSILATLISTESI"),
                             {"TL_CARIKOD", "TL_TARIH", "TL_TAHSILATSEKLI", "TL_VADE", "TL_MIKTAR", "TL_NOT", "TL_KAYDEDEN"});
    const QStringList notlar{"Stok durumu ve yeni kampanyalar konuşuldu.", "Sipariş alındı, ödeme planı görüşüldü.",
                             "Tahsilat yapıldı.", "Rakip fiyatları hakkında bilgi verildi.",
                             "Fren grubu için toplu sipariş bekleniyor."};
    const QStringList sekiller{"Nakit", "Çek", "Havale", "Kredi Kartı"};
    for (int i = 0; i < int(b.musteriler.size()); ++i) {
        const Musteri &m = b.musteriler[size_t(i)];
        // Customers without a representative get neither visits nor collections.
        if (m.plasiyer.isEmpty())
            continue;
        QSet<int> gunler;
        for (int k = r.aralik(0, 4); k > 0; --k) {
            const int once = r.aralik(0, 60);
            const QDate gun = b.bugun().addDays(-once);
            // Sundays (dayOfWeek 7) and a day offset already used for this customer are skipped.
            // So a customer has at most one visit per day, and the visit count can be lower than
            // the draw count.
            if (gun.dayOfWeek() == 7 || gunler.contains(once))
                continue;
            gunler.insert(once);
            // Entry between minutes 540 and 1020; exit 15 to 90 minutes later.
            const int giris = r.aralik(9 * 60, 17 * 60);
            ziyaret->ekle({m.kod, DemoBaglam::gun(gun), DemoBaglam::zaman(gun, giris),
                           DemoBaglam::zaman(gun, giris + r.aralik(15, 90)), r.sec(notlar), m.plasiyer});
            // Roughly three visits in ten also record a collection. A due date is set only for
            // cheques, 30 to 90 days after the visit.
            if (r.yuzde(30)) {
                const QString sekil = r.sec(sekiller);
                tahsilat->ekle({m.kod, DemoBaglam::gun(gun), sekil,
                                sekil == QLatin1String("Çek") ? QVariant(DemoBaglam::gun(gun.addDays(r.aralik(30, 90))))
                                                              : QVariant(),
                                DemoBaglam::tutar(qint64(r.aralik(5, 200)) * 10000), QVariant(), m.plasiyer});
            }
        }
    }
    ziyaret->bitir();
    tahsilat->bitir();
}

void mesajlar(DemoBaglam &b)
{
    // No random stream here: every row is fixed. Active messages run from 30 days ago until minute
    // 1439 of the day 60 days ahead.
    const QDate bugun = b.bugun();
    const QString bas = DemoBaglam::zaman(bugun.addDays(-30)), son = DemoBaglam::zaman(bugun.addDays(60), 23 * 60 + 59);
    auto reklam = b.yazici(QStringLiteral("tb_reklam"), {"TIP", "ACIKLAMA", "YERI", "KANAL", "TEKRAR_DAKIKA", "HEDEF",
                                                         "CARI_KOD", "PLASIYER_KODU", "BASLAMA_ZAMANI", "BITIS_ZAMANI",
                                                         "AKTIF"});
    reklam->ekle({QStringLiteral("M"),
                  QStringLiteral("Dorvex B2B'ye hoş geldiniz! Yeni sezon ürünlerimiz ve kampanyalarımız için "
                                 "Kampanyalar sekmesine göz atmayı unutmayın."),
                  QStringLiteral("A"), 1, 0, QStringLiteral("T"), QVariant(), QVariant(), bas, son, true});
    reklam->ekle({QStringLiteral("M"),
                  QStringLiteral("Kış bakım döneminde akü, antifriz ve silecek ürünlerinde ek indirim fırsatı."),
                  QStringLiteral("P"), 1, 0, QStringLiteral("M"), QVariant(), QVariant(), bas, son, true});
    reklam->ekle({QStringLiteral("M"),
                  QStringLiteral("Ay sonu hedef raporlarınızı cuma gününe kadar iletmenizi rica ederiz."),
                  QStringLiteral("P"), 2, 120, QStringLiteral("P"), QVariant(), QVariant(), bas, son, true});
    // Aimed at the customer at index 2, so at least three customers must exist.
    reklam->ekle({QStringLiteral("M"),
                  QStringLiteral("Vadesi geçmiş bakiyeniz için muhasebe birimimiz sizi arayacaktır."),
                  QStringLiteral("P"), 2, 60, QStringLiteral("M"), b.musteriler[2].kod, QVariant(), bas, son, true});
    reklam->bitir();

    auto yazi = b.yazici(QStringLiteral("tb_yuruyenyazi"), {"YAZI", "SURE", "SIRA", "HEDEF", "BASLAMA_ZAMANI",
                                                            "BITIS_ZAMANI", "AKTIF"});
    const QStringList yazilar{
        "Saat 14:00'e kadar verilen siparişler aynı gün sevk edilir.",
        "Bosch ürünlerinde bu ay %10 ek indirim!",
        "Cumartesi günleri depomuz 09:00-13:00 saatleri arasında açıktır.",
        "Yeni eklenen Teknorot süspansiyon ürünleri kataloğumuzda.",
    };
    // SIRA is 1-based and follows the list order.
    for (int i = 0; i < yazilar.size(); ++i)
        yazi->ekle({yazilar[i], 10, i + 1, QStringLiteral("T"), bas, son, true});
    yazi->bitir();

    auto bildirim = b.yazici(QStringLiteral("tb_plasiyerbildirim"),
                             {"BASLIK", "ACIKLAMA", "KAYIT_ZAMANI", "BITIS_ZAMANI", "AKTIF"});
    bildirim->ekle({QStringLiteral("Yeni fiyat listesi"),
                    QStringLiteral("Ayın 1'inden itibaren geçerli fiyat listesi sisteme yüklenmiştir."),
                    DemoBaglam::zaman(bugun.addDays(-3), 9 * 60), son, true});
    bildirim->ekle({QStringLiteral("Bölge toplantısı"),
                    QStringLiteral("Bölge toplantısı önümüzdeki pazartesi saat 10:00'da merkez ofiste yapılacaktır."),
                    DemoBaglam::zaman(bugun.addDays(-1), 14 * 60), son, true});
    // An inactive notice whose end date was ten days ago, beside the two active ones.
    bildirim->ekle({QStringLiteral("Kampanya bitti"), QStringLiteral("Yaz kampanyası sona ermiştir."),
                    DemoBaglam::zaman(bugun.addDays(-40), 9 * 60), DemoBaglam::zaman(bugun.addDays(-10)), false});
    bildirim->bitir();

    auto istek = b.yazici(QStringLiteral("TB_ISTEKSIKAYET"), {"CARI_KOD", "KAYITID", "MESSAGE", "KAYIT_ZAMANI"});
    // Requests from customers 0 and 1, so at least two customers are needed.
    istek->ekle({b.musteriler[0].kod, b.musteriler[0].kod,
                 QStringLiteral("Katalogda araç seçimine motor hacmi filtresi eklenebilir mi?"),
                 DemoBaglam::zaman(bugun.addDays(-6), 11 * 60)});
    istek->ekle({b.musteriler[1].kod, b.musteriler[1].kod, QStringLiteral("Kargo takip numarası siparişte görünsün."),
                 DemoBaglam::zaman(bugun.addDays(-2), 16 * 60)});
    istek->bitir();

    auto iade = b.yazici(QStringLiteral("tb_iadeistek"),
                         {"CARI_KOD", "ROLE", "KULLID", "KULLISIM", "PLASIYERMI", "KAYIT_ZAMANI", "DURUM"});
    iade->ekle({b.musteriler[0].kod, QStringLiteral("MUSTERI"), b.musteriler[0].kod, b.musteriler[0].isim, false,
                DemoBaglam::zaman(bugun.addDays(-4), 10 * 60), QStringLiteral("A")});
    // 10 % size keeps the index in range when there are fewer than eleven customers. The return is
    // logged under the first representative, so plasiyerler must not be empty.
    iade->ekle({b.musteriler[10 % b.musteriler.size()].kod, QStringLiteral("PLASIYER"), b.plasiyerler.front().kod,
                b.plasiyerler.front().ad, true, DemoBaglam::zaman(bugun.addDays(-12), 15 * 60), QStringLiteral("K")});
    iade->bitir();
}

} // namespace

// Runs every section once. Each section seeds its own stream, so reordering them does not change
// the random data. It does change which order numbers the pending orders get, if anything else
// also advances b.sonSiparisNo.
void uygulamaKayitlariniKur(DemoBaglam &b)
{
    sepetler(b);
    bekleyenSiparisler(b);
    takipVeTalepler(b);
    aramalar(b);
    odemeler(b);
    ziyaretler(b);
    mesajlar(b);
}

} // namespace demo
