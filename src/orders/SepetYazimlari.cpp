/*
 * Writes one product row into a customer's basket with a single upsert statement, choosing one of
 * three prepared statements by what should happen to a row already there. All three share the
 * INSERT text of SEPET_YENI and the same sample parameter map. SepetYazani::oturumdan takes the
 * writer's identity from the logged-in user. yaz checks the quantity and codes, clamps discount,
 * price and note, binds all ten parameters and runs the chosen statement. gecerliMiktar is the
 * quantity gate that the balance and dialog rules call too, so a quantity they accept is one yaz
 * accepts.
 */
#include "orders/SepetYazimlari.h"

#include "data/Baglanti.h"
#include "data/IfadeKatalogu.h"
#include "data/Sorgu.h"
#include "session/TProgramUser.h"

#include <cmath>

namespace {

// INSERT ... ON CONFLICT is spelled alike by both engines: the row is inserted or, when the
// customer's basket holds the product (ux_sepet_cari_stok), that row is updated, atomically.
#define SEPET_YENI                                                                                                 \
    "INSERT INTO tb_sepet (cari_kodu,stok_kodu,miktar,plasiyermi,plasiyer_kodu,terminal_no,cep_isk,kayit_id,sp_not,"  \
    "OZELFIYAT) VALUES (:cari_kodu,:stok_kodu,:miktar,:plasiyermi,:plasiyer_kodu,:terminal_no,:cep_isk,:kayit_id,"  \
    ":sp_not,:OZELFIYAT)"
#define SEPET_EKLE                                                                                                 \
    SEPET_YENI " ON CONFLICT (cari_kodu,stok_kodu) DO UPDATE SET miktar=excluded.miktar,"                           \
    "plasiyermi=excluded.plasiyermi,plasiyer_kodu=excluded.plasiyer_kodu,terminal_no=excluded.terminal_no,"          \
    "kayit_id=excluded.kayit_id"

// One entry per placeholder of SEPET_YENI; each of the three statements is given this same map.
const QVariantMap ornek{{"cari_kodu", QStringLiteral("C0001")}, {"stok_kodu", QStringLiteral("VAL-007919")},
                        {"miktar", 2.0},
                        {"plasiyermi", QStringLiteral("H")},
                        {"plasiyer_kodu", QStringLiteral("P01")},
                        {"terminal_no", 3},
                        {"cep_isk", 0.0},
                        {"kayit_id", QStringLiteral("C0001")},
                        {"sp_not", QString()},
                        {"OZELFIYAT", 0.0}};

// SEPET_EKLE ends with the kayit_id assignment, and this text continues that SET list with the
// discount, note and special price, so on conflict every written column takes the new value.
const Ifade qrySepetYaz{"qrySepetYaz", SEPET_EKLE ",cep_isk=excluded.cep_isk,sp_not=excluded.sp_not,"
                                                  "OZELFIYAT=excluded.OZELFIYAT",
                        ornek};
// The SET list stops at quantity and the writer columns, so an existing row keeps its cep_isk,
// sp_not and OZELFIYAT.
const Ifade qrySepetMiktarYaz{"qrySepetMiktarYaz", SEPET_EKLE, ornek};
// Inserts only: a row already there stays, and no row changes.
const Ifade qrySepetYeniYaz{"qrySepetYeniYaz", SEPET_YENI " ON CONFLICT (cari_kodu,stok_kodu) DO NOTHING", ornek};

#undef SEPET_EKLE
#undef SEPET_YENI

} // namespace

SepetYazani SepetYazani::oturumdan(const TProgramUser &kullanici)
{
    // The braces fill SepetYazani in field order (plasiyermi, plasiyerKodu, terminalNo, kayitId),
    // so this list must follow any reordering of those fields.
    return {kullanici.plasiyermiKodu(), kullanici.PlasiyerKodu, kullanici.TerninalNo, kullanici.oturumKodu()};
}

namespace SepetYazimlari {

bool gecerliMiktar(double miktar)
{
    // NaN and infinities fail isfinite first; 0 is refused, 1e7 itself passes, and 1e7 + 1 is
    // refused.
    return std::isfinite(miktar) && miktar > 0 && miktar <= EnBuyukMiktar;
}

bool yaz(Baglanti &db, const SepetSatiri &satir, const SepetYazani &yazan, VarOlanSatir varOlan)
{
    // Refused before any statement is built, so the database is not touched and the caller sees
    // false.
    if (!gecerliMiktar(satir.miktar) || satir.cariKodu.isEmpty() || satir.stokKodu.isEmpty())
        return false;
    // A NaN discount becomes 0, others are clamped: 120 gives 100 and -5 gives 0.
    const double cepIsk = std::isfinite(satir.cepIsk) ? qBound(0.0, satir.cepIsk, 100.0) : 0.0;
    // A negative, NaN or infinite special price becomes 0, which the row reads as no special
    // price.
    const double ozelFiyat = std::isfinite(satir.ozelFiyat) ? qMax(0.0, satir.ozelFiyat) : 0.0;
    // Every value other than Degistir and MiktarYalniz, that is Birak, picks the DO NOTHING
    // statement.
    const Ifade &ifade = varOlan == VarOlanSatir::Degistir       ? qrySepetYaz
                         : varOlan == VarOlanSatir::MiktarYalniz ? qrySepetMiktarYaz
                                                                 : qrySepetYeniYaz;
    Sorgu q(db, ifade);
    q.bagla(QStringLiteral("cari_kodu"), satir.cariKodu);
    q.bagla(QStringLiteral("stok_kodu"), satir.stokKodu);
    q.bagla(QStringLiteral("miktar"), satir.miktar);
    q.bagla(QStringLiteral("plasiyermi"), yazan.plasiyermi);
    q.bagla(QStringLiteral("plasiyer_kodu"), yazan.plasiyerKodu);
    q.bagla(QStringLiteral("terminal_no"), yazan.terminalNo);
    q.bagla(QStringLiteral("cep_isk"), cepIsk);
    q.bagla(QStringLiteral("kayit_id"), yazan.kayitId);
    // Cut to its first NotUzunlugu characters, so a 250-character note is stored as its first 200.
    q.bagla(QStringLiteral("sp_not"), satir.not_.left(NotUzunlugu));
    q.bagla(QStringLiteral("OZELFIYAT"), ozelFiyat);
    // A result above 0 counts as written; with DO NOTHING a row already in the basket touches no
    // row, so Birak returns false, which sepeteEkle reads as SepetteVar.
    return q.calistir() > 0;
}

} // namespace SepetYazimlari
