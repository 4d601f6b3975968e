#pragma once
#include <QAbstractTableModel>
#include <QList>
#include <QSet>
#include <QSqlRecord>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <functional>

class Baglanti;

// The editable rows of one table, as an editing window's query: a SELECT over the table is
// opened, one row at a time is edited or a new one inserted, and posting writes it back by
// its key. Behaves as a dataset does: setting a value while browsing starts editing,
// editing an empty result inserts, starting a new row or moving while a row is edited posts
// it when it was changed (and cancels it otherwise).
//
//     KayitSorgusu q(dbSirket, "tb_robot", "inckeyno");
//     q.ac("select * from tb_robot where d_kelime=:d_kelime", {{"d_kelime", kelime}});
//     q.degerAyarla("y_kelime", yanlislar);
//     q.kaydet();
//
// Statements run through Sorgu (adapted to the engine); values are always bound. The table
// and key names are the program's own; field names are checked against the opened
// statement's columns. A new row is written with the fields that were set, so an identity
// key and the columns' defaults are filled by the database and read back. The model shows
// every row of the result, a column per field (read-only: edits go through degerAyarla).
// Database errors throw VeritabaniHatasi and leave the state as it was.
class KayitSorgusu : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Durum { Kapali, Gozatma, Duzenleme, Ekleme };
    Q_ENUM(Durum)
    // Before posting or deleting; false refuses the operation silently.
    using OnayKancasi = std::function<bool()>;

    KayitSorgusu(Baglanti &baglanti, const QString &tablo, const QString &anahtar, QObject *parent = nullptr);
    ~KayitSorgusu() override;

    // Closes, runs the SELECT with the values (by parameter name) and browses its first row.
    void ac(const QString &sql, const QVariantMap &degerler = {});
    // Drops the rows and any pending edit.
    void kapat();

    Durum durum() const { return m_durum; }
    bool acikMi() const { return m_durum != Kapali; }
    bool duzenlemede() const { return m_durum == Duzenleme || m_durum == Ekleme; }
    QString tablo() const { return m_tablo; }
    QString anahtar() const { return m_anahtar; }
    QStringList alanlar() const;

    int kayitSayisi() const { return int(m_satirlar.size()); }
    // The current row; -1 when there is none.
    int guncelSatir() const { return m_guncel; }
    // Moves to a row (clamped to the rows there are); a pending edit is posted first.
    void satiraGit(int satir);

    // The current row's value (invalid when there is no current row); an unknown field throws.
    QVariant deger(const QString &alan) const;
    // Sets a value of the current row; browsing starts editing first. An unknown field or a
    // closed query throws.
    void degerAyarla(const QString &alan, const QVariant &deger);
    // True when the pending row has values set since editing began.
    bool degisti() const { return !m_degisenler.isEmpty(); }

    // Starts a new empty row in front of the current one; a pending edit is posted first.
    void ekle();
    // Starts editing the current row (inserting when there is no row).
    void duzenle();
    // Writes the pending row (INSERT or UPDATE by key) and browses it with the values the
    // database stored. False when nothing was pending or the check before posting refused.
    bool kaydet();
    // Drops the pending edit: an edited row gets its old values back, a new row goes away.
    void vazgec();
    // Deletes the current row by key (a new row is only dropped). False when there was no
    // row or the check before deleting refused.
    bool sil();

    void setKaydetOncesi(OnayKancasi kanca) { m_kaydetOncesi = std::move(kanca); }
    void setSilOncesi(OnayKancasi kanca) { m_silOncesi = std::move(kanca); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    void durumDegisti(KayitSorgusu::Durum durum);
    // The current row moved, or its values changed (set, posted, cancelled).
    void guncelKayitDegisti();
    void kaydedildi();
    void silindi();
    void vazgecildi();

private:
    int alanSirasi(const QString &alan) const; // throws for an unknown field
    void acikOlmali() const;
    void durumAyarla(Durum durum);
    void gozatmayaDon(); // posts a changed pending row, cancels an unchanged one
    QVariantList yazilanSatir(const QString &sql, const QVariantMap &degerler);
    void satirGuncellendi(int satir);

    Baglanti &m_baglanti;
    QString m_tablo;
    QString m_anahtar;
    QSqlRecord m_kolonlar;
    int m_anahtarSirasi = -1;
    QList<QVariantList> m_satirlar;
    int m_guncel = -1;
    Durum m_durum = Kapali;
    QVariantList m_eskiDegerler;   // the edited row before editing began
    int m_eklemeOncesiSatir = -1;  // the current row before a new one was started
    QSet<int> m_degisenler;        // fields set since editing began
    OnayKancasi m_kaydetOncesi;
    OnayKancasi m_silOncesi;
};
