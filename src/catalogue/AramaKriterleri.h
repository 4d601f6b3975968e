#pragma once
#include <QString>

// The selected item of a value/description list (the category lists).
struct ListeSecimi
{
    int index = -1;  // item index, -1 when nothing is selected
    QString deger;   // the item's value
    QString metin;   // the item's description (shown text)

    bool secili() const { return index >= 0; }
};

// Everything the search page's criteria panel holds, as the page reads it from its controls
// before a search. A default-constructed set is the cleared panel.
struct AramaKriterleri
{
    QString hizli;         // "Hızlı Arama" (edtHizliArama)
    QString aracMarka;     // "Araç Marka" (cmbAracMarka, shown text)
    QString aracModel;     // "Araç Model" (cmbModel, shown text)
    int stokDurumu = -1;   // item index of "Stok Durumu" (cmbDurum), see stokDurumlari()
    QString tedarikci;     // "Tedarikçi" (cmbMarka, shown text)
    ListeSecimi ana;       // "Ürün Ana Kategori" (cmbAna); index 0 is the blank item
    ListeSecimi alt1;      // "Ürün Alt Kategori" (cmbAlt1)
    ListeSecimi alt2;      // "Alt Ürün Grubu 2" (cmbAlt2)
    bool kmp = false;      // "Kampanya" (chkKmp)
    bool yeni = false;     // "Yeni Ürün" (chkYeni)
    QString muadil;        // equivalence key of an equivalents search (edtMuadil)
    QString tamamlayici;   // quoted stock codes of a complementary search (edtTamamlayici)
    // Hidden controls of other editions; still criteria when something sets them.
    QString orjinalKodu;   // edtOrjinalKodu
    QString grupKodu;      // edtGrupKodu
    bool ldYedek = false;  // chkLDYedek

    // ANAGRUP: the main category's value followed by "%" (a prefix match over the
    // category tree); empty for no selection and for the blank first item.
    QString anaGrup() const;
    // The main category's shown text; empty for no selection and for the blank item.
    QString anaKategoriMetni() const;
    // STOKDURUM: the selected stock state's value (" " for the blank item), empty for none.
    QString stokDurumDegeri() const;

    // Whether anything was asked. The blank stock-state item counts (it is a choice of
    // "every state"); the blank main category does not.
    bool vrtkontrol() const;

    // Names every criterion in use, for the search log: "[Hızlı Arama]->{FILTRE} [Kampanya]->{x} ".
    // The complementary code list is not part of it.
    QString aramaAciklamasi() const;

    // The message for a search without result, built from the supplier, the two flags and
    // the quick text; empty when none of those was asked (no message is shown then).
    QString bosSonucMesaji() const;
};
