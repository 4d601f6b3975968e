#pragma once
#include <QString>

namespace demo {

// The demo's web catalogues are small pages of the repository (resources/katalog/) served on
// this machine: scripts/run starts a server on this port for the demo. Never a public address.
inline constexpr int demoKatalogPortu = 8765;

// The address of a catalogue page on that server.
inline QString demoKatalogAdresi(const QString &sayfa)
{
    return QStringLiteral("http://127.0.0.1:%1/%2").arg(demoKatalogPortu).arg(sayfa);
}

// The catalogue page of a supplier (a brand of the brand master); empty when the demo has
// none for it.
inline QString demoMarkaKatalogu(const QString &marka)
{
    for (const char *m : {"BOSCH", "VALEO", "MAHLE", "MANN-FILTER", "FILTRON"})
        if (marka == QLatin1String(m))
            return demoKatalogAdresi(marka.toLower() + QStringLiteral(".html"));
    return {};
}

} // namespace demo
