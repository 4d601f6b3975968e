#include "KurulumAyarlari.h"

#include "common/IniDosyasi.h"
#include "common/Mesajlar.h"
#include "common/ProgramKlasoru.h"

#include <QFileInfo>

QString KurulumAyarlari::zevinfo(const QString &islem)
{
    if (islem != QLatin1String("TerminalNo") && islem != QLatin1String("MP"))
        return {};
    if (!QFileInfo(ProgramKlasoru::dosya(DosyaAdi)).isFile()) {
        MesajGoster(QString("Kurulum ayarları okunamadı: %1 bulunamadı.").arg(ProgramKlasoru::dosya(DosyaAdi)), MesajTuru::Uyari);
        return {};
    }
    return IniOku(DosyaAdi, "Kurulum", islem).trimmed();
}
