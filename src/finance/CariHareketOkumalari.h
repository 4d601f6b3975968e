#pragma once
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <memory>
#include <optional>

class Baglanti;
class Sorgu;

// The reads of the account statement and the invoice detail, on the application-database
// connection (the ERP tables are reached through it). Database errors reach the caller
// (VeritabaniHatasi). Rows handed over as maps carry the statement's column names in upper
// case, dates as QDate (QDateTime for the invoice header's own columns) and amounts as double.
namespace CariHareketOkumalari {

// The statement of a customer for the grid (qp_CariHareket, 90 s), values bound, not yet
// run; its TBORC and TALACAK are read with cikti() after the run.
std::unique_ptr<Sorgu> cariHareketSorgusu(Baglanti &db, const QString &cariKod);
// The open debt per month of the customer (qp_GetAylikBorc), not yet run.
std::unique_ptr<Sorgu> aylikBorcSorgusu(Baglanti &db, const QString &cariKod);

// A printable statement: its rows (TARIH, BELGE_NO, VADE_TARIHI, BORC, ALACAK, BAKIYE,
// ACIKLAMA) and what the header and footer print.
struct Dokum
{
    QList<QVariantMap> satirlar;
    double toplamBorc = 0;
    double toplamAlacak = 0;
    QString isim, adres, il, ilce, tel;
};
// The statement of any customer for printing (qp_CariHareketDokumu, 90 s).
Dokum cariHareketDokumu(Baglanti &db, const QString &cariKod);
// The movements of the previous calendar year (qp_OncekiSeneCariHareket) and their totals
// (qp_OncekiSeneCariToplam: debit, credit by position).
QList<QVariantMap> oncekiSeneHareketleri(Baglanti &db, const QString &cariKod);
std::pair<double, double> oncekiSeneToplami(Baglanti &db, const QString &cariKod);

// The header of an ERP document (TBLFATUIRS with the customer's name and address, EBELGEMI
// and ARATOPLAM) by number, customer and date; nothing when there is no such document.
std::optional<QVariantMap> faturaBasligi(Baglanti &db, const QString &faturaNo, const QString &cariKodu,
                                         const QDateTime &tarih);
// The movement direction (GCKOD) and document kind (BGTIP) of the ERP's document kind
// FTIRSIP: "1" C/F, "2" G/F, "3" C/I, "4" G/I, anything else empty.
std::pair<QString, QString> gcKodBgTip(const QString &ftirsip);
// The lines of a document (qp_FaturaDetay), values bound, not yet run.
std::unique_ptr<Sorgu> faturaSatirlariSorgusu(Baglanti &db, const QString &cariKodu, const QString &ftirsip,
                                              const QString &faturaNo, int subeKodu);
// ACIK1…ACIK4 of the document's extra fields (TBLFATUEK); four empty texts when it has none.
QStringList faturaEkAlanlari(Baglanti &db, int subeKodu, const QString &ftirsip, const QString &faturaNo,
                             const QString &cariKodu);

// The electronic document of a sales invoice (qp_eBelgeBilgi).
struct EBelge
{
    QString tip, uuid;
};
std::optional<EBelge> eBelgeBilgisi(Baglanti &db, const QString &belgeNo);

// The customer's account passwords of terminals 1…12 (MD5 texts); nothing for an unknown code.
std::optional<QStringList> hesapSifreleri(Baglanti &db, const QString &kullaniciKodu);

// A date of a result (SQLite keeps ISO text); an invalid QDateTime for anything else.
QDateTime zamanDegeri(const QVariant &deger);

} // namespace CariHareketOkumalari
