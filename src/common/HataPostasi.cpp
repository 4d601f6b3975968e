/*
 * Reads the [Mail] settings of the INI file, using a fixed default for each missing or blank
 * value, and takes the password from emailPass instead of the file.
 */
#include "common/HataPostasi.h"

#include "common/IniDosyasi.h"
#include "common/Kodlama.h"

namespace {
const char *const Bolum = "Mail";
// The maker's support mail server and error-report account.
const char *const VarsayilanSunucu = "mail.dorvex.local";
const char *const VarsayilanKullanici = "hata@dorvex.local";
const char *const VarsayilanAlici = "hata-bildirim@dorvex.local";
}

HataPostasiAyarlari HataPostasiAyarlariOku(const QString &iniDosyasi, const QString &company,
                                          const QString &emailPass)
{
    const auto oku = [&](const char *anahtar, const char *varsayilan) {
        const QString deger = IniOku(iniDosyasi, QLatin1String(Bolum), QLatin1String(anahtar)).trimmed();
        // Values are trimmed first, so a key holding only spaces also falls back to the default.
        return deger.isEmpty() ? QString::fromLatin1(varsayilan) : deger;
    };
    HataPostasiAyarlari a;
    a.sunucu = oku("Host", VarsayilanSunucu);
    bool sayi = false;
    const int port = oku("Port", "").toInt(&sayi);
    // A missing, non-numeric or out-of-range port such as "70000" or "0" gives 587.
    a.port = sayi && port > 0 && port < 65536 ? port : HataPostasiAyarlari::VarsayilanPort;
    a.kullanici = oku("User", VarsayilanKullanici);
    a.alici = oku("To", VarsayilanAlici);
    a.sifre = KodCoz(emailPass);
    a.gonderenAdi = company + QStringLiteral(" - Dorvex");
    return a;
}
