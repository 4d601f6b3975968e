#pragma once
#include <QString>
#include <stdexcept>

class QSqlDriver;
class QSqlError;

// An error raised by a database engine or by the data layer. what() and motorMesaji() carry
// the engine's own text, as the server wrote it; baglantiHatasi() tells a lost or refused
// connection (the caller reconnects) from an error of one statement.
class VeritabaniHatasi : public std::runtime_error
{
public:
    explicit VeritabaniHatasi(const QString &motorMesaji, bool baglantiHatasi = false,
                              const QString &ifade = QString());
    // From a driver error; statement (optional) is the text that failed. surucu is the driver
    // that reported it: the SQLite driver calls any failed step a "connection error", so its
    // errors are told apart by the driver, not by that type.
    static VeritabaniHatasi sqlHatasindan(const QSqlError &hata, const QString &ifade = QString(),
                                          const QSqlDriver *surucu = nullptr);

    QString motorMesaji() const { return m_motorMesaji; }
    bool baglantiHatasi() const { return m_baglantiHatasi; }
    // The statement text that failed, as sent to the engine (empty when none).
    QString ifade() const { return m_ifade; }

private:
    QString m_motorMesaji;
    bool m_baglantiHatasi;
    QString m_ifade;
};
