/*
 * Generates a year of invented ERP history for the demo context and streams it, row by row, into
 * ERP tables and the program's own order tables through bulk writers. The constructor opens one
 * writer per table, and `hepsi` fixes the order of work: suppliers first, then each customer's
 * orders, invoices, dispatch notes and collections, then purchases, open supplier orders and stock
 * totals, and finally a flush of every writer. Purchases and stock totals read the per-warehouse
 * outflow that invoices add to `Urun::cikis`, so they must run after all customers. Document
 * numbers come from counters held in the class, so numbering follows call order.
 */
#include "demo/DemoBaglam.h"

#include "demo/DemoRastgele.h"
#include "demo/DemoSozluk.h"

#include <algorithm>
#include <map>

// A year of ERP history up to the reference day: customer orders (partly still open),
// invoices and dispatch notes with their stock movements, e-documents and account entries,
// collections in cash, by transfer, by card, by cheque and note; purchases from the
// brands' suppliers, open supplier orders, and finally the warehouse balances.
//
// ERP codes used: FTIRSIP 1 sales invoice, 2 purchase invoice, 3 sales dispatch note,
// 6 customer order, 7 supplier order; TBLCAHAR.HAREKET_TURU A opening balance, B invoice,
// D cash, E customer note, G customer cheque, I bounced cheque, K card, L bank transfer.
namespace demo {

namespace {

// Fixed seeds keep the generated data reproducible from run to run. The first seeds one generator
// per customer and the second seeds one generator per product for purchases; an XOR of the second
// seeds the open supplier order generator.
constexpr quint64 tohumGecmis = 0x47454348ULL;
constexpr quint64 tohumAlis = 0x414C4953ULL;

// One line of an order or invoice. `urun` indexes `m_b.urunler`, prices are integer minor units,
// and `depo` is a warehouse number from 1 to 3 that is used as index `depo - 1`.
struct Satir
{
    int urun;
    int miktar;
    // Starts equal to `miktar`. `siparisYaz` may lower it, and `belgeYaz` invoices only this
    // quantity and skips lines where it is zero.
    int teslim;
    qint64 liste;
    qint64 net;
    IskontoZinciri zincir;
    int depo;
};

// Running totals of one document in integer minor units. Because the discount is the list price
// minus the net price, `brut - iskonto == net` always holds.
struct Tutarlar
{
    qint64 brut = 0, iskonto = 0, kdv = 0, net = 0;
    qint64 genel() const { return net + kdv; }
    void ekle(qint64 liste, qint64 netFiyat, int miktar, int kdvOrani)
    {
        brut += liste * miktar;
        iskonto += (liste - netFiyat) * miktar;
        net += netFiyat * miktar;
        // VAT is rounded half up per line, so the header VAT is the sum of per-line rounded
        // values. Example: net 1234 × 1 at 20% gives 24680, and (24680 + 50) / 100 = 247.
        kdv += (netFiyat * miktar * kdvOrani + 50) / 100;
    }
};

// Builds a series letter followed by the number zero-padded to 14 digits. For example, 'A' and 42
// give "A00000000000042".
QString belgeNo(QChar seri, qint64 no)
{
    return seri + QStringLiteral("%1").arg(no, 14, 10, QLatin1Char('0'));
}

// Formats two 64-bit draws as a UUID in version-4 layout. The third group starts with a literal 4,
// and OR-ing 0x8000 onto a 14-bit value makes the fourth group start with 8, 9, a or b. Every
// group is zero-padded to its width.
QString uuid(DemoRastgele &r)
{
    const quint64 a = r.sonraki(), b = r.sonraki();
    return QStringLiteral("%1-%2-4%3-%4-%5")
        .arg(a >> 32, 8, 16, QLatin1Char('0'))
        .arg((a >> 16) & 0xFFFF, 4, 16, QLatin1Char('0'))
        .arg(a & 0xFFF, 3, 16, QLatin1Char('0'))
        .arg(0x8000 | (b >> 48 & 0x3FFF), 4, 16, QLatin1Char('0'))
        .arg(b & 0xFFFFFFFFFFFFULL, 12, 16, QLatin1Char('0'));
}

// Holds the writers, document counters and supplier codes shared by all generation steps.
class ErpGecmisi
{
public:
    // `m_bas` lies 364 days before today, so day numbers 0 to 364 cover the year up to and
    // including today. Each writer's column list must match, in order, the values passed to its
    // `ekle` calls.
    explicit ErpGecmisi(DemoBaglam &b) : m_b(b), m_bas(b.bugun().addDays(-364))
    {
        // Order headers get one more column than invoice headers (`UPDATE_KODU`). This is why
        // order headers have an extra null appended after `baslik`.
        m_sipamas = b.yazici(QStringLiteral("TBLSIPAMAS"), belgeBasligiKolonlari(true));
        m_fatuirs = b.yazici(QStringLiteral("TBLFATUIRS"), belgeBasligiKolonlari(false));
        m_sipatra = b.yazici(QStringLiteral("TBLSIPATRA"),
                             {"SUBE_KODU", "FISNO", "STHAR_FTIRSIP", "STOK_KODU", "STRA_SIPKONT", "STHAR_TARIH",
                              "STHAR_TESTAR", "STHAR_GCMIK", "STHAR_GCKOD", "STHAR_HTUR", "FIRMA_DOVTUT",
                              "STHAR_ACIKLAMA", "STHAR_CARIKOD", "STHAR_BF", "STHAR_NF", "STHAR_KDV", "STHAR_SATISK",
                              "STHAR_SATISK2", "STRA_SATISK3", "DEPO_KODU", "KOSULKODU", "VADE_TARIHI", "STHAR_ODEGUN",
                              "PLASIYER_KODU"});
        m_sthar = b.yazici(QStringLiteral("TBLSTHAR"),
                           {"SUBE_KODU", "STOK_KODU", "FISNO", "STHAR_FTIRSIP", "STHAR_BGTIP", "STHAR_HTUR",
                            "STHAR_GCKOD", "STHAR_TARIH", "STHAR_GCMIK", "STHAR_NF", "STHAR_BF", "STHAR_KDV",
                            "DEPO_KODU", "STHAR_ACIKLAMA", "STHAR_CARIKOD", "STHAR_SATISK", "STHAR_SATISK2",
                            "STRA_SATISK3", "STHAR_ODEGUN", "STHAR_SIPNUM", "STRA_SIPKONT", "PLASIYER_KODU",
                            "IRSALIYE_NO", "IRSALIYE_TARIH", "VADE_TARIHI"});
        m_fatuek = b.yazici(QStringLiteral("TBLFATUEK"),
                            {"SUBE_KODU", "FKOD", "FATIRSNO", "CKOD", "ACIK1", "ACIK2", "ACIK3"});
        m_cahar = b.yazici(QStringLiteral("TBLCAHAR"), {"CARI_KOD", "TARIH", "VADE_TARIHI", "BELGE_NO", "ACIKLAMA", "BORC",
                                                        "ALACAK", "HAREKET_TURU", "PLASIYER_KODU", "SUBE_KODU",
                                                        "KAYITTARIHI"});
        m_cek = b.yazici(QStringLiteral("TBLMCEK"), {"EVRAK_TIPI", "EVRAKNO", "SERINO", "CARI_KOD", "VADETARIH", "TUTAR",
                                                     "ASIL_BORCLU", "EVRAK_BILGI", "CIRO_TARIH", "CIRO_ISIM", "DURUM",
                                                     "GIRIS_TARIHI"});
        m_ebelge = b.yazici(QStringLiteral("TBLEBELGE"),
                            {"BELGE_NO", "CARI_KODU", "FTIRSIP", "TIP", "UUID", "TARIH", "DURUM"});
        m_siparis = b.yazici(QStringLiteral("tb_siparis"),
                             {"siparis_no", "cari_kodu", "kayit_carikodu", "plasiyermi", "plasiyer_kodu", "tarih",
                              "siparis_not", "SEVKTIPI", "SEVKFIRMA", "SUBE_KODU", "DEPO_KODU", "kosul_kodu",
                              "brut_toplam", "iskonto", "kdv", "genel_toplam", "vade", "onaylanmis", "onay_tarih",
                              "aktaran", "entegre", "entegre_no", "siparis_yanit", "muhasebe_onay", "onaylayan",
                              "kayit_tarih"});
        m_siparisDetay = b.yazici(QStringLiteral("tb_siparisdetay"),
                                  {"siparis_no", "SIRA", "cari_kodu", "stok_kodu", "miktar", "brutfiyat", "netfiyat",
                                   "kdv_orani", "isk1", "isk2", "isk3", "liste_fiat", "kosul_kodu", "DEPO_KODU",
                                   "kayit_id", "gonderen_id", "terminal_no", "kayit_tarih"});
    }

