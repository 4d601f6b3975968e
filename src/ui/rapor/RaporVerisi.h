#pragma once
#include <QList>
#include <QMetaType>
#include <QVariantMap>

namespace rapor {

// What a report prints, passed as data (never spliced into a layout or script): its variables
// (single values of the title and footer bands), the data band's rows, and, for a master/lines
// report, the master record. Values keep their types (dates as QDate/QDateTime, amounts as
// double); the report's fields format them.
struct Veri
{
    QVariantMap degiskenler;
    QList<QVariantMap> satirlar;
    QVariantMap ana;
};

} // namespace rapor

Q_DECLARE_METATYPE(rapor::Veri)
