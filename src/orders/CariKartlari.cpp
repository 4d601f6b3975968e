/*
 * Keeps the customer cards in a list model and paints each row as a card. CariKartModeli stores
 * the cards and serves their values through custom roles; the delegate reads those roles back into
 * a CariKarti and hands it to yerlestir. That one layout routine serves both paint, which draws,
 * and sizeHint, which passes no painter and only measures, so a row's height matches what is
 * drawn. Amounts are formatted by kartTutari and judged overdue by gecikmeVar, and both round to
 * kuruş first.
 */
#include "orders/CariKartlari.h"

#include <QAbstractItemView>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <cmath>

namespace {

constexpr int DisBosluk = 8;     // between a card and the view's edges
constexpr int AraBosluk = 4;     // above and below a card: 8 between two cards
constexpr int IcBosluk = 10;     // inside a card
constexpr int SeritGenisligi = 4; // the coloured strip on a card's left edge
constexpr int BolumAraligi = 6;  // between the blocks of a card
constexpr qreal KoseYaricapi = 6;

QColor karistir(const QColor &a, const QColor &b, qreal bOrani)
{
    const qreal aOrani = 1 - bOrani;
    return QColor::fromRgbF(float(a.redF() * aOrani + b.redF() * bOrani), float(a.greenF() * aOrani + b.greenF() * bOrani),
                            float(a.blueF() * aOrani + b.blueF() * bOrani));
}

// Scales a font in whatever unit it is set in. A point-sized font keeps fractional points; a
// pixel-sized one is rounded and kept at 1 or more, e.g. 12 px × 0.85 = 10.2 → 10 px.
QFont olcekli(QFont yazi, qreal oran)
{
    if (yazi.pointSizeF() > 0)
        yazi.setPointSizeF(yazi.pointSizeF() * oran);
    else
        yazi.setPixelSize(qMax(1, qRound(yazi.pixelSize() * oran)));
    return yazi;
}

// An amount counts as overdue only from one kuruş after rounding: 0.004 rounds to 0 and does not
// count, while 0.005 rounds to 1 and does. Zero and negative amounts never count.
bool gecikmeVar(double gecikme)
{
    return std::round(gecikme * 100.0) > 0;
}

// Cards are as wide as the view shows them.
int gorunumGenisligi(const QStyleOptionViewItem &option)
{
    if (const auto *gorunum = qobject_cast<const QAbstractItemView *>(option.widget))
        return gorunum->viewport()->width();
    return option.rect.width();
}

// Rebuilds the card from the model's roles, so the delegate works with any model that serves those
// roles.
CariKarti kartOku(const QModelIndex &index)
{
    using M = CariKartModeli;
    return {index.data(M::KodRolu).toString(), index.data(M::IsimRolu).toString(),
            index.data(M::KosulKoduRolu).toString(), index.data(M::BakiyeRolu).toDouble(),
            index.data(M::GecikmeRolu).toDouble()};
}

// The name over as many lines as it needs: broken between words, and inside a word only
// when the word alone is wider than the card. Returns the height it takes.
int sarilmisMetin(QPainter *boya, const QFont &yazi, const QString &metin, const QPoint &nokta, int genislik)
{
    QTextLayout duzen(metin, yazi);
    QTextOption secenek;
    secenek.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    duzen.setTextOption(secenek);
    duzen.beginLayout();
    qreal y = 0;
    // Each line takes the full width and sits right below the previous one; lines are created
    // until the text is used up.
    for (QTextLine satir = duzen.createLine(); satir.isValid(); satir = duzen.createLine()) {
        satir.setLineWidth(genislik);
        satir.setPosition(QPointF(0, y));
        y += satir.height();
    }
    duzen.endLayout();
    if (boya)
        duzen.draw(boya, nokta);
    // Rounded up so that fractional line heights never make the next block overlap the last line.
    return int(std::ceil(y));
}

} // namespace

QString kartTutari(double tutar)
{
    static const QLocale turkce(QLocale::Turkish, QLocale::Turkey);
    // Rounding to kuruş first lets a tiny negative such as -0.001 become exactly 0.0, so it prints
    // as 0,00 and not -0,00. As a second example, 1234.5 prints as 1.234,50.
    const double kurus = std::round(tutar * 100.0);
    return turkce.toString(kurus == 0 ? 0.0 : kurus / 100.0, 'f', 2);
}