    // The customer loop fills m_b.urunler[].cikis, which `alislar` and `stokBakiyeleri` read, so
    // the order of these calls matters.
    void hepsi()
    {
        tedarikcileriKur();
        const int n = int(m_b.musteriler.size());
        for (int i = 0; i < n; ++i) {
            musteriGecmisi(i);
            // Progress runs over n × 5/4, so the customers fill about four fifths of the bar. With
            // 400 customers the last one reports 399/500; purchases then report 95/100.
            m_b.ilerle(i, qint64(n) * 5 / 4);
        }
        alislar();
        acikTedarikciSiparisleri();
        stokBakiyeleri();
        // Rows are only complete after `bitir`. The two writers opened in `tedarikcileriKur` and
        // `stokBakiyeleri` are closed there instead.
        for (auto *y : {m_sipamas.get(), m_fatuirs.get(), m_sipatra.get(), m_sthar.get(), m_fatuek.get(), m_cahar.get(),
                        m_cek.get(), m_ebelge.get(), m_siparis.get(), m_siparisDetay.get()})
            y->bitir();
        m_b.ilerle(1, 1);
    }

private:
    // Shared header column list for orders and invoices. It must stay in the same order as the
    // values `baslik` returns.
    static QStringList belgeBasligiKolonlari(bool siparis)
    {
        QStringList k{"SUBE_KODU", "FTIRSIP", "FATIRS_NO", "CARI_KODU", "TARIH", "TIPI", "KOD1", "ACIKLAMA", "PLA_KODU",
                      "KOSULKODU", "BRUTTUTAR", "SAT_ISKT", "KDV", "GENELTOPLAM", "FAT_ALTM1", "FATKALEM_ADEDI",
                      "KDV_DAHILMI", "ODEMEGUNU", "ODEMETARIHI", "KAYITTARIHI"};
        if (siparis)
            k << QStringLiteral("UPDATE_KODU");
        return k;
    }

    // Builds a header row in column order. Empty salesperson, description and condition codes
    // become null, and the salesperson fills both `KOD1` and `PLA_KODU`. `FAT_ALTM1` receives the
    // net total, and the payment date is the document date plus `vade` days. Orders append the
    // 21st value themselves.
    QVariantList baslik(QChar ftirsip, const QString &no, const QString &cari, const QDate &tarih, const QString &aciklama,
                        const QString &plasiyer, const QString &kosul, const Tutarlar &t, int kalem, int vade,
                        int dakika)
    {
        const QVariant bos;
        return {0,
                QString(ftirsip),
                no,
                cari,
                DemoBaglam::zaman(tarih),
                2,
                plasiyer.isEmpty() ? bos : QVariant(plasiyer),
                aciklama.isEmpty() ? bos : QVariant(aciklama),
                plasiyer.isEmpty() ? bos : QVariant(plasiyer),
                kosul.isEmpty() ? bos : QVariant(kosul),
                DemoBaglam::tutar(t.brut),
                DemoBaglam::tutar(t.iskonto),
                DemoBaglam::tutar(t.kdv),
                DemoBaglam::tutar(t.genel()),
                DemoBaglam::tutar(t.net),
                kalem,
                QStringLiteral("H"),
                vade,
                DemoBaglam::zaman(tarih.addDays(vade)),
                DemoBaglam::zaman(tarih, dakika)};
    }

