#pragma once
#include "data/Motor.h"

#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

class Baglanti;

// Running one statement: adapt the T-SQL text to the engine, turn every ":NAME" into a
// positional placeholder (the same name may occur any number of times), bind the values
// and execute. Shared by Sorgu and by procedure bodies.

// The value bound for a parameter name (as parametreAdi gives it); nullopt when unbound.
using DegerBulucu = std::function<std::optional<QVariant>(const QString &ad)>;

// Throws VeritabaniHatasi with the engine's text, or when a parameter has no value.
void ifadeCalistir(QSqlQuery &sorgu, Baglanti &baglanti, const QString &tsql, const DegerBulucu &bul);

// A statement in the engine's dialect, cut where its ":NAME" parameters stand:
// parcalar.size() == parametreler.size() + 1.
struct MotorIfadesi
{
    QStringList parcalar;
    QStringList parametreler; // as written, ":KOD"
    QString soruIsaretli;     // the pieces joined by '?'
};

// Adapting a long statement costs more than running it on a handful of rows, and a
// window runs the same few texts again and again: the result is remembered per text.
MotorIfadesi motorIfadesi(const QString &tsql, Motor motor);

// The values of the statement's parameters in order, as motorDegeri makes them; throws
// VeritabaniHatasi naming the first parameter without a value.
QVariantList parametreDegerleri(const MotorIfadesi &ifade, Motor motor, const DegerBulucu &bul, const QString &tsql);

// Runs engine-native SQL (no adaptation) with positional '?' values; throws VeritabaniHatasi.
void yerelCalistir(QSqlQuery &sorgu, const QString &sql, const QVariantList &degerler = {});

// "ad", ":ad", "@AD" -> "AD": parameter names compare without prefix and case.
QString parametreAdi(const QString &ad);

// The value as the engine's driver should receive it. A null QVariant (of any type) is
// NULL, a null QString is the empty text. Date-times are local wall-clock text
// "yyyy-MM-dd HH:mm:ss.zzz" on both engines. PostgreSQL gets scalars as text literals
// (booleans as 1/0) so that the server converts them to the type the statement needs:
// an integer 1 is accepted by a boolean column and true by an integer column.
QVariant motorDegeri(const QVariant &deger, Motor motor);
