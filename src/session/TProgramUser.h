#pragma once
#include <QString>
#include <QStringList>

class Baglanti;

// The kind of user the login procedure gives (KULLANICITIPI).
enum class KullaniciTuru {
    Musteri = 0,  // a customer
    Plasiyer = 1, // a field sales representative
    Yonetim = 2,  // management and sales support: the desk, Excel export, new-order alerts
    EkTur3 = 3,   // further kinds that change the customer's password
    EkTur4 = 4,
};

// Who is logged in and which customer is current. Created by the main window at start,
// filled by the login and by the customer selection.
class TProgramUser
{
public:
    KullaniciTuru KullaniciTipi = KullaniciTuru::Musteri;
    QString KullaniciKodu;      // the code the user logged in with
    QString CariKodu;           // the current customer
    QString PlasiyerKodu;       // the representative's code; empty for a customer
    bool Plasiyermi = false;    // a representative (the ERP's "E"); a customer ("H") when false
    QString CariPlasiyerKodu;   // representative linked to the user
    QString Durumu;             // "B" locked for invoicing, "C" locked for everything (below)
    int TerninalNo = 0;         // 1 for a representative
    QString KosulKodu;
    bool CepIsk = false;
    bool CepIskKisit = false;
    bool SiparisGecebilme = true;
    bool Aramayapsin = true;
    bool KargoLimitAktif = false;
    bool SiparisMessage = false;
    bool PosMessage = false;
    QStringList CariStokKisit;
    // Condition fragments produced by the server's login procedure; appended at every
    // representative login and never cleared within a run.
    QStringList PlasiyerCariKisit;
    QString TicarisetUser, TicarisetPassword; // the representative's ERP account
    QString Cariisim, CariAdres, CariIl, CariIlce, CariTel;
    QString AyniCari;
    double FYedek = 0;
    QString SYedek;
    bool bYedek = false;
    bool IsOzelFiyat = false;
    QString IadeYetki;

    bool yonetimMi() const { return KullaniciTipi == KullaniciTuru::Yonetim; }
    // The ERP's text form of Plasiyermi, for statements that take it.
    QString plasiyermiKodu() const { return Plasiyermi ? QStringLiteral("E") : QStringLiteral("H"); }
    bool faturaKilitliMi() const { return Durumu == QLatin1String("B"); }
    bool tamamenKilitliMi() const { return Durumu == QLatin1String("C"); }
    // The code the user works under: the representative's own, or the current customer.
    QString oturumKodu() const { return Plasiyermi ? PlasiyerKodu : CariKodu; }

    // Makes the customer current and reads its card; a missing card leaves the texts empty.
    void MusteriYukle(Baglanti &db, const QString &kod);
};

// True when more than one customer shares the owner group code (the customer may switch).
bool AyniCariVarMi(Baglanti &db, const QString &aynicari);
