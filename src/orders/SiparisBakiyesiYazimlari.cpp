/*
 * Moves an open order-balance line back into the customer's basket and records a cancel operation
 * for it. sepetteMi is a quick check for a basket row. sepeteEkle writes the cancel record and
 * then the basket row in one transaction, rolling both back when the basket already holds the
 * product or a statement throws. bakiyeyiSepeteEkle adds the session's customer, the pre-check, a
 * confirmation question and the user's messages around it. Because the transactional insert checks
 * again, a product added between the pre-check and the write still ends as SepetteVar.
 */
#include "orders/SiparisBakiyesiYazimlari.h"

#include "common/Mesajlar.h"
#include "data/Baglanti.h"
#include "data/IfadeKatalogu.h"
#include "data/Sorgu.h"
#include "orders/SepetYazimlari.h"
#include "session/Oturum.h"
#include "ui/izgara/VarsayilanMetin.h"

#include <QDateTime>

namespace {

const Ifade qrySepetteMi{"qrySepetteMi", "SELECT inckeyno FROM tb_sepet WHERE stok_kodu=:stok_kodu AND cari_kodu=:cari_kodu",
                         {{"stok_kodu", QStringLiteral("VAL-007919")}, {"cari_kodu", QStringLiteral("C0001")}}};

const Ifade qryIslemInsert{
    "qryIslemInsert",
    "INSERT INTO tb_siparisbakiyeislem (cari_kod,islem_tarih,stok_kodu,siparis_no,kalan_miktar,islem,durum,ACIKLAMA,"
    "KAYITID,TERMINALNO) VALUES (:cari_kod,:islem_tarih,:stok_kodu,:siparis_no,:kalan_miktar,:islem,:durum,:ACIKLAMA,"
    ":KAYITID,:TERMINALNO)",
    {{"cari_kod", QStringLiteral("C0001")},
     {"islem_tarih", QDateTime(QDate(2026, 6, 15), QTime(0, 0))},
     {"stok_kodu", QStringLiteral("VAL-007919")},
     {"siparis_no", QStringLiteral("S00000001")},
     {"kalan_miktar", 2.0},
     {"islem", QStringLiteral("IPTAL")},
     {"durum", QStringLiteral("A")},
     {"ACIKLAMA", QStringLiteral("Sepete eklendi.")},
     {"KAYITID", QStringLiteral("C0001")},
     {"TERMINALNO", 3}}};

} // namespace

namespace SiparisBakiyesiYazimlari {

bool sepetteMi(Baglanti &db, const QString &cariKodu, const QString &stokKodu)
{
    Sorgu q(db, qrySepetteMi);
    q.bagla(QStringLiteral("stok_kodu"), stokKodu);
    q.bagla(QStringLiteral("cari_kodu"), cariKodu);
    q.ac();
    // Any returned row means the product is in the basket; no row means it is not.
    return !q.bos();
}

Sonuc sepeteEkle(Baglanti &db, const SiparisBakiyesi &bakiye, const SepetYazani &yazan, const QDate &bugun)
{
    // Checked before the transaction opens, so a balance of 0 or NaN opens no transaction and
    // writes nothing.
    if (!SepetYazimlari::gecerliMiktar(bakiye.kalanMiktar))
        return Sonuc::GecersizMiktar;
    db.islemBaslat();
    try {
        Sorgu islem(db, qryIslemInsert);
        islem.bagla(QStringLiteral("cari_kod"), bakiye.cariKodu);
        // Midnight of the given day, so the record holds no time of day.
        islem.bagla(QStringLiteral("islem_tarih"), QDateTime(bugun, QTime(0, 0)));
        islem.bagla(QStringLiteral("stok_kodu"), bakiye.stokKodu);
        islem.bagla(QStringLiteral("siparis_no"), bakiye.siparisNo);
        islem.bagla(QStringLiteral("kalan_miktar"), bakiye.kalanMiktar);
        islem.bagla(QStringLiteral("islem"), QStringLiteral("IPTAL"));
        islem.bagla(QStringLiteral("durum"), QStringLiteral("A"));
        islem.bagla(QStringLiteral("ACIKLAMA"), QStringLiteral("Sepete eklendi."));
        islem.bagla(QStringLiteral("KAYITID"), yazan.kayitId);
        islem.bagla(QStringLiteral("TERMINALNO"), yazan.terminalNo);
        // The cancel record goes first and stays uncommitted until the basket row is in, so the
        // rollback below can still remove it.
        islem.calistir();
        // Fields in SepetSatiri order: customer, product, remaining quantity, no cash discount,
        // the fixed note, no special price.
        const SepetSatiri satir{bakiye.cariKodu, bakiye.stokKodu, bakiye.kalanMiktar, 0,
                                QStringLiteral("Sipariş Bakiyeden"), 0};
        // Birak inserts only, so a basket row already there makes yaz return false and the
        // rollback undoes the cancel record written above.
        if (!SepetYazimlari::yaz(db, satir, yazan, VarOlanSatir::Birak)) {
            db.islemGeriAl();
            return Sonuc::SepetteVar;
        }
        db.islemOnayla();
        return Sonuc::Eklendi;
    } catch (...) {
        db.islemGeriAl();
        throw;
    }
}

bool bakiyeyiSepeteEkle(Oturum &oturum, const QString &stokKodu, const QString &siparisNo, double kalanMiktar)
{
    const TProgramUser &kullanici = oturum.kullanici();
    const QString sepetteVar = QStringLiteral("Bu ürün daha önce sepete eklenmiş..");
    // Saves the question when the product is clearly there already; sepeteEkle still repeats the
    // check because another login may add it after this point.
    if (sepetteMi(oturum.dbSirket(), kullanici.CariKodu, stokKodu)) {
        MesajGoster(sepetteVar, MesajTuru::Dikkat);
        return false;
    }
    if (!SoruSor(QStringLiteral("Sipariş bakiyesi sepete eklenecek onaylıyormusunuz")))
        return false;
    const SiparisBakiyesi bakiye{kullanici.CariKodu, stokKodu, siparisNo, kalanMiktar};
    // The writer comes from the logged-in user and today's date is read here, so sepeteEkle itself
    // reads neither.
    switch (sepeteEkle(oturum.dbSirket(), bakiye, SepetYazani::oturumdan(kullanici), QDate::currentDate())) {
    case Sonuc::SepetteVar:
        MesajGoster(sepetteVar, MesajTuru::Dikkat);
        return false;
    case Sonuc::GecersizMiktar:
        // An invalid quantity ends without a message.
        return false;
    case Sonuc::Eklendi:
        break;
    }
    MesajGoster(QStringLiteral("Sipariş Bakiyesi ") + stokKodu + QStringLiteral(" Kodlu stok ") + sayiMetni(kalanMiktar)
                    + QStringLiteral(" adet olarak eklendi"),
                MesajTuru::Olumlu);
    return true;
}

} // namespace SiparisBakiyesiYazimlari
