/*
 * Turns numbers, quantities and dates into plain text. Null is tested before sayiDegeri is called,
 * so a null quantity gives an empty text where sayiDegeri alone would give 0.
 */
#include "ui/izgara/VarsayilanMetin.h"

#include "ui/izgara/IzgaraBicimi.h"

#include <QDateTime>
#include <QLocale>

QString sayiMetni(double sayi)
{
    QLocale yerel(QLocale::Turkish);
    yerel.setNumberOptions(QLocale::OmitGroupSeparator);
    // Writes the shortest digits that read back as the same number, with a Turkish decimal comma:
    // 12.5 gives "12,5" and 1234.0 gives "1234".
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
        // A time of exactly midnight is taken as a date alone.
        return an.toString(an.time() == QTime(0, 0) ? QStringLiteral("dd.MM.yyyy")
                                                    : QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    }
    return deger.toString();
}

std::optional<double> sayiDegeri(const QVariant &deger)
{
    if (!deger.isValid() || deger.isNull())
        return 0.0;
    switch (deger.metaType().id()) {
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        const QString metin = deger.toString().trimmed();
        if (metin.isEmpty())
            return std::nullopt;
        bool tamam = false;
        const double sayi = metin.toDouble(&tamam);
        return tamam ? std::optional<double>(sayi) : std::nullopt;
    }
    default: {
        bool tamam = false;
        const double sayi = deger.toDouble(&tamam);
        return tamam ? std::optional<double>(sayi) : std::nullopt;
    }
    }
}
