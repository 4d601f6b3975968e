#include "Surum.h"

#include <QCoreApplication>
#include <QFileInfo>

QString ProgramSurumu()
{
    return QString::asprintf("%d.%d.%d.%d", DORVEX_VERSION_MAJOR, DORVEX_VERSION_MINOR, DORVEX_VERSION_RELEASE,
                             DORVEX_VERSION_BUILD);
}

QString DosyaVersiyonu(const QString &dosyaYolu)
{
    // Only the running program carries a version; it is the one compiled in.
    const QString dosya = QFileInfo(dosyaYolu).canonicalFilePath();
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    return !dosya.isEmpty() && dosya == program ? ProgramSurumu() : QString();
}
