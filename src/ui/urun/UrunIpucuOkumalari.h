#pragma once
#include <QString>

class Baglanti;

// The lookups behind the stock-state and factory-stock tooltips of every product grid (the
// search, the basket): one product each, on the application-database connection, read only
// when the mouse rests on the cell; database errors reach the caller.
namespace UrunIpucuOkumalari {

// The supplier stock text of a product (qp_TedarikciStokAciklama); empty when the supplier
// holds none. plasiyerMi: the user is a sales representative.
QString tedarikciStokAciklamasi(Baglanti &db, const QString &stokKodu, bool plasiyerMi);

// The open-order texts of a product (AcikSiparisMetinleri.h) from the ERP's open order lines.
QString acikAlisSiparisi(Baglanti &db, const QString &stokKodu);
// Read only for a sales representative (plasiyermi "E"): anybody else gets an empty text.
QString acikSatisSiparisi(Baglanti &db, const QString &stokKodu, const QString &plasiyermi);
// Purchase text, "\r", sales text: the stock-state tooltip's open-order text.
QString acikSiparisIpucu(Baglanti &db, const QString &stokKodu, const QString &plasiyermi);

} // namespace UrunIpucuOkumalari
