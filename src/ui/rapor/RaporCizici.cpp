/*
 * Lays a report definition and its data out into pages, then paints those pages on a PDF file, a
 * printer or a preview painter. The Yerlesim constructor walks the bands once and records, for
 * each page, an ordered list of places (which band, at what y, which row). sayfaCiz replays one
 * page's list with the painter in millimetres, so the page count is settled before any "page /
 * count" text is drawn. Painting runs from band to item to metinCiz, which switches to a
 * tenth-of-a-millimetre scale for text. pdfYaz and yazdir only prepare the device, and
 * sayfalariCiz scales device dots to millimetres for each page.
 */
#include "RaporCizici.h"

#include "RaporBicimi.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <cmath>

namespace rapor {
namespace {

// Text is drawn in tenths of a millimetre: a font's pixel size is a whole number, and whole
// millimetres would round 9 points to 3 mm.
constexpr double MetinOlcegi = 10;
// Applied on both sides, so a cell's text is 1.6 mm narrower than its column.
constexpr double HucreBoslugu = 0.8; // mm between a cell's edge and its text
// Points per millimetre.
constexpr double MmBasinaNokta = 72.0 / 25.4;

QFont yaziTipi(double punto, bool kalin)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    // For 9 pt: 9 / 2.835 = 3.175 mm, times 10 gives 31.75, rounded to 32 units (3.2 mm). The
    // floor of 1 keeps tiny sizes from becoming 0.
    f.setPixelSize(std::max(1, int(std::lround(punto / MmBasinaNokta * MetinOlcegi))));
    f.setBold(kalin);
    // The text is sized by the painter's scale rather than in device pixels, so hinting is turned
    // off.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// One line of text in a box. Text too long for it is cut short with an ellipsis, so that a long
// description never runs over the next column; a number is drawn smaller instead, down to
// EnKucukOran of its size, since a number cut short would be a wrong number.
constexpr double EnKucukOran = 0.6;

void metinCiz(QPainter &ressam, const QRectF &kutuMm, const QString &metin, double punto, bool kalin,
              Qt::Alignment hiza, bool sayi = false)
{
    // Empty text or a box of no width draws nothing and leaves the painter untouched.
    if (metin.isEmpty() || kutuMm.width() <= 0)
        return;
    ressam.save();
    // The scale lives between save() and restore(), so the caller's millimetre transform comes
    // back unchanged.
    ressam.scale(1 / MetinOlcegi, 1 / MetinOlcegi);
    const QRectF kutu(kutuMm.x() * MetinOlcegi, kutuMm.y() * MetinOlcegi, kutuMm.width() * MetinOlcegi,
                      kutuMm.height() * MetinOlcegi);
    QFont f = yaziTipi(punto, kalin);
    if (sayi) {
        // From 32 units, the floor is int(19.2) = 19. The size drops one unit at a time until the
        // text fits or reaches 19. Text that is still too wide is then elided below, like any
        // other text.
        const int enKucuk = std::max(1, int(f.pixelSize() * EnKucukOran));
        while (f.pixelSize() > enKucuk && QFontMetricsF(f).horizontalAdvance(metin) > kutu.width())
            f.setPixelSize(f.pixelSize() - 1);
    }
    ressam.setFont(f);
    // Text that fits comes back unchanged.
    const QString sigan = QFontMetricsF(f).elidedText(metin, Qt::ElideRight, kutu.width());
    ressam.drawText(kutu, int(hiza) | Qt::TextSingleLine, sigan);
    ressam.restore();
}

// Whether a field prints a number (and so is shrunk rather than cut when too wide).
bool sayiMi(const QVariant &deger, const QString &bicim)
{
    // Any '%' format counts as a number, even when the value is numeric text.
    if (bicim.startsWith(QLatin1Char('%')))
        return true;
    const int tur = deger.typeId();
    return tur == QMetaType::Double || tur == QMetaType::Float || tur == QMetaType::Int || tur == QMetaType::LongLong
           || tur == QMetaType::UInt || tur == QMetaType::ULongLong;
}

QSizeF kagitBoyu(Kagit kagit)
{
    // Width by height in millimetres. Any Kagit other than A5Yatay gets A4 portrait.
    return kagit == Kagit::A5Yatay ? QSizeF(210, 148) : QSizeF(210, 297);
}

QPageLayout sayfaDuzeni(Kagit kagit)
{
    // Zero margins, so device coordinates start at the paper's corner, as the layout's millimetres
    // do.
    return kagit == Kagit::A5Yatay
               ? QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF())
               : QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
}

// Pages ilk..son (0-based, inclusive), one after the other on the device.
void sayfalariCiz(const Yerlesim &yerlesim, QPainter &ressam, QPagedPaintDevice &cihaz, double dpi, int ilk,
                  int son)
{
    // The device already stands on a fresh page, so newPage() comes only between pages.
    for (int s = ilk; s <= son; ++s) {
        if (s > ilk)
            cihaz.newPage();
        ressam.save();
        // Dots per millimetre: at 300 dpi, about 11.81.
        ressam.scale(dpi / 25.4, dpi / 25.4);
        yerlesim.sayfaCiz(ressam, s);
        ressam.restore();
    }
}

} // namespace

