/*
 * Remembers which widget properties to persist and saves or restores them through QSettings.
 * Settings are stored under a fixed organisation name and the storage name m_ad, with keys of the
 * form "objectName/Property". Entries keep their registration order. A widget deleted since
 * registration is skipped, because its QPointer reads null. geriYukle applies only stored values
 * that fit the widget, and kaydet overwrites them.
 */
#include "PropertiesStore.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QHeaderView>
#include <QSettings>
#include <QTableView>
#include <QTreeView>
#include <QWidget>

namespace {
QHeaderView *sutunBasligi(QWidget *oge)
{
    // Only table and tree views have a column header; for any other widget the column cases below
    // do nothing.
    if (auto *tablo = qobject_cast<QTableView *>(oge))
        return tablo->horizontalHeader();
    if (auto *agac = qobject_cast<QTreeView *>(oge))
        return agac->header();
    return nullptr;
}

QString anahtar(const QWidget *oge, const char *ozellik)
{
    // A widget named grid with "Widths" gives the key "grid/Widths".
    return oge->objectName() + "/" + ozellik;
}
}

void PropertiesStore::ekle(QWidget *oge, Ozellik ozellik)
{
    // An empty name would give keys like "/Checked" that clash between widgets. The assert only
    // checks this in debug builds.
    Q_ASSERT(!oge->objectName().isEmpty());
    m_kayitlar.append({oge, ozellik});
}

void PropertiesStore::geriYukle()
{
    QSettings depo("Dorvex", m_ad);
    for (const Kayit &k : std::as_const(m_kayitlar)) {
        QWidget *oge = k.oge;
        if (!oge)
            continue;
        switch (k.ozellik) {
        case Ozellik::Isaret:
            // A widget that is not a button, or has no stored value, keeps its current state.
            if (auto *dugme = qobject_cast<QAbstractButton *>(oge); dugme && depo.contains(anahtar(oge, "Checked")))
                dugme->setChecked(depo.value(anahtar(oge, "Checked")).toBool());
            break;
        case Ozellik::SutunGenislikleri:
            if (QHeaderView *baslik = sutunBasligi(oge)) {
                const QStringList genislikler = depo.value(anahtar(oge, "Widths")).toStringList();
                // Only columns both stored and present are touched. With ["120","abc","80"] on a
                // two-column grid, column 0 becomes 120 wide, and column 1 keeps its width because
                // "abc" reads as 0.
                for (int i = 0; i < genislikler.size() && i < baslik->count(); ++i)
                    if (const int g = genislikler[i].toInt(); g > 0)
                        baslik->resizeSection(i, g);
            }
            break;
        case Ozellik::SutunGorunurlukleri:
            if (QHeaderView *baslik = sutunBasligi(oge)) {
                const QStringList gizli = depo.value(anahtar(oge, "Hidden")).toStringList();
                for (int i = 0; i < gizli.size() && i < baslik->count(); ++i)
                    baslik->setSectionHidden(i, gizli[i] == "1");
            }
            break;
        case Ozellik::PencereKonumu:
            // Checking the key first avoids restoreGeometry on empty bytes when nothing was saved.
            if (depo.contains(anahtar(oge, "Geometry")))
                oge->restoreGeometry(depo.value(anahtar(oge, "Geometry")).toByteArray());
            break;
        }
    }
}

void PropertiesStore::kaydet()
{
    QSettings depo("Dorvex", m_ad);
    for (const Kayit &k : std::as_const(m_kayitlar)) {
        QWidget *oge = k.oge;
        if (!oge)
            continue;
        switch (k.ozellik) {
        case Ozellik::Isaret:
            if (auto *dugme = qobject_cast<QAbstractButton *>(oge))
                depo.setValue(anahtar(oge, "Checked"), dugme->isChecked());
            break;
        case Ozellik::SutunGenislikleri:
            if (QHeaderView *baslik = sutunBasligi(oge)) {
                QStringList genislikler;
                for (int i = 0; i < baslik->count(); ++i)
                    genislikler << QString::number(baslik->sectionSize(i));
                depo.setValue(anahtar(oge, "Widths"), genislikler);
            }
            break;
        case Ozellik::SutunGorunurlukleri:
            if (QHeaderView *baslik = sutunBasligi(oge)) {
                QStringList gizli;
                for (int i = 0; i < baslik->count(); ++i)
                    gizli << (baslik->isSectionHidden(i) ? "1" : "0");
                depo.setValue(anahtar(oge, "Hidden"), gizli);
            }
            break;
        case Ozellik::PencereKonumu:
            depo.setValue(anahtar(oge, "Geometry"), oge->saveGeometry());
            break;
        }
    }
}
