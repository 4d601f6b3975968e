#pragma once
#include <QString>

// Small network probes. Each has a bounded time-out so that the window never freezes
// for more than a few seconds; none of them throws.

// HTTP GET without cache; true for status 200 or 302. "http://" is prefixed when the
// address names no scheme.
bool AdresErisilebilir(const QString &adres, int zamanAsimiMs = 3000);
// True when a TCP connection to host:port succeeds; the connection is closed again.
bool PortAcikMi(const QString &host, int port, int zamanAsimiMs = 3000);
// The workstation's public address from the IP-echo service (an installation value, see
// DisIpServisi); the first 20 characters, empty on any error.
QString DisIpAdresi(int zamanAsimiMs = 3000);
// The IP-echo service's address: the environment variable DORVEX_IP_SERVISI, else the default.
QString DisIpServisi();
