#pragma once
#include <QString>

namespace demo {

// The demo's payment application is a small page of the repository (resources/odeme-sayfasi/)
// served on this machine by scripts/odeme-sunucusu, which scripts/run starts on this port.
// Never a public address; the catalogue pages have the port below it.
inline constexpr int demoOdemePortu = 8766;

// The base address of the payment application (a prefix: it ends with a slash).
inline QString demoOdemeAdresi()
{
    return QStringLiteral("http://127.0.0.1:%1/").arg(demoOdemePortu);
}

} // namespace demo
