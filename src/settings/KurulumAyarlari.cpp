/*
 * Reads the workstation's terminal number and login mode from the installation INI file in the
 * program folder. sorun checks the file and values in order (present, readable, TerminalNo, MP)
 * and returns only the first problem as text. oku shows that problem or returns the parsed pair.
 */
#include "KurulumAyarlari.h"

#include "common/IniDosyasi.h"
#include "common/Mesajlar.h"
#include "common/ProgramKlasoru.h"

#include <QFileInfo>

namespace {

QString eksikMesaji()
{
    return QString("Kurulum ayarları okunamadı: %1 bulunamadı.").arg(ProgramKlasoru::dosya(KurulumAyarlari::DosyaAdi));
}

bool dosyaVar()
{
    return QFileInfo(ProgramKlasoru::dosya(KurulumAyarlari::DosyaAdi)).isFile();
}

} // namespace

QString KurulumAyarlari::zevinfo(const QString &islem)
{
    // Any other name returns empty before the file is checked, so no message is shown for it.
    if (islem != QLatin1String("TerminalNo") && islem != QLatin1String("MP"))
        return {};
    if (!dosyaVar()) {
        MesajGoster(eksikMesaji(), MesajTuru::Uyari);
        return {};
    }
    return IniOku(DosyaAdi, "Kurulum", islem).trimmed();
}

QString KurulumAyarlari::sorun()
{
    if (!dosyaVar())
        return eksikMesaji();
    if (!IniOkunabilir(DosyaAdi))
        return QString("Kurulum ayarları okunamadı: %1").arg(ProgramKlasoru::dosya(DosyaAdi));
    const QString terminal = IniOku(DosyaAdi, "Kurulum", "TerminalNo").trimmed();
    const QString mp = IniOku(DosyaAdi, "Kurulum", "MP").trimmed();
    bool sayi = false;
    const int no = terminal.toInt(&sayi);
    // toInt fails on empty or non-numeric text, and "0" or "-2" parse but are rejected, while "3"
    // passes.
    if (!sayi || no < 1)
        return QString("Kurulum ayarları geçersiz: %1 [Kurulum] TerminalNo değeri '%2' bir terminal numarası değil.")
            .arg(ProgramKlasoru::dosya(DosyaAdi), terminal);
    // MP is compared as trimmed text, so "01" or "1.0" is rejected even though it is numerically
    // 1.
    if (mp != QLatin1String("0") && mp != QLatin1String("1"))
        return QString("Kurulum ayarları geçersiz: %1 [Kurulum] MP değeri '%2' 0 ya da 1 olmalı.")
            .arg(ProgramKlasoru::dosya(DosyaAdi), mp);
    return {};
}

std::optional<KurulumAyarlari::Kurulum> KurulumAyarlari::oku()
{
    const QString mesaj = sorun();
    if (!mesaj.isEmpty()) {
        MesajGoster(mesaj, MesajTuru::Uyari);
        return std::nullopt;
    }
    Kurulum k;
    // The values are read again after sorun has approved them, so these toInt calls cannot fail
    // here.
    k.terminalNo = IniOku(DosyaAdi, "Kurulum", "TerminalNo").trimmed().toInt();
    k.girisSekli = IniOku(DosyaAdi, "Kurulum", "MP").trimmed().toInt();
    return k;
}
