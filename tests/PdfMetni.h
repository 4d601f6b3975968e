#pragma once
#include <QPdfDocument>
#include <QPdfSelection>
#include <QSizeF>
#include <QString>
#include <QStringList>

// A PDF read back: the text of each page as the PDF library extracts it, and the page sizes
// in points. An unreadable file gives no pages.
//
// Where the extracted text breaks its lines is the library's guess (a page of narrow columns
// may come back a character a line), so pages are searched with all white space removed on
// both sides: icerir and kacKez.
struct PdfIcerigi
{
    QStringList sayfalar;
    QList<QSizeF> boylar;
};

inline PdfIcerigi pdfOku(const QString &dosya)
{
    PdfIcerigi icerik;
    QPdfDocument belge;
    if (belge.load(dosya) != QPdfDocument::Error::None)
        return icerik;
    for (int s = 0; s < belge.pageCount(); ++s) {
        icerik.sayfalar << belge.getAllText(s).text();
        icerik.boylar << belge.pagePointSize(s);
    }
    return icerik;
}

inline QString bitisik(const QString &metin)
{
    QString sonuc;
    sonuc.reserve(metin.size());
    for (const QChar c : metin)
        if (!c.isSpace())
            sonuc += c;
    return sonuc;
}

inline bool icerir(const QString &sayfa, const QString &aranan)
{
    return bitisik(sayfa).contains(bitisik(aranan));
}

inline qsizetype kacKez(const QString &sayfa, const QString &aranan)
{
    return bitisik(sayfa).count(bitisik(aranan));
}
