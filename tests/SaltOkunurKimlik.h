#pragma once
#include <QFile>
#include <QString>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

// Makes a folder and its files read-only for the rest of the scope. Permission bits do not
// stop root, so a test running as root also acts as the unprivileged user "nobody" meanwhile
// (the folder is opened to others for reading). gecerli() is false where this cannot be
// arranged; the test then has nothing to show.
class SaltOkunurKimlik
{
public:
    explicit SaltOkunurKimlik(const QStringList &yollar)
    {
        constexpr auto salt = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                              | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
        for (const QString &yol : yollar)
            m_gecerli = QFile::setPermissions(yol, salt) && m_gecerli;
#ifndef Q_OS_WIN
        if (m_gecerli && geteuid() == 0) {
            m_gecerli = seteuid(65534) == 0;
            m_kimlikDegisti = m_gecerli;
        }
#endif
        m_yollar = yollar;
    }
    ~SaltOkunurKimlik()
    {
#ifndef Q_OS_WIN
        if (m_kimlikDegisti && seteuid(0) != 0)
            std::abort();
#endif
        for (const QString &yol : m_yollar)
            QFile::setPermissions(yol, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    SaltOkunurKimlik(const SaltOkunurKimlik &) = delete;
    SaltOkunurKimlik &operator=(const SaltOkunurKimlik &) = delete;

    bool gecerli() const { return m_gecerli; }

private:
    QStringList m_yollar;
    bool m_gecerli = true;
    bool m_kimlikDegisti = false;
};
