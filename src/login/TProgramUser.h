#pragma once
#include <QString>
#include <QStringList>

class Baglanti;

// Who is logged in and which customer is current. Created by the main window at start,
// filled by the login and by the customer selection.
class TProgramUser
{
public:
    int KullaniciTipi = 0;      // 0 customer, 1 representative, 2 management, 3 and 4 further types
    QString KullaniciKodu;      // the code the user logged in with
    QString CariKodu;           // the current customer
    QString PlasiyerKodu;       // the representative's code; empty for a customer
    QString Plasiyermi = "H";   // "E" representative, "H" customer
    QString CariPlasiyerKodu;   // representative linked to the user
    QString Durumu;             // "B" locked for invoicing, "C" locked for everything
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

    // Makes the customer current and reads its card; a missing card leaves the texts empty.
    void MusteriYukle(Baglanti &db, const QString &kod);
};

// True when more than one customer shares the owner group code (the customer may switch).
bool AyniCariVarMi(Baglanti &db, const QString &aynicari);
