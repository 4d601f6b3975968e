#pragma once
#include "data/VeritabaniHatasi.h"

#include <QString>

class Baglanti;

// A database made by a newer program: it is left as it is.
class SemaSurumuHatasi : public VeritabaniHatasi
{
public:
    SemaSurumuHatasi(int veritabaniSurumu, int programSurumu);
    int veritabaniSurumu() const { return m_veritabaniSurumu; }
    int programSurumu() const { return m_programSurumu; }

private:
    int m_veritabaniSurumu;
    int m_programSurumu;
};

// Creates and upgrades the application database and the ERP database through versioned
// steps (version 1 creates everything). Each database records the steps applied to it in
// its own tb_sema_surumu; a step runs in one transaction for both databases, so a failed
// step leaves both as they were. Running it again on an up-to-date database changes nothing.
class SemaKurucu
{
public:
    // The newest schema version this program knows.
    static int programSurumu();

    // The version of each database; 0 when it has no schema yet.
    static int uygulamaSurumu(Baglanti &uygulama);
    static int erpSurumu(Baglanti &uygulama);

    // Brings both databases to programSurumu(), through the application connection (on
    // SQLite the ERP file must be attached as netsis; on PostgreSQL the ERP schema is the
    // connection's erpVeritabani, "netsis" by default). A database newer than the program
    // throws SemaSurumuHatasi before anything is changed; other failures throw
    // VeritabaniHatasi after rolling the failed step back.
    static void kur(Baglanti &uygulama);

    // SQLite: creates this connection's views over the application and the ERP database
    // (SQLite cannot store a view that spans two database files, so each connection gets
    // them as temporary views). Does nothing on PostgreSQL, on an ERP connection, or while
    // the schema is not at programSurumu().
    static void gorunumleriHazirla(Baglanti &uygulama);

    // The schema the ERP tables live in: "netsis" on SQLite, the configured one on PostgreSQL.
    static QString erpSemasi(const Baglanti &baglanti);
};
