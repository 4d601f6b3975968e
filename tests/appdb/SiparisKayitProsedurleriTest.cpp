/*
 * Drives qp_SiparisKaydetDepo through kaydet and compares what it writes with what qp_Sepet shows
 * for the same scope, read by sepetGorunumu. Each test builds a basket with sepetKur and opens a
 * login. It then checks the order header, detail and temp tables, the rows left in the basket, and
 * the returned SIPARIS_NO, YENI and MESAJ. Refusals must arrive as VeritabaniHatasi and leave
 * durum() unchanged. Repeated request keys, two simultaneous saves and a child process killed
 * mid-save through OldurulenYazici check that an order is written once and whole, or not at all.
 * Every test runs once per engine in MotorlarListesi.
 */
#include "OldurulenYazici.h"
#include "appdb/SiparisKaydiDunyasi.h"
#include "appdb/prosedurler/SiparisKayitProsedurleri.h"
#include "data/VeritabaniHatasi.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSet>
#include <QThread>
#include <atomic>
#include <cmath>
#include <mutex>
#include <thread>

namespace {

// The bound names must match those passed to bagla in kaydet. MESAJ is bound as input and read
// back as an output.
const char *const KayitIfadesi =
    "EXEC qp_SiparisKaydetDepo :CARIKOD,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:TUMU,:SIPARISNOT,:SEVKTIPI,"
    ":SEVKFIRMA,:NAKLIYE,:SUBEKODU,:DEPOKODU,:MESAJ,:GONDERENID,:ISTEKANAHTARI,:BEKLENENTOPLAM";

// The arguments of one save.
struct Kayit
{
    QString cari = QStringLiteral("ZS001");
    QString plasiyermi = QStringLiteral("H");
    QString plasiyerKodu;
    int terminal = 1;
    bool tumu = true;
    QString not_ = QStringLiteral("Hafta ici teslim");
    QString sevkTipi = QStringLiteral("BVAR");
    QString sevkFirma = QStringLiteral("ARAS KARGO");
    bool nakliye = false;
    QString sube = QStringLiteral("12");
    int depo = 3;
    // Each Kayit gets its own random key, so two default Kayit values are two different requests;
    // reusing one Kayit repeats its key.
    QString anahtar = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // A null double, left so unless a test sets the total the user saw.
    QVariant beklenen = QVariant(QMetaType::fromType<double>());
};

struct Cevap
{
    // no stays 0 and yeni stays -1 when the procedure returns no row.
    qint64 no = 0;
    int yeni = -1;
    QString mesaj;
};

Cevap kaydet(Baglanti &db, const Kayit &k)
{
    Sorgu q(db, QString::fromLatin1(KayitIfadesi));
    q.bagla("CARIKOD", k.cari);
    q.bagla("PLASIYERMI", k.plasiyermi);
    q.bagla("PLASIYERKODU", k.plasiyerKodu);
    q.bagla("TERMINALNO", k.terminal);
    q.bagla("TUMU", k.tumu);
    q.bagla("SIPARISNOT", k.not_);
    q.bagla("SEVKTIPI", k.sevkTipi);
    q.bagla("SEVKFIRMA", k.sevkFirma);
    q.bagla("NAKLIYE", k.nakliye);
    q.bagla("SUBEKODU", k.sube);
    q.bagla("DEPOKODU", k.depo);
    q.bagla("MESAJ", QString());
    // GONDERENID is a fixed text. The figures test expects each line's gonderen_id to be the
    // logged-in user's code, so the login, not this argument, decides it.
    q.bagla("GONDERENID", QStringLiteral("uydurma"));
    q.bagla("ISTEKANAHTARI", k.anahtar);
    q.bagla("BEKLENENTOPLAM", k.beklenen);
    // With no result row, no and yeni keep their defaults while MESAJ is still read.
    q.ac();
    Cevap c;
    if (!q.sonda()) {
        c.no = q.deger("SIPARIS_NO").toLongLong();
        c.yeni = q.deger("YENI").toInt();
    }
    c.mesaj = q.cikti("MESAJ").toString();
    return c;
}

// The basket view of a scope: its totals and its marked rows of available products.
struct Gorunum
{
    double brut = 0, toplamIsk = 0, kdv = 0;
    QList<QSqlRecord> satirlar;
};

Gorunum sepetGorunumu(Baglanti &db, const Kayit &k)
{
    // The four totals go in as 0.0 and are read back as outputs. Only marked rows whose product
    // exists (URUN_YOK 0) are kept, as the rows an order should hold.
    Sorgu q(db, "EXEC qp_Sepet :CARIKOD,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:TUMU,:BRUTTUTAR,:SATIRISK,"
                ":TOPLAMISK,:KDV,:KAYIT_ID");
    q.bagla("CARIKOD", k.cari);
    q.bagla("PLASIYERMI", k.plasiyermi);
    q.bagla("PLASIYERKODU", k.plasiyerKodu);
    q.bagla("TERMINALNO", k.terminal);
    q.bagla("TUMU", k.tumu);
    for (const char *ad : {"BRUTTUTAR", "SATIRISK", "TOPLAMISK", "KDV"})
        q.bagla(ad, 0.0);
    q.bagla("KAYIT_ID", QString());
    Gorunum g;
    for (q.ac(); !q.sonda(); q.sonraki())
        if (q.deger("sp_onay").toInt() == 1 && q.deger("URUN_YOK").toInt() == 0)
            g.satirlar << q.kayit();
    g.brut = q.cikti("BRUTTUTAR").toDouble();
    g.toplamIsk = q.cikti("TOPLAMISK").toDouble();
    g.kdv = q.cikti("KDV").toDouble();
    return g;
}

double genelToplam(const Gorunum &g)
{
    // Gross minus total discount plus tax, e.g. brut 100, toplamIsk 10 and kdv 18 give 108. This
    // is the figure the tests send as BEKLENENTOPLAM.
    return g.brut - g.toplamIsk + g.kdv;
}

// A child saving ZS001's whole basket once, then idling until it is killed.
const OldurulenYazici::Kayit kayitYazici{"siparisKaydi", [](Baglanti &db, int tur) {
                                             // Only round 0 saves. Later rounds sleep so the child
                                             // stays alive until it is killed.
                                             if (tur > 0) {
                                                 QThread::msleep(200);
                                                 return;
                                             }
                                             // The child has its own connection with no login, so
                                             // it takes the newest ZS001 login, which the test
                                             // opened before starting it.
                                             Sorgu o(db, "SELECT MAX(oturum_id) FROM tb_oturum WHERE kullanici_kodu = 'ZS001'");
                                             o.ac();
                                             db.setOturumNo(o.deger(0).toLongLong());
                                             kaydet(db, Kayit{});
                                         }};

// qp_SiparisKaydetDepo: what an order holds, who may save it, and that it is saved exactly
// once and wholly or not at all.
class SiparisKayitProsedurleriTest : public SiparisKaydiDunyasi
{
};

// The basket of the figures test: chain-priced rows, a cash discount, a special price, an
// unmarked row, a row of another writer and terminal, and a product gone from the catalogue.
QList<SiparisKaydiDunyasi::Satir> karisikSepet()
{
    // By index: 0 is plain with a note, 1 has a cash discount of 2.5, 2 has a special price, 3 is
    // unmarked, 4 is written by P01, 5 is on terminal 2, -1 is a vanished product, and 6 is last.
    // Products 1 and 6 get campaigns in the figures test.
    return {{0, 3, 1, "H", "", 1, 0, 0, "ilk"},
            {1, 2, 1, "H", "", 1, 2.5},
            {2, 5, 1, "H", "", 1, 0, 7.25, "ozel fiyat"},
            {3, 1, 0},
            {4, 4, 1, "E", "P01", 1},
            {5, 7, 1, "H", "", 2},
            {-1, 2, 1},
            {6, 11, 1, "H", "", 1, 0, 0, "son"}};
}

TEST_P(SiparisKayitProsedurleriTest, AnOrderHoldsExactlyTheBasketViewOfItsMarkedRows)
{
    struct Durum
    {
        const char *ne;
        Kim kim;
        bool tumu;
        QString plasiyermi, plasiyerKodu;
        int terminal;
    } durumlar[] = {
        {"a customer, whole basket", Kim::ZS001, true, "H", "", 1},
        {"a customer, his own rows of terminal 1", Kim::ZS001, false, "H", "", 1},
        {"a representative, his own rows", Kim::P01, false, "E", "P01", 1},
        {"a representative, whole basket", Kim::P01, true, "E", "P01", 1},
    };
    // A net-price campaign on the last row's product, a percentage one on the second's.
    yurut("INSERT INTO tb_kampanya (STOK_KODU, MARKA, KAMPANYA_FIYATI) VALUES (:S, '', 0.5)", {{"S", urun(6)}});
    yurut("INSERT INTO tb_kampanya (STOK_KODU, MARKA, ISKONTO_ORANI) VALUES (:S, '', 12.5)", {{"S", urun(1)}});
    // Each case rebuilds the basket, because a save moves the ordered rows out of it, and opens a
    // fresh login.
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ne);
        sepetKur("ZS001", karisikSepet());
        girisYap(d.kim);
        Kayit k;
        k.tumu = d.tumu;
        k.plasiyermi = d.plasiyermi;
        k.plasiyerKodu = d.plasiyerKodu;
        k.terminal = d.terminal;
        // The view is read with exactly the arguments the save gets, so its rows and totals are
        // what the order must hold.
        const Gorunum g = sepetGorunumu(baglanti(), k);
        ASSERT_FALSE(g.satirlar.isEmpty());
        // Sending the view's own total keeps this save clear of the changed-total refusal tested
        // below.
        k.beklenen = genelToplam(g);
        const Cevap c = kaydet(baglanti(), k);
        ASSERT_GT(c.no, 0);
        // yeni 1 marks a newly written order; a repeated key returns 0.
        EXPECT_EQ(c.yeni, 1);

