#pragma once
#include <QString>

// The remote-support tool installed beside the program. Its file name is an installation
// value: Kurulum.ini [Kurulum] DestekProgrami (default "DorvexDestek").
namespace DestekProgrami {
// Full path of the tool in the program folder (".exe" added on Windows when the name has
// no suffix).
QString yol();
// Starts the tool detached in a normal window; false when it could not be started.
bool baslat(const QString &yol);
}