    // Creates one supplier per parts brand, coded T001, T002 and so on in brand order. Purchases
    // and supplier orders index `m_tedarikciler` by a product's `marka`, which must therefore be
    // the brand's position in this list. Names also go to `m_b.tedarikciAdlari` for cheque
    // endorsements.
    void tedarikcileriKur()
    {
        auto y = m_b.yazici(QStringLiteral("TBLCASABIT"), {"CARI_KOD", "CARI_ISIM", "CARI_IL", "CARI_TEL", "GRUP_KODU",
                                                           "VADE_GUNU", "KAYITTARIHI"});
        int no = 0;
        for (const ParcaMarkasi &m : parcaMarkalari()) {
            const QString kod = QStringLiteral("T%1").arg(++no, 3, 10, QLatin1Char('0'));
            // Brands with `doviz` get a distributor title; the others get a domestic company
            // title.
            const QString ad = QString::fromUtf8(m.unvan) + (m.doviz ? QStringLiteral(" Türkiye Distribütörü")
                                                                     : QStringLiteral(" San. ve Tic. A.Ş."));
            m_tedarikciler << kod;
            m_b.tedarikciAdlari << ad;
            // The phone digits derive from the running number. Supplier 3, for example, gets "0
            // (216) 400 13 23".
            y->ekle({kod, ad, QStringLiteral("İSTANBUL"), QStringLiteral("0 (216) 400 %1 %2").arg(10 + no).arg(20 + no),
                     QStringLiteral("TEDARİKÇİ"), 60, DemoBaglam::zaman(m_bas.addDays(-900), 9 * 60)});
        }
        y->bitir();
    }

    // The product of a sales line: popular products sell more often. The rank is spread
    // over the catalogue by a fixed permutation, so the best sellers are of every kind.
    int populerUrun(DemoRastgele &r) const
    {
        const qint64 n = qint64(m_b.urunler.size());
        const qint64 sira = r.populer(int(n));
        // Example with 100 products: rank 0 maps to product 13 and rank 1 maps to (7919 + 13) %
        // 100 = 32.
        return int((sira * 7919 + 13) % n);
    }

    // The warehouse a customer is served from: Ankara for central Anatolia, Izmir for the
    // Aegean, otherwise the central warehouse; sometimes another one.
    static int depo(const QString &bolge, DemoRastgele &r)
    {
        // In one case in ten any of the three warehouses is picked, possibly the home one. A
        // customer whose region is unknown (empty string) falls through to warehouse 1.
        if (r.yuzde(10))
            return r.aralik(1, 3);
        if (bolge == QLatin1String("İç Anadolu"))
            return 2;
        if (bolge == QLatin1String("Ege"))
            return 3;
        return 1;
    }

    // Moves a Sunday to the following Monday. If that Monday would lie after today, the day moves
    // back to Saturday instead, so no document is dated in the future.
    QDate isGunu(int gunNo) const
    {
        QDate g = m_bas.addDays(gunNo);
        if (g.dayOfWeek() == 7)
            g = g.addDays(g < m_b.bugun() ? 1 : -1);
        return g;
    }

    // Writes one customer's year: an optional opening balance, about `aktiflik` documents on
    // sorted random days, and finally the collections against the debts they created. The
    // generator is built only from the seed and the customer index, so the draws do not depend on
    // other customers.
    void musteriGecmisi(int no)
    {
        const Musteri &m = m_b.musteriler[size_t(no)];
        DemoRastgele r(DemoRastgele::turet(tohumGecmis, quint64(no)));
        const QString plasiyer = m.plasiyer;
        const QVariant pls = plasiyer.isEmpty() ? QVariant() : QVariant(plasiyer);
        const QString bolge = bolgesi(m);
        // Decided once per customer, so all of a customer's invoices are either e-invoices or
        // e-archive invoices.
        const bool efatura = r.yuzde(60);

        struct Borc
        {
            QDate vade;
            qint64 tutar;
        };
        std::vector<Borc> borclar;
        // Only active customers get an opening debt, a uniform draw up to `aktiflik` × 250000. It
        // is entered as a type A debit dated the first day and counts as debt due on that day.
        if (m.aktiflik > 0) {
            const qint64 devir = r.aralik64(0, qint64(m.aktiflik) * 250000);
            if (devir > 0) {
                m_cahar->ekle({m.kod, DemoBaglam::zaman(m_bas), DemoBaglam::zaman(m_bas), QStringLiteral("DEVIR"),
                               QStringLiteral("Devir bakiyesi"), DemoBaglam::tutar(devir), 0.0, QStringLiteral("A"), pls,
                               0, DemoBaglam::zaman(m_bas, 8 * 60)});
                borclar.push_back({m_bas, devir});
            }
        }

        std::vector<int> gunler;
        // The document count scales `aktiflik` by 80–120%, with at least one for an active
        // customer. For example, `aktiflik` 10 with a draw of 95 gives 9.
        const int adet = m.aktiflik > 0 ? qMax(1, m.aktiflik * r.aralik(80, 120) / 100) : 0;
        for (int i = 0; i < adet; ++i)
            gunler.push_back(r.aralik(0, 364));
        if (no == 0) // C0001 works today: an invoice, and an order still open
            gunler.insert(gunler.end(), {364, 364, 363});
        // Sorting writes each customer's documents in date order, so their numbers rise with their
        // dates.
        std::sort(gunler.begin(), gunler.end());

        for (const int gunNo : gunler) {
            const QDate tarih = isGunu(gunNo);
            // Age in days relative to today. It decides which orders may stay open and which
            // documents may be dispatch notes.
            const int yas = int(tarih.daysTo(m_b.bugun()));
            const int dakika = r.aralik(8 * 60 + 30, 18 * 60);
            std::vector<Satir> satirlar;
            const int kalem = 1 + r.populer(12);
            for (int k = 0; k < kalem; ++k) {
                int u = populerUrun(r);
                // A product already on the document is redrawn up to three times. If it is still a
                // duplicate, the line is dropped, so a document may have fewer than `kalem` lines
                // but never fewer than one.
                for (int deneme = 0; deneme < 3 && std::any_of(satirlar.begin(), satirlar.end(),
                                                               [u](const Satir &s) { return s.urun == u; });
                     ++deneme)
                    u = populerUrun(r);
                if (std::any_of(satirlar.begin(), satirlar.end(), [u](const Satir &s) { return s.urun == u; }))
                    continue;
                const Urun &urun = m_b.urunler[size_t(u)];
                Satir s;
                s.urun = u;
                // Quantity is one to four multiples of the product's minimum order quantity.
                s.miktar = urun.minSiparis * (1 + r.populer(4));
                s.teslim = s.miktar;
                s.liste = urun.listeKurus;
                s.zincir = m_b.iskonto(m, urun);
                s.net = iskontoUygula(s.liste, s.zincir);
                s.depo = depo(bolge, r);
                satirlar.push_back(s);
            }

            // About 55% of documents come from an order. Day 363 of customer 0 is always an order
            // and always stays open.
            const bool siparisli = r.yuzde(55) || (no == 0 && gunNo == 363);
            // Only orders from the last three days may stay open. An open order has no invoice, so
            // the `continue` below skips `belgeYaz` and adds no debt.
            const bool acikKalsin = siparisli && yas <= 3 && (r.yuzde(50) || (no == 0 && gunNo == 363));
            // Dispatch notes appear only in the last two days and never for customer 0. They
            // create no debt, since only invoices are entered in the account.
            const bool irsaliye = !acikKalsin && yas <= 2 && r.yuzde(35) && no != 0;
            QString sipNo;
            if (siparisli)
                sipNo = siparisYaz(m, no, tarih, yas, acikKalsin, satirlar, r);
            if (acikKalsin)
                continue;
            const Tutarlar t = belgeYaz(m, tarih, dakika, irsaliye, sipNo, satirlar, efatura, r);
            // Each invoice becomes a debt of its grand total, VAT included, due `vadeGunu` days
            // after the invoice date.
            if (!irsaliye)
                borclar.push_back({tarih.addDays(m.vadeGunu), t.genel()});
        }
        tahsilatlar(m, no, borclar, r);
    }

