#pragma once
#include "common/ProgramKlasoru.h"

#include <QTemporaryDir>

// A throwaway program folder for the life of a test; the previous folder comes back after.
class GeciciProgramKlasoru
{
public:
    GeciciProgramKlasoru() : m_onceki(ProgramKlasoru::yol()) { ProgramKlasoru::ayarla(m_klasor.path()); }
    ~GeciciProgramKlasoru() { ProgramKlasoru::ayarla(m_onceki); }
    GeciciProgramKlasoru(const GeciciProgramKlasoru &) = delete;
    GeciciProgramKlasoru &operator=(const GeciciProgramKlasoru &) = delete;

    bool gecerli() const { return m_klasor.isValid(); }
    QString yol() const { return m_klasor.path(); }
    QString dosya(const QString &ad) const { return m_klasor.filePath(ad); }

private:
    QTemporaryDir m_klasor;
    QString m_onceki;
};
