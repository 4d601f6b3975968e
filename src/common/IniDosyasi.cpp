#include "IniDosyasi.h"

#include "Kodlama.h"
#include "Mesajlar.h"
#include "ProgramKlasoru.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringDecoder>

namespace {

// A plain INI dialect registered with QSettings: "key=value" lines under "[section]"
// headers, values stored verbatim (Qt's own IniFormat quotes values holding '=' or ',',
// reads "a,b" back as a list, prefixes '@' and percent-encodes non-ASCII keys).
// Reading follows the Windows profile routines: surrounding blanks and one pair of
// quotes are dropped, comment lines start with ';' or '#', the first occurrence of a
// key wins. Files are written in UTF-8; a file that is not valid UTF-8 is read as
// Windows-1254, the code page hand-edited files of the workstations use.
QString metniCoz(const QByteArray &baytlar)
{
    QByteArray veri = baytlar;
    if (veri.startsWith("\xEF\xBB\xBF"))
        veri.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString metin = utf8(veri);
    return utf8.hasError() ? AnsiCoz(veri) : metin;
}

QString tirnakSoy(const QString &deger)
{
    if (deger.size() >= 2 && (deger.front() == u'"' || deger.front() == u'\'') && deger.back() == deger.front())
        return deger.mid(1, deger.size() - 2);
    return deger;
}

bool duzIniOku(QIODevice &aygit, QSettings::SettingsMap &harita)
{
    const QByteArray baytlar = aygit.readAll();
    if (baytlar.contains('\0'))
        return false; // not a text file
    QString bolum;
    const QStringList satirlar = metniCoz(baytlar).split(u'\n');
    for (const QString &hamSatir : satirlar) {
        const QString satir = hamSatir.trimmed();
        if (satir.isEmpty() || satir.front() == u';' || satir.front() == u'#')
            continue;
        if (satir.front() == u'[') {
            const qsizetype son = satir.indexOf(u']');
            if (son < 0)
                return false;
            bolum = satir.mid(1, son - 1).trimmed();
            continue;
        }
        const qsizetype esit = satir.indexOf(u'=');
        if (esit <= 0)
            continue; // the profile routines ignore such lines as well
        const QString anahtar = satir.left(esit).trimmed();
        const QString yol = bolum.isEmpty() ? anahtar : bolum + u'/' + anahtar;
        if (!harita.contains(yol))
            harita.insert(yol, tirnakSoy(satir.mid(esit + 1).trimmed()));
    }
    return true;
}

bool duzIniYaz(QIODevice &aygit, const QSettings::SettingsMap &harita)
{
    QString metin;
    QString bolum;
    bool ilkBolum = true;
    // Keys that stood before any section header go first, as they were read.
    for (auto it = harita.cbegin(); it != harita.cend(); ++it) {
        if (!it.key().contains(u'/'))
            metin += it.key() + u'=' + it.value().toString() + u'\n';
    }
    for (auto it = harita.cbegin(); it != harita.cend(); ++it) {
        const qsizetype ayrac = it.key().indexOf(u'/');
        if (ayrac < 0)
            continue;
        const QString buBolum = it.key().left(ayrac);
        if (ilkBolum || buBolum != bolum) {
            if (!metin.isEmpty())
                metin += u'\n';
            metin += u'[' + buBolum + QStringLiteral("]\n");
            bolum = buBolum;
            ilkBolum = false;
        }
        metin += it.key().mid(ayrac + 1) + u'=' + it.value().toString() + u'\n';
    }
    const QByteArray baytlar = metin.toUtf8();
    return aygit.write(baytlar) == baytlar.size();
}

QSettings::Format duzIni()
{
    static const QSettings::Format bicim = QSettings::registerFormat(QStringLiteral("ini"), duzIniOku, duzIniYaz);
    return bicim;
}

QString ayarYolu(const QString &bolum, const QString &anahtar)
{
    return bolum + u'/' + anahtar;
}

// Names and values that the line format can carry back unchanged.
bool yazilabilir(const QString &bolum, const QString &anahtar, const QString &deger)
{
    const auto satirSonuVar = [](const QString &s) { return s.contains(u'\n') || s.contains(u'\r'); };
    if (bolum.trimmed().isEmpty() || anahtar.trimmed().isEmpty())
        return false;
    if (satirSonuVar(bolum) || satirSonuVar(anahtar) || satirSonuVar(deger))
        return false;
    if (bolum.contains(u']') || bolum.contains(u'/') || bolum.contains(u'\\'))
        return false;
    if (anahtar.contains(u'=') || anahtar.contains(u'/') || anahtar.contains(u'\\'))
        return false;
    const QChar ilk = anahtar.trimmed().front();
    return ilk != u';' && ilk != u'#' && ilk != u'[';
}

// The value as a later read gives it back (blanks and one pair of quotes dropped), so that
// QSettings' in-memory copy and the file never disagree.
QString okunacakHali(const QString &deger)
{
    return tirnakSoy(deger.trimmed());
}

// True when the file is there but cannot be read as an INI file. Parsed here and not
// left to QSettings::status(): QSettings keeps parsed files in a process-wide cache and
// reports a parse error only to the first instance that reads an unchanged file.
bool okunamiyor(const QString &yol, const QSettings &ayarlar)
{
    if (ayarlar.status() != QSettings::NoError || !QFileInfo(yol).isFile())
        return true;
    QFile dosya(yol);
    if (!dosya.open(QIODevice::ReadOnly))
        return true;
    QSettings::SettingsMap harita;
    return !duzIniOku(dosya, harita);
}

} // namespace