    // Finds the region by matching the customer's province name against the city table. It returns
    // an empty string when no city matches.
    QString bolgesi(const Musteri &m) const
    {
        for (const Sehir &s : sehirler())
            if (m.il == QString::fromUtf8(s.ad))
                return QString::fromUtf8(s.bolge);
        return QString();
    }

    // A customer order of the ERP; when it came through the program, also its tb_siparis
    // record (transferred, "E"). Returns the ERP order number.
    QString siparisYaz(const Musteri &m, int musteriNo, const QDate &belgeTarihi, int yas, bool acik,
                       std::vector<Satir> &satirlar, DemoRastgele &r)
    {
        // The order precedes the document by 0–2 days, but never falls before the first day. An
        // open order keeps the document date.
        const QDate tarih = qMax(m_bas, belgeTarihi.addDays(acik ? 0 : -r.aralik(0, 2)));
        const int dakika = r.aralik(8 * 60, 17 * 60 + 30);
        const QString fisNo = belgeNo(u'S', ++m_siparisNo);
        // Every open order is recorded as coming through the program, so each one also has a
        // `tb_siparis` record.
        const bool programdan = r.yuzde(70) || acik;
        const QVariant pls = m.plasiyer.isEmpty() ? QVariant() : QVariant(m.plasiyer);
        const QVariant kosul = m.kosul.isEmpty() ? QVariant() : QVariant(m.kosul);
        const QString vade = DemoBaglam::zaman(tarih.addDays(m.vadeGunu));
        Tutarlar t;
        int sira = 0;
        for (Satir &s : satirlar) {
            const Urun &u = m_b.urunler[size_t(s.urun)];
            // Open orders deliver nothing. Otherwise 8% of lines with at least two units are
            // partly delivered: quantity 5 with a draw of 2 delivers 3 and leaves 2 open.
            if (acik)
                s.teslim = 0;
            else if (s.miktar >= 2 && r.yuzde(8))
                s.teslim = s.miktar - r.aralik(1, s.miktar - 1);
            const int kalan = s.miktar - s.teslim;
            // Remainders of recent orders stay open; older ones were closed.
            const bool acikSatir = kalan > 0 && yas <= 90;
            // The shared list of open lines is capped at 400 entries.
            if (acikSatir && m_b.acikSiparisSatirlari.size() < 400)
                m_b.acikSiparisSatirlari.push_back({fisNo, musteriNo, u.kod, kalan});
            // Order totals use the ordered quantity; the invoice later totals only the delivered
            // quantity.
            t.ekle(s.liste, s.net, s.miktar, u.kdv);
            // `STHAR_HTUR` is H for a line still open and K for a closed one. `FIRMA_DOVTUT`
            // receives the delivered quantity, and `STRA_SIPKONT` holds the line number that
            // `belgeYaz` repeats on its stock movements.
            m_sipatra->ekle({0, fisNo, QStringLiteral("6"), u.kod, ++sira, DemoBaglam::zaman(tarih),
                             DemoBaglam::zaman(tarih.addDays(r.aralik(1, 3))), double(s.miktar), QStringLiteral("C"),
                             acikSatir ? QStringLiteral("H") : QStringLiteral("K"), double(s.teslim), m.kod, m.kod,
                             DemoBaglam::tutar(s.liste), DemoBaglam::tutar(s.net), double(u.kdv), double(s.zincir[0]),
                             double(s.zincir[1]), double(s.zincir[2]), s.depo, kosul, vade, m.vadeGunu, pls});
        }
        int uygulamaNo = 0;
        if (programdan) {
            // Program order numbers come from a counter kept in the shared context. A value of 0
            // means the order was not made in the program, and the header's `KOD1` then stays
            // empty.
            uygulamaNo = ++m_b.sonSiparisNo;
            // When the customer has a salesperson, a quarter of orders are entered by that
            // salesperson, who then appears as the recording user.
            const bool plasiyerden = !m.plasiyer.isEmpty() && r.yuzde(25);
            const QString kayit = plasiyerden ? m.plasiyer : m.kod;
            const QString zaman = DemoBaglam::zaman(tarih, dakika);
            const int sevk = r.aralik(0, int(kargoFirmalari().size()) - 1);
            // The record is stored as approved, transferred and integrated under the ERP number,
            // with the warehouse of the first line. `satirlar` always holds at least one line
            // here.
            m_siparis->ekle({uygulamaNo, m.kod, kayit, plasiyerden ? QStringLiteral("E") : QStringLiteral("H"), pls,
                             zaman, r.yuzde(20) ? QVariant(QStringLiteral("Acil gönderilmesi rica olunur.")) : QVariant(),
                             r.yuzde(15) ? QStringLiteral("A") : QStringLiteral("N"), kargoFirmalari()[sevk], 0,
                             satirlar.front().depo, kosul, DemoBaglam::tutar(t.brut), DemoBaglam::tutar(t.iskonto),
                             DemoBaglam::tutar(t.kdv), DemoBaglam::tutar(t.genel()), vade, QStringLiteral("E"),
                             DemoBaglam::zaman(tarih, dakika + r.aralik(5, 90)), QStringLiteral("DESTEK"),
                             QStringLiteral("E"), fisNo,
                             QStringLiteral("Sipariş ERP'ye aktarıldı. Sipariş no: %1").arg(fisNo), QStringLiteral("E"),
                             QStringLiteral("DESTEK"), zaman});
            int satirNo = 0;
            for (const Satir &s : satirlar)
                m_siparisDetay->ekle({uygulamaNo, ++satirNo, m.kod, m_b.urunler[size_t(s.urun)].kod, double(s.miktar),
                                      DemoBaglam::tutar(s.liste), DemoBaglam::tutar(s.net),
                                      double(m_b.urunler[size_t(s.urun)].kdv), double(s.zincir[0]), double(s.zincir[1]),
                                      double(s.zincir[2]), DemoBaglam::tutar(s.liste), kosul, s.depo, kayit, kayit, 1,
                                      zaman});
        }
        // `KOD1` links the ERP order to the program order number. The trailing null fills
        // `UPDATE_KODU`.
        m_sipamas->ekle(baslik(u'6', fisNo, m.kod, tarih, uygulamaNo ? QString::number(uygulamaNo) : QString(),
                               m.plasiyer, m.kosul, t, int(satirlar.size()), m.vadeGunu, dakika)
                        << QVariant());
        return fisNo;
    }

