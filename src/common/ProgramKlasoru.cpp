/*
 * Holds a chosen program folder in a function-local static; while it is empty, every path resolves
 * against the executable's folder.
 */
#include "ProgramKlasoru.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString &secilenKlasor()
{
    static QString klasor;
    return klasor;
}
}

QString ProgramKlasoru::yol()
{
    if (!secilenKlasor().isEmpty())
        return secilenKlasor();
    return QCoreApplication::applicationDirPath();
}

void ProgramKlasoru::ayarla(const QString &klasor)
{
    secilenKlasor() = QDir(klasor).absolutePath();
}

QString ProgramKlasoru::dosya(const QString &ad)
{
    return QDir(yol()).filePath(ad);
}
