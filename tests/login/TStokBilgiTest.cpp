/*
 * Checks TStokBilgi's three database readers against the demo world, once for each engine that
 * MotorlarListesi gives. Each test finds real rows with its own SQL through ilkSatir and kod,
 * builds the expected object by hand, and compares every field at once through alanlar. Objects
 * start from dolu, which puts -7, -7.5 or "eski" in every field. A field the method must leave
 * alone therefore shows up unchanged, and a field it must set cannot match by chance. SCOPED_TRACE
 * tags each product or case so that a failure names it.
 */
#include "appdb/DemoDunyaliMotorTesti.h"
#include "demo/DemoDunyasi.h"
#include "common/Mesajlar.h"
#include "data/Sorgu.h"
#include "login/TStokBilgi.h"

namespace {

// The fixture is value-parameterised by engine and is instantiated at the end of the file;
// baglanti() comes from DemoDunyaliMotorTesti.
class TStokBilgiTest : public DemoDunyaliMotorTesti
{
protected:
    // Binds every map entry by its key before opening, then returns the record the query stands on
    // after ac(). Callers guard each lookup with an isEmpty check, so a query that finds no row
    // stops the test instead of testing with a blank code.
    QSqlRecord ilkSatir(const QString &sql, const QVariantMap &p = {})
    {
        Sorgu q(baglanti(), sql);
        for (auto it = p.cbegin(); it != p.cend(); ++it)
            q.bagla(it.key(), it.value());
        q.ac();
        return q.kayit();
    }

    // Returns the first column as text; used for the product and customer codes that the tests
    // look up.
    QString kod(const QString &sql, const QVariantMap &p = {}) { return ilkSatir(sql, p).value(0).toString(); }

    // Every field, for comparing whole objects.
    static QVariantList alanlar(const TStokBilgi &s)
    {
        // Both sides of every comparison are built by this function, so QVariantList equality
        // compares field by field in a fixed order. A field added to TStokBilgi but not listed
        // here would go unchecked.
        return {s.StokKodu, s.StokAdi, s.ListeFiat, s.NetFiat, s.KdvliNetFiyat, s.StokDurum, s.StokDurum1,
                s.StokDurum2, s.FabrikaDurum, s.MinSiparis, s.Yeni, s.Image, s.KoliAdedi, s.Birim, s.SiparisMiktar,
                s.CepIsk, s.IskontoKisit, s.KayitNumarasi, s.GonderimYeri, s.SatirNot, s.Uyari, s.OzelFiyat};
    }

