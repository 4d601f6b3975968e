/*
 * Keeps one process-wide registry of procedures, keyed by upper-cased name and guarded by a mutex,
 * and the context a procedure body runs against. The registry hands out shared pointers, so a
 * caller holding one keeps that procedure alive even if it is removed meanwhile. A context finds
 * each parameter through the procedure's declared list, reads arguments from the map it was built
 * with and records outputs separately; ciktilar merges the two.
 */
#include "data/Prosedur.h"

#include "data/Baglanti.h"
#include "data/ProsedurCagrisi.h"

#include <QHash>
#include <QMutex>
#include <stdexcept>

namespace {

struct Kayit
{
    QMutex kilit;
    QHash<QString, std::shared_ptr<const Prosedur>> prosedurler; // by upper-case name
};

Kayit &kayit()
{
    // A function-local static is built on first use, so registrations made while other files are
    // being statically initialised find it ready.
    static Kayit k;
    return k;
}

// Rewrites every key through parametreAdi, so that the keys match the names the resolver is asked
// for; keys that come out alike keep the later one in map order.
QVariantMap buyukHarfle(const QVariantMap &p)
{
    QVariantMap sonuc;
    for (auto it = p.cbegin(); it != p.cend(); ++it)
        sonuc.insert(parametreAdi(it.key()), it.value());
    return sonuc;
}

} // namespace

void ProsedurKaydi::ekle(Prosedur prosedur)
{
    const QString anahtar = prosedur.ad.toUpper();
    // The check and the insert happen under one lock, so two threads adding the same name cannot
    // both succeed.
    QMutexLocker kilit(&kayit().kilit);
    if (kayit().prosedurler.contains(anahtar))
        throw std::logic_error("Procedure registered twice: " + prosedur.ad.toStdString());
    kayit().prosedurler.insert(anahtar, std::make_shared<const Prosedur>(std::move(prosedur)));
}

std::shared_ptr<const Prosedur> ProsedurKaydi::bul(const QString &ad)
{
    QMutexLocker kilit(&kayit().kilit);
    return kayit().prosedurler.value(ad.trimmed().toUpper());
}

QStringList ProsedurKaydi::adlar()
{
    QMutexLocker kilit(&kayit().kilit);
    QStringList sonuc;
    // as_const keeps the shared hash from detaching; names are listed as registered, not
    // upper-cased.
    for (const auto &p : std::as_const(kayit().prosedurler))
        sonuc.append(p->ad);
    sonuc.sort(Qt::CaseInsensitive);
    return sonuc;
}

bool ProsedurKaydi::kaldir(const QString &ad)
{
    QMutexLocker kilit(&kayit().kilit);
    return kayit().prosedurler.remove(ad.trimmed().toUpper()) > 0;
}

// Only references to the connection and the procedure are kept, so both must outlive the context.
ProsedurBaglami::ProsedurBaglami(Baglanti &baglanti, const Prosedur &prosedur, QVariantMap girdiler)
    : m_baglanti(baglanti), m_prosedur(prosedur), m_girdiler(std::move(girdiler))
{
}

// A linear search comparing normalised names; it returns the declared entry, whose own spelling
// the error messages use.
const ProsedurParametresi &ProsedurBaglami::parametre(const QString &ad) const
{
    const QString aranan = parametreAdi(ad);
    for (const ProsedurParametresi &p : m_prosedur.parametreler)
        if (parametreAdi(p.ad) == aranan)
            return p;
    throw std::invalid_argument(QStringLiteral("%1 has no parameter @%2").arg(m_prosedur.ad, aranan).toStdString());
}

QVariant ProsedurBaglami::girdi(const QString &ad) const
{
    // Going through the declaration makes an undeclared name throw instead of quietly reading an
    // empty slot.
    return m_girdiler.value(parametreAdi(parametre(ad).ad));
}

void ProsedurBaglami::cikti(const QString &ad, const QVariant &deger)
{
    const ProsedurParametresi &p = parametre(ad);
    if (!p.cikti)
        throw std::invalid_argument(QStringLiteral("@%1 of %2 is not an OUTPUT parameter").arg(p.ad, m_prosedur.ad).toStdString());
    // Null and invalid values are stored unconverted; any other value is converted to the declared
    // type.
    QVariant d = deger;
    if (p.tur != QMetaType::UnknownType && d.isValid() && !d.isNull())
        d.convert(QMetaType(p.tur));
    m_ciktilar.insert(parametreAdi(p.ad), d);
}

QVariantMap ProsedurBaglami::ciktilar() const
{
    QVariantMap sonuc;
    for (const ProsedurParametresi &p : m_prosedur.parametreler) {
        if (!p.cikti)
            continue;
        const QString ad = parametreAdi(p.ad);
        // An OUTPUT parameter the body never set reports the value that was passed in.
        sonuc.insert(ad, m_ciktilar.contains(ad) ? m_ciktilar.value(ad) : m_girdiler.value(ad));
    }
    return sonuc;
}

DegerBulucu ProsedurBaglami::bulucu(const QVariantMap &p) const
{
    // Both maps are copied into the lambda, so the resolver stays usable however long the caller
    // keeps it.
    const QVariantMap verilen = buyukHarfle(p);
    const QVariantMap girdiler = m_girdiler;
    return [verilen, girdiler](const QString &ad) -> std::optional<QVariant> {
        if (verilen.contains(ad))
            return verilen.value(ad);
        if (girdiler.contains(ad))
            return girdiler.value(ad);
        return std::nullopt;
    };
}

QSqlQuery ProsedurBaglami::calistir(const QString &sql, const QVariantMap &p)
{
    QSqlQuery sorgu(m_baglanti.db());
    // Text that parses as a procedure call runs that procedure on the same connection, its final
    // SELECT landing in sorgu.
    if (const std::optional<ProsedurCagrisi> cagri = prosedurCagrisiCoz(sql))
        prosedurCalistir(*cagri, m_baglanti, bulucu(p), sorgu); // a procedure calling another
    else
        ifadeCalistir(sorgu, m_baglanti, sql, bulucu(p));
    return sorgu;
}

void ProsedurBaglami::sonuc(const QString &select, const QVariantMap &p)
{
    // The SELECT is only stored here; a second call replaces the first.
    m_sonucIfadesi = select;
    m_sonucParametreleri = p;
}
