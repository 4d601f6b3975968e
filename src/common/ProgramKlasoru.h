#pragma once
#include <QString>

// The program folder: where Ayarlar.ini, the log file and Media/ live.
// By default the executable's folder; `dorvex --home DIR` chooses another.
class ProgramKlasoru
{
public:
    static QString yol();
    static void ayarla(const QString &klasor);
    // Full path of a file inside the program folder.
    static QString dosya(const QString &ad);
};
