#pragma once
#include <QString>

// INI files of the program folder (Ayarlar.ini) and the native settings store.

// The largest settings file read: real ones are a few kilobytes; parsing a runaway one of tens
// of megabytes key by key would stall the start for many seconds.
constexpr qint64 IniEnBuyukBoyut = 1024 * 1024;

// Reads a value; a missing key gives the default. A file that exists but cannot be read
// shows the system box "Ini dosyadan okunamadı" (caption "Hata"), a file larger than
// IniEnBuyukBoyut a box naming its size, and gives an empty text. The box comes once for the
// same unchanged file, not once per key.
QString IniOku(const QString &dosyaAdi, const QString &bolum, const QString &anahtar,
               const QString &varsayilan = QString());
// False when the file exists but cannot be read (a folder, no permission, not an INI file);
// an absent file is readable: every key gives its default. Shows nothing.
bool IniOkunabilir(const QString &dosyaAdi);
// Writes a value; false on any error. An unchanged value is not written (true), so a
// read-only file keeps working; a failed write shows one warning per file. A new file is
// readable by its owner only where the platform allows.
bool IniYaz(const QString &dosyaAdi, const QString &bolum, const QString &anahtar, const QString &deger);
// Writes a text value under SOFTWARE\<key path> of the machine-wide native settings store
// (the registry on Windows); false on any error, never throws.
bool KayitDefterineYaz(const QString &anahtarYolu, const QString &ad, const QString &deger);