        const QSqlRecord h = satirlar("SELECT * FROM tb_siparis WHERE siparis_no = :N", {{"N", c.no}}).value(0);
        EXPECT_NEAR(h.value("brut_toplam").toDouble(), g.brut, 0.005);
        EXPECT_NEAR(h.value("iskonto").toDouble(), g.toplamIsk, 0.005);
        EXPECT_NEAR(h.value("kdv").toDouble(), g.kdv, 0.005);
        EXPECT_NEAR(h.value("genel_toplam").toDouble(), genelToplam(g), 0.005);
        EXPECT_GT(g.toplamIsk, 0) << "the basket should carry discounts";
        EXPECT_EQ(h.value("SUBE_KODU").toInt(), 12);
        EXPECT_EQ(h.value("DEPO_KODU").toInt(), 3);
        EXPECT_EQ(h.value("onaylanmis").toString(), QStringLiteral("H"));
        EXPECT_EQ(h.value("cari_kodu").toString(), QStringLiteral("ZS001"));
        EXPECT_EQ(h.value("kayit_carikodu").toString(), QStringLiteral("ZS001"));
        EXPECT_EQ(h.value("plasiyermi").toString(), d.plasiyermi);
        EXPECT_EQ(h.value("SEVKTIPI").toString(), QStringLiteral("BVAR"));
        EXPECT_EQ(h.value("SEVKFIRMA").toString(), QStringLiteral("ARAS KARGO"));
        EXPECT_EQ(h.value("ISTEK_ANAHTARI").toString(), k.anahtar);
        EXPECT_FALSE(h.value("kosul_kodu").toString().isEmpty());
        // The vanished product is a customer's row of terminal 1: out of a representative's own rows.
        const bool yokKapsamda = d.tumu || d.kim != Kim::P01;
        // The message is the order number, plus a note of one item left in the basket whenever the
        // vanished product is in scope. For P01's own rows it is just the number.
        EXPECT_EQ(c.mesaj, QStringLiteral(" Sipariş No : %1").arg(c.no)
                               + (yokKapsamda ? QStringLiteral(" (1 kalem ürün katalogda olmadığı için sepette bırakıldı.)")
                                              : QString()));

