#pragma once
#include "ui/urun/AramaSatiri.h"

#include <QString>
#include <QVariant>
#include <functional>

// Cell tooltips of the product search grid, one per icon or price column. Each returns the
// text to show (empty: no tooltip). Lookups are passed in as functions and called only when
// the text needs them, so a tooltip queries the database for one product and only then.

// Caption of the legend label lblStokDurumInfoArayiniz; the "3ARA" tooltip repeats it.
inline constexpr const char16_t *ArayinizEtiketi = u"Arayınız..";

using MetinOkuyucu = std::function<QString()>;
using DegerOkuyucu = std::function<QVariant()>;

// Second to fourth stock-state columns, and a customer's order-balance stock state.
QString stokDurumuIpucu(const QString &kod);
// First stock-state column. plasiyermi "H" is a customer: the state texts with "3TOP"
// "Fabrikada var."; anybody else gets the open-order text for every state when
// yoldaSiparisMiktari is on, otherwise for "3YOL" only.
QString ilkStokDurumuIpucu(const QString &kod, const QString &plasiyermi, bool yoldaSiparisMiktari,
                           const MetinOkuyucu &acikSiparisMetni);
// Stock state of the order-balance grid: the open-order text for a user who is not a customer.
QString siparisBakiyeStokDurumuIpucu(const QString &kod, const QString &plasiyermi,
                                     const MetinOkuyucu &acikSiparisMetni);
// The purchase/basket code's words without the quantity in other baskets.
QString alimSepetMetni(const QString &kod);
// "Alım / Sepet" (STOKICON); digerSepetMiktari (qp_StokDigerSepetMiktar) is read only for the
// codes with a 4.
QString alimSepetIpucu(const QString &kod, const DegerOkuyucu &digerSepetMiktari);
// "Fabrika Stok": for 1 the supplier stock text (qp_TedarikciStokAciklama).
QString fabrikaStokIpucu(const QVariant &deger, const MetinOkuyucu &tedarikciStokAciklamasi);
// "LİSTE FİYATI": the discount chain (oran1..oran4, ORAN5..ORAN7) and the net prices
// (netmaliyet, KDVNETMALIYET) of the row.
QString listeFiyatiIpucu(const AramaSatiri &satir);
// Campaign icon (KAMPANYA 1 or 2).
QString kampanyaIpucu(const QVariant &deger);
// "MUADİL" (muadil 1 or 2); muadilVarYok tells in-stock equivalents apart.
QString muadilIpucu(const QVariant &deger, bool muadilVarYok);
// "T" (tamamlayici above 0).
QString tamamlayiciIpucu(const QVariant &deger);
// "SATIŞ FİYATINIZ": the value of the column before it, "###,##0.00".
QString sizinFiatIpucu(const QVariant &oncekiKolonDegeri);
// "Not": for STOKNOT 1 the product's note (qp_GetStokBilgi); a failing lookup gives none.
QString stokNotIpucu(const QVariant &stokNot, const MetinOkuyucu &stokBilgisi);
