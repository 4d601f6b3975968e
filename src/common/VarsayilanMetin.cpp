/*
 * Turns numbers and dates into display text: numbers in Turkish notation, with a decimal comma and
 * no grouping; dates as dd.MM.yyyy, with the time added only when it is not midnight. Invalid or
 * null values give empty text.
 */
#include "common/VarsayilanMetin.h"

#include "catalogue/AramaSatiri.h"
#include "ui/izgara/IzgaraBicimi.h"

#include <QDateTime>
#include <QLocale>

QString sayiMetni(double sayi)
{
    QLocale yerel(QLocale::Turkish);
    yerel.setNumberOptions(QLocale::OmitGroupSeparator);
    // Shortest precision keeps just the digits needed: 2.5 gives "2,5" and 3.0 gives "3".
    return yerel.toString(sayi, 'f', QLocale::FloatingPointShortest);
}

QString miktarMetni(const QVariant &deger)
{
    if (!deger.isValid() || deger.isNull())
        return {};
    const std::optional<double> sayi = sayiDegeri(deger);
    return sayi ? sayiMetni(*sayi) : deger.toString();
}

QString tarihMetni(const QVariant &deger)
{
    if (!deger.isValid() || deger.isNull())
        return {};
    const QVariant tarih = IzgaraBicimi::tarihDegeri(deger);
    if (tarih.typeId() == QMetaType::QDate)
        return tarih.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    if (tarih.typeId() == QMetaType::QDateTime) {
        const QDateTime an = tarih.toDateTime();
        return an.toString(an.time() == QTime(0, 0) ? QStringLiteral("dd.MM.yyyy")
                                                    : QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    }
    return deger.toString();
}
