/*
 * Registers one scene that shows the Excel progress window set to fixed values.
 */
#include "Sahneler.h"

#include "Gezinti.h"
#include "ui/excel/ExcelIlerlemePenceresi.h"

void excelSahneleriniEkle()
{
    Gezinti::ekle(QStringLiteral("ExcelIlerleme"), [] {
        auto *pencere = new ExcelIlerlemePenceresi(nullptr);
        pencere->goster(42000, 100000);
        return pencere;
    });
}
