#pragma once
#include <QString>

class Baglanti;
class TProgramUser;

// Who writes a basket row: the login that last saved it. A customer's rows carry his own
// code as kayit_id, a representative's rows the representative's code.
struct SepetYazani
{
    QString plasiyermi;   // "E" a representative, "H" a customer
    QString plasiyerKodu;
    int terminalNo = 0;
    QString kayitId;

    static SepetYazani oturumdan(const TProgramUser &kullanici);
};

// One product of a customer's basket as a writer wants it to be.
struct SepetSatiri
{
    QString cariKodu;
    QString stokKodu;
    double miktar = 0;
    double cepIsk = 0;    // cash discount, percent
    QString not_;         // line note
    double ozelFiyat = 0; // special unit price, 0: none
};

// What becomes of the row when the customer's basket already holds the product.
enum class VarOlanSatir {
    Degistir,     // quantity, discount, note and special price take the new values
    MiktarYalniz, // only the quantity does; discount, note and special price stay
    Birak,        // the row stays as it is and nothing is written
};

namespace SepetYazimlari {

// The longest line note the basket keeps (tb_sepet.sp_not).
constexpr int NotUzunlugu = 200;
// The largest quantity a basket row takes; anything above is a typing slip.
constexpr double EnBuyukMiktar = 1e7;

// Whether a quantity may be written: a finite number above 0 and not above EnBuyukMiktar.
bool gecerliMiktar(double miktar);

// The one way a row gets into a basket: inserts the product into the customer's basket,
// or, when the basket holds it already, updates that row, in one statement on the unique
// key (customer, product). Two logins adding the same product at once leave one row with
// the later quantity; a row ordered or deleted meanwhile is inserted anew. The writer's
// identity is rewritten either way; the mark (sp_onay) of an existing row stays. A discount
// is kept within 0-100, a special price at 0 or above, the note at NotUzunlugu characters.
// An invalid quantity writes nothing and returns false, as does Birak when the basket holds
// the product already.
bool yaz(Baglanti &db, const SepetSatiri &satir, const SepetYazani &yazan, VarOlanSatir varOlan);

} // namespace SepetYazimlari
