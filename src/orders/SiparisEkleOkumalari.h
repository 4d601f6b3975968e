#pragma once
#include <QByteArray>
#include <QString>

class Baglanti;

namespace SiparisEkleOkumalari {

// The stored file of the product's first picture (empty when it has none), for the dialog's
// thumbnail; the picture viewer shows them all.
QByteArray ilkResim(Baglanti &db, const QString &stokKodu);

} // namespace SiparisEkleOkumalari
