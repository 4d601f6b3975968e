#include "IniDosyasi.h"

#include "Kodlama.h"
#include "Mesajlar.h"
#include "ProgramKlasoru.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSaveFile>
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
// a value written and the same value read compare equal.
QString okunacakHali(const QString &deger)
{
    return tirnakSoy(deger.trimmed());
}

enum class OkumaSonucu { Yok, Tamam, Okunamadi, CokBuyuk };

// Parses the whole file on every call. Deliberately not QSettings: its process-wide cache
// keeps a failed write pending, and every later instance on that file then reports an
// error, so one refused write turned all later reads of a readable file into empty texts.
OkumaSonucu dosyaOku(const QString &yol, QSettings::SettingsMap &harita)
{
    const QFileInfo bilgi(yol);
    if (!bilgi.exists())
        return OkumaSonucu::Yok;
    if (!bilgi.isFile())
        return OkumaSonucu::Okunamadi;
    if (bilgi.size() > IniEnBuyukBoyut)
        return OkumaSonucu::CokBuyuk;
    QFile dosya(yol);
    if (!dosya.open(QIODevice::ReadOnly))
        return OkumaSonucu::Okunamadi;
    return duzIniOku(dosya, harita) ? OkumaSonucu::Tamam : OkumaSonucu::Okunamadi;
}

// One box per trouble, not one per key: the start reads a dozen keys of the same file. The
// same unchanged file is reported once; a file that changes is reported again.
class BirKezBildiren
{
public:
    bool ilkKezMi(const QString &yol)
    {
        const QFileInfo bilgi(yol);
        const QString iz = QStringLiteral("%1|%2|%3")
                               .arg(bilgi.exists())
                               .arg(bilgi.size())
                               .arg(bilgi.lastModified().toMSecsSinceEpoch());
        QMutexLocker kilit(&m_kilit);
        auto it = m_bildirilen.find(yol);
        if (it != m_bildirilen.end() && it.value() == iz)
            return false;
        m_bildirilen.insert(yol, iz);
        return true;
    }
    void unut(const QString &yol)
    {
        QMutexLocker kilit(&m_kilit);
        m_bildirilen.remove(yol);
    }

private:
    QMutex m_kilit;
    QHash<QString, QString> m_bildirilen;
};

BirKezBildiren &okumaBildirimi()
{
    static BirKezBildiren b;
    return b;
}

BirKezBildiren &yazmaBildirimi()
{
    static BirKezBildiren b;
    return b;
}

void okunamadiBildir(const QString &yol, OkumaSonucu sonuc)
{
    if (!okumaBildirimi().ilkKezMi(yol))
        return;
    if (sonuc == OkumaSonucu::CokBuyuk)
        SistemHataKutusu(QStringLiteral("Ini dosyası çok büyük, okunmadı: %1 (%2 KB)")
                             .arg(QDir::toNativeSeparators(yol))
                             .arg(QFileInfo(yol).size() / 1024),
                         QStringLiteral("Hata"));
    else
        SistemHataKutusu(QStringLiteral("Ini dosyadan okunamadı"), QStringLiteral("Hata"));
}

bool dosyayaYaz(const QString &yol, const QSettings::SettingsMap &harita, bool yeni)
{
    QSaveFile dosya(yol);
    // A folder the program may not create files in but with a writable Ayarlar.ini.
    dosya.setDirectWriteFallback(true);
    if (!dosya.open(QIODevice::WriteOnly))
        return false;
    // Settings hold enciphered credentials: a new file is the owner's only.
    if (yeni)
        dosya.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!duzIniYaz(dosya, harita))
        return false;
    return dosya.commit();
}

} // namespace

QString IniOku(const QString &dosyaAdi, const QString &bolum, const QString &anahtar, const QString &varsayilan)
{
    const QString yol = ProgramKlasoru::dosya(dosyaAdi);
    QSettings::SettingsMap harita;
    const OkumaSonucu sonuc = dosyaOku(yol, harita);
    if (sonuc == OkumaSonucu::Yok)
        return varsayilan;
    if (sonuc != OkumaSonucu::Tamam) {
        okunamadiBildir(yol, sonuc);
        return {};
    }
    okumaBildirimi().unut(yol);
    const auto it = harita.constFind(ayarYolu(bolum, anahtar));
    return it != harita.cend() ? it.value().toString() : varsayilan;
}

bool IniOkunabilir(const QString &dosyaAdi)
{
    QSettings::SettingsMap harita;
    const OkumaSonucu sonuc = dosyaOku(ProgramKlasoru::dosya(dosyaAdi), harita);
    return sonuc == OkumaSonucu::Yok || sonuc == OkumaSonucu::Tamam;
}

bool IniYaz(const QString &dosyaAdi, const QString &bolum, const QString &anahtar, const QString &deger)
{
    if (!yazilabilir(bolum, anahtar, deger))
        return false;
    const QString yol = ProgramKlasoru::dosya(dosyaAdi);
    QSettings::SettingsMap harita;
    const OkumaSonucu sonuc = dosyaOku(yol, harita);
    // Never rewrite a file whose other entries could not be read.
    if (sonuc != OkumaSonucu::Yok && sonuc != OkumaSonucu::Tamam)
        return false;
    const QString tamAnahtar = ayarYolu(bolum, anahtar);
    const QString yeniDeger = okunacakHali(deger);
    const auto it = harita.constFind(tamAnahtar);
    // An unchanged value is not written: a read-only file or folder stays usable.
    if (it != harita.cend() && it.value().toString() == yeniDeger)
        return true;
    harita.insert(tamAnahtar, yeniDeger);
    if (dosyayaYaz(yol, harita, sonuc == OkumaSonucu::Yok)) {
        yazmaBildirimi().unut(yol);
        return true;
    }
    if (yazmaBildirimi().ilkKezMi(yol))
        MesajGoster(QStringLiteral("Ayarlar kaydedilemedi: %1 dosyasına yazılamıyor.").arg(QDir::toNativeSeparators(yol)),
                    MesajTuru::Uyari);
    return false;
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
