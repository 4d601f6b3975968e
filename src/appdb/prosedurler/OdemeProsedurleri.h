#pragma once

// Registers the card-payment procedures:
//
//   EXEC qp_OdemeyeYonlendir :CARIKOD,:TUTAR,:NAKLIYE,:PLASIYERMI
//   EXEC qp_OdemeIstekKaydet :CARIKOD,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:TUMU,:SIPARISNOT,
//                            :SEVKTIPI,:SEVKFIRMA,:GONDERENID,:NAKLIYE,:SUBEKODU,:DEPOKODU,
//                            :TUTAR,:ODEMENO OUT
//
// qp_OdemeyeYonlendir: one row, by position: whether the order must be paid by card before it
// is saved (the customer card's ONODEMELI; who places the order does not change it: a
// representative taking an order of a pay-first customer sends him to the payment page too),
// and the amount to pay (TUTAR: the schema knows no cargo charge to add). A customer the
// calling login may not see answers "pay first", so that such a call never leads to an order
// saved without payment; the request then refuses it.
//
// qp_OdemeIstekKaydet records a payment request (tb_snlps_odeme, DURUM 'B') and gives its
// number in ODEMENO. SIPARISNOT "DIREK POS" is a direct payment of the account: a header of
// amount 0 without lines, a new number every call. Any other call pays for an order: the
// marked rows of available products of the scope (CARIKOD, and unless TUMU the rows the
// caller wrote himself), priced as the basket lists them, are copied into
// tb_snlps_odemesatir; TUTAR becomes their grand total, which must agree with what the
// client sent to half a kuruş. The request remembers the basket state (lines, scope and the
// order's header values) as SEPET_IMZA: while a request of the customer for the same state
// waits, the call gives that request's number and writes nothing. The basket is never
// changed.
//
// Who asks comes from the calling login (Baglanti::oturumNo): it must see CARIKOD, and the
// sender (GONDEREN_ID) is its own customer or representative code. A refused call writes
// nothing, gives ODEMENO 0 and leaves one row: ODEMENO and RED (why; empty when recorded).
void odemeProsedurleriniKaydet();

// The SIPARISNOT of a direct payment.
inline constexpr const char *DirekOdemeNotu = "DIREK POS";
