#pragma once
#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QVariantList>

class Sorgu;

// The rows a lookup search found, read-only, in the lookup's columns. Private to the
// lookup dialog until the shared grid model replaces it.
class RehberSonucModeli : public QAbstractTableModel
{
public:
    struct Kolon
    {
        QString alan;
        QString baslik;
    };

    explicit RehberSonucModeli(QObject *parent = nullptr);

    void kolonEkle(const QString &alan, const QString &baslik);
    // Reads every row of an opened query (the lookup's columns and returnField). Throws
    // VeritabaniHatasi when the result lacks one of them; the old rows stay then.
    void doldur(Sorgu &sorgu, const QString &returnField);
    void temizle();
    // The returnField of a row as text.
    QString donusDegeri(int satir) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QList<Kolon> m_kolonlar;
    QList<QVariantList> m_satirlar;
    QStringList m_donusDegerleri;
};
