/*
 * Sets up the all-movements window of one product on top of StokHareketPenceresi: the constructor
 * lays out the grid's columns, footer sums and direction colouring, then calls baslat.
 * hareketSorgusu supplies the rows' query, filtered by stock code, year and the logged-in user's
 * CariPlasiyerKodu.
 */
#include "catalogue/TfrmTumStokHareket.h"

#include "catalogue/TfrmStokHareket.h"
#include "data/Sorgu.h"
#include "session/Oturum.h"
#include "ui/izgara/Izgara.h"
#include "ui/izgara/IzgaraModeli.h"

#include <QTableView>

TfrmTumStokHareket::TfrmTumStokHareket(Oturum &oturum, const QString &stokKodu, const QString &stokAdi,
                                       QWidget *parent)
    : StokHareketPenceresi(oturum, stokKodu, stokAdi, parent)
{
    setObjectName("TfrmTumStokHareket");
    setWindowTitle(QStringLiteral("Stok Hareket"));
    Izgara &izgara = *this->izgara();
    izgara.gorunum()->setObjectName("grdTumStokHareketView");
    izgara.kolonEkle({"STHAR_TARIH", "Tarih", 82, "dd.MM.yyyy"});
    izgara.kolonEkle({"FISNO", "Fiş No", 118});
    izgara.kolonEkle({"STHAR_HTUR", "Tipi", 35});
    izgara.kolonEkle({"STHAR_NF", "Fiyat", 85, ",0.0000;-,0.0000"});
    izgara.kolonEkle({"KDVLI", "Kdv'li Fiyat", 80});
    izgara.kolonEkle({"STHAR_DOVTIP", "Doviz Tipi", 65});
    izgara.kolonEkle({"STHAR_DOVFIAT", "Döviz Fiyat", 75});
    izgara.kolonEkle({"SUBE_KODU", "Şube Kodu", 65});
    izgara.kolonEkle({"DEPO_KODU", "Depo Kodu", 65});
    izgara.kolonEkle({"CLC_GIRIS_MIK", "Giriş Miktarı", 85});
    izgara.kolonEkle({"CLC_CIKIS_MIK", "Çıkış Miktarı", 85});
    izgara.kolonEkle({"YBAKIYE", "Y. Bakiye", 75});
    izgara.kolonEkle({"ACIKLAMA", "Açıklama", 190});
    izgara.toplamEkle({"CLC_GIRIS_MIK"});
    izgara.toplamEkle({"CLC_CIKIS_MIK"});
    // The footer sums BAKIYE even though no BAKIYE column is added; the visible balance column is
    // YBAKIYE.
    izgara.toplamEkle({"BAKIYE", {}, ToplamTuru::Toplam, {}, "ACIKLAMA"});

    // Both colours are read once here and copied into the style function, so rows keep the colours
    // of construction time.
    const QColor giris = stokGirisRengi(), cikis = stokCikisRengi();
    izgara.model()->setSatirStili([giris, cikis](const IzgaraSatiri &satir) {
        HucreStili stil;
        // Only STHAR_GCKOD "G" counts as an entry; any other code, empty included, gets the exit
        // colour.
        stil.arkaPlan = satir.deger(QStringLiteral("STHAR_GCKOD")).toString() == QLatin1String("G") ? giris : cikis;
        return stil;
    });
    baslat();
}

std::unique_ptr<Sorgu> TfrmTumStokHareket::hareketSorgusu(const QString &stokKodu, const QString &yil)
{
    auto sorgu = StokHareketOkumalari::stokHareketleri(oturum().dbSirket(), stokKodu, yil,
                                                       oturum().kullanici().CariPlasiyerKodu);
    return sorgu;
}
