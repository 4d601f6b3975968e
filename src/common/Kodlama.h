#pragma once
#include <QByteArray>
#include <QString>

// Text in the Turkish ANSI code page (Windows-1254), whatever the machine's locale.
// Characters the code page cannot hold become '?'.
QByteArray AnsiKodla(const QString &metin);
QString AnsiCoz(const QByteArray &baytlar);

// Upper-case hexadecimal MD5 of the Windows-1254 bytes: how passwords are stored and compared.
QString Md5Hex(const QString &metin);

// The program's 6-bit text encoding over its own 64-character alphabet.
// KodYaz: 8 bits per ANSI character, most significant first, one alphabet character per 6 bits,
// the last group filled with zero bits on the right, no padding characters.
// KodCoz: the reverse; stops at the first character outside the alphabet.
QString KodYaz(const QString &metin);
QString KodCoz(const QString &kod);
