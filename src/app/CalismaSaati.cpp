#include "CalismaSaati.h"

#include <QTimer>

CalismaSaati::CalismaSaati(QWidget *parent) : QLabel(parent), m_saat(new QTimer(this))
{
    setObjectName("tmrAktif");
    setToolTip("Çalışma süresi");
    setAlignment(Qt::AlignCenter);
    setMinimumWidth(70);
    m_saat->setInterval(1000);
    connect(m_saat, &QTimer::timeout, this, [this] {
        ++m_saniye;
        yaz();
    });
    yaz();
}

void CalismaSaati::baslat() { m_saat->start(); }
void CalismaSaati::durdur() { m_saat->stop(); }
bool CalismaSaati::calisiyor() const { return m_saat->isActive(); }

void CalismaSaati::yaz()
{
    setText(QString("%1:%2:%3")
                .arg(m_saniye / 3600, 2, 10, QChar('0'))
                .arg(m_saniye / 60 % 60, 2, 10, QChar('0'))
                .arg(m_saniye % 60, 2, 10, QChar('0')));
}
