#pragma once
#include "data/Motor.h"

#include <QList>
#include <QString>
#include <optional>

// The SQL Server functions of the statements, rewritten for the engine (part of
// IfadeCevir). Arguments arrive already adapted, with what the rewrite needs to know
// about how they were written.
namespace FonksiyonCevirisi {

struct Arguman
{
    QString metin;                      // adapted text
    bool metinMi = false;               // known to be text
    QString ham;                        // as written
    std::optional<qlonglong> tamSayi;   // a literal integer
    std::optional<QString> metinSabiti; // the value of a lone string literal
    bool gunSayisi = false;             // a number or a DATEDIFF: days from 1900-01-01 where a date is due
};

struct Sonuc
{
    QString metin;
    bool metinMi = false;
};

// nullopt when the function is not one this adaptation rewrites. A call it cannot adapt
// (wrong number of arguments, unsupported date part or pattern) throws VeritabaniHatasi.
std::optional<Sonuc> cevir(const QString &ad, const QList<Arguman> &argumanlar, Motor motor);
// CAST(ifade AS tip), tip as written.
Sonuc cast(const QString &ifade, const QString &tip, Motor motor);
// Functions whose result is text, for telling string "+" from a numeric one.
bool metinFonksiyonu(const QString &ad);

} // namespace FonksiyonCevirisi