        // The lines, in the basket's order, with the view's prices.
        const QList<QSqlRecord> d2 = satirlar("SELECT * FROM tb_siparisdetay WHERE siparis_no = :N ORDER BY SIRA",
                                              {{"N", c.no}});
        // One detail line per kept view row, in the same order, so line SIRA i+1 is compared with
        // view row i.
        ASSERT_EQ(d2.size(), g.satirlar.size());
        const QString gonderen = d.kim == Kim::P01 ? QStringLiteral("P01") : QStringLiteral("ZS001");
        for (int i = 0; i < d2.size(); ++i) {
            const QSqlRecord &l = d2[i];
            const QSqlRecord &v = g.satirlar[i];
            SCOPED_TRACE(v.value("stok_kodu").toString().toStdString());
            EXPECT_EQ(l.value("SIRA").toInt(), i + 1);
            EXPECT_EQ(l.value("stok_kodu").toString(), v.value("stok_kodu").toString());
            EXPECT_EQ(l.value("miktar").toDouble(), v.value("miktar").toDouble());
            // The order's gross and list prices are both the view's Liste_fiat, and its net price
            // is NETMALIYET.
            EXPECT_DOUBLE_EQ(l.value("brutfiyat").toDouble(), v.value("Liste_fiat").toDouble());
            EXPECT_DOUBLE_EQ(l.value("liste_fiat").toDouble(), v.value("Liste_fiat").toDouble());
            EXPECT_DOUBLE_EQ(l.value("netfiyat").toDouble(), v.value("NETMALIYET").toDouble());
            EXPECT_EQ(l.value("kdv_orani").toDouble(), v.value("KDV_ORANI").toDouble());
            EXPECT_EQ(l.value("sp_not").toString(), v.value("sp_not").toString());
            EXPECT_EQ(l.value("kayit_id").toString(), v.value("sepet_kayit").toString());
            EXPECT_EQ(l.value("gonderen_id").toString(), gonderen);
            EXPECT_EQ(l.value("DEPO_KODU").toInt(), 3);
            // The net price must equal the list price after all six discounts applied in turn. For
            // example, list 100 with isk1 10 and isk2 5 gives 100 × 0.9 × 0.95 = 85.5.
            double carpan = 1;
            for (int j = 1; j <= 6; ++j)
                carpan *= 1 - l.value(QStringLiteral("isk%1").arg(j)).toDouble() / 100;
            EXPECT_NEAR(l.value("liste_fiat").toDouble() * carpan, l.value("netfiyat").toDouble(), 1e-6);
            // A row with a special price or a net-price campaign (KAMPANYA 1) carries a single
            // rate, so isk2 to isk5 must be 0. Otherwise isk1 to isk5 copy ORAN1 to ORAN5 of the
            // view.
            const bool tekOran = v.value("OZELFIYAT").toDouble() > 0 || v.value("KAMPANYA").toInt() == 1;
            for (int j = 1; j <= 5; ++j) {
                if (!tekOran)
                    EXPECT_DOUBLE_EQ(l.value(QStringLiteral("isk%1").arg(j)).toDouble(),
                                     v.value(QStringLiteral("ORAN%1").arg(j)).toDouble());
                else if (j > 1)
                    EXPECT_EQ(l.value(QStringLiteral("isk%1").arg(j)).toDouble(), 0);
            }
        }
        // The campaign counts are checked only for the whole basket. There, product 6 carries the
        // net-price campaign and product 1 the percentage one.
        if (d.tumu) {
            int netKampanya = 0, yuzdeKampanya = 0;
            for (const QSqlRecord &v : g.satirlar) {
                netKampanya += v.value("KAMPANYA").toInt() == 1;
                yuzdeKampanya += v.value("KAMPANYA").toInt() == 2;
            }
            EXPECT_EQ(netKampanya, 1);
            EXPECT_EQ(yuzdeKampanya, 1);
        }
        // One working row per line.
        EXPECT_EQ(satirlar("SELECT stok_kodu, miktar FROM tb_siparis_temp WHERE siparis_no = :N", {{"N", c.no}}).size(),
                  d2.size());
        // Each temp row must match a detail line on product, quantity and net price, and carry the
        // header's note.
        EXPECT_EQ(satirlar("SELECT 1 FROM tb_siparis_temp t JOIN tb_siparisdetay d ON d.siparis_no = t.siparis_no"
                           " AND d.stok_kodu = t.stok_kodu AND d.miktar = t.miktar AND d.netfiyat = t.netfiyat"
                           " WHERE t.siparis_no = :N AND t.siparis_not = 'Hafta ici teslim'",
                           {{"N", c.no}})
                      .size(),
                  d2.size());

