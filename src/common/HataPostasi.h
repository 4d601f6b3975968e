#pragma once
#include <QString>

// Where the error window mails its report: the maker's support mail server and error-report
// account. Installation values of Ayarlar.ini [Mail], with the maker's defaults:
//   Host  mail server (a bare host, or an smtp:// or smtps:// address)   Port  587
//   User  the error-mail account, also the sender address
//   To    the error-report address (several may be given, comma-separated)
//   Pass  the account's password, enciphered (TProperties reads it into EmailPass)
struct HataPostasiAyarlari
{
    static constexpr int VarsayilanPort = 587;

    QString sunucu;
    int port = VarsayilanPort;
    QString kullanici;
    QString sifre; // plain text: never logged, never shown
    QString alici;
    QString gonderenAdi; // Company + " - Dorvex"
};

// Reads the [Mail] section of the INI file; emailPass is the password in the program's 6-bit
// text encoding (TProperties::EmailPass), company the program title of the settings table.
HataPostasiAyarlari HataPostasiAyarlariOku(const QString &iniDosyasi, const QString &company,
                                          const QString &emailPass);
