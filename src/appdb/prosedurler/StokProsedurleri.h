#pragma once
#include <QString>
#include <QStringList>

// Registers qp_StokBilgiGetir and qp_BekleyenSiparisMiktar.
void stokProsedurleriniKaydet();

// The figures of products as every product list shows them to one customer. Each function
// returns a SELECT that a procedure joins into its own statement on STOK_KODU; urunKosulu
// restricts the product card TB_STOKSABIT (alias s) and may use parameters. The customer is
// the value of the parameter :CARIKOD.
namespace UrunRakamlari {

// The product rows the figures are worked out for, when they are not simply the product
// card: kaynak is a FROM item aliased s with the card's columns (a list procedure's own
// ordered stream of products, say), kosul restricts it, and the columns named in tasinan
// pass through unchanged, so the figures can be wrapped around a stream without joining
// it again (the stream keeps its order: every row is computed from its own values).
struct Urunler
{
    QString kaynak = QStringLiteral("TB_STOKSABIT s");
    QString kosul = QStringLiteral("1 = 1");
    QStringList tasinan;
    // Ends every nested SELECT of the figures, so that the engine works each layer out once
    // per row instead of copying a layer's expressions (and their subqueries) into every
    // place the next layer uses them: " LIMIT -1 OFFSET 0" on SQLite, " OFFSET 0" on
    // PostgreSQL. Worth it for a stream of many rows; empty for a single product.
    QString katmanSonu;
};

// STOK_KODU, LISTE_FIAT, ORAN1 … ORAN7, KAMPANYA, NETMALIYET, KDVNETMALIYET.
//
// The discount chain is the most specific tb_kosuliskonto row of the customer's condition
// code: the product's own row, else its brand's, else the condition's row for everything;
// none (or no condition code) gives no discount. An active percentage campaign of the
// product or its brand puts its rate into ORAN5 (the campaign column) in place of the
// condition's. NETMALIYET is the list price with the seven rates applied one after the
// other, not rounded; an active net-price campaign of the product replaces it when it is
// lower. KAMPANYA: 1 the net-price campaign applies, 2 a percentage campaign applies,
// 0 none. KDVNETMALIYET adds the product's VAT rate.
QString fiyatlar(const QString &urunKosulu);
QString fiyatlar(const Urunler &urunler);

// STOK_KODU, STOK_BAKIYE (all warehouses), STOK_BAKIYE1 … STOK_BAKIYE3 (the warehouses
// that tb_depo.KOLON assigns to the depot columns 1 to 3), STOK_DURUM, STOK_DURUM1 …
// STOK_DURUM3, TSTOKDURUM (1: the factory has stock).
//
// STOK_DURUM is VW_LISTE's state of the whole stock. A depot column is 1VAR when the depot
// holds more than the product's minimum stock, 2KRT when it holds some, 5YOK when it holds
// none while other depots do, and otherwise the state of the whole stock (on its way, at
// the factory, none).
QString stoklar(const QString &urunKosulu);
// The source needs STOK_KODU, ASGARI_STOK and FABRIKA_STOK.
QString stoklar(const Urunler &urunler);

} // namespace UrunRakamlari