        // Exactly the ordered rows left the basket.
        QSet<QString> sipariste;
        // Every basket product missing from the kept view rows must still be in the basket. That
        // covers the unmarked row, the vanished product and, depending on scope, rows of other
        // writers or terminals.
        for (const QSqlRecord &v : g.satirlar)
            sipariste.insert(v.value("stok_kodu").toString());
        QSet<QString> beklenenKalan;
        for (const Satir &s : karisikSepet())
            if (!sipariste.contains(urun(s.urun)))
                beklenenKalan.insert(urun(s.urun));
        QSet<QString> kalan;
        for (const QSqlRecord &r : satirlar("SELECT stok_kodu FROM tb_sepet WHERE cari_kodu = 'ZS001'"))
            kalan.insert(r.value(0).toString());
        EXPECT_EQ(kalan, beklenenKalan);
        EXPECT_TRUE(kalan.contains(urun(-1)));
    }
}

TEST_P(SiparisKayitProsedurleriTest, ARefusalWritesNothing)
{
    struct Durum
    {
        const char *ne;
        const char *hazirlik; // run before the save
        Kim kim;
        std::function<void(Kayit &, double genel)> degistir;
        const char *red;
    } durumlar[] = {
        {"customer locked for invoicing", "UPDATE tb_carisabit SET CARI_DURUMU = 'B' WHERE cari_kod = 'ZS001';"
                                          "UPDATE tb_ayarlar SET FATURA_KILIT = TRUE, FATURA_MESAJ = 'Fatura kilitli'",
         Kim::ZS001, nullptr, "Fatura kilitli"},
        {"customer locked for everything", "UPDATE tb_carisabit SET CARI_DURUMU = 'C' WHERE cari_kod = 'ZS001';"
                                           "UPDATE tb_ayarlar SET TUM_KILIT = TRUE, TUM_MESAJ = 'Tamamen kilitli'",
         Kim::P01, nullptr, "Tamamen kilitli"},
        {"terminal without the right to order",
         "INSERT INTO tb_cariyetki (CARI_KOD, TERMINAL_NO, SIPARIS_GECME) VALUES ('ZS001', 1, FALSE)", Kim::ZS001,
         nullptr, "Terminal Yetkileri Kısıtlanmış Sipariş Gönderme Hakkınız bulunmamaktadır.."},
        {"below the minimum", "UPDATE tb_ayarlar SET IS_SIPARISLIMIT = TRUE, SIPARIS_LIMITTUTAR = 1e9,"
                              " SIPARIS_LIMITMESAJ = 'En az bir milyar'",
         Kim::ZS001, nullptr, "En az bir milyar"},
        {"below the cargo limit, charge not accepted",
         "UPDATE tb_carisabit SET IS_KARGOLIMIT = TRUE WHERE cari_kod = 'ZS001';"
         "UPDATE tb_ayarlar SET KARGO_LIMITTUTAR = 1e9",
         Kim::ZS001, nullptr,
         "Sipariş tutarı kargo limitinin altında; nakliye ücreti onaylanmadan sipariş kaydedilemez."},
        {"the total changed since the user saw it", "", Kim::ZS001,
         [](Kayit &k, double genel) { k.beklenen = genel + 0.01; }, SepetDegistiMesaji},
        {"a customer the representative does not serve", "", Kim::P02, nullptr,
         "ZS001 kodlu cari için sipariş verme yetkiniz yok."},
        {"another firm's customer login", "", Kim::ZS001,
         [](Kayit &k, double) { k.cari = QStringLiteral("ZS003"); }, "ZS003 kodlu cari için sipariş verme yetkiniz yok."},
        {"no login", "", Kim::Yok, nullptr, "Oturumunuz kapanmış; lütfen yeniden giriş yapınız."},
        {"nothing marked", "UPDATE tb_sepet SET sp_onay = 0 WHERE cari_kodu = 'ZS001'", Kim::ZS001, nullptr,
         IsaretliSatirYokMesaji},
        {"only a vanished product marked",
         "UPDATE tb_sepet SET sp_onay = 0 WHERE cari_kodu = 'ZS001' AND stok_kodu NOT LIKE 'YOK-URUN%'", Kim::ZS001,
         nullptr, IsaretliSatirYokMesaji},
        {"a branch code that is no number", "", Kim::ZS001, [](Kayit &k, double) { k.sube = QStringLiteral("1A"); },
         "Şube kodu geçersiz: 1A"},
    };
    // Each case first undoes what earlier cases may have set: customer state, lock and limit
    // flags, terminal rights and the basket.
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ne);
        yurut("UPDATE tb_carisabit SET CARI_DURUMU = '', IS_KARGOLIMIT = FALSE WHERE cari_kod = 'ZS001'");
        yurut("UPDATE tb_ayarlar SET FATURA_KILIT = FALSE, TUM_KILIT = FALSE, IS_SIPARISLIMIT = FALSE,"
              " KARGO_LIMITTUTAR = 0");
        yurut("DELETE FROM tb_cariyetki WHERE CARI_KOD = 'ZS001'");
        sepetKur("ZS001", karisikSepet());
        // hazirlik may hold several statements separated by ';', which are run one by one; an
        // empty text runs none.
        for (const QString &sql : QString::fromUtf8(d.hazirlik).split(';', Qt::SkipEmptyParts))
            yurut(sql);
        girisYap(d.kim);
        Kayit k;
        // Representatives save with plasiyermi E and an empty plasiyerKodu.
        if (d.kim == Kim::P01 || d.kim == Kim::P02)
            k.plasiyermi = QStringLiteral("E");
        // The total is read before degistir, so the changed-total case sends this figure plus
        // 0.01.
        const double genel = genelToplam(sepetGorunumu(baglanti(), k));
        if (d.degistir)
            d.degistir(k, genel);
        const QStringList once = durum();
        QString hata;
        try {
            kaydet(baglanti(), k);
        } catch (const VeritabaniHatasi &e) {
            hata = e.motorMesaji();
        }
        // A refusal must come as a VeritabaniHatasi with exactly the expected engine message. A
        // save that succeeds leaves hata empty and fails this check.
        EXPECT_EQ(hata, QString::fromUtf8(d.red));
        // Basket and order tables must be unchanged, and no transaction may stay open on the
        // connection.
        EXPECT_EQ(durum(), once);
        EXPECT_FALSE(baglanti().islemde());
    }

    // The same baskets pass where the rule does not apply: a representative below the
    // minimum, a customer below the cargo limit who accepted the charge, a total the user saw.
    yurut("UPDATE tb_ayarlar SET IS_SIPARISLIMIT = TRUE, SIPARIS_LIMITTUTAR = 1e9, KARGO_LIMITTUTAR = 1e9");
    yurut("UPDATE tb_carisabit SET IS_KARGOLIMIT = TRUE WHERE cari_kod = 'ZS001'");
    sepetKur("ZS001", karisikSepet());
    // A representative under both limits passes once he accepts the shipping charge with nakliye.
    girisYap(Kim::P01);
    Kayit temsilci;
    temsilci.plasiyermi = QStringLiteral("E");
    temsilci.nakliye = true;
    EXPECT_GT(kaydet(baglanti(), temsilci).no, 0);
    yurut("UPDATE tb_ayarlar SET IS_SIPARISLIMIT = FALSE");
    sepetKur("ZS001", karisikSepet());
    girisYap(Kim::ZS001);
    Kayit musteri;
    musteri.nakliye = true;
    // A total 0.004 off the view's is accepted, where 0.01 was refused above.
    musteri.beklenen = genelToplam(sepetGorunumu(baglanti(), musteri)) + 0.004;
    EXPECT_GT(kaydet(baglanti(), musteri).no, 0);
    // A customer of the same firm orders for its sister account.
    sepetKur("ZS002", karisikSepet());
    // The ZS001 login, still open, orders for ZS002, which shares its AYNICARI group.
    Kayit kardes;
    kardes.cari = QStringLiteral("ZS002");
    kardes.nakliye = true;
    EXPECT_GT(kaydet(baglanti(), kardes).no, 0);
}

