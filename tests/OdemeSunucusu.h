#pragma once
#include "YerelPythonSunucusu.h"

#include <QDir>

// The repository's demo payment application (scripts/odeme-sunucusu over
// resources/odeme-sayfasi/) on a free loopback port for the life of a test. calisiyor() is
// false when Python is missing or the server did not come up.
class OdemeSunucusu
{
public:
    explicit OdemeSunucusu(const QString &kaynakKlasoru)
        : m_sunucu([&kaynakKlasoru](quint16 port) {
              return QStringList{QDir(kaynakKlasoru).filePath(QStringLiteral("scripts/odeme-sunucusu")),
                                 QString::number(port)};
          })
    {
    }

    bool calisiyor() const { return m_sunucu.calisiyor(); }
    // The payment application's base address, as the settings give it (ends with a slash).
    QString adres() const { return QStringLiteral("http://127.0.0.1:%1/").arg(m_sunucu.port()); }

private:
    YerelPythonSunucusu m_sunucu;
};
