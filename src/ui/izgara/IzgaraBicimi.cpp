/*
 * Turns a column's pattern text into a kind (plain, number, date, date-time) and, for number
 * patterns, a list of parsed sections, then uses them to convert raw database values and to build
 * display text. The constructor classifies the pattern once. deger normalises a raw value, turning
 * numeric text into a double and ISO text into a QDate or QDateTime. metin builds on deger,
 * choosing a section in sayiMetni and laying out digits in bolumlu with the shared Turkish locale.
 */
#include "ui/izgara/IzgaraBicimi.h"

#include <QDateTime>
#include <QLocale>
#include <cmath>

namespace {

const QLocale &turkce()
{
    // Built once on first use and shared by every format; bolumlu and metin take separators and
    // date names from it.
    static const QLocale yerel(QLocale::Turkish, QLocale::Turkey);
    return yerel;
}

bool yerTutucu(QChar c)
{
    // Only these four characters are digit placeholders in bolumCoz; anything else, '-' included,
    // becomes prefix or suffix text.
    return c == u'0' || c == u'#' || c == u',' || c == u'.';
}

bool tirnakMi(QChar c)
{
    return c == u'\'' || c == u'"';
}

// The sections of a number pattern: split at ';' outside quotes.
QList<QStringView> bolumlereAyir(QStringView desen)
{
    QList<QStringView> sonuc;
    // Null while outside quotes; otherwise holds the quote that closes the current literal, so a
    // ';' inside quotes does not split.
    QChar tirnak;
    qsizetype bas = 0;
    for (qsizetype i = 0; i < desen.size(); ++i) {
        const QChar c = desen[i];
        if (!tirnak.isNull()) {
            if (c == tirnak)
                tirnak = QChar();
        } else if (tirnakMi(c)) {
            tirnak = c;
        } else if (c == u';') {
            sonuc << desen.mid(bas, i - bas);
            bas = i + 1;
        }
    }
    // The tail after the last ';' is always appended, so a pattern without ';' gives one section
    // and ",0.00;" gives [",0.00", ""].
    sonuc << desen.mid(bas);
    return sonuc;
}

} // namespace