    // An invoice (or, in the last days, a dispatch note not yet invoiced) over the
    // delivered quantities.
    Tutarlar belgeYaz(const Musteri &m, const QDate &tarih, int dakika, bool irsaliye, const QString &sipNo,
                      const std::vector<Satir> &satirlar, bool efatura, DemoRastgele &r)
    {
        // A dispatch note is type 3 with series I; an invoice is type 1 with series A.
        const QChar ftirsip = irsaliye ? u'3' : u'1';
        const QString no = irsaliye ? belgeNo(u'I', ++m_irsaliyeNo) : belgeNo(u'A', ++m_faturaNo);
        const QVariant pls = m.plasiyer.isEmpty() ? QVariant() : QVariant(m.plasiyer);
        const QVariant sip = sipNo.isEmpty() ? QVariant() : QVariant(sipNo);
        const QString vade = DemoBaglam::zaman(tarih.addDays(m.vadeGunu));
        const bool eIrsaliyeli = irsaliye || r.yuzde(40);
        // A dispatch note carries its own number as the e-dispatch number, and 40% of invoices get
        // a separate E-series number. Other invoices leave both fields null.
        const QVariant irsNo = eIrsaliyeli ? QVariant(irsaliye ? no : belgeNo(u'E', ++m_eIrsaliyeNo)) : QVariant();
        const QVariant irsTarih = eIrsaliyeli ? QVariant(DemoBaglam::zaman(tarih)) : QVariant();
        Tutarlar t;
        int kalem = 0, sira = 0;
        for (const Satir &s : satirlar) {
            ++sira;
            // `sira` is counted before skipping, so it stays equal to the order line number
            // written by `siparisYaz`.
            if (s.teslim <= 0)
                continue;
            Urun &u = m_b.urunler[size_t(s.urun)];
            ++kalem;
            t.ekle(s.liste, s.net, s.teslim, u.kdv);
            // Delivered quantities, from dispatch notes as well as invoices, add to the outflow of
            // the line's warehouse that `alislar` and `stokBakiyeleri` use later.
            u.cikis[size_t(s.depo - 1)] += s.teslim;
            m_sthar->ekle({0, u.kod, no, QString(ftirsip), irsaliye ? QStringLiteral("I") : QStringLiteral("F"),
                           QStringLiteral("H"), QStringLiteral("C"), DemoBaglam::zaman(tarih), double(s.teslim),
                           DemoBaglam::tutar(s.net), DemoBaglam::tutar(s.liste), double(u.kdv), s.depo, m.kod, m.kod,
                           double(s.zincir[0]), double(s.zincir[1]), double(s.zincir[2]), m.vadeGunu, sip,
                           sipNo.isEmpty() ? 0 : sira, pls, irsNo, irsTarih, vade});
        }
        // When nothing was delivered, no header, extra row, e-document or account entry is
        // written.
        if (kalem == 0)
            return t;
        m_fatuirs->ekle(baslik(ftirsip, no, m.kod, tarih, sipNo.isEmpty() ? QString() : QStringLiteral("Sipariş: ") + sipNo,
                               m.plasiyer, m.kosul, t, kalem, m.vadeGunu, dakika));
        m_fatuek->ekle({0, QString(ftirsip), no, m.kod,
                        sipNo.isEmpty() ? QVariant(QStringLiteral("Tezgah satışı")) : QVariant(QStringLiteral("Sipariş no: ") + sipNo),
                        QStringLiteral("Sevk: ") + r.sec(kargoFirmalari()),
                        m.plasiyer.isEmpty() ? QVariant() : QVariant(QStringLiteral("Temsilci: ") + m.plasiyer)});
        const QString tip = irsaliye ? QStringLiteral("EIRSALIYE") : efatura ? QStringLiteral("EFATURA") : QStringLiteral("EARSIV");
        // About half of the documents dated yesterday or today are still marked as sent; all
        // others are marked as approved.
        m_ebelge->ekle({no, m.kod, QString(ftirsip), tip, uuid(r), DemoBaglam::zaman(tarih, dakika),
                        m_b.bugun().addDays(-1) <= tarih && r.yuzde(50) ? QStringLiteral("GÖNDERİLDİ") : QStringLiteral("ONAYLANDI")});
        // Only invoices debit the account, with type B and due on the term date; dispatch notes
        // are left to be invoiced.
        if (!irsaliye)
            m_cahar->ekle({m.kod, DemoBaglam::zaman(tarih), vade, no, QStringLiteral("Satış faturası"),
                           DemoBaglam::tutar(t.genel()), 0.0, QStringLiteral("B"), pls, 0, DemoBaglam::zaman(tarih, dakika)});
        return t;
    }