    // An object whose every field holds a value no query gives.
    static TStokBilgi dolu(const QString &stokKodu, const QString &gonderimYeri)
    {
        TStokBilgi s;
        s.StokKodu = stokKodu;
        s.GonderimYeri = gonderimYeri;
        // Chained assignment gives every text field the same marker, "eski", that no query
        // returns.
        s.StokAdi = s.StokDurum = s.StokDurum1 = s.StokDurum2 = s.Birim = s.SatirNot = s.Uyari = "eski";
        // -7.5 fills the double fields; a negative fraction cannot come from a price, quantity or
        // discount.
        s.ListeFiat = s.NetFiat = s.KdvliNetFiyat = s.SiparisMiktar = s.CepIsk = s.OzelFiyat = -7.5;
        // -7 fills the integer fields; BilgiGetir and SepetKotrol are expected to overwrite some
        // of them and leave the rest.
        s.FabrikaDurum = s.MinSiparis = s.Image = s.KoliAdedi = s.IskontoKisit = s.KayitNumarasi = -7;
        s.Yeni = true;
        return s;
    }

};

// BilgiGetir must copy each column of qp_StokBilgiGetir into its own field. The expected object is
// built by calling the same procedure directly, so the test holds for whatever figures the demo
// world has.
TEST_P(TStokBilgiTest, BilgiGetirTakesEveryFigureOfTheProcedure)
{
    // Products whose figures differ where fields could be mixed up: a box larger than the
    // minimum with a picture, factory stock, and a critical first depot.
    const QStringList urunler{
        kod("SELECT STOK_KODU FROM TB_STOKSABIT WHERE BR2_PAYDA > BR1_PAYDA AND RESIM_VAR = 1 ORDER BY STOK_KODU"),
        kod("SELECT STOK_KODU FROM TB_STOKSABIT WHERE FABRIKA_STOK = 1 ORDER BY STOK_KODU"),
        kod("SELECT stok_kodu FROM VW_LISTE WHERE stok_durum = '2KRT' ORDER BY stok_kodu"),
    };
    // Three products are chosen so that swapped fields would show: box size above the minimum,
    // factory stock set, and a critical first depot.
    for (const QString &urun : urunler) {
        SCOPED_TRACE(urun.toStdString());
        // An empty code means the demo world has no product of that kind, and the comparison would
        // mean nothing.
        ASSERT_FALSE(urun.isEmpty());
        // StokKodu and GonderimYeri are inputs and must come back unchanged, like every field the
        // procedure does not fill.
        TStokBilgi s = dolu(urun, "liste");
        s.BilgiGetir(baglanti(), "C0001");

        // The procedure is called with the same product and customer that BilgiGetir gets.
        const QSqlRecord r =
            ilkSatir("EXEC qp_StokBilgiGetir :STOK_KODU,:CARIKOD", {{"STOK_KODU", urun}, {"CARIKOD", "C0001"}});
        TStokBilgi beklenen = dolu(urun, "liste");
        // Only the fields set below change. SiparisMiktar, CepIsk, KayitNumarasi, SatirNot,
        // OzelFiyat and Yeni keep their dolu values.
        beklenen.ListeFiat = r.value("LISTE_FIAT").toDouble();
        beklenen.NetFiat = r.value("NETMALIYET").toDouble();
        beklenen.KdvliNetFiyat = r.value("KDVNETMALIYET").toDouble();
        beklenen.StokDurum = r.value("STOK_DURUM").toString();
        beklenen.StokDurum1 = r.value("STOK_DURUM1").toString();
        beklenen.StokDurum2 = r.value("STOK_DURUM2").toString();
        beklenen.FabrikaDurum = r.value("TSTOKDURUM").toInt();
        beklenen.StokAdi = r.value("STOK_ADI").toString();
        // BR1_PAYDA goes to MinSiparis and BR2_PAYDA goes to KoliAdedi. The first product has
        // BR2_PAYDA > BR1_PAYDA, so a swap between these two fields fails.
        beklenen.MinSiparis = r.value("BR1_PAYDA").toInt();
        beklenen.IskontoKisit = r.value("KISIT").toInt();
        beklenen.Birim = r.value("OLCU_BR1").toString();
        beklenen.KoliAdedi = r.value("BR2_PAYDA").toInt();
        beklenen.Image = r.value("IMG").toInt();
        beklenen.Uyari = r.value("UYARI").toString();
        EXPECT_EQ(alanlar(s), alanlar(beklenen));
        // The net price must be positive and below its VAT-inclusive form; this also catches the
        // two figures being swapped.
        EXPECT_GT(s.NetFiat, 0.0);
        EXPECT_LT(s.NetFiat, s.KdvliNetFiyat);
    }
    // None of the three lookups may raise a message.
    EXPECT_TRUE(m_mesajlar.isEmpty());
}

// For a code with no product, the procedure gives no row and BilgiGetir must not write even empty
// values.
TEST_P(TStokBilgiTest, BilgiGetirLeavesTheObjectAsItWasForAnUnknownProduct)
{
    TStokBilgi s = dolu("YOK-0000", "liste");
    const QVariantList once = alanlar(s);
    s.BilgiGetir(baglanti(), "C0001");
    EXPECT_EQ(alanlar(s), once);
}

TEST_P(TStokBilgiTest, SepetKotrolReadsTheCustomersBasketRow)
{
    // C0001's first basket row, with values that show the reading and the message's number.
    const QSqlRecord satir = ilkSatir("SELECT inckeyno, stok_kodu FROM tb_sepet WHERE cari_kodu = 'C0001'"
                                      " ORDER BY inckeyno");
    // Takes the product on C0001's first basket row; the row's inckeyno is kept to check
    // KayitNumarasi.
    const QString sepette = satir.value("stok_kodu").toString();
    ASSERT_FALSE(sepette.isEmpty());
    // Puts traceable values on that row: miktar 2.5 becomes SiparisMiktar, cep_isk 3 becomes
    // CepIsk, sp_not becomes SatirNot and OZELFIYAT becomes OzelFiyat. kayit_id 'P01' and the 2.5
    // reappear in the warning text.
    Sorgu guncelle(baglanti(), "UPDATE tb_sepet SET kayit_id = 'P01', miktar = 2.5, cep_isk = 3, sp_not = 'Acil',"
                               " OZELFIYAT = 99.5 WHERE inckeyno = :N");
    guncelle.bagla("N", satir.value("inckeyno").toInt());
    guncelle.calistir();
    // In another customer's basket only: not C0001's.
    const QString baskasinda = kod("SELECT stok_kodu FROM tb_sepet WHERE cari_kodu <> 'C0001' AND stok_kodu NOT IN"
                                   " (SELECT stok_kodu FROM tb_sepet WHERE cari_kodu = 'C0001') ORDER BY inckeyno");
    // A product that is only in another customer's basket proves that the lookup filters by
    // customer, not just by product.
    ASSERT_FALSE(baskasinda.isEmpty());
    const QString hicbirinde = kod("SELECT STOK_KODU FROM TB_STOKSABIT WHERE STOK_KODU NOT IN"
                                   " (SELECT stok_kodu FROM tb_sepet) ORDER BY STOK_KODU");
    // A product in no basket at all is the plain not-found case.
    ASSERT_FALSE(hicbirinde.isEmpty());

    struct Durum
    {
        const char *ad;
        QString stok, gonderimYeri;
        bool sepette, mesaj;
    };
    // A warning comes only when the product is in the customer's basket and the object was opened
    // from the list ("liste"); opening it from the basket ("sepet") stays silent.
    const Durum durumlar[] = {
        {"in the basket, added from the list", sepette, "liste", true, true},
        {"in the basket, opened from the basket", sepette, "sepet", true, false},
        {"only in another customer's basket", baskasinda, "liste", false, false},
        {"in no basket", hicbirinde, "liste", false, false},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        // The captured messages are cleared for each case, so the size check counts this case
        // alone.
        m_mesajlar.clear();
        TStokBilgi s = dolu(d.stok, d.gonderimYeri);
        // The copy is taken before the call, so the expected object starts from the same dolu
        // values.
        TStokBilgi beklenen = s;
        s.SepetKotrol(baglanti(), "C0001");
        // When no row is found, SepetKotrol still writes: Yeni becomes true, quantity, discount
        // and special price become 0 and the note becomes empty.
        beklenen.Yeni = !d.sepette;
        beklenen.SiparisMiktar = d.sepette ? 2.5 : 0;
        beklenen.CepIsk = d.sepette ? 3 : 0;
        beklenen.OzelFiyat = d.sepette ? 99.5 : 0;
        beklenen.SatirNot = d.sepette ? "Acil" : "";
        // KayitNumarasi changes only when a row is found; otherwise it keeps dolu's -7.
        if (d.sepette)
            beklenen.KayitNumarasi = satir.value("inckeyno").toInt();
        EXPECT_EQ(alanlar(s), alanlar(beklenen));
        ASSERT_EQ(m_mesajlar.size(), d.mesaj ? 1 : 0);
        if (d.mesaj) {
            // The quantity 2.5 appears as "2,5", with a comma as decimal mark, next to the user
            // P01 written into kayit_id.
            EXPECT_EQ(m_mesajlar[0].metin,
                      "Bu ürün P01 kullanıcı tarafından 2,5 adet eklenmiş değiştirmek üzeresiniz..");
            EXPECT_EQ(m_mesajlar[0].mesajTuru, MesajTuru::Dikkat);
        }
    }
}

TEST_P(TStokBilgiTest, SiparisKontrolGivesTheQuantityStillOnOrder)
{
    // A customer's ERP order line of which part has been delivered.
    const QSqlRecord acik = ilkSatir("SELECT STHAR_ACIKLAMA, STOK_KODU FROM TBLSIPATRA WHERE STHAR_GCKOD = 'C'"
                                     " AND STHAR_HTUR = 'H' AND FIRMA_DOVTUT > 0 AND FIRMA_DOVTUT < STHAR_GCMIK"
                                     " ORDER BY INCKEYNO");
    // In these ERP lines STHAR_ACIKLAMA holds the customer code.
    const QString cari = acik.value(0).toString(), stok = acik.value(1).toString();
    ASSERT_FALSE(stok.isEmpty());
    const QVariantMap p{{"C", cari}, {"S", stok}};
    // The ERP part is the open remainder summed over that customer's lines for the product. For
    // example, 10 ordered with 4 delivered gives 6.
    const double erp = ilkSatir("SELECT SUM(STHAR_GCMIK - FIRMA_DOVTUT) FROM TBLSIPATRA WHERE STHAR_ACIKLAMA = :C"
                                " AND STOK_KODU = :S AND STHAR_GCKOD = 'C' AND STHAR_HTUR = 'H'", p)
                           .value(0)
                           .toDouble();
    const double bekleyenSiparis =
        ilkSatir("SELECT SUM(d.miktar) FROM tb_siparisdetay d JOIN tb_siparis o ON o.siparis_no = d.siparis_no"
                 " WHERE o.cari_kodu = :C AND d.stok_kodu = :S AND o.onaylanmis IN ('H', 'X')", p)
            .value(0)
            .toDouble();
    ASSERT_GT(erp, 0.0);

    TStokBilgi s;
    s.StokKodu = stok;
    // SiparisKontrol must return both parts added together.
    EXPECT_DOUBLE_EQ(s.SiparisKontrol(baglanti(), cari), erp + bekleyenSiparis);

    // A product with no line in either order table must give 0.
    s.StokKodu = kod("SELECT STOK_KODU FROM TB_STOKSABIT WHERE STOK_KODU NOT IN (SELECT STOK_KODU FROM TBLSIPATRA)"
                     " AND STOK_KODU NOT IN (SELECT stok_kodu FROM tb_siparisdetay) ORDER BY STOK_KODU");
    ASSERT_FALSE(s.StokKodu.isEmpty());
    EXPECT_DOUBLE_EQ(s.SiparisKontrol(baglanti(), cari), 0.0);
}

// Runs every test once per engine, named by MotorTestAdi.
INSTANTIATE_TEST_SUITE_P(Motorlar, TStokBilgiTest, ::testing::ValuesIn(MotorlarListesi()), MotorTestAdi());

} // namespace
