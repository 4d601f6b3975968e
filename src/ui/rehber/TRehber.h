#pragma once
#include "ui/rehber/RehberTurleri.h"

#include <QString>
#include <QStringList>

class Baglanti;
class QWidget;
class TBaseRehberForm;

// Opens the lookup dialog for one kind of record and returns the picked value.
class TRehber
{
public:
    // Shows the lookup of the kind modally on the application database and returns what
    // the dialog returned (QDialog::Accepted when a row was picked). result gets the picked
    // row's ReturnField, empty when nothing was picked. The restriction fragments are
    // appended to the search as one line. bZorunlu has no effect.
    static int RehberCreate(TRehberListType xRehber, bool bZorunlu, QString &result,
                            const QStringList &sListKisit, Baglanti &dbSirket);

    // The dialog configured for the kind, not shown yet (a kind outside the enumeration
    // gives an unconfigured dialog).
    static TBaseRehberForm *olustur(int xRehber, const QStringList &sListKisit, Baglanti &dbSirket,
                                    QWidget *parent = nullptr);
};
