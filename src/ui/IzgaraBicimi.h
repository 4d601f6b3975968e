#pragma once
#include <QList>
#include <QString>
#include <QVariant>

// A grid column's display format in the notation the distributor's screens use:
// number patterns as FormatFloat reads them (",0.00;-,0.00", ",0.00 TL;-,0.00 TL",
// "###,##0.00", "#,###.##", ",0.;-,0.", "##.0000": '0' a digit always written, '#' a digit
// written when significant, ',' thousands grouping, '.' the decimal point, up to three
// sections for positive;negative;zero values, anything else literal text) and Qt date
// patterns ("dd.MM.yyyy", "dd.MM.yyyy HH:mm"). Separators are Turkish ("1.234,50");
// a negative value without a section of its own gets a minus; a null value shows nothing.
//
// The format also decides what a value is: a number pattern reads numeric text as a number
// (PostgreSQL hands NUMERIC over as text), a date pattern reads ISO text as a date (SQLite
// keeps dates as text).
class IzgaraBicimi
{
public:
    enum class Tur { Duz, Sayi, Tarih, TarihSaat };

    // Plain: values are shown as their type suggests (a fraction with two decimals, a
    // date as "dd.MM.yyyy", with the time when it is not midnight, a whole number as is).
    IzgaraBicimi() = default;
    IzgaraBicimi(const QString &desen); // implicit: columns are declared with the pattern text
    IzgaraBicimi(const char *desen) : IzgaraBicimi(QString::fromUtf8(desen)) {}

    QString desen() const { return m_desen; }
    Tur tur() const { return m_tur; }

    // The typed value of a database value for this format; null gives an invalid QVariant.
    QVariant deger(const QVariant &ham) const;
    // The text a person reads.
    QString metin(const QVariant &ham) const;

    // A date or date-time: QDate and QDateTime as they are, ISO text ("2026-06-15",
    // "2026-06-15 10:30:00.000") parsed; an invalid QVariant for anything else.
    static QVariant tarihDegeri(const QVariant &deger);
    // A number type (integers, fractions, booleans).
    static bool sayiMi(const QVariant &deger);

private:
    struct Bolum
    {
        QString onek;
        QString sonek;
        bool gruplu = false;
        int enAzTamHane = 0;
        int enAzOndalik = 0;
        int enCokOndalik = 0;
        bool bos = false;
    };
    static Bolum bolumCoz(const QString &metin);
    QString sayiMetni(double sayi) const;
    static QString bolumlu(const Bolum &b, double mutlak);

    QString m_desen;
    Tur m_tur = Tur::Duz;
    QList<Bolum> m_bolumler; // number patterns: positive, and optionally negative and zero
};
