#include "data/VeritabaniHatasi.h"

#include <QSqlDriver>
#include <QSqlError>

namespace {

// A statement error that really means the connection is gone. PostgreSQL reports these
// with SQLSTATE class 08 or an administrator shutdown (57P01..57P03), or, when the socket
// died, with libpq's own text and no SQLSTATE. An SQLite file has no connection to lose: its
// I/O, full-disk, read-only, cannot-open, not-a-database and constraint errors are faults to
// report, and reopening would only hide them (a login on a full disk did nothing at all).
bool baglantiKoptuMu(const QSqlError &hata, const QSqlDriver *surucu)
{
    if (surucu && surucu->dbmsType() == QSqlDriver::SQLite)
        return false;
    if (hata.type() == QSqlError::ConnectionError)
        return true;
    const QString kod = hata.nativeErrorCode();
    if (kod.startsWith(QLatin1String("08")) || kod.startsWith(QLatin1String("57P0")))
        return true;
    static const char *const metinler[] = {"server closed the connection", "no connection to the server",
                                           "terminating connection", "connection to server", "could not connect",
                                           "SSL connection has been closed"};
    const QString metin = hata.databaseText() + QLatin1Char(' ') + hata.driverText();
    for (const char *m : metinler)
        if (metin.contains(QLatin1String(m), Qt::CaseInsensitive))
            return true;
    return false;
}

} // namespace

VeritabaniHatasi::VeritabaniHatasi(const QString &motorMesaji, bool baglantiHatasi, const QString &ifade)
    : std::runtime_error(motorMesaji.toStdString()), m_motorMesaji(motorMesaji),
      m_baglantiHatasi(baglantiHatasi), m_ifade(ifade)
{
}

VeritabaniHatasi VeritabaniHatasi::sqlHatasindan(const QSqlError &hata, const QString &ifade, const QSqlDriver *surucu)
{
    QString metin = hata.databaseText().trimmed();
    if (metin.isEmpty())
        metin = hata.driverText().trimmed();
    return VeritabaniHatasi(metin, baglantiKoptuMu(hata, surucu), ifade);
}