TEST_P(SiparisKayitProsedurleriTest, TheSameRequestTwiceSavesOneOrder)
{
    sepetKur("ZS001", karisikSepet());
    girisYap(Kim::ZS001);
    Kayit k;
    const Cevap ilk = kaydet(baglanti(), k);
    ASSERT_GT(ilk.no, 0);
    // The basket filled again: the repeated request still writes nothing.
    sepetKur("ZS001", karisikSepet());
    const QStringList once = durum();
    // The same Kayit carries the same key. The second call must therefore return the first order's
    // number with yeni 0 and the bare message, and write nothing, although the basket is full
    // again.
    const Cevap ikinci = kaydet(baglanti(), k);
    EXPECT_EQ(ikinci.no, ilk.no);
    EXPECT_EQ(ikinci.yeni, 0);
    EXPECT_EQ(ikinci.mesaj, QStringLiteral(" Sipariş No : %1").arg(ilk.no));
    EXPECT_EQ(durum(), once);
    // A new request is a new order.
    k.anahtar = yeniAnahtar();
    // With a fresh key the same basket is saved as a new order.
    const Cevap ucuncu = kaydet(baglanti(), k);
    EXPECT_EQ(ucuncu.yeni, 1);
    EXPECT_NE(ucuncu.no, ilk.no);
}

