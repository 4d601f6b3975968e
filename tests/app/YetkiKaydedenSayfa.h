#pragma once
#include "session/TDataListeModul.h"

#include <QList>
#include <QWidget>

// A page that applies the rights to its own controls, as the grids do: it follows the
// session's rights and keeps every set it was given.
class YetkiKaydedenSayfa : public QWidget
{
public:
    explicit YetkiKaydedenSayfa(TDataListeModul &veri)
    {
        connect(&veri, &TDataListeModul::yetkilerYuklendi, this, [this, &veri] { alinanlar << veri.yetkiler(); });
    }
    QList<CariYetkileri> alinanlar;
};
