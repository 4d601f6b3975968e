/*
 * Builds icons by painting them with QPainter or loading them from the ":/icons/" resources. Cell
 * pictures are Boy by Boy in logical pixels, drawn at twice the resolution with a device pixel
 * ratio of 2. rozet paints the shared round badge. stokDurumu, muadil and kampanya map codes to
 * badges and return a null pixmap for any other code. alimSepet paints one coloured quarter per
 * flag digit. sohbet and sepet are drawn from paths on 48x48 pixmaps.
 */
#include "Simgeler.h"

#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int Boy = Simgeler::HucreBoyu;

// A round badge with a glyph, the common shape of the cell icons.
QPixmap rozet(const QColor &renk, const QString &isaret, const QColor &yaziRengi = Qt::white)
{
    const qreal oran = 2.0; // drawn at double size so it stays sharp on high-density screens
    // The pixmap has Boy*2 physical pixels but reports Boy logical size, so the drawing below uses
    // Boy units.
    QPixmap resim(int(Boy * oran), int(Boy * oran));
    resim.setDevicePixelRatio(oran);
    resim.fill(Qt::transparent);
    QPainter boya(&resim);
    boya.setRenderHint(QPainter::Antialiasing);
    // The light centre sits toward the upper left and fades to the base colour at the edge.
    QRadialGradient isik(QPointF(Boy * 0.35, Boy * 0.3), Boy * 0.8);
    isik.setColorAt(0, renk.lighter(145));
    isik.setColorAt(1, renk);
    boya.setBrush(isik);
    boya.setPen(QPen(renk.darker(135), 0.8));
    // The 0.75 inset keeps the 0.8 wide outline inside the pixmap.
    boya.drawEllipse(QRectF(0.75, 0.75, Boy - 1.5, Boy - 1.5));
    QFont yazi("DejaVu Sans");
    // Text longer than one UTF-16 unit gets the smaller 7 px font so it fits in the badge.
    yazi.setPixelSize(isaret.size() > 1 ? 7 : 10);
    yazi.setBold(true);
    boya.setFont(yazi);
    boya.setPen(yaziRengi);
    boya.drawText(QRectF(0, 0, Boy, Boy), Qt::AlignCenter, isaret);
    return resim;
}

QPixmap kaynak(const QString &ad)
{
    // Resource pictures are scaled to the cell size, keeping their aspect ratio.
    return QPixmap(":/icons/" + ad + ".png").scaled(Boy, Boy, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}
}

