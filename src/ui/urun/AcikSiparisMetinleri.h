#pragma once
#include <QString>
#include <QVariant>
#include <optional>

// The open-order texts of a product that the stock-state tooltips show, built from the rows of
// the ERP's open order lines (TBLSIPATRA, branch 0); the statements are run by the caller.

// The open purchase row: the latest order date and the open quantity.
struct AcikAlisSatiri
{
    QVariant sonTarih;
    QVariant acikMiktar;
};

// "Siparis Tarihi:<date> <quantity> Adet"; no row gives an empty text.
QString acikAlisSiparisiMetni(const std::optional<AcikAlisSatiri> &satir);
// "Müşteri Siparişi :<quantity> Adet" for a sales representative (plasiyermi "E"); an empty
// text for anybody else and when there is no row.
QString acikSatisSiparisiMetni(const std::optional<QVariant> &acikMiktar, const QString &plasiyermi);
// The purchase text, a line break and the sales text: what the stock-state tooltips show.
QString acikSiparisMetni(const QString &alis, const QString &satis);
