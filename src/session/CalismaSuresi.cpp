/*
 * Counts seconds with a one-second QTimer; each tick goes through ayarla, so ticks and set counts
 * both emit degisti.
 */
#include "session/CalismaSuresi.h"

#include <QTimer>

CalismaSuresi::CalismaSuresi(QObject *parent) : QObject(parent), m_saat(new QTimer(this))
{
    m_saat->setInterval(1000);
    // A tick continues from whatever ayarla last set.
    connect(m_saat, &QTimer::timeout, this, [this] { ayarla(m_saniye + 1); });
}

void CalismaSuresi::baslat() { m_saat->start(); }
void CalismaSuresi::durdur() { m_saat->stop(); }
bool CalismaSuresi::calisiyor() const { return m_saat->isActive(); }

void CalismaSuresi::ayarla(int saniye)
{
    m_saniye = saniye;
    emit degisti(m_saniye);
}
