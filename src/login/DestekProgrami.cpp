/*
 * Finds the remote-support tool's path from the installation settings and starts the tool as a
 * separate process.
 */
#include "DestekProgrami.h"

#include "common/IniDosyasi.h"
#include "common/ProgramKlasoru.h"
#include "settings/KurulumAyarlari.h"

#include <QFileInfo>
#include <QProcess>

namespace DestekProgrami {

QString yol()
{
    QString ad = IniOku(KurulumAyarlari::DosyaAdi, "Kurulum", "DestekProgrami", "DorvexDestek").trimmed();
    // A key that is present but blank also falls back to the default name, not only a missing key.
    if (ad.isEmpty())
        ad = "DorvexDestek";
#ifdef Q_OS_WIN
    if (QFileInfo(ad).suffix().isEmpty())
        ad += ".exe";
#endif
    return ProgramKlasoru::dosya(ad);
}

bool baslat(const QString &yol)
{
    // Started without arguments, with the working directory set to the tool's own folder; the
    // program does not wait for it.
    return QProcess::startDetached(yol, {}, QFileInfo(yol).absolutePath());
}

}