    // Visits the customer every few weeks and collects part of the debt that has fallen due by
    // then. The container only needs elements with `vade` and `tutar`.
    template<typename Borclar>
    void tahsilatlar(const Musteri &m, int no, const Borclar &borclar, DemoRastgele &r)
    {
        if (borclar.empty())
            return;
        const QVariant pls = m.plasiyer.isEmpty() ? QVariant() : QVariant(m.plasiyer);
        // Customers with any status text pay only 30–60% of what is due, instead of 80–100%.
        const bool sorunlu = !m.durum.isEmpty();
        qint64 odenen = 0;
        // The first visit falls 10 to `aralik` days after the first day, and later visits come
        // every `aralik` ± 4 days. For example, with an interval of 20 visits fall on days 15,
        // then about 35, 55, and so on.
        const int aralik = r.aralik(15, 35);
        for (QDate gun = m_bas.addDays(r.aralik(10, aralik)); gun <= m_b.bugun();
             gun = gun.addDays(aralik + r.aralik(-4, 4))) {
            qint64 vadesiGelen = 0;
            for (const auto &b : borclar)
                if (b.vade <= gun)
                    vadesiGelen += b.tutar;
            // Amounts below 10000 minor units are not collected. Because `vadesiGelen` only grows,
            // `borc` never drops below zero.
            const qint64 borc = vadesiGelen - odenen;
            if (borc < 10000)
                continue;
            qint64 tutar = borc * (sorunlu ? r.aralik(30, 60) : r.aralik(80, 100)) / 100;
            // The amount is rounded down to a multiple of 10000, with 10000 as the minimum, so it
            // never exceeds `borc`. For example, debt 123456 at 90% gives 111110, which becomes
            // 110000.
            tutar = qMax<qint64>(10000, tutar / 10000 * 10000);
            tahsilatYaz(m, gun, tutar, pls, r);
            odenen += tutar;
        }
        // C0001 brings a cheque that falls due today.
        if (no == 0)
            cekYaz(m, m_b.bugun().addDays(-45), m_b.bugun(), 1500000, pls, QStringLiteral("G"), r, true);
    }

    void tahsilatYaz(const Musteri &m, const QDate &gun, qint64 tutar, const QVariant &pls, DemoRastgele &r)
    {
        const QString zaman = DemoBaglam::zaman(gun);
        // The five weights go to `agirlikli`. Results 0 to 2 are transfer, card and cash; both 3
        // and 4 fall through to cheques and notes.
        switch (r.agirlikli(std::array{40, 20, 10, 20, 10})) {
        case 0:
            // Each method has its own series letter, but all share the `m_dekontNo` counter.
            m_cahar->ekle({m.kod, zaman, zaman, belgeNo(u'H', ++m_dekontNo), QStringLiteral("Havale / EFT"), 0.0,
                           DemoBaglam::tutar(tutar), QStringLiteral("L"), pls, 0, DemoBaglam::zaman(gun, 11 * 60)});
            break;
        case 1:
            m_cahar->ekle({m.kod, zaman, zaman, belgeNo(u'K', ++m_dekontNo), QStringLiteral("Kredi kartı tahsilatı"), 0.0,
                           DemoBaglam::tutar(tutar), QStringLiteral("K"), pls, 0, DemoBaglam::zaman(gun, 15 * 60)});
            break;
        case 2:
            m_cahar->ekle({m.kod, zaman, zaman, belgeNo(u'M', ++m_dekontNo), QStringLiteral("Nakit tahsilat"), 0.0,
                           DemoBaglam::tutar(tutar), QStringLiteral("D"), pls, 0, DemoBaglam::zaman(gun, 16 * 60)});
            break;
        default: {
            // One to three cheques or notes with later due dates.
            const bool cek = r.yuzde(67);
            const int parca = r.aralik(1, 3);
            qint64 kalan = tutar;
            for (int i = 0; i < parca; ++i) {
                // Each part except the last takes the remainder divided by the parts left, rounded
                // down to 10000, and the last takes what is left, so the parts add up to `tutar`.
                // Example: 250000 in three gives 80000, 80000 and 90000; 10000 in three skips two
                // zero parts and keeps one part of 10000.
                const qint64 bu = i + 1 == parca ? kalan : kalan / (parca - i) / 10000 * 10000;
                if (bu <= 0)
                    continue;
                kalan -= bu;
                cekYaz(m, gun, gun.addDays(r.aralik(30, 120)), bu, pls, cek ? QStringLiteral("G") : QStringLiteral("E"), r,
                       false);
            }
        }
        }
    }

