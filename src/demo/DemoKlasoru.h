#pragma once
#include "demo/DemoDunyasi.h"
#include "data/BaglantiAyarlari.h"

#include <QString>

// Where the database of a demo program folder lives. SQLite: the files <ad>.db and
// <ad>-netsis.db in the folder. PostgreSQL: the database <ad>, which must exist and be
// empty, on the edition's server (the program always connects there, see TProperties) at
// the given port; the ERP tables go into its schema "netsis".
struct DemoVeritabani
{
    Motor motor = Motor::SQLite;
    QString ad = QStringLiteral("dorvex");
    int port = 5432;
    QString kullanici = QStringLiteral("dorvex");
    QString sifre = QStringLiteral("dorvex");
};

// Makes `klasor` a program folder on a new demo world, as tests, benchmarks and the tour use
// it: writes the database login into its Ayarlar.ini, installs the schema and builds the
// world of the given size. The program folder is `klasor` only meanwhile. False, with the
// reason in *hata, when a step fails (a database that already holds a world is one).
bool DemoKlasoruKur(const QString &klasor, DemoBoyutu boyut, const DemoVeritabani &veritabani = {},
                    DemoIlerleme ilerleme = {}, QString *hata = nullptr);

// The settings of an application connection to the database of a program folder, made
// from its Ayarlar.ini exactly as the program makes them.
BaglantiAyarlari DemoKlasoruBaglantisi(const QString &klasor, const QString &uygulamaAdi = QString());
