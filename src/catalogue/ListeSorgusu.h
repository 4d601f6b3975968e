#pragma once
#include <QList>
#include <QString>
#include <QStringView>
#include <QVariant>

struct AramaKriterleri;

// The list procedure a search runs (ListeProcName): one per view of the result grid.
inline constexpr QStringView ListeProcListe = u"qp_Liste";       // list view
inline constexpr QStringView ListeProcKatalog = u"qp_ListeNew";  // catalogue view
// The number of products a search finds (ADET), with the same parameters.
inline constexpr QStringView ListeProcSayi = u"qp_ListeSayi";

struct ListeParametresi
{
    QString ad;
    QVariant deger;
};

// "EXEC <listeProcName> :METIN,:MARKA,…,:ISPLASIYER", the statement of qryListe.
QString listeIfadesi(QStringView listeProcName);

// How the grid asks for a result: ordered by a result column (empty: the procedure's own
// order, the ranks of the quick search), and only its last rows (son > 0), still in that
// order.
struct ListeSiralamasi
{
    QString alan;
    bool azalan = false;
    int son = 0;

    bool varsayilan() const { return alan.isEmpty() && son <= 0; }
};

// Whether a result of satirSayisi rows (negative: not known yet) may be ordered by the column
// alan while the user waits. A search with text (metinli) is ordered by a product-card column
// at once whatever it finds: a broad match walks the column's index, a narrow one is sorted.
// Otherwise ordering needs every matching row: a product-card column orders about 25,000 rows
// a second on the large world, a figure column (prices, stock; only that figure is worked out
// for every row) about 15,000 to 20,000, so each has its own ceiling of about a second.
inline constexpr qint64 EnCokKartSiralamasi = 25000;
inline constexpr qint64 EnCokRakamSiralamasi = 15000;
bool siralanabilir(const QString &alan, qint64 satirSayisi, bool metinli);

// The statement of qryListe followed by ":SIRALA,:AZALAN,:SON".
QString siraliListeIfadesi(QStringView listeProcName);
// The values of those three.
QList<ListeParametresi> siralamaParametreleri(const ListeSiralamasi &siralama);

// The statement's parameters in its order, every one bound by name: strings except the
// booleans KMP, YENI and ISPLASIYER. cariKodu is the current customer (for a representative
// the selected one); plasiyer is true for a sales representative.
QList<ListeParametresi> listeParametreleri(const AramaKriterleri &kriterler, const QString &cariKodu,
                                           bool plasiyer);
