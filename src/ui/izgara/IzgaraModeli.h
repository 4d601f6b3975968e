#pragma once
#include "data/VeritabaniHatasi.h"
#include "ui/izgara/IzgaraKolonu.h"
#include "ui/izgara/SatirDeposu.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QVariantList>
#include <functional>
#include <memory>
#include <optional>

class IzgaraModeli;
class QTimer;
class Sorgu;

// One row of a grid as the style, icon and tooltip functions see it.
class IzgaraSatiri
{
public:
    IzgaraSatiri(const IzgaraModeli &model, int satir) : m_model(model), m_satir(satir) {}
    int satir() const { return m_satir; }
    // The typed value of a column's field (any case); invalid for null and for a field
    // the grid has no column for.
    QVariant deger(const QString &alan) const;

private:
    const IzgaraModeli &m_model;
    int m_satir;
};

// The rows of a statement in the caller's columns, read on demand: opening reads the first
// block, the view asks for more as it scrolls (canFetchMore/fetchMore), exporters and
// footers call hepsiniGetir(). rowCount() is what has been read so far. Values are read by
// the columns' field names and kept typed as the columns' formats say (IzgaraBicimi), so a
// SQLite date in a date column is a date. Read-only.
//
//     auto q = std::make_unique<Sorgu>(dbSirket, "EXEC qp_PlsIrsaliye :PLASIYERKODU");
//     q->bagla("PLASIYERKODU", kod);
//     model->ac(std::move(q));
//
// Roles: DisplayRole (formatted, Turkish), TextAlignmentRole, DecorationRole (the column's
// icon function), BackgroundRole/ForegroundRole/FontRole (the row style under the column's
// cell style), ToolTipRole (cells: the column's tooltip function; header: its tooltip), and
// IzgaraRolleri::HamDeger, Bicim, Alan on cells and on the horizontal header.
//
// On PostgreSQL a statement's result arrives whole when it runs, however long. A grid over
// results that may be huge (the product search) calls setSunucudaAkis(true): its statements
// then read from a server-side cursor, a block per fetchMore (Sorgu::setSunucudaAkis).
class IzgaraModeli : public QAbstractTableModel
{
    Q_OBJECT
public:
    using SatirStiliFonksiyonu = std::function<HucreStili(const IzgaraSatiri &satir)>;
    static constexpr int VarsayilanBlokBoyu = 256;

    explicit IzgaraModeli(QObject *parent = nullptr);
    ~IzgaraModeli() override;

    // Columns are declared before the statement opens; one added later is empty until the
    // next ac().
    int kolonEkle(const IzgaraKolonu &kolon);
    const IzgaraKolonu &kolon(int sira) const { return m_kolonlar.at(sira); }
    // The first column of a field, any case; -1 when none.
    int kolonSirasi(const QString &alan) const;
    // A new format; the rows already read are retyped by it.
    void setKolonBicimi(int sira, const IzgaraBicimi &bicim);
    void setKolonBasligi(int sira, const QString &baslik);
    void setKolonIpucu(int sira, const QString &ipucu);
    // Binds the column to another field from the next ac() on.
    void setKolonAlani(int sira, const QString &alan);
    void setSatirStili(SatirStiliFonksiyonu stil) { m_satirStili = std::move(stil); }
    void setBlokBoyu(int satir);
    int blokBoyu() const { return m_blokBoyu; }
    // PostgreSQL: the statements of the following ac() calls read their rows from a server-side
    // cursor on a connection of their own, one block per fetch, so the first block of any
    // result comes at once and the statement's connection stays free meanwhile; a procedure
    // that writes, and any statement inside a transaction, still run whole (see
    // Sorgu::setSunucudaAkis). bilinenSatirSayisi() is then -1 until the last row is read.
    // No effect on SQLite, whose rows are read on demand anyway.
    void setSunucudaAkis(bool acik) { m_sunucudaAkis = acik; }
    bool sunucudaAkis() const { return m_sunucudaAkis; }
    // A streamed result nobody has scrolled on for this long gives its server transaction and
    // connection back; scrolling on runs the statement again from the row it stood on
    // (Sorgu::akisiDuraklat).
    static constexpr int VarsayilanAkisBeklemesiMs = 30000;
    void setAkisBeklemesi(int ms);

