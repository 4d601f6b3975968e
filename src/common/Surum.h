#pragma once
#include <QString>

// The program's own version text "major.minor.release.build", compiled in.
QString ProgramSurumu();
// Version text of a file: the program's own version for the program file, empty for any
// other file (no version resource exists on this platform).
QString DosyaVersiyonu(const QString &dosyaYolu);
