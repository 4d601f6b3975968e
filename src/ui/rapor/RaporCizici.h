#pragma once
#include "RaporTanimi.h"
#include "RaporVerisi.h"

#include <QList>
#include <QSizeF>

class QPainter;
class QPrinter;
class QWidget;

namespace rapor {

// A report laid out into pages: which band goes where on which page. Laying out comes first so
// that the page count is known when the first page's "Sayfa 1 / N" is painted.
class Yerlesim
{
public:
    Yerlesim(const Tanim &tanim, const Veri &veri);

    int sayfaSayisi() const { return int(m_sayfalar.size()); }
    // The paper in millimetres, as the report is oriented.
    QSizeF kagitMm() const;
    // Paints one page (0-based); the painter's unit is one millimetre from the paper's corner.
    void sayfaCiz(QPainter &ressam, int sayfa) const;

    const Tanim &tanim() const { return m_tanim; }
    const Veri &veri() const { return m_veri; }

private:
    enum class Parca { RaporBasligi, SayfaBasligi, KolonBasligi, Satir, Ozet };
    struct Yer
    {
        Parca parca;
        double y;
        int satir = -1;
    };

    void bantCiz(QPainter &ressam, const Bant &bant, double y, int sayfa) const;
    void kolonBasligiCiz(QPainter &ressam, double y) const;
    void satirCiz(QPainter &ressam, double y, int satir) const;
    QVariant ogeDegeri(const Oge &oge, const QString &alan) const;
    QString ogeMetni(const Oge &oge, int sayfa) const;
    double kolonSol(int kolon) const;

    Tanim m_tanim;
    Veri m_veri;
    QList<QList<Yer>> m_sayfalar;
};

// Writes the report as a PDF file, all or nothing: a failure leaves no half-written file (nor
// touches an existing one) and says why in hata.
bool pdfYaz(const Tanim &tanim, const Veri &veri, const QString &dosya, QString *hata = nullptr);
bool pdfYaz(const Yerlesim &yerlesim, const QString &dosya, QString *hata = nullptr);

// Prints on a printer already chosen; the paper and orientation are the report's.
bool yazdir(const Yerlesim &yerlesim, QPrinter &yazici);
// Asks for a printer with the print dialog, then prints; false when cancelled or failed.
bool yazdirmaPenceresiyleYazdir(const Tanim &tanim, const Veri &veri, QWidget *ebeveyn);
bool yazdirmaPenceresiyleYazdir(const Yerlesim &yerlesim, QWidget *ebeveyn);

} // namespace rapor
