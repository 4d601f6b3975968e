/*
 * Paints the built-in login picture onto a new pixmap of the given size: a vertical gradient, a
 * road narrowing to a horizon, a faint wheel, the program name with its subtitle, and a line at
 * the foot. Most positions are fractions of the width and height, so the motif scales with the
 * pixmap. Text sizes and offsets are fixed in pixels.
 */
#include "GirisResmi.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

// A stylised wheel: tyre, rim and five spokes.
void tekerlek(QPainter &p, QPointF merkez, qreal yaricap, const QColor &renk)
{
    p.setBrush(Qt::NoBrush);
    // Pen widths scale with the radius: 16% for the tyre, 6% for the rim and 9% for the spokes.
    p.setPen(QPen(renk, yaricap * 0.16));
    p.drawEllipse(merkez, yaricap, yaricap);
    p.setPen(QPen(renk, yaricap * 0.06));
    p.drawEllipse(merkez, yaricap * 0.62, yaricap * 0.62);
    for (int i = 0; i < 5; ++i) {
        // The spokes are 72° apart, starting straight up at 90°. The y offset is subtracted
        // because screen y grows downwards.
        const qreal aci = qDegreesToRadians(90.0 + i * 72.0);
        const QPointF uc(merkez.x() + std::cos(aci) * yaricap * 0.62, merkez.y() - std::sin(aci) * yaricap * 0.62);
        p.setPen(QPen(renk, yaricap * 0.09, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(merkez, uc);
    }
    p.setBrush(renk);
    p.setPen(Qt::NoPen);
    p.drawEllipse(merkez, yaricap * 0.14, yaricap * 0.14);
}

}

QPixmap girisResmi(int genislik, int yukseklik)
{
    // The pixmap starts unfilled; the fillRect below covers all of it.
    QPixmap resim(genislik, yukseklik);
    QPainter p(&resim);
    p.setRenderHint(QPainter::Antialiasing);

    const QColor koyuKirmizi(159, 0, 0);
    QLinearGradient zemin(0, 0, 0, yukseklik);
    zemin.setColorAt(0.0, koyuKirmizi);
    zemin.setColorAt(0.55, QColor(205, 110, 110));
    zemin.setColorAt(1.0, Qt::white);
    p.fillRect(resim.rect(), zemin);

    // A road running into the distance.
    const qreal ufuk = yukseklik * 0.58;
    QPainterPath yol;
    yol.moveTo(genislik * 0.47, ufuk);
    yol.lineTo(genislik * 0.53, ufuk);
    yol.lineTo(genislik * 0.95, yukseklik);
    yol.lineTo(genislik * 0.05, yukseklik);
    yol.closeSubpath();
    p.fillPath(yol, QColor(60, 60, 60, 70));
    p.setPen(QPen(QColor(255, 255, 255, 170), 3, Qt::DashLine));
    // The dashed centre line starts 6 px below the horizon and runs to the bottom edge.
    p.drawLine(QPointF(genislik * 0.5, ufuk + 6), QPointF(genislik * 0.5, yukseklik));

    // The wheel, faint, behind the name.
    tekerlek(p, QPointF(genislik * 0.5, yukseklik * 0.36), genislik * 0.21, QColor(255, 255, 255, 60));

    QFont baslik("DejaVu Sans", 30, QFont::Bold);
    p.setFont(baslik);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, yukseklik * 0.08, genislik, 50), Qt::AlignHCenter | Qt::AlignVCenter, "Dorvex B2B");

    QFont alt("DejaVu Sans", 11);
    p.setFont(alt);
    p.setPen(QColor(255, 235, 235));
    // The subtitle band starts 48 px below the top of the title, just under the title's 50 px
    // band.
    p.drawText(QRectF(0, yukseklik * 0.08 + 48, genislik, 24), Qt::AlignHCenter | Qt::AlignVCenter,
               QString::fromUtf8("Otomotiv Yedek Parça Sipariş Sistemi"));

    p.setPen(QPen(koyuKirmizi, 2));
    p.drawLine(QPointF(genislik * 0.2, yukseklik - 14), QPointF(genislik * 0.8, yukseklik - 14));
    return resim;
}
