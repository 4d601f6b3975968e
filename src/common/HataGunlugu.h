#pragma once
#include <QDateTime>
#include <QString>

// The log of unhandled errors: a text file beside the program (the program file's name with
// the extension ".log", in the program folder), one line per error, appended.
class HataGunlugu
{
public:
    static QString dosyaYolu();
    // time + " : " + form + " : " + " : " + class + " : " + message. The two separators with
    // nothing between them are the file's fixed layout; a message keeps its line breaks.
    static QString satir(const QDateTime &zaman, const QString &formAdi, const QString &sinifAdi,
                         const QString &mesaj);
    // Appends the line; false when the file cannot be written (the caller carries on).
    static bool yaz(const QDateTime &zaman, const QString &formAdi, const QString &sinifAdi, const QString &mesaj);
};