// Input a dealer may type: quotes, a long note, a free shipping text. Never a database
// error, the texts cut to their columns.
TEST_P(SiparisKayitProsedurleriTest, OddInputIsCutNotFailed)
{
    QList<Satir> sepet = karisikSepet();
    // A second vanished product, YOK-URUN-2, whose note holds quotes and SQL text, so two items
    // stay behind.
    sepet << Satir{-2, 1, 1, "H", "", 1, 0, 0, "it's \"acil\" -- ; DROP TABLE tb_sepet"};
    sepetKur("ZS001", sepet);
    girisYap(Kim::ZS001);
    Kayit k;
    // A note of 2000 characters; the header must keep only the first 500.
    k.not_ = QStringLiteral("O'Neil \"hızlı\" '); DELETE FROM tb_siparis; --").repeated(60).left(2000);
    // Four copies, longer than the 50 characters the header keeps.
    k.sevkFirma = QStringLiteral("Yurtiçi 'kapıda' \"ödeme\"").repeated(4);
    // A quote in the shipping type must leave SEVKTIPI empty in the header, as checked below.
    k.sevkTipi = QStringLiteral("B'VAR");
    Cevap c;
    ASSERT_NO_THROW(c = kaydet(baglanti(), k));
    const QSqlRecord h = satirlar("SELECT siparis_not, SEVKFIRMA, SEVKTIPI FROM tb_siparis WHERE siparis_no = :N",
                                  {{"N", c.no}})
                             .value(0);
    EXPECT_EQ(h.value(0).toString(), k.not_.left(500));
    EXPECT_EQ(h.value(1).toString(), k.sevkFirma.left(50));
    EXPECT_EQ(h.value(2).toString(), QString());
    // Both vanished products remain in the basket, and the message counts 2 items.
    EXPECT_EQ(satirlar("SELECT stok_kodu FROM tb_sepet WHERE cari_kodu = 'ZS001' AND stok_kodu LIKE 'YOK-URUN%'").size(),
              2);
    EXPECT_TRUE(c.mesaj.contains(QStringLiteral("2 kalem"))) << c.mesaj.toStdString();
}

