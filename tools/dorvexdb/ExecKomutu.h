#pragma once
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <QVariantMap>

class Baglanti;

// "dorvexdb exec": runs statements through the program's own adaptation and procedure
// dispatch and prints their rows as tab-separated text, then the OUTPUT parameters.
class ExecKomutu
{
public:
    ExecKomutu(Baglanti &baglanti, QTextStream &cikti);

    // NAME=VALUE: integers, decimals (with '.'), true/false and NULL are typed, anything
    // else is text; "NAME=text:VALUE" keeps VALUE as text whatever it looks like.
    static bool parametreEkle(QVariantMap &parametreler, const QString &tanim);

    // Runs one statement once and prints its rows; returns the number of rows.
    int calistir(const QString &ifade, const QVariantMap &parametreler);
    // Runs one statement n times and prints its own minimum, median and 95th percentile in ms.
    void olc(const QString &ifade, const QVariantMap &parametreler, int tekrar);

private:
    Baglanti &m_baglanti;
    QTextStream &m_cikti;
};
