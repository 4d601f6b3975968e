#pragma once
#include "finance/FinansRaporu.h"
#include "ui/rapor/RaporVerisi.h"

#include <QString>
#include <functional>

class Baglanti;
class QWidget;

// The scenes of each area of the program. Those that show rows read them from the
// connection the function gives (the tour's demo world; null: the window is taken empty).
using GezintiBaglantisi = std::function<Baglanti *()>;

void girisSahneleriniEkle();
void rehberSahneleriniEkle(GezintiBaglantisi baglanti);
void cariPaneliSahneleriniEkle(GezintiBaglantisi baglanti);
void hataSahneleriniEkle();
void excelSahneleriniEkle();
void kolonAyarSahneleriniEkle(GezintiBaglantisi baglanti);
void aramaSahneleriniEkle(GezintiBaglantisi baglanti);
void kabukSahneleriniEkle(GezintiBaglantisi baglanti);
// The product detail windows; katalogKlasoru holds the demo's catalogue pages.
void urunDetaySahneleriniEkle(GezintiBaglantisi baglanti, const QString &katalogKlasoru);
// The equivalence and complementary maintenance windows, the supplier list.
void muadilSahneleriniEkle(GezintiBaglantisi baglanti);
void stokHareketSahneleriniEkle(GezintiBaglantisi baglanti);
// The add-to-basket dialog: a customer's new line, a representative's update.
void siparisEkleSahneleriniEkle(GezintiBaglantisi baglanti);
// The basket page as a customer and as a representative, the product-baskets list.
void sepetSahneleriniEkle(GezintiBaglantisi baglanti);
// The equivalents order dialog and the dialog that moves basket rows to another customer.
void muadilSiparisSahneleriniEkle(GezintiBaglantisi baglanti);
// The shipping dialog of the order: as it opens, and with a type chosen and balance tracking.
void siparisBilgiSahneleriniEkle(GezintiBaglantisi baglanti);
// The virtual-POS page with the demo payment page loaded.
void sanalPosSahneleriniEkle(GezintiBaglantisi baglanti);
// "Sipariş Gönder" run for a basket: the basket page after the save with the save's message.
void siparisGonderSahneleriniEkle(GezintiBaglantisi baglanti);
// The report preview over a hand-made statement, and the first page of each finance printout
// as its PDF file shows it.
void raporSahneleriniEkle();
// The first page of a finance printout as its PDF file shows it, in a window at a readable size.
QWidget *raporPdfSayfasi(FinansRaporu rapor, const rapor::Veri &veri);
// Renders the first page of a PDF file to a PNG of the given width in pixels.
bool pdfIlkSayfasiniPngYaz(const QString &pdf, const QString &png, int genislik);
// The aging tab of a customer with late invoices, and a representative's region aging list.
void yaslandirmaSahneleriniEkle(GezintiBaglantisi baglanti);
// The Finance page with a loaded statement, the account-password prompt, the invoice detail
// (both pages) and the cargo tracking dialog.
void finansSahneleriniEkle(GezintiBaglantisi baglanti);
