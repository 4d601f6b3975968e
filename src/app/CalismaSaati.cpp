/*
 * Shows the shared CalismaSuresi's seconds as a zero-padded "hh:mm:ss" label that is redrawn on
 * each degisti signal; starting, stopping and reading all pass straight through to that shared
 * counter.
 */
#include "CalismaSaati.h"

#include "session/CalismaSuresi.h"

CalismaSaati::CalismaSaati(CalismaSuresi &sure, QWidget *parent) : QLabel(parent), m_sure(sure)
{
    setObjectName("tmrAktif");
    setToolTip("Çalışma süresi");
    setAlignment(Qt::AlignCenter);
    setMinimumWidth(70);
    connect(&m_sure, &CalismaSuresi::degisti, this, &CalismaSaati::yaz);
    yaz(m_sure.saniye());
}

void CalismaSaati::baslat() { m_sure.baslat(); }
void CalismaSaati::durdur() { m_sure.durdur(); }
bool CalismaSaati::calisiyor() const { return m_sure.calisiyor(); }
int CalismaSaati::saniye() const { return m_sure.saniye(); }

void CalismaSaati::yaz(int saniye)
{
    // Hours do not wrap at 24: 90061 seconds shows as 25:01:01.
    setText(QString("%1:%2:%3")
                .arg(saniye / 3600, 2, 10, QChar('0'))
                .arg(saniye / 60 % 60, 2, 10, QChar('0'))
                .arg(saniye % 60, 2, 10, QChar('0')));
}
