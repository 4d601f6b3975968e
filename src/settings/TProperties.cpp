/*
 * Holds the program settings with built-in defaults and reads the connection settings from an INI
 * file in the program folder. Credentials, host and port there are enciphered with a key derived
 * from the program key. The constructor sets defaults, loads the still-enciphered credentials,
 * forces the host entry to the accepted value and then writes a client alias to the registry. The
 * getters decipher on demand and throw AyarHatasi when a value cannot be deciphered or parsed.
 * DemoAyarlariYaz writes enciphered credentials into another folder's INI file.
 */
#include "settings/TProperties.h"

#include "common/IniDosyasi.h"
#include "common/Kodlama.h"
#include "common/ProgramKlasoru.h"
#include "common/Sifreleme.h"

#include <QDir>

namespace {

// The program key, in the 6-bit text encoding (22 characters = 16 bytes).
const char *const ProgramAnahtari = "_GNZTkqLMtTFCSCVawoZPc";

// Server addresses and the port default, enciphered with the settings key. The accepted
// host is the only Connect/Host entry an installation may keep; anything else is replaced
// by the default host at start. Compared as text, so these exact strings matter.
const char *const KabulEdilenHost =
    "znvSo4Svco2j9tLPNxruxdwwF5QnpqvJt37uovQDqfPXO9gxhRzx1F3PK0gn6G++"; // db.dorvex.local
const char *const VarsayilanHost =
    "sWO/ODp9YIfzKguli8WG3+6lg4xY/lstO6HML4D5fwWD1Y/LL01fVV+5IdNN2ISh"; // 127.0.0.1
// Used only when the Connect/Port entry is empty; it is deciphered exactly like a stored port.
const char *const VarsayilanPort =
    "OkAKkReKa6Glxvn1q84vtf3WTfZOAf0r3Hhx8lSGDCdT0nu5Tr2Qdrb1AFKtMv3X"; // 5432

const char *const IniAdi = "Ayarlar.ini";
const char *const BolumConnect = "Connect";
const char *const BolumMail = "Mail";
const char *const BolumGenel = "Genel";
const char *const VarsayilanSohbetSunucusu = "api.whatsapp.com";

// The SQL Server client alias: TCP/IP network library on port 2500.
const char *const TakmaAdAnahtari = "\\Microsoft\\MSSQLServer\\Client\\ConnectTo";
// The alias name is the host plus this suffix, and its data is the library prefix plus that name.
// For a host "h", that gives name "h,2500" and data "DBMSSOCN,h,2500".
const char *const TakmaAdPortu = ",2500";
const char *const TakmaAdKutuphanesi = "DBMSSOCN,";

QString ayarAnahtari()
{
    // The key is derived on every call from the decoded program key. Coz, Sifrele and
    // DemoAyarlariYaz all use it, so changing ProgramAnahtari makes every stored enciphered value
    // unreadable.
    return AnahtarTuret(KodCoz(QString::fromLatin1(ProgramAnahtari)));
}

} // namespace

