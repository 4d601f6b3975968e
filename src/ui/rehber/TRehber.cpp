/*
 * Configures a TBaseRehberForm from the kind's definition. RehberCreate runs it modally and hands
 * back the picked value.
 */
#include "ui/rehber/TRehber.h"

#include "ui/rehber/TBaseRehberForm.h"

#include <QApplication>
#include <memory>

TBaseRehberForm *TRehber::olustur(int xRehber, const QStringList &sListKisit, Baglanti &dbSirket, QWidget *parent)
{
    auto *form = new TBaseRehberForm(dbSirket, parent);
    // The fragments come from the server's login; each starts with its own "AND".
    form->fKisitlar = sListKisit;
    // An unknown kind gets a dialog that has only the restriction: no table, columns or fields.
    const RehberTanimi *t = rehberTanimi(xRehber);
    if (!t)
        return form;
    form->setWindowTitle(t->baslik);
    form->TableName = t->tableName;
    form->ReturnField = t->returnField;
    form->SortField = t->sortField;
    form->FocusControlName = t->focusField;
    // The fields are created in definition order, so the search fields and grid columns follow the
    // list of columns.
    for (const RehberAlani &a : t->alanlar)
        form->TextEditCreate(a.alan, a.baslik, a.genislik, a.metin);
    // Only the width changes; the height stays the 440 set by the constructor.
    form->resize(t->genislik, form->height());
    return form;
}

int TRehber::RehberCreate(TRehberListType xRehber, bool bZorunlu, QString &result, const QStringList &sListKisit,
                          Baglanti &dbSirket)
{
    Q_UNUSED(bZorunlu);
    // The unique_ptr deletes the dialog after exec. Deleting a Qt child also removes it from its
    // parent, which may be null when no window is active.
    std::unique_ptr<TBaseRehberForm> form(olustur(xRehber, sListKisit, dbSirket, QApplication::activeWindow()));
    const int sonuc = form->exec();
    // ReturnValue is read before the form is destroyed.
    result = form->ReturnValue;
    return sonuc;
}