// Two logins of the customer send the whole basket at the same instant: one order with every
// row, and the other is told nothing is left to order.
TEST_P(SiparisKayitProsedurleriTest, TwoLoginsSavingAtOnceMakeOneOrder)
{
    const QList<Satir> sepet = buyukSepet(40);
    // Twenty rounds, each with a fresh 40-row basket and two fresh ZS001 logins on terminals 1 and
    // 2.
    for (int tur = 0; tur < 20; ++tur) {
        SCOPED_TRACE(tur);
        sepetKur("ZS001", sepet);
        const qint64 oturumlar[] = {oturum(Kim::ZS001), oturum(Kim::ZS001, 2)};
        const int onceki = satirlar("SELECT COUNT(*) FROM tb_siparis").value(0).value(0).toInt();
        std::atomic<int> hazir{0};
        std::mutex kilit;
        QStringList hatalar;
        QList<qint64> numaralar;
        // Each thread opens its own connection and login, then spins until both are ready, so the
        // two saves start as close together as possible.
        auto kaydeden = [&](qint64 oturumNo) {
            try {
                auto db = yeniBaglanti();
                db->setOturumNo(oturumNo);
                ++hazir;
                while (hazir.load() < 2) {
                }
                const Cevap c = kaydet(*db, Kayit{});
                std::lock_guard<std::mutex> k(kilit);
                numaralar << c.no;
            } catch (const VeritabaniHatasi &e) {
                std::lock_guard<std::mutex> k(kilit);
                hatalar << e.motorMesaji();
                // Incrementing in the catch also releases the other thread's wait when this one
                // failed before counting itself.
                ++hazir;
            }
        };
        std::thread a([&] { kaydeden(oturumlar[0]); });
        std::thread b([&] { kaydeden(oturumlar[1]); });
        a.join();
        b.join();
        // Exactly one save returns an order; the other is refused with IsaretliSatirYokMesaji. The
        // order then holds all 40 rows, and the basket is empty.
        ASSERT_EQ(numaralar.size(), 1) << hatalar.join('\n').toStdString();
        EXPECT_EQ(hatalar, QStringList{QString::fromUtf8(IsaretliSatirYokMesaji)});
        EXPECT_EQ(satirlar("SELECT COUNT(*) FROM tb_siparis").value(0).value(0).toInt(), onceki + 1);
        EXPECT_EQ(satirlar("SELECT COUNT(*) FROM tb_siparisdetay WHERE siparis_no = :N", {{"N", numaralar[0]}})
                      .value(0).value(0).toInt(),
                  sepet.size());
        EXPECT_TRUE(satirlar("SELECT 1 FROM tb_sepet WHERE cari_kodu = 'ZS001'").isEmpty());
    }
}

