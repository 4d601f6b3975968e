#pragma once
#include <QString>
#include <memory>
#include <optional>

class Baglanti;
class Sorgu;
class TProgramUser;

// The reads and writes of the basket page, on the application-database connection. Each
// function runs one statement; database errors reach the caller (VeritabaniHatasi).
namespace SepetOkumalari {

// Which rows of a customer's basket: all of them (tumu), or those the user wrote himself
// from this workstation (his plasiyermi, plasiyer_kodu and terminal_no).
struct Kapsam
{
    QString cariKodu;
    QString plasiyermi;
    QString plasiyerKodu;
    int terminalNo = 0;
    bool tumu = false;

    // The current customer's basket as the logged-in user sees it.
    static Kapsam oturumdan(const TProgramUser &kullanici, bool tumu);
};

// The totals of the marked rows, as the listing's output parameters give them.
struct Toplamlar
{
    double brut = 0;      // BRUTTUTAR
    double satirIsk = 0;  // SATIRISK
    double toplamIsk = 0; // TOPLAMISK
    double kdv = 0;       // KDV

    double araToplam() const { return brut - toplamIsk; }
    double genelToplam() const { return brut - toplamIsk + kdv; }
};

// The part of the marked rows the stock covers.
struct KarsilanabilirToplamlar
{
    double toplam = 0; // TOPLAMTUTAR
    double kdv = 0;    // KDVTUTAR

    double genelToplam() const { return toplam + kdv; }
};

// The basket listing (qp_Sepet), bound and not yet opened, for the grid; its totals are
// read from it once it has run.
std::unique_ptr<Sorgu> liste(Baglanti &db, const Kapsam &kapsam);
Toplamlar toplamlar(const Sorgu &calismisListe);
// qp_SepetKarsilanabilirTutar; nothing when it returns no row.
std::optional<KarsilanabilirToplamlar> karsilanabilir(Baglanti &db, const Kapsam &kapsam);

// Marks or unmarks one row. The row must belong to the customer: a key of another
// customer's basket changes nothing. Returns whether a row changed.
bool satirOnayla(Baglanti &db, const QString &cariKodu, qint64 inckeyno, bool onay);
// Marks or unmarks every row of the scope.
void tumunuOnayla(Baglanti &db, const Kapsam &kapsam, bool onay);
// Deletes the rows of the scope (qp_SepetDelete).
void sil(Baglanti &db, const Kapsam &kapsam);
// Deletes one row by its key (qp_SepetDeleteID); a key that is gone deletes nothing.
void satirSil(Baglanti &db, qint64 inckeyno);
// Whether the customer's basket holds any row.
bool doluMu(Baglanti &db, const QString &cariKodu);

// Every basket that holds the product (qp_StokSepetListesi), bound and not yet opened.
std::unique_ptr<Sorgu> urunSepetleri(Baglanti &db, const QString &stokKodu);

// The restriction line of the representative's open-basket lookup: his own baskets, the
// code quoted as a text literal.
QString plasiyerSepetKisiti(const QString &plasiyerKodu);

} // namespace SepetOkumalari
