#include "Kaynaklar.h"

#include <QFile>
#include <stdexcept>

QByteArray GetResourceAsPointer(const QString &resName)
{
    QFile kaynak(":/kaynak/" + resName);
    if (!kaynak.open(QIODevice::ReadOnly))
        throw std::runtime_error(QString("Kaynak bulunamadı: %1").arg(resName).toStdString());
    return kaynak.readAll();
}

QPixmap PNGLoadImage(const QByteArray &veri)
{
    QPixmap resim;
    if (!resim.loadFromData(veri, "PNG"))
        return QPixmap();
    return resim;
}

void KaynaklariYukle()
{
    // The resources live in the static widgets library; their registration must be pulled in.
    Q_INIT_RESOURCE(dorvex);
}
