#pragma once
#include <QIcon>
#include <QPixmap>
#include <QString>

// The program's pictures: toolbar and dialog icons from the resources, and the small cell
// icons of the product grids, drawn here so that every value code has a clear picture.
namespace Simgeler {

QIcon simge(const QString &ad);     // a resource icon by file name without extension
QIcon sepet();                      // shopping cart of the basket button
QIcon sohbet();                     // green speech bubble: message the representative

// Stock state codes: "1VAR", "2KRT", "3YOL", "3ARA", "3MAL", "3TOP", "4SU", "5YOK".
// Any other code gives a null pixmap (the cell stays empty).
QPixmap stokDurumu(const QString &kod);
// Purchase/basket combination: digits 1..4 in rising order ("1", "12", "234", "1234", …);
// 1 bought this year, 2 bought last year, 3 in this basket, 4 in other baskets.
QPixmap alimSepet(const QString &kombinasyon);
// Equivalents: 1 has equivalents in stock, 2 has equivalents out of stock.
QPixmap muadil(int deger);
// Campaigns: 1 net price campaign, 2 percentage campaign.
QPixmap kampanya(int deger);
QPixmap kampanyaAciklama();
QPixmap tamamlayici();
QPixmap fabrikaStok();
QPixmap resim();
QPixmap stokNotu();
QPixmap yazdir();

inline constexpr int HucreBoyu = 16;
}