    // Records a customer cheque (movement G) or note, both in the paper register and as a credit
    // in the account. Documents not held in portfolio get a status from their due date: past-due
    // ones are collected (T) or, in 4% of cases, bounced (K); of those not yet due, 30% are
    // endorsed (C) to a supplier by today at the latest.
    void cekYaz(const Musteri &m, const QDate &giris, const QDate &vade, qint64 tutar, const QVariant &pls,
                const QString &hareket, DemoRastgele &r, bool portfoyde)
    {
        const bool cek = hareket == QLatin1String("G");
        const QString evrakNo = QStringLiteral("%1").arg(r.aralik(1000000, 9999999));
        QString durum = QStringLiteral("P");
        QVariant ciroTarih, ciroIsim;
        if (!portfoyde) {
            if (vade < m_b.bugun())
                durum = r.yuzde(4) ? QStringLiteral("K") : QStringLiteral("T");
            else if (r.yuzde(30)) {
                durum = QStringLiteral("C");
                ciroTarih = DemoBaglam::zaman(qMin(m_b.bugun(), giris.addDays(r.aralik(1, 20))));
                ciroIsim = r.sec(m_b.tedarikciAdlari);
            }
        }
        // In 80% of cases the customer is the principal debtor; otherwise a random person is. The
        // name is cut to 100 characters.
        const QString borclu = r.yuzde(80) ? m.isim : r.sec(erkekAdlari()) + QLatin1Char(' ') + r.sec(soyadlari());
        m_cek->ekle({cek ? QStringLiteral("C") : QStringLiteral("S"), evrakNo,
                     cek ? QVariant(QStringLiteral("%1").arg(r.aralik(100000, 999999))) : QVariant(), m.kod,
                     DemoBaglam::zaman(vade), DemoBaglam::tutar(tutar), borclu.left(100),
                     cek ? r.sec(bankalar()) + QStringLiteral(" / ") + m.ilce : m.il, ciroTarih, ciroIsim, durum,
                     DemoBaglam::zaman(giris, 10 * 60)});
        m_cahar->ekle({m.kod, DemoBaglam::zaman(giris), DemoBaglam::zaman(vade), evrakNo,
                       cek ? QStringLiteral("Müşteri çeki") : QStringLiteral("Müşteri senedi"), 0.0,
                       DemoBaglam::tutar(tutar), hareket, pls, 0, DemoBaglam::zaman(giris, 10 * 60)});
        if (durum == QLatin1String("K"))
            m_cahar->ekle({m.kod, DemoBaglam::zaman(vade), DemoBaglam::zaman(vade), evrakNo,
                           QStringLiteral("Karşılıksız çıkan evrak"), DemoBaglam::tutar(tutar), 0.0, QStringLiteral("I"),
                           pls, 0, DemoBaglam::zaman(vade, 17 * 60)});
    }

    // Purchases: every product sold during the year was bought from its brand's supplier,
    // one or two receipts into the central warehouse, grouped into weekly invoices per
    // supplier.
    void alislar()
    {
        struct AlisSatiri
        {
            int urun;
            int miktar;
        };
        std::map<std::pair<int, int>, std::vector<AlisSatiri>> faturalar; // (brand, week) → lines
        // Number of whole weeks from the first day to today; with a 364-day span this is 52.
        const int sonHafta = int(m_bas.daysTo(m_b.bugun())) / 7;
        for (int i = 0; i < int(m_b.urunler.size()); ++i) {
            const Urun &u = m_b.urunler[size_t(i)];
            const int satilan = u.cikis[0] + u.cikis[1] + u.cikis[2];
            if (satilan <= 0)
                continue;
            DemoRastgele r(DemoRastgele::turet(tohumAlis, quint64(i)));
            // Products that sold more than five boxes are bought in two receipts; all others in
            // one.
            const int parca = satilan > u.koli * 5 ? 2 : 1;
            for (int p = 0; p < parca; ++p) {
                // Each part is rounded up to whole boxes, sometimes with one extra box. For
                // example, 130 sold with boxes of 12 gives two parts of 65, each rounded up to 72
                // and possibly raised to 84.
                const int miktar = ((satilan / parca + u.koli - 1) / u.koli) * u.koli + u.koli * r.aralik(0, 1);
                // Lines are grouped by brand and a random week. The map orders its keys, so
                // invoices are numbered brand by brand and week by week.
                faturalar[{u.marka, r.aralik(0, sonHafta)}].push_back({i, miktar});
            }
        }
        // Goods came in today: the latest receipt is dated today when none is.
        auto tarihi = [&](const std::pair<int, int> &anahtar) {
            // The date is the week's start plus (brand + week) % 5 days, clamped to today. For
            // example, brand 3 in week 52 gives day 364 + 0.
            const QDate g = m_bas.addDays(anahtar.second * 7 + (anahtar.first + anahtar.second) % 5);
            return g > m_b.bugun() ? m_b.bugun() : g;
        };
        QDate sonTarih;
        std::pair<int, int> sonAnahtar{-1, -1};
        for (const auto &[anahtar, satirlar] : faturalar) {
            const QDate g = tarihi(anahtar);
            // Among equal dates the larger key wins, so exactly one invoice, the one with the
            // latest date, is moved to today.
            if (sonAnahtar.first < 0 || g > sonTarih || (g == sonTarih && anahtar > sonAnahtar)) {
                sonTarih = g;
                sonAnahtar = anahtar;
            }
        }
        const auto markalar = parcaMarkalari();
        for (const auto &[anahtar, satirlar] : faturalar) {
            const QDate tarih = anahtar == sonAnahtar ? m_b.bugun() : tarihi(anahtar);
            const QString no = belgeNo(u'F', ++m_alisNo);
            const QString tedarikci = m_tedarikciler[anahtar.first];
            Tutarlar t;
            for (const AlisSatiri &s : satirlar) {
                Urun &u = m_b.urunler[size_t(s.urun)];
                // All purchases are received into the central warehouse, whose receipts are stored
                // at index 0.
                u.giris[0] += s.miktar;
                // Purchases use the purchase price as both list and net price, so these lines
                // carry no discount.
                t.ekle(u.alisKurus, u.alisKurus, s.miktar, u.kdv);
                m_sthar->ekle({0, u.kod, no, QStringLiteral("2"), QStringLiteral("F"), QStringLiteral("H"),
                               QStringLiteral("G"), DemoBaglam::zaman(tarih), double(s.miktar),
                               DemoBaglam::tutar(u.alisKurus), DemoBaglam::tutar(u.alisKurus), double(u.kdv), 1,
                               tedarikci, tedarikci, 0.0, 0.0, 0.0, 60, QVariant(), 0, QVariant(), QVariant(), QVariant(),
                               DemoBaglam::zaman(tarih.addDays(60))});
            }
            m_fatuirs->ekle(baslik(u'2', no, tedarikci, tarih, QString::fromUtf8(markalar[size_t(anahtar.first)].ad),
                                   QString(), QString(), t, int(satirlar.size()), 60, 10 * 60));
            // The supplier is credited with a type B entry due in 60 days, the same term used on
            // the lines.
            m_cahar->ekle({tedarikci, DemoBaglam::zaman(tarih), DemoBaglam::zaman(tarih.addDays(60)), no,
                           QStringLiteral("Alış faturası"), 0.0, DemoBaglam::tutar(t.genel()), QStringLiteral("B"),
                           QVariant(), 0, DemoBaglam::zaman(tarih, 10 * 60)});
        }
        m_b.ilerle(95, 100);
    }

