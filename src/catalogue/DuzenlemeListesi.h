#pragma once
#include <QAbstractTableModel>
#include <QList>
#include <QStringList>
#include <QVariant>
#include <functional>

// The rows of a small editing grid, as a dataset behaves: changing a cell starts editing
// its row, the line under the last row (showing yeniSatirMetni) starts a new row, posting
// asks the owner to write the row (a refusal leaves it in editing, silently), cancelling
// restores it. Moving to another row's cell while one is edited posts that one first.
// One row is edited at a time. The owner writes; the model keeps what the grid shows.
class DuzenlemeListesi : public QAbstractTableModel
{
    Q_OBJECT
public:
    struct Satir
    {
        QVariant anahtar;     // the record's key; invalid for a row not written yet
        QStringList degerler; // one per column
    };
    // Writes the row (a new one when anahtar is invalid) and may fill in its key and computed
    // columns; false refuses the post.
    using Kaydedici = std::function<bool(Satir &satir, const Satir &eski)>;
    // Whether a new row may start; false refuses it (the owner says why).
    using YeniSatirOnayi = std::function<bool()>;
    // A value typed into a column: the owner may fill in the row's computed columns.
    using DegerDegisti = std::function<void(Satir &satir, int kolon)>;

    DuzenlemeListesi(QStringList basliklar, QList<bool> duzenlenebilir, QString yeniSatirMetni,
                     QObject *parent = nullptr);

    void setKaydedici(Kaydedici k) { m_kaydedici = std::move(k); }
    void setYeniSatirOnayi(YeniSatirOnayi o) { m_yeniSatirOnayi = std::move(o); }
    void setDegerDegisti(DegerDegisti d) { m_degerDegisti = std::move(d); }

    // Replaces the rows; a pending edit is dropped.
    void setSatirlar(QList<Satir> satirlar);
    const QList<Satir> &satirlar() const { return m_satirlar; }
    int satirSayisi() const { return int(m_satirlar.size()); }
    // The row of the line "new record" (after the last row).
    int yeniSatirSirasi() const { return satirSayisi(); }

    bool duzenlemede() const { return m_duzenlenen >= 0; }
    int duzenlenenSatir() const { return m_duzenlenen; }
    bool yeniSatirda() const { return m_yeni; }

    // Starts a new row after the last one (posting a pending edit first); false when refused.
    bool ekle();
    // Starts editing the row unless it is edited already; false when another row's post is refused.
    bool duzenle(int satir);
    // Sets a value of a row, starting its edit (the new-row line starts a new row); false
    // when refused.
    bool degerYaz(int satir, int kolon, const QString &deger);
    // Posts the pending row; false when nothing was pending or the owner refused.
    bool kaydet();
    void vazgec();
    // Removes a row from the grid (the owner has deleted its record).
    void satirCikar(int satir);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

signals:
    void durumDegisti();

private:
    QStringList m_basliklar;
    QList<bool> m_duzenlenebilir;
    QString m_yeniSatirMetni;
    QList<Satir> m_satirlar;
    int m_duzenlenen = -1;
    bool m_yeni = false;
    Satir m_eski;
    Kaydedici m_kaydedici;
    YeniSatirOnayi m_yeniSatirOnayi;
    DegerDegisti m_degerDegisti;
};
