#pragma once
#include <QString>
#include <functional>

class QTableView;
class QWidget;

// "Excel'e Aktar" of every grid: asks for a file with the save dialog (filter
// "Excel  (*.xls)") and writes the grid's visible columns, in the order and under the
// captions the grid shows, with all its rows (also those not loaded yet, grouped rows
// included) into an .xlsx file; a typed ".xls" or any other extension becomes ".xlsx".
// Numbers stay numbers in the grid's format, dates stay dates. A long export shows a
// progress window that can be cancelled; a failure is told to the user. True when the
// file was written.
bool SaveToExcel(QTableView *grid);

// Writes every column of the view's model (hidden ones too, in the model's order, under
// their field names) with all its rows into the file, whose extension becomes ".xlsx".
// Progress and failures as SaveToExcel. True when the file was written.
bool ExportViewToExcel(QTableView *view, const QString &fileName);

// The file name with its extension replaced by ".xlsx" (added when there is none).
QString xlsxUzantisi(const QString &dosyaAdi);

// Tests and scripted runs answer the save dialog instead of the user: the function gets the
// parent window and the filter and returns the chosen file, empty for "cancel". nullptr
// restores the dialog.
using ExcelDosyaSecici = std::function<QString(QWidget *ust, const QString &filtre)>;
void ExcelDosyaSeciciAyarla(ExcelDosyaSecici secici);