bool IzgaraBicimi::sayiMi(const QVariant &deger)
{
    switch (deger.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

namespace {

bool bos(const QVariant &d)
{
    return !d.isValid() || d.isNull();
}

} // namespace

IzgaraBicimi::IzgaraBicimi(const QString &desen) : m_desen(desen)
{
    if (desen.isEmpty())
        return;
    // Any '0' or '#' makes it a number pattern, tested before the date letters, so a pattern with
    // both is a number pattern.
    if (desen.contains(u'0') || desen.contains(u'#')) {
        m_tur = Tur::Sayi;
        for (QStringView bolum : bolumlereAyir(desen))
            m_bolumler.append(bolumCoz(bolum));
        return;
    }
    // A substring test: a single 'H' or 'h' marks a time, but minutes and seconds need "mm" and
    // "ss"; a pattern matching neither test stays Duz.
    const bool saatli = desen.contains(u'H') || desen.contains(u'h') || desen.contains(QLatin1String("mm"))
                        || desen.contains(QLatin1String("ss"));
    const bool tarihli = desen.contains(QLatin1String("dd")) || desen.contains(QLatin1String("MM"))
                         || desen.contains(QLatin1String("yy"));
    // Time wins, so "dd.MM.yyyy HH:mm" and a time-only "HH:mm" are both TarihSaat, and
    // "dd.MM.yyyy" is Tarih.
    if (tarihli || saatli)
        m_tur = saatli ? Tur::TarihSaat : Tur::Tarih;
}

IzgaraBicimi::Bolum IzgaraBicimi::bolumCoz(QStringView metin)
{
    Bolum b;
    b.bos = metin.isEmpty();
    bool ondalikta = false;
    bool rakamlarBitti = false;
    for (qsizetype i = 0; i < metin.size(); ++i) {
        const QChar c = metin[i];
        // The first run of placeholders is the number; text before and after it is literal.
        if (!rakamlarBitti && yerTutucu(c)) {
            b.rakamli = true;
            if (c == u',') {
                b.gruplu = true;
            } else if (c == u'.') {
                // After '.', each placeholder adds a decimal and a '0' raises the minimum to that
                // position: "0.0#0" gives enAzOndalik 3 and enCokOndalik 3.
                ondalikta = true;
            } else if (ondalikta) {
                ++b.enCokOndalik;
                if (c == u'0')
                    b.enAzOndalik = b.enCokOndalik;
            } else if (c == u'0') {
                // Only '0' before the point forces an integer digit; '#' adds nothing, so
                // "###,##0" gives enAzTamHane 1.
                ++b.enAzTamHane;
            }
            continue;
        }
        // The first literal after the digits ends the digit run for good; later placeholders
        // become suffix text.
        rakamlarBitti = b.rakamli;
        QString &literal = b.rakamli ? b.sonek : b.onek;
        if (tirnakMi(c)) {
            // An unclosed quote runs to the end of the section; the quotes are dropped and the
            // loop resumes after the closing one.
            qsizetype son = metin.indexOf(c, i + 1);
            if (son < 0)
                son = metin.size();
            literal += metin.mid(i + 1, son - i - 1);
            i = son;
        } else {
            literal += c;
        }
    }
    return b;
}

QVariant IzgaraBicimi::tarihDegeri(const QVariant &deger)
{
    switch (deger.typeId()) {
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return deger;
    case QMetaType::QString:
        break;
    default:
        return QVariant();
    }
    // "yyyy-MM-dd", optionally followed by " HH:mm:ss[.zzz]" or "THH:mm:ss[.zzz]", read by
    // hand: grids read this for every row of a date column, and QDateTime::fromString
    // costs several times more.
    const QString metin = deger.toString();
    // Reads a fixed-width run of ASCII digits; a non-digit gives -1, which the month, day and time
    // fields reject.
    const auto sayi = [&metin](qsizetype bas, qsizetype uzunluk) {
        int n = 0;
        for (qsizetype i = bas; i < bas + uzunluk; ++i) {
            const char16_t c = metin.at(i).unicode();
            if (c < u'0' || c > u'9')
                return -1;
            n = n * 10 + (c - u'0');
        }
        return n;
    };
    if (metin.size() < 10 || metin.at(4) != u'-' || metin.at(7) != u'-')
        return QVariant();
    const QDate gun(sayi(0, 4), sayi(5, 2), sayi(8, 2));
    if (!gun.isValid())
        return QVariant();
    // A valid date without a well-shaped " HH:mm:ss" after it is returned alone, so "2026-06-15
    // 10:30" gives only the date.
    if (metin.size() < 19 || (metin.at(10) != u' ' && metin.at(10) != u'T') || metin.at(13) != u':'
        || metin.at(16) != u':')
        return gun;
    int milisaniye = 0;
    // Milliseconds are read only when three characters follow a '.'; a non-digit there gives -1,
    // clamped to 0 by qMax.
    if (metin.size() >= 23 && metin.at(19) == u'.')
        milisaniye = sayi(20, 3);
    const QTime saat(sayi(11, 2), sayi(14, 2), sayi(17, 2), qMax(0, milisaniye));
    return saat.isValid() ? QVariant(QDateTime(gun, saat)) : QVariant(gun);
}

QVariant IzgaraBicimi::deger(const QVariant &ham) const
{
    if (bos(ham))
        return QVariant();
    switch (m_tur) {
    case Tur::Sayi:
        if (ham.typeId() == QMetaType::QString) {
            bool tamam = false;
            // Read in the C locale: database text "1234.50" parses, Turkish "1.234,50" does not
            // and stays text.
            const double sayi = QLocale::c().toDouble(ham.toString().trimmed(), &tamam);
            if (tamam)
                return sayi;
        }
        return ham;
    case Tur::Tarih:
    case Tur::TarihSaat: {
        const QVariant tarih = tarihDegeri(ham);
        return tarih.isValid() ? tarih : ham;
    }
    case Tur::Duz:
        break;
    }
    return ham;
}

QString IzgaraBicimi::metin(const QVariant &ham) const
{
    const QVariant d = deger(ham);
    if (!d.isValid())
        return QString();
    switch (m_tur) {
    case Tur::Sayi:
        return sayiMi(d) ? sayiMetni(d.toDouble()) : d.toString();
    case Tur::Tarih:
    case Tur::TarihSaat:
        if (d.typeId() == QMetaType::QDateTime)
            return turkce().toString(d.toDateTime(), m_desen);
        if (d.typeId() == QMetaType::QDate)
            return m_tur == Tur::Tarih ? turkce().toString(d.toDate(), m_desen)
                                       : turkce().toString(d.toDate().startOfDay(), m_desen);
        return d.toString();
    case Tur::Duz:
        break;
    }
    switch (d.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return turkce().toString(d.toDouble(), 'f', 2);
    case QMetaType::Bool:
        return d.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::QDate:
        return d.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    case QMetaType::QDateTime: {
        const QDateTime z = d.toDateTime();
        return z.toString(z.time() == QTime(0, 0) ? QStringLiteral("dd.MM.yyyy") : QStringLiteral("dd.MM.yyyy HH:mm"));
    }
    default:
        return d.toString();
    }
}

QString IzgaraBicimi::sayiMetni(double sayi) const
{
    const Bolum &arti = m_bolumler.first();
    const double mutlak = std::fabs(sayi);
    // The section is chosen by the value as it will be written: -0.001 under two decimals
    // is zero, not a negative amount. An empty section falls back to the positive one.
    if (QString::number(mutlak, 'f', arti.enCokOndalik).toDouble() == 0.0)
        return bolumlu(m_bolumler.size() > 2 && !m_bolumler.at(2).bos ? m_bolumler.at(2) : arti, 0.0);
    if (sayi > 0)
        return bolumlu(arti, mutlak);
    if (m_bolumler.size() > 1 && !m_bolumler.at(1).bos)
        return bolumlu(m_bolumler.at(1), mutlak);
    // Without a negative section of its own, the positive layout gets a leading '-': -1234.5 under
    // ",0.00" gives "-1.234,50".
    return QStringLiteral("-") + bolumlu(arti, mutlak);
}

QString IzgaraBicimi::bolumlu(const Bolum &b, double mutlak)
{
    const QString rakamlar = QString::number(mutlak, 'f', b.enCokOndalik);
    const qsizetype nokta = rakamlar.indexOf(u'.');
    QString tam = nokta < 0 ? rakamlar : rakamlar.left(nokta);
    QString ondalik = nokta < 0 ? QString() : rakamlar.mid(nokta + 1);
    // Rounding comes from QString::number at the maximum decimals, then zeros past the minimum are
    // dropped: 1234.5 under "#,###.##" gives "1234.50", then "5" as decimals.
    while (ondalik.size() > b.enAzOndalik && ondalik.endsWith(u'0'))
        ondalik.chop(1);
    // A zero integer part vanishes when no '0' forces a digit, so 0.5 under "#.##" gives ",5".
    if (tam == QLatin1String("0") && b.enAzTamHane == 0)
        tam.clear();
    while (tam.size() < b.enAzTamHane)
        tam.prepend(u'0');
    if (b.gruplu)
        for (qsizetype i = tam.size() - 3; i > 0; i -= 3)
            tam.insert(i, turkce().groupSeparator());
    QString sonuc = b.onek + tam;
    if (!ondalik.isEmpty())
        sonuc += turkce().decimalPoint() + ondalik;
    return sonuc + b.sonek;
}
