/*
 * Turns a report field's value into the text it prints, chosen by the format string. The two
 * number formats read a number from a number type or from numeric text in C-locale notation. Any
 * other non-empty format is used as a date/time pattern. An empty format picks the form from the
 * value's type.
 */
#include "RaporBicimi.h"

#include "ui/izgara/IzgaraBicimi.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>
#include <cmath>

namespace rapor {
namespace {

const QLocale &turkce()
{
    // Built once, on the first call. OmitGroupSeparator keeps the general format ungrouped, so
    // 1234.5 prints as "1234,5".
    static const QLocale yerel = [] {
        QLocale l(QLocale::Turkish, QLocale::Turkey);
        l.setNumberOptions(QLocale::OmitGroupSeparator);
        return l;
    }();
    return yerel;
}

// A number from a number type or from numeric text (PostgreSQL hands NUMERIC over as text).
bool sayiOku(const QVariant &deger, double *sayi)
{
    if (IzgaraBicimi::sayiMi(deger)) {
        *sayi = deger.toDouble();
        return true;
    }
    // Only text is parsed. Any other type, such as a date, fails here and prints as is.
    if (deger.typeId() != QMetaType::QString && deger.typeId() != QMetaType::QByteArray)
        return false;
    bool tamam = false;
    *sayi = QLocale::c().toDouble(deger.toString().trimmed(), &tamam);
    return tamam;
}

QString genelSayi(double sayi)
{
    if (!std::isfinite(sayi))
        return {};
    // -0.0 compares equal to 0, so it also lands here.
    if (sayi == 0)
        return QStringLiteral("0"); // no "-0"
    // Fifteen significant digits hide binary noise: 0.1 + 0.2 prints "0,3".
    return turkce().toString(sayi, 'g', 15);
}

QString tarihMetni(const QVariant &deger, const QString &desen)
{
    if (deger.typeId() == QMetaType::QTime) {
        const QTime saat = deger.toTime();
        return saat.toString(desen.isEmpty() ? QStringLiteral("hh:mm") : desen);
    }
    const QVariant tarih = IzgaraBicimi::tarihDegeri(deger);
    if (!tarih.isValid())
        return deger.toString();
    if (tarih.typeId() == QMetaType::QDate)
        return tarih.toDate().toString(desen.isEmpty() ? QStringLiteral("dd.MM.yyyy") : desen);
    const QDateTime an = tarih.toDateTime();
    if (!desen.isEmpty())
        return an.toString(desen);
    // A date-time at exactly 00:00 prints only its date.
    return an.time() == QTime(0, 0) ? an.date().toString(QStringLiteral("dd.MM.yyyy"))
                                    : an.toString(QStringLiteral("dd.MM.yyyy hh:mm"));
}

bool tarihTuruMu(const QVariant &deger)
{
    const int tur = deger.typeId();
    return tur == QMetaType::QDate || tur == QMetaType::QDateTime || tur == QMetaType::QTime;
}

} // namespace

QString bicimle(const QVariant &deger, const QString &bicim)
{
    if (!deger.isValid() || deger.isNull())
        return {};
    if (bicim == QLatin1String("%2.2n")) {
        // Static, so one formatter is built and shared by every call.
        static const IzgaraBicimi tutar(",0.00;-,0.00");
        double sayi = 0;
        return sayiOku(deger, &sayi) ? tutar.metin(sayi) : deger.toString();
    }
    if (bicim == QLatin1String("%g")) {
        double sayi = 0;
        return sayiOku(deger, &sayi) ? genelSayi(sayi) : deger.toString();
    }
    // Any other non-empty format, even on a number, is taken as a date/time pattern.
    if (!bicim.isEmpty())
        return tarihMetni(deger, bicim);
    if (tarihTuruMu(deger))
        return tarihMetni(deger, {});
    // A bool is kept off the number path and printed by toString().
    if (IzgaraBicimi::sayiMi(deger) && deger.typeId() != QMetaType::Bool)
        return genelSayi(deger.toDouble());
    return deger.toString();
}

} // namespace rapor
