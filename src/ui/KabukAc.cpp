/*
 * Opens go to a replaceable function kept in one static, else to the desktop.
 */
#include "ui/KabukAc.h"

#include <QDesktopServices>

namespace {
KabukAcici &acici()
{
    static KabukAcici a;
    return a;
}
}

bool KabukAc(const QUrl &adres)
{
    if (acici())
        return acici()(adres);
    return QDesktopServices::openUrl(adres);
}

void KabukAciciAyarla(KabukAcici yeni)
{
    acici() = std::move(yeni);
}
