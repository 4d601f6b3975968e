#pragma once
#include <QList>
#include <QString>
#include <QVariant>

// A grid column's display format in the notation the distributor's screens use:
// number patterns as FormatFloat reads them (",0.00;-,0.00", ",0.00 TL;-,0.00 TL",
// "###,##0.00", "#,###.##", ",0.;-,0.", "##.0000": '0' a digit always written, '#' a digit
// written when significant, ',' thousands grouping, '.' the decimal point, up to three
// sections for positive;negative;zero values, text in quotes or anything else literal) and
// Qt date patterns ("dd.MM.yyyy", "dd.MM.yyyy HH:mm"). Separators are Turkish ("1.234,50");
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

    // A date pattern is the pattern text itself, in Qt's letters.
    QString desen() const { return m_desen; }
    Tur tur() const { return m_tur; }

    // One section of a number pattern as read, for whoever writes the format in another
    // notation (the Excel export).
    struct Bolum
    {
        QString onek;         // literal text before the digits, quotes removed
        QString sonek;        // literal text after them
        bool rakamli = false; // has digit placeholders; a section may be text alone ("Sıfır")
        bool gruplu = false;  // thousands separators
        int enAzTamHane = 0;  // integer digits always written (the '0's before the point)
        int enAzOndalik = 0;  // decimals always written
        int enCokOndalik = 0; // decimals written at most
        bool bos = false;     // empty: the positive section serves
    };
    // Number patterns: the positive section, then the negative and zero ones when given.
    const QList<Bolum> &bolumler() const { return m_bolumler; }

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
    static Bolum bolumCoz(QStringView metin);
    QString sayiMetni(double sayi) const;
    static QString bolumlu(const Bolum &b, double mutlak);

    QString m_desen;
    Tur m_tur = Tur::Duz;
    QList<Bolum> m_bolumler; // number patterns: positive, and optionally negative and zero
};
