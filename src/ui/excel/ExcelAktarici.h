#pragma once
#include "ui/izgara/IzgaraBicimi.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <memory>
#include <utility>

// Writes one table (a caption row, then data rows) into an .xlsx file, row after row, with
// libxlsxwriter in constant-memory mode: memory stays flat whatever the number of rows.
//
// The file is written under a temporary name in the target's folder and takes its own name
// only when it is complete, so a failed or cancelled export never leaves a file that looks
// finished. libxlsxwriter formats numbers with the C library, so the numeric locale is "C"
// from baslat() until the file is finished or dropped, and restored after.
class ExcelAktarici
{
public:
    struct Sutun
    {
        QString baslik;
        // The grid's display format (",0.00;-,0.00", ",0.00 TL;-,0.00 TL", "#,###.##",
        // "dd.MM.yyyy", ...); empty for the general format.
        QString bicim;
        // Width in pixels; 0 keeps Excel's default.
        int genislik = 0;
    };

    explicit ExcelAktarici(const QString &dosyaAdi);
    // An unfinished file is dropped.
    ~ExcelAktarici();
    ExcelAktarici(const ExcelAktarici &) = delete;
    ExcelAktarici &operator=(const ExcelAktarici &) = delete;

    // Data rows per sheet; when a sheet is full the rows go on in a new sheet with the
    // caption row again. Excel's own limit unless set before baslat().
    void setSayfaSatirSiniri(int satir);

    // Creates the temporary file and writes the caption row. False (with hata()) when the
    // folder cannot be written.
    bool baslat(const QList<Sutun> &sutunlar);
    // Writes one cell of the current data row: numbers as numbers, QDate/QDateTime/QTime as
    // dates and times, booleans as booleans, texts as texts; an invalid value leaves the
    // cell empty, as do pictures and binary data.
    void yaz(int sutun, const QVariant &deger);
    // Moves on to the next data row.
    void sonrakiSatir();
    // Completes the file and gives it its name. False (with hata()) when it cannot be
    // written; then nothing is left behind.
    bool bitir();
    // Drops the file.
    void vazgec();

    // What went wrong, for the user, naming the file.
    QString hata() const;
    QString dosyaAdi() const;

    // The Excel number format of a grid display format, written from the parts the grid read
    // so that the file shows what the grid shows; the second member says whether it is a
    // date/time format. Empty for a plain format.
    static std::pair<QString, bool> excelBicimi(const IzgaraBicimi &bicim);

private:
    struct Ic;
    std::unique_ptr<Ic> d;
};
