#pragma once
#include "ui/excel/ExcelAktarici.h"

#include <QElapsedTimer>
#include <QList>
#include <QModelIndex>
#include <QPointer>
#include <QString>
#include <functional>

class QAbstractItemModel;
class QHeaderView;

// Writes what a grid holds into an .xlsx file: a caption row, then every row of the grid's
// model in the order the grid shows them. Rows the model has not loaded yet are fetched
// (a plain model is written as it is fetched, so nothing piles up; a sorting or filtering
// proxy is fetched first, since its order is known only then), and grouped rows are
// written with all their members, the group rows themselves left out.
//
// Cell values come from IzgaraRolleri::HamDeger (DisplayRole when a model gives nothing
// there), icons as their words (IzgaraRolleri::SimgeMetni), each column's format from the
// header's IzgaraRolleri::Bicim. A visible column without a caption or tooltip is left out.
class IzgaraExcelAktarimi
{
public:
    enum class Sutunlar {
        Gorunen, // the columns the header shows, in its visual order, under their captions
        Tumu     // every column of the model, in the model's order, under their field names
    };
    enum class Sonuc { Tamam, Iptal, Hata };
    // Called about ten times a second with the rows written and the rows in all (-1 while
    // not known: the model can fetch more, or the rows are grouped); returning false
    // cancels the export.
    using Ilerleme = std::function<bool(qint64 yazilan, qint64 toplam)>;

    // baslik gives the visible columns, their order and widths; without it every column is
    // written at Excel's default width.
    IzgaraExcelAktarimi(QAbstractItemModel *model, const QHeaderView *baslik, Sutunlar sutunlar,
                        const QModelIndex &kok = {});

    Sonuc yaz(const QString &dosyaAdi, const Ilerleme &ilerleme = {});
    // The reason of a Hata, for the user.
    QString hata() const { return m_hata; }

private:
    QList<ExcelAktarici::Sutun> sutunlariBelirle();
    bool tumunuGetir(const QModelIndex &ust);
    bool getir(const QModelIndex &ust);
    bool satirlariYaz(const QModelIndex &ust);
    void satirYaz(int satir, const QModelIndex &ust);
    bool ilerle();
    bool bildir();

    QPointer<QAbstractItemModel> m_model;
    const QHeaderView *m_baslik;
    Sutunlar m_secim;
    QPersistentModelIndex m_kok;
    QList<int> m_sutunlar;
    ExcelAktarici *m_aktarici = nullptr;
    Ilerleme m_ilerleme;
    QElapsedTimer m_saat;
    qint64 m_yazilan = 0;
    qint64 m_toplam = -1;
    qint64 m_sonBildirim = 0;
    unsigned m_sayac = 0;
    bool m_sirasiSonraBelli = false; // a proxy: rows are fetched before they are written
    bool m_gruplu = false;           // group rows were met: the total is not known
    bool m_hamDegerVar = false;      // the model answers IzgaraRolleri::HamDeger
    bool m_getiriyor = false;        // our own fetchMore is running
    bool m_degisti = false;          // the model was reset or rearranged under the export
    QString m_hata;
};