QString IniOku(const QString &dosyaAdi, const QString &bolum, const QString &anahtar, const QString &varsayilan)
{
    const QString yol = ProgramKlasoru::dosya(dosyaAdi);
    if (!QFileInfo::exists(yol))
        return varsayilan;
    const QSettings ayarlar(yol, duzIni());
    if (okunamiyor(yol, ayarlar)) {
        SistemHataKutusu(QStringLiteral("Ini dosyadan okunamadı"), QStringLiteral("Hata"));
        return {};
    }
    const QVariant deger = ayarlar.value(ayarYolu(bolum, anahtar));
    return deger.isValid() ? deger.toString() : varsayilan;
}

bool IniOkunabilir(const QString &dosyaAdi)
{
    const QString yol = ProgramKlasoru::dosya(dosyaAdi);
    if (!QFileInfo::exists(yol))
        return true;
    const QSettings ayarlar(yol, duzIni());
    return !okunamiyor(yol, ayarlar);
}

bool IniYaz(const QString &dosyaAdi, const QString &bolum, const QString &anahtar, const QString &deger)
{
    if (!yazilabilir(bolum, anahtar, deger))
        return false;
    const QString yol = ProgramKlasoru::dosya(dosyaAdi);
    const bool vardi = QFileInfo::exists(yol);
    QSettings ayarlar(yol, duzIni());
    // Never rewrite a file whose other entries could not be read.
    if (vardi && okunamiyor(yol, ayarlar))
        return false;
    ayarlar.setValue(ayarYolu(bolum, anahtar), okunacakHali(deger));
    ayarlar.sync();
    return ayarlar.status() == QSettings::NoError;
}

bool KayitDefterineYaz(const QString &anahtarYolu, const QString &ad, const QString &deger)
{
    try {
        const QStringList parcalar = anahtarYolu.split(u'\\', Qt::SkipEmptyParts);
        if (ad.isEmpty())
            return false;
#ifdef Q_OS_WIN
        QSettings kayit(QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\") + parcalar.join(u'\\'),
                        QSettings::NativeFormat);
        kayit.setValue(ad, deger);
#else
        // Elsewhere the machine-wide store is one file per organisation; the key path
        // becomes the group, mirroring the registry tree under SOFTWARE.
        QSettings kayit(QSettings::NativeFormat, QSettings::SystemScope, QStringLiteral("SOFTWARE"));
        kayit.setValue(parcalar.join(u'/') + u'/' + ad, deger);
#endif
        kayit.sync();
        return kayit.status() == QSettings::NoError;
    } catch (...) {
        return false;
    }
}