int CariKartModeli::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_kartlar.size());
}

QVariant CariKartModeli::data(const QModelIndex &index, int role) const
{
    // An index outside the list gives an empty value instead of reading past the end.
    if (!index.isValid() || index.row() >= m_kartlar.size())
        return {};
    const CariKarti &k = m_kartlar.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case KodRolu:
        return k.kod;
    case Qt::AccessibleTextRole:
        return k.kod + QLatin1Char(' ') + k.isim;
    case IsimRolu:
        return k.isim;
    case KosulKoduRolu:
        return k.kosulKodu;
    case BakiyeRolu:
        return k.bakiye;
    case GecikmeRolu:
        return k.gecikme;
    default:
        return {};
    }
}

void CariKartModeli::doldur(QList<CariKarti> kartlar)
{
    // A full reset: attached views lose their current index and selection, which the panel's yukle
    // sets again afterwards.
    beginResetModel();
    m_kartlar = std::move(kartlar);
    endResetModel();
}

int CariKartModeli::satiri(const QString &kod) const
{
    // A linear search; with duplicate codes, the first row wins.
    for (int i = 0; i < m_kartlar.size(); ++i)
        if (m_kartlar.at(i).kod == kod)
            return i;
    return -1;
}

QColor CariKartCizici::uyariRengi()
{
    return QColor(191, 54, 12);
}

int CariKartCizici::yerlestir(QPainter *boya, const QRect &kartAlani, const QStyleOptionViewItem &option,
                              const CariKarti &kart) const
{
    const QFont baslikYazisi = olcekli(option.font, 0.85);
    QFont degerYazisi = option.font;
    degerYazisi.setBold(true);
    const QFontMetrics bm(baslikYazisi), dm(degerYazisi);
    const QPalette &renkler = option.palette;
    const QColor yaziRengi = renkler.color(QPalette::Text);
    const QColor zemin = renkler.color(QPalette::Base);
    const QColor gri = karistir(yaziRengi, zemin, 0.48);

    // The inner area leaves room for the strip plus padding on the left and for padding elsewhere.
    // yarim splits it into two columns with a padding-wide gap, e.g. a width of 220 gives two
    // 105-pixel columns and a 10-pixel gap.
    const QRect ic = kartAlani.adjusted(SeritGenisligi + IcBosluk, IcBosluk, -IcBosluk, -IcBosluk);
    const int genislik = ic.width();
    const int yarim = (genislik - IcBosluk) / 2;
    int y = ic.top();

    auto yaz = [boya](const QFont &yazi, const QColor &renk, const QRect &alan, int hiza, const QString &metin) {
        if (!boya)
            return;
        boya->setFont(yazi);
        boya->setPen(renk);
        boya->drawText(alan, hiza, metin);
    };
    const int sol = Qt::AlignLeft | Qt::AlignVCenter;
    const int sag = Qt::AlignRight | Qt::AlignVCenter;

    // Code and condition, side by side.
    yaz(baslikYazisi, gri, QRect(ic.left(), y, yarim, bm.height()), sol, QStringLiteral("Cari Kod"));
    // The x position is chosen so that the right column's right edge meets ic.right().
    yaz(baslikYazisi, gri, QRect(ic.right() - yarim + 1, y, yarim, bm.height()), sag, QStringLiteral("Koşul Kodu"));
    y += bm.height();
    yaz(degerYazisi, yaziRengi, QRect(ic.left(), y, yarim, dm.height()), sol, dm.elidedText(kart.kod, Qt::ElideRight, yarim));
    yaz(degerYazisi, yaziRengi, QRect(ic.right() - yarim + 1, y, yarim, dm.height()), sag,
        dm.elidedText(kart.kosulKodu, Qt::ElideRight, yarim));
    y += dm.height() + BolumAraligi;

    // The name, whole.
    yaz(baslikYazisi, gri, QRect(ic.left(), y, genislik, bm.height()), sol, QStringLiteral("Cari İsim"));
    y += bm.height();
    if (boya)
        boya->setPen(yaziRengi);
    // The name block is at least one value line high, even when the name lays out shorter.
    y += qMax(dm.height(), sarilmisMetin(boya, degerYazisi, kart.isim, QPoint(ic.left(), y), genislik)) + BolumAraligi;

    if (boya) {
        boya->setPen(QPen(karistir(zemin, yaziRengi, 0.12), 1));
        boya->drawLine(ic.left(), y, ic.right(), y);
    }
    y += BolumAraligi;

    // The amounts: caption on the left, value on the right of one line.
    const int satirBoyu = dm.height() + 4;
    auto tutarSatiri = [&](const QString &baslik, double tutar, bool uyari) {
        const QString metin = kartTutari(tutar);
        yaz(baslikYazisi, gri, QRect(ic.left(), y, genislik, satirBoyu), sol, baslik);
        if (uyari && boya) {
            const int rozetGenisligi = dm.horizontalAdvance(metin) + 12;
            // The badge reaches 6 px past the text on each side, into the card's padding on the
            // right, while the text stays right-aligned at ic.right(). A radius of half the row
            // height gives it round ends.
            const QRectF rozet(ic.right() + 1 - rozetGenisligi + 6, y, rozetGenisligi, satirBoyu);
            boya->setPen(Qt::NoPen);
            boya->setBrush(karistir(zemin, uyariRengi(), 0.13));
            boya->drawRoundedRect(rozet, satirBoyu / 2.0, satirBoyu / 2.0);
        }
        yaz(degerYazisi, uyari ? uyariRengi() : yaziRengi, QRect(ic.left(), y, genislik, satirBoyu), sag, metin);
        y += satirBoyu;
    };
    tutarSatiri(QStringLiteral("Bakiye"), kart.bakiye, false);
    y += 2;
    tutarSatiri(QStringLiteral("Vadesi Geçmiş"), kart.gecikme, gecikmeVar(kart.gecikme));

    // Every step above advances y whether or not it painted, so measuring and painting give the
    // same height. The bottom padding is added and the card's own top is taken off.
    return y + IcBosluk - kartAlani.top();
}

