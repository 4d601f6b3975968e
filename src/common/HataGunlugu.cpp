#include "common/HataGunlugu.h"

#include "common/ProgramKlasoru.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace {
// The platform's own line end; the message itself is written byte for byte, line breaks and all.
#ifdef Q_OS_WIN
const char *const SatirSonu = "\r\n";
#else
const char *const SatirSonu = "\n";
#endif
}

QString HataGunlugu::dosyaYolu()
{
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return ProgramKlasoru::dosya(program + QStringLiteral(".log"));
}

QString HataGunlugu::satir(const QDateTime &zaman, const QString &formAdi, const QString &sinifAdi,
                           const QString &mesaj)
{
    const QString ayrac = QStringLiteral(" : ");
    return QLocale::system().toString(zaman, QLocale::ShortFormat) + ayrac + formAdi + ayrac + ayrac + sinifAdi
        + ayrac + mesaj;
}

bool HataGunlugu::yaz(const QDateTime &zaman, const QString &formAdi, const QString &sinifAdi, const QString &mesaj)
{
    QFile dosya(dosyaYolu());
    const bool yeni = !dosya.exists();
    if (!dosya.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    // Error texts may name customers and servers: a new log is the owner's only.
    if (yeni)
        dosya.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray metin = satir(zaman, formAdi, sinifAdi, mesaj).toUtf8() + SatirSonu;
    return dosya.write(metin) == metin.size() && dosya.flush();
}