TProperties::TProperties()
{
    // FProgramKey keeps the encoded text form of the key, not the decoded bytes.
    FProgramKey = QString::fromLatin1(ProgramAnahtari);
    FCompanyWeb = QStringLiteral("https://www.dorvex.local");
    FCompanyBr = QStringLiteral("Melvo");
    FAracMarka = false;
    FGirisResmi = false;
    FLocalConnection = false;

    IskKolon1 = QStringLiteral("İskonto 1");
    IskKolon2 = QStringLiteral("İskonto 2");
    IskKolon3 = QStringLiteral("İskonto 3");
    IskKolon4 = QStringLiteral("İskonto 4");
    IskKolon5 = QStringLiteral("İskonto 5");
    IskKolon6 = QStringLiteral("İskonto 6");
    IskKolon7 = QStringLiteral("İskonto 7");
    EuroID = 2;
    DolarID = 1;
    MesajBaslik = QStringLiteral("Dorvex");
    FirmaUnvan = QStringLiteral("Dorvex Otomotiv Yedek Parça San. ve Tic. A.Ş.");
    MusteriID = QStringLiteral("104729");
    // This edition runs without the presence service.
    ZEVHost = true;
    EskiIconlar = false;
    OzelYaslandirma = false;

    FP_Skin = QStringLiteral("Office2007Pink");
    FP_FormColor = QColor(244, 241, 234);
    FP_FormTextColor = QColor(0, 0, 0);
    FP_TopBarColorStart = QColor(159, 0, 0);
    FP_TopBarColorStop = QColor(255, 255, 255);
    FP_TopBarTextColor = QColor(0, 0, 0);
    FP_NameBarColorStar = QColor(255, 255, 255);
    FP_NameBarColorStop = QColor(200, 200, 200);
    FP_NameBarTextColor = QColor(56, 48, 29);
    FP_HeaderTextColor = QColor(0, 0, 0);
    FP_GridFirstColor = QColor(255, 255, 255);
    FP_GridNextColor = QColor(255, 255, 157);
    FP_GridCostCoulmn = QColor(159, 175, 214);
    FP_GridKmpColor = QColor(198, 255, 198);
    FP_GridActiveColor = QColor(191, 0, 0);
    FP_GridActiveTextColor = QColor(255, 255, 255);
    FP_ComponentsFocusColor = QColor(242, 242, 242);
    FP_TopBarButtonColorStart = QColor(255, 237, 191);
    FP_TopBarButtonColorStop = QColor(255, 186, 82);

    // Secrets live in Ayarlar.ini, not in the program file. The database credentials stay
    // enciphered until the data module connects; the mail password is kept in the 6-bit
    // encoding that the error report decodes.
    const QString ini = IniDosyasi();
    FUserName = IniOku(ini, BolumConnect, QStringLiteral("UserName"));
    FPassword = IniOku(ini, BolumConnect, QStringLiteral("Password"));
    FDatabase = IniOku(ini, BolumConnect, QStringLiteral("Database"));
    // The mail password is deciphered with the settings key and then re-encoded with KodYaz. A
    // missing or undecipherable entry makes Coz return empty, so an empty text is what gets
    // encoded.
    FEmailPass = KodYaz(Coz(IniOku(ini, BolumMail, QStringLiteral("Pass"))));

    // The order matters: the host entry is forced in the INI file before the alias step reads it
    // back through zorlanmisHost.
    sunucuyuZorla();
    istemciTakmaAdiniYaz();
}

QString TProperties::IniDosyasi()
{
    return ProgramKlasoru::dosya(IniAdi);
}

void TProperties::sunucuyuZorla() const
{
    // IniYaz leaves an unchanged value alone, so a read-only installation starts as well;
    // adresOku applies the rule itself should the write fail.
    const QString ini = IniDosyasi();
    // The comparison is on the enciphered text, so even a different encipherment of the accepted
    // host is replaced.
    if (IniOku(ini, BolumConnect, QStringLiteral("Host")) != QLatin1String(KabulEdilenHost))
        IniYaz(ini, BolumConnect, QStringLiteral("Host"), QString::fromLatin1(VarsayilanHost));
}

void TProperties::istemciTakmaAdiniYaz() const
{
    const QString sunucu = Coz(zorlanmisHost());
    // An empty result means decipherment failed, and then no alias is written.
    if (sunucu.isEmpty())
        return;
    const QString ad = sunucu + QLatin1String(TakmaAdPortu);
    // Missing rights or no such store: the alias only helps other tools, so ignore it.
    KayitDefterineYaz(QString::fromLatin1(TakmaAdAnahtari), ad, QLatin1String(TakmaAdKutuphanesi) + ad);
}

QString TProperties::zorlanmisHost() const
{
    const QString host = IniOku(IniDosyasi(), BolumConnect, QStringLiteral("Host"));
    // This applies the same rule as sunucuyuZorla at read time, so a failed write cannot let a
    // different host through.
    return host == QLatin1String(KabulEdilenHost) ? host : QString::fromLatin1(VarsayilanHost);
}

QString TProperties::adresOku() const
{
    // Host_Local is used only when FLocalConnection is set, which the constructor clears; an empty
    // or undecipherable entry gives an empty address.
    if (!FLocalConnection)
        return Coz(zorlanmisHost());
    return Coz(IniOku(IniDosyasi(), BolumConnect, QStringLiteral("Host_Local")));
}

QString TProperties::GetHostName() const
{
    return adresOku();
}

QString TProperties::GetServisHost() const
{
    return adresOku();
}

