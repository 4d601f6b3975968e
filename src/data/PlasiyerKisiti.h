#pragma once
#include <QString>
#include <QStringList>

// The representative's restriction (TProgramUser::PlasiyerCariKisit): condition fragments
// the server's login procedure gives, each a complete condition beginning with "AND", over
// the customer columns of the statement they end (CARI_KOD, PLASIYER_KODU, GRUBU, il, ilce).
//
// Returns sql with the fragments appended, each on a line of its own, in the order given
// and each only once (a second login of the same representative repeats them); an empty
// or blank fragment restricts nothing and is left out. sql must end inside its WHERE.
QString plasiyerKisitiEkle(const QString &sql, const QStringList &kisitlar);
