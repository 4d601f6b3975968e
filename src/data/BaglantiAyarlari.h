#pragma once
#include "data/Motor.h"

#include <QString>

// Everything needed to open one database connection.
struct BaglantiAyarlari
{
    Motor motor = Motor::SQLite;
    QString veritabani;     // SQLite: file path of the application database; PostgreSQL: database name
    QString erpVeritabani;  // SQLite: file path of the ERP database; PostgreSQL: schema name (empty: "netsis")
    QString sunucu;         // PostgreSQL host
    int port = 5432;
    QString kullanici;
    QString sifre;
    QString uygulamaAdi;    // how the server recognises the connection's user and terminal
    int zamanAsimiSn = 5;   // connect and statement time-out
    bool erpAna = false;    // true: the ERP connection (dbNetsis), the ERP database comes first
    // SQLite: create missing database files (the setting-up tools). Off, a missing file is
    // an error instead of a new empty database.
    bool dosyaYoksaOlustur = true;
};
