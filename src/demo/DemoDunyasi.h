#pragma once
#include <QDate>
#include <QString>

#include <functional>
#include <stdexcept>

class Baglanti;

// The demo world: a Turkish automotive spare-parts distributor with its customers,
// representatives, office staff, catalogue, prices, discounts, stock in three warehouses
// and a year of ERP history, written into an empty application and ERP database.
//
// The world is deterministic: the same size and the same reference day give the same rows
// on every machine and on every engine. All dates are placed relative to the reference
// day (by default today), so the history always ends "now" and cheques fall due today.
enum class DemoBoyutu {
    Kucuk, // the demo: 3,000 products, 60 customers, 5 representatives
    Buyuk  // benchmarks: 1,000,000 products, 5,000 customers, 50 representatives
};

struct DemoOlculeri
{
    int urun;
    int musteri;
    int plasiyer;
    int destek; // office staff (user type 2)
};
DemoOlculeri demoOlculeri(DemoBoyutu boyut);

using DemoIlerleme = std::function<void(const QString &adim, int yuzde)>;

// The database is not empty (tb_carisabit has rows): nothing has been written.
class DemoDunyasiHatasi : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Fills the databases of `uygulama` (SemaKurucu::kur must have run) in one transaction.
// ilerleme gets the step being built and the overall percentage. Throws DemoDunyasiHatasi
// when tb_carisabit already has rows, VeritabaniHatasi when the engine refuses a
// statement (the transaction is rolled back).
void DemoDunyasiKur(Baglanti &uygulama, DemoBoyutu boyut, DemoIlerleme ilerleme = {});
// The same with an explicit reference day ("today" of the world).
void DemoDunyasiKur(Baglanti &uygulama, DemoBoyutu boyut, const QDate &bugun, DemoIlerleme ilerleme = {});

// The documented logins of the demo world (README, tests). Every password is stored as
// Md5Hex of its text.
struct DemoGirisi
{
    const char *kullaniciKodu;
    int terminalNo;       // the customer terminal; 0 for representative and office logins
    const char *sifre;
    bool plasiyerGirisi;  // true: the representative login mode of the workstation
    const char *aciklama; // what the login shows
};

inline constexpr DemoGirisi DemoGirisleri[] = {
    {"C0001", 1, "1234", false, "customer terminal: a normal customer (representative P01, condition K02)"},
    {"C0002", 1, "vqj", false, "customer with the initial password: the login forces a password change"},
    {"C0003", 1, "1234", false, "customer with status B (locked for invoicing)"},
    {"C0004", 1, "1234", false, "customer with status C (locked for everything)"},
    {"C0005", 1, "1234", false, "customer without a representative (incomplete definition)"},
    {"P01", 0, "1234", true, "representative (user type 1) serving every tenth customer"},
    {"DESTEK", 0, "1234", true, "sales support (user type 2)"},
    {"YONETIM", 0, "1234", true, "management (user type 2)"},
};