// The program killed at any moment of saving a 500-line order: afterwards either the whole
// order is there and exactly its rows left the basket, or there is no order and the basket
// is as it was.
TEST_P(SiparisKayitProsedurleriTest, ASaveKilledHalfWayLeavesAllOrNothing)
{
    const QList<Satir> sepet = buyukSepet(500);
    // Two unmarked rows that must stay whatever happens.
    QList<Satir> tam = sepet;
    // Rows 500 and 501 are unmarked and must remain; this is why the fixture needs 502 products.
    tam << Satir{500, 1, 0} << Satir{501, 2, 0};
    // One login serves the timing run and every child, which each find it as the newest ZS001
    // login.
    const qint64 giris = oturum(Kim::ZS001);
    const auto say = [&](const char *sql) { return satirlar(QString::fromLatin1(sql)).value(0).value(0).toInt(); };
    // Removes ZS001's order rows and restores the full basket, marked and unmarked, between kills.
    const auto temizle = [&] {
        yurut("DELETE FROM tb_siparis_temp WHERE cari_kod = 'ZS001'");
        yurut("DELETE FROM tb_siparisdetay WHERE cari_kodu = 'ZS001'");
        yurut("DELETE FROM tb_siparis WHERE cari_kodu = 'ZS001'");
        sepetKur("ZS001", tam);
    };
    // How long one save takes here: the kills fall anywhere from before it starts to after it ends.
    sepetKur("ZS001", tam);
    QElapsedTimer sure;
    {
        auto db = yeniBaglanti();
        db->setOturumNo(giris);
        sure.start();
        ASSERT_GT(kaydet(*db, Kayit{}).no, 0);
    }
    // The kill window is twice the measured save plus 100 ms, held between 150 and 5000 ms. A 400
    // ms save gives 900 ms; a 10 ms save gives 150.
    const int pencere = int(qBound<qint64>(qint64(150), sure.elapsed() * 2 + 100, qint64(5000)));
    temizle();

    int kaydedilen = 0, kaydedilmeyen = 0, bozuk = 0;
    QStringList bozukluklar;
    // Runs the child 30 times, killing each within the window, and calls the lambda after each
    // kill to classify what was left. A zero return is read as no save ever completing.
    const int gecis = OldurulenYazici::oldurerekCalistir(
        yeniBaglanti()->ayarlar(), "siparisKaydi", 30,
        [&] {
            const int siparis = say("SELECT COUNT(*) FROM tb_siparis WHERE cari_kodu = 'ZS001'");
            const int detay = say("SELECT COUNT(*) FROM tb_siparisdetay WHERE cari_kodu = 'ZS001'");
            const int temp = say("SELECT COUNT(*) FROM tb_siparis_temp WHERE cari_kod = 'ZS001'");
            const int isaretli = say("SELECT COUNT(*) FROM tb_sepet WHERE cari_kodu = 'ZS001' AND sp_onay = 1");
            const int isaretsiz = say("SELECT COUNT(*) FROM tb_sepet WHERE cari_kodu = 'ZS001' AND sp_onay = 0");
            // Saved means 1 header, 500 lines, 500 temp rows, no marked rows and the 2 unmarked
            // ones. Not saved means nothing written and all 500 marked rows in place. Anything
            // between is recorded as broken.
            if (siparis == 1 && detay == 500 && temp == 500 && isaretli == 0 && isaretsiz == 2)
                ++kaydedilen;
            else if (siparis == 0 && detay == 0 && temp == 0 && isaretli == 500 && isaretsiz == 2)
                ++kaydedilmeyen;
            else {
                ++bozuk;
                bozukluklar << QStringLiteral("orders %1 lines %2 temp %3 marked %4 unmarked %5")
                                   .arg(siparis).arg(detay).arg(temp).arg(isaretli).arg(isaretsiz);
            }
            // A saved order's quantities must sum to the basket's. For 500 rows of 1 + i % 7, that
            // is 71 full cycles of 28 plus 1 + 2 + 3, or 1994. The state is then reset for the
            // next kill.
            if (siparis > 0) {
                // The quantities of the order are those of the basket.
                const double miktar =
                    satirlar("SELECT SUM(miktar) FROM tb_siparisdetay WHERE cari_kodu = 'ZS001'").value(0).value(0).toDouble();
                double beklenen = 0;
                for (const Satir &s : sepet)
                    beklenen += s.miktar;
                if (miktar != beklenen)
                    bozukluklar << QStringLiteral("quantity %1, expected %2").arg(miktar).arg(beklenen);
                temizle();
            }
        },
        pencere);
    EXPECT_EQ(bozuk, 0) << bozukluklar.join('\n').toStdString();
    EXPECT_TRUE(bozukluklar.isEmpty()) << bozukluklar.join('\n').toStdString();
    // Each of the 30 runs falls into exactly one class.
    EXPECT_EQ(kaydedilen + kaydedilmeyen + bozuk, 30);
    EXPECT_GT(gecis, 0) << "no save ever completed: nothing was tested";
    RecordProperty("saved", kaydedilen);
    RecordProperty("not_saved", kaydedilmeyen);
    std::printf("[          ] killed saves (window %d ms): %d complete, %d rolled back\n", pencere, kaydedilen,
                kaydedilmeyen);
}

// One suite per engine in MotorlarListesi, named by MotorTestAdi.
INSTANTIATE_TEST_SUITE_P(Motorlar, SiparisKayitProsedurleriTest, ::testing::ValuesIn(MotorlarListesi()), MotorTestAdi());

} // namespace
