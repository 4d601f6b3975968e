#pragma once
#include <QString>

class ProsedurBaglami;
class QSqlRecord;

// Who calls a procedure: the open login of the calling connection (Baglanti::oturumNo),
// read from tb_oturum, never from the procedure's arguments. Procedures that show one
// customer's figures ask it whether the caller may see that customer.
struct OturumSahibi
{
    bool var = false;          // an open login: logged in and not logged out
    bool plasiyer = false;
    QString cariKodu;          // a customer login's own code
    QString ayniCari;          // that customer's firm group (AYNICARI); '' = none
    QString plasiyerKodu;
    QString kullaniciKodu;     // the code logged in with
    int terminalNo = 0;
    int kullaniciTipi = 0;     // 0 customer, 1 representative, 2 management
    QString kisit;             // a representative's customer restriction (see plasiyerKisiti)

    // A customer may see himself and the customers of his own firm (same non-empty
    // AYNICARI); a representative the customers his restriction lets through.
    bool cariGorebilir(ProsedurBaglami &b, const QString &cariKod) const;
};

OturumSahibi oturumSahibi(ProsedurBaglami &b);

// The customers a representative may serve, as a condition over CARI_KOD (and the other
// customer columns of the restriction) for plasiyerKisitiEkle: the row's own PLSKISIT when
// set, nothing for management, else the customers whose PLASIYER_KODU is his.
QString plasiyerKisiti(const QSqlRecord &plasiyer);
