#pragma once
#include "RaporCizici.h"

#include <QDialog>

class QLabel;
class QScrollArea;
class QToolButton;

namespace rapor {

// The report's preview window: one page at a time as a picture, zoom in and out or to the
// window's width, page by page, and from here print or save as PDF.
//
// Object names: "btnIlkSayfa", "btnOncekiSayfa", "lblSayfa" ("n / N"), "btnSonrakiSayfa",
// "btnSonSayfa", "btnKucult", "btnBuyut", "btnSayfaGenisligi", "lblOlcek", "btnYazdir",
// "btnPdfKaydet", the page picture "lblSayfaResmi" in "scrSayfa". Keys: Ctrl+P print, Ctrl+S save,
// Ctrl++ and Ctrl+- zoom, Ctrl+PgUp/PgDn the previous and next page, Ctrl+Home/End the first and last.
class RaporOnizleme : public QDialog
{
    Q_OBJECT
public:
    RaporOnizleme(const Tanim &tanim, const Veri &veri, QWidget *parent = nullptr);

    int sayfa() const { return m_sayfa; } // 0-based
    int sayfaSayisi() const { return m_yerlesim.sayfaSayisi(); }
    double olcek() const { return m_olcek; } // 1: the paper at its real size on a 96 dpi screen

public slots:
    void sayfayaGit(int sayfa);
    void ilkSayfa() { sayfayaGit(0); }
    void oncekiSayfa() { sayfayaGit(m_sayfa - 1); }
    void sonrakiSayfa() { sayfayaGit(m_sayfa + 1); }
    void sonSayfa() { sayfayaGit(sayfaSayisi() - 1); }
    void buyut();
    void kucult();
    void sayfaGenisligi();
    // "Yazdır": the print dialog, then the printer.
    void yazdir();
    // "PDF olarak kaydet": asks for a file, then writes it.
    void pdfKaydet();
    // Writes the PDF to the given file; a failure is shown to the user. Answers whether written.
    bool pdfOlarakKaydet(const QString &dosya);

protected:
    void resizeEvent(QResizeEvent *olay) override;
    void showEvent(QShowEvent *olay) override;

private:
    void olcekAyarla(double olcek);
    void ciz();
    double sayfaGenisligineOlcek() const;

    Yerlesim m_yerlesim;
    int m_sayfa = 0;
    double m_olcek = 1;
    bool m_genislikeUy = true; // follows the window's width until the user zooms

    QScrollArea *m_kaydirma;
    QLabel *m_resim;
    QLabel *m_lblSayfa;
    QLabel *m_lblOlcek;
    QToolButton *m_btnIlk;
    QToolButton *m_btnOnceki;
    QToolButton *m_btnSonraki;
    QToolButton *m_btnSon;
};

} // namespace rapor