    // Supplier orders still on their way: every product waiting for goods, and some in stock
    // being replenished; now and then a line is partly received.
    void acikTedarikciSiparisleri()
    {
        std::map<int, std::vector<int>> markaUrunleri;
        // Uses a single generator for all products, separate from the per-product purchase
        // generators.
        DemoRastgele r(tohumAlis ^ 0x5349ULL);
        for (int i = 0; i < int(m_b.urunler.size()); ++i) {
            const Urun &u = m_b.urunler[size_t(i)];
            // Products marked as on the way are always reordered; 5% of products in stock or at a
            // critical level are reordered too.
            const bool yolda = u.durum == StokDurumu::Yolda
                               || ((u.durum == StokDurumu::Var || u.durum == StokDurumu::Kritik) && r.yuzde(5));
            if (yolda)
                markaUrunleri[u.marka].push_back(i);
        }
        for (const auto &[marka, urunler] : markaUrunleri) {
            const QString tedarikci = m_tedarikciler[marka];
            // A supplier's order holds at most 40 lines; further products start a new order, and
            // line numbers restart at 1.
            for (size_t bas = 0; bas < urunler.size(); bas += 40) {
                const QString no = belgeNo(u'T', ++m_tedarikSiparisNo);
                const QDate tarih = m_b.bugun().addDays(-r.aralik(1, 20));
                Tutarlar t;
                const size_t son = qMin(urunler.size(), bas + 40);
                for (size_t k = bas; k < son; ++k) {
                    const Urun &u = m_b.urunler[size_t(urunler[k])];
                    // Orders at least one box, or twice the minimum stock if that is more; 10% of
                    // lines have already received half.
                    const int miktar = qMax(int(u.koli), u.asgari * 2);
                    const int gelen = r.yuzde(10) ? miktar / 2 : 0;
                    t.ekle(u.alisKurus, u.alisKurus, miktar, u.kdv);
                    m_sipatra->ekle({0, no, QStringLiteral("7"), u.kod, int(k - bas + 1), DemoBaglam::zaman(tarih),
                                     DemoBaglam::zaman(tarih.addDays(r.aralik(7, 30))), double(miktar),
                                     QStringLiteral("G"), QStringLiteral("H"), double(gelen), tedarikci, tedarikci,
                                     DemoBaglam::tutar(u.alisKurus), DemoBaglam::tutar(u.alisKurus), double(u.kdv), 0.0,
                                     0.0, 0.0, 1, QVariant(), DemoBaglam::zaman(tarih.addDays(60)), 60, QVariant()});
                }
                m_sipamas->ekle(baslik(u'7', no, tedarikci, tarih, QString(), QString(), QString(), t, int(son - bas), 60,
                                       9 * 60)
                                << QVariant());
            }
        }
    }

    // Warehouse totals: the balance each product was given, with the year's movements
    // inside the totals (whatever was there before the year is part of the receipts).
    void stokBakiyeleri()
    {
        auto y = m_b.yazici(QStringLiteral("TBLSTOKPH"), {"STOK_KODU", "DEPO_KODU", "TOP_GIRIS_MIK", "TOP_CIKIS_MIK"});
        for (const Urun &u : m_b.urunler) {
            for (int d = 0; d < 3; ++d) {
                // Receipts are the larger of the given stock plus this year's outflow and the
                // recorded receipts, and outflow is then receipts minus stock. Receipts minus
                // outflow therefore always equal the given stock. Example: stock 20, outflow 50,
                // receipts 60 gives 70 and 50; with receipts 90 it gives 90 and 70.
                const qint64 giris = qMax<qint64>(qint64(u.stok[size_t(d)]) + u.cikis[size_t(d)], u.giris[size_t(d)]);
                const qint64 cikis = giris - u.stok[size_t(d)];
                // Warehouses with no movement at all get no row.
                if (giris != 0 || cikis != 0)
                    y->ekle({u.kod, d + 1, double(giris), double(cikis)});
            }
        }
        y->bitir();
    }

    // Shared demo context. It supplies customers, products and today's date, and it receives
    // supplier names, open order lines and stock movements.
    DemoBaglam &m_b;
    const QDate m_bas;
    QStringList m_tedarikciler;
    // Running numbers for each document series; they are shared by all customers, so numbers
    // follow generation order.
    qint64 m_siparisNo = 0, m_faturaNo = 0, m_irsaliyeNo = 0, m_eIrsaliyeNo = 0, m_dekontNo = 0, m_alisNo = 0,
           m_tedarikSiparisNo = 0;
    std::unique_ptr<TopluYazici> m_sipamas, m_fatuirs, m_sipatra, m_sthar, m_fatuek, m_cahar, m_cek, m_ebelge, m_siparis,
        m_siparisDetay;
};

} // namespace

// Runs the whole generation once on a temporary generator. The context's customer and product
// lists must already be filled, because every step reads them.
void erpGecmisiniKur(DemoBaglam &b)
{
    ErpGecmisi(b).hepsi();
}

} // namespace demo
