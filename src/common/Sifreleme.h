#pragma once
#include <QString>

// The settings cipher.
// AnahtarTuret: reduces the decoded program key to 8 bytes written as 16 upper-case hex digits.
QString AnahtarTuret(const QString &cozulmusProgramAnahtari);
// SifreliYaz: AES over the text's ANSI bytes with a key digested from the key text; Base64 out.
QString SifreliYaz(const QString &metin, const QString &anahtar);
// SifreliCoz: the reverse. A corrupt value, bad Base64 or a wrong key gives an empty text
// and sets *gecerli to false when given (never throws).
QString SifreliCoz(const QString &sifreli, const QString &anahtar, bool *gecerli = nullptr);
