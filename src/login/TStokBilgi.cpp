/*
 * Fills a product's basket figures from three server reads. Each read is keyed by the member
 * StokKodu and a customer code passed in. BilgiGetir runs the product procedure for prices, stock
 * states, units and the warning. SepetKotrol looks for the product's existing row in the basket,
 * and SiparisKontrol asks for the quantity on open orders. StokKodu must be set before any call,
 * and GonderimYeri before SepetKotrol. The members then hold the results.
 */
#include "TStokBilgi.h"

#include "common/Mesajlar.h"
#include "ui/izgara/VarsayilanMetin.h"
#include "data/IfadeKatalogu.h"
#include "data/Sorgu.h"


namespace {
const Ifade qryStokBilgiGetir{"qryStokBilgiGetir", "EXEC qp_StokBilgiGetir :STOK_KODU,:CARIKOD",
                              {{"STOK_KODU", QStringLiteral("VAL-007919")}, {"CARIKOD", QStringLiteral("C0001")}}};
const Ifade qrySepetKontrol{"qrySepetKontrol",
                            "SELECT inckeyno,miktar,cep_isk,kayit_id,sp_not,OZELFIYAT from tb_sepet where "
                            "stok_kodu=:stok_kodu and cari_kodu=:cari_kodu",
                            {{"stok_kodu", QStringLiteral("VAL-007919")}, {"cari_kodu", QStringLiteral("C0001")}}};
const Ifade qryBekleyenSiparisMiktar{"qryBekleyenSiparisMiktar", "EXEC qp_BekleyenSiparisMiktar :STOKKODU,:CARIKODU",
                                     {{"STOKKODU", QStringLiteral("VAL-007919")},
                                      {"CARIKODU", QStringLiteral("C0001")}}};
} // namespace

bool TStokBilgi::BilgiGetir(Baglanti &db, const QString &cariKodu)
{
    Sorgu q(db, qryStokBilgiGetir);
    q.bagla("STOK_KODU", StokKodu);
    q.bagla("CARIKOD", cariKodu);
    q.ac();
    // An empty result leaves every member as it was, so the previous product's figures stay until
    // a found product overwrites them.
    if (q.bos())
        return false;
    ListeFiat = q.deger("LISTE_FIAT").toDouble();
    NetFiat = q.deger("NETMALIYET").toDouble();
    KdvliNetFiyat = q.deger("KDVNETMALIYET").toDouble();
    StokDurum = q.deger("STOK_DURUM").toString();
    StokDurum1 = q.deger("STOK_DURUM1").toString();
    StokDurum2 = q.deger("STOK_DURUM2").toString();
    FabrikaDurum = q.deger("TSTOKDURUM").toInt();
    StokAdi = q.deger("STOK_ADI").toString();
    // Divisors arrive as decimals and are rounded to whole numbers; for example, 11.6 gives 12,
    // and 2.5 gives 3 because qRound rounds halves away from zero.
    MinSiparis = qRound(q.deger("BR1_PAYDA").toDouble());
    IskontoKisit = qRound(q.deger("KISIT").toDouble());
    Birim = q.deger("OLCU_BR1").toString();
    KoliAdedi = qRound(q.deger("BR2_PAYDA").toDouble());
    Image = q.deger("IMG").toInt();
    Uyari = q.deger("UYARI").toString();
    return true;
}

void TStokBilgi::SepetKotrol(Baglanti &db, const QString &cariKodu)
{
    Sorgu q(db, qrySepetKontrol);
    q.bagla("stok_kodu", StokKodu);
    q.bagla("cari_kodu", cariKodu);
    q.ac();
    // With no row the product is new to the basket. Quantity, discount, special price and note are
    // reset, but KayitNumarasi keeps its earlier value.
    if (q.bos()) {
        Yeni = true;
        SiparisMiktar = 0;
        CepIsk = 0;
        OzelFiyat = 0;
        SatirNot.clear();
        return;
    }
    Yeni = false;
    // The message appears only when adding from a product list. It shows kayit_id as the user who
    // added the row and formats the quantity with sayiMetni.
    if (GonderimYeri == QLatin1String("liste"))
        MesajGoster("Bu ürün " + q.deger("kayit_id").toString() + " kullanıcı tarafından "
                        + sayiMetni(q.deger("miktar").toDouble()) + " adet eklenmiş değiştirmek üzeresiniz..", MesajTuru::Dikkat);
    SiparisMiktar = q.deger("miktar").toDouble();
    CepIsk = q.deger("cep_isk").toDouble();
    KayitNumarasi = q.deger("inckeyno").toInt();
    SatirNot = q.deger("sp_not").toString();
    OzelFiyat = q.deger("OZELFIYAT").toDouble();
}

double TStokBilgi::SiparisKontrol(Baglanti &db, const QString &sCariKod) const
{
    Sorgu q(db, qryBekleyenSiparisMiktar);
    q.bagla("STOKKODU", StokKodu);
    q.bagla("CARIKODU", sCariKod);
    q.ac();
    // Takes the first column of the first row whatever its name; no row gives 0.
    return q.bos() ? 0.0 : q.kayit().value(0).toDouble();
}