int TProperties::GetPort() const
{
    // An empty Port entry falls back to the built-in default, but a present entry that cannot be
    // deciphered throws rather than falling back.
    QString sifreli = IniOku(IniDosyasi(), BolumConnect, QStringLiteral("Port"));
    if (sifreli.isEmpty())
        sifreli = QString::fromLatin1(VarsayilanPort);
    bool gecerli = false;
    const QString port = Coz(sifreli, &gecerli);
    if (!gecerli)
        throw AyarHatasi(QStringLiteral("Ayarlar.ini: Connect/Port değeri çözülemedi"));
    bool sayi = false;
    // The deciphered text is trimmed before parsing, so surrounding spaces are accepted;
    // non-numeric text throws with that text in the message.
    const int deger = port.trimmed().toInt(&sayi);
    if (!sayi)
        throw AyarHatasi(QStringLiteral("Ayarlar.ini: Connect/Port değeri '%1' geçerli bir sayı değil")
                             .arg(port));
    return deger;
}

QString TProperties::SohbetSunucusu() const
{
    return IniOku(IniDosyasi(), BolumGenel, QStringLiteral("SohbetSunucusu"),
                  QString::fromLatin1(VarsayilanSohbetSunucusu))
        .trimmed();
}

Motor TProperties::VeritabaniMotoru() const
{
    const QString ad = IniOku(IniDosyasi(), BolumConnect, QStringLiteral("Engine"));
    const std::optional<Motor> motor = motorAdindan(ad);
    // A name that motorAdindan does not recognise throws, with the trimmed name quoted in the
    // message.
    if (!motor)
        throw AyarHatasi(QStringLiteral("Ayarlar.ini: Connect/Engine değeri '%1' tanınmıyor (sqlite ya da postgresql olmalı)")
                             .arg(ad.trimmed()));
    return *motor;
}

QString TProperties::cozulmusDeger(const QString &sifreli, const char *anahtar) const
{
    // An empty stored value gives empty text without error; only a non-empty value that fails to
    // decipher throws, naming its INI key.
    if (sifreli.isEmpty())
        return {};
    bool gecerli = false;
    const QString acik = Coz(sifreli, &gecerli);
    if (!gecerli)
        throw AyarHatasi(QStringLiteral("Ayarlar.ini: Connect/%1 değeri çözülemedi").arg(QLatin1String(anahtar)));
    return acik;
}

QString TProperties::VeritabaniAdi() const
{
    return cozulmusDeger(FDatabase, "Database");
}

QString TProperties::VeritabaniKullanicisi() const
{
    return cozulmusDeger(FUserName, "UserName");
}

QString TProperties::VeritabaniSifresi() const
{
    return cozulmusDeger(FPassword, "Password");
}

QString TProperties::Coz(const QString &sifreli, bool *gecerli) const
{
    bool tamam = false;
    QString acik;
    // For empty input SifreliCoz is skipped and tamam stays false, so empty input is reported as
    // invalid. Callers that allow empty values check first, as cozulmusDeger does.
    if (!sifreli.isEmpty())
        acik = SifreliCoz(sifreli, ayarAnahtari(), &tamam);
    // Whatever SifreliCoz produced on failure is discarded, so a caller never receives partial
    // text.
    if (!tamam)
        acik.clear();
    if (gecerli)
        *gecerli = tamam;
    return acik;
}

QString TProperties::Sifrele(const QString &acik) const
{
    return SifreliYaz(acik, ayarAnahtari());
}

bool TProperties::DemoAyarlariYaz(const QString &klasor, const QString &kullanici,
                                  const QString &sifre, const QString &veritabani)
{
    const QString ini = QDir(klasor).absoluteFilePath(IniAdi);
    const QString anahtar = ayarAnahtari();
    // Each IniYaz call sits left of &&, so all three writes are attempted even after one fails.
    // The result is true only when every write succeeded.
    bool tamam = IniYaz(ini, BolumConnect, QStringLiteral("UserName"), SifreliYaz(kullanici, anahtar));
    tamam = IniYaz(ini, BolumConnect, QStringLiteral("Password"), SifreliYaz(sifre, anahtar)) && tamam;
    tamam = IniYaz(ini, BolumConnect, QStringLiteral("Database"), SifreliYaz(veritabani, anahtar)) && tamam;
    return tamam;
}
