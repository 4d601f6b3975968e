#pragma once
#include "YerelPythonSunucusu.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// A small web server on loopback for the life of a test (Python's http.server over a
// temporary folder): pages are written into the folder with sayfa(). calisiyor() is false
// when Python is missing or the server did not come up.
class YerelWebSunucusu
{
public:
    YerelWebSunucusu()
        : m_sunucu([this](quint16 port) {
              return QStringList{"-m", "http.server", QString::number(port), "--bind", "127.0.0.1", "--directory",
                                 m_klasor.path()};
          })
    {
    }

    bool calisiyor() const { return m_sunucu.calisiyor(); }
    // Writes a page with the title and gives its address.
    QString sayfa(const QString &ad, const QString &baslik)
    {
        QFile f(QDir(m_klasor.path()).filePath(ad));
        if (f.open(QIODevice::WriteOnly))
            f.write(QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>%1</title></head>"
                                   "<body><h1>%1</h1></body></html>")
                        .arg(baslik)
                        .toUtf8());
        // The server answers a reload by the file's time in whole seconds: a page written
        // again within the second must still read as changed.
        f.setFileTime(QDateTime::currentDateTime().addSecs(++m_yazim), QFileDevice::FileModificationTime);
        return adres(ad);
    }
    QString adres(const QString &ad) const { return QStringLiteral("http://127.0.0.1:%1/%2").arg(m_sunucu.port()).arg(ad); }

private:
    QTemporaryDir m_klasor; // made before the server that serves it
    YerelPythonSunucusu m_sunucu;
    int m_yazim = 0;
};
