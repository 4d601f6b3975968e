#pragma once
#include <QString>
#include <QUrl>

// The outside web services the account statement links to: the maker's electronic-document
// portal and the cargo carrier's public tracking page, with the distributor's account number
// at the carrier. Their hosts are values of the build (CMake cache variables
// DORVEX_EBELGE_PORTALI, DORVEX_KARGO_TAKIP, DORVEX_KARGO_MUSTERI_NO; loopback by default,
// where the demo serves stand-in pages), not of a settings file a workstation user could
// point elsewhere. Paths and query keys are fixed; query values are always percent-encoded.
namespace DisAdresler {

struct Adresler
{
    QString eBelgePortali;  // scheme and host (and a path prefix), no trailing slash
    QString kargoTakip;     // scheme and host of the carrier's site, no trailing slash
    QString kargoMusteriNo; // the distributor's nine-digit number at the carrier
};

// The build's values, or what adresleriAyarla put in their place.
Adresler adresler();
// Tests and the tour put their own loopback servers in place; adresleriSifirla brings the
// build's values back.
void adresleriAyarla(const Adresler &adresler);
void adresleriSifirla();

// The portal page of an electronic document: /home/index?MusteriId=…&uuid=…&Tip=….
QUrl eBelgeAdresi(const QString &musteriId, const QString &uuid, const QString &tip);

// The carrier's tracking page of a shipment: /iactive/mngkargo_gonderitakip.asp?txtSiparisNo=…
// &musterino=….
QUrl kargoTakipAdresi(const QString &kargoNo);
// The fixed part before the shipment number (the address up to and including
// "txtSiparisNo="), and the part after it ("&musterino=…"), for a statement that writes the
// address next to each row; the number in between must be percent-encoded.
QString kargoTakipOnEki();
QString kargoTakipSonEki();

// The shipment number of a document: the last six characters of its number (all of it when
// shorter).
QString kargoNumarasi(const QString &belgeNo);

} // namespace DisAdresler
