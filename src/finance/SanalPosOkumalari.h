#pragma once
#include <QString>
#include <optional>

class Baglanti;

// The reads and writes of the virtual-POS page, on the application-database connection.
// Database errors reach the caller (VeritabaniHatasi).
namespace SanalPosOkumalari {

// The key of the second payment system this build works with (tb_snlps_DigerOdemeSistemleri.
// SISTEM_ADI).
inline constexpr const char *DigerOdemeSistemi = "PAYTR";

// Who asks for a direct payment of the account.
struct DirekOdeme
{
    QString cariKodu;
    QString plasiyermi; // "E" or "H"
    int terminalNo = 0;
    QString gonderenId; // the customer's code, or the representative's
};

// Records a direct payment request (qp_OdemeIstekKaydet with "DIREK POS", 90 s time-out) and
// gives its number; 0 when the database gave none without a reason. A request the database
// refuses with a reason throws VeritabaniHatasi with it.
int direkOdemeIstegi(Baglanti &db, const DirekOdeme &istek);

// The base address of the second payment system when its row is active; nothing otherwise.
std::optional<QString> digerOdemeSistemiAdresi(Baglanti &db);

} // namespace SanalPosOkumalari
