#pragma once
#include "ui/izgara/VarsayilanMetin.h" // sayiDegeri

#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <optional>

class IzgaraSatiri;

// A row of the product search as the presentation rules read it: the value of a field by
// its name (any case), invalid for null or a missing field. The grid feeds its rows through
// izgaraSatiri(); the column settings row and tests through haritaSatiri().
using AramaSatiri = std::function<QVariant(const QString &alan)>;

// Reads the grid row; the function must not outlive satir.
AramaSatiri izgaraSatiri(const IzgaraSatiri &satir);
// Reads a copy of the map, field names compared without case.
AramaSatiri haritaSatiri(const QVariantMap &degerler);
