/*
 * Joins the date and quantity texts of open purchase and sales orders into tooltip lines. Missing
 * rows, or a sales viewer who is not a representative, give empty parts.
 */
#include "ui/urun/AcikSiparisMetinleri.h"

#include "ui/izgara/VarsayilanMetin.h"

QString acikAlisSiparisiMetni(const std::optional<AcikAlisSatiri> &satir)
{
    if (!satir)
        return {};
    return QStringLiteral("Siparis Tarihi:") + tarihMetni(satir->sonTarih) + u' ' + miktarMetni(satir->acikMiktar)
           + QStringLiteral(" Adet");
}

QString acikSatisSiparisiMetni(const std::optional<QVariant> &acikMiktar, const QString &plasiyermi)
{
    if (!acikMiktar || plasiyermi != QStringLiteral("E"))
        return {};
    return QStringLiteral("Müşteri Siparişi :") + miktarMetni(*acikMiktar) + QStringLiteral(" Adet");
}

QString acikSiparisMetni(const QString &alis, const QString &satis)
{
    // The '\r' is always present, so an empty side still leaves the line break.
    return alis + u'\r' + satis;
}