namespace Simgeler {

QIcon simge(const QString &ad)
{
    // Unlike kaynak, the resource is not scaled here, so the icon keeps its own sizes.
    return QIcon(":/icons/" + ad + ".png");
}

QIcon sohbet()
{
    QPixmap resim(48, 48);
    resim.fill(Qt::transparent);
    QPainter boya(&resim);
    boya.setRenderHint(QPainter::Antialiasing);
    QPainterPath balon;
    balon.addEllipse(QRectF(5, 4, 38, 36));
    QPainterPath kuyruk;
    kuyruk.moveTo(10, 31);
    kuyruk.lineTo(5, 44);
    kuyruk.lineTo(20, 38);
    kuyruk.closeSubpath();
    // The ellipse and the tail are merged into one path, so the outline is stroked once with no
    // seam where they meet.
    balon = balon.united(kuyruk);
    QLinearGradient dolgu(0, 4, 0, 44);
    dolgu.setColorAt(0, QColor(90, 215, 110));
    dolgu.setColorAt(1, QColor(30, 160, 70));
    boya.setPen(QPen(QColor(20, 120, 50), 1.5));
    boya.setBrush(dolgu);
    boya.drawPath(balon);
    boya.setPen(Qt::NoPen);
    boya.setBrush(Qt::white);
    for (int i = 0; i < 3; ++i)
        boya.drawEllipse(QPointF(15 + i * 9, 22), 3, 3);
    return QIcon(resim);
}

QIcon sepet()
{
    QPixmap resim(48, 48);
    resim.fill(Qt::transparent);
    QPainter boya(&resim);
    boya.setRenderHint(QPainter::Antialiasing);
    QPainterPath govde;
    // This open path, for the handle and frame, is stroked only. It is drawn after the basket so
    // its thick line lies over the basket's lower edge.
    govde.moveTo(4, 8);
    govde.lineTo(11, 8);
    govde.lineTo(16, 32);
    govde.lineTo(39, 32);
    QPainterPath kasa;
    kasa.moveTo(12.5, 14);
    kasa.lineTo(44, 14);
    kasa.lineTo(40, 27);
    kasa.lineTo(15, 27);
    kasa.closeSubpath();
    QLinearGradient dolgu(0, 14, 0, 27);
    dolgu.setColorAt(0, QColor(255, 214, 120));
    dolgu.setColorAt(1, QColor(230, 140, 30));
    boya.setPen(QPen(QColor(70, 70, 70), 1.5));
    boya.setBrush(dolgu);
    boya.drawPath(kasa);
    boya.setPen(QPen(QColor(60, 60, 60), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    boya.setBrush(Qt::NoBrush);
    boya.drawPath(govde);
    boya.setPen(QPen(QColor(60, 60, 60), 1.5));
    boya.setBrush(QColor(90, 90, 90));
    // The wheels sit under the frame line that ends at y 32.
    boya.drawEllipse(QPointF(19, 39), 3.5, 3.5);
    boya.drawEllipse(QPointF(36, 39), 3.5, 3.5);
    return QIcon(resim);
}

QPixmap stokDurumu(const QString &kod)
{
    struct Durum { const char *kod; QColor renk; const char *isaret; };
    static const Durum durumlar[] = {
        {"1VAR", QColor(46, 160, 67), "\u2713"},   // in stock
        {"2KRT", QColor(240, 150, 20), "!"},       // critical quantity
        {"3YOL", QColor(40, 110, 200), "\u2192"},  // on its way from the supplier
        {"3ARA", QColor(130, 70, 180), "?"},       // ask the distributor
        {"3MAL", QColor(0, 150, 150), "\u21E9"},   // being received into stock
        {"3TOP", QColor(90, 110, 140), "F"},       // available at the factory
        {"4SU", QColor(200, 170, 0), "S"},         // supplied on order
        {"5YOK", QColor(200, 30, 30), "\u2715"},   // not in stock
    };
    // Codes must match exactly; an unknown code gives a null pixmap.
    for (const Durum &d : durumlar)
        if (kod == QLatin1String(d.kod))
            return rozet(d.renk, QString::fromUtf8(d.isaret));
    return {};
}

QPixmap alimSepet(const QString &kombinasyon)
{
    static const QColor renkler[] = {QColor(46, 160, 67), QColor(150, 170, 60), QColor(40, 110, 200),
                                     QColor(240, 130, 20)};
    if (kombinasyon.isEmpty())
        return {};
    for (int i = 0; i < kombinasyon.size(); ++i) {
        const int rakam = kombinasyon[i].digitValue();
        // Each digit must be 1 to 4 and greater than the one before. "134" passes, while "31",
        // "115", "5" or any non-digit give a null pixmap.
        if (rakam < 1 || rakam > 4 || (i > 0 && rakam <= kombinasyon[i - 1].digitValue()))
            return {};
    }
    // One coloured quarter per flag, so every combination has its own picture.
    const qreal oran = 2.0;
    QPixmap resim(int(Boy * oran), int(Boy * oran));
    resim.setDevicePixelRatio(oran);
    resim.fill(Qt::transparent);
    QPainter boya(&resim);
    boya.setRenderHint(QPainter::Antialiasing);
    const QRectF daire(1, 1, Boy - 2, Boy - 2);
    boya.setPen(Qt::NoPen);
    // The grey disc shows through where a quarter's flag is absent.
    boya.setBrush(QColor(225, 225, 225));
    boya.drawEllipse(daire);
    for (const QChar c : kombinasyon) {
        const int rakam = c.digitValue();
        boya.setBrush(renkler[rakam - 1]);
        // Angles are in sixteenths of a degree, counted from three o'clock, and the negative span
        // runs clockwise. Digit 1 fills the top-right quarter (90° to 0°), 2 the bottom-right, 3
        // the bottom-left and 4 the top-left.
        boya.drawPie(daire, (90 - (rakam - 1) * 90) * 16, -90 * 16);
    }
    // The outline is drawn last, over the quarter edges.
    boya.setPen(QPen(QColor(80, 80, 80), 0.8));
    boya.setBrush(Qt::NoBrush);
    boya.drawEllipse(daire);
    return resim;
}

QPixmap muadil(int deger)
{
    // 1 gives a green badge and 2 a grey one; any other value gives no picture.
    if (deger == 1)
        return rozet(QColor(46, 160, 67), "M");
    if (deger == 2)
        return rozet(QColor(150, 150, 150), "M");
    return {};
}

QPixmap kampanya(int deger)
{
    // 1 gives a red "N" badge and 2 an orange "%" one; other values give no picture.
    if (deger == 1)
        return rozet(QColor(210, 40, 40), "N");
    if (deger == 2)
        return rozet(QColor(230, 90, 20), "%");
    return {};
}

QPixmap kampanyaAciklama() { return rozet(QColor(255, 200, 40), "K", QColor(90, 50, 0)); }
QPixmap tamamlayici() { return rozet(QColor(40, 110, 200), "T"); }
// Same colour and letter as the "3TOP" stock badge.
QPixmap fabrikaStok() { return rozet(QColor(90, 110, 140), "F"); }
QPixmap resim() { return kaynak("emblem-photos"); }
QPixmap stokNotu() { return kaynak("accessories-text-editor"); }
QPixmap yazdir() { return kaynak("document-print"); }
}