// The constructor fixes every place in advance. It opens a page, then for each data row and
// finally the summary it checks the room left and breaks to a new page when needed. The definition
// and data are held by value, so later changes to the caller's copies do not reach the layout.
Yerlesim::Yerlesim(const Tanim &tanim, const Veri &veri) : m_tanim(tanim), m_veri(veri)
{
    const double ust = m_tanim.kenarlar.top();
    // The lowest y a flowing band may reach; the footer's height is kept free. A4 with 10 mm
    // margins and an 8 mm footer gives 297 - 10 - 8 = 279.
    const double alt = kagitMm().height() - m_tanim.kenarlar.bottom() - m_tanim.sayfaAltligi.yukseklik;
    double y = 0;
    bool bos = true; // nothing but the bands every page repeats on the current page

    // Opens a page and places the bands that every page repeats. The report title goes only on the
    // first page, the one whose size just became 1.
    const auto yeniSayfa = [&] {
        m_sayfalar.append(QList<Yer>());
        y = ust;
        if (m_sayfalar.size() == 1 && m_tanim.raporBasligi.yukseklik > 0) {
            m_sayfalar.last().append({Parca::RaporBasligi, y});
            y += m_tanim.raporBasligi.yukseklik;
        }
        if (m_tanim.sayfaBasligi.yukseklik > 0) {
            m_sayfalar.last().append({Parca::SayfaBasligi, y});
            y += m_tanim.sayfaBasligi.yukseklik;
        }
        // Column heads exist only when there are columns, matching the data band below.
        if (!m_tanim.kolonlar.isEmpty()) {
            m_sayfalar.last().append({Parca::KolonBasligi, y});
            y += m_tanim.kolonBasligiYuksekligi;
        }
        bos = true;
    };
    // A band that does not fit goes to the next page, unless the page holds nothing of its
    // own yet (a band taller than a page is cut rather than chased from page to page).
    const auto yerAc = [&](double yukseklik) {
        // The 1e-6 absorbs rounding in summed heights. A4, 10 mm margins, no title bands or
        // footer, 6 mm heads and 5 mm rows: rows start at y = 16, and row n fits while 16 + 5n + 5
        // <= 287, giving 54 rows a page.
        if (y + yukseklik > alt + 1e-6 && !bos)
            yeniSayfa();
        bos = false;
    };

    // There is always at least one page, even with no rows and no summary.
    yeniSayfa();
    // Without columns the rows are not placed at all.
    if (!m_tanim.kolonlar.isEmpty()) {
        for (int i = 0; i < m_veri.satirlar.size(); ++i) {
            yerAc(m_tanim.satirYuksekligi);
            m_sayfalar.last().append({Parca::Satir, y, i});
            y += m_tanim.satirYuksekligi;
        }
    }
    // The summary comes once, after the last row. If it does not fit, it moves to a new page with
    // only the repeated bands above it.
    if (m_tanim.ozet.yukseklik > 0) {
        yerAc(m_tanim.ozet.yukseklik);
        m_sayfalar.last().append({Parca::Ozet, y});
        y += m_tanim.ozet.yukseklik;
    }
}

