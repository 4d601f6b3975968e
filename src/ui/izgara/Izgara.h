#pragma once
#include "ui/izgara/IzgaraKolonu.h"
#include "ui/izgara/IzgaraToplami.h"

#include <QWidget>
#include <functional>

class IzgaraAltBilgi;
class IzgaraModeli;
class PropertiesStore;
class QAction;
class QTableView;

// The program's data grid: a read-only table view over an IzgaraModeli (rows read on demand)
// with a footer row of summaries under it. Whole rows are selected one at a time; the
// header is 25 pixels high and not movable; rows alternate the palette's base colours.
// Give the view (gorunum()) the grid view's object name, e.g. "grdAramaView": tests, the
// stored layout and the Excel exporter find it by that name.
//
//     auto *izgara = new Izgara(this);
//     izgara->gorunum()->setObjectName("grdIrsaliyeView");
//     KolonEkle(*izgara, "Tarih", "TARIH", 100);
//     ToplamEkle(*izgara, "GENELTOPLAM", "Toplam", ToplamTuru::Toplam, "#,###.##");
//     izgara->model()->ac(std::move(sorgu));
class Izgara : public QWidget
{
    Q_OBJECT
public:
    using ExcelAktarici = std::function<void(QTableView *gorunum)>;

    explicit Izgara(QWidget *parent = nullptr);

    QTableView *gorunum() const { return m_gorunum; }
    IzgaraModeli *model() const { return m_model; }
    IzgaraAltBilgi *altBilgi() const { return m_altBilgi; }

    // Adds the column to the model and gives it its width and visibility in the view.
    int kolonEkle(const IzgaraKolonu &kolon);
    // Shows or hides the columns of a field (any case); false when the grid has none.
    bool setKolonGorunur(const QString &alan, bool gorunur);
    // Adds a footer summary; the footer shows from the first one on.
    void toplamEkle(const ToplamOgesi &oge);
    // Sorting by a click on a header (which reads every row first); off by default.
    void setSiralanabilir(bool siralanabilir);

    // The grid's context-menu item "Excel'e Aktar", created on the first call: it hands the
    // view to the program's Excel exporter.
    QAction *excelAktarEkle();
    // The exporter behind every grid's "Excel'e Aktar" (set once by the program).
    static void setExcelAktarici(ExcelAktarici aktarici);

    // The view's column widths (and with gorunurluklerle their visibility) in the stored
    // window layout.
    void duzenDeposunaEkle(PropertiesStore &depo, bool gorunurluklerle = false);

private:
    static ExcelAktarici &excelAktarici();

    QTableView *m_gorunum;
    IzgaraModeli *m_model;
    IzgaraAltBilgi *m_altBilgi;
    QAction *m_excelAktar = nullptr;
};
