#include "orders/VadeKontrolu.h"

#include "common/Mesajlar.h"
#include "orders/SiparisBilgiOkumalari.h"
#include "session/Oturum.h"
#include "session/TProgramUser.h"
#include "settings/TProperties.h"
#include "ui/izgara/IzgaraBicimi.h"

#include <cmath>

void VadeKontrol(Oturum &oturum)
{
    const TProperties &a = oturum.ayarlar();
    if (!a.Vade_UyariSistemi)
        return;
    const std::optional<double> borc =
        SiparisBilgiOkumalari::vadesiGecmisBorc(oturum.dbSirket(), oturum.kullanici().CariKodu, a.Vade_GecmisGun);
    if (!borc)
        return;
    // In kuruş, as it is shown: a sum of movements a hair above the limit is the limit.
    const double tutar = std::round(*borc * 100.0) / 100.0;
    if (tutar <= a.Vade_AltLimit)
        return;
    MesajGoster(QStringLiteral("Vadesi Geçmiş Ödenmeyen Borç Tutarınız ") + IzgaraBicimi("###,##0.00").metin(tutar)
                    + QStringLiteral(" TL Dir.") + a.Vade_Mesaj,
                MesajTuru::Dikkat);
}
