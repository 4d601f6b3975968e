#pragma once
#include <QProgressDialog>

// The progress window of an Excel export ("Excel'e Aktar", a bar and "İptal"), modal to the
// window it belongs to. It comes up by itself only when the export runs longer than half a
// second, so short exports show nothing.
class ExcelIlerlemePenceresi : public QProgressDialog
{
public:
    explicit ExcelIlerlemePenceresi(QWidget *ust);

    // Shows the rows written out of all of them; toplam < 0 (not known yet) turns the bar
    // into a busy indicator.
    void goster(qint64 yazilan, qint64 toplam);
};
