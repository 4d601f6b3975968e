#pragma once
#include "FinansRaporu.h"
#include "ui/rapor/RaporTanimi.h"
#include "ui/rapor/RaporVerisi.h"

#include <QString>

class QWidget;

// The finance area's printouts: their layouts, the preview window and the PDF file. The data
// each one reads is listed in FinansRaporu.h.
rapor::Tanim finansRaporTanimi(FinansRaporu rapor);

// Shows the printout in the preview window (modal), from which the user prints or saves it.
void finansRaporunuGoster(FinansRaporu rapor, const rapor::Veri &veri, QWidget *parent);

// Writes the printout as a PDF file; false with the reason in hata when it could not.
bool finansRaporunuPdfYaz(FinansRaporu rapor, const rapor::Veri &veri, const QString &dosya,
                          QString *hata = nullptr);

// The invoice's amount-in-words line: "YALNIZ : " and the amount in Turkish words. An amount
// that has no words (negative, not a number, 10^15 or more) gives the bare "YALNIZ : ".
QString yaziIleMetni(double genelToplam);