void CariKartCizici::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const CariKarti kart = kartOku(index);
    // The card sits inside the row with 8-pixel margins at the sides and 4 above and below;
    // sizeHint adds the same 2 × 4 back.
    const QRect kartAlani = option.rect.adjusted(DisBosluk, AraBosluk, -DisBosluk, -AraBosluk);
    const QPalette &renkler = option.palette;
    const QColor zemin = renkler.color(QPalette::Base);
    const QColor yazi = renkler.color(QPalette::Text);
    const QColor vurgu = renkler.color(QPalette::Highlight);
    const bool secili = option.state & QStyle::State_Selected;
    const bool uzerinde = option.state & QStyle::State_MouseOver;

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath kenar;
    // Inset by half a pixel so the 1-pixel outline lands on whole pixels instead of blurring
    // across two.
    kenar.addRoundedRect(QRectF(kartAlani).adjusted(0.5, 0.5, -0.5, -0.5), KoseYaricapi, KoseYaricapi);
    // Filled first and 1.5 px lower, so only a sliver of it shows below the card's fill.
    painter->fillPath(kenar.translated(0, 1.5), karistir(renkler.color(QPalette::Window), yazi, 0.10)); // shadow
    painter->fillPath(kenar, secili ? karistir(zemin, vurgu, 0.05) : zemin);

    // The strip tells an overdue customer at a glance.
    painter->save();
    // Clipping to the rounded outline makes the square strip follow the card's left corners.
    painter->setClipPath(kenar);
    painter->fillRect(QRect(kartAlani.left(), kartAlani.top(), SeritGenisligi, kartAlani.height()),
                      gecikmeVar(kart.gecikme) ? uyariRengi() : karistir(zemin, yazi, 0.14));
    painter->restore();

    // A selected card gets a 2-pixel highlight border. Otherwise the border blends 20 percent of
    // the text colour, or 40 percent under the mouse, which needs the hover attributes set on the
    // view.
    painter->strokePath(kenar, secili ? QPen(vurgu, 2) : QPen(karistir(zemin, yazi, uzerinde ? 0.40 : 0.20), 1));
    yerlestir(painter, kartAlani, option, kart);
    painter->restore();
}

QSize CariKartCizici::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const int genislik = gorunumGenisligi(option);
    // The width is kept at 160 or more, e.g. a 276-pixel viewport gives a 260-pixel card. The
    // rectangle's height does not matter, because yerlestir works from its top and width only.
    const QRect kartAlani(DisBosluk, AraBosluk, qMax(160, genislik - 2 * DisBosluk), 0);
    return QSize(genislik, yerlestir(nullptr, kartAlani, option, kartOku(index)) + 2 * AraBosluk);
}
