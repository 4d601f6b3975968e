/*
 * Writes a demo program folder's database settings and builds its world, and reads connection
 * settings back from such a folder. Both public functions run inside a ProgramKlasoruDegisimi,
 * because the settings classes locate Ayarlar.ini through the current program folder. Its
 * destructor puts the previous folder back on every way out, including error returns and
 * exceptions. DemoKlasoruKur creates the folder, prepares UygulamaVeritabani and writes the login
 * to the ini. It then opens a connection under the application name demo to install the schema and
 * build the world.
 */
#include "demo/DemoKlasoru.h"

#include "appdb/SemaKurucu.h"
#include "appdb/UygulamaVeritabani.h"
#include "common/IniDosyasi.h"
#include "common/ProgramKlasoru.h"
#include "data/Baglanti.h"
#include "session/TDataListeModul.h"
#include "session/TProgramUser.h"
#include "settings/TProperties.h"

#include <QDir>
#include <exception>

namespace {

// The settings objects read Ayarlar.ini of the current program folder: point it at the
// demo folder for a while.
class ProgramKlasoruDegisimi
{
public:
    explicit ProgramKlasoruDegisimi(const QString &klasor) : m_onceki(ProgramKlasoru::yol())
    {
        ProgramKlasoru::ayarla(klasor);
    }
    ~ProgramKlasoruDegisimi() { ProgramKlasoru::ayarla(m_onceki); }
    // Copying is deleted so that exactly one destructor restores the folder.
    ProgramKlasoruDegisimi(const ProgramKlasoruDegisimi &) = delete;
    ProgramKlasoruDegisimi &operator=(const ProgramKlasoruDegisimi &) = delete;

private:
    QString m_onceki;
};

bool ayarlariYaz(const QString &klasor, const DemoVeritabani &vt)
{
    if (!TProperties::DemoAyarlariYaz(klasor, vt.kullanici, vt.sifre, vt.ad))
        return false;
    const QString ini = TProperties::IniDosyasi();
    // SQLite needs only what DemoAyarlariYaz wrote. Other engines also get the engine name and the
    // port, with the port passed through Sifrele, and the result is false if either write fails.
    if (vt.motor == Motor::SQLite)
        return true;
    return IniYaz(ini, QStringLiteral("Connect"), QStringLiteral("Engine"), QStringLiteral("postgresql"))
           && IniYaz(ini, QStringLiteral("Connect"), QStringLiteral("Port"),
                     TProperties().Sifrele(QString::number(vt.port)));
}

BaglantiAyarlari baglantiAyarlari(const QString &uygulamaAdi)
{
    TProperties ayarlar;
    TProgramUser kullanici;
    return TDataListeModul(ayarlar, kullanici).uygulamaBaglantisi(uygulamaAdi);
}

} // namespace

bool DemoKlasoruKur(const QString &klasor, DemoBoyutu boyut, const DemoVeritabani &veritabani,
                    DemoIlerleme ilerleme, QString *hata)
{
    const auto basarisiz = [hata](const QString &neden) {
        if (hata)
            *hata = neden;
        return false;
    };
    if (!QDir().mkpath(klasor))
        return basarisiz(QStringLiteral("klasör oluşturulamadı: %1").arg(klasor));
    UygulamaVeritabani::hazirla();
    const ProgramKlasoruDegisimi degisim(klasor);
    if (!ayarlariYaz(klasor, veritabani))
        return basarisiz(QStringLiteral("Ayarlar.ini yazılamadı: %1").arg(klasor));
    // Any std::exception from connecting, setting up the schema or building the world becomes a
    // false return carrying its message.
    try {
        Baglanti kurulum(baglantiAyarlari(QStringLiteral("demo")));
        kurulum.ac();
        SemaKurucu::kur(kurulum);
        DemoDunyasiKur(kurulum, boyut, std::move(ilerleme));
    } catch (const std::exception &e) {
        return basarisiz(QString::fromUtf8(e.what()));
    }
    return true;
}

BaglantiAyarlari DemoKlasoruBaglantisi(const QString &klasor, const QString &uygulamaAdi)
{
    const ProgramKlasoruDegisimi degisim(klasor);
    return baglantiAyarlari(uygulamaAdi);
}
