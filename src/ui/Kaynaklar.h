#pragma once
#include <QByteArray>
#include <QPixmap>
#include <QString>

// The program's embedded resources (sounds and pictures compiled into the program).
// Returns the bytes of a named resource; throws std::runtime_error when it is missing.
QByteArray GetResourceAsPointer(const QString &resName);

// A PNG picture from bytes; bytes that cannot be decoded give an empty picture, never an error.
QPixmap PNGLoadImage(const QByteArray &veri);

// Registers the compiled-in resources (icons, sounds); call once at start.
void KaynaklariYukle();