QSizeF Yerlesim::kagitMm() const
{
    return kagitBoyu(m_tanim.kagit);
}

double Yerlesim::kolonSol(int kolon) const
{
    // Adds the widths of the columns before kolon. An index past the last column gives the data
    // band's right edge, which is how kolonSol(size) is used.
    double x = m_tanim.kenarlar.left();
    for (int i = 0; i < kolon && i < m_tanim.kolonlar.size(); ++i)
        x += m_tanim.kolonlar[i].genislik;
    return x;
}

QVariant Yerlesim::ogeDegeri(const Oge &oge, const QString &alan) const
{
    return (oge.kaynak == Kaynak::Ana ? m_veri.ana : m_veri.degiskenler).value(alan);
}

QString Yerlesim::ogeMetni(const Oge &oge, int sayfa) const
{
    // Pages count from 1 here. "Sayfa %1 / %2" on the third of five pages prints "Sayfa 3 / 5".
    if (oge.tur == Oge::Tur::SayfaNumarasi)
        return oge.metin.arg(sayfa + 1).arg(sayfaSayisi());
    QStringList degerler;
    for (const QString &alan : oge.alanlar)
        degerler << bicimle(ogeDegeri(oge, alan), oge.bicim);
    // The label comes first, then each field's text joined by ayirac. An item with no fields
    // prints only its label.
    return oge.metin + degerler.join(oge.ayirac);
}

void Yerlesim::bantCiz(QPainter &ressam, const Bant &bant, double y, int sayfa) const
{
    // The fill spans the printable width, not only the columns.
    const double genislik = kagitMm().width() - m_tanim.kenarlar.left() - m_tanim.kenarlar.right();
    if (bant.dolgu.isValid())
        ressam.fillRect(QRectF(m_tanim.kenarlar.left(), y, genislik, bant.yukseklik), bant.dolgu);
    if (bant.ustCizgi) {
        ressam.save();
        ressam.setPen(QPen(Qt::black, 0.25));
        // The rule spans the columns when there are any, otherwise the full printable width.
        const double sag = m_tanim.kolonlar.isEmpty() ? m_tanim.kenarlar.left() + genislik
                                                      : kolonSol(int(m_tanim.kolonlar.size()));
        ressam.drawLine(QPointF(m_tanim.kenarlar.left(), y), QPointF(sag, y));
        ressam.restore();
    }
    for (const Oge &oge : bant.ogeler) {
        // kutu is relative to the band's top-left corner. An item tied to a valid column then
        // takes that cell's left edge and inner width.
        QRectF kutu = oge.kutu.translated(m_tanim.kenarlar.left(), y);
        if (oge.kolon >= 0 && oge.kolon < m_tanim.kolonlar.size()) {
            kutu.setLeft(kolonSol(oge.kolon) + HucreBoslugu);
            kutu.setWidth(m_tanim.kolonlar[oge.kolon].genislik - 2 * HucreBoslugu);
        }
        // Only an item that is nothing but a single field shrinks. An item with a label, or with
        // several fields, is elided instead.
        const bool sayi = oge.tur == Oge::Tur::Metin && oge.metin.isEmpty() && oge.alanlar.size() == 1
                          && sayiMi(ogeDegeri(oge, oge.alanlar.constFirst()), oge.bicim);
        metinCiz(ressam, kutu, ogeMetni(oge, sayfa), oge.punto, oge.kalin, oge.hiza, sayi);
    }
}

