#pragma once
#include "ui/urun/AramaKolonlari.h"
#include "ui/izgara/Izgara.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QSet>
#include <functional>

// The lookups behind the tooltips of the search grid, one product at a time (the stock code
// of the row). The page wires them to the application database.
struct AramaIpucuKaynagi
{
    std::function<QString(const QString &stokKodu)> acikSiparisMetni;
    std::function<QString(const QString &stokKodu)> tedarikciStokAciklamasi;
    std::function<QString(const QString &stokKodu)> stokBilgisi;
    std::function<QVariant(const QString &stokKodu)> digerSepetMiktari;
};

// What the tooltips and colours of the grid depend on: the user and the distributor's settings.
struct AramaIzgaraAyarlari
{
    QString plasiyermi = QStringLiteral("H");
    bool yoldaSiparisMiktari = false;
    bool muadilVarYok = false;
    QColor kampanyaRengi;      // StyleKampanya (FP_GridKmpColor)
    QColor maliyetRengi;       // MaliyetSatiri (FP_GridCostCoulmn)
    QColor renk1, renk2, renk3; // StyleRenk1..3 (tb_ayarlar RENK1..3); invalid: the default
};

// The result grid of the product search (grdArama, view grdAramaView): every column of the
// list procedures' rows in the grid's order, their formats, icons, tooltips, the row styles
// and the coloured balance cells. Columns are found by their names (grdAramaViewStokDurumu …).
class AramaIzgarasi : public Izgara
{
    Q_OBJECT
public:
    static constexpr int ListeResimGenisligi = 42; // the picture column in list view

    explicit AramaIzgarasi(AramaIpucuKaynagi kaynak, QWidget *parent = nullptr);

    void setAyarlar(const AramaIzgaraAyarlari &ayarlar);
    const AramaIzgaraAyarlari &ayarlar() const { return m_ayarlar; }

    // The model column of a named grid column; -1 when the grid has none.
    int kolonSirasi(const QString &kolonAdi) const { return m_kolonlar.value(kolonAdi, -1); }
    bool kolonGorunur(const QString &kolonAdi) const;
    QString kolonBasligi(const QString &kolonAdi) const;
    void setKolonBasligi(const QString &kolonAdi, const QString &baslik);
    // Shows or hides the grid's columns that the state names (other names are ignored) and
    // gives grdAramaViewSizinFiat the state's caption when it has one.
    void kolonDurumunuUygula(const AramaKolonDurumu &durum);

    // Catalogue view: the picture column shows the product picture (STOK_IMG), 200 wide, and
    // rows are tall enough for it; list view: the picture icon of IMG, 42 wide.
    void setKatalogGorunum(bool katalog);
    bool katalogGorunum() const { return m_katalog; }

    // The stock code of a row ("" outside the rows).
    QString stokKodu(int satir) const;

    // The order a click on a header asked for: a result field, descending; empty: the
    // order of the search itself.
    QString siralamaAlani() const { return m_siralamaAlani; }
    bool siralamaAzalan() const { return m_siralamaAzalan; }
    // Back to the search's own order (a new search), without asking for it.
    void siralamayiSifirla();
    // Shows the order the page accepted (after siralamaIstendi).
    void siralamayiAyarla(const QString &alan, bool azalan);

signals:
    // A header was clicked: the result is wanted in this order (the page runs it again on
    // the server, the grid holds only part of the rows, and calls siralamayiAyarla). A
    // second click on the same header turns the order round.
    void siralamaIstendi(const QString &alan, bool azalan);

private:
    struct GizliKolon
    {
        const char *ad, *alan, *baslik;
    };
    void kolonlariKur();
    void baslikTiklandi(int kolon);
    int ekle(const char *ad, IzgaraKolonu kolon);
    // The width the header needs to show a caption whole.
    int baslikGenisligi(const QString &baslik) const;
    // Text columns the view hides (the column settings may show some of them).
    void gizliKolonlarEkle(std::initializer_list<GizliKolon> kolonlar);
    QString satirStokKodu(const IzgaraSatiri &satir) const;

    AramaIpucuKaynagi m_kaynak;
    AramaIzgaraAyarlari m_ayarlar;
    QHash<QString, int> m_kolonlar;
    QSet<int> m_baslikIpuclari; // columns whose header tooltip is their caption
    bool m_katalog = false;
    QString m_siralamaAlani;
    bool m_siralamaAzalan = false;
    QFont m_kampanyaYazisi; // StyleKampanya: bold, 13 pixels
    QFont m_maliyetYazisi;  // MaliyetSatiri: bold
};
