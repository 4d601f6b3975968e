#pragma once
#include <QString>

// INI files of the program folder (Ayarlar.ini) and the native settings store.

// Reads a value; a missing key gives the default. A file that exists but cannot be read
// shows the system box "Ini dosyadan okunamadı" (caption "Hata") and gives an empty text.
QString IniOku(const QString &dosyaAdi, const QString &bolum, const QString &anahtar,
               const QString &varsayilan = QString());
// False when the file exists but cannot be read (a folder, no permission, not an INI file);
// an absent file is readable: every key gives its default.
bool IniOkunabilir(const QString &dosyaAdi);
// Writes a value; false on any error.
bool IniYaz(const QString &dosyaAdi, const QString &bolum, const QString &anahtar, const QString &deger);
// Writes a text value under SOFTWARE\<key path> of the machine-wide native settings store
// (the registry on Windows); false on any error, never throws.
bool KayitDefterineYaz(const QString &anahtarYolu, const QString &ad, const QString &deger);