    // The statement (unopened, its values bound) of the last `adet` rows of a result, in
    // the result's order.
    using SonSatirlarSorgusu = std::function<std::unique_ptr<Sorgu>(int adet)>;

    // Runs the statement (unopened, its values bound) in place of the previous one and
    // reads the first block. Throws VeritabaniHatasi when it fails or lacks a column's
    // field; the grid is empty then. With sonSatirlar the end of the result can be reached
    // without the rows between (sonaAtla).
    void ac(std::unique_ptr<Sorgu> sorgu, SonSatirlarSorgusu sonSatirlar = {});
    // The number of rows of the whole result, counted elsewhere (a count statement run
    // beside the grid); bilinenSatirSayisi() gives it from then on. Negative: unknown.
    void setToplamSatirSayisi(qint64 adet);
    // The end of the result at once (Ctrl+End): when the row count is known and ac() had a
    // statement for the last rows, the last block is read with it and rowCount() becomes
    // the whole result; the rows between are read, forward from the first block, when they
    // are looked at (data) or all are asked for (hepsiniGetir). Otherwise the rest is read.
    // True when the last row is in.
    bool sonaAtla();
    // The rows between the first block and the last one, not read yet (sonaAtla).
    bool boslukVar() const { return m_kuyrukBasi >= 0; }
    // No rows, no statement.
    void kapat();
    // Reads the rest of the rows.
    void hepsiniGetir();
    bool hepsiOkundu() const { return m_sonda; }
    // The number of rows of the whole result when it is known without reading them (the
    // engine hands the result over whole, or everything has been read); -1 otherwise.
    qint64 bilinenSatirSayisi() const;
    // The statement after ac() (its OUTPUT parameters); null before.
    const Sorgu *sorgu() const { return m_sorgu.get(); }

    // Typed values; invalid for null.
    QVariant deger(int satir, int kolon) const;
    QVariant deger(int satir, const QString &alan) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;
    // Reads every row, then orders them by the column's typed values (text in Turkish
    // order, nulls first); a negative column leaves the order alone.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

signals:
    // setToplamSatirSayisi gave the row count of the result.
    void toplamSatirSayisiDegisti();

private:
    void satirlariEkle(int enFazla);
    // Forgets the statement and every row, inside a reset the caller brackets.
    void bosalt();
    // The statement's column of each grid column; throws when one is missing.
    QList<int> kayitSiralari(const Sorgu &sorgu) const;
    // Reads on from the first block up to row satir of the gap (all of it when negative),
    // and joins the last block when the gap is closed.
    void boslugaOku(int satir);
    void boslugaOkumayiPlanla(int satir) const;
    // Reads up to enFazla rows (all when negative) into the store and says how many; an
    // engine error ends the reading and waits in m_okumaHatasi until the rows read before
    // it are in.
    int oku(int enFazla);
    void okumaHatasiniAt();
    void sonaGeldi();
    void akisBeklemesiniBaslat();
    HucreStili stil(const QModelIndex &index) const;

    QList<IzgaraKolonu> m_kolonlar;
    QHash<QString, int> m_kolonSiralari; // lower-case field -> first column
    std::unique_ptr<Sorgu> m_sorgu;
    QList<int> m_kayitSiralari;          // the statement's column of each grid column
    SatirDeposu m_satirlar;
    int m_satirSayisi = 0; // the rows the view has been told of
    bool m_sonda = true;
    qint64 m_sonucBoyu = -1;
    int m_blokBoyu = VarsayilanBlokBoyu;
    bool m_sunucudaAkis = false;
    QTimer *m_akisBeklemesi;
    SatirStiliFonksiyonu m_satirStili;
    std::optional<VeritabaniHatasi> m_okumaHatasi;
    // The end of the result read ahead (sonaAtla): its rows, from row m_kuyrukBasi on.
    SonSatirlarSorgusu m_sonSatirlar;
    SatirDeposu m_kuyruk;
    int m_kuyrukBasi = -1;
    qint64 m_toplam = -1;
    mutable int m_istenenSatir = -1; // the furthest gap row looked at, read at the next turn
};
