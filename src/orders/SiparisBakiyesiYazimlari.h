#pragma once
#include <QDate>
#include <QString>

class Baglanti;
class Oturum;
struct SepetYazani;

// An open order balance line (the order-balances list's row) going back into the basket.
struct SiparisBakiyesi
{
    QString cariKodu;
    QString stokKodu;
    QString siparisNo;  // FISNO
    double kalanMiktar = 0; // KALANMIK
};

namespace SiparisBakiyesiYazimlari {

enum class Sonuc {
    Eklendi,        // the cancel record and the basket row are written
    SepetteVar,     // the customer's basket holds the product: nothing written
    GecersizMiktar, // the balance is no quantity a basket row takes: nothing written
};

// Whether the customer's basket holds the product.
bool sepetteMi(Baglanti &db, const QString &cariKodu, const QString &stokKodu);

// The balance operation "IPTAL" (the ERP line is to be closed, "Sepete eklendi.") and the
// basket row (note "Sipariş Bakiyeden", no discount, no special price) in one transaction:
// either both are written or neither. A basket that holds the product by the time of the
// write (another login was quicker) is left as it is and gives SepetteVar, so the line is
// never cancelled without its quantity reaching the basket, and a second run cancels
// nothing twice.
Sonuc sepeteEkle(Baglanti &db, const SiparisBakiyesi &bakiye, const SepetYazani &yazan, const QDate &bugun);

// The whole command ("Sepet'e ekle (Sipariş İptal Kaydı da oluşturur)") for the current
// customer: refuses a product already in the basket, asks for confirmation, writes and
// tells the result. True when written.
bool bakiyeyiSepeteEkle(Oturum &oturum, const QString &stokKodu, const QString &siparisNo, double kalanMiktar);

} // namespace SiparisBakiyesiYazimlari
