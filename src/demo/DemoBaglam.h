#pragma once
#include "demo/DemoDunyasi.h"
#include "demo/TopluYazici.h"
#include "data/Motor.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <memory>
#include <vector>

class Baglanti;

// What the areas of the demo world share while it is being built: the connection, the
// sizes, the reference day, and the customers and products made so far.
namespace demo {

// Stock states of a product (as the list view derives them).
enum class StokDurumu : quint8 { Var, Kritik, Yolda, Fabrikada, Yok };

struct Urun
{
    QString kod;
    qint32 listeKurus = 0; // list price, kuruş
    qint32 alisKurus = 0;
    qint16 marka = 0;      // parcaMarkalari() index
    qint16 tur = 0;        // parcaTurleri() index
    qint16 model = -1;     // model index, -1 universal
    quint8 kdv = 20;
    StokDurumu durum = StokDurumu::Yok;
    quint16 minSiparis = 1;
    quint16 koli = 1;
    qint32 asgari = 0;
    std::array<qint32, 3> stok{}; // final balance per warehouse 1..3
    std::array<qint32, 3> giris{}; // movements of the year per warehouse
    std::array<qint32, 3> cikis{};
};

struct Musteri
{
    QString kod;
    QString isim;
    QString plasiyer;  // empty: none
    QString kosul;     // condition code, empty: none
    int kosulNo = -1;  // index into kosulKodlari
    QString il;
    QString ilce;
    int vadeGunu = 30;
    int aktiflik = 0;  // invoices per year
    QString durum;     // "", "B", "C"
};

struct Plasiyer
{
    QString kod;
    QString ad;
};

// A discount chain (percent).
using IskontoZinciri = std::array<int, 3>;

class DemoBaglam
{
public:
    DemoBaglam(Baglanti &baglanti, DemoBoyutu boyut, const QDate &bugun, DemoIlerleme ilerleme);

    Baglanti &baglanti() { return m_baglanti; }
    Motor motor() const;
    DemoBoyutu boyut() const { return m_boyut; }
    bool buyuk() const { return m_boyut == DemoBoyutu::Buyuk; }
    const DemoOlculeri &olcu() const { return m_olcu; }
    const QDate &bugun() const { return m_bugun; }

    // "yyyy-MM-dd HH:mm:ss.000": date-times as the data layer binds them, made from the
    // calendar without any time-zone arithmetic.
    static QString zaman(const QDate &gun, int dakika = 0);
    static QString gun(const QDate &gun) { return gun.toString(Qt::ISODate); }
    // When rows without their own time were recorded: the reference day, 08:00.
    QString kayitZamani() const { return zaman(m_bugun, 8 * 60); }
    // Kuruş as an amount; an exact ratio, so every engine stores the same double.
    static double tutar(qint64 kurus) { return double(kurus) / 100.0; }

    std::unique_ptr<TopluYazici> yazici(const QString &tablo, const QStringList &kolonlar);

    // Progress inside the current step: bitti of toplam done.
    void adim(const QString &ad, int baslangicYuzde, int bitisYuzde);
    void ilerle(qint64 bitti, qint64 toplam);

    // Built by the areas, read by the later ones.
    std::vector<Urun> urunler;
    std::vector<Musteri> musteriler;
    std::vector<Plasiyer> plasiyerler;
    QStringList destekKullanicilari;
    QStringList kosulKodlari;
    // Chain per condition and brand: [kosul * markaSayisi + marka]; all zero: none.
    std::vector<IskontoZinciri> markaIskontolari;
    std::vector<IskontoZinciri> kosulIskontolari; // a condition's chain for any brand
    QHash<QString, IskontoZinciri> urunIskontolari;  // "kosul|stok" → chain
    // Vehicle models as tb_arac numbers them (1-based ids in this order).
    struct Model
    {
        int marka;      // aracMarkalari() index
        QString ad;     // "Clio IV"
        QString yillar; // "2012-2019"
    };
    std::vector<Model> modeller;

    // The last tb_siparis number written (the history's transferred orders come first).
    int sonSiparisNo = 0;
    // Open customer order lines of the ERP (a sample, for the balance requests).
    struct AcikSatir
    {
        QString fisNo;
        int musteri;
        QString stokKodu;
        int kalan;
    };
    std::vector<AcikSatir> acikSiparisSatirlari;
    QStringList tedarikciAdlari;

    IskontoZinciri iskonto(const Musteri &m, const Urun &u) const;

private:
    Baglanti &m_baglanti;
    DemoBoyutu m_boyut;
    DemoOlculeri m_olcu;
    QDate m_bugun;
    DemoIlerleme m_ilerleme;
    QString m_adim;
    int m_baslangic = 0;
    int m_bitis = 0;
    int m_sonYuzde = -1;
};

// The areas, in build order.
void genelTanimlariKur(DemoBaglam &b);   // settings, currencies, branches, warehouses
void carileriKur(DemoBaglam &b);         // representatives, office users, customers
void urunleriKur(DemoBaglam &b);         // brands, categories, vehicles, products, stock
void erpGecmisiniKur(DemoBaglam &b);     // orders, invoices, movements, accounts, cheques
void uygulamaKayitlariniKur(DemoBaglam &b); // baskets, waiting orders, messages, visits

// Applies a discount chain to a price in kuruş, rounding each step to the kuruş.
qint64 iskontoUygula(qint64 kurus, const IskontoZinciri &zincir);

} // namespace demo
