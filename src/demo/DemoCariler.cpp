/*
 * Generates the representatives, office users and customers, writing them through batch writers
 * into tb_plasiyer, TB_PLSKAYIT, tb_carisabit, TBLCASABIT and tb_cariyetki, and keeps the
 * plasiyerler, destekKullanicilari, kosulKodlari and musteriler lists in the DemoBaglam for later
 * areas. Every person gets a generator derived from a fixed seed and its own index, so the same
 * size gives the same rows. Representatives must be built first, since customers are assigned from
 * b.plasiyerler. Customers are generated in full before any is written, because a branch sets its
 * head office's group code.
 */
#include "demo/DemoBaglam.h"

#include "demo/DemoRastgele.h"
#include "demo/DemoSozluk.h"
#include "common/Kodlama.h"


// Representatives, office staff and customers: the people who log in, and the customer
// cards of the application and of the ERP.
namespace demo {

namespace {

constexpr quint64 tohumPlasiyer = 0x504C53ULL;
constexpr quint64 tohumMusteri = 0x43415249ULL;

const QString varsayilanSifre = QStringLiteral("1234");
const QString ilkSifre = QStringLiteral("vqj"); // the program's initial password

// Seventy percent of names come from the male list.
QString kisiAdi(DemoRastgele &r)
{
    const QStringList &adlar = r.yuzde(70) ? erkekAdlari() : kadinAdlari();
    return r.sec(adlar) + QLatin1Char(' ') + r.sec(soyadlari());
}

QString telefon(DemoRastgele &r, const QString &kod)
{
    return QStringLiteral("0 (%1) %2 %3 %4")
        .arg(kod)
        .arg(r.aralik(211, 699))
        .arg(r.aralik(10, 99))
        .arg(r.aralik(10, 99));
}

QString cepTelefonu(DemoRastgele &r)
{
    // Mobile numbers are written as dialled, so that "9" + the digits is the international form.
    return QStringLiteral("05%1 %2 %3 %4")
        .arg(r.sec(QStringList{"32", "33", "35", "42", "44", "05", "06", "52", "53", "55"}))
        .arg(r.aralik(200, 999))
        .arg(r.aralik(10, 99))
        .arg(r.aralik(10, 99));
}

QString adres(DemoRastgele &r, const QString &ilce)
{
    // Three address shapes; the first uses the district name itself.
    switch (r.aralik(0, 2)) {
    case 0:
        return QStringLiteral("%1 Oto Sanayi Sitesi %2. Blok No: %3").arg(ilce).arg(r.aralik(1, 24)).arg(r.aralik(1, 60));
    case 1:
        return QStringLiteral("%1 Cad. No: %2").arg(r.sec(caddeler())).arg(r.aralik(1, 250));
    default:
        return QStringLiteral("%1 Mah. %2 Sok. No: %3/%4")
            .arg(r.sec(mahalleler()), r.sec(caddeler()))
            .arg(r.aralik(1, 90))
            .arg(r.aralik(1, 12));
    }
}

QString firmaAdi(DemoRastgele &r)
{
    QString ad;
    // A sole trader's name returns at once without a company type; the other shapes get one
    // appended unless the chosen type is empty.
    switch (r.aralik(0, 3)) {
    case 0: // a family firm
        ad = r.sec(soyadlari()) + QLatin1Char(' ') + r.sec(isKollari());
        break;
    case 1: // a sole trader: person and shop
        ad = r.sec(erkekAdlari()) + QLatin1Char(' ') + r.sec(soyadlari()) + QStringLiteral(" - ")
             + r.sec(isKollari());
        return ad;
    default:
        ad = r.sec(firmaKokleri()) + QLatin1Char(' ') + r.sec(isKollari());
        break;
    }
    const QString tur = r.sec(sirketTurleri());
    return tur.isEmpty() ? ad : ad + QLatin1Char(' ') + tur;
}

void plasiyerleriKur(DemoBaglam &b)
{
    // Two encodings of the same kind of text: KodYaz for the ERP password column, Md5Hex for the
    // login password, as the documented logins expect.
    const QString netsisSifresi = KodYaz(QStringLiteral("1234"));
    QStringList kolonlar{"plasiyer_giris_kodu", "PLASIYER_KODU", "ACIKLAMA",        "sifre",           "KULLANICITIPI",
                         "AKTIF",               "NETSISADI",     "NETSISFIFRE",     "PLSKISIT",        "ISK_ISACTIVE",
                         "ISKKISIT_ISACTIVE",   "SIPARIS_MESSAGE", "POS_MESSAGE",   "ISOZELFIYAT",     "IADEYETKI"};
    // Each value list passed to ekle must follow the column order given to its writer.
    auto pls = b.yazici(QStringLiteral("tb_plasiyer"), kolonlar);
    auto kart = b.yazici(QStringLiteral("TB_PLSKAYIT"), {"KOD", "ACIKLAMA", "CEPTEL", "EMAIL"});
    const QString md5 = Md5Hex(varsayilanSifre);

    for (int i = 1; i <= b.olcu().plasiyer; ++i) {
        DemoRastgele r(DemoRastgele::turet(tohumPlasiyer, quint64(i)));
        // Zero-padded to two digits: 1 gives P01.
        const QString kod = QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0'));
        const QString ad = kisiAdi(r);
        b.plasiyerler.push_back({kod, ad});
        // PLSKISIT stays NULL: the login builds the restriction from the representative's code.
        pls->ekle({kod, kod, ad, md5, 1, true, kod, netsisSifresi, QVariant(), r.yuzde(50), r.yuzde(30), false, false,
                   r.yuzde(40), r.yuzde(30) ? QStringLiteral("E") : QStringLiteral("H")});
        // The e-mail is built from the first and last words of the name, each passed through
        // adresAdi.
        const QStringList parcalar = ad.split(QLatin1Char(' '));
        kart->ekle({kod, ad, cepTelefonu(r),
                    adresAdi(parcalar.first()) + QLatin1Char('.') + adresAdi(parcalar.last())
                        + QStringLiteral("@dorvex.com.tr")});
    }

    // Office staff: every customer, the sales-support desk, order and card-payment alerts.
    const QStringList ofis{QStringLiteral("DESTEK"), QStringLiteral("YONETIM"), QStringLiteral("MUHASEBE"),
                           QStringLiteral("LOJISTIK"), QStringLiteral("SATIS")};
    const QStringList ofisAdlari{QStringLiteral("Satış Destek"), QStringLiteral("Yönetim"),
                                 QStringLiteral("Muhasebe"), QStringLiteral("Lojistik"),
                                 QStringLiteral("Satış Operasyon")};
    // Bounded by both the size's office count and the five roles: the small world gives DESTEK and
    // YONETIM, the large one all five.
    for (int i = 0; i < b.olcu().destek && i < ofis.size(); ++i) {
        b.destekKullanicilari << ofis[i];
        // User type 2 without a representative code; unlike representatives they receive order and
        // card-payment messages (SIPARIS_MESSAGE, POS_MESSAGE).
        pls->ekle({ofis[i], QVariant(), ofisAdlari[i], md5, 2, true, ofis[i], netsisSifresi, QString(), true, false,
                   true, true, true, QStringLiteral("E")});
    }
    pls->bitir();
    kart->bitir();
}

// Customers and their ERP cards. The first five are the documented logins.
void musterileriKur(DemoBaglam &b)
{
    const auto iller = sehirler();
    QList<int> ilAgirliklari;
    for (const Sehir &s : iller)
        ilAgirliklari << s.agirlik;
    // kosulNo indexes this list, so the documented index 1 is K02.
    b.kosulKodlari = {"K01", "K02", "K03", "K04", "K05", "K06"};
    const QStringList gruplar{"YEDEK PARÇA", "SERVİS", "FİLO", "BAYİ"};
    const int n = b.olcu().musteri;

    struct Ek
    {
        QString adres, tel1, tel2, vergiNo, grubu, bolge, aynicari, kayit;
        int sehir = 0, risk = 0, terminal = 1;
        bool kargoLimit = false, onOdemeli = false;
    };
    // Per-customer values only the written rows need, kept beside b.musteriler by the same index.
    std::vector<Ek> ekler(static_cast<size_t>(n));
    b.musteriler.resize(size_t(n));

    // Firms with several branches share an AYNICARI code: every fifteenth customer and the
    // one five after it (and the one ten after it for every other group). A branch is in
    // its head office's city and carries its name and condition.
    auto merkezi = [](int i) {
        // i is 0-based and a head office always comes before its branches: 5 and 10 belong to 0,
        // 20 to 15, 35 and 40 to 30, while 25 has none.
        if (i >= 5 && (i - 5) % 15 == 0)
            return i - 5;
        if (i >= 10 && (i - 10) % 30 == 0)
            return i - 10;
        return -1;
    };

    for (int i = 1; i <= n; ++i) {
        DemoRastgele r(DemoRastgele::turet(tohumMusteri, quint64(i)));
        Musteri &m = b.musteriler[size_t(i - 1)];
        Ek &e = ekler[size_t(i - 1)];
        const int merkez = merkezi(i - 1);
        // A branch reads its head's city, already set because the head has a lower index.
        e.sehir = merkez >= 0 ? ekler[size_t(merkez)].sehir : r.agirlikli(ilAgirliklari);
        const Sehir &il = iller[size_t(e.sehir)];
        m.kod = QStringLiteral("C%1").arg(i, 4, 10, QLatin1Char('0'));
        m.isim = firmaAdi(r);
        m.il = QString::fromUtf8(il.ad);
        m.ilce = r.sec(bol(il.ilceler));
        // Every tenth customer is P01's; the others are spread over the rest.
        if (i % 10 == 1 || b.plasiyerler.size() == 1)
            m.plasiyer = b.plasiyerler.front().kod;
        else
            m.plasiyer = b.plasiyerler[size_t(r.aralik(1, int(b.plasiyerler.size()) - 1))].kod;
        // Drawn for every customer, branches too, so the draws after it are the same whether or
        // not the customer is a branch; a branch's value is then replaced by its head's.
        m.kosulNo = r.yuzde(85) ? r.aralik(0, int(b.kosulKodlari.size()) - 1) : -1;
        m.vadeGunu = r.sec(std::array{30, 45, 60, 60, 90});
        // The weights sum to 100: 12 invoices a year, with weight 30, is the most common and 90,
        // with 3, the rarest.
        m.aktiflik = std::array{0, 6, 12, 24, 48, 90}[size_t(r.agirlikli(std::array{8, 22, 30, 25, 12, 3}))];
        // The first five are kept out of the random lock and prepayment so the documented cases
        // stay as listed.
        if (i > 5 && r.yuzde(3))
            m.durum = QStringLiteral("B");
        if (merkez >= 0) {
            const Musteri &mm = b.musteriler[size_t(merkez)];
            m.isim = (mm.isim + QStringLiteral(" - ") + m.ilce + QStringLiteral(" Şubesi")).left(100);
            m.kosulNo = mm.kosulNo;
            // Sets the group code on both rows; the head's row is written later, in the second
            // loop, so it carries the code too.
            e.aynicari = ekler[size_t(merkez)].aynicari = QStringLiteral("G") + mm.kod;
        }

        e.adres = adres(r, m.ilce);
        e.tel1 = telefon(r, QString::fromUtf8(il.telKodu));
        e.tel2 = r.yuzde(50) ? cepTelefonu(r) : QString();
        e.grubu = gruplar[r.agirlikli(std::array{50, 30, 8, 12})];
        e.bolge = QString::fromUtf8(il.bolge);
        e.vergiNo = QString::number(r.aralik64(1000000000LL, 9999999999LL));
        e.risk = r.aralik(1, 20) * 50000;
        // One terminal plus two independent chances of one more, so one to three; sifre1..sifre3
        // follow this count.
        e.terminal = 1 + (r.yuzde(35) ? 1 : 0) + (r.yuzde(15) ? 1 : 0);
        e.kargoLimit = r.yuzde(30);
        e.onOdemeli = i > 5 && r.yuzde(4);
        // Registered aralik(400, 3000) days before the reference day, at a minute between 09:00
        // and 17:00.
        e.kayit = DemoBaglam::zaman(b.bugun().addDays(-r.aralik(400, 3000)), r.aralik(9 * 60, 17 * 60));
    }

    // The documented cases.
    auto &c1 = b.musteriler[0];
    // The overrides come after generation so they replace what the draws gave; the documented
    // login list describes these five.
    c1.kosulNo = 1; // K02
    c1.aktiflik = 48;
    c1.durum.clear();
    ekler[0].terminal = 3;
    ekler[0].onOdemeli = false;
    b.musteriler[1].aktiflik = 24;
    b.musteriler[2].durum = QStringLiteral("B");
    b.musteriler[2].aktiflik = 24;
    b.musteriler[3].durum = QStringLiteral("C");
    b.musteriler[3].aktiflik = 12;
    b.musteriler[4].plasiyer.clear();
    b.musteriler[4].kosulNo = -1;
    b.musteriler[4].aktiflik = 0;
    // Branches 5 and 10 took C0001's drawn condition before the override, so they are set again.
    for (int i = 0; i < n; ++i) // C0001's branches share its condition
        if (merkezi(i) == 0)
            b.musteriler[size_t(i)].kosulNo = c1.kosulNo;
    // Derived last, after every kosulNo change.
    for (Musteri &m : b.musteriler)
        m.kosul = m.kosulNo >= 0 ? b.kosulKodlari[m.kosulNo] : QString();

    QStringList kolonlar{"cari_kod",     "cari_isim",  "PLASIYER_KODU", "KOSUL_KODU", "ADRES1",   "IL",
                         "ILCE",         "TEL1",       "TEL2",          "EMAIL",      "VERGI_DAIRESI", "VERGI_NO",
                         "CARI_DURUMU",  "AYNICARI",   "GRUBU",         "BOLGE",      "IS_KARGOLIMIT", "VADE_GUNU",
                         "RISK_LIMITI",  "ONODEMELI",  "KAYIT_ZAMANI",  "sifre1",     "sifre2",   "sifre3"};
    auto cari = b.yazici(QStringLiteral("tb_carisabit"), kolonlar);
    auto erp = b.yazici(QStringLiteral("TBLCASABIT"),
                        {"CARI_KOD", "CARI_ISIM", "CARI_ADRES", "CARI_IL", "CARI_ILCE", "CARI_TEL", "EMAIL",
                         "PLASIYER_KODU", "VERGI_DAIRESI", "VERGI_NUMARASI", "GRUP_KODU", "RAPOR_KODU1", "KOSULKODU",
                         "VADE_GUNU", "KAYITTARIHI"});
    const QString md5 = Md5Hex(varsayilanSifre);
    for (int i = 0; i < n; ++i) {
        const Musteri &m = b.musteriler[size_t(i)];
        const Ek &e = ekler[size_t(i)];
        // Built from the first two words of the customer's name.
        const QString email = QStringLiteral("info@") + adresAdi(m.isim.section(QLatin1Char(' '), 0, 1))
                              + QStringLiteral(".com.tr");
        QVariantList sifreler;
        // Terminals past the customer's count get NULL; C0002's first terminal gets the initial
        // password, every other one the default.
        for (int t = 1; t <= 3; ++t)
            sifreler << (t <= e.terminal ? QVariant(i == 1 && t == 1 ? Md5Hex(ilkSifre) : md5) : QVariant());
        // Empty codes are written as NULL, not as empty strings.
        const QVariant plasiyer = m.plasiyer.isEmpty() ? QVariant() : QVariant(m.plasiyer);
        const QVariant kosul = m.kosul.isEmpty() ? QVariant() : QVariant(m.kosul);
        // The district also fills VERGI_DAIRESI; il and ilce are upper-cased with trBuyuk for the
        // rows while b.musteriler keeps them as drawn.
        cari->ekle({m.kod, m.isim, plasiyer, kosul, e.adres, trBuyuk(m.il), trBuyuk(m.ilce), e.tel1,
                    e.tel2.isEmpty() ? QVariant() : QVariant(e.tel2), email, m.ilce, e.vergiNo, m.durum, e.aynicari,
                    e.grubu, e.bolge, e.kargoLimit, m.vadeGunu, double(e.risk), e.onOdemeli, e.kayit, sifreler[0],
                    sifreler[1], sifreler[2]});
        erp->ekle({m.kod, m.isim, e.adres, trBuyuk(m.il), trBuyuk(m.ilce), e.tel1, email, plasiyer, m.ilce,
                   e.vergiNo, e.grubu, e.bolge, kosul, m.vadeGunu, e.kayit});
        // Progress counts customers written within the step's share.
        b.ilerle(i, n);
    }
    cari->bitir();
    erp->bitir();

    // Rights: C0001's second terminal may search but not order or pay; some customers have
    // a restricted default row for all their terminals.
    QStringList yetkiler{"CARI_KOD",         "TERMINAL_NO",       "SIPARIS_GECME",    "ARAMA_YAPSIN",
                         "HAREKET_GORME",    "YASLANDIRMA_GORME", "POS_KULLANIM",     "BEKLEMEVRAK_GORME",
                         "ENCOKSATAN_GORME", "REPXPERT_GORME",    "RESIM_GOSTER",     "MUADIL_GOSTER",
                         "MIKTAR_GOSTERME"};
    auto yetki = b.yazici(QStringLiteral("tb_cariyetki"), yetkiler);
    yetki->ekle({b.musteriler[0].kod, 2, false, true, true, false, false, true, true, true, true, true, false});
    for (int i = 5; i < n; ++i) {
        // A seed distinct from the customer's own, so these draws do not repeat the ones that
        // built the card; indexes 0 to 4, the documented customers, get no random row.
        DemoRastgele r(DemoRastgele::turet(tohumMusteri ^ 0x59ULL, quint64(i)));
        if (!r.yuzde(15))
            continue;
        yetki->ekle({b.musteriler[size_t(i)].kod, 0, true, true, r.yuzde(70), r.yuzde(60), r.yuzde(50), true,
                     r.yuzde(80), r.yuzde(50), true, true, r.yuzde(20)});
    }
    yetki->bitir();
}

} // namespace

void carileriKur(DemoBaglam &b)
{
    // Order matters: customers are assigned representatives from the list plasiyerleriKur fills.
    plasiyerleriKur(b);
    musterileriKur(b);
}

} // namespace demo