void Yerlesim::kolonBasligiCiz(QPainter &ressam, double y) const
{
    const double sol = m_tanim.kenarlar.left();
    // The strip is as wide as the columns together, not the printable width.
    const QRectF serit(sol, y, kolonSol(int(m_tanim.kolonlar.size())) - sol, m_tanim.kolonBasligiYuksekligi);
    ressam.fillRect(serit, m_tanim.kolonBasligiDolgu);
    ressam.save();
    ressam.setPen(QPen(QColor(0x9A, 0x9A, 0x9A), 0.2));
    ressam.drawRect(serit);
    ressam.restore();
    for (int k = 0; k < m_tanim.kolonlar.size(); ++k) {
        const Kolon &kolon = m_tanim.kolonlar[k];
        const QRectF kutu(kolonSol(k) + HucreBoslugu, y, kolon.genislik - 2 * HucreBoslugu, serit.height());
        // The column's horizontal alignment is kept; vertical alignment is always centred.
        metinCiz(ressam, kutu, kolon.baslik, m_tanim.kolonBasligiPunto, true,
                 (kolon.hiza & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
    }
}

void Yerlesim::satirCiz(QPainter &ressam, double y, int satir) const
{
    // satir is an index recorded by the constructor, so it is within satirlar.
    const QVariantMap &kayit = m_veri.satirlar.at(satir);
    for (int k = 0; k < m_tanim.kolonlar.size(); ++k) {
        const Kolon &kolon = m_tanim.kolonlar[k];
        const QRectF kutu(kolonSol(k) + HucreBoslugu, y, kolon.genislik - 2 * HucreBoslugu,
                          m_tanim.satirYuksekligi);
        const QVariant deger = kayit.value(kolon.alan);
        // Whether to shrink is decided per value and format, so a text cell in a numeric column
        // still elides.
        metinCiz(ressam, kutu, bicimle(deger, kolon.bicim), m_tanim.satirPunto, false,
                 (kolon.hiza & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter, sayiMi(deger, kolon.bicim));
    }
    const double sol = m_tanim.kenarlar.left();
    const double alt = y + m_tanim.satirYuksekligi;
    ressam.save();
    ressam.setPen(QPen(QColor(0xD8, 0xD8, 0xD8), 0.15));
    // A thin rule under each row, across the columns only.
    ressam.drawLine(QPointF(sol, alt), QPointF(kolonSol(int(m_tanim.kolonlar.size())), alt));
    ressam.restore();
}

void Yerlesim::sayfaCiz(QPainter &ressam, int sayfa) const
{
    // A page outside 0..count-1 paints nothing.
    if (sayfa < 0 || sayfa >= sayfaSayisi())
        return;
    ressam.save();
    ressam.setRenderHint(QPainter::Antialiasing);
    ressam.setRenderHint(QPainter::TextAntialiasing);
    ressam.setPen(Qt::black);
    for (const Yer &yer : m_sayfalar[sayfa]) {
        switch (yer.parca) {
        case Parca::RaporBasligi:
            bantCiz(ressam, m_tanim.raporBasligi, yer.y, sayfa);
            break;
        case Parca::SayfaBasligi:
            bantCiz(ressam, m_tanim.sayfaBasligi, yer.y, sayfa);
            break;
        case Parca::KolonBasligi:
            kolonBasligiCiz(ressam, yer.y);
            break;
        case Parca::Satir:
            satirCiz(ressam, yer.y, yer.satir);
            break;
        case Parca::Ozet:
            bantCiz(ressam, m_tanim.ozet, yer.y, sayfa);
            break;
        }
    }
    // The footer is not in m_sayfalar; it is drawn at a fixed y on every page. That y is the
    // constructor's limit alt, so flowing bands end above it.
    if (m_tanim.sayfaAltligi.yukseklik > 0)
        bantCiz(ressam, m_tanim.sayfaAltligi,
                kagitMm().height() - m_tanim.kenarlar.bottom() - m_tanim.sayfaAltligi.yukseklik, sayfa);
    ressam.restore();
}

bool pdfYaz(const Tanim &tanim, const Veri &veri, const QString &dosya, QString *hata)
{
    // Lays the report out afresh, then writes it.
    return pdfYaz(Yerlesim(tanim, veri), dosya, hata);
}

bool pdfYaz(const Yerlesim &yerlesim, const QString &dosya, QString *hata)
{
    const auto hataVer = [hata](const QString &metin) {
        if (hata)
            *hata = metin;
        return false;
    };
    const Tanim &tanim = yerlesim.tanim();
    // QSaveFile writes to a temporary file and puts it in place only on commit(). Returning before
    // commit() discards the temporary file.
    QSaveFile cikti(dosya);
    if (!cikti.open(QIODevice::WriteOnly))
        return hataVer(cikti.errorString());
    {
        // The inner scope ends the painter and destroys the writer before commit(), so the whole
        // PDF is written before the file is put in place.
        QPdfWriter yazici(&cikti);
        yazici.setTitle(tanim.baslik);
        yazici.setCreator(QStringLiteral("Dorvex B2B"));
        // sayfalariCiz reads this back, giving 300 / 25.4 dots per millimetre.
        yazici.setResolution(300);
        yazici.setPageLayout(sayfaDuzeni(tanim.kagit));
        QPainter ressam;
        if (!ressam.begin(&yazici))
            return hataVer(QStringLiteral("PDF dosyası oluşturulamadı: %1").arg(QFileInfo(dosya).fileName()));
        // Every page, from 0 to the last.
        sayfalariCiz(yerlesim, ressam, yazici, yazici.resolution(), 0, yerlesim.sayfaSayisi() - 1);
        ressam.end();
    }
    if (!cikti.commit())
        return hataVer(cikti.errorString());
    return true;
}

bool yazdir(const Yerlesim &yerlesim, QPrinter &yazici)
{
    // Full page, so the painter's origin is the paper's corner, as sayfaCiz expects.
    yazici.setFullPage(true);
    yazici.setPageLayout(sayfaDuzeni(yerlesim.tanim().kagit));
    yazici.setDocName(yerlesim.tanim().baslik);
    // A page range chosen in the print dialog (0 there: from the first, to the last).
    const int ilk = std::max(1, yazici.fromPage()) - 1;
    const int son = yazici.toPage() > 0 ? std::min(yazici.toPage(), yerlesim.sayfaSayisi()) - 1
                                         : yerlesim.sayfaSayisi() - 1;
    // For example, a start page past the last page: nothing is printed.
    if (ilk > son)
        return false;
    QPainter ressam;
    if (!ressam.begin(&yazici))
        return false;
    sayfalariCiz(yerlesim, ressam, yazici, yazici.resolution(), ilk, son);
    return ressam.end();
}

bool yazdirmaPenceresiyleYazdir(const Tanim &tanim, const Veri &veri, QWidget *ebeveyn)
{
    return yazdirmaPenceresiyleYazdir(Yerlesim(tanim, veri), ebeveyn);
}

bool yazdirmaPenceresiyleYazdir(const Yerlesim &yerlesim, QWidget *ebeveyn)
{
    QPrinter yazici(QPrinter::HighResolution);
    yazici.setPageLayout(sayfaDuzeni(yerlesim.tanim().kagit));
    // 0 to 0 means no range, so the dialog opens set to all pages.
    yazici.setFromTo(0, 0);
    QPrintDialog pencere(&yazici, ebeveyn);
    // Limits the page range to the laid-out pages.
    pencere.setMinMax(1, yerlesim.sayfaSayisi());
    pencere.setWindowTitle(QStringLiteral("Yazdır"));
    if (pencere.exec() != QDialog::Accepted)
        return false;
    return yazdir(yerlesim, yazici);
}

} // namespace rapor
