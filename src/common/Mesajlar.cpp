/*
 * Every message, question and system box becomes a MesajOlayi handed to one routing function,
 * which tries the catcher first, then the installed shower, and otherwise writes the caption and
 * text to the error output and returns false. Both handlers live in function-local statics, so
 * they exist on first use whatever the start order.
 */
#include "Mesajlar.h"

#include <QTextStream>

namespace {
MesajYakalayici &yakalayici()
{
    static MesajYakalayici y;
    return y;
}

MesajYakalayici &gosterici()
{
    static MesajYakalayici g;
    return g;
}

// A catcher first, then the windows; a program without windows writes to the error output.
bool ilet(const MesajOlayi &olay)
{
    if (yakalayici())
        return yakalayici()(olay);
    if (gosterici())
        return gosterici()(olay);
    QTextStream hata(stderr);
    hata << (olay.baslik.isEmpty() ? QString() : olay.baslik + QStringLiteral(": ")) << olay.metin << Qt::endl;
    return false;
}
}

void MesajGostericisiAyarla(MesajYakalayici g) { gosterici() = std::move(g); }
void MesajYakalayiciAyarla(MesajYakalayici y) { yakalayici() = std::move(y); }
bool MesajYakalayiciVarMi() { return static_cast<bool>(yakalayici()); }

void MesajGoster(const QString &metin, MesajTuru tur)
{
    ilet({MesajOlayi::Tur::Mesaj, metin, tur, {}});
}

bool SoruSor(const QString &metin)
{
    // The picture kind only fills the field here; a question carries no MesajTuru of its own.
    return ilet({MesajOlayi::Tur::Soru, metin, MesajTuru::Olumlu, {}});
}

void SistemHataKutusu(const QString &metin, const QString &baslik)
{
    ilet({MesajOlayi::Tur::SistemKutusu, metin, MesajTuru::Olumlu, baslik});
}
