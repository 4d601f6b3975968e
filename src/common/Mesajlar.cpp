#include "Mesajlar.h"

#include "MesajPenceresi.h"

#include <QMessageBox>

namespace {
MesajYakalayici &yakalayici()
{
    static MesajYakalayici y;
    return y;
}
}

void MesajYakalayiciAyarla(MesajYakalayici y) { yakalayici() = std::move(y); }
bool MesajYakalayiciVarMi() { return static_cast<bool>(yakalayici()); }

void MesajGoster(const QString &metin, int tur)
{
    if (yakalayici()) {
        yakalayici()({MesajOlayi::Tur::Mesaj, metin, tur, {}});
        return;
    }
    TfrmUyari pencere(metin, tur);
    pencere.exec();
}

bool SoruSor(const QString &metin)
{
    if (yakalayici())
        return yakalayici()({MesajOlayi::Tur::Soru, metin, 0, {}});
    TfrmSorgu pencere(metin);
    return pencere.exec() == QDialog::Accepted;
}

void SistemHataKutusu(const QString &metin, const QString &baslik)
{
    if (yakalayici()) {
        yakalayici()({MesajOlayi::Tur::SistemKutusu, metin, 0, baslik});
        return;
    }
    QMessageBox::critical(nullptr, baslik, metin);
}
