/*
 * Keeps a process-wide registry from name to statement, guarded by one mutex. Each Ifade inserts
 * itself on construction and removes itself on destruction, and IfadeKatalogu reads the registry.
 */
#include "data/IfadeKatalogu.h"

#include <QMap>
#include <QMutex>
#include <stdexcept>

namespace {

struct Katalog
{
    QMutex kilit;
    QMap<QString, const Ifade *> ifadeler;
};

// Function-local: statements register during static initialisation, in any order.
Katalog &katalog()
{
    static Katalog k;
    return k;
}

} // namespace

Ifade::Ifade(const char *ad, const char *metin, QVariantMap ornekDegerler)
    : Ifade(ad, QString::fromUtf8(metin), std::move(ornekDegerler))
{
}

Ifade::Ifade(const char *ad, QString metin, QVariantMap ornekDegerler)
    : m_ad(QString::fromUtf8(ad)), m_metin(std::move(metin)), m_ornekDegerler(std::move(ornekDegerler))
{
    QMutexLocker kilit(&katalog().kilit);
    // A second declaration with the same name throws before it is inserted, leaving the first one
    // registered.
    if (katalog().ifadeler.contains(m_ad))
        throw std::logic_error(std::string("Statement declared twice: ") + ad);
    katalog().ifadeler.insert(m_ad, this);
}

Ifade::~Ifade()
{
    QMutexLocker kilit(&katalog().kilit);
    // Removes the entry only if it still points at this object, so another statement's entry is
    // never dropped.
    if (katalog().ifadeler.value(m_ad) == this)
        katalog().ifadeler.remove(m_ad);
}

QList<const Ifade *> IfadeKatalogu::hepsi()
{
    QMutexLocker kilit(&katalog().kilit);
    // QMap keeps its keys ordered, so the list comes sorted by name.
    return katalog().ifadeler.values();
}

const Ifade *IfadeKatalogu::bul(const QString &ad)
{
    QMutexLocker kilit(&katalog().kilit);
    return katalog().ifadeler.value(ad);
}
