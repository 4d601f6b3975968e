#pragma once
#include <QList>
#include <QPointer>
#include <QString>

class QWidget;

// The stored layout of the main window, kept per workstation user in the native settings
// store under the edition key: the checked state of check boxes, the widths (and for some
// grids the visibility) of grid columns, and the window's own geometry.
class PropertiesStore
{
public:
    enum class Ozellik { Isaret, SutunGenislikleri, SutunGorunurlukleri, PencereKonumu };

    void setStorageName(const QString &ad) { m_ad = ad; }
    QString storageName() const { return m_ad; }

    // Registers a property of a named widget; widgets are found again by object name.
    void ekle(QWidget *pencereOgesi, Ozellik ozellik);

    void geriYukle();
    void kaydet();

private:
    struct Kayit { QPointer<QWidget> oge; Ozellik ozellik; };
    QString m_ad;
    QList<Kayit> m_kayitlar;
};
