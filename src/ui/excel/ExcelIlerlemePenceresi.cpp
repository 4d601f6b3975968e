#include "ui/excel/ExcelIlerlemePenceresi.h"

#include <QLocale>

namespace {
constexpr int GosterilmeSuresi = 500; // ms
}

ExcelIlerlemePenceresi::ExcelIlerlemePenceresi(QWidget *ust) : QProgressDialog(ust)
{
    setObjectName(QStringLiteral("ExcelIlerleme"));
    setWindowTitle(QStringLiteral("Excel'e Aktar"));
    setLabelText(QStringLiteral("Excel dosyası hazırlanıyor..."));
    setCancelButtonText(QStringLiteral("İptal"));
    setWindowModality(ust ? Qt::WindowModal : Qt::ApplicationModal);
    setAutoClose(false);
    setAutoReset(false);
    setMinimumWidth(360);
    // The value at the minimum restarts the dialog's own clock: it shows itself once the
    // export has run for GosterilmeSuresi while events are processed.
    setMinimumDuration(GosterilmeSuresi);
    setRange(0, 0);
    setValue(0);
}

void ExcelIlerlemePenceresi::goster(qint64 yazilan, qint64 toplam)
{
    if (toplam < 0) {
        if (maximum() != 0)
            setRange(0, 0);
        setLabelText(QStringLiteral("Excel dosyası hazırlanıyor... (%1 satır)").arg(QLocale().toString(yazilan)));
        return;
    }
    const int enCok = int(qMin<qint64>(toplam, INT_MAX));
    if (maximum() != enCok)
        setRange(0, enCok);
    setLabelText(QStringLiteral("Excel dosyası hazırlanıyor... (%1 / %2 satır)")
                     .arg(QLocale().toString(yazilan), QLocale().toString(toplam)));
    if (yazilan > 0) // at the minimum the dialog would restart its clock
        setValue(int(qMin<qint64>(yazilan, enCok)));
}
