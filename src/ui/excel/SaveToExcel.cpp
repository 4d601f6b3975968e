/*
 * Both entry points run through aktar, which exports the view's model from its root index behind a
 * progress window. SaveToExcel first asks for a file name through the replaceable chooser or the
 * save dialog. Failures are shown to the user; a cancel returns false without a message.
 */
#include "ui/excel/SaveToExcel.h"

#include "common/Mesajlar.h"
#include "ui/excel/ExcelIlerlemePenceresi.h"
#include "ui/excel/IzgaraExcelAktarimi.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QTableView>

namespace {

ExcelDosyaSecici &secici()
{
    // Empty until ExcelDosyaSeciciAyarla sets a function; while empty, the save dialog is used.
    static ExcelDosyaSecici s;
    return s;
}

QString dosyaSor(QWidget *ust)
{
    const QString filtre = QStringLiteral("Excel  (*.xls)");
    if (secici())
        return secici()(ust, filtre);
    return QFileDialog::getSaveFileName(ust, QString(), QString(), filtre);
}

bool aktar(QTableView *gorunum, const QString &dosyaAdi, IzgaraExcelAktarimi::Sutunlar sutunlar)
{
    if (!gorunum || !gorunum->model())
        return false;
    ExcelIlerlemePenceresi pencere(gorunum->window());
    IzgaraExcelAktarimi aktarim(gorunum->model(), gorunum->horizontalHeader(), sutunlar, gorunum->rootIndex());
    // The callback pumps events so the window can appear, paint and take the cancel click;
    // returning false stops the export.
    const auto sonuc = aktarim.yaz(xlsxUzantisi(dosyaAdi), [&pencere](qint64 yazilan, qint64 toplam) {
        pencere.goster(yazilan, toplam);
        QCoreApplication::processEvents();
        return !pencere.wasCanceled();
    });
    pencere.hide();
    if (sonuc == IzgaraExcelAktarimi::Sonuc::Hata)
        MesajGoster(aktarim.hata(), MesajTuru::Dikkat);
    return sonuc == IzgaraExcelAktarimi::Sonuc::Tamam;
}

} // namespace

QString xlsxUzantisi(const QString &dosyaAdi)
{
    QString ad = dosyaAdi;
    // The extension is cut only when the last dot follows the last separator: "rapor.xls" becomes
    // "rapor.xlsx", while "C:\a.b\rapor" keeps its name and gets ".xlsx".
    const qsizetype nokta = ad.lastIndexOf(u'.');
    const qsizetype ayrac = qMax(ad.lastIndexOf(u'/'), ad.lastIndexOf(u'\\'));
    if (nokta > ayrac)
        ad.truncate(nokta);
    return ad + QStringLiteral(".xlsx");
}

void ExcelDosyaSeciciAyarla(ExcelDosyaSecici yeni)
{
    secici() = std::move(yeni);
}

bool SaveToExcel(QTableView *grid)
{
    if (!grid || !grid->model())
        return false;
    const QString dosya = dosyaSor(grid->window());
    if (dosya.isEmpty())
        return false;
    return aktar(grid, dosya, IzgaraExcelAktarimi::Sutunlar::Gorunen);
}

bool ExportViewToExcel(QTableView *view, const QString &fileName)
{
    if (fileName.isEmpty())
        return false;
    return aktar(view, fileName, IzgaraExcelAktarimi::Sutunlar::Tumu);
}
