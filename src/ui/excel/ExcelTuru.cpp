/*
 * Registers a factory for a parentless progress window showing 42,000 of 100,000 rows.
 */
#include "ui/excel/ExcelTuru.h"

#include "app/Tur.h"
#include "ui/excel/ExcelIlerlemePenceresi.h"

void excelPenceresiniTuraEkle()
{
    Tur::ekle(QStringLiteral("ExcelIlerleme"), [] {
        auto *pencere = new ExcelIlerlemePenceresi(nullptr);
        pencere->goster(42000, 100000);
        return pencere;
    });
}
